#include "DisposicionRequerimientos.h"

#include "shell/Medidas.h"

#include <algorithm>

namespace {

constexpr int kAnchoLista = 3735;

int NoNegativo(int v) { return std::max(0, v); }

} // namespace

int AltoEtiqueta(int tamañoFuente)
{
    MedidasFuente medidas{};
    if (!MedidasDeTamaño(std::clamp(tamañoFuente, 0, 2), medidas))
        return 255;
    return medidas.alturaEtiqueta;
}

DisposicionRequerimientos DisponerRequerimientos(const EntradaDisposicionRequerimientos &e)
{
    DisposicionRequerimientos d;
    const int s = std::clamp(e.tamañoFuente, 0, 2);
    const int he = std::max(AltoEtiqueta(s), e.altoEtiqueta);
    const int crece = he - AltoEtiqueta(s);
    const int hc = NoNegativo(e.altoCombo);

    // Paneles de nivel: su contenido y su alto dependen de la letra, no del tamaño de la ventana.
    int suma = 0;
    for (int i = 0; i < 4; ++i) {
        DisposicionNivel &n = d.niveles[static_cast<size_t>(i)];
        n.lblNodo = {0, 60 * s, kAnchoLista, he};
        n.lblCantidad = {1455, 140 * s + 180 + crece, 1200, he};
        n.lblNumNodos = {2760, 160 * s + 120 + crece, 735, he};
        n.updNodos = {3480, n.lblNumNodos.y, 255, n.lblNumNodos.alto};
        n.cbbNodos = {0, n.lblNumNodos.Abajo() + 120, kAnchoLista, hc};
        int alto = n.cbbNodos.Abajo() + 360;
        if (i == 2 && !e.subcriteriosVisibles)
            alto = 0;
        if (i == 3) {
            d.cmdFuncion = {0, n.cbbNodos.Abajo() + 120, kAnchoLista, NoNegativo(e.altoFuncion)};
            alto = d.cmdFuncion.Abajo() + 360;
        }
        n.panel.alto = alto;
        suma += alto;
    }

    const int margenAncho = NoNegativo(e.margenAncho);
    const int margenAlto = NoNegativo(e.margenAlto);
    int exteriorAncho = NoNegativo(e.ancho) + margenAncho;
    int exteriorAlto = NoNegativo(e.alto) + margenAlto;
    if (e.estado == EstadoVentana::Normal) {
        // La descripción empieza 480 dentro de su panel, que deja 1620 bajo los de nivel.
        const int altoParaDescripcion =
            suma + 1620 + 480 + crece + NoNegativo(e.altoVisibleDescripcion) + margenAlto;
        exteriorAlto = std::max({exteriorAlto, kAltoMinimoRequerimientos, altoParaDescripcion});
        exteriorAncho = std::max(exteriorAncho, kAnchoMinimoRequerimientos);
    }
    d.ancho = exteriorAncho;
    d.alto = exteriorAlto;
    d.colocar = e.estado != EstadoVentana::Minimizada;

    // Lo que el usuario ve de la ventana: ahí viven los controles.
    const int W = exteriorAncho - margenAncho;
    const int H = exteriorAlto - margenAlto;

    // Los paneles se apilan desde 120, pegados al borde derecho.
    const int izquierda = W - kAnchoPanelNivel;
    int arriba = 120;
    for (DisposicionNivel &n : d.niveles) {
        n.panel = {izquierda, arriba, kAnchoPanelNivel, n.panel.alto};
        arriba += n.panel.alto;
    }

    d.fmeDescripcion = {izquierda, arriba, kAnchoPanelNivel, NoNegativo(H - suma - 1620)};
    d.lblDescripcion = {0, 120, kAnchoLista, he};
    // Llega hasta el borde inferior de su panel, con su marco entero a la vista.
    d.txtDescripcion = {0, 480 + crece, kAnchoLista, NoNegativo(d.fmeDescripcion.alto - 480 - crece)};

    d.tvwArbol = {240, 150, NoNegativo(W - 4760), NoNegativo(H - 1640)};
    d.cmdAceptar = {W - 2760, H - 1245, 2295, 615};
    d.imgLogo = {240, H - 1365, 720, 720};
    return d;
}
