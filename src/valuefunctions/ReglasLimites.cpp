/*
 * Validates the validity limits and satisfaction points of the value-function editor and turns
 * each outcome into a message request. ErrorLimites, AvisoAlDejarLimite and DecidirAlDejarPunto
 * return only enum values. The Mensaje* functions map those values to a Mensajes::Peticion with
 * title, text, icon and buttons, so the decision and its wording stay separate. A limit is a text
 * whose first character is an interval sign followed by a number, while a point is a bare number.
 * FuncionCreciente derives the function's direction from the two points, and both the leave-limit
 * and leave-point rules depend on it.
 */
#include "ReglasLimites.h"

#include "TitulosFuncionValor.h"

#include "model/Lineas.h"
#include "model/ValorOpcional.h"

namespace {

// Sets only title, text and icon, so every other field of the request keeps its default. The
// information icon is used unless a caller passes another.
Mensajes::Peticion Peticion(const QString &titulo, const QString &texto,
                            Mensajes::Icono icono = Mensajes::Icono::Informacion)
{
    Mensajes::Peticion p;
    p.titulo = titulo;
    p.texto = texto;
    p.icono = icono;
    return p;
}

// Second sentence for the errors that can be fixed by editing or clearing the value, joined to the
// first sentence with "\n".
const QString kCorrijalo = QStringLiteral("Corríjalo o deje vacío su valor.");

// Número de un texto de punto o de límite sin signo; sin valor si no lo es.
std::optional<double> Numero(const QString &texto)
{
    // Parses the whole text without stripping any sign, so callers pass limite.mid(1) for limits
    // and the raw text for points.
    bool ok = false;
    const double n = InterpretarNumero(texto, &ok);
    if (!ok)
        return std::nullopt;
    return n;
}

} // namespace

// The order of the checks decides which fault is reported. An empty limit passes, and a sign of
// the wrong direction is tested before a missing sign. The number is checked before any comparison
// with the intervals. For a non-step function, a well-formed limit is accepted there.
FalloLimite ErrorLimites(bool escalon, LadoLimite lado, const QString &limite,
                         const QString &extremoIntervalo)
{
    if (limite.isEmpty())
        return FalloLimite::Ninguno;
    const QChar s = limite.at(0);
    const bool superior = lado == LadoLimite::Superior;
    // For example, "<10" as the upper limit or ">10" as the lower one gives SignoContrario rather
    // than FaltaSigno.
    if (s == (superior ? u'<' : u'>'))
        return FalloLimite::SignoContrario;
    // The upper limit accepts only '=' or '>' and the lower only '=' or '<'. A leading digit, as
    // in "10", gives FaltaSigno.
    if (s != u'=' && s != (superior ? u'>' : u'<'))
        return FalloLimite::FaltaSigno;
    bool ok = false;
    // mid(1) drops the sign character, so "=12,5" parses "12,5".
    const double n = InterpretarNumero(limite.mid(1), &ok);
    // Un número que el archivo no puede guardar no es un número para el límite.
    if (!ok || !RealGuardable(n))
        return FalloLimite::NoNumero;
    if (!escalon)
        return FalloLimite::Ninguno;
    const std::optional<Extremo> extremo = LeerExtremo(extremoIntervalo);
    // When LeerExtremo yields no value, the limit is accepted without being compared.
    if (!extremo)
        return FalloLimite::Ninguno;
    // Exact double comparison: an upper ">20" against a last "Hasta" of 20 goes on to the sign
    // check, while against 20.5 it gives DistintoDelIntervalo.
    if (n != extremo->Numero)
        return FalloLimite::DistintoDelIntervalo;
    // The argument order swaps with the side. The upper limit's sign goes second, after the last
    // interval's end sign. The lower limit's sign goes first, before the first interval's start
    // sign.
    const bool juntos = superior ? SignosConsecutivos(extremo->Signo, s)
                                 : SignosConsecutivos(s, extremo->Signo);
    return juntos ? FalloLimite::Ninguno : FalloLimite::SignosIncoherentes;
}

