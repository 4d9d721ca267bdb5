/*
 * GUI tests for the value-function editor window, driven by simulated clicks and keystrokes on top
 * of the EditorFuncion fixture. Each test opens the editor on an indicator, types into boxes and
 * grid cells, and answers message boxes through servicios.mensajes. It then checks widget state,
 * the drawn graph, and what was written back to the node or saved to a file and read again.
 * IntervalosFuncionValor adds helpers for the step-function interval grid and for answering the
 * confirmation dialog; NodoYListaFuncionValor adds helpers for the requirements tree and for
 * save-and-reopen. Order matters throughout: answers are registered with Responder before the
 * action that raises the message, and Olvidar clears the recorded requests so each check sees only
 * its own messages.
 */
#include "ApoyoEditorFuncion.h"

#include "compilation/Comprobacion.h"
#include "shell/ComandosModelo.h"
#include "shell/RegistroVentanas.h"
#include "trees/PanelNivel.h"
#include "valuefunctions/ControlesFuncionValor.h"
#include "valuefunctions/frmConfirmacion.h"
#include "valuefunctions/frmAvisoFuncionValor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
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
#include <QTreeWidget>

#include <algorithm>

using R = Mensajes::Respuesta;

namespace {

// Adds nothing to EditorFuncion; it only gives the window-level tests their own fixture name.
class VentanaFuncionValor : public EditorFuncion {};

} // namespace

// A new indicator opens with no type chosen, on the first tab, with the continuous panel shown and
// no messages. Accepting without any edit still writes fNinguna with unassigned limits back to the
// node and marks both the model and the requirements editor as changed.
TEST_F(VentanaFuncionValor, IndicadorNuevoAbreSinTipoNiMensajesYAceptarLoDejaSinTipo)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Definición de la función de valor - [Longitud]"));
    EXPECT_TRUE(ventana->isModal());
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    // An index of -1 means no entry of the type combo is selected.
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentIndex(), -1);
    EXPECT_EQ(ventana->tspSeleccion->currentIndex(), 0);
    EXPECT_TRUE(ventana->pctFondoGrafica->isVisible());
    EXPECT_TRUE(ventana->fmeContinua->isVisible());
    EXPECT_FALSE(ventana->fmeEscalon->isVisible());
    EXPECT_FALSE(ventana->pctOptativos->isVisible());
    EXPECT_FALSE(ventana->chkOptativos->isChecked());

    // Accepting closes the window and writes to the node even though nothing was typed.
    Clic(ventana->cmdAceptar);
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    const DatosFuncionValor &f = FuncionDelNodo();
    EXPECT_EQ(f.Tipo, fNinguna);
    EXPECT_TRUE(f.Unidad.isEmpty());
    EXPECT_TRUE(f.LimiteInferior.NoAsignado());
    EXPECT_TRUE(f.ReferenciaMaxima.NoAsignado());
    // Modificado is set by the accept itself, since no field was edited.
    EXPECT_TRUE(Modelo.Modificado);
    EXPECT_FALSE(requerimientos->SinCambios());
}

namespace {

// Reads a ValorOpcional as a number and records a non-fatal failure, printing its text, when it
// does not parse. The test then keeps running and compares whatever Numero returned.
double Num(const ValorOpcional &v)
{
    bool ok = false;
    const double n = v.Numero(&ok);
    EXPECT_TRUE(ok) << v.Texto().toStdString();
    return n;
}

} // namespace

// Builds a continuous function with reference points 0 and 10, C typed in, K raised by arrows and
// P lowered by arrows. It saves the model, reopens it as the program would, and checks both the
// stored data and the boxes shown in a fresh editor.
TEST_F(VentanaFuncionValor, ContinuaEscritaYConFlechasSeGuardaYSeReabreIgual)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EscribirYSalir(ventana->txtUnidades, QStringLiteral("km"));
    // Typing only a unit is enough for the combo to show Continua.
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentText(), QStringLiteral("Continua"));
    EscribirYSalir(ventana->txtMinRef, QStringLiteral("0"));
    EscribirYSalir(ventana->txtMaxRef, QStringLiteral("10"));
    // The C label states the open range between the two reference points.
    EXPECT_EQ(ventana->lblLimitesC->text(), QStringLiteral("Pto. inflexión en abcisa (0 < C < 10)"));
    // Con K = 0 no hay curva: sólo ejes y referencias.
    EXPECT_EQ(PixelesAzules(), 0);
    EXPECT_EQ(ventana->lblMinimo, QStringLiteral("0 km"));
    EXPECT_EQ(ventana->lblMaximo, QStringLiteral("10 km"));

    EscribirYSalir(ventana->txtC, QStringLiteral("5"));
    // A typed value is reformatted to two decimals when the box loses focus.
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("5.00"));
    // K sube con su flecha de 0,01 en 0,01 y con la flecha del teclado.
    for (int i = 0; i < 49; ++i)
        QTest::mouseClick(ventana->updK->cmdArriba, Qt::LeftButton);
    // Focus is needed for the keyboard Up arrow to reach the box. The 49 clicks plus this one key
    // make 50 steps of 0.01, taking K from 0 to 0.50.
    ventana->txtK->setFocus();
    QTest::keyClick(ventana->txtK, Qt::Key_Up);
    EXPECT_EQ(ventana->txtK->text(), QStringLiteral("0.50"));
    EscribirYSalir(ventana->txtP, QStringLiteral("2.5"));
    // One click plus the 49 below make 50 down-steps of 0.01, taking P from 2.50 to 2.00.
    QTest::mouseClick(ventana->updP->cmdAbajo, Qt::LeftButton);
    for (int i = 0; i < 49; ++i)
        QTest::mouseClick(ventana->updP->cmdAbajo, Qt::LeftButton);
    EXPECT_EQ(ventana->txtP->text(), QStringLiteral("2.00"));
    // More than 100 blue pixels is taken as evidence that a curve is drawn once K is above zero.
    EXPECT_GT(PixelesAzules(), 100);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();

    Clic(ventana->cmdAceptar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    // The requirements editor is accepted first so the function reaches Modelo before the save.
    Clic(requerimientos->cmdAceptar);
    const QString ruta = carpeta.Raiz() + QStringLiteral("/continua.zvm");
    // The path is set before triggering Save so the file lands in the test's temporary folder.
    Modelo.RutaArchivo = ruta;
    principal->mnuGuardar->trigger();
    ASSERT_TRUE(QFile::exists(ruta));
    // A completed save clears Modificado.
    EXPECT_FALSE(Modelo.Modificado);

    AbrirComoElPrograma(ruta);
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
    // After reopening, the boxes show the stored text, "5" and "0.5", not the two-decimal form
    // seen while editing. Formatting therefore happens only when a box is left.
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("5"));
    EXPECT_EQ(ventana->txtK->text(), QStringLiteral("0.5"));
    EXPECT_GT(PixelesAzules(), 100);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
}

