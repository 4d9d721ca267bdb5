// Pantalla de los ejes, diálogo de nombres de los ejes y diálogo de propiedades.
#include "CarpetaTemporal.h"
#include "ApoyoVentanas.h"
#include "ServiciosGuionados.h"
#include "model/Registros.h"
#include "shell/Configuracion.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/Pantalla.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmConfigEjes.h"
#include "shell/frmEjes.h"
#include "shell/frmPrincipal.h"
#include "shell/frmPropiedades.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"
#include "trees/frmRequerimientos.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// Lets gtest print QString values in failure messages by converting them with toStdString, so a
// mismatch shows the two texts.
inline void PrintTo(const QString &texto, std::ostream *salida) { *salida << texto.toStdString(); }

namespace {

// Sends one synthetic mouse-move event to the widget's centre, with no button pressed. sendEvent
// delivers it synchronously, so the status bar can be read right after the call with no event loop
// pass.
void MoverRatonSobre(QWidget *control)
{
    // Centre in the widget's own coordinates. For example, a 200×40 button gives (100, 20), and
    // that same point is mapped to global coordinates for the event.
    const QPointF punto(control->width() / 2.0, control->height() / 2.0);
    QMouseEvent evento(QEvent::MouseMove, punto, control->mapToGlobal(punto), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &evento);
}

// Each test gets a temporary program folder, the scripted services `s` and a fresh 1000×800 main
// window that is shown and already on the "Ejes" step. TearDown undoes this in a fixed order so
// nothing outlives the main window.
class Ejes : public PruebaVentanasLimpia {
protected:
    void SetUp() override
    {
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1000, 800);
        principal->show();
        // The step name is written directly rather than reached through the navigation, so the
        // tests start on the axes step without going through the earlier steps.
        principal->Etapa = QStringLiteral("Ejes");
    }

    void TearDown() override
    {
        // The axes-names dialog is closed on its own, because a test can leave it open even after
        // the axes screen is closed.
        frmConfigEjes::Cerrar();
        // Las ventanas hijas se cierran antes que la principal, como al salir del programa.
        principal->mdiArea->closeAllSubWindows();
        // Runs the deferred deletions queued by closing the subwindows, so they are really
        // destroyed before the main window is reset.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
        // A second flush catches deleteLater calls scheduled while the main window was being
        // destroyed, so none reach the next test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Temporary folder that acts as the program folder for the length of one test.
    CarpetaProgramaTemporal carpeta;
    // Scripted services. Tests queue answers for messages and file dialogs here and read back what
    // was asked.
    ServiciosDePrueba s;
    std::unique_ptr<frmPrincipal> principal;
};

} // namespace

// "Ventana › Organizar" ordena en cascada las ventanas abiertas: el editor de requerimientos
// deja la esquina, y la pantalla de los ejes, detrás de él, sigue ocupando toda el área libre.
TEST_F(Ejes, OrganizarDejaLaPantallaLlenandoElArea)
{
    NavegacionPrincipal::Instalar(principal.get());
    frmEjes *ejes = frmEjes::Cargar();
    // Opens the requirements editor through the axes screen's static opener, so it lands in the
    // MDI area above the axes screen.
    frmEjes::AbrirRequerimientos();
    frmRequerimientos *editor = VentanaCargada<frmRequerimientos>();
    ASSERT_NE(editor, nullptr);
    // Lets pending show and layout events run, so the geometries are settled before the reference
    // area is taken.
    QApplication::processEvents();
    // Reference rectangle: the main window's inner free area, anchored at the MDI area's origin.
    const QRect area(QPoint(0, 0), principal->TamañoInterior());

    principal->mnuOrganizar->trigger();
    QApplication::processEvents();
    EXPECT_EQ(ejes->parentWidget()->geometry(), area);
    // Cascading moves the editor away from the corner, while the axes frame keeps the full area.
    EXPECT_NE(editor->parentWidget()->geometry().topLeft(), QPoint(0, 0));
    // Marks the editor as having no changes, so the closeAllSubWindows call in TearDown does not
    // stop on pending edits.
    editor->Editor.SinCambios = true;
}

