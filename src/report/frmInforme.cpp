/*
 * Builds the "Informe final" window: four read-only text panels, each inside its own frame, and a
 * hidden QTextDocument with the full report, which is only printed. Escribir rebuilds every panel
 * from Modelo. It fills the hidden document only when asked, and m_completoAlDia records whether
 * that document matches the model. InformeCompleto therefore writes it lazily, while Imprimir
 * always rewrites it first. Disponer lays out frames and panels from the window size on each
 * resize and each focus gain. Opening hides the main window's background picture and closing shows
 * it again; the window announces itself as loaded and closed through the registry.
 */
#include "frmInforme.h"

#include "DocumentoInforme.h"
#include "ImpresionTexto.h"
#include "model/Registros.h"
#include "shell/AreaLibre.h"
#include "shell/ComandosPrincipal.h"
#include "shell/Pantalla.h"
#include "shell/frmPrincipal.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScrollBar>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {

// Background colour of the window; it only paints because setAutoFillBackground is turned on in
// the constructor.
const QColor kColorFondo(187, 213, 221);

// Frame with no size of its own; Disponer gives each frame its geometry from the window size.
QFrame *Marco(QWidget *padre, const char *nombre)
{
    auto *m = new QFrame(padre);
    m->setObjectName(QLatin1String(nombre));
    m->setFrameShape(QFrame::StyledPanel);
    return m;
}

// Read-only yet selectable, so the text can be copied. The panel sits 240 twips into its frame,
// and Disponer sizes it to leave a margin inside the frame.
QTextEdit *Panel(QFrame *marco, const char *nombre)
{
    auto *t = new QTextEdit(marco);
    t->setObjectName(QLatin1String(nombre));
    t->setReadOnly(true);
    t->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    t->move(Twips(240), Twips(240));
    return t;
}

} // namespace

frmInforme::frmInforme(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmInforme"));
    // Closing destroys the widget, so the destructor's AnunciarCerrada also runs after closeEvent.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Informe final"));
    setFocusPolicy(Qt::StrongFocus);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kColorFondo);
    setPalette(paleta);
    setAutoFillBackground(true);

    fmePropiedades = Marco(this, "fmePropiedades");
    fmeRequerimientos = Marco(this, "fmeRequerimientos");
    fmeComponentes = Marco(this, "fmeComponentes");
    fmeEtapas = Marco(this, "fmeEtapas");
    // These starting heights match the defaults Disponer begins from before it shrinks anything.
    fmePropiedades->resize(fmePropiedades->width(), Twips(3015));
    fmeEtapas->resize(fmeEtapas->width(), Twips(2895));
    rtfPropiedades = Panel(fmePropiedades, "rtfPropiedades");
    rtfRequerimientos = Panel(fmeRequerimientos, "rtfRequerimientos");
    rtfComponentes = Panel(fmeComponentes, "rtfComponentes");
    rtfEtapas = Panel(fmeEtapas, "rtfEtapas");
    rtfInforme = new QTextDocument(this);
    rtfInforme->setObjectName(QStringLiteral("rtfInforme"));

    // With no main window the report still opens standalone, and there is no background picture to
    // hide.
    if (VentanaPrincipal())
        VentanaPrincipal()->pctFondo->hide();
    // Writes only the panels: the full report stays empty and m_completoAlDia stays false.
    ActualizarRTFs();
    AnunciarCargada(Id);
}

frmInforme::~frmInforme() { AnunciarCerrada(); }

