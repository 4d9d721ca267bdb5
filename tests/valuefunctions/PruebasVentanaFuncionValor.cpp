#include "ApoyoEditorFuncion.h"

#include "shell/ComandosModelo.h"
#include "shell/RegistroVentanas.h"
#include "valuefunctions/ControlesFuncionValor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QFile>
#include <QTest>
#include <QToolButton>

using R = Mensajes::Respuesta;

namespace {

class VentanaFuncionValor : public EditorFuncion {};

} // namespace

TEST_F(VentanaFuncionValor, IndicadorNuevoAbreSinTipoNiMensajesYAceptarLoDejaSinTipo)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Definición de la función de valor - [Longitud]"));
    EXPECT_TRUE(ventana->isModal());
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentIndex(), -1);
    EXPECT_EQ(ventana->tspSeleccion->currentIndex(), 0);
    EXPECT_TRUE(ventana->pctFondoGrafica->isVisible());
    EXPECT_TRUE(ventana->fmeContinua->isVisible());
    EXPECT_FALSE(ventana->fmeEscalon->isVisible());
    EXPECT_FALSE(ventana->pctOptativos->isVisible());
    EXPECT_FALSE(ventana->chkOptativos->isChecked());

    Clic(ventana->cmdAceptar);
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    const DatosFuncionValor &f = FuncionDelNodo();
    EXPECT_EQ(f.Tipo, fNinguna);
    EXPECT_TRUE(f.Unidad.isEmpty());
    EXPECT_TRUE(f.LimiteInferior.NoAsignado());
    EXPECT_TRUE(f.ReferenciaMaxima.NoAsignado());
    EXPECT_TRUE(Modelo.Modificado);
    EXPECT_FALSE(requerimientos->SinCambios());
}

namespace {

// Abre el modelo guardado en la ruta como lo hace "Abrir": sobre un modelo vacío que se adopta.
void Reabrir(const QString &ruta)
{
    DatosModelo leido = ComandosModelo::ModeloParaLeer();
    ASSERT_EQ(CargarModelo(leido, ruta), ResultadoCarga::Correcto);
    ComandosModelo::PrepararModeloLeido(leido, ruta, ResultadoCarga::Correcto);
    Modelo = leido;
}

double Num(const ValorOpcional &v)
{
    bool ok = false;
    const double n = v.Numero(&ok);
    EXPECT_TRUE(ok) << v.Texto().toStdString();
    return n;
}

} // namespace

TEST_F(VentanaFuncionValor, ContinuaEscritaYConFlechasSeGuardaYSeReabreIgual)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EscribirYSalir(ventana->txtUnidades, QStringLiteral("km"));
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentText(), QStringLiteral("Continua"));
    EscribirYSalir(ventana->txtMinRef, QStringLiteral("0"));
    EscribirYSalir(ventana->txtMaxRef, QStringLiteral("10"));
    EXPECT_EQ(ventana->lblLimitesC->text(), QStringLiteral("Pto. inflexión en abcisa (0 < C < 10)"));
    // Con K = 0 no hay curva: sólo ejes y referencias.
    EXPECT_EQ(PixelesAzules(), 0);
    EXPECT_EQ(ventana->lblMinimo, QStringLiteral("0 km"));
    EXPECT_EQ(ventana->lblMaximo, QStringLiteral("10 km"));

    EscribirYSalir(ventana->txtC, QStringLiteral("5"));
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("5.00"));
    // K sube con su flecha de 0,01 en 0,01 y con la flecha del teclado.
    for (int i = 0; i < 49; ++i)
        QTest::mouseClick(ventana->updK->cmdArriba, Qt::LeftButton);
    ventana->txtK->setFocus();
    QTest::keyClick(ventana->txtK, Qt::Key_Up);
    EXPECT_EQ(ventana->txtK->text(), QStringLiteral("0.50"));
    EscribirYSalir(ventana->txtP, QStringLiteral("2.5"));
    QTest::mouseClick(ventana->updP->cmdAbajo, Qt::LeftButton);
    for (int i = 0; i < 49; ++i)
        QTest::mouseClick(ventana->updP->cmdAbajo, Qt::LeftButton);
    EXPECT_EQ(ventana->txtP->text(), QStringLiteral("2.00"));
    EXPECT_GT(PixelesAzules(), 100);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();

    Clic(ventana->cmdAceptar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    Clic(requerimientos->cmdAceptar);
    const QString ruta = carpeta.Raiz() + QStringLiteral("/continua.zvm");
    Modelo.RutaArchivo = ruta;
    principal->mnuGuardar->trigger();
    ASSERT_TRUE(QFile::exists(ruta));
    EXPECT_FALSE(Modelo.Modificado);

    Reabrir(ruta);
    const DatosFuncionValor &f = FuncionDelModelo();
    EXPECT_EQ(f.Tipo, fContinua);
    EXPECT_EQ(f.Unidad, QStringLiteral("km"));
    EXPECT_DOUBLE_EQ(Num(f.ReferenciaMinima), 0.0);
    EXPECT_DOUBLE_EQ(Num(f.ReferenciaMaxima), 10.0);
    EXPECT_DOUBLE_EQ(Num(f.C), 5.0);
    EXPECT_DOUBLE_EQ(Num(f.K), 0.5);
    EXPECT_DOUBLE_EQ(Num(f.P), 2.0);
    EXPECT_TRUE(f.LimiteInferior.NoAsignado());

    // Reabierto en el editor, las cajas muestran lo guardado.
    requerimientos = frmRequerimientos::Abrir();
    ASSERT_NE(PulsarFuncion(), nullptr);
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentText(), QStringLiteral("Continua"));
    EXPECT_EQ(ventana->txtUnidades->text(), QStringLiteral("km"));
    EXPECT_EQ(ventana->txtMaxRef->text(), QStringLiteral("10"));
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("5"));
    EXPECT_EQ(ventana->txtK->text(), QStringLiteral("0.5"));
    EXPECT_GT(PixelesAzules(), 100);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
}