// Only the exact text "Escalón" enables the interval comparison. An empty grid passes an empty
// extremo for both sides.
FalloLimite ErrorLimites(const QString &tipoFuncion, const QString &limite, const QString &texto,
                         const QList<CeldasIntervalo> &filas)
{
    const bool escalon = tipoFuncion == QStringLiteral("Escalón");
    if (limite == QStringLiteral("MIN"))
        return ErrorLimites(escalon, LadoLimite::Inferior, texto,
                            filas.isEmpty() ? QString() : filas.first().Desde);
    if (limite == QStringLiteral("MAX"))
        return ErrorLimites(escalon, LadoLimite::Superior, texto,
                            filas.isEmpty() ? QString() : filas.last().Hasta);
    return FalloLimite::Ninguno;
}

// Each side has its own title, except that FaltaSigno on the upper side uses
// ErrorLimiteSuperiorSinBlanco. FaltaSigno and NoNumero carry no kCorrijalo sentence. Ninguno
// falls through to a default-constructed request.
Mensajes::Peticion MensajeFalloLimite(LadoLimite lado, FalloLimite fallo)
{
    if (lado == LadoLimite::Superior) {
        const QString titulo = TitulosFuncionValor::ErrorLimiteSuperior;
        switch (fallo) {
        case FalloLimite::Ninguno:
            break;
        case FalloLimite::SignoContrario:
            return Peticion(titulo, QStringLiteral("El símbolo de intervalo del límite superior no "
                                                   "puede ser abierto hacia la izquierda.\n")
                                        + kCorrijalo);
        case FalloLimite::FaltaSigno:
            return Peticion(TitulosFuncionValor::ErrorLimiteSuperiorSinBlanco,
                            QStringLiteral("Falta introducir el signo de intervalo en el límite "
                                           "superior (=, < o >)."));
        case FalloLimite::NoNumero:
            return Peticion(titulo, QStringLiteral("El valor a introducir debe de ser un número "
                                                   "precedido del símbolo de intervalo (=, >)."));
        case FalloLimite::DistintoDelIntervalo:
            return Peticion(titulo, QStringLiteral("El valor del límite superior debe ser igual al "
                                                   "valor final del último intervalo.\n")
                                        + kCorrijalo);
        case FalloLimite::SignosIncoherentes:
            return Peticion(titulo,
                            QStringLiteral("Los símbolos de intervalo del límite superior y el del "
                                           "valor final del último intervalo no son consecuentes\n"
                                           "y dejan discontinuidades o soluciones múltiples.\n")
                                + kCorrijalo);
        }
        return {};
    }
    const QString titulo = TitulosFuncionValor::ErrorLimiteInferior;
    switch (fallo) {
    case FalloLimite::Ninguno:
        break;
    case FalloLimite::SignoContrario:
        return Peticion(titulo, QStringLiteral("El símbolo de intervalo del límite INFERIOR no puede "
                                               "ser abierto hacia la DERECHA.\n")
                                    + kCorrijalo);
    case FalloLimite::FaltaSigno:
        return Peticion(titulo, QStringLiteral("Falta introducir el signo de intervalo en el límite "
                                               "inferior (=, <)."));
    case FalloLimite::NoNumero:
        return Peticion(titulo, QStringLiteral("El valor a introducir debe de ser un número precedido "
                                               "del símbolo de intervalo (=, <)."));
    case FalloLimite::DistintoDelIntervalo:
        return Peticion(titulo, QStringLiteral("El valor del límite inferior debe ser igual al valor "
                                               "inicial del primer intervalo.\n")
                                    + kCorrijalo);
    case FalloLimite::SignosIncoherentes:
        return Peticion(titulo,
                        QStringLiteral("Los símbolos de intervalo del límite inferior y el del valor "
                                       "inicial del primer intervalo no son consecuentes\n"
                                       "y dejan discontinuidades o soluciones múltiples.\n")
                            + kCorrijalo);
    }
    return {};
}

