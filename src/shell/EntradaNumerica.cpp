/*
 * Finds the user's decimal separator and filters the keys typed into numeric boxes. The
 * one-argument filter takes its separator from how QLocale writes 0.5. SeparadorDecimal does its
 * own formatting and reduces the result to "." or ",".
 */
#include "EntradaNumerica.h"

#include <QLocale>

namespace {

// El carácter que la configuración regional pone entre "0" y "5" al escribir 0,5.
QChar CaracterDecimal()
{
    // "0.5" or "0,5": the separator is the character at index 1. A shorter result falls back to
    // '.'.
    const QString medio = QLocale().toString(0.5, 'g', 6);
    return medio.size() >= 2 ? medio.at(1) : QChar(u'.');
}

} // namespace

QString SeparadorDecimal()
{
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString texto = local.toString(777.0 / 10.0, 'g', 15);
    return texto.contains(u'.') ? QStringLiteral(".") : QStringLiteral(",");
}

ResultadoTecla FiltrarTeclaNumerica(const QString &texto, QChar tecla)
{
    return FiltrarTeclaNumerica(texto, tecla, CaracterDecimal());
}

ResultadoTecla FiltrarTeclaNumerica(const QString &texto, QChar tecla, QChar separador)
{
    // The separator is checked before the list of admitted keys, so a locale separator outside
    // that list still passes once.
    if (tecla == separador) {
        // El separador sólo una vez; el segundo se descarta sin pitar.
        if (texto.contains(separador))
            return {QChar(), false};
        return {tecla, false};
    }
    // Enter (13) is dropped without a beep.
    if (tecla == QChar(13))
        return {QChar(), false};
    const char16_t c = tecla.unicode();
    // 8 is backspace, and D/E allow exponent notation. Both '.' and ',' pass here: with ',' as
    // separator, "1,5" rejects a second ',' but still admits '.'.
    const bool admitida = (c >= u'0' && c <= u'9') || c == 8 || c == u'+' || c == u',' || c == u'-'
                          || c == u'.' || c == u'D' || c == u'E' || c == u'd' || c == u'e';
    if (admitida)
        return {tecla, false};
    // Any other key is dropped with a beep.
    return {QChar(), true};
}