TEST_F(Ejes, PantallaSinBordeQueOcupaElAreaLibre)
{
    frmEjes *ejes = frmEjes::Cargar();
    // Cargar registers the screen, and a second call returns the same instance instead of creating
    // another.
    ASSERT_EQ(VentanaCargada<frmEjes>(), ejes);
    EXPECT_EQ(frmEjes::Cargar(), ejes);
    // The screen is wrapped in a QMdiSubWindow, and that frame carries the frameless flag and the
    // full-area geometry.
    auto *marco = qobject_cast<QMdiSubWindow *>(ejes->parentWidget());
    ASSERT_NE(marco, nullptr);
    EXPECT_TRUE(marco->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(ejes->windowTitle(), QStringLiteral("Límites del sistema"));
    EXPECT_EQ(marco->geometry(), QRect(QPoint(0, 0), principal->TamañoInterior()));
    EXPECT_TRUE(principal->pctFondo->isHidden());

    // El dibujo queda centrado en la ventana.
    const QRect fondo = ejes->pctFondo->geometry();
    EXPECT_EQ(fondo.size(), Twips(10125, 7935));
    // Centring uses integer division, so any odd pixel left over goes to the right or bottom. For
    // example, a 1000-pixel window with a 675-pixel picture gives a left edge of 162.
    EXPECT_EQ(fondo.left(), (ejes->width() - fondo.width()) / 2);
    EXPECT_EQ(fondo.top(), (ejes->height() - fondo.height()) / 2);

    ejes->close();
    // Closing the screen removes it from the loaded windows, so a later Cargar builds a new one.
    EXPECT_EQ(VentanaCargada<frmEjes>(), nullptr);
    EXPECT_FALSE(principal->pctFondo->isHidden());
}

TEST_F(Ejes, AyudasEnLaBarraDeEstado)
{
    frmEjes *ejes = frmEjes::Cargar();
    // Each case is a control to hover over and the status text it must leave.
    const struct {
        QWidget *control;
        const char *texto;
    } casos[] = {
        {ejes->cmdRequerimientos, "Definición de objetivos o condiciones a cumplir"},
        {ejes->cmdComponentes, "Definición de componentes o elementos que describen la decisión"},
        {ejes->cmdTiempo, "Definición de etapas del ciclo de vida afectadas por la decisión"},
        {ejes->imgEjes, "Posición: ejes"},
        {ejes->cmdTiempo, "Definición de etapas del ciclo de vida afectadas por la decisión"},
        {ejes->pctFondo, "Posición: ejes"},
        {ejes->cmdComponentes, "Definición de componentes o elementos que describen la decisión"},
        {ejes, "Posición: ejes"},
    };
    // The cases alternate between buttons and background areas, so each expected text differs from
    // the previous one and leftover text cannot make a check pass.
    for (const auto &caso : casos) {
        MoverRatonSobre(caso.control);
        EXPECT_EQ(principal->TextoEstado(), QString::fromUtf8(caso.texto))
            << caso.control->objectName().toStdString();
    }
    // Sobre el botón de los ejes no cambia nada.
    principal->EscribirEstado(QStringLiteral("sin cambio"));
    MoverRatonSobre(ejes->cmdEjes);
    EXPECT_EQ(principal->TextoEstado(), QStringLiteral("sin cambio"));
}

TEST_F(Ejes, NombresDeLosEjes)
{
    frmEjes *ejes = frmEjes::Cargar();
    // Clicking the axes button opens the names dialog. Abierto returns the open dialog, or null
    // when none is open.
    QTest::mouseClick(ejes->cmdEjes, Qt::LeftButton);
    frmConfigEjes *dialogo = frmConfigEjes::Abierto();
    ASSERT_NE(dialogo, nullptr);
    // The dialog is not modal, so the test keeps running while it is on screen.
    EXPECT_FALSE(dialogo->isModal());
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Configuración de ejes"));
    // A fresh model names the X, Y and Z axes "Tiempo", "Requerimientos" and "Componentes".
    EXPECT_EQ(dialogo->txtEjeX->text(), QStringLiteral("Tiempo"));
    EXPECT_EQ(dialogo->txtEjeY->text(), QStringLiteral("Requerimientos"));
    EXPECT_EQ(dialogo->txtEjeZ->text(), QStringLiteral("Componentes"));
    // Mostrarlo otra vez no abre otro.
    EXPECT_EQ(frmConfigEjes::Mostrar(), dialogo);

    // Cancelar no guarda nada.
    dialogo->txtEjeX->setText(QStringLiteral("Otro"));
    // Cancel closes the dialog and leaves both the names and the Modificado flag untouched.
    QTest::mouseClick(dialogo->cmdCancelar, Qt::LeftButton);
    EXPECT_EQ(frmConfigEjes::Abierto(), nullptr);
    EXPECT_EQ(Modelo.Ejes.EjeX, QStringLiteral("Tiempo"));
    EXPECT_FALSE(Modelo.Modificado);

    // Aceptar renombra los botones al momento, vacíos incluidos.
    dialogo = frmConfigEjes::Mostrar();
    dialogo->txtEjeX->setText(QStringLiteral("Años"));
    // An empty name is kept as an empty QString rather than being rejected or replaced.
    dialogo->txtEjeY->setText(QString());
    dialogo->txtEjeZ->setText(QStringLiteral("Partes"));
    QTest::mouseClick(dialogo->cmdAceptar, Qt::LeftButton);
    // DatosEjes is compared field by field, in the order X, Y, Z.
    EXPECT_EQ(Modelo.Ejes, (DatosEjes{QStringLiteral("Años"), QString(), QStringLiteral("Partes")}));
    // Mapping of axes to buttons: X to cmdTiempo, Y to cmdRequerimientos, Z to cmdComponentes.
    EXPECT_EQ(ejes->cmdTiempo->text(), QStringLiteral("Años"));
    EXPECT_TRUE(ejes->cmdRequerimientos->text().isEmpty());
    EXPECT_EQ(ejes->cmdComponentes->text(), QStringLiteral("Partes"));
    EXPECT_TRUE(Modelo.Modificado);

    // Intro en un cuadro acepta; con la pantalla cerrada sólo se guardan los nombres.
    ejes->close();
    // Clears the flag so the next check proves that this acceptance sets it again.
    Modelo.Modificado = false;
    dialogo = frmConfigEjes::Mostrar();
    dialogo->txtEjeY->setText(QStringLiteral("Objetivos"));
    // Return in a name box accepts, just as cmdAceptar does, and the dialog closes.
    QTest::keyClick(dialogo->txtEjeY, Qt::Key_Return);
    EXPECT_EQ(frmConfigEjes::Abierto(), nullptr);
    EXPECT_EQ(Modelo.Ejes.EjeY, QStringLiteral("Objetivos"));
    EXPECT_TRUE(Modelo.Modificado);
    EXPECT_EQ(VentanaCargada<frmEjes>(), nullptr);
    // The axes screen is loaded again afterwards and takes its button texts from the stored names.
    EXPECT_EQ(frmEjes::Cargar()->cmdRequerimientos->text(), QStringLiteral("Objetivos"));
}

TEST_F(Ejes, PropiedadesGuardanSoloAlAceptar)
{
    Modelo.Nombre = QStringLiteral("Casa");
    Modelo.Localizacion = QStringLiteral("Bilbao");
    {
        // The dialog lives on the stack, so it is destroyed at the end of each block whether or
        // not a button closed it.
        frmPropiedades dialogo(principal.get());
        // Row order, as the later checks show: 0 name, 1 date, 2 location, 3 author, 4 reference,
        // 5 version, 6 description. Only row 6 is a multi-line QPlainTextEdit.
        EXPECT_EQ(dialogo.TextoFila(0), QStringLiteral("Casa"));
        EXPECT_EQ(dialogo.TextoFila(2), QStringLiteral("Bilbao"));
        EXPECT_EQ(dialogo.lblInfo[6]->text(), QStringLiteral("Descripción:"));
        EXPECT_NE(qobject_cast<QPlainTextEdit *>(dialogo.txtInfo[6]), nullptr);
        dialogo.PonerTextoFila(0, QStringLiteral("Otra"));
        QTest::mouseClick(dialogo.cmdCancelar, Qt::LeftButton);
    }
    EXPECT_EQ(Modelo.Nombre, QStringLiteral("Casa"));
    EXPECT_FALSE(Modelo.Modificado);

    {
        // Aceptar sin cambiar nada no marca el modelo como cambiado.
        frmPropiedades dialogo(principal.get());
        // Accepting with every text unchanged leaves Modificado false, so the flag follows real
        // changes rather than the button.
        QTest::mouseClick(dialogo.cmdAceptar, Qt::LeftButton);
    }
    EXPECT_FALSE(Modelo.Modificado);

    {
        frmPropiedades dialogo(principal.get());
        // One text per row in row order. The description keeps its embedded newline.
        const char *textos[7] = {"N", "F", "L", "R", "Ref", "V", "D1\nD2"};
        for (int k = 0; k < 7; ++k)
            dialogo.PonerTextoFila(k, QString::fromUtf8(textos[k]));
        // Row 2 is overwritten with an empty text to show that clearing a field is saved rather
        // than skipped.
        dialogo.PonerTextoFila(2, QString());
        QTest::mouseClick(dialogo.cmdAceptar, Qt::LeftButton);
    }
    EXPECT_EQ(Modelo.Nombre, QStringLiteral("N"));
    EXPECT_EQ(Modelo.FechaElaboracion, QStringLiteral("F"));
    EXPECT_TRUE(Modelo.Localizacion.isEmpty());
    EXPECT_EQ(Modelo.RealizadoPor, QStringLiteral("R"));
    EXPECT_EQ(Modelo.Referencia, QStringLiteral("Ref"));
    EXPECT_EQ(Modelo.NumeroVersion, QStringLiteral("V"));
    EXPECT_EQ(Modelo.Descripcion, QStringLiteral("D1\nD2"));
    EXPECT_TRUE(Modelo.Modificado);
}

TEST_F(Ejes, LosBotonesAbrenOActivanSuEditor)
{
    frmEjes *ejes = frmEjes::Cargar();
    // Counts the subwindows whose widget has the given object name, so a duplicate editor would
    // show up as 2.
    auto marcosDe = [this](const char *nombre) {
        int n = 0;
        for (QMdiSubWindow *marco : principal->mdiArea->subWindowList())
            n += marco->widget() && marco->widget()->objectName() == QLatin1String(nombre);
        return n;
    };

    QTest::mouseClick(ejes->cmdRequerimientos, Qt::LeftButton);
    // The second click must activate the editor that is already open, not open another one.
    QTest::mouseClick(ejes->cmdRequerimientos, Qt::LeftButton);
    ASSERT_NE(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_EQ(marcosDe("frmRequerimientos"), 1);

    QTest::mouseClick(ejes->cmdComponentes, Qt::LeftButton);
    ASSERT_NE(VentanaCargada<frmComponentes>(), nullptr);
    auto *marco = qobject_cast<QMdiSubWindow *>(VentanaCargada<frmComponentes>()->parentWidget());
    ASSERT_NE(marco, nullptr);
    // A newly opened components editor gets its default frame size.
    EXPECT_EQ(marco->size(), Twips(9300, 6300));
    EXPECT_EQ(principal->mdiArea->activeSubWindow(), marco);
    // Abierto ya, sólo se activa y su tamaño no cambia.
    marco->resize(300, 200);
    // The requirements click activates another window first, so the components click that follows
    // has to bring this frame back to the front.
    QTest::mouseClick(ejes->cmdRequerimientos, Qt::LeftButton);
    QTest::mouseClick(ejes->cmdComponentes, Qt::LeftButton);
    EXPECT_EQ(marco->size(), QSize(300, 200));
    EXPECT_EQ(principal->mdiArea->activeSubWindow(), marco);
    EXPECT_EQ(marcosDe("frmComponentes"), 1);

    QTest::mouseClick(ejes->cmdTiempo, Qt::LeftButton);
    // The static opener after the button click still leaves only one stages frame.
    frmEjes::AbrirEtapas();
    ASSERT_NE(VentanaCargada<frmEtapas>(), nullptr);
    EXPECT_EQ(marcosDe("frmEtapas"), 1);

    // Los abridores no necesitan la pantalla de ejes cargada.
    QTest::mouseClick(VentanaCargada<frmEtapas>()->cmdAceptar, Qt::LeftButton);
    ejes->close();
    frmEjes::AbrirEtapas();
    EXPECT_NE(VentanaCargada<frmEtapas>(), nullptr);
    EXPECT_EQ(VentanaCargada<frmEjes>(), nullptr);

    // El editor de componentes pregunta antes de descartar lo que tenga.
    s.mensajes.Responder(Mensajes::Respuesta::Si);
    EXPECT_TRUE(VentanaCargada<frmComponentes>()->Cerrar());
}

// Expected vertical layout of the properties dialog for one font size, in twips.
struct AlturasPropiedades {
    int tamaño;
    int arribaTextoFila5;
    int arribaDescripcion;
    int altoDescripcion;
    int arribaBotones;
    int altoDialogo;
};

// Parameterised version of the Ejes fixture, so each row of the table gets the same main window
// setup.
class DisposicionDialogo : public Ejes, public ::testing::WithParamInterface<AlturasPropiedades> {};

TEST_P(DisposicionDialogo, AlturasSegunElTamañoDeLetra)
{
    const AlturasPropiedades a = GetParam();
    // The font size is set before the dialog is built, because the positions are read right after
    // construction.
    Configuracion.TamañoFuente = a.tamaño;
    frmPropiedades dialogo(principal.get());
    EXPECT_EQ(dialogo.txtInfo[0]->y(), Twips(240));
    // Cada etiqueta queda centrada en la altura de su cuadro.
    for (int k = 0; k < 6; ++k) {
        // The centres are doubled (2·y + h) to stay in whole numbers. A tolerance of 1 therefore
        // allows half a pixel. For example, a label at y=10 with h=20 and a box at y=8 with h=24
        // both give 40.
        const int centroEtiqueta = 2 * dialogo.lblInfo[k]->y() + dialogo.lblInfo[k]->height();
        const int centroCaja = 2 * dialogo.txtInfo[k]->y() + dialogo.txtInfo[k]->height();
        EXPECT_LE(std::abs(centroEtiqueta - centroCaja), 1) << k;
    }
    EXPECT_EQ(dialogo.txtInfo[5]->y(), Twips(a.arribaTextoFila5));
    EXPECT_EQ(dialogo.txtInfo[6]->y(), Twips(a.arribaDescripcion));
    EXPECT_EQ(dialogo.txtInfo[6]->height(), Twips(a.altoDescripcion));
    EXPECT_EQ(dialogo.cmdAceptar->y(), Twips(a.arribaBotones));
    EXPECT_EQ(dialogo.cmdCancelar->y(), Twips(a.arribaBotones));
    EXPECT_EQ(dialogo.height(), Twips(a.altoDialogo));
    // Los anchos y los bordes izquierdos no cambian.
    EXPECT_EQ(dialogo.txtInfo[0]->x(), Twips(3120));
    EXPECT_EQ(dialogo.txtInfo[6]->x(), Twips(240));
}

// Each step in font size adds 950 twips to the description height and 1215 to the button top. The
// dialog height minus the button top stays 1240 in all three rows (6500−5260, 7715−6475,
// 8930−7690).
INSTANTIATE_TEST_SUITE_P(Tabla, DisposicionDialogo,
                         ::testing::Values(AlturasPropiedades{0, 2190, 3120, 1900, 5260, 6500},
                                           AlturasPropiedades{1, 2415, 3385, 2850, 6475, 7715},
                                           AlturasPropiedades{2, 2640, 3650, 3800, 7690, 8930}));

// Entrar en una caja de nombre con el teclado deja su texto entero seleccionado, con el cursor
// al principio; así se escribe encima sin borrar antes.
TEST_F(Ejes, LaCajaQueRecibeElFocoSeleccionaSuTexto)
{
    // The names are set explicitly, so the selected texts checked below do not depend on the
    // defaults.
    Modelo.Ejes.EjeX = QStringLiteral("Tiempo");
    Modelo.Ejes.EjeY = QStringLiteral("Requerimientos");
    Modelo.Ejes.EjeZ = QStringLiteral("Componentes");
    frmConfigEjes *dialogo = frmConfigEjes::Mostrar();
    ASSERT_NE(dialogo, nullptr);
    // The dialog must be the active window for setFocus to deliver real focus events.
    QApplication::setActiveWindow(dialogo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo));
    // La selección se hace tras el foco, en la vuelta siguiente del bucle de eventos.
    const auto atenderEventos = [] {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    dialogo->txtEjeX->setFocus(Qt::OtherFocusReason);
    atenderEventos();
    EXPECT_EQ(dialogo->txtEjeX->selectedText(), QStringLiteral("Tiempo"));

    // Tab moves the focus to the Y box, so that box is entered by keyboard, as in real use.
    QTest::keyClick(dialogo->txtEjeX, Qt::Key_Tab);
    ASSERT_TRUE(dialogo->txtEjeY->hasFocus());
    atenderEventos();
    EXPECT_EQ(dialogo->txtEjeY->selectedText(), QStringLiteral("Requerimientos"));
    EXPECT_EQ(dialogo->txtEjeY->cursorPosition(), 0);

    // Lo que se escribe sustituye el nombre entero.
    QTest::keyClicks(dialogo->txtEjeY, QStringLiteral("Objetivos"));
    EXPECT_EQ(dialogo->txtEjeY->text(), QStringLiteral("Objetivos"));
}
