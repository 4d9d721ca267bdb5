#include "ApoyoEditorFuncion.h"

#include "shell/ComandosModelo.h"
#include "shell/RegistroVentanas.h"
#include "valuefunctions/ControlesFuncionValor.h"
#include "valuefunctions/frmConfirmacion.h"
#include "valuefunctions/frmAvisoFuncionValor.h"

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
#include <QTimer>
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

namespace {

class IntervalosFuncionValor : public EditorFuncion {
protected:
    // Clic en la celda (fila desde 1) y el texto escrito en su cuadro, confirmado con Intro.
    void Celda(int fila, int columna, const QString &texto)
    {
        QTableWidget *g = ventana->grdIntervalos;
        const QRect r = g->visualRect(g->model()->index(fila - 1, columna));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        ASSERT_FALSE(ventana->txtValor->isHidden());
        QTest::keyClicks(ventana->txtValor, texto);
        QTest::keyClick(ventana->txtValor, Qt::Key_Return);
        ASSERT_TRUE(ventana->txtValor->isHidden());
    }
    QString Texto(int fila, int columna) const
    {
        const QTableWidgetItem *item = ventana->grdIntervalos->item(fila - 1, columna);
        return item ? item->text() : QString();
    }
    void Flecha(bool arriba, int veces = 1)
    {
        for (int i = 0; i < veces; ++i)
            QTest::mouseClick(arriba ? ventana->updIntervalos->cmdArriba : ventana->updIntervalos->cmdAbajo,
                              Qt::LeftButton);
    }
    // Contesta el diálogo de confirmación en cuanto aparezca.
    void ContestarConfirmacion(bool aceptar, bool noVolver = false)
    {
        auto *temporizador = new QTimer(ventana);
        temporizador->setInterval(5);
        QObject::connect(temporizador, &QTimer::timeout, ventana, [=, this] {
            auto *d = qobject_cast<frmConfirmacion *>(QApplication::activeModalWidget());
            if (!d)
                return;
            temporizador->stop();
            confirmaciones.append(d->windowTitle() + u'|' + d->lblTexto->text());
            if (noVolver)
                QTest::mouseClick(d->chkAviso, Qt::LeftButton, {}, QPoint(5, d->chkAviso->height() / 2));
            QTest::mouseClick(aceptar ? d->cmdAceptar : d->cmdCancelar, Qt::LeftButton);
        });
        temporizador->start();
    }
    // Escribe los tres intervalos de prueba [0,5) 0, [5,10) 0,5 y [10,20] 1.
    void EscribirTresIntervalos()
    {
        Flecha(true, 3);
        ASSERT_EQ(ventana->lblIntervalos->text(), QStringLiteral("3"));
        Celda(1, 1, QStringLiteral("=0"));
        Celda(1, 2, QStringLiteral("<5"));
        Celda(1, 3, QStringLiteral("0"));
        Celda(2, 1, QStringLiteral("=5"));
        Celda(2, 2, QStringLiteral("<10"));
        Celda(2, 3, QStringLiteral("0.50"));
        Celda(3, 1, QStringLiteral("=10"));
        Celda(3, 2, QStringLiteral("=20"));
        Celda(3, 3, QStringLiteral("1"));
    }
    QStringList confirmaciones;
};

} // namespace