// A numeric box keeps whatever is typed until it is confirmed with Enter or left. Confirmation
// clips numbers to the box's bounds without a message, while text that is not a number raises one
// error and restores the last accepted value.
TEST_F(VentanaFuncionValor, ParametroSeCompruebaAlConfirmarloNoTeclaATecla)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EscribirYSalir(ventana->txtMinRef, QStringLiteral("-10"));
    EscribirYSalir(ventana->txtMaxRef, QStringLiteral("10"));
    EXPECT_EQ(ventana->lblLimitesC->text(), QStringLiteral("Pto. inflexión en abcisa (-10 < C < 10)"));
    // Drops the requests recorded while the reference points were set, so later isEmpty checks
    // cover only what follows.
    servicios.mensajes.Olvidar();

    // Un número fuera de las cotas queda como se teclea y se recorta al confirmarlo con Intro,
    // sin salir de la caja.
    Escribir(ventana->txtK, QStringLiteral("2"));
    EXPECT_EQ(ventana->txtK->text(), QStringLiteral("2"));
    // Enter clips K from 2 to its upper bound of 1 and leaves focus in the box.
    QTest::keyClick(ventana->txtK, Qt::Key_Return);
    EXPECT_EQ(ventana->txtK->text(), QStringLiteral("1"));
    EXPECT_TRUE(ventana->txtK->hasFocus());
    Escribir(ventana->txtC, QStringLiteral("50"));
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("50"));
    QTest::keyClick(ventana->txtC, Qt::Key_Return);
    // C is clipped to 10, the upper reference point, with no message.
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("10"));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());

    // A lone minus sign must not raise an error, since it is how a negative number starts.
    Escribir(ventana->txtC, QStringLiteral("-"));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    QTest::keyClicks(ventana->txtC, QStringLiteral("5"));
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("-5"));
    QTest::keyClick(ventana->txtC, Qt::Key_Return);
    // Enter keeps "-5" exactly as typed; the two decimals only appear when the box is left.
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
    // The cases run in order on shared boxes. For C, ".5" becomes 0.50, and both "-" and an empty
    // box then fall back to that 0.50. For K, -1 is clipped to 0.00 and "abc" falls back to it.
    // For P, 500 passes unchanged.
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
        // The answer must be registered before the box is left, because the message appears during
        // the leave.
        if (c.mensaje)
            servicios.mensajes.Responder(R::Aceptar);
        EscribirYSalir(c.caja, c.escrito);
        EXPECT_EQ(c.caja->text(), c.queda) << c.escrito.toStdString();
        // ASSERT stops the loop at the first case with the wrong message count, because later
        // cases rely on the value each one leaves.
        ASSERT_EQ(servicios.mensajes.Pedidos().size(), c.mensaje ? 1 : 0) << c.escrito.toStdString();
        if (c.mensaje) {
            EXPECT_EQ(servicios.mensajes.Ultimo().texto, QStringLiteral("Debe introducir un número."));
            EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: error"));
            EXPECT_EQ(servicios.mensajes.Ultimo().icono, Mensajes::Icono::Ninguno);
        }
    }
}

namespace {

// Helpers for the interval grid. Rows are 1-based here and converted to 0-based model indexes. As
// the tests use it, column 0 numbers the rows, columns 1 and 2 hold the signed start and end, and
// column 3 holds R(x).
class IntervalosFuncionValor : public EditorFuncion {
protected:
    // Clic en la celda (fila desde 1) y el texto escrito en su cuadro, confirmado con Intro.
    void Celda(int fila, int columna, const QString &texto)
    {
        // Clicking a cell shows the txtValor box over it, and Enter confirms. The final assert
        // needs the box to close after Enter, which the rejection tests rely on for refused
        // entries too.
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
        // Returns an empty string when the cell has no item, so an absent cell and a blank cell
        // compare the same.
        const QTableWidgetItem *item = ventana->grdIntervalos->item(fila - 1, columna);
        return item ? item->text() : QString();
    }
    void Flecha(bool arriba, int veces = 1)
    {
        // Each click on the counter arrows changes the interval count by one.
        for (int i = 0; i < veces; ++i)
            QTest::mouseClick(arriba ? ventana->updIntervalos->cmdArriba : ventana->updIntervalos->cmdAbajo,
                              Qt::LeftButton);
    }
    // Contesta el diálogo de confirmación en cuanto aparezca.
    void ContestarConfirmacion(bool aceptar, bool noVolver = false)
    {
        // A modal frmConfirmacion runs its own event loop and blocks the test until it is
        // answered. A 5 ms timer parented to the window therefore fires inside that loop to answer
        // it. The helper must be called before the action that opens the dialog.
        auto *temporizador = new QTimer(ventana);
        temporizador->setInterval(5);
        QObject::connect(temporizador, &QTimer::timeout, ventana, [=, this] {
            auto *d = qobject_cast<frmConfirmacion *>(QApplication::activeModalWidget());
            if (!d)
                return;
            // The timer stops at the first dialog it finds, so each call answers exactly one
            // confirmation.
            temporizador->stop();
            // Records "title|text" so the test can check the wording afterwards.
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
        // Three up-clicks give three rows, and the label shows the count.
        Flecha(true, 3);
        ASSERT_EQ(ventana->lblIntervalos->text(), QStringLiteral("3"));
        // Ends carry their sign: "=" closes the end and "<" opens it, so "=0" to "<5" is shown as
        // [0,5).
        Celda(1, 1, QStringLiteral("=0"));
        Celda(1, 2, QStringLiteral("<5"));
        Celda(1, 3, QStringLiteral("0"));
        Celda(2, 1, QStringLiteral("=5"));
        Celda(2, 2, QStringLiteral("<10"));
        // Typed as "0.50", the grid later shows this value as "0.5".
        Celda(2, 3, QStringLiteral("0.50"));
        Celda(3, 1, QStringLiteral("=10"));
        Celda(3, 2, QStringLiteral("=20"));
        Celda(3, 3, QStringLiteral("1"));
    }
    // Holds one "title|text" entry per dialog answered by ContestarConfirmacion.
    QStringList confirmaciones;
};

} // namespace

// Choosing Escalón shows the step panel, hides the continuous one and the upper reference box, and
// leaves the grid disabled until there is at least one row. After three intervals are typed, the
// function is saved, reopened and checked cell by cell.
TEST_F(IntervalosFuncionValor, EscalonEscritoEnLaRejillaSeGuardaYSeReabreIgual)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Escalón"));
    EXPECT_TRUE(ventana->fmeEscalon->isVisible());
    EXPECT_FALSE(ventana->fmeContinua->isVisible());
    EXPECT_FALSE(ventana->txtMaxRef->isVisible());
    EXPECT_FALSE(ventana->grdIntervalos->isEnabled());
    // " -" is the placeholder shown while there are no intervals.
    EXPECT_EQ(Texto(1, 2), QStringLiteral(" -"));
    EscribirYSalir(ventana->txtMin, QStringLiteral("<0"));
    EscribirYSalir(ventana->txtMax, QStringLiteral(">20"));
    EscribirYSalir(ventana->txtUnidades, QStringLiteral("m"));
    const int antes = PixelesAzules();
    EscribirTresIntervalos();
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
    EXPECT_EQ(Texto(2, 3), QStringLiteral("0.5"));
    // Column 0 numbers the rows from 1.
    EXPECT_EQ(Texto(3, 0), QStringLiteral("3"));
    // The reference labels show the intervals whose values are 0 and 1: [0,5) and [10,20] for this
    // data.
    EXPECT_EQ(ventana->lblMinRef->text(), QStringLiteral("[0,5)"));
    EXPECT_EQ(ventana->lblMaxRef->text(), QStringLiteral("[10,20]"));
    // Nothing blue is drawn before any interval exists.
    EXPECT_EQ(antes, 0);
    EXPECT_GT(PixelesAzules(), 50);

