/*
 * Tests, on the EditorFuncion fixture, that value functions stored in a file open in the
 * frmFuncionValor window without any message request, and that an untouched Accept saves them back
 * unchanged. A stored lower limit that does not fit must instead be reported on opening. Continua,
 * Escalon, Puntuacion and Optativos build sample records. Each case goes through ComoEnArchivo,
 * and AbrirCon then opens the window on the result. Between cases the previous window is closed
 * and the message log is cleared, so each case's checks see only its own requests.
 */
#include "ApoyoEditorFuncion.h"

#include "shell/RegistroVentanas.h"

#include <QApplication>
#include <QMdiArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using R = Mensajes::Respuesta;

namespace {

// An empty subclass gives these tests their own suite name while keeping the fixture's setup.
class CargaFuncionValor : public EditorFuncion {};

ValorOpcional N(double v) { return ValorOpcional::DeNumero(v); }
ValorOpcional T(const QString &t) { return ValorOpcional::DeTexto(t); }

DatosFuncionValor Continua()
{
    DatosFuncionValor f;
    f.Identificador = QStringLiteral("I1C1R1");
    f.Tipo = fContinua;
    f.Unidad = QStringLiteral("km");
    f.LimiteInferior = T(QStringLiteral("<0"));
    f.LimiteSuperior = T(QStringLiteral(">200"));
    f.ReferenciaMinima = N(10);
    f.ReferenciaMaxima = N(150.25);
    f.C = N(42.123456);
    f.K = N(0.3);
    f.P = N(2.5);
    return f;
}

DatosFuncionValor Escalon()
{
    DatosFuncionValor f;
    f.Identificador = QStringLiteral("I1C1R1");
    f.Tipo = fEscalon;
    f.Unidad = QStringLiteral("m");
    f.LimiteInferior = T(QStringLiteral("<0"));
    f.LimiteSuperior = T(QStringLiteral(">20"));
    // Intervals are written at indices 1 to 3 after sizing to 3, so the collection is indexed from
    // 1. Each start continues the previous end with the opposite closure, for example "<5" then
    // "=5".
    f.Intervalos.Dimensionar(3);
    f.Intervalos[1] = {T(QStringLiteral("=0")), T(QStringLiteral("<5")), N(0)};
    f.Intervalos[2] = {T(QStringLiteral("=5")), T(QStringLiteral("<10")), N(0.5)};
    f.Intervalos[3] = {T(QStringLiteral("=10")), T(QStringLiteral("=20")), N(1)};
    return f;
}

DatosFuncionValor Puntuacion()
{
    // Keeps Continua's limits and coefficients and changes only the type and the two scoring
    // elements.
    DatosFuncionValor f = Continua();
    f.Tipo = fPuntuacion;
    f.Elementos.Dimensionar(2);
    f.Elementos[1].Tipo = pBooleana;
    f.Elementos[1].Nombre = QStringLiteral("Tiene ascensor");
    f.Elementos[1].ValorNo = N(0);
    f.Elementos[1].ValorSi = N(10);
    f.Elementos[2].Tipo = pNumerica;
    f.Elementos[2].Nombre = QStringLiteral("Plantas");
    f.Elementos[2].Minimo = N(1);
    f.Elementos[2].Maximo = N(12);
    f.Elementos[2].ValorNo = N(0);
    f.Elementos[2].ValorSi = N(5);
    return f;
}

DatosFuncionValor Optativos()
{
    DatosFuncionValor f;
    f.Identificador = QStringLiteral("I1C1R1");
    f.Tipo = fOptativos;
    f.NumSeleccionables = 1;
    f.Optativos.Dimensionar(2);
    f.Optativos[1].Nombre = QStringLiteral("Con rampa");
    f.Optativos[1].Funcion.Tipo = fContinua;
    f.Optativos[1].Funcion.ReferenciaMinima = N(0);
    f.Optativos[1].Funcion.ReferenciaMaxima = N(1);
    // The second optional gets only a name; its function fields stay at their defaults.
    f.Optativos[2].Nombre = QStringLiteral("Con escalera");
    return f;
}

} // namespace

