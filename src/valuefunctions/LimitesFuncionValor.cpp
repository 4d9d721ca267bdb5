// Límites de validez y puntos de satisfacción del editor: su comprobación al confirmarlos, los
// avisos y preguntas, y las casillas de los puntos. Las reglas están en ReglasLimites.h.
#include "frmFuncionValor.h"

#include "IntervalosEscalon.h"
#include "ReglasLimites.h"
#include "ReglasParametros.h"

#include "model/Lineas.h"
#include "model/ValorOpcional.h"
#include "platform/Mensajes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// Deja verdadero un indicador mientras vive y lo repone al salir.
class Guarda {
public:
    // Saves the flag's current value before setting it to true, so nested guards on the same flag
    // keep it true until the outermost guard ends and then restore what it held before.
    explicit Guarda(bool &b) : m_b(b), m_antes(b) { m_b = true; }
    ~Guarda() { m_b = m_antes; }
    Guarda(const Guarda &) = delete;
    Guarda &operator=(const Guarda &) = delete;

private:
    // Refers to the guarded flag, which must outlive the guard.
    bool &m_b;
    bool m_antes;
};

} // namespace

// Keys other than "MIN" and "MAX" are never checked and return false. The chosen box is judged
// against the function type and the step intervals from FilasIntervalos(). On failure the message
// for that side is shown, the box is emptied, and true tells the caller to move focus there.
bool frmFuncionValor::ErrorLimites(const QString &tipoFuncion, const QString &limite)
{
    const bool superior = limite == QStringLiteral("MAX");
    if (!superior && limite != QStringLiteral("MIN"))
        return false;
    QLineEdit *caja = superior ? txtMax : txtMin;
    const FalloLimite fallo = ::ErrorLimites(tipoFuncion, limite, caja->text(), FilasIntervalos());
    if (fallo == FalloLimite::Ninguno)
        return false;
    Mensajes::Actual()->Mostrar(
        MensajeFalloLimite(superior ? LadoLimite::Superior : LadoLimite::Inferior, fallo));
    caja->clear();
    return true;
}

void frmFuncionValor::ReglaLimiteAlSalir(bool superior)
{
    // m_enRegla stays true on every return path below and gets its earlier value back when the
    // method ends.
    const Guarda guarda(m_enRegla);
    QLineEdit *propio = superior ? txtMax : txtMin;
    QLineEdit *otro = superior ? txtMin : txtMax;
    const QString propioClave = superior ? QStringLiteral("MAX") : QStringLiteral("MIN");
    const QString otroClave = superior ? QStringLiteral("MIN") : QStringLiteral("MAX");
    const QString tipo = cbbTipoFuncionPrimaria->currentText();
    // An empty own limit counts as set by the user and is not validated itself. Only the opposite
    // limit is checked again, and then the parameter limits are refreshed.
    if (propio->text().isEmpty()) {
        Modelo.Modificado = true;
        (superior ? chkMaxUsuario : chkMinUsuario)->setChecked(true);
        if (ErrorLimites(tipo, otroClave)) {
            otro->setFocus();
            otro->selectAll();
        }
        ActualizarLimitesParametros();
        return;
    }
    // The own limit is checked first. If it fails, focus stays here, and the warning, the check of
    // the other limit and the parameter update are all skipped.
    if (ErrorLimites(tipo, propioClave)) {
        propio->setFocus();
        propio->selectAll();
        return;
    }
    // The warning compares the new limit with both satisfaction points. It only informs: the rule
    // goes on whatever it says.
    const AvisoLimite aviso =
        AvisoAlDejarLimite(superior ? LadoLimite::Superior : LadoLimite::Inferior, propio->text(),
                           txtMinRef->text(), txtMaxRef->text());
    if (aviso != AvisoLimite::Ninguno)
        Mensajes::Actual()->Mostrar(MensajeAvisoLimite(aviso));
    if (ErrorLimites(tipo, otroClave)) {
        otro->setFocus();
        otro->selectAll();
    }
    ActualizarLimitesParametros();
    Modelo.Modificado = true;
}

// Clearing the modified flag keeps ConfirmarPunto from treating this programmatic text as a user
// edit; the change rule is run here directly instead.
void frmFuncionValor::EscribirPunto(bool maximo, const QString &texto)
{
    QLineEdit *caja = maximo ? txtMaxRef : txtMinRef;
    caja->setText(texto);
    caja->setModified(false);
    ReglaCambioPunto(maximo);
}