    Clic(ventana->cmdAceptar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    Clic(requerimientos->cmdAceptar);
    const QString ruta = carpeta.Raiz() + QStringLiteral("/escalon.zvm");
    Modelo.RutaArchivo = ruta;
    principal->mnuGuardar->trigger();
    AbrirComoElPrograma(ruta);
    const DatosFuncionValor &f = FuncionDelModelo();
    EXPECT_EQ(f.Tipo, fEscalon);
    EXPECT_EQ(f.Unidad, QStringLiteral("m"));
    EXPECT_EQ(f.LimiteInferior.Texto(), QStringLiteral("<0"));
    EXPECT_EQ(f.LimiteSuperior.Texto(), QStringLiteral(">20"));
    ASSERT_EQ(f.Intervalos.Tamano(), 3);
    // Holds the start and end of each interval in turn, read with indexes 2*(i-1) and 2*(i-1)+1.
    // Intervalos is indexed from 1.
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

// Each rejected entry shows its messages in order and leaves the cell as it was. A missing sign or
// a sign inconsistent with the previous end adds a second "keep the old value" message. A value
// outside 0 to 1, or one that is not a number, gives a single error.
TEST_F(IntervalosFuncionValor, CeldasRechazadasConservanSuValorConSusMensajes)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Escalón"));
    EscribirTresIntervalos();
    servicios.mensajes.Olvidar();
    struct Caso {
        int fila, columna;
        QString escrito;
        // Every expected message, in the order it is shown.
        QStringList textos; // mensajes, en orden
        // The expected title of the first message only.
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
        // One Aceptar answer is registered per expected message, so every message box returns.
        for (int i = 0; i < c.textos.size(); ++i)
            servicios.mensajes.Responder(R::Aceptar);
        const QString antes = Texto(c.fila, c.columna);
        Celda(c.fila, c.columna, c.escrito);
        EXPECT_EQ(Textos(), c.textos) << c.escrito.toStdString();
        // The first title is compared only when something was recorded, so a missing message shows
        // up only as the Textos failure.
        if (!Titulos().isEmpty()) {
            EXPECT_EQ(Titulos().first(), c.titulo);
        }
        EXPECT_EQ(Texto(c.fila, c.columna), antes);
    }

    // Esc no confirma nada.
    QTableWidget *g = ventana->grdIntervalos;
    // Row 0, column 2 is the end of the first interval, which holds "<5".
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 2)).center());
    QTest::keyClicks(ventana->txtValor, QStringLiteral("=7"));
    // Escape discards "=7" and keeps "<5".
    QTest::keyClick(ventana->txtValor, Qt::Key_Escape);
    EXPECT_EQ(Texto(1, 2), QStringLiteral("<5"));

    // Una función que no llega a 1 no se acepta.
    servicios.mensajes.Olvidar();
    // Setting the last value to 0 leaves no interval with value 1.
    Celda(3, 3, QStringLiteral("0"));
    servicios.mensajes.Responder(R::Aceptar);
    Clic(ventana->cmdAceptar);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("La función escalón debe de tener al menos un mínimo en 0 y un máximo en 1")});
    EXPECT_EQ(Titulos(), QStringList{QStringLiteral("ORVEX: error")});
    // The window stays open after the refusal.
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), ventana);
    // The current cell moves to the first interval's value, row 0 and column 3.
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(g->currentColumn(), 3);
}

// Lowering the interval count asks for confirmation first. Cancelling keeps every row, and
// accepting with "don't ask again" ticked removes the last row and turns off later questions.
TEST_F(IntervalosFuncionValor, BajarElRecuentoPreguntaAntesDeQuitarFilas)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Escalón"));
    EscribirTresIntervalos();

    // The answer is armed before the arrow click, because the dialog blocks inside that click.
    ContestarConfirmacion(false);
    Flecha(false);
    ASSERT_EQ(confirmaciones.size(), 1);
    EXPECT_EQ(confirmaciones.first(),
              QStringLiteral("ORVEX TRAZALVO|¿Está seguro que quiere reducir el número de intervalos?  Los "
                             "datos correspondientes a los últimos se perderán."));
    // After Cancel, the count, the row count and the last row's end are unchanged.
    EXPECT_EQ(ventana->lblIntervalos->text(), QStringLiteral("3"));
    EXPECT_EQ(ventana->grdIntervalos->rowCount(), 3);
    EXPECT_EQ(Texto(3, 2), QStringLiteral("=20"));

    // This time the answer accepts and also ticks the box that stops further questions.
    ContestarConfirmacion(true, true);
    Flecha(false);
    EXPECT_EQ(ventana->lblIntervalos->text(), QStringLiteral("2"));
    EXPECT_EQ(ventana->grdIntervalos->rowCount(), 2);
    // Ticking that box clears the window's ConfirmarReduccionIntervalos flag.
    EXPECT_FALSE(ventana->ConfirmarReduccionIntervalos);
    // Marcada la casilla, las reducciones siguientes no preguntan; a 0 queda el relleno.
    Flecha(false, 2);
    // Going from 2 to 0 raised no further dialog, so only the two answered ones are recorded.
    EXPECT_EQ(confirmaciones.size(), 2);
    EXPECT_EQ(ventana->lblIntervalos->text(), QStringLiteral("0"));
    EXPECT_EQ(Texto(1, 1), QStringLiteral(" -"));
    EXPECT_FALSE(ventana->grdIntervalos->isEnabled());
    // Lowering the count at 0 leaves it at 0.
    Flecha(false);
    EXPECT_EQ(ventana->lblIntervalos->text(), QStringLiteral("0"));
    // Raising from 0 gives one numbered row with blank ends and turns the grid back on.
    Flecha(true);
    EXPECT_EQ(ventana->grdIntervalos->rowCount(), 1);
    EXPECT_EQ(Texto(1, 0), QStringLiteral("1"));
    EXPECT_TRUE(Texto(1, 1).isEmpty());
    EXPECT_TRUE(ventana->grdIntervalos->isEnabled());
}

