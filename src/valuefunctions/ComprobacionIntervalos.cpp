/*
 * Validates the step function's interval grid in two ways. ValidarCeldaIntervalo checks one typed
 * cell against its own row and its neighbours before the cell is written. ComprobarIntervalos
 * checks the whole list and collects every problem instead of stopping at the first. Both read
 * endpoints with LeerExtremo, compare their numbers as numbers, and use SignosConsecutivos to
 * decide whether the signs of two touching endpoints agree. Each message is built by Informacion
 * with the same title and icon, and MensajeProblemaIntervalos adds the interval number for
 * display.
 */
#include "ComprobacionIntervalos.h"

#include "ReglasLimites.h"
#include "TitulosFuncionValor.h"

#include "model/ValorOpcional.h"

#include <algorithm>

namespace {

const QString &kTitulo = TitulosFuncionValor::FuncionValor;

// Every message in this file goes through here, so all of them share the value-function title and
// the information icon.
Mensajes::Peticion Informacion(const QString &texto)
{
    Mensajes::Peticion p;
    p.titulo = kTitulo;
    p.texto = texto;
    p.icono = Mensajes::Icono::Informacion;
    return p;
}

// Exact comparison: text that parses to exactly 0 or 1 passes, while 0.999 does not.
bool EsCeroOUno(double v) { return v == 0.0 || v == 1.0; }

// Trimming makes " - " count as empty just like "", so a stored filler dash is treated as a blank
// cell.
bool Vacia(const QString &celda) { return celda.isEmpty() || celda.trimmed() == QStringLiteral("-"); }

// Checks run in a fixed order. A non-number is reported first, then the 0-or-1 rule for the first
// and last rows, then the 0..1 range. With a single row, the first-row rule wins. Example: 0.5 in
// row 1 gives ValorInicialNo01, even though it is in range. 1.5 in row 2 of 3 gives
// ValorFueraDeRango.
FalloCelda ValidarValor(int fila, int n, const QString &texto)
{
    bool ok = false;
    const double v = InterpretarNumero(texto, &ok);
    if (!ok)
        return FalloCelda::ValorNoNumerico;
    if (fila == 1 && !EsCeroOUno(v))
        return FalloCelda::ValorInicialNo01;
    if (fila == n && !EsCeroOUno(v))
        return FalloCelda::ValorFinalNo01;
    if (v < 0.0 || v > 1.0)
        return FalloCelda::ValorFueraDeRango;
    return FalloCelda::Ninguno;
}

} // namespace