void frmInforme::Abrir()
{
    // Only one report window exists: a loaded one is activated in its MDI area and raised, without
    // being rebuilt.
    if (frmInforme *cargada = VentanaCargada<frmInforme>()) {
        if (auto *marco = qobject_cast<QMdiSubWindow *>(cargada->parentWidget())) {
            if (QMdiArea *area = marco->mdiArea())
                area->setActiveSubWindow(marco);
            marco->raise();
        }
        return;
    }
    auto *informe = new frmInforme;
    if (frmPrincipal *principal = VentanaPrincipal()) {
        QMdiSubWindow *marco = principal->AñadirVentanaHija(informe);
        marco->showNormal();
        SeguirAreaLibre(informe);
    } else {
        // Without a main window it gets a fixed standalone size of 12000 by 9000 twips.
        informe->resize(Twips(12000, 9000));
        informe->show();
    }
    // Laid out again here so that, in either branch, the panels take the size the window has once
    // shown.
    informe->Disponer();
    // Al mostrarse, cada panel se desplaza hasta su cursor con el tamaño que tenía entonces, el
    // de un control recién creado, de unos pocos píxeles: con su sitio ya dado, se vuelve a leer
    // desde la primera línea.
    informe->PanelesAlPrincipio();
}

void frmInforme::ActualizarRTFs() { Escribir(false); }

void frmInforme::Escribir(bool conCompleto)
{
    // Con un modelo grande tarda: el puntero de espera lo dice mientras tanto.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The full section is composed only when conCompleto is set, so an ordinary refresh skips that
    // cost.
    const SeccionesInforme informe =
        ConstruirInforme(Modelo, conCompleto ? ConCompleto::Si : ConCompleto::No);
    // Las imágenes de las funciones no se pintan aquí: cada documento pinta las que se ven.
    EscribirDocumento(*rtfPropiedades->document(), informe.Propiedades, Parrafos::Agrupados);
    EscribirDocumento(*rtfRequerimientos->document(), informe.Requerimientos, Parrafos::Agrupados);
    EscribirDocumento(*rtfComponentes->document(), informe.Componentes, Parrafos::Agrupados);
    EscribirDocumento(*rtfEtapas->document(), informe.Etapas, Parrafos::Agrupados);
    // El informe completo sólo se imprime: se escribe cuando se pide.
    m_completoAlDia = conCompleto;
    // When the full report is not written it is cleared, so no stale content remains in
    // rtfInforme; InformeCompleto or Imprimir writes it later.
    if (conCompleto)
        EscribirDocumento(*rtfInforme, informe.Completo);
    else
        rtfInforme->clear();
    PanelesAlPrincipio();
    QGuiApplication::restoreOverrideCursor();
}

void frmInforme::PanelesAlPrincipio()
{
    for (QTextEdit *panel : {rtfPropiedades, rtfRequerimientos, rtfComponentes, rtfEtapas}) {
        panel->moveCursor(QTextCursor::Start);
        panel->verticalScrollBar()->setValue(0);
        panel->horizontalScrollBar()->setValue(0);
    }
}

// Uses ComponerInforme rather than Escribir, so the four panels keep their content and scroll
// position.
const QTextDocument &frmInforme::InformeCompleto()
{
    if (!m_completoAlDia) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        EscribirDocumento(*rtfInforme, ComponerInforme(Modelo));
        m_completoAlDia = true;
        QGuiApplication::restoreOverrideCursor();
    }
    return *rtfInforme;
}

// Besides the full report, Escribir(true) also rewrites the four panels and scrolls them back to
// the top.
bool frmInforme::Imprimir(QPrinter &impresora, QString *error)
{
    // Lo impreso es el modelo de ahora, aunque los pesos hayan cambiado sin refresco.
    Escribir(true);
    // Margins come from shared twip constants, measured from the sheet edges as ImprimirDocumento
    // expects.
    const MargenesTwips margenes{ComandosPrincipal::kMargenIzquierdo,
                                 ComandosPrincipal::kMargenSuperior,
                                 ComandosPrincipal::kMargenDerecho,
                                 ComandosPrincipal::kMargenInferior};
    // The wait cursor is restored whether printing succeeds or fails; any error text goes to the
    // caller through error.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool impreso = ImprimirDocumento(*rtfInforme, impresora, margenes, error);
    QGuiApplication::restoreOverrideCursor();
    return impreso;
}