// A number or an empty box is accepted and remembered in MaxRefAnterior or MinRefAnterior, with a
// number rewritten through TextoDeNumero. Anything else brings a message, and EscribirPunto puts
// the last accepted text back, which calls this method again with that text.
void frmFuncionValor::ReglaCambioPunto(bool maximo)
{
    QLineEdit *caja = maximo ? txtMaxRef : txtMinRef;
    QString &anterior = maximo ? MaxRefAnterior : MinRefAnterior;
    ElegirPrimeraSiNinguna();
    const QString texto = caja->text();
    double numero = 0.0;
    const LecturaCaja lectura = LeerCajaNumero(texto, &numero);
    const bool ok = lectura == LecturaCaja::Numero;
    if (ok || texto.isEmpty()) {
        Modelo.Modificado = true;
        anterior = ok ? TextoDeNumero(numero) : QString();
        ActualizarLimitesParametros();
        return;
    }
    // While the form is loading, unreadable text is left as it is, with no message and no restore.
    if (m_cargando)
        return;
    Mensajes::Actual()->Mostrar(lectura == LecturaCaja::FueraDeRango
                                    ? MensajeFueraDeRango(-kMaximoCajaFuncion, kMaximoCajaFuncion)
                                    : MensajeDebeIntroducirNumero());
    EscribirPunto(maximo, anterior);
}

// The change rule runs only if the user edited the box since the last programmatic write. The exit
// rule always runs, and both run under the same guard.
void frmFuncionValor::ConfirmarPunto(bool maximo)
{
    QLineEdit *caja = maximo ? txtMaxRef : txtMinRef;
    const Guarda guarda(m_enRegla);
    if (caja->isModified()) {
        caja->setModified(false);
        ReglaCambioPunto(maximo);
    }
    ReglaPuntoAlSalir(maximo);
}

void frmFuncionValor::ReglaPuntoAlSalir(bool maximo)
{
    QLineEdit *caja = maximo ? txtMaxRef : txtMinRef;
    // An empty point needs no checks. Its user check box is ticked, which runs that box's click
    // handling before returning.
    if (caja->text().isEmpty()) {
        MarcarCasilla(maximo ? chkMaxRefUsuario : chkMinRefUsuario, true);
        Modelo.Modificado = true;
        return;
    }
    const DecisionPunto decision =
        DecidirAlDejarPunto(maximo ? LadoLimite::Superior : LadoLimite::Inferior, txtMinRef->text(),
                            txtMaxRef->text(), txtMin->text(), txtMax->text());
    // A decision that is neither Normalizar nor Preguntar leaves the text untouched but still
    // refreshes the parameters. On Preguntar, Yes normalizes and any other answer empties the
    // point.
    bool normalizar = decision.Accion == AccionPunto::Normalizar;
    if (decision.Accion == AccionPunto::Preguntar) {
        const Mensajes::Respuesta r = Mensajes::Actual()->Mostrar(MensajePreguntaPunto(decision.Pregunta));
        if (r == Mensajes::Respuesta::Si)
            normalizar = true;
        else
            EscribirPunto(maximo, QString());
    }
    if (normalizar) {
        const QString normal = NormalizarNumero(caja->text());
        // The text is written only when normalizing changes it, since each write runs the change
        // rule again.
        if (normal != caja->text())
            EscribirPunto(maximo, normal);
    }
    ActualizarLimitesParametros();
    Modelo.Modificado = true;
}

void frmFuncionValor::MarcarCasilla(QCheckBox *casilla, bool marcada)
{
    // Como un clic del usuario: si el estado cambia, su manejo corre antes de volver.
    casilla->setChecked(marcada);
}

// This handler pairs with chkAjustarRef_Click: unticking either box while the point is empty ticks
// the other one.
void frmFuncionValor::chkRefUsuario_Click(bool maximo)
{
    QCheckBox *usuario = maximo ? chkMaxRefUsuario : chkMinRefUsuario;
    QLineEdit *caja = maximo ? txtMaxRef : txtMinRef;
    if (!usuario->isChecked() && caja->text().isEmpty())
        MarcarCasilla(maximo ? chkAjustarMaxRef : chkAjustarMinRef, true);
    Modelo.Modificado = true;
}

void frmFuncionValor::chkAjustarRef_Click(bool maximo)
{
    QCheckBox *ajustar = maximo ? chkAjustarMaxRef : chkAjustarMinRef;
    QLineEdit *caja = maximo ? txtMaxRef : txtMinRef;
    // When adjustment is unticked with an empty point, the message is shown, the box is disabled
    // and emptied, and the user box is ticked.
    if (!ajustar->isChecked() && caja->text().isEmpty()) {
        Mensajes::Actual()->Mostrar(maximo ? MensajeAjustarMaximo() : MensajeAjustarMinimo());
        caja->setEnabled(false);
        EscribirPunto(maximo, QString());
        MarcarCasilla(maximo ? chkMaxRefUsuario : chkMinRefUsuario, true);
    } else {
        // Cualquier otro cambio de la casilla devuelve el punto al usuario: una caja vacía nunca
        // se queda deshabilitada sin salida.
        caja->setEnabled(true);
    }
    DibujarGrafica();
    Modelo.Modificado = true;
}