TEST_F(IntervalosFuncionValor, EscalonEscritoEnLaRejillaSeGuardaYSeReabreIgual)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Escalón"));
    EXPECT_TRUE(ventana->fmeEscalon->isVisible());
    EXPECT_FALSE(ventana->fmeContinua->isVisible());
    EXPECT_FALSE(ventana->txtMaxRef->isVisible());
    EXPECT_FALSE(ventana->grdIntervalos->isEnabled());
    EXPECT_EQ(Texto(1, 2), QStringLiteral(" -"));
    EscribirYSalir(ventana->txtMin, QStringLiteral("<0"));
    EscribirYSalir(ventana->txtMax, QStringLiteral(">20"));
    EscribirYSalir(ventana->txtUnidades, QStringLiteral("m"));
    const int antes = PixelesAzules();
    EscribirTresIntervalos();
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
    EXPECT_EQ(Texto(2, 3), QStringLiteral("0.5"));
    EXPECT_EQ(Texto(3, 0), QStringLiteral("3"));
    EXPECT_EQ(ventana->lblMinRef->text(), QStringLiteral("[0,5)"));
    EXPECT_EQ(ventana->lblMaxRef->text(), QStringLiteral("[10,20]"));
    EXPECT_EQ(antes, 0);
    EXPECT_GT(PixelesAzules(), 50);

    Clic(ventana->cmdAceptar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    Clic(requerimientos->cmdAceptar);
    const QString ruta = carpeta.Raiz() + QStringLiteral("/escalon.zvm");
    Modelo.RutaArchivo = ruta;
    principal->mnuGuardar->trigger();
    Reabrir(ruta);
    const DatosFuncionValor &f = FuncionDelModelo();
    EXPECT_EQ(f.Tipo, fEscalon);
    EXPECT_EQ(f.Unidad, QStringLiteral("m"));
    EXPECT_EQ(f.LimiteInferior.Texto(), QStringLiteral("<0"));
    EXPECT_EQ(f.LimiteSuperior.Texto(), QStringLiteral(">20"));
    ASSERT_EQ(f.Intervalos.Tamano(), 3);
    const QStringList esperados{"=0", "<5", "=5", "<10", "=10", "=20"};
    const double valores[] = {0.0, 0.5, 1.0};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(f.Intervalos[i].Desde.Texto(), esperados[2 * (i - 1)]);
        EXPECT_EQ(f.Intervalos[i].Hasta.Texto(), esperados[2 * (i - 1) + 1]);
        EXPECT_DOUBLE_EQ(Num(f.Intervalos[i].Valor), valores[i - 1]);
    }

    requerimientos = frmRequerimientos::Abrir();
    ASSERT_NE(PulsarFuncion(), nullptr);
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentText(), QStringLiteral("Escalón"));
    EXPECT_EQ(ventana->lblIntervalos->text(), QStringLiteral("3"));
    EXPECT_TRUE(ventana->grdIntervalos->isEnabled());
    EXPECT_EQ(Texto(2, 1), QStringLiteral("=5"));
    EXPECT_EQ(ventana->lblMaxRef->text(), QStringLiteral("[10,20]"));
    EXPECT_GT(PixelesAzules(), 50);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
}

TEST_F(IntervalosFuncionValor, CeldasRechazadasConservanSuValorConSusMensajes)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Escalón"));
    EscribirTresIntervalos();
    servicios.mensajes.Olvidar();
    struct Caso {
        int fila, columna;
        QString escrito;
        QStringList textos; // mensajes, en orden
        QString titulo;     // del primero
    };
    const QString mantener = QStringLiteral("Se mantendrá el valor existente anteriormente.");
    const Caso casos[] = {
        {2, 1, QStringLiteral("5"), {QStringLiteral("Falta introducir el signo de intervalo (=, < o >)."), mantener},
         QStringLiteral("ORVEX: función de valor")},
        {2, 1, QStringLiteral(">5"),
         {QStringLiteral("El símbolo del valor inicial del intervalo (abierto o cerrado) no es consecuente con el "
                         "símbolo del valor final del intervalo anterior."),
          mantener},
         QStringLiteral("ORVEX: función de valor")},
        {2, 3, QStringLiteral("1.5"), {QStringLiteral("El valor de la función R(x) debe de estar comprendido entre 0 y 1.")},
         QStringLiteral("ORVEX TRAZALVO: error")},
        {2, 3, QStringLiteral("abc"), {QStringLiteral("Debe introducir un valor numérico.")},
         QStringLiteral("ORVEX TRAZALVO: error")},
    };
    for (const Caso &c : casos) {
        servicios.mensajes.Olvidar();
        for (int i = 0; i < c.textos.size(); ++i)
            servicios.mensajes.Responder(R::Aceptar);
        const QString antes = Texto(c.fila, c.columna);
        Celda(c.fila, c.columna, c.escrito);
        EXPECT_EQ(Textos(), c.textos) << c.escrito.toStdString();
        if (!Titulos().isEmpty()) {
            EXPECT_EQ(Titulos().first(), c.titulo);
        }
        EXPECT_EQ(Texto(c.fila, c.columna), antes);
    }

    // Esc no confirma nada.
    QTableWidget *g = ventana->grdIntervalos;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 2)).center());
    QTest::keyClicks(ventana->txtValor, QStringLiteral("=7"));
    QTest::keyClick(ventana->txtValor, Qt::Key_Escape);
    EXPECT_EQ(Texto(1, 2), QStringLiteral("<5"));

    // Una función que no llega a 1 no se acepta.
    servicios.mensajes.Olvidar();
    Celda(3, 3, QStringLiteral("0"));
    servicios.mensajes.Responder(R::Aceptar);
    Clic(ventana->cmdAceptar);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("La función escalón debe de tener al menos un mínimo en 0 y un máximo en 1")});
    EXPECT_EQ(Titulos(), QStringList{QStringLiteral("ORVEX: error")});
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), ventana);
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(g->currentColumn(), 3);
}