void frmInforme::Disponer()
{
    // Con la ventana principal minimizada no se toca nada.
    if (frmPrincipal *principal = VentanaPrincipal()) {
        const QSize area = principal->TamañoInterior();
        if (area.width() <= 0 || area.height() <= 0 || principal->isMinimized())
            return;
    }
    const int W = width();
    const int H = height();
    // The requirements column takes the width divided by 1.75; the right column gets the rest,
    // minus a 360-twip gap.
    const int anchoRequerimientos = static_cast<int>(W / 1.75);
    const int anchoDerecha = W - anchoRequerimientos - Twips(360);
    // En una ventana baja las propiedades y las etapas ceden alto, hasta un mínimo de unas
    // líneas cada una, para que los componentes conserven también unas líneas a la vista.
    int altoPropiedades = Twips(3015);
    int altoEtapas = Twips(2895);
    const int minimoMarco = Twips(1800);
    // falta is how far the components frame is below its minimum. Ignoring rounding, with H = 6000
    // twips: falta = 1800 - (6000 - 2895 - 3015 - 225) = 1935. Stages give up min(1095, 968) =
    // 968, leaving 1927. Properties give up min(1215, 967) = 967, leaving 2048, and falta reaches
    // 0.
    int falta = minimoMarco - (H - altoEtapas - altoPropiedades - Twips(225));
    if (falta > 0) {
        const int cedeEtapas = std::min(std::max(0, altoEtapas - minimoMarco), (falta + 1) / 2);
        altoEtapas -= cedeEtapas;
        falta -= cedeEtapas;
        const int cedePropiedades = std::min(std::max(0, altoPropiedades - minimoMarco), falta);
        altoPropiedades -= cedePropiedades;
        falta -= cedePropiedades;
        // If properties could not give up enough, stages give up the remainder, but never below
        // minimoMarco.
        altoEtapas -= std::min(std::max(0, altoEtapas - minimoMarco), falta);
    }
    // The lower frames start 15 twips above the bottom of the properties frame, so the borders
    // overlap.
    const int arriba = altoPropiedades - Twips(15);
    fmePropiedades->setGeometry(Twips(120), 0, std::max(0, W - Twips(240)), altoPropiedades);
    fmeRequerimientos->setGeometry(Twips(120), arriba, anchoRequerimientos,
                                   std::max(0, H - arriba - Twips(135)));
    // Stages are anchored to the bottom edge with a 130-twip gap, and components fill the space
    // between them and the top row.
    fmeEtapas->setGeometry(anchoRequerimientos + Twips(240), H - altoEtapas - Twips(130),
                           std::max(0, anchoDerecha), altoEtapas);
    fmeComponentes->setGeometry(anchoRequerimientos + Twips(240), arriba,
                                std::max(0, anchoDerecha),
                                std::max(0, H - altoEtapas - arriba - Twips(240)));

    // The properties panel keeps 425 twips of vertical margin, while the other three keep 545.
    rtfPropiedades->resize(std::max(0, fmePropiedades->width() - Twips(545)),
                           std::max(0, fmePropiedades->height() - Twips(425)));
    for (auto [marco, panel] : {std::pair{fmeRequerimientos, rtfRequerimientos},
                                std::pair{fmeComponentes, rtfComponentes},
                                std::pair{fmeEtapas, rtfEtapas}})
        panel->resize(std::max(0, marco->width() - Twips(545)),
                      std::max(0, marco->height() - Twips(545)));
}

void frmInforme::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    // Each resize recomputes the whole layout.
    Disponer();
}

void frmInforme::focusInEvent(QFocusEvent *evento)
{
    QWidget::focusInEvent(evento);
    // Gaining focus lays out again, with the same size checks Disponer applies when called from
    // resize.
    Disponer();
}

void frmInforme::closeEvent(QCloseEvent *evento)
{
    // Shows the background picture again, undoing what the constructor hid.
    if (VentanaPrincipal())
        VentanaPrincipal()->pctFondo->show();
    AnunciarCerrada();
    evento->accept();
}