// Checks which panels each type and tab shows, the optional-indicator mode, and the prompt shown
// when a Puntuación function with no elements is accepted.
TEST_F(VentanaFuncionValor, TiposPestanasYOptativosMuestranSusPaneles)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Escalón"));
    EXPECT_TRUE(ventana->fmeEscalon->isVisible());
    EXPECT_FALSE(ventana->fmeContinua->isVisible());
    EXPECT_FALSE(ventana->txtMinRef->isVisible());
    // La segunda pestaña de una escalón sólo dice que no tiene elementos.
    QTest::mouseClick(ventana->tspSeleccion, Qt::LeftButton, {}, ventana->tspSeleccion->tabRect(1).center());
    // For a step function, the second tab replaces the graph with an error panel.
    EXPECT_FALSE(ventana->pctFondoGrafica->isVisible());
    EXPECT_TRUE(ventana->pctError->isVisible());
    EXPECT_EQ(ventana->lblError->text(), QStringLiteral("El tipo de función seleccionado no tiene opciones en los "
                                                        "elementos de puntuación."));
    // Elegir un tipo vuelve a la primera pestaña.
    ElegirTipo(QStringLiteral("Continua"));
    // Choosing a type switches back to the first tab.
    EXPECT_EQ(ventana->tspSeleccion->currentIndex(), 0);
    EXPECT_TRUE(ventana->pctFondoGrafica->isVisible());
    EXPECT_TRUE(ventana->txtMinRef->isVisible());
    EXPECT_TRUE(ventana->fmeContinua->isVisible());
    ElegirTipo(QStringLiteral("Puntuación"));
    QTest::mouseClick(ventana->tspSeleccion, Qt::LeftButton, {}, ventana->tspSeleccion->tabRect(1).center());
    // For Puntuación, the second tab shows the tables instead of the error panel.
    EXPECT_TRUE(ventana->pctTablas->isVisible());
    EXPECT_FALSE(ventana->pctError->isVisible());

    // Optional mode locks the type, load and save controls, shows the optional panel and returns
    // to tab 0. Unchecking undoes each of these.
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
    // Cancel on the prompt keeps the window open.
    servicios.mensajes.Responder(R::Cancelar);
    Clic(ventana->cmdAceptar);
    EXPECT_EQ(Titulos(), QStringList{QStringLiteral("ORVEX: error")});
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("La función definida como función de puntuación, no tiene "
                                                   "elementos numéricos ni booleanos. Se guardará cómo función "
                                                   "contínua.")});
    // The prompt offers both Accept and Cancel.
    EXPECT_EQ(servicios.mensajes.Ultimo().botones, Mensajes::Botones::AceptarCancelar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), ventana);
    // Accepting the same prompt closes the window and stores the function as fContinua.
    servicios.mensajes.Responder(R::Aceptar);
    Clic(ventana->cmdAceptar);
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    EXPECT_EQ(FuncionDelNodo().Tipo, fContinua);
}

// With the reference points entered in reverse order (20 then 5), the C label still lists them in
// ascending order.
TEST_F(VentanaFuncionValor, FormasPredefinidasConSuDibujoYSuAyuda)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EscribirYSalir(ventana->txtMinRef, QStringLiteral("20"));
    EscribirYSalir(ventana->txtMaxRef, QStringLiteral("5"));
    EXPECT_EQ(ventana->lblLimitesC->text(), QStringLiteral("Pto. inflexión en abcisa (5 < C < 20)"));
    const QStringList ayudas{"Lineal", "Convexa", "Cóncava", "Forma S"};
    // Checks the four shape buttons for their tooltip, a 100x40 icon size and a non-empty icon.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ventana->cmdFuncion[i]->toolTip(), ayudas[i]);
        EXPECT_EQ(ventana->cmdFuncion[i]->iconSize(), QSize(100, 40));
        EXPECT_FALSE(ventana->cmdFuncion[i]->icon().isNull());
    }
    // Un clic del programa no aplica la forma; uno del usuario sí, sin formatear.
    // C = 0 se llevó a la cota más cercana, el punto de máxima satisfacción.
    ventana->cmdFuncion[2]->click();
    // A programmatic click() leaves the shape unapplied, and C still shows 5.
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("5"));
    const int sinCurva = PixelesAzules();
    // A simulated user click applies the concave shape: P 5, C 8 and K 0.3, without two-decimal
    // formatting.
    Clic(ventana->cmdFuncion[2]);
    EXPECT_EQ(ventana->txtP->text(), QStringLiteral("5"));
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("8"));
    EXPECT_EQ(ventana->txtK->text(), QStringLiteral("0.3"));
    EXPECT_EQ(sinCurva, 0);
    EXPECT_GT(PixelesAzules(), 100);
    // La flecha del teclado da un paso de C: la centésima del recorrido, 0,15.
    ventana->txtC->setFocus();
    // One Down step is a hundredth of the range between the points, (20-5)/100 = 0.15, so 8
    // becomes 7.85.
    QTest::keyClick(ventana->txtC, Qt::Key_Down);
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("7.85"));
}

// With the warning flag on, two reference points with the same text produce no graph and trigger a
// warning. Ticking its check box clears the flag, so no further warning appears.
TEST_F(VentanaFuncionValor, AvisoDeLaGraficaSinDatosYSuCasilla)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    principal->AvisarFuncionValor = true;
    int avisos = 0;
    // A modal frmAvisoFuncionValor blocks the test, so this timer answers it from inside its loop:
    // it counts the warning, ticks the check box and accepts. The timer is never stopped, so any
    // later warning would also be answered and counted.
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
    // One point alone raises no warning.
    EXPECT_EQ(avisos, 0);
    EscribirYSalir(ventana->txtMaxRef, QStringLiteral("5"));
    // At least one warning is expected; the timer may count more than one.
    EXPECT_GE(avisos, 1);
    // Ticking the box clears AvisarFuncionValor in the main window.
    EXPECT_FALSE(principal->AvisarFuncionValor);
    const int tras = avisos;
    EscribirYSalir(ventana->txtC, QStringLiteral("5"));
    // No warning appears once the flag is off.
    EXPECT_EQ(avisos, tras);
    EXPECT_EQ(PixelesAzules(), 0);
}

