/*
 * Derives the bounds and step sizes of the continuous function's C, K and P parameters from the
 * two satisfaction points. It applies them to typed values and arrow presses, reads and formats
 * numeric boxes, and supplies the four preset shapes. CalcularLimitesParametros builds the
 * LimitesParametros that every clamp and step function then reads. When the points change, the
 * caller recomputes it and uses AjustarCAlRango to bring the existing C back inside.
 */
#include "ReglasParametros.h"

#include "model/Lineas.h"
#include "model/ValorOpcional.h"
#include "platform/Entorno.h"

#include <cmath>
#include <limits>

// Uses the single-argument InterpretarNumero, so a parse failure is not reported to the caller.
double LeerPuntoSatisfaccion(const QString &texto) { return InterpretarNumero(texto); }

// XMin and XMax keep the points' order, while MinimoC and MaximoC are sorted. For example, minRef
// "20" and maxRef "5" give XMin 20, XMax 5, C from 5 to 20 and a step of 0.15.
LimitesParametros CalcularLimitesParametros(const QString &minRef, const QString &maxRef)
{
    LimitesParametros l;
    if (minRef.isEmpty() || maxRef.isEmpty()) {
        l.XMin = 0.0;
        l.XMax = 100.0;
    } else {
        l.XMin = LeerPuntoSatisfaccion(minRef);
        l.XMax = LeerPuntoSatisfaccion(maxRef);
    }
    if (l.XMax > l.XMin) {
        l.MinimoC = l.XMin;
        l.MaximoC = l.XMax;
    } else {
        l.MinimoC = l.XMax;
        l.MaximoC = l.XMin;
    }
    l.IncrementoC = std::fabs((l.MaximoC - l.MinimoC) / 100.0);
    // Floor for narrow or equal ranges: points 0 and 0.5 would give 0.005, which becomes 0.01.
    if (l.IncrementoC < 0.01)
        l.IncrementoC = 0.01;
    return l;
}

// With XMin 20 and XMax 5, the else branch turns c 3 into 5 and c 25 into 20. Equal points also
// take that branch and leave c at the shared point.
double AjustarCAlRango(double c, const LimitesParametros &l)
{
    if (l.XMax > l.XMin) {
        if (c > l.XMax)
            c = l.XMax;
        if (c < l.XMin)
            c = l.XMin;
    } else {
        if (c < l.XMax)
            c = l.XMax;
        if (c > l.XMin)
            c = l.XMin;
    }
    return c;
}

QString TextoLimitesC(const LimitesParametros &l)
{
    return QStringLiteral("Pto. inflexión en abcisa (") + TextoDeNumero(l.MinimoC)
           + QStringLiteral(" < C < ") + TextoDeNumero(l.MaximoC) + QStringLiteral(")");
}

QString TextoLimitesK() { return QStringLiteral("Pto. inflexión en ordenada (0 < K < 1)"); }
QString TextoLimitesP() { return QStringLiteral("Factor de forma (0 < P < infinito)"); }
QString TextoLimitesCInicial() { return QStringLiteral("Pto. inflexión en abcisa (0 < C < 1)"); }

// Only P lacks an upper bound, so it is raised to MinimoP but never lowered.
double LimitarParametro(Parametro parametro, double valor, const LimitesParametros &l)
{
    switch (parametro) {
    case Parametro::C:
        if (valor > l.MaximoC)
            valor = l.MaximoC;
        if (valor < l.MinimoC)
            valor = l.MinimoC;
        break;
    case Parametro::K:
        if (valor > l.MaximoK)
            valor = l.MaximoK;
        if (valor < l.MinimoK)
            valor = l.MinimoK;
        break;
    case Parametro::P:
        if (valor < l.MinimoP)
            valor = l.MinimoP;
        break;
    }
    return valor;
}

// P's step and minimum are the defaults and are switched for C or K. For example, K 0.005 minus
// 0.01 is below 0, so the result is 0.
double BajarParametro(Parametro parametro, double valor, const LimitesParametros &l)
{
    double paso = l.IncrementoP;
    double minimo = l.MinimoP;
    if (parametro == Parametro::C) {
        paso = l.IncrementoC;
        minimo = l.MinimoC;
    } else if (parametro == Parametro::K) {
        paso = l.IncrementoK;
        minimo = l.MinimoK;
    }
    const double n = valor - paso;
    return n < minimo ? minimo : n;
}

// For example, C 19.9 plus step 0.15 is 20.05, which is capped at a MaximoC of 20.
double SubirParametro(Parametro parametro, double valor, const LimitesParametros &l)
{
    switch (parametro) {
    case Parametro::C: {
        const double n = valor + l.IncrementoC;
        return n > l.MaximoC ? l.MaximoC : n;
    }
    case Parametro::K: {
        const double n = valor + l.IncrementoK;
        return n > l.MaximoK ? l.MaximoK : n;
    }
    case Parametro::P:
        break;
    }
    return valor + l.IncrementoP;
}

// When parsing fails, FormaDeNumero separates number-shaped text from non-numbers. Number-shaped
// text becomes an infinity carrying the sign of its trimmed leading '-', and anything else becomes
// 0. The negated <= test also sends NaN to FueraDeRango. A parsed out-of-range value such as 2e12
// is kept as it is.
LecturaCaja LeerCajaNumero(const QString &texto, double *valor)
{
    bool ok = false;
    double n = InterpretarNumero(texto, &ok);
    LecturaCaja lectura = LecturaCaja::Numero;
    if (!ok) {
        lectura = FormaDeNumero(texto) ? LecturaCaja::FueraDeRango : LecturaCaja::NoNumero;
        n = lectura == LecturaCaja::NoNumero ? 0.0
            : texto.trimmed().startsWith(u'-') ? -std::numeric_limits<double>::infinity()
                                                : std::numeric_limits<double>::infinity();
    } else if (!(std::fabs(n) <= kMaximoCajaFuncion)) {
        lectura = LecturaCaja::FueraDeRango;
    }
    if (valor)
        *valor = n;
    return lectura;
}

// Unlike LeerCajaNumero, which keeps the rejected number, this writes 0 for every result other
// than Numero.
bool EsNumeroParametro(const QString &texto, double *valor)
{
    double n = 0.0;
    const bool ok = LeerCajaNumero(texto, &n) == LecturaCaja::Numero;
    if (valor)
        *valor = ok ? n : 0.0;
    return ok;
}

QString FormatearDosDecimales(double valor)
{
    // The 'f' format always uses '.', so "-0.00", from an input like -0.001, is checked before the
    // separator is swapped.
    QString t = QString::number(valor, 'f', 2);
    if (t == QStringLiteral("-0.00"))
        t = QStringLiteral("0.00");
    const QChar separador = Entorno::SeparadorDecimalSistema();
    if (separador != u'.')
        t.replace(u'.', separador);
    return t;
}

// For example, xMin 0, xMax 100 and index 2 give C 80. With decreasing points d is negative: xMin
// 100, xMax 0 and index 0 give C 90.
FormaPredefinida FormaDeIndice(int indice, double xMin, double xMax)
{
    const double d = xMax - xMin;
    switch (indice) {
    case 0:
        return {QStringLiteral("Lineal"), 1.0, xMin + 0.1 * d, 0.01};
    case 1:
        return {QStringLiteral("Convexa"), 0.5, xMin + 0.1 * d, 0.5};
    case 2:
        return {QStringLiteral("Cóncava"), 5.0, xMin + 0.8 * d, 0.3};
    case 3:
        return {QStringLiteral("Forma S"), 3.0, xMin + 0.5 * d, 0.5};
    default:
        break;
    }
    return {};
}