TEST_F(IntervalosFuncionValor, BajarElRecuentoPreguntaAntesDeQuitarFilas)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Escalón"));
    EscribirTresIntervalos();

    ContestarConfirmacion(false);
    Flecha(false);
    ASSERT_EQ(confirmaciones.size(), 1);
    EXPECT_EQ(confirmaciones.first(),
              QStringLiteral("ORVEX TRAZALVO|¿Está seguro que quiere reducir el número de intervalos?  Los "
                             "datos correspondientes a los últimos se perderán."));
    EXPECT_EQ(ventana->lblIntervalos->text(), QStringLiteral("3"));
    EXPECT_EQ(ventana->grdIntervalos->rowCount(), 3);
    EXPECT_EQ(Texto(3, 2), QStringLiteral("=20"));

    ContestarConfirmacion(true, true);
    Flecha(false);
    EXPECT_EQ(ventana->lblIntervalos->text(), QStringLiteral("2"));
    EXPECT_EQ(ventana->grdIntervalos->rowCount(), 2);
    EXPECT_FALSE(ventana->ConfirmarReduccionIntervalos);
    // Marcada la casilla, las reducciones siguientes no preguntan; a 0 queda el relleno.
    Flecha(false, 2);
    EXPECT_EQ(confirmaciones.size(), 2);
    EXPECT_EQ(ventana->lblIntervalos->text(), QStringLiteral("0"));
    EXPECT_EQ(Texto(1, 1), QStringLiteral(" -"));
    EXPECT_FALSE(ventana->grdIntervalos->isEnabled());
    Flecha(false);
    EXPECT_EQ(ventana->lblIntervalos->text(), QStringLiteral("0"));
    Flecha(true);
    EXPECT_EQ(ventana->grdIntervalos->rowCount(), 1);
    EXPECT_EQ(Texto(1, 0), QStringLiteral("1"));
    EXPECT_TRUE(Texto(1, 1).isEmpty());
    EXPECT_TRUE(ventana->grdIntervalos->isEnabled());
}

