/*
 * Tests for the program's startup path: each test builds a ParametrosArranque, calls Main and
 * checks the main window it returns (or nullptr), the scripted message requests in s.mensajes, the
 * configuration file on disk and which top-level windows are visible. ConductorModal answers each
 * modal window that appears during Main and records its object name in order, so the tests can
 * assert which dialogs appeared and in what sequence. The fixture writes the configuration file
 * before Main runs when a test needs the beta notice and the start-up choice to stay hidden. The
 * last test checks the application created at startup instead, and is skipped when the processor
 * cannot report its vector register state.
 */
#include "ApoyoShell.h"
#include "model/Ini.h"
#include "platform/Codificacion.h"
#include "platform/DialogoImpresion.h"
#include "platform/Entorno.h"
#include "platform/EstadoVectorial.h"
#include "platform/ServiciosQt.h"
#include "shell/Arranque.h"
#include "shell/frmInicio.h"
#include "shell/frmPrincipal.h"
#include "shell/RegistroVentanas.h"

#include <QTest>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

using Mensajes::Respuesta;

namespace {

class Arranque_ : public PruebaShell {
protected:
    // Configuración que no muestra ni el aviso ni la elección inicial.
    void ArranqueSilencioso()
    {
        // The file is encoded in Windows-1252, the same encoding the configuration reader expects,
        // so the "Ñ" in TAMAÑO_FUENTE is written as a single byte; both switches are "Falso", so
        // Main opens no modal windows.
        EscribirBytes(Entorno::RutaConfiguracion(),
                      Codificacion::AWindows1252(QStringLiteral(
                          "[GENERAL]\r\nMOSTRAR_INICIO=Falso\r\nMOSTRAR_AVISO_BETA=Falso\r\n"
                          "TAMAÑO_FUENTE=0\r\n")));
    }

    // The instance check is a callable that returns the captured flag, so a test chooses whether
    // Main sees another instance without any real lock file; tests that must watch the call
    // replace it afterwards.
    static ParametrosArranque Parametros(QStringList argumentos = {}, bool otra = false)
    {
        ParametrosArranque p;
        p.argumentos = std::move(argumentos);
        p.otraInstanciaAbierta = [otra] { return otra; };
        p.cambiosEspera = 0;
        return p;
    }

    // Counts only visible top-level widgets, so hidden or already closed windows from earlier
    // steps do not change the before and after comparison.
    static int VentanasVisibles()
    {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += w->isVisible() ? 1 : 0;
        return n;
    }
};

} // namespace