// A step function with no rows stores one blank interval rather than the " -" placeholder, and
// that result keeps fEscalon after ComoEnArchivo. The test then covers grid keyboard editing and a
// rejected end that leaves the box open.
TEST_F(IntervalosFuncionValor, FlechasDelCuadroYEscalonSinIntervalosGuardada)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Escalón"));
    // Sin intervalos se guarda uno en blanco, nunca el relleno " -", y el archivo lo admite.
    DatosFuncionValor f;
    // Reads the controls straight into a local function, without accepting the window.
    ventana->GuardarControlesEnFuncion(f);
    ASSERT_EQ(f.Intervalos.Tamano(), 1);
    EXPECT_TRUE(f.Intervalos[1].Desde.NoAsignado());
    EXPECT_TRUE(f.Intervalos[1].Valor.NoAsignado());
    const DatosFuncionValor leida = ComoEnArchivo(f, carpeta.Raiz());
    EXPECT_EQ(leida.Tipo, fEscalon);

    Flecha(true, 2);
    QTableWidget *g = ventana->grdIntervalos;
    // Row 0, column 1 is the start of the first interval.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 1)).center());
    // Escribir sobre la rejilla abre el cuadro con esa tecla sola.
    QTest::keyClicks(ventana->txtValor, QStringLiteral("=0"));
    // Right confirms the entry, closes the box and moves to the next column.
    QTest::keyClick(ventana->txtValor, Qt::Key_Right);
    EXPECT_EQ(Texto(1, 1), QStringLiteral("=0"));
    EXPECT_EQ(g->currentColumn(), 2);
    EXPECT_TRUE(ventana->txtValor->isHidden());
    g->setFocus();
    // Typing a character on the grid opens the box with that character already in it.
    QTest::keyClick(g, Qt::Key_Less);
    ASSERT_FALSE(ventana->txtValor->isHidden());
    EXPECT_EQ(ventana->txtValor->text(), QStringLiteral("<"));
    QTest::keyClicks(ventana->txtValor, QStringLiteral("5"));
    // Down confirms the entry and moves to the next row.
    QTest::keyClick(ventana->txtValor, Qt::Key_Down);
    EXPECT_EQ(Texto(1, 2), QStringLiteral("<5"));
    EXPECT_EQ(g->currentRow(), 1);
    // Un extremo rechazado deja el cuadro abierto con su texto y no mueve la celda.
    Celda(2, 2, QStringLiteral("<10"));
    // Row 1, column 1 is the start of the second interval, which must match the first interval's
    // "<5".
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 1)).center());
    QTest::keyClicks(ventana->txtValor, QStringLiteral("=6"));
    servicios.mensajes.Olvidar();
    servicios.mensajes.Responder(R::Aceptar);
    // Right tries to confirm "=6", which does not match the previous end, so one message appears.
    QTest::keyClick(ventana->txtValor, Qt::Key_Right);
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    EXPECT_TRUE(servicios.mensajes.Ultimo().texto.startsWith(
        QStringLiteral("El valor inicial de un intervalo debe de ser el mismo que el valor final del intervalo anterior")));
    // The refused entry keeps the box open with its text, and the cell does not move.
    EXPECT_FALSE(ventana->txtValor->isHidden());
    EXPECT_EQ(ventana->txtValor->text(), QStringLiteral("=6"));
    EXPECT_EQ(g->currentColumn(), 1);
    // Escape then drops "=6", and the cell stays empty.
    QTest::keyClick(ventana->txtValor, Qt::Key_Escape);
    EXPECT_TRUE(Texto(2, 1).isEmpty());
}

// --- El nodo del botón, la lista entera al aceptar y los puntos de una escalón -----------------------

namespace {

// Adds helpers to select tree nodes, add indicators, open the editor from the requirements button,
// clear cells, and save and reload the model.
class NodoYListaFuncionValor : public IntervalosFuncionValor {
protected:
    // Clic sobre el nodo del árbol de requerimientos con ese texto (el único con él).
    void ClicArbol(const QString &texto)
    {
        QTreeWidget *arbol = requerimientos->tvwArbol;
        const QList<QTreeWidgetItem *> hallados =
            arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        // An ASSERT here returns only from this helper. Exactly one match is required so the click
        // cannot land on the wrong node.
        ASSERT_EQ(hallados.size(), 1) << texto.toStdString();
        // Scrolling first puts the item on screen, so visualItemRect gives a clickable point.
        arbol->scrollToItem(hallados.first());
        QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(hallados.first()).center());
    }
    // Arriba en el contador de indicadores del editor de requerimientos.
    void AnadirIndicador()
    {
        QTest::mouseClick(requerimientos->fmeNodos[3]->updNodos->cmdArriba, Qt::LeftButton);
    }
    // Pulsa "Función de valor / Indicadores optativos" y toma el editor que abre.
    frmFuncionValor *Boton()
    {
        // A disabled button records a failure. Because nothing then opens, the method returns
        // null.
        EXPECT_TRUE(requerimientos->cmdFuncion->isEnabled());
        QTest::mouseClick(requerimientos->cmdFuncion, Qt::LeftButton);
        ventana = VentanaCargada<frmFuncionValor>();
        if (ventana) {
            // Activating the window and processing events lets later keystrokes reach the editor.
            QApplication::setActiveWindow(ventana);
            QApplication::processEvents();
        }
        return ventana;
    }
    void Vaciar(int fila, int columna)
    {
        QTableWidget *g = ventana->grdIntervalos;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(fila - 1, columna)).center());
        ASSERT_FALSE(ventana->txtValor->isHidden());
        // Delete followed by Enter is expected to leave the cell empty, so the signed ends can be
        // typed again.
        QTest::keyClick(ventana->txtValor, Qt::Key_Delete);
        QTest::keyClick(ventana->txtValor, Qt::Key_Return);
    }
    // Acepta el editor de requerimientos, guarda el modelo y lo vuelve a leer.
    void GuardarYReabrir(const QString &nombre)
    {
        // The requirements editor is accepted first, so its changes reach Modelo before Save
        // writes it out.
        Clic(requerimientos->cmdAceptar);
        const QString ruta = carpeta.Raiz() + u'/' + nombre;
        Modelo.RutaArchivo = ruta;
        principal->mnuGuardar->trigger();
        AbrirComoElPrograma(ruta);
    }
};

} // namespace