FalloCelda ValidarCeldaIntervalo(const QList<CeldasIntervalo> &filas, int fila, int columna,
                                 const QString &texto, const QString &limiteInferior,
                                 const QString &limiteSuperior)
{
    const int n = static_cast<int>(filas.size());
    // Empty text is accepted so the user can clear a cell. A row outside 1..n is accepted without
    // any check.
    if (texto.isEmpty() || fila < 1 || fila > n)
        return FalloCelda::Ninguno;
    if (columna == 3)
        return ValidarValor(fila, n, texto);
    if (columna != 1 && columna != 2)
        return FalloCelda::Ninguno;

    // The empty-text check above guarantees that texto has at least one character here.
    const QChar signo = texto.at(0);
    if (signo != u'=' && signo != u'<' && signo != u'>')
        return FalloCelda::FaltaSigno;
    const std::optional<Extremo> escrito = LeerExtremo(texto);
    if (!escrito)
        return FalloCelda::ExtremoNoNumerico;
    // fila is 1-based, so the row being edited is filas[fila - 1].
    const CeldasIntervalo &propia = filas[fila - 1];

    // A start cell is checked against its own end and against the end of the previous row.
    if (columna == 1) {
        const std::optional<Extremo> hasta = LeerExtremo(propia.Hasta);
        // The first row has no previous row. Example: "<5" with R(x) text exactly "1" and a lower
        // limit set gives AbiertoConLimiteInferior. Because Valor is compared as text, "1.0" does
        // not trigger this rule.
        if (fila == 1) {
            if (signo == u'<' && propia.Valor == QStringLiteral("1") && !limiteInferior.isEmpty())
                return FalloCelda::AbiertoConLimiteInferior;
            // Un inicio que no queda antes de su final deja el intervalo vacío o al revés.
            if (hasta && escrito->Numero >= hasta->Numero)
                return FalloCelda::NoContiguos;
            return FalloCelda::Ninguno;
        }
        // While the row's own end is not readable, a start in a middle row is accepted without
        // comparing it to the previous row.
        if (!hasta)
            return FalloCelda::Ninguno;
        const std::optional<Extremo> anterior = LeerExtremo(filas[fila - 2].Hasta);
        // Example: previous end "<10" and own end "=20". Typing "=10" passes the number checks,
        // but "=12" gives NoContiguos. An unreadable previous end also gives NoContiguos. The
        // signs are then checked in the order previous end, then this start.
        if (escrito->Numero >= hasta->Numero || !anterior || anterior->Numero != escrito->Numero)
            return FalloCelda::NoContiguos;
        if (!SignosConsecutivos(anterior->Signo, escrito->Signo))
            return FalloCelda::SignoDesdeIncoherente;
        return FalloCelda::Ninguno;
    }

    // End cells mirror start cells: they are checked against the row's own start and against the
    // start of the next row.
    const std::optional<Extremo> desde = LeerExtremo(propia.Desde);
    if (fila == n) {
        // This is the open-right counterpart of the first-row rule. A ">" end with R(x) text "1"
        // is rejected while an upper limit is set.
        if (signo == u'>' && propia.Valor == QStringLiteral("1") && !limiteSuperior.isEmpty())
            return FalloCelda::AbiertoConLimiteSuperior;
        if (desde && escrito->Numero <= desde->Numero)
            return FalloCelda::NoContiguos;
        return FalloCelda::Ninguno;
    }
    // Because fila is 1-based, filas[fila] is the next row.
    const std::optional<Extremo> siguiente = LeerExtremo(filas[fila].Desde);
    // If the next row's start is unreadable, the cell is accepted without comparing it to its own
    // start either.
    if (!siguiente)
        return FalloCelda::Ninguno;
    if (siguiente->Numero != escrito->Numero || (desde && escrito->Numero <= desde->Numero))
        return FalloCelda::NoContiguos;
    // The arguments go in the order end, then start, the same order as the column-1 check, so one
    // sign rule serves both directions.
    if (!SignosConsecutivos(escrito->Signo, siguiente->Signo))
        return FalloCelda::SignoHastaIncoherente;
    return FalloCelda::Ninguno;
}

Mensajes::Peticion MensajeFalloCelda(FalloCelda fallo)
{
    switch (fallo) {
    // Ninguno breaks out of the switch and returns a default-constructed Peticion, which has no
    // text.
    case FalloCelda::Ninguno:
        break;
    case FalloCelda::ValorNoNumerico:
        return Informacion(QStringLiteral("El valor introducido debe ser un número."));
    case FalloCelda::ValorInicialNo01:
        return Informacion(QStringLiteral("El valor inicial del primer intervalo tiene que ser 0 o 1."));
    case FalloCelda::ValorFinalNo01:
        return Informacion(QStringLiteral("El valor final del último intervalo tiene que ser 0 o 1."));
    case FalloCelda::ValorFueraDeRango:
        return Informacion(QStringLiteral("El valor introducido debe estar entre 0 y 1."));
    case FalloCelda::FaltaSigno:
        return Informacion(QStringLiteral("Falta introducir el signo de intervalo (=, < o >)."));
    case FalloCelda::ExtremoNoNumerico:
        return Informacion(QStringLiteral("El valor a introducir debe de ser un número precedido del "
                                          "símbolo de intervalo (=, < o >)."));
    case FalloCelda::AbiertoConLimiteInferior:
        return Informacion(QStringLiteral("Si el intervalo inicial ha de ser abierto hacia la "
                                          "izquierda y con valor R(X) = 1, no puede existir límite "
                                          "inferior.\nPara modificarlo, deje vacío su valor, elimine "
                                          "el límite y vuelva a escribirlo."));
    case FalloCelda::NoContiguos:
        return Informacion(QStringLiteral("El valor inicial de un intervalo debe de ser el mismo que el "
                                          "valor final del intervalo anterior, con el símbolo "
                                          "correspondiente según sea abierto o cerrado (=, > o <)"
                                          "\r\r"
                                          "El valor final de un intervalo debe de ser el mismo que el "
                                          "valor inicial del intervalo posterior, con el símbolo "
                                          "correspondiente según sea abierto o cerrado (=, > o <)"));
    case FalloCelda::SignoDesdeIncoherente:
        return Informacion(QStringLiteral("El símbolo del valor inicial del intervalo (abierto o "
                                          "cerrado) no es consecuente con el símbolo del valor final "
                                          "del intervalo anterior."));
    case FalloCelda::AbiertoConLimiteSuperior:
        return Informacion(QStringLiteral("Si el intervalo final ha de ser abierto hacia la derecha y "
                                          "con valor R(X) = 1, no puede existir límite superior.\nPara "
                                          "modificarlo, deje vacío su valor, elimine el límite y "
                                          "vuelva a escribirlo."));
    case FalloCelda::SignoHastaIncoherente:
        return Informacion(QStringLiteral("El símbolo del valor inicial del intervalo (abierto o "
                                          "cerrado) no es consecuente con el símbolo del valor final "
                                          "del intervalo posterior."));
    }
    return {};
}

