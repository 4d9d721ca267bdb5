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
    const int he = AltoEtiqueta(s);
    const int hc = NoNegativo(e.altoCombo);

    const int margenAncho = NoNegativo(e.margenAncho);
    const int margenAlto = NoNegativo(e.margenAlto);
    int exteriorAncho = NoNegativo(e.ancho) + margenAncho;
    int exteriorAlto = NoNegativo(e.alto) + margenAlto;
    if (e.estado == EstadoVentana::Normal) {
        exteriorAlto = std::max(exteriorAlto, kAltoMinimoRequerimientos);
        exteriorAncho = std::max(exteriorAncho, kAnchoMinimoRequerimientos);
    }
    d.ancho = exteriorAncho;
    d.alto = exteriorAlto;
    d.colocar = e.estado != EstadoVentana::Minimizada;

    // Lo que el usuario ve de la ventana: ahí viven los controles.
    const int W = exteriorAncho - margenAncho;
    const int H = exteriorAlto - margenAlto;

    // Paneles de nivel, apilados desde 120 y pegados al borde derecho.
    const int izquierda = W - kAnchoPanelNivel;
    int arriba = 120;
    int suma = 0;
    for (int i = 0; i < 4; ++i) {
        DisposicionNivel &n = d.niveles[static_cast<size_t>(i)];
        n.lblNodo = {0, 60 * s, kAnchoLista, he};
        n.lblCantidad = {1455, 140 * s + 180, 1200, he};
        n.lblNumNodos = {2760, 160 * s + 120, 735, he};
        n.updNodos = {3480, n.lblNumNodos.y, 255, n.lblNumNodos.alto};
        n.cbbNodos = {0, n.lblNumNodos.Abajo() + 120, kAnchoLista, hc};
        int alto = n.cbbNodos.Abajo() + 360;
        if (i == 2 && !e.subcriteriosVisibles)
            alto = 0;
        if (i == 3) {
            d.cmdFuncion = {0, n.cbbNodos.Abajo() + 120, kAnchoLista, 600};
            alto = d.cmdFuncion.Abajo() + 360;
        }
        n.panel = {izquierda, arriba, kAnchoPanelNivel, alto};
        arriba += alto;
        suma += alto;
    }

    d.fmeDescripcion = {izquierda, arriba, kAnchoPanelNivel, NoNegativo(H - suma - 1620)};
    d.lblDescripcion = {0, 120, kAnchoLista, he};
    // Más alto que su panel, que lo recorta por abajo.
    d.txtDescripcion = {0, 480, kAnchoLista, NoNegativo(H - he)};

    d.tvwArbol = {240, 150, NoNegativo(W - 4760), NoNegativo(H - 1640)};
    d.cmdAceptar = {W - 2760, H - 1245, 2295, 615};
    d.imgLogo = {240, H - 1365, 720, 720};
    return d;
}