// The requirements button must open the function of the highlighted indicator. A criterion has
// none, so the button is disabled there. A newly added indicator gets an empty editor and never
// the values of the node selected before it.
TEST_F(NodoYListaFuncionValor, ElBotonAbreLaFuncionDelIndicadorResaltadoYNuncaLaDeOtroNodo)
{
    const DatosFuncionValor longitud = Continua(QStringLiteral("m"), 100, 50);
    ASSERT_NE(AbrirCon(longitud), nullptr);
    // Cancelling asks a question; answering Yes lets the editor close, as the next assert checks.
    servicios.mensajes.Responder(R::Si);
    Clic(ventana->cmdCancelar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    servicios.mensajes.Olvidar();

    // Un criterio no tiene función: el botón está apagado y su orden no abre nada.
    ClicArbol(QStringLiteral("Estructura"));
    EXPECT_FALSE(requerimientos->cmdFuncion->isEnabled());
    // Calling the slot directly gets past the disabled button, and it still opens nothing.
    requerimientos->cmdFuncion_Click();
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);

    // El contador añade un indicador al criterio y lo resalta: el botón abre el suyo, vacío.
    AnadirIndicador();
    // Adding an indicator selects the new node, named "Indicador".
    EXPECT_EQ(requerimientos->Arbol().Texto(requerimientos->Arbol().Seleccionado()), QStringLiteral("Indicador"));
    ASSERT_NE(Boton(), nullptr);
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Definición de la función de valor - [Indicador]"));
    EXPECT_TRUE(ventana->txtUnidades->text().isEmpty());
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentIndex(), -1);
    EscribirYSalir(ventana->txtUnidades, QStringLiteral("kg"));
    Clic(ventana->cmdAceptar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);

    // Con "Longitud" elegido, añadir otro indicador y pulsar el botón abre el nuevo, no "Longitud".
    ClicArbol(QStringLiteral("Longitud"));
    AnadirIndicador();
    ASSERT_NE(Boton(), nullptr);
    // The new indicator's editor is empty instead of showing Longitud's unit and reference values.
    EXPECT_TRUE(ventana->txtUnidades->text().isEmpty());
    EXPECT_TRUE(ventana->txtMaxRef->text().isEmpty());
    EscribirYSalir(ventana->txtUnidades, QStringLiteral("s"));
    Clic(ventana->cmdAceptar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();

    GuardarYReabrir(QStringLiteral("nodos.zvm"));
    // Requirements and criteria are indexed from 1.
    const DatosCriterio &cri = Modelo.Requerimientos[1].Criterios[1];
    // El criterio no guarda ninguna función: sólo su nombre y sus tres indicadores.
    EXPECT_EQ(cri.Nombre, QStringLiteral("Estructura"));
    // The criterion keeps Longitud plus the two added indicators.
    EXPECT_EQ(cri.NumIndicadores.Texto(), QStringLiteral("3"));
    EXPECT_EQ(cri.NumSubcriterios.Texto(), QStringLiteral("0"));
    ASSERT_EQ(cri.Indicadores.Tamano(), 3);
    // Longitud keeps the data it was opened with, compared after the same round trip through
    // ComoEnArchivo.
    EXPECT_EQ(CamposFuncion(cri.Indicadores[1].FuncionValor), CamposFuncion(ComoEnArchivo(longitud, carpeta.Raiz())));
    // Lo escrito en cada editor: la unidad elige "Continua"; C, K y P son los "0.00" de partida.
    const auto nueva = [](const QString &unidad) {
        DatosFuncionValor f;
        f.Tipo = fContinua;
        f.Unidad = unidad;
        f.C = ValorOpcional::DeNumero(0);
        f.K = ValorOpcional::DeNumero(0);
        f.P = ValorOpcional::DeNumero(0);
        return f;
    };
    EXPECT_EQ(CamposFuncion(cri.Indicadores[2].FuncionValor),
              CamposFuncion(ComoEnArchivo(nueva(QStringLiteral("kg")), carpeta.Raiz())));
    EXPECT_EQ(CamposFuncion(cri.Indicadores[3].FuncionValor),
              CamposFuncion(ComoEnArchivo(nueva(QStringLiteral("s")), carpeta.Raiz())));
}

// Each cell is accepted as it is typed, but accepting the window checks the whole list. An
// overlap, a gap, or a start that goes backwards all give the same message, tagged with the number
// of the second interval. The window stays open and nothing is written to the node.
TEST_F(NodoYListaFuncionValor, AceptarRechazaSolapesHuecosYListasHaciaAtrasConElNumeroDelIntervalo)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Escalón"));
    // Two rows; only the first start and the two values are set before the cases.
    Flecha(true, 2);
    Celda(1, 1, QStringLiteral("=0"));
    Celda(1, 3, QStringLiteral("0"));
    Celda(2, 3, QStringLiteral("1"));
    // The message starts with the interval number, and its two sentences are joined by "\r\r".
    const QString noContiguos =
        QStringLiteral("Intervalo 2: El valor inicial de un intervalo debe de ser el mismo que el valor final del "
                       "intervalo anterior, con el símbolo correspondiente según sea abierto o cerrado (=, > o <)"
                       "\r\r"
                       "El valor final de un intervalo debe de ser el mismo que el valor inicial del intervalo "
                       "posterior, con el símbolo correspondiente según sea abierto o cerrado (=, > o <)");
    struct Caso {
        const char *nombre;
        // Each pair is the first interval's end and the second interval's start, typed in that
        // order.
        QString hasta1, desde2; // el "Desde" del intervalo 2 se escribe antes que su "Hasta"
    };
    // Overlap: the first ends at 10 while the second starts at 3. Gap: 5 against 8. Backwards: the
    // second starts at -10.
    const Caso casos[] = {
        {"solape", QStringLiteral("=10"), QStringLiteral("=3")},
        {"hueco", QStringLiteral("<5"), QStringLiteral("=8")},
        {"hacia atrás", QStringLiteral("<5"), QStringLiteral("=-10")},
    };
    // Both ends of row 2 are cleared before each case, so its new start is never checked against
    // an end left by the previous case.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Vaciar(2, 1);
        Vaciar(2, 2);
        servicios.mensajes.Olvidar();
        Celda(1, 2, c.hasta1);
        Celda(2, 1, c.desde2);
        Celda(2, 2, QStringLiteral("=20"));
        // No message while typing shows that each cell passed on its own; only Accept detects the
        // mismatch.
        EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
        servicios.mensajes.Responder(R::Aceptar);
        Clic(ventana->cmdAceptar);
        EXPECT_EQ(Textos(), QStringList{noContiguos});
        EXPECT_EQ(Titulos(), QStringList{QStringLiteral("ORVEX: función de valor")});
        ASSERT_EQ(VentanaCargada<frmFuncionValor>(), ventana);
        // The current row moves to the second interval, index 1.
        EXPECT_EQ(ventana->grdIntervalos->currentRow(), 1);
        // A refused accept leaves the node without a type.
        EXPECT_EQ(FuncionDelNodo().Tipo, fNinguna);
    }

    // Con el "Desde" del intervalo 2 en su sitio la lista pasa.
    servicios.mensajes.Olvidar();
    // "=5" matches the "<5" left by the last case, so the list is now contiguous.
    Celda(2, 1, QStringLiteral("=5"));
    Clic(ventana->cmdAceptar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr) << Textos().join(u'|').toStdString();
    GuardarYReabrir(QStringLiteral("intervalos.zvm"));
    DatosFuncionValor esperada;
    esperada.Tipo = fEscalon;
    // Los puntos son los que imponen los escalones: 0 donde R(x) vale 0 y 20 donde vale 1.
    esperada.ReferenciaMinima = ValorOpcional::DeNumero(0);
    esperada.ReferenciaMaxima = ValorOpcional::DeNumero(20);
    // Dimensionar makes room for two intervals, which are then filled through 1-based indexes.
    esperada.Intervalos.Dimensionar(2);
    esperada.Intervalos[1] = {ValorOpcional::DeTexto(QStringLiteral("=0")), ValorOpcional::DeTexto(QStringLiteral("<5")),
                              ValorOpcional::DeNumero(0)};
    esperada.Intervalos[2] = {ValorOpcional::DeTexto(QStringLiteral("=5")), ValorOpcional::DeTexto(QStringLiteral("=20")),
                              ValorOpcional::DeNumero(1)};
    EXPECT_EQ(CamposFuncion(FuncionDelModelo()), CamposFuncion(ComoEnArchivo(esperada, carpeta.Raiz())));
    EXPECT_EQ(Modelo.Requerimientos[1].Criterios[1].Nombre, QStringLiteral("Estructura"));
    // The criterion holds only the one indicator under test.
    EXPECT_EQ(Modelo.Requerimientos[1].Criterios[1].NumIndicadores.Texto(), QStringLiteral("1"));
}

