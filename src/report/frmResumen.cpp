/*
 * Builds the "Resumen del proyecto" window: three frames, each with a bold title, holding two
 * trees of nodes and a list of life-cycle stages. Sizes are given in twips and converted to pixels
 * at the primary screen's logical DPI. The constructor places every control at its design
 * position, marks the window loaded, sets side-menu entry 4 to open, fills all three views and
 * registers itself. Refrescar then rebuilds only the view for the part of the model that changed.
 * Form_Resize recomputes the geometry through DisponerResumen on each resize and show, and closing
 * reverses the menu and background changes.
 */
#include "frmResumen.h"

#include "frmResumenDisposicion.h"
#include "model/Registros.h"
#include "shell/AreaLibre.h"
#include "shell/frmPrincipal.h"
#include "trees/ImagenesNodo.h"
#include "trees/VistaArbol.h"
#include "trees/VistasModelo.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTreeWidget>

#include <cmath>

namespace {

// Falls back to 96 dots per inch when there is no primary screen.
double PuntosPorPulgada()
{
    const QScreen *pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->logicalDotsPerInch() : 96.0;
}

// 1440 twips make an inch, so at 96 dpi 1440 twips give 96 pixels and 225 twips give 15. The
// result is rounded to the nearest pixel, whereas TwipsDe returns an unrounded value.
int Pixeles(double twips) { return static_cast<int>(std::lround(twips * PuntosPorPulgada() / 1440.0)); }

double TwipsDe(int pixeles) { return pixeles * 1440.0 / PuntosPorPulgada(); }

// Width and height are converted on their own, so rounding can shift the right edge by a pixel
// compared with converting the edge itself.
QRect Rectangulo(const RectanguloTwips &r)
{
    return {Pixeles(r.Izquierda), Pixeles(r.Arriba), Pixeles(r.Ancho), Pixeles(r.Alto)};
}

QFont Verdana(double puntos, bool negrita)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

QFrame *Marco(QWidget *padre, const char *nombre, const RectanguloTwips &r)
{
    auto *marco = new QFrame(padre);
    marco->setObjectName(QLatin1String(nombre));
    marco->setFrameShape(QFrame::Box);
    marco->setFrameShadow(QFrame::Sunken);
    marco->setGeometry(Rectangulo(r));
    return marco;
}

// Every title sits at 240,240 inside its frame, 375 twips tall, in bold 11.25-point Verdana.
QLabel *Titulo(QFrame *marco, const char *nombre, const QString &texto, double ancho)
{
    auto *etiqueta = new QLabel(texto, marco);
    etiqueta->setObjectName(QLatin1String(nombre));
    etiqueta->setFont(Verdana(11.25, true));
    etiqueta->setGeometry(Rectangulo({240, 240, ancho, 375}));
    return etiqueta;
}

// Without edit triggers the tree cannot be edited, so it stays read-only.
QTreeWidget *Arbol(QFrame *marco, const char *nombre, const RectanguloTwips &r)
{
    auto *arbol = new QTreeWidget(marco);
    arbol->setObjectName(QLatin1String(nombre));
    arbol->setFont(Verdana(14.25, false));
    arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    arbol->setGeometry(Rectangulo(r));
    return arbol;
}

} // namespace

frmResumen::frmResumen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmResumen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Resumen del proyecto"));

    // Design positions; Form_Resize replaces them with the layout for the actual size as soon as
    // the constructor ends.
    fmeRequerimientos = Marco(this, "fmeRequerimientos", {120, 120, 6200, 8535});
    Label5 = Titulo(fmeRequerimientos, "Label5", QStringLiteral("Arbol de requerimientos"), 5655);
    tvwRequerimientos = Arbol(fmeRequerimientos, "tvwRequerimientos", {240, 600, 5655, 7620});

    fmeComponentes = Marco(this, "fmeComponentes", {6360, 120, 4335, 5415});
    Label1 = Titulo(fmeComponentes, "Label1", QStringLiteral("Arbol de componentes"), 3855);
    tvwComponentes = Arbol(fmeComponentes, "tvwComponentes", {240, 600, 3840, 4455});

    fmeEtapas = Marco(this, "fmeEtapas", {6360, 5640, 4335, kAltoEtapasResumen});
    Label2 = Titulo(fmeEtapas, "Label2", QStringLiteral("Etapas del ciclo de vida"), 3855);
    lstEtapas = new QListWidget(fmeEtapas);
    lstEtapas->setObjectName(QStringLiteral("lstEtapas"));
    lstEtapas->setFont(Verdana(14.25, false));
    lstEtapas->setGeometry(Rectangulo({240, 600, 3840, kAltoListaEtapasResumen}));

    // Abrir la ventana: queda cargada, tapa el fondo, marca su entrada del menú lateral y
    // muestra el modelo.
    Cargado = true;
    if (frmPrincipal *principal = VentanaPrincipal()) {
        principal->pctFondo->hide();
        principal->EstablecerAspectoMenu(4, AspectoMenu::Abierto);
    }
    // Each VistaArbol shows its ArbolNodos in its tree widget; both trees use the same node
    // images.
    m_vistaRequerimientos = std::make_unique<VistaArbol>(m_arbolRequerimientos, tvwRequerimientos);
    m_vistaRequerimientos->EstablecerImagenes(ImagenesNodo());
    m_vistaComponentes = std::make_unique<VistaArbol>(m_arbolComponentes, tvwComponentes);
    // Componentes y subcomponentes con los dibujos de requerimiento y criterio.
    m_vistaComponentes->EstablecerImagenes(ImagenesNodo());
    Rellenar();
    Form_Resize();
    // Mientras está cargada, los editores, las importaciones y la apertura de un modelo la
    // mantienen al día a través del registro.
    AnunciarCargada(Id);
}