// Both texts must be non-empty and numeric. Equal points count as increasing: "10","10" gives true
// and "20","5" gives false.
std::optional<bool> FuncionCreciente(const QString &minRef, const QString &maxRef)
{
    if (minRef.isEmpty() || maxRef.isEmpty())
        return std::nullopt;
    const std::optional<double> minimo = Numero(minRef);
    const std::optional<double> maximo = Numero(maxRef);
    if (!minimo || !maximo)
        return std::nullopt;
    return *minimo <= *maximo;
}

// No warning is returned while the direction is unknown or the limit is empty. The sign is
// stripped without checking which one it is. For example, with min 0 and max 100 (increasing), an
// upper "=80" gives MaximaBajoSuperior because 100 > 80, and a lower "=10" gives
// MinimaSobreInferior because 0 < 10.
AvisoLimite AvisoAlDejarLimite(LadoLimite lado, const QString &limite, const QString &minRef,
                               const QString &maxRef)
{
    const std::optional<bool> creciente = FuncionCreciente(minRef, maxRef);
    if (!creciente || limite.isEmpty())
        return AvisoLimite::Ninguno;
    const std::optional<double> n = Numero(limite.mid(1));
    if (!n)
        return AvisoLimite::Ninguno;
    // Both dereferences hold because FuncionCreciente returned a value only after both texts
    // parsed.
    const double minimo = *Numero(minRef);
    const double maximo = *Numero(maxRef);
    if (lado == LadoLimite::Superior) {
        if (*creciente && maximo > *n)
            return AvisoLimite::MaximaBajoSuperior;
        if (!*creciente && minimo > *n)
            return AvisoLimite::MinimaBajoSuperior;
    } else {
        if (*creciente && minimo < *n)
            return AvisoLimite::MinimaSobreInferior;
        if (!*creciente && maximo < *n)
            return AvisoLimite::MaximaSobreInferior;
    }
    return AvisoLimite::Ninguno;
}

// The title follows the side of the limit and the text follows which satisfaction point is
// constrained. Every result uses the default information icon.
Mensajes::Peticion MensajeAvisoLimite(AvisoLimite aviso)
{
    const QString superior = TitulosFuncionValor::LimiteSuperior;
    const QString inferior = TitulosFuncionValor::LimiteInferior;
    const QString maxima = QStringLiteral("Está poniendo límite a los valores de máxima "
                                          "satisfacción. Verifique si es correcto.");
    const QString minima = QStringLiteral("Está poniendo límite a los valores de mínima "
                                          "satisfacción. Verifique si es correcto.");
    switch (aviso) {
    case AvisoLimite::Ninguno:
        break;
    case AvisoLimite::MaximaBajoSuperior:
        return Peticion(superior, maxima);
    case AvisoLimite::MinimaBajoSuperior:
        return Peticion(superior, minima);
    case AvisoLimite::MinimaSobreInferior:
        return Peticion(inferior, minima);
    case AvisoLimite::MaximaSobreInferior:
        return Peticion(inferior, maxima);
    }
    return {};
}

// Normalizar is returned only when there is nothing to compare against. A numeric point within its
// limit is left as it is. A limit or point that does not parse also gives Dejar.
DecisionPunto DecidirAlDejarPunto(LadoLimite punto, const QString &minRef, const QString &maxRef,
                                  const QString &limiteInferior, const QString &limiteSuperior)
{
    const bool esMaximo = punto == LadoLimite::Superior;
    const QString &propio = esMaximo ? maxRef : minRef;
    const QString &otro = esMaximo ? minRef : maxRef;
    if (otro.isEmpty())
        return {AccionPunto::Normalizar, PreguntaPunto::Ninguna};
    // When the direction is unknown, for example because the point being left does not parse, the
    // function is treated as increasing.
    const bool creciente = FuncionCreciente(minRef, maxRef).value_or(true);
    // Creciente: el máximo se mira contra el límite superior y el mínimo contra el inferior;
    // decreciente, al revés.
    const bool contraSuperior = esMaximo == creciente;
    // For example, with min 100 and max 0 (decreasing), leaving the maximum compares it with the
    // lower limit. A max of 0 below a lower "=10" then gives Preguntar with MaximaBajoInferior.
    const QString &limite = contraSuperior ? limiteSuperior : limiteInferior;
    if (limite.isEmpty())
        return {AccionPunto::Normalizar, PreguntaPunto::Ninguna};
    // The first character is dropped whatever it is, so only the limit's number is compared.
    const std::optional<double> n = Numero(limite.mid(1));
    const std::optional<double> valor = Numero(propio);
    if (!n || !valor)
        return {AccionPunto::Dejar, PreguntaPunto::Ninguna};
    if (contraSuperior) {
        if (*valor > *n)
            return {AccionPunto::Preguntar, PreguntaPunto::MaximaSobreSuperior};
    } else if (*valor < *n) {
        return {AccionPunto::Preguntar,
                esMaximo ? PreguntaPunto::MaximaBajoInferior : PreguntaPunto::MinimaBajoInferior};
    }
    return {AccionPunto::Dejar, PreguntaPunto::Ninguna};
}