namespace {

// Una escalón de dos intervalos, [500,700) y [700,1000], escrita celda a celda con el valor de
// cada intervalo.
struct CeldaEscrita {
    int fila;
    int columna;
    QString texto;
};
// Returns the six cells in row order, with each row's start before its end and the two values as
// given.
std::vector<CeldaEscrita> EscalonDe500A1000(const char *valorPrimero, const char *valorSegundo)
{
    return {{1, 1, QStringLiteral("=500")}, {1, 2, QStringLiteral("<700")}, {1, 3, QString::fromLatin1(valorPrimero)},
            {2, 1, QStringLiteral("=700")}, {2, 2, QStringLiteral("=1000")}, {2, 3, QString::fromLatin1(valorSegundo)}};
}

} // namespace

// A decreasing step function, 1 on [500,700) and 0 on [700,1000], is typed from scratch. The
// points follow the values, the steps are drawn inside the range, and the model check reports
// nothing about it.
TEST_F(NodoYListaFuncionValor, EscalonEscritaDesdeCeroPasaLaComprobacionYSeDibujaEnSuRango)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EscribirYSalir(ventana->txtUnidades, QStringLiteral("m2"));
    ElegirTipo(QStringLiteral("Escalón"));
    // Una escalón que baja de 500 a 1000: el punto de mínima queda por encima del de máxima.
    Flecha(true, 2);
    for (const CeldaEscrita &c : EscalonDe500A1000("1", "0"))
        Celda(c.fila, c.columna, c.texto);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
    // XMin takes the end where the value is 0, 1000, and XMax the start where it is 1, 500, so the
    // minimum point lies above the maximum.
    EXPECT_DOUBLE_EQ(ventana->XMin, 1000.0);
    EXPECT_DOUBLE_EQ(ventana->XMax, 500.0);
    // Los escalones caen dentro del recorrido dibujado: de 500 a 1000 con un décimo de margen.
    const DibujoFuncion &d = ventana->pctGrafica->Dibujo();
    // The range 500 to 1000 spans 500, a tenth of that is 50, so the drawing starts at x = 450.
    EXPECT_DOUBLE_EQ(d.EsquinaSuperiorIzquierda.x(), 450.0);
    int escalones = 0;
    for (const LineaDibujo &l : d.Lineas)
        if (l.Papel == PapelLinea::Escalon) {
            ++escalones;
            EXPECT_GE(std::min(l.Linea.x1(), l.Linea.x2()), 500.0);
            EXPECT_LE(std::max(l.Linea.x1(), l.Linea.x2()), 1000.0);
        }
    EXPECT_EQ(escalones, 2);
    EXPECT_GT(PixelesAzules(), 20);
    Clic(ventana->cmdAceptar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr) << Textos().join(u'|').toStdString();
    // Accepting stores the same reversed points in the node.
    EXPECT_DOUBLE_EQ(Num(FuncionDelNodo().ReferenciaMinima), 1000.0);
    EXPECT_DOUBLE_EQ(Num(FuncionDelNodo().ReferenciaMaxima), 500.0);

    // La comprobación no tiene nada que decir de la función del indicador.
    Clic(requerimientos->cmdAceptar);
    const ResultadoComprobacion r = ComprobarModelo(Modelo);
    QStringList funciones;
    for (const LineaComprobacion &l : r.Lineas)
        if (TipoDeClave(l.Clave) == QStringLiteral("FunVal"))
            funciones.append(l.Texto);
    EXPECT_EQ(funciones, QStringList()) << funciones.join(u'|').toStdString();
}

