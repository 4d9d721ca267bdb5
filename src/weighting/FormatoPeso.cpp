/*
 * Formats numbers with two decimals by rounding their 15-significant-digit decimal text rather
 * than the binary double, and returns that same rounded number as a double. CentesimasRedondeadas
 * produces the digit string of the hundredths of the absolute value. FormatearPeso pads it,
 * inserts the system decimal separator and restores the sign, while RedondearDosDecimales parses
 * it back.
 */
#include "FormatoPeso.h"

#include "platform/Entorno.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kCifras = 15;

// Centésimas del valor absoluto, redondeadas la mitad hacia arriba sobre sus 15 cifras
// significativas, como texto de dígitos sin ceros a la izquierda ("0" si no llega a media centésima).
QString CentesimasRedondeadas(double valor)
{
    char texto[40];
    // %.14e writes exactly 15 significant digits of the absolute value, so the sign is left to the
    // callers.
    std::snprintf(texto, sizeof texto, "%.*e", kCifras - 1, std::fabs(valor));
    // texto: d.ddddddddddddddde±XX
    QString digitos;
    const char *p = texto;
    for (; *p != 'e' && *p != '\0'; ++p) {
        if (*p >= '0' && *p <= '9')
            digitos.append(QChar::fromLatin1(*p));
    }
    const int exponente = (*p == 'e') ? std::atoi(p + 1) : 0;

    // Las centésimas son digitos × 10^(exponente - 14 + 2).
    const int desplazamiento = exponente - (kCifras - 1) + 2;
    QString entero;
    if (desplazamiento >= 0) {
        entero = digitos + QString(desplazamiento, u'0');
    } else {
        const int quitar = -desplazamiento;
        // Dropping more than all 15 digits means the value is below a thousandth, so it rounds to
        // zero hundredths; this also keeps the at() call below inside the string.
        if (quitar > kCifras)
            return QStringLiteral("0");
        entero = digitos.left(kCifras - quitar);
        const bool subir = digitos.at(kCifras - quitar) >= u'5';
        if (entero.isEmpty())
            entero = QStringLiteral("0");
        if (subir) {
            int i = entero.size() - 1;
            // A carry runs through trailing nines, so "99" rounded up becomes "100".
            while (i >= 0 && entero.at(i) == u'9') {
                entero[i] = u'0';
                --i;
            }
            if (i < 0)
                entero.prepend(u'1');
            else
                entero[i] = QChar(entero.at(i).unicode() + 1);
        }
    }
    while (entero.size() > 1 && entero.at(0) == u'0')
        entero.remove(0, 1);
    return entero;
}

} // namespace

QString FormatearPeso(double valor)
{
    if (!std::isfinite(valor))
        return QString();
    QString centesimas = CentesimasRedondeadas(valor);
    // Un negativo que se redondea a cero se muestra sin signo.
    const bool negativo = valor < 0 && centesimas != QStringLiteral("0");
    // Padding to three digits leaves at least one digit before the separator: "5" becomes "005",
    // which is shown as 0.05.
    if (centesimas.size() < 3)
        centesimas = QString(3 - centesimas.size(), u'0') + centesimas;
    centesimas.insert(centesimas.size() - 2, Entorno::SeparadorDecimalSistema());
    return negativo ? QStringLiteral("-") + centesimas : centesimas;
}

QString FormatearPeso(const ValorOpcional &valor)
{
    if (valor.NoAsignado())
        return QString();
    bool ok = false;
    const double numero = valor.Numero(&ok);
    return ok ? FormatearPeso(numero) : valor.Texto();
}

double RedondearDosDecimales(double valor)
{
    if (!std::isfinite(valor))
        return valor;
    const QString centesimas = CentesimasRedondeadas(valor);
    // The hundredths digits with "e-2" appended are parsed by strtod, so "13" gives the double
    // nearest 0.13; the text contains no decimal point, so the locale does not affect parsing.
    const double absoluto = std::strtod((centesimas.toLatin1() + "e-2").constData(), nullptr);
    return valor < 0 ? -absoluto : absoluto;
}