// Ninguna returns an empty request. Every other question uses the question icon, Yes/No buttons
// and default button index 0.
Mensajes::Peticion MensajePreguntaPunto(PreguntaPunto pregunta)
{
    QString texto;
    switch (pregunta) {
    case PreguntaPunto::Ninguna:
        return {};
    case PreguntaPunto::MaximaSobreSuperior:
        texto = QStringLiteral("Los valores de máxima satisfacción están por encima del límite "
                               "superior. Es correcto?");
        break;
    case PreguntaPunto::MaximaBajoInferior:
        texto = QStringLiteral("Los valores de máxima satisfacción están por debajo del límite "
                               "inferior. Es correcto?");
        break;
    case PreguntaPunto::MinimaBajoInferior:
        texto = QStringLiteral("Los valores de mínima satisfacción están por debajo del límite "
                               "inferior. Es correcto?");
        break;
    }
    Mensajes::Peticion p = Peticion(TitulosFuncionValor::LimiteSuperior, texto,
                                    Mensajes::Icono::Pregunta);
    p.botones = Mensajes::Botones::SiNo;
    p.botonDefecto = 0;
    return p;
}

// A parseable text is rewritten through TextoDeNumero, and anything else comes back unchanged, so
// this can be called on any point text.
QString NormalizarNumero(const QString &texto)
{
    bool ok = false;
    const double n = InterpretarNumero(texto, &ok);
    return ok ? TextoDeNumero(n) : texto;
}

Mensajes::Peticion MensajeDebeIntroducirNumero()
{
    return Peticion(TitulosFuncionValor::Error, QStringLiteral("Debe introducir un número."),
                    Mensajes::Icono::Ninguno);
}

// Both bounds are written with TextoDeNumero, so they appear in the program's general number
// format.
Mensajes::Peticion MensajeFueraDeRango(double minimo, double maximo)
{
    return Peticion(TitulosFuncionValor::Error,
                    QStringLiteral("El valor introducido debe estar entre %1 y %2.")
                        .arg(TextoDeNumero(minimo), TextoDeNumero(maximo)),
                    Mensajes::Icono::Ninguno);
}

// Plain information message; choosing which point is more restrictive is left to the caller.
Mensajes::Peticion MensajeAjustarMinimo()
{
    return Peticion(TitulosFuncionValor::General,
                    QStringLiteral("Se tomará como punto de mínima satisfacción el más restrictivo"));
}

Mensajes::Peticion MensajeAjustarMaximo()
{
    return Peticion(TitulosFuncionValor::General,
                    QStringLiteral("Se tomará como punto de máxima satisfacción el más permisivo"));
}

// Shown when the minimum point's label is clicked; the wording says the step definitions impose
// the value.
Mensajes::Peticion MensajeEtiquetaMinRef()
{
    return Peticion(TitulosFuncionValor::FuncionValor,
                    QStringLiteral("Los puntos de mínima satisfacción vienen impuestos por los valores "
                                   "introducidos en la definición de los escalones."));
}

Mensajes::Peticion MensajeEtiquetaMaxRef()
{
    return Peticion(TitulosFuncionValor::FuncionValor,
                    QStringLiteral("Los puntos de máxima satisfacción vienen impuestos por los valores "
                                   "introducidos en la definición de los escalones."));
}