TEST_F(VentanaFuncionValor, TiposPestanasYOptativosMuestranSusPaneles)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Escalón"));
    EXPECT_TRUE(ventana->fmeEscalon->isVisible());
    EXPECT_FALSE(ventana->fmeContinua->isVisible());
    EXPECT_FALSE(ventana->txtMinRef->isVisible());
    // La segunda pestaña de una escalón sólo dice que no tiene elementos.
    QTest::mouseClick(ventana->tspSeleccion, Qt::LeftButton, {}, ventana->tspSeleccion->tabRect(1).center());
    EXPECT_FALSE(ventana->pctFondoGrafica->isVisible());
    EXPECT_TRUE(ventana->pctError->isVisible());
    EXPECT_EQ(ventana->lblError->text(), QStringLiteral("El tipo de función seleccionado no tiene opciones en los "
                                                        "elementos de puntuación."));
    // Elegir un tipo vuelve a la primera pestaña.
    ElegirTipo(QStringLiteral("Continua"));
    EXPECT_EQ(ventana->tspSeleccion->currentIndex(), 0);
    EXPECT_TRUE(ventana->pctFondoGrafica->isVisible());
    EXPECT_TRUE(ventana->txtMinRef->isVisible());
    EXPECT_TRUE(ventana->fmeContinua->isVisible());
    ElegirTipo(QStringLiteral("Puntuación"));
    QTest::mouseClick(ventana->tspSeleccion, Qt::LeftButton, {}, ventana->tspSeleccion->tabRect(1).center());
    EXPECT_TRUE(ventana->pctTablas->isVisible());
    EXPECT_FALSE(ventana->pctError->isVisible());

    Clic(ventana->chkOptativos);
    EXPECT_FALSE(ventana->cbbTipoFuncionPrimaria->isEnabled());
    EXPECT_FALSE(ventana->cmdCargar->isEnabled());
    EXPECT_FALSE(ventana->cmdGuardar->isEnabled());
    EXPECT_TRUE(ventana->pctOptativos->isVisible());
    EXPECT_EQ(ventana->tspSeleccion->currentIndex(), 0);
    Clic(ventana->chkOptativos);
    EXPECT_TRUE(ventana->cbbTipoFuncionPrimaria->isEnabled());
    EXPECT_FALSE(ventana->pctOptativos->isVisible());
    EXPECT_TRUE(ventana->pctFondoGrafica->isVisible());

    // "Puntuación" sin elementos: Aceptar pregunta; Cancelar la deja abierta; Aceptar la guarda
    // como continua.
    servicios.mensajes.Olvidar();
    servicios.mensajes.Responder(R::Cancelar);
    Clic(ventana->cmdAceptar);
    EXPECT_EQ(Titulos(), QStringList{QStringLiteral("ORVEX: error")});
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("La función definida como función de puntuación, no tiene "
                                                   "elementos numéricos ni booleanos. Se guardará cómo función "
                                                   "contínua.")});
    EXPECT_EQ(servicios.mensajes.Ultimo().botones, Mensajes::Botones::AceptarCancelar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), ventana);
    servicios.mensajes.Responder(R::Aceptar);
    Clic(ventana->cmdAceptar);
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    EXPECT_EQ(FuncionDelNodo().Tipo, fContinua);
}

TEST_F(VentanaFuncionValor, FormasPredefinidasConSuDibujoYSuAyuda)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EscribirYSalir(ventana->txtMinRef, QStringLiteral("20"));
    EscribirYSalir(ventana->txtMaxRef, QStringLiteral("5"));
    EXPECT_EQ(ventana->lblLimitesC->text(), QStringLiteral("Pto. inflexión en abcisa (5 < C < 20)"));
    const QStringList ayudas{"Lineal", "Convexa", "Cóncava", "Forma S"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ventana->cmdFuncion[i]->toolTip(), ayudas[i]);
        EXPECT_EQ(ventana->cmdFuncion[i]->iconSize(), QSize(100, 40));
        EXPECT_FALSE(ventana->cmdFuncion[i]->icon().isNull());
    }
    // Un clic del programa no aplica la forma; uno del usuario sí, sin formatear.
    // C = 0 se llevó a la cota más cercana, el punto de máxima satisfacción.
    ventana->cmdFuncion[2]->click();
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("5"));
    const int sinCurva = PixelesAzules();
    Clic(ventana->cmdFuncion[2]);
    EXPECT_EQ(ventana->txtP->text(), QStringLiteral("5"));
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("8"));
    EXPECT_EQ(ventana->txtK->text(), QStringLiteral("0.3"));
    EXPECT_EQ(sinCurva, 0);
    EXPECT_GT(PixelesAzules(), 100);
    // La flecha del teclado da un paso de C: la centésima del recorrido, 0,15.
    ventana->txtC->setFocus();
    QTest::keyClick(ventana->txtC, Qt::Key_Down);
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("7.85"));
}