Mensajes::Peticion MensajeValorAnterior()
{
    return Informacion(QStringLiteral("Se mantendrá el valor existente anteriormente."));
}

// Problems are appended in phases: empty list, lower limit, one pass per row, adjacency, and upper
// limit. A stable sort at the end groups them by interval and keeps the phase order within each
// interval.
QList<ProblemaIntervalos> ComprobarIntervalos(const QList<CeldasIntervalo> &filas,
                                              const QString &limiteInferior,
                                              const QString &limiteSuperior)
{
    QList<ProblemaIntervalos> problemas;
    const int n = static_cast<int>(filas.size());
    // Una lista cuyo único intervalo está en blanco (o es la fila de relleno guardada tal cual) es
    // una lista sin intervalos, como la ve el editor al cargarla.
    const bool soloRelleno = n == 1 && Vacia(filas[0].Desde) && Vacia(filas[0].Hasta) && Vacia(filas[0].Valor);
    // An empty list yields only SinIntervalos, with interval 0, and no other check runs.
    if (n == 0 || soloRelleno) {
        problemas.append({FalloIntervalos::SinIntervalos, 0,
                          Informacion(QStringLiteral("La función escalón no tiene ningún intervalo."))});
        return problemas;
    }
    // The lower limit is compared with the first row's start, and its problem is attributed to
    // interval 1.
    const FalloLimite inferior =
        ErrorLimites(true, LadoLimite::Inferior, limiteInferior, filas.first().Desde);
    if (inferior != FalloLimite::Ninguno)
        problemas.append({FalloIntervalos::LimiteInferior, 1,
                          MensajeFalloLimite(LadoLimite::Inferior, inferior)});

    // Extremos de cada intervalo sano; los incompletos o mal formados no se comparan.
    QList<std::optional<Extremo>> desdes(n), hastas(n);
    for (int i = 0; i < n; ++i) {
        const CeldasIntervalo &f = filas[i];
        // An incomplete row leaves its desdes and hastas entries unset, so the adjacency pass
        // skips both of its neighbours.
        if (Vacia(f.Desde) || Vacia(f.Hasta) || Vacia(f.Valor)) {
            problemas.append({FalloIntervalos::Incompleto, i + 1,
                              Informacion(QStringLiteral("Falta el valor inicial, el valor final o "
                                                         "el valor R(x) del intervalo %1.")
                                              .arg(i + 1))});
            continue;
        }
        const std::optional<Extremo> d = LeerExtremo(f.Desde);
        const std::optional<Extremo> h = LeerExtremo(f.Hasta);
        // One row can produce several problems at once: a malformed endpoint, an invalid value,
        // and an inverted interval.
        if (!d || !h)
            problemas.append({FalloIntervalos::ExtremoMalFormado, i + 1,
                              MensajeFalloCelda(FalloCelda::ExtremoNoNumerico)});
        bool ok = false;
        const double v = InterpretarNumero(f.Valor, &ok);
        if (!ok)
            problemas.append({FalloIntervalos::ValorNoValido, i + 1,
                              MensajeFalloCelda(FalloCelda::ValorNoNumerico)});
        else if (v < 0.0 || v > 1.0)
            problemas.append({FalloIntervalos::ValorNoValido, i + 1,
                              MensajeFalloCelda(FalloCelda::ValorFueraDeRango)});
        // An inverted interval reuses the NoContiguos cell message, whose text explains how a
        // start must relate to an end.
        if (d && h && d->Numero >= h->Numero)
            problemas.append({FalloIntervalos::Invertido, i + 1,
                              MensajeFalloCelda(FalloCelda::NoContiguos)});
        // A row with only one readable endpoint still stores that endpoint, so it is compared on
        // that side.
        desdes[i] = d;
        hastas[i] = h;
    }
    // Each previous end is compared with the next start, and any problem goes to the later
    // interval. Example: "<5" then "=5" have equal numbers, so the decision falls to
    // SignosConsecutivos('<', '=').
    for (int i = 1; i < n; ++i) {
        const std::optional<Extremo> &h = hastas[i - 1];
        const std::optional<Extremo> &d = desdes[i];
        if (!h || !d)
            continue;
        if (h->Numero != d->Numero)
            problemas.append({FalloIntervalos::NoContiguos, i + 1,
                              MensajeFalloCelda(FalloCelda::NoContiguos)});
        else if (!SignosConsecutivos(h->Signo, d->Signo))
            problemas.append({FalloIntervalos::SignosIncoherentes, i + 1,
                              MensajeFalloCelda(FalloCelda::SignoDesdeIncoherente)});
    }

    const FalloLimite superior =
        ErrorLimites(true, LadoLimite::Superior, limiteSuperior, filas.last().Hasta);
    // The upper-limit problem is attributed to the last interval, n.
    if (superior != FalloLimite::Ninguno)
        problemas.append({FalloIntervalos::LimiteSuperior, n,
                          MensajeFalloLimite(LadoLimite::Superior, superior)});
    // Stability matters here. Interval 1's lower-limit problem, appended first, stays ahead of
    // that row's own problems.
    std::stable_sort(problemas.begin(), problemas.end(),
                     [](const ProblemaIntervalos &x, const ProblemaIntervalos &y) {
                         return x.Intervalo < y.Intervalo;
                     });
    return problemas;
}

