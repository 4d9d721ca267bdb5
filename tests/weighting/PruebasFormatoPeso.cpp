/*
 * Checks how weights are turned into text and rounded to two decimals. FormatearPeso rounds half
 * away from zero on the number as written in decimal, not on the stored double, and uses the
 * default QLocale's decimal separator. It also accepts a ValorOpcional cell: empty gives empty
 * text, numeric text is parsed, and other text is passed through unchanged. RedondearDosDecimales
 * returns the rounded double, and the locale does not change it.
 */
#include "EstadoLimpio.h"
#include "weighting/FormatoPeso.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Cada prueba fija el separador del usuario y lo devuelve al de las demás pruebas al acabar.
class PruebasFormatoPeso : public PruebaLimpia {
protected:
    // Sets the process-wide default QLocale, whose decimal separator is a comma, so every later
    // default-constructed QLocale in the same test uses it.
    static void SeparadorComa() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
};

// One input double with the exact Latin-1 text FormatearPeso must return for it.
struct CasoFormato {
    double valor;
    const char *esperado;
};

} // namespace

TEST_F(PruebasFormatoPeso, RedondeaLaMitadAlejandoseDeCeroSobreElValorDecimal)
{
    // 1.005 and 2.675 only reach .01 and .68 if rounding follows the decimal value. 9.995 carries
    // into the integer part. -0.001 rounds to zero and expects no minus sign. 1e20 must be written
    // in full, with no exponent.
    const CasoFormato casos[] = {
        {0.0, "0.00"},
        {0.125, "0.13"},
        {1.005, "1.01"},   // el double queda por debajo de 1.005
        {2.675, "2.68"},   // ídem
        {9.995, "10.00"},
        {99.995, "100.00"},
        {33.335, "33.34"},
        {0.1 + 0.2, "0.30"},
        {0.005, "0.01"},
        {0.00499999999999999, "0.00"},
        {0.99999999999999, "1.00"},
        {0.994999999999, "0.99"},
        {1e-20, "0.00"},
        {100.0, "100.00"},
        {63.3345720302242, "63.33"},
        {3.0387146809594667, "3.04"},
        {12345678.125, "12345678.13"},
        {1e20, "100000000000000000000.00"},
        {-0.125, "-0.13"},
        {-2.675, "-2.68"},
        {-0.001, "0.00"},
    };
    // Streaming caso.valor makes a failure name the input that broke.
    for (const CasoFormato &caso : casos)
        EXPECT_EQ(FormatearPeso(caso.valor), QString::fromLatin1(caso.esperado)) << caso.valor;
}

TEST_F(PruebasFormatoPeso, UsaElSeparadorDecimalDelUsuario)
{
    SeparadorComa();
    EXPECT_EQ(FormatearPeso(0.125), QStringLiteral("0,13"));
    EXPECT_EQ(FormatearPeso(100.0), QStringLiteral("100,00"));
    EXPECT_EQ(FormatearPeso(12345678.125), QStringLiteral("12345678,13"));
    // Text read with DeTexto is parsed under the comma locale, and "2.675" with a dot is still
    // accepted. The output always uses the comma.
    EXPECT_EQ(FormatearPeso(ValorOpcional::DeTexto(QStringLiteral("0,5"))), QStringLiteral("0,50"));
    EXPECT_EQ(FormatearPeso(ValorOpcional::DeTexto(QStringLiteral("2.675"))), QStringLiteral("2,68"));
}

TEST_F(PruebasFormatoPeso, ValoresDeCelda)
{
    // An empty ValorOpcional and empty text both give an empty string, not "0.00".
    EXPECT_EQ(FormatearPeso(ValorOpcional()), QString());
    EXPECT_EQ(FormatearPeso(ValorOpcional::DeTexto(QString())), QString());
    EXPECT_EQ(FormatearPeso(ValorOpcional::DeTexto(QStringLiteral("3"))), QStringLiteral("3.00"));
    EXPECT_EQ(FormatearPeso(ValorOpcional::DeNumero(1.0 / 3.0)), QStringLiteral("0.33"));
    // Text that is not a number comes back exactly as given.
    EXPECT_EQ(FormatearPeso(ValorOpcional::DeTexto(QStringLiteral("abc"))), QStringLiteral("abc"));
}

TEST_F(PruebasFormatoPeso, RedondeoADosDecimales)
{
    // Results are compared exactly with the literals, so the returned double must be the nearest
    // double to the rounded decimal. For example, 3.0036958876584072 gives 3.0 and
    // 2.9999999999999996 gives 3.0.
    EXPECT_EQ(RedondearDosDecimales(3.0387146809594667), 3.04);
    EXPECT_EQ(RedondearDosDecimales(6.618997906063364), 6.62);
    EXPECT_EQ(RedondearDosDecimales(3.0036958876584072), 3.0);
    EXPECT_EQ(RedondearDosDecimales(3.005), 3.01);
    EXPECT_EQ(RedondearDosDecimales(2.675), 2.68);
    EXPECT_EQ(RedondearDosDecimales(-2.675), -2.68);
    EXPECT_EQ(RedondearDosDecimales(2.9999999999999996), 3.0);
    // Con coma como separador el resultado es el mismo número.
    SeparadorComa();
    EXPECT_EQ(RedondearDosDecimales(6.618997906063364), 6.62);
}