// The callback both records the call and answers true, so if Main consulted it the flag would show
// it, and a "yes" answer would lead to a question; with one argument neither must happen, and no
// configuration file may be created either.
TEST_F(Arranque_, UnArgumentoTerminaSinLeerNiEscribirNiAbrirVentanas)
{
    QFile::remove(Entorno::RutaConfiguracion());
    bool consultada = false;
    ParametrosArranque p = Parametros({QStringLiteral("modelo.zvm")});
    p.otraInstanciaAbierta = [&] {
        consultada = true;
        return true;
    };
    const int antes = VentanasVisibles();
    EXPECT_EQ(Main(p), nullptr);
    EXPECT_FALSE(QFile::exists(Entorno::RutaConfiguracion()));
    EXPECT_FALSE(consultada);
    EXPECT_EQ(VentanasVisibles(), antes);
    EXPECT_EQ(VentanaPrincipal(), nullptr);
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

// The configuration file is removed first, and it must still be missing after the answer "No";
// this shows the instance question is asked and answered before the configuration is read, since
// reading it on a first start would write the file.
TEST_F(Arranque_, SegundaInstanciaContestadaNoTerminaAntesDeLeerLaConfiguracion)
{
    QFile::remove(Entorno::RutaConfiguracion());
    s.mensajes.Responder(Respuesta::No);
    EXPECT_EQ(Main(Parametros({}, true)), nullptr);

    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    const Mensajes::Peticion &p = s.mensajes.Ultimo();
    EXPECT_EQ(p.texto, QStringLiteral("Ya existe una instancia abierta de la aplicación. Desea "
                                      "iniciar una instancia nueva?"));
    EXPECT_EQ(p.titulo, QStringLiteral("Proyecto ORVEX"));
    EXPECT_EQ(p.botones, Mensajes::Botones::SiNo);
    EXPECT_EQ(p.icono, Mensajes::Icono::Pregunta);
    EXPECT_EQ(p.botonDefecto, 0);
    EXPECT_FALSE(QFile::exists(Entorno::RutaConfiguracion()));
    EXPECT_EQ(VentanaPrincipal(), nullptr);
}

// After "Si", startup continues normally; the single request is still the instance question, so no
// other message was shown on a silent configuration.
TEST_F(Arranque_, SegundaInstanciaContestadaSiArrancaConNormalidad)
{
    ArranqueSilencioso();
    s.mensajes.Responder(Respuesta::Si);
    auto principal = Main(Parametros({}, true));
    ASSERT_NE(principal, nullptr);
    EXPECT_TRUE(principal->isVisible());
    EXPECT_EQ(VentanaPrincipal(), principal.get());
    EXPECT_EQ(s.mensajes.Pedidos().size(), 1);
}

// Without another instance there is no question at all, and by the time Main returns, the splash
// window named frmSplash no longer exists among the top-level widgets.
TEST_F(Arranque_, SinOtraInstanciaNoPreguntaNada)
{
    ArranqueSilencioso();
    auto principal = Main(Parametros());
    ASSERT_NE(principal, nullptr);
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(principal->windowTitle(), QStringLiteral("ORVEX TRAZALVO"));
    // Al acabar el arranque sólo queda la ventana principal: la presentación ya no existe.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("frmSplash"));
}

TEST_F(Arranque_, PrimerArranqueEscribeLaConfiguracionYMuestraAvisoYEleccion)
{
    QFile::remove(Entorno::RutaConfiguracion());
    // Each flag starts with the opposite of its expected value, so if the matching modal never
    // appears, the check on that flag fails.
    bool principalVisibleEnAviso = true;
    bool presentacionVisibleEnAviso = false;
    bool principalVisibleEnInicio = false;
    bool presentacionVisibleEnInicio = true;
    // For each modal, the action records whether the splash and the main window are visible at
    // that moment; any modal that is not the beta notice is recorded as the start-up choice.
    ConductorModal conductor([&](QWidget *modal) {
        bool presentacion = false;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmSplash"))
                presentacion = w->isVisible();
        const bool principal = VentanaPrincipal() && VentanaPrincipal()->isVisible();
        if (modal->objectName() == QLatin1String("frmAvisoVersionBeta")) {
            principalVisibleEnAviso = principal;
            presentacionVisibleEnAviso = presentacion;
        } else {
            principalVisibleEnInicio = principal;
            presentacionVisibleEnInicio = presentacion;
        }
        modal->close();
    });
    auto principal = Main(Parametros());
    ASSERT_NE(principal, nullptr);

    EXPECT_EQ(conductor.Vistas(),
              (QStringList{QStringLiteral("frmAvisoVersionBeta"), QStringLiteral("frmInicio")}));
    EXPECT_FALSE(principalVisibleEnAviso);
    EXPECT_TRUE(presentacionVisibleEnAviso);
    EXPECT_TRUE(principalVisibleEnInicio);
    EXPECT_FALSE(presentacionVisibleEnInicio);
    // On a first start both switches are written as "Verdadero" and the font size as 0, in this
    // key order and with CRLF line endings.
    EXPECT_EQ(LeerBytes(Entorno::RutaConfiguracion()),
              Codificacion::AWindows1252(QStringLiteral(
                  "[GENERAL]\r\nMOSTRAR_INICIO=Verdadero\r\nMOSTRAR_AVISO_BETA=Verdadero\r\n"
                  "TAMAÑO_FUENTE=0\r\n")));
    EXPECT_TRUE(principal->isVisible());
}

// The file omits MOSTRAR_INICIO, so the start-up choice appears on the first run; ticking
// chkNoMostrar must save "Falso" so that a second run opens no modal.
TEST_F(Arranque_, LaEleccionInicialMarcadaNoVuelveASalirEnElSiguienteArranque)
{
    EscribirBytes(Entorno::RutaConfiguracion(),
                  Codificacion::AWindows1252(QStringLiteral(
                      "[GENERAL]\r\nMOSTRAR_AVISO_BETA=Falso\r\nTAMAÑO_FUENTE=1\r\n")));
    {
        ConductorModal conductor([](QWidget *modal) {
            auto *inicio = qobject_cast<frmInicio *>(modal);
            ASSERT_NE(inicio, nullptr);
            QTest::mouseClick(inicio->chkNoMostrar, Qt::LeftButton);
            inicio->close();
        });
        // The inner block destroys the first conductor and the first main window before the second
        // start.
        auto principal = Main(Parametros());
        ASSERT_NE(principal, nullptr);
        EXPECT_EQ(conductor.Vistas(), QStringList{QStringLiteral("frmInicio")});
        EXPECT_EQ(Configuracion.TamañoFuente, 1);
    }
    // The global settings are reset to their defaults, so the second run depends only on what the
    // first run wrote to the file.
    Configuracion = DatosConfiguracion{};
    ConductorModal conductor;
    auto principal = Main(Parametros());
    ASSERT_NE(principal, nullptr);
    EXPECT_TRUE(conductor.Vistas().isEmpty());
    EXPECT_EQ(LeerINI(QStringLiteral("GENERAL"), QStringLiteral("MOSTRAR_INICIO"),
                      Entorno::RutaConfiguracion()),
              QStringLiteral("Falso"));
}

// ServiciosDelPrograma installs the three Qt-backed services for as long as it lives; when it is
// destroyed, the services that were current before must be current again.
TEST_F(Arranque_, ElProgramaInstalaLosTresServiciosRealesYLosDevuelveAlTerminar)
{
    Mensajes::Servicio *const mensajes = Mensajes::Actual();
    Dialogos::Servicio *const dialogos = Dialogos::Actual();
    DialogoImpresion::Servicio *const impresion = DialogoImpresion::Actual();
    {
        ServiciosDelPrograma servicios;
        EXPECT_NE(dynamic_cast<ServicioMensajesQt *>(Mensajes::Actual()), nullptr);
        EXPECT_NE(dynamic_cast<ServicioDialogosQt *>(Dialogos::Actual()), nullptr);
        EXPECT_NE(dynamic_cast<ServicioDialogoImpresionQt *>(DialogoImpresion::Actual()), nullptr);
    }
    EXPECT_EQ(Mensajes::Actual(), mensajes);
    EXPECT_EQ(Dialogos::Actual(), dialogos);
    EXPECT_EQ(DialogoImpresion::Actual(), impresion);
}

// La ventana principal arranca entera a la vista: su marco, barra de estado incluida, cabe en el
// área libre de la pantalla.
TEST_F(Arranque_, LaVentanaPrincipalCabeEnLaPantallaConSuMarco)
{
    ArranqueSilencioso();
    auto principal = Main(Parametros());
    ASSERT_NE(principal, nullptr);
    const QScreen *pantalla = principal->screen();
    ASSERT_NE(pantalla, nullptr);
    const QRect libre = pantalla->availableGeometry();
    // QTRY_VERIFY keeps processing events until the condition holds or the timeout expires,
    // because the window system may apply maximizing and the final frame only after Main returns.
    QTRY_VERIFY(principal->isMaximized());
    QTRY_VERIFY(libre.contains(principal->frameGeometry()));
    EXPECT_TRUE(principal->stbEstado->isVisible());
    // The status bar's rectangle is converted to global coordinates, so it can be compared with
    // the screen's available area.
    const QRect estado(principal->stbEstado->mapToGlobal(QPoint(0, 0)), principal->stbEstado->size());
    EXPECT_TRUE(libre.contains(estado));
}

// Lo que se pinta al atender un evento lo rellena Qt con AVX2 sin borrar después la mitad alta
// de los registros vectoriales, y en muchos procesadores el cálculo corriente que viniera
// detrás iría varias veces más lento. La aplicación del programa los deja limpios tras cada
// evento; estas pruebas corren con la que crea el arranque (CrearAplicacion), la misma.
TEST(AplicacionDelPrograma, TrasCadaEventoLosRegistrosVectorialesQuedanLimpios)
{
    // EstadoVectorialSucio returns no value when the processor cannot report its state, and then
    // the test has nothing to measure.
    if (!EstadoVectorialSucio().has_value())
        GTEST_SKIP() << "este procesador no dice si sus registros vectoriales están en uso";
    QObject contexto;
    bool pintado = false;
    // A zero-delay single shot runs the fill from inside the event loop, as painting in response
    // to an event would; QTRY_VERIFY then spins the loop until the event has been handled.
    QTimer::singleShot(0, &contexto, [&pintado] {
        QImage imagen(256, 256, QImage::Format_ARGB32_Premultiplied);
        imagen.fill(Qt::white);
        pintado = true;
    });
    QTRY_VERIFY(pintado);
    // Comparing with optional(false) also fails if the state has become unknown.
    EXPECT_EQ(EstadoVectorialSucio(), std::optional<bool>(false));
}
