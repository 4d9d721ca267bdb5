/*
 * Tests how the value-function editor checks its limit boxes, reference points, checkboxes and
 * Accept/Cancel buttons, using the EditorFuncion fixture. Each case opens the editor with
 * AbrirCon, then queues an answer with servicios.mensajes.Responder before the action that should
 * raise a message box. It then checks the recorded requests through Pedidos, Ultimo, Textos and
 * Titulos, along with the state of the widgets. Olvidar comes before each checked action, so only
 * that action's messages are counted.
 */
#include "ApoyoEditorFuncion.h"

#include "shell/RegistroVentanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using R = Mensajes::Respuesta;

namespace {

// Adds nothing to EditorFuncion; it only gives these tests their own suite name.
class LimitesFuncionValor : public EditorFuncion {};

// Builds a step function whose last interval ends at `hasta`, so a test can vary only that end
// against the upper limit.
DatosFuncionValor EscalonHasta(const QString &hasta)
{
    DatosFuncionValor f;
    f.Tipo = fEscalon;
    // Intervals are then filled at indexes 1 and 2, so the numbering starts at 1.
    f.Intervalos.Dimensionar(2);
    // The first interval covers [0,5) with value 0, and the second starts at =5, so the two meet
    // with no gap or overlap.
    f.Intervalos[1] = {ValorOpcional::DeTexto(QStringLiteral("=0")), ValorOpcional::DeTexto(QStringLiteral("<5")),
                       ValorOpcional::DeNumero(0)};
    f.Intervalos[2] = {ValorOpcional::DeTexto(QStringLiteral("=5")), ValorOpcional::DeTexto(hasta),
                       ValorOpcional::DeNumero(1)};
    return f;
}

} // namespace

// Every rejected entry raises exactly one information box, empties the box and gives it the focus
// back; accepted entries stay as typed with no message.
TEST_F(LimitesFuncionValor, LimitesMalEscritosSeAvisanSeVacianYElFocoVuelve)
{
    const QString corrija = QStringLiteral("Corríjalo o deje vacío su valor.");
    struct Caso {
        bool superior;
        QString escrito;
        QString titulo; // vacío: se acepta
        QString texto;
    };
    // The upper limit needs "=" or ">" and the lower needs "=" or "<", each followed by a number.
    // For example, ">5" passes as an upper limit but fails as a lower one, while "<5" does the
    // opposite. A bare "5" is missing its sign, and "=" alone or "=abc" has no number.
    const Caso casos[] = {
        {true, QStringLiteral("5"), QStringLiteral("ORVEX:error en límite superior"),
         QStringLiteral("Falta introducir el signo de intervalo en el límite superior (=, < o >).")},
        {true, QStringLiteral("<5"), QStringLiteral("ORVEX: error en límite superior"),
         QStringLiteral("El símbolo de intervalo del límite superior no puede ser abierto hacia la izquierda.\n") + corrija},
        {true, QStringLiteral("=abc"), QStringLiteral("ORVEX: error en límite superior"),
         QStringLiteral("El valor a introducir debe de ser un número precedido del símbolo de intervalo (=, >).")},
        {true, QStringLiteral("="), QStringLiteral("ORVEX: error en límite superior"),
         QStringLiteral("El valor a introducir debe de ser un número precedido del símbolo de intervalo (=, >).")},
        // Un número que el archivo no puede guardar (más de unos 9,2e12) no es un número.
        {true, QStringLiteral("=1e13"), QStringLiteral("ORVEX: error en límite superior"),
         QStringLiteral("El valor a introducir debe de ser un número precedido del símbolo de intervalo (=, >).")},
        {true, QStringLiteral(">5"), QString(), QString()},
        {false, QStringLiteral(">5"), QStringLiteral("ORVEX: error en límite inferior"),
         QStringLiteral("El símbolo de intervalo del límite INFERIOR no puede ser abierto hacia la DERECHA.\n") + corrija},
        {false, QStringLiteral("5"), QStringLiteral("ORVEX: error en límite inferior"),
         QStringLiteral("Falta introducir el signo de intervalo en el límite inferior (=, <).")},
        {false, QStringLiteral("<-1e13"), QStringLiteral("ORVEX: error en límite inferior"),
         QStringLiteral("El valor a introducir debe de ser un número precedido del símbolo de intervalo (=, <).")},
        {false, QStringLiteral("<5"), QString(), QString()},
    };
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.escrito.toStdString());
        // `superior` picks which box the case types into, upper or lower.
        QLineEdit *caja = c.superior ? ventana->txtMax : ventana->txtMin;
        servicios.mensajes.Olvidar();
        // An answer is queued only when a box is expected; accepted cases must raise none.
        if (!c.titulo.isEmpty())
            servicios.mensajes.Responder(R::Aceptar);
        // The check runs when the box is left, not while typing.
        EscribirYSalir(caja, c.escrito);
        if (c.titulo.isEmpty()) {
            EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
            EXPECT_EQ(caja->text(), c.escrito);
            continue;
        }
        // ASSERT stops the case here, so Ultimo is never read from an empty list.
        ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
        EXPECT_EQ(servicios.mensajes.Ultimo().titulo, c.titulo);
        EXPECT_EQ(servicios.mensajes.Ultimo().texto, c.texto);
        EXPECT_EQ(servicios.mensajes.Ultimo().icono, Mensajes::Icono::Informacion);
        EXPECT_TRUE(caja->text().isEmpty());
        EXPECT_TRUE(caja->hasFocus());
    }
}

