/*
 * Converts between QString and Windows-1252 using a 32-entry table for the bytes 0x80 to 0x9F,
 * while every other byte maps to the code point of the same number. CodigoWindows1252 is the one
 * test of what can be written. The helpers walk text by whole characters, joining surrogate pairs,
 * to list, strip or name what the page lacks and to build the Spanish messages that report it.
 */
#include "Codificacion.h"

#include <algorithm>
#include <array>

namespace {

// Caracteres de 0x80 a 0x9F; los huecos de la página se guardan como su propio código.
constexpr std::array<char16_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

namespace Codificacion {

// Units below 0x80 or in 0xA0 to 0xFF are their own code. Anything else is searched linearly in
// the table, so the entry at index 2 yields 0x82. A control unit in 0x80 to 0x9F has a code only
// if it sits in the table as itself.
int CodigoWindows1252(QChar caracter)
{
    const char16_t u = caracter.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < static_cast<int>(kAlto.size()); ++i) {
        if (kAlto[static_cast<size_t>(i)] == u)
            return 0x80 + i;
    }
    return -1;
}

namespace {

// Carácter completo que empieza en la posición i y cuántas unidades ocupa (2 en un par sustituto).
char32_t CaracterEn(QStringView texto, qsizetype i, qsizetype *largo)
{
    const QChar c = texto[i];
    // Only a high surrogate followed by a low one is joined; a lone surrogate comes back as its
    // own unit with largo 1.
    if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
        *largo = 2;
        return QChar::surrogateToUcs4(c, texto[i + 1]);
    }
    *largo = 1;
    return c.unicode();
}

bool TieneCodigo(char32_t caracter)
{
    // Checking the range before narrowing keeps a code point above 0xFFFF from being cut to 16
    // bits and matched by accident.
    return caracter <= 0xFFFF && CodigoWindows1252(QChar(static_cast<char16_t>(caracter))) >= 0;
}

} // namespace

QList<char32_t> CaracteresSinCodigo(QStringView texto)
{
    QList<char32_t> sinCodigo;
    qsizetype largo = 1;
    for (qsizetype i = 0; i < texto.size(); i += largo) {
        const char32_t c = CaracterEn(texto, i, &largo);
        if (!TieneCodigo(c) && !sinCodigo.contains(c))
            sinCodigo.append(c);
    }
    return sinCodigo;
}

QString QuitarSinCodigo(QStringView texto, int *posicion)
{
    QString salida;
    salida.reserve(texto.size());
    int corrida = 0;
    qsizetype largo = 1;
    for (qsizetype i = 0; i < texto.size(); i += largo) {
        const char32_t c = CaracterEn(texto, i, &largo);
        if (TieneCodigo(c))
            salida.append(texto.mid(i, largo));
        else if (posicion && i < *posicion)
            corrida += static_cast<int>(std::min<qsizetype>(largo, *posicion - i));
    }
    if (posicion)
        *posicion -= corrida;
    return salida;
}

QString NombreCaracter(char32_t caracter)
{
    // Uppercase hex padded to at least four digits, so 0x3B2 gives 03B2 and longer code points
    // keep all their digits.
    const QString numero = QString::number(static_cast<uint>(caracter), 16).toUpper().rightJustified(4, u'0');
    return QStringLiteral("\"") + QString::fromUcs4(&caracter, 1) + QStringLiteral("\" (U+") + numero
           + QStringLiteral(")");
}

QString NombresCaracteres(const QList<char32_t> &caracteres)
{
    QString lista;
    for (qsizetype i = 0; i < caracteres.size(); ++i) {
        // Three names read "A, B y C": a comma goes before each name except the last, which takes
        // " y ".
        if (i > 0)
            lista += i + 1 == caracteres.size() ? QStringLiteral(" y ") : QStringLiteral(", ");
        lista += NombreCaracter(caracteres[i]);
    }
    return lista;
}

QString FraseSinCodigo(const QList<char32_t> &caracteres, const QString &complemento)
{
    const bool uno = caracteres.size() == 1;
    return (uno ? QStringLiteral("El carácter ") : QStringLiteral("Los caracteres ")) + NombresCaracteres(caracteres)
           + complemento
           + (uno ? QStringLiteral(" no se puede guardar") : QStringLiteral(" no se pueden guardar"))
           + QStringLiteral(" en los archivos del modelo");
}

QString DescripcionSinCodigo(const QString &texto)
{
    const QList<char32_t> caracteres = CaracteresSinCodigo(texto);
    if (caracteres.isEmpty())
        return QString();
    // De un texto largo (una descripción) basta el trozo que rodea al primer carácter.
    constexpr qsizetype kAlrededor = 30;
    qsizetype primero = 0;
    qsizetype largo = 1;
    // The loop ends because the list is not empty, so some character from primero on lacks a code;
    // primero is then the start of the first such character.
    while (TieneCodigo(CaracterEn(texto, primero, &largo)))
        primero += largo;
    const qsizetype desde = std::max<qsizetype>(0, primero - kAlrededor);
    const qsizetype hasta = std::min<qsizetype>(texto.size(), primero + kAlrededor);
    const QString trozo = (desde > 0 ? QStringLiteral("...") : QString()) + texto.mid(desde, hasta - desde)
                          + (hasta < texto.size() ? QStringLiteral("...") : QString());
    return QStringLiteral("El texto \"") + trozo
           + (caracteres.size() == 1
                  ? QStringLiteral("\" tiene un carácter que los archivos del modelo no pueden guardar: ")
                  : QStringLiteral("\" tiene caracteres que los archivos del modelo no pueden guardar: "))
           + NombresCaracteres(caracteres);
}

QByteArray AWindows1252(const QString &texto)
{
    QByteArray salida;
    salida.reserve(texto.size());
    for (const QChar c : texto) {
        const int codigo = CodigoWindows1252(c);
        // Each UTF-16 unit becomes one byte, so a surrogate pair is written as two "?".
        salida.append(static_cast<char>(codigo < 0 ? '?' : codigo));
    }
    return salida;
}

QString DesdeWindows1252(const QByteArray &bytes)
{
    QString salida;
    salida.resize(bytes.size());
    QChar *destino = salida.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *destino++ = (u >= 0x80 && u < 0xA0) ? QChar(kAlto[u - 0x80]) : QChar(u);
    }
    return salida;
}

} // namespace Codificacion