frmResumen::~frmResumen()
{
    AnunciarCerrada();
    // Las vistas dejan de seguir sus árboles antes de que éstos desaparezcan.
    m_vistaRequerimientos.reset();
    m_vistaComponentes.reset();
}

// Unlike the report window, an already loaded summary is returned as it is, without being
// activated or raised.
frmResumen *frmResumen::Abrir()
{
    if (frmResumen *cargado = VentanaCargada<frmResumen>())
        return cargado;
    auto *resumen = new frmResumen;
    if (frmPrincipal *principal = VentanaPrincipal()) {
        QMdiSubWindow *marco = principal->AñadirVentanaHija(resumen);
        marco->showNormal();
        SeguirAreaLibre(resumen);
    } else {
        resumen->show();
    }
    return resumen;
}

void frmResumen::Refrescar(ParteModelo parte)
{
    switch (parte) {
    case ParteModelo::Requerimientos:
    case ParteModelo::Propiedades: // la raíz del árbol lleva el nombre del modelo
        RellenarRequerimientos();
        break;
    case ParteModelo::Componentes:
        RellenarComponentes();
        break;
    case ParteModelo::Etapas:
        RellenarEtapas();
        break;
    case ParteModelo::Todo:
        Rellenar();
        break;
    // Weight changes leave this window unchanged.
    case ParteModelo::Pesos:
        break;
    }
}

void frmResumen::RellenarRequerimientos()
{
    // Se llena el árbol sin que la vista lo siga nodo a nodo y después se crea entera.
    m_vistaRequerimientos->Desconectar();
    LlenarArbolRequerimientos(m_arbolRequerimientos, Modelo, true);
    m_vistaRequerimientos->Reconstruir();
}

void frmResumen::RellenarComponentes()
{
    m_vistaComponentes->Desconectar();
    LlenarArbolComponentes(m_arbolComponentes, Modelo, true);
    m_vistaComponentes->Reconstruir();
}

void frmResumen::RellenarEtapas() { LlenarListaEtapas(lstEtapas, Modelo); }

void frmResumen::Rellenar()
{
    RellenarRequerimientos();
    RellenarComponentes();
    RellenarEtapas();
}

// Converts the pixel size to twips, asks DisponerResumen for the layout and converts it back. The
// titles keep their design positions.
void frmResumen::Form_Resize()
{
    // Con una ventana muy pequeña los tamaños negativos se quedan en cero: la disposición
    // sigue con lo demás.
    const DisposicionResumen d = DisponerResumen(TwipsDe(width()), TwipsDe(height()));
    // A frame narrower than 545 twips yields a negative tree width, which is clamped to zero here.
    auto poner = [](QWidget *w, const RectanguloTwips &r) {
        QRect g = Rectangulo(r);
        g.setWidth(std::max(0, g.width()));
        g.setHeight(std::max(0, g.height()));
        w->setGeometry(g);
    };
    poner(fmeRequerimientos, d.fmeRequerimientos);
    poner(fmeEtapas, d.fmeEtapas);
    poner(fmeComponentes, d.fmeComponentes);
    poner(tvwRequerimientos, d.tvwRequerimientos);
    poner(tvwComponentes, d.tvwComponentes);
    poner(lstEtapas, d.lstEtapas);
}

void frmResumen::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    Form_Resize();
}

void frmResumen::showEvent(QShowEvent *evento)
{
    // Lays out again with the size the window has once it is shown.
    QWidget::showEvent(evento);
    Form_Resize();
}

void frmResumen::closeEvent(QCloseEvent *evento)
{
    if (frmPrincipal *principal = VentanaPrincipal()) {
        // Side-menu entry 4 goes back to its black look when the window closes.
        principal->EstablecerAspectoMenu(4, AspectoMenu::Negro);
        principal->pctFondo->show();
    }
    // Cleared before the close is announced.
    Cargado = false;
    AnunciarCerrada();
    evento->accept();
}