// The upper limit of a step function must match the end of the last interval. With "<10" as that
// end, "=10" continues it, but ">10" would leave 10 uncovered. With "=10", ">10" continues it,
// while "=12" changes the value.
TEST_F(LimitesFuncionValor, LimiteDeUnaEscalonSeComparaConSuUltimoIntervalo)
{
    struct Caso {
        QString hasta;
        QString limite;
        QString texto; // vacío: se acepta
    };
    const Caso casos[] = {
        {QStringLiteral("<10"), QStringLiteral("=10"), QString()},
        {QStringLiteral("<10"), QStringLiteral(">10"),
         QStringLiteral("Los símbolos de intervalo del límite superior y el del valor final del último intervalo no son "
                        "consecuentes\ny dejan discontinuidades o soluciones múltiples.\nCorríjalo o deje vacío su valor.")},
        {QStringLiteral("=10"), QStringLiteral(">10"), QString()},
        {QStringLiteral("=10"), QStringLiteral("=12"),
         QStringLiteral("El valor del límite superior debe ser igual al valor final del último intervalo.\nCorríjalo o "
                        "deje vacío su valor.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.hasta + u' ' + c.limite).toStdString());
        // Marking the requirements editor as unchanged stops its discard question from appearing
        // when the windows close.
        if (VentanaCargada<frmRequerimientos>())
            requerimientos->Editor.SinCambios = true;
        if (auto *v = VentanaCargada<frmFuncionValor>()) {
            // The value editor asks before closing; Si lets it close.
            servicios.mensajes.Responder(R::Si);
            v->close();
        }
        principal->mdiArea->closeAllSubWindows();
        // Lets the events from the closes be handled before the next AbrirCon opens fresh windows.
        QApplication::processEvents();
        ASSERT_NE(AbrirCon(EscalonHasta(c.hasta)), nullptr);
        servicios.mensajes.Olvidar();
        if (!c.texto.isEmpty())
            servicios.mensajes.Responder(R::Aceptar);
        EscribirYSalir(ventana->txtMax, c.limite);
        if (c.texto.isEmpty()) {
            // On failure, prints the texts that were raised.
            EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
            EXPECT_EQ(ventana->txtMax->text(), c.limite);
        } else {
            EXPECT_EQ(Textos(), QStringList{c.texto});
            EXPECT_EQ(Titulos(), QStringList{QStringLiteral("ORVEX: error en límite superior")});
            EXPECT_TRUE(ventana->txtMax->text().isEmpty());
        }
    }
}

// With reference points 0 and 100, an upper limit of =80 only warns and keeps the value. The
// reference point above the limit then asks a yes/no question each time its box is left.
TEST_F(LimitesFuncionValor, AvisoDelLimiteYPreguntaDelPunto)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EscribirYSalir(ventana->txtMinRef, QStringLiteral("0"));
    EscribirYSalir(ventana->txtMaxRef, QStringLiteral("100"));
    servicios.mensajes.Olvidar();
    servicios.mensajes.Responder(R::Aceptar);
    EscribirYSalir(ventana->txtMax, QStringLiteral("=80"));
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Está poniendo límite a los valores de máxima satisfacción. "
                                                   "Verifique si es correcto.")});
    EXPECT_EQ(Titulos(), QStringList{QStringLiteral("ORVEX TRAZALVO: límite superior")});
    EXPECT_EQ(ventana->txtMax->text(), QStringLiteral("=80"));

    // Salir del punto de máxima pregunta; Sí lo conserva, No lo vacía sin marcar nada.
    servicios.mensajes.Olvidar();
    servicios.mensajes.Responder(R::Si);
    // Salir leaves the box without typing, which is enough to run the check again.
    Salir(ventana->txtMaxRef);
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(servicios.mensajes.Ultimo().texto,
              QStringLiteral("Los valores de máxima satisfacción están por encima del límite superior. Es correcto?"));
    EXPECT_EQ(servicios.mensajes.Ultimo().botones, Mensajes::Botones::SiNo);
    EXPECT_EQ(servicios.mensajes.Ultimo().icono, Mensajes::Icono::Pregunta);
    EXPECT_EQ(ventana->txtMaxRef->text(), QStringLiteral("100"));
    servicios.mensajes.Olvidar();
    // No empties the maximum point and still leaves "Ajustar" unchecked.
    servicios.mensajes.Responder(R::No);
    Salir(ventana->txtMaxRef);
    EXPECT_TRUE(ventana->txtMaxRef->text().isEmpty());
    EXPECT_TRUE(ventana->chkAjustarMaxRef->isChecked() == false);

    // Una letra en el punto se avisa al confirmarla y vuelve lo último aceptado.
    EscribirYSalir(ventana->txtMinRef, QStringLiteral("2.50"));
    // The accepted number is shown without its trailing zero.
    EXPECT_EQ(ventana->txtMinRef->text(), QStringLiteral("2.5"));
    servicios.mensajes.Olvidar();
    servicios.mensajes.Responder(R::Aceptar);
    EscribirYSalir(ventana->txtMinRef, QStringLiteral("x"));
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Debe introducir un número.")});
    // A rejected entry brings back the last accepted value, 2.5, rather than emptying the box.
    EXPECT_EQ(ventana->txtMinRef->text(), QStringLiteral("2.5"));
}