TEST_F(VentanaFuncionValor, ParametroSeCompruebaAlConfirmarloNoTeclaATecla)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EscribirYSalir(ventana->txtMinRef, QStringLiteral("-10"));
    EscribirYSalir(ventana->txtMaxRef, QStringLiteral("10"));
    EXPECT_EQ(ventana->lblLimitesC->text(), QStringLiteral("Pto. inflexión en abcisa (-10 < C < 10)"));
    servicios.mensajes.Olvidar();

    Escribir(ventana->txtC, QStringLiteral("-"));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    QTest::keyClicks(ventana->txtC, QStringLiteral("5"));
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("-5"));
    QTest::keyClick(ventana->txtC, Qt::Key_Return);
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("-5"));
    Salir(ventana->txtC);
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("-5.00"));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());

    // Fuera de las cotas se recorta sin mensaje; lo que no es un número se avisa y vuelve el
    // último valor aceptado.
    struct Caso {
        QLineEdit *caja;
        QString escrito;
        QString queda;
        bool mensaje;
    };
    const Caso casos[] = {
        {ventana->txtC, QStringLiteral("50"), QStringLiteral("10.00"), false},
        {ventana->txtC, QStringLiteral(".5"), QStringLiteral("0.50"), false},
        {ventana->txtC, QStringLiteral("-"), QStringLiteral("0.50"), true},
        {ventana->txtC, QString(), QStringLiteral("0.50"), true},
        {ventana->txtK, QStringLiteral("2"), QStringLiteral("1.00"), false},
        {ventana->txtK, QStringLiteral("-1"), QStringLiteral("0.00"), false},
        {ventana->txtK, QStringLiteral("abc"), QStringLiteral("0.00"), true},
        {ventana->txtP, QStringLiteral("500"), QStringLiteral("500.00"), false},
    };
    for (const Caso &c : casos) {
        servicios.mensajes.Olvidar();
        if (c.mensaje)
            servicios.mensajes.Responder(R::Aceptar);
        EscribirYSalir(c.caja, c.escrito);
        EXPECT_EQ(c.caja->text(), c.queda) << c.escrito.toStdString();
        ASSERT_EQ(servicios.mensajes.Pedidos().size(), c.mensaje ? 1 : 0) << c.escrito.toStdString();
        if (c.mensaje) {
            EXPECT_EQ(servicios.mensajes.Ultimo().texto, QStringLiteral("Debe introducir un número."));
            EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: error"));
            EXPECT_EQ(servicios.mensajes.Ultimo().icono, Mensajes::Icono::Ninguno);
        }
    }
}