TEST_F(VentanaFuncionValor, AvisoDeLaGraficaSinDatosYSuCasilla)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    principal->AvisarFuncionValor = true;
    int avisos = 0;
    auto *temporizador = new QTimer(ventana);
    temporizador->setInterval(5);
    QObject::connect(temporizador, &QTimer::timeout, ventana, [&avisos] {
        auto *aviso = qobject_cast<frmAvisoFuncionValor *>(QApplication::activeModalWidget());
        if (!aviso)
            return;
        ++avisos;
        QTest::mouseClick(aviso->chkAviso, Qt::LeftButton, {}, QPoint(5, aviso->chkAviso->height() / 2));
        QTest::mouseClick(aviso->cmdAceptar, Qt::LeftButton);
    });
    temporizador->start();
    // Dos puntos con el mismo texto: no hay gráfica y se avisa una vez; marcada la casilla, ya no.
    EscribirYSalir(ventana->txtMinRef, QStringLiteral("5"));
    EXPECT_EQ(avisos, 0);
    EscribirYSalir(ventana->txtMaxRef, QStringLiteral("5"));
    EXPECT_GE(avisos, 1);
    EXPECT_FALSE(principal->AvisarFuncionValor);
    const int tras = avisos;
    EscribirYSalir(ventana->txtC, QStringLiteral("5"));
    EXPECT_EQ(avisos, tras);
    EXPECT_EQ(PixelesAzules(), 0);
}

TEST_F(IntervalosFuncionValor, FlechasDelCuadroYEscalonSinIntervalosGuardada)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Escalón"));
    // Sin intervalos se guarda uno en blanco, nunca el relleno " -", y el archivo lo admite.
    DatosFuncionValor f;
    ventana->GuardarControlesEnFuncion(f);
    ASSERT_EQ(f.Intervalos.Tamano(), 1);
    EXPECT_TRUE(f.Intervalos[1].Desde.NoAsignado());
    EXPECT_TRUE(f.Intervalos[1].Valor.NoAsignado());
    const DatosFuncionValor leida = ComoEnArchivo(f, carpeta.Raiz());
    EXPECT_EQ(leida.Tipo, fEscalon);

    Flecha(true, 2);
    QTableWidget *g = ventana->grdIntervalos;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 1)).center());
    // Escribir sobre la rejilla abre el cuadro con esa tecla sola.
    QTest::keyClicks(ventana->txtValor, QStringLiteral("=0"));
    QTest::keyClick(ventana->txtValor, Qt::Key_Right);
    EXPECT_EQ(Texto(1, 1), QStringLiteral("=0"));
    EXPECT_EQ(g->currentColumn(), 2);
    EXPECT_TRUE(ventana->txtValor->isHidden());
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Less);
    ASSERT_FALSE(ventana->txtValor->isHidden());
    EXPECT_EQ(ventana->txtValor->text(), QStringLiteral("<"));
    QTest::keyClicks(ventana->txtValor, QStringLiteral("5"));
    QTest::keyClick(ventana->txtValor, Qt::Key_Down);
    EXPECT_EQ(Texto(1, 2), QStringLiteral("<5"));
    EXPECT_EQ(g->currentRow(), 1);
    // Un extremo rechazado deja el cuadro abierto con su texto y no mueve la celda.
    Celda(2, 2, QStringLiteral("<10"));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 1)).center());
    QTest::keyClicks(ventana->txtValor, QStringLiteral("=6"));
    servicios.mensajes.Olvidar();
    servicios.mensajes.Responder(R::Aceptar);
    QTest::keyClick(ventana->txtValor, Qt::Key_Right);
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    EXPECT_TRUE(servicios.mensajes.Ultimo().texto.startsWith(
        QStringLiteral("El valor inicial de un intervalo debe de ser el mismo que el valor final del intervalo anterior")));
    EXPECT_FALSE(ventana->txtValor->isHidden());
    EXPECT_EQ(ventana->txtValor->text(), QStringLiteral("=6"));
    EXPECT_EQ(g->currentColumn(), 1);
    QTest::keyClick(ventana->txtValor, Qt::Key_Escape);
    EXPECT_TRUE(Texto(2, 1).isEmpty());
}