// The two checkboxes of the maximum point never leave its box empty, disabled and without a way to
// set it again.
TEST_F(LimitesFuncionValor, UnPuntoNoSeQuedaDeshabilitadoSinSalida)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    // Quitar "Permitir cambios al usuario" con el punto vacío marca "Ajustar a las alternativas"
    // sin mensaje.
    Clic(ventana->chkMaxRefUsuario);
    EXPECT_TRUE(ventana->chkAjustarMaxRef->isChecked());
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    // Quitar "Ajustar" con el punto vacío lo avisa, deshabilita la caja y vuelve a marcar el usuario.
    servicios.mensajes.Responder(R::Aceptar);
    Clic(ventana->chkAjustarMaxRef);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Se tomará como punto de máxima satisfacción el más permisivo")});
    EXPECT_EQ(Titulos(), QStringList{QStringLiteral("ORVEX TRAZALVO")});
    // The box is disabled and user changes are switched back on, so the point is still reachable.
    EXPECT_FALSE(ventana->txtMaxRef->isEnabled());
    EXPECT_TRUE(ventana->chkMaxRefUsuario->isChecked());
    // Volver a marcar "Ajustar" devuelve la caja al usuario.
    Clic(ventana->chkAjustarMaxRef);
    EXPECT_TRUE(ventana->txtMaxRef->isEnabled());
    // Typing after re-enabling confirms the box takes input again.
    EscribirYSalir(ventana->txtMaxRef, QStringLiteral("30"));
    EXPECT_EQ(ventana->txtMaxRef->text(), QStringLiteral("30"));
}

// Accept in the value editor writes only to the requirements node; the model gets the change only
// when the requirements editor is accepted.
TEST_F(LimitesFuncionValor, AceptarDejaAlEditorDeRequerimientosConAlgoQueGuardar)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    // Starts from an unchanged requirements editor, so any pending change comes from this test.
    EXPECT_TRUE(requerimientos->SinCambios());
    EscribirYSalir(ventana->txtUnidades, QStringLiteral("km"));
    Clic(ventana->cmdAceptar);
    // FuncionDelNodo reads the requirements editor's copy, while FuncionDelModelo reads the model.
    EXPECT_EQ(FuncionDelNodo().Unidad, QStringLiteral("km"));
    // El modelo aún no la tiene: llega al aceptar el editor de requerimientos. Cerrarlo de otro
    // modo pregunta antes de perderla.
    EXPECT_TRUE(FuncionDelModelo().Unidad.isEmpty());
    servicios.mensajes.Olvidar();
    // No to the discard question must keep the requirements editor open with its change.
    servicios.mensajes.Responder(R::No);
    qobject_cast<QMdiSubWindow *>(requerimientos->parentWidget())->close();
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Está seguro que quiere descartar los cambios realizados en el "
                                                   "árbol de requerimientos?")});
    ASSERT_EQ(VentanaCargada<frmRequerimientos>(), requerimientos);
    // Accepting the requirements editor is what finally carries the unit into the model.
    Clic(requerimientos->cmdAceptar);
    EXPECT_EQ(FuncionDelModelo().Unidad, QStringLiteral("km"));
}

// Cancel asks before losing typed values. No keeps the window and its values but still resets
// Modelo.Modificado; Si closes without writing anything to the node.
TEST_F(LimitesFuncionValor, CancelarPreguntaYReponeElIndicadorDeCambios)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EscribirYSalir(ventana->txtMinRef, QStringLiteral("3"));
    // Typing a point alone marks the model as modified, which is what Cancel has to undo.
    EXPECT_TRUE(Modelo.Modificado);
    servicios.mensajes.Responder(R::No);
    Clic(ventana->cmdCancelar);
    EXPECT_EQ(Titulos(), QStringList{QStringLiteral("ORVEX")});
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Se perderán los últimos valores introducidos. Está seguro que "
                                                   "quiere cerrar la ventana?")});
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), ventana);
    EXPECT_EQ(ventana->txtMinRef->text(), QStringLiteral("3"));
    // Even after declining, the modified flag is restored to its earlier value.
    EXPECT_FALSE(Modelo.Modificado);
    servicios.mensajes.Responder(R::Si);
    Clic(ventana->cmdCancelar);
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    EXPECT_FALSE(Modelo.Modificado);
    // The point typed before Cancel never reached the node.
    EXPECT_TRUE(FuncionDelNodo().ReferenciaMinima.NoAsignado());
    // Cancel leaves the requirements editor with nothing to save.
    EXPECT_TRUE(requerimientos->SinCambios());
}