// Switching type redraws the graph with the chosen type's lines and labels. Interval data entered
// under Escalón survives a detour through Continua.
TEST_F(NodoYListaFuncionValor, CambiarDeTipoRedibujaLaGraficaYLasEtiquetasDelTipoElegido)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    // La gráfica empieza con los textos de diseño de los dos puntos.
    QStringList etiquetas;
    // Before any data, the graph shows the default point labels "0 u" and "100 u".
    for (const EtiquetaDibujo &e : ventana->pctGrafica->Dibujo().Etiquetas)
        etiquetas.append(e.Texto);
    EXPECT_TRUE(etiquetas.contains(QStringLiteral("0 u"))) << etiquetas.join(u'|').toStdString();
    EXPECT_TRUE(etiquetas.contains(QStringLiteral("100 u"))) << etiquetas.join(u'|').toStdString();

    ElegirTipo(QStringLiteral("Escalón"));
    Flecha(true, 2);
    for (const CeldaEscrita &c : EscalonDe500A1000("0", "1"))
        Celda(c.fila, c.columna, c.texto);
    // Counts the drawn lines by role, so each step of the test can see which kind of graph is on
    // screen.
    const auto escalones = [this] {
        int n = 0;
        for (const LineaDibujo &l : ventana->pctGrafica->Dibujo().Lineas)
            n += l.Papel == PapelLinea::Escalon;
        return n;
    };
    const auto curva = [this] {
        int n = 0;
        for (const LineaDibujo &l : ventana->pctGrafica->Dibujo().Lineas)
            n += l.Papel == PapelLinea::Curva;
        return n;
    };
    EXPECT_EQ(ventana->lblMinRef->text(), QStringLiteral("[500,700)"));
    EXPECT_EQ(escalones(), 2);

    // La continua se dibuja con sus parámetros sobre los puntos que dejaron los escalones.
    ElegirTipo(QStringLiteral("Continua"));
    // Continua clears the interval labels and the step lines.
    EXPECT_TRUE(ventana->lblMinRef->text().isEmpty());
    EXPECT_TRUE(ventana->lblMaxRef->text().isEmpty());
    EXPECT_EQ(escalones(), 0);
    // C = 750 lies between the points 500 and 1000 that the steps left, so a curve can be drawn.
    EscribirYSalir(ventana->txtC, QStringLiteral("750"));
    EscribirYSalir(ventana->txtK, QStringLiteral("1"));
    EscribirYSalir(ventana->txtP, QStringLiteral("2"));
    EXPECT_GT(curva(), 0);

    // Back on Escalón, both interval labels and the two step lines return, and the curve is gone.
    ElegirTipo(QStringLiteral("Escalón"));
    EXPECT_EQ(ventana->lblMinRef->text(), QStringLiteral("[500,700)"));
    EXPECT_EQ(ventana->lblMaxRef->text(), QStringLiteral("[700,1000]"));
    EXPECT_EQ(escalones(), 2);
    EXPECT_EQ(curva(), 0);
}

// Numbers beyond the boxes' limits of plus or minus one trillion show the range and restore the
// previous text. Within those limits, C and K are clipped silently, and P only to its lower bound
// of 0. A grid end beyond the limit gives two messages and stays empty.
TEST_F(NodoYListaFuncionValor, NumerosQueLaCajaNoAdmiteDicenSuIntervaloYVuelveElValorAnterior)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EscribirYSalir(ventana->txtMinRef, QStringLiteral("0"));
    EscribirYSalir(ventana->txtMaxRef, QStringLiteral("100"));
    // P and K are set first so their later cases have known previous values, 2.00 and 1.00.
    EscribirYSalir(ventana->txtP, QStringLiteral("2"));
    EscribirYSalir(ventana->txtK, QStringLiteral("1"));
    servicios.mensajes.Olvidar();
    struct Caso {
        QLineEdit *caja;
        QString texto;
        // true means the text is pasted in one edit; false means it is typed key by key.
        bool pegado; // pegado de una vez; si no, tecleado
        QString queda;
        // An empty string means no message is expected.
        QString mensaje; // vacío: ninguno
    };
    // Las cajas admiten hasta un billón en valor absoluto; P no tiene más cota que ésa por
    // arriba, y C y K recortan cualquier número a las suyas.
    const QString puntos = QStringLiteral("El valor introducido debe estar entre -1000000000000 y 1000000000000.");
    // Each case builds on the box values left by the one before: P's -1e300 clips to 0.00, and K's
    // -1e13 clips to 0.00. "1e400" exceeds the range of a double and gets the same message as
    // "1e300".
    const Caso casos[] = {
        {ventana->txtMaxRef, QStringLiteral("100000000000000"), false, QStringLiteral("100"), puntos},
        {ventana->txtMinRef, QStringLiteral("-1e13"), false, QStringLiteral("0"), puntos},
        {ventana->txtP, QStringLiteral("1e300"), true, QStringLiteral("2.00"),
         QStringLiteral("El valor introducido debe estar entre 0 y 1000000000000.")},
        {ventana->txtP, QStringLiteral("1e400"), true, QStringLiteral("2.00"),
         QStringLiteral("El valor introducido debe estar entre 0 y 1000000000000.")},
        {ventana->txtP, QStringLiteral("-1e300"), true, QStringLiteral("0.00"), QString()},
        {ventana->txtK, QStringLiteral("-1e13"), true, QStringLiteral("0.00"), QString()},
        {ventana->txtC, QStringLiteral("1e300"), true, QStringLiteral("100.00"), QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caja->objectName().toStdString() + " " + c.texto.toStdString());
        servicios.mensajes.Olvidar();
        if (!c.mensaje.isEmpty())
            servicios.mensajes.Responder(R::Aceptar);
        // Pasting over a full selection replaces the text in one step and then leaves the box.
        if (c.pegado) {
            QApplication::clipboard()->setText(c.texto);
            c.caja->setFocus();
            c.caja->selectAll();
            // Ctrl+V pastes the clipboard text set just above.
            QTest::keyClick(c.caja, Qt::Key_V, Qt::ControlModifier);
            Salir(c.caja);
        } else {
            EscribirYSalir(c.caja, c.texto);
        }
        EXPECT_EQ(Textos(), c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
        if (!c.mensaje.isEmpty()) {
            EXPECT_EQ(Titulos(), QStringList{QStringLiteral("ORVEX TRAZALVO: error")});
            EXPECT_EQ(servicios.mensajes.Ultimo().icono, Mensajes::Icono::Ninguno);
        }
        EXPECT_EQ(c.caja->text(), c.queda);
    }

    // Un extremo de intervalo, con su mensaje y el valor de antes.
    ElegirTipo(QStringLiteral("Escalón"));
    Flecha(true, 1);
    Celda(1, 1, QStringLiteral("=0"));
    servicios.mensajes.Olvidar();
    // Two answers are registered because this entry raises two messages in a row.
    servicios.mensajes.Responder(R::Aceptar);
    servicios.mensajes.Responder(R::Aceptar);
    Celda(1, 2, QStringLiteral("=1e13"));
    EXPECT_EQ(Textos(), (QStringList{QStringLiteral("El valor a introducir debe de ser un número precedido del "
                                                    "símbolo de intervalo (=, < o >)."),
                                     QStringLiteral("Se mantendrá el valor existente anteriormente.")}));
    // The refused end leaves the cell empty, as it was before.
    EXPECT_TRUE(Texto(1, 2).isEmpty());
}