// Cada clase de función guardada se carga sin ningún mensaje ni pregunta, y aceptarla sin tocar
// nada deja el registro igual que se leyó.
TEST_F(CargaFuncionValor, CadaFuncionGuardadaSeCargaSinMensajesYAceptarlaNoLaCambia)
{
    DatosFuncionValor sinC = Continua();
    // An empty C text checks that a continuous function missing C loads without a prompt and shows
    // the same empty text.
    sinC.C = T(QString());
    // No type is set, so the loop treats this record as fNinguna. Having a unit, it is expected to
    // display and save as continuous.
    DatosFuncionValor soloUnidad;
    soloUnidad.Identificador = QStringLiteral("I1C1R1");
    soloUnidad.Unidad = QStringLiteral("kg");
    DatosFuncionValor escalonVacia = Escalon();
    // A single blank interval with empty limits is opened only after the loop, to check the filler
    // row.
    escalonVacia.Intervalos.Dimensionar(1);
    escalonVacia.Intervalos[1] = {T(QString()), T(QString()), T(QString())};
    escalonVacia.LimiteInferior = T(QString());
    escalonVacia.LimiteSuperior = T(QString());
    struct Caso {
        const char *nombre;
        DatosFuncionValor funcion;
        QString tipo;
    };
    const Caso casos[] = {
        {"continua", Continua(), QStringLiteral("Continua")},
        {"continua sin C", sinC, QStringLiteral("Continua")},
        {"escalón", Escalon(), QStringLiteral("Escalón")},
        {"puntuación", Puntuacion(), QStringLiteral("Puntuación")},
        {"optativos", Optativos(), QStringLiteral("Continua")},
        {"sin tipo con unidad", soloUnidad, QStringLiteral("Continua")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Every comparison uses the record returned by ComoEnArchivo rather than c.funcion, so
        // only what the file yields is expected back.
        const DatosFuncionValor leida = ComoEnArchivo(c.funcion, carpeta.Raiz());
        // Marks the requirements editor unchanged before the windows are closed.
        if (VentanaCargada<frmRequerimientos>())
            requerimientos->Editor.SinCambios = true;
        principal->mdiArea->closeAllSubWindows();
        // Lets the closing finish before the next window is opened.
        QApplication::processEvents();
        // Clears the recorded requests, so the emptiness check counts only this case's requests.
        servicios.mensajes.Olvidar();
        ASSERT_NE(AbrirCon(leida), nullptr);
        EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
        EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentText(), c.tipo);
        // Only continuous functions are checked for C, against the stored text form of the value.
        if (c.funcion.Tipo == fContinua) {
            EXPECT_EQ(ventana->txtC->text(), leida.C.Texto());
        }
        Clic(ventana->cmdAceptar);
        // Accept must close the window; the ASSERT stops this case if it stays open.
        ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
        EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
        DatosFuncionValor esperada = leida;
        if (leida.Tipo == fNinguna)
            esperada.Tipo = fContinua; // con unidad se muestra, y se guarda, como continua
        // For the typeless record only the unit and the continuous type are compared, not the
        // whole record.
        if (leida.Tipo == fNinguna) {
            EXPECT_EQ(FuncionDelNodo().Unidad, esperada.Unidad);
            EXPECT_EQ(FuncionDelNodo().Tipo, fContinua);
        } else {
            EXPECT_EQ(FuncionDelNodo(), esperada);
        }
    }

    // Una escalón guardada sin intervalos se muestra con la fila de relleno, sin preguntar.
    requerimientos->Editor.SinCambios = true;
    principal->mdiArea->closeAllSubWindows();
    QApplication::processEvents();
    servicios.mensajes.Olvidar();
    ASSERT_NE(AbrirCon(ComoEnArchivo(escalonVacia, carpeta.Raiz())), nullptr);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
    // With no real intervals the counter reads 0, the grid is disabled, and the filler text " -"
    // sits in column 1.
    EXPECT_EQ(ventana->lblIntervalos->text(), QStringLiteral("0"));
    EXPECT_FALSE(ventana->grdIntervalos->isEnabled());
    EXPECT_EQ(ventana->grdIntervalos->item(0, 1)->text(), QStringLiteral(" -"));
}

// Un límite guardado que no cuadra se avisa al abrir (sólo el inferior), se vacía y deja el foco
// en su caja.
TEST_F(CargaFuncionValor, LimiteGuardadoErroneoSeAvisaAlActivar)
{
    DatosFuncionValor f = Continua();
    // Only the lower limit is expected in the warning below, even though the upper "<200" is also
    // set here.
    f.LimiteInferior = T(QStringLiteral(">5"));
    f.LimiteSuperior = T(QStringLiteral("<200"));
    // Queues Aceptar as the reply to the warning shown while the window opens.
    servicios.mensajes.Responder(R::Aceptar);
    ASSERT_NE(AbrirCon(f), nullptr);
    // Exactly one request is allowed, so the upper limit must not raise a second one.
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QStringLiteral("ORVEX: error en límite inferior"));
    EXPECT_EQ(servicios.mensajes.Ultimo().texto,
              QStringLiteral("El símbolo de intervalo del límite INFERIOR no puede ser abierto hacia la "
                             "DERECHA.\nCorríjalo o deje vacío su valor."));
    EXPECT_TRUE(ventana->txtMin->text().isEmpty());
    EXPECT_EQ(ventana->txtMax->text(), QStringLiteral("<200"));
    EXPECT_TRUE(ventana->txtMin->hasFocus());
}