QList<ProblemaIntervalos> ComprobarIntervalos(const DatosFuncionValor &funcion)
{
    // This overload turns the stored intervals into grid cells with CeldasDeIntervalos and passes
    // the limits as text.
    return ComprobarIntervalos(CeldasDeIntervalos(funcion.Intervalos), funcion.LimiteInferior.Texto(),
                               funcion.LimiteSuperior.Texto());
}

QList<ProblemaIntervalos> ComprobarIntervalos(const DatosFuncionOptativa &funcion)
{
    // This is the same conversion as for DatosFuncionValor, applied to the optional function's
    // fields.
    return ComprobarIntervalos(CeldasDeIntervalos(funcion.Intervalos), funcion.LimiteInferior.Texto(),
                               funcion.LimiteSuperior.Texto());
}

Mensajes::Peticion MensajeProblemaIntervalos(const ProblemaIntervalos &problema)
{
    Mensajes::Peticion p = problema.Mensaje;
    // The prefix is skipped for list-wide problems (interval 0) and for Incompleto, whose text
    // already names the interval. Example: NoContiguos at interval 3 shows as "Intervalo 3: El
    // valor inicial…".
    if (problema.Intervalo > 0 && problema.Fallo != FalloIntervalos::Incompleto)
        p.texto = QStringLiteral("Intervalo %1: ").arg(problema.Intervalo) + p.texto;
    return p;
}
