/*
 * Tests for the key filter of numeric inputs: FiltrarTeclaNumerica receives the current text, the
 * pressed key and a decimal separator, and returns the key to accept (a null QChar when it is
 * dropped) together with whether to beep. The tables cover keys that behave the same for any
 * separator, such as digits, backspace, signs and exponent letters, and then the separator rules,
 * where a second separator is dropped silently. The last test uses the overload without a
 * separator, which follows QLocale's default locale.
 */
#include "shell/EntradaNumerica.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Deja la configuración regional elegida mientras vive.
class LocalTemporal {
public:
    // The constructor saves the current default locale before replacing it, and the destructor
    // restores it, so one test's locale does not leak into the next.
    explicit LocalTemporal(const QLocale &local) : m_anterior(QLocale()) { QLocale::setDefault(local); }
    ~LocalTemporal() { QLocale::setDefault(m_anterior); }

private:
    QLocale m_anterior;
};

struct CasoTecla {
    const char *texto;
    char16_t tecla;
    bool pasa;
    bool pitido;
};

// A key that passes must come back unchanged; a rejected key comes back as a null QChar, with or
// without a beep according to the table.
void Comprobar(QChar separador, const CasoTecla *casos, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        const CasoTecla &c = casos[i];
        SCOPED_TRACE(testing::Message() << "texto '" << c.texto << "' tecla " << int(c.tecla));
        const ResultadoTecla r =
            FiltrarTeclaNumerica(QString::fromUtf8(c.texto), QChar(c.tecla), separador);
        EXPECT_EQ(r.tecla, c.pasa ? QChar(c.tecla) : QChar());
        EXPECT_EQ(r.pitido, c.pitido);
    }
}

// Teclas que no dependen del separador.
const CasoTecla kComunes[] = {
    {"", u'0', true, false},   {"12", u'9', true, false}, {"", 8, true, false},
    {"1", 8, true, false},     {"1", u'+', true, false},  {"1-", u'-', true, false},
    {"1e", u'E', true, false}, {"1E", u'e', true, false}, {"1d", u'D', true, false},
    {"1D", u'd', true, false}, {"1", 13, false, false},   {"1", u'x', false, true},
    {"1", u' ', false, true},  {"1", 0, false, true},     {"1", u'a', false, true},
    {"1", u'/', false, true},
};

} // namespace

// With a comma as separator, a second comma is dropped without a beep, while the dot passes every
// time, even repeated, because it is not the separator.
TEST(EntradaNumerica, ConComaComoSeparador)
{
    Comprobar(u',', kComunes, std::size(kComunes));
    const CasoTecla casos[] = {
        {"1", u',', true, false},      // la primera coma pasa
        {"1,5", u',', false, false},   // la segunda se descarta sin pitar
        {",", u',', false, false},
        {"1,5", u'.', true, false},    // el punto no es el separador: pasa siempre
        {"1.5.", u'.', true, false},
    };
    Comprobar(u',', casos, std::size(casos));
}

TEST(EntradaNumerica, ConPuntoComoSeparador)
{
    Comprobar(u'.', kComunes, std::size(kComunes));
    const CasoTecla casos[] = {
        {"1", u'.', true, false},
        {"1.5", u'.', false, false},
        {"1.5", u',', true, false},
        {"1,5,", u',', true, false},
    };
    Comprobar(u'.', casos, std::size(casos));
}

// Without an explicit separator, the filter uses the locale's separator: for Spain the comma is
// accepted only once, and for the United States the dot is.
TEST(EntradaNumerica, SiguenLaConfiguracionRegional)
{
    {
        LocalTemporal local(QLocale(QLocale::Spanish, QLocale::Spain));
        EXPECT_EQ(SeparadorDecimal(), QStringLiteral(","));
        EXPECT_EQ(FiltrarTeclaNumerica(QStringLiteral("1,"), u',').tecla, QChar());
        EXPECT_EQ(FiltrarTeclaNumerica(QStringLiteral("1,"), u'.').tecla, QChar(u'.'));
    }
    {
        LocalTemporal local(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(SeparadorDecimal(), QStringLiteral("."));
        EXPECT_EQ(FiltrarTeclaNumerica(QStringLiteral("1."), u'.').tecla, QChar());
        EXPECT_EQ(FiltrarTeclaNumerica(QStringLiteral("1."), u',').tecla, QChar(u','));
    }
    {
        // Un separador que no es punto ni coma cuenta como coma para SeparadorDecimal, y el
        // filtro sigue aceptándolo una sola vez.
        LocalTemporal local(QLocale(QLocale::Arabic, QLocale::Egypt));
        // Formatting 0.5 in this locale puts the separator at index 1; when it is neither a dot
        // nor a comma, the checks below run, and otherwise they are skipped.
        const QChar propio = QLocale().toString(0.5).at(1);
        if (propio != u'.' && propio != u',') {
            EXPECT_EQ(SeparadorDecimal(), QStringLiteral(","));
            EXPECT_EQ(FiltrarTeclaNumerica(QString(), propio).tecla, propio);
            EXPECT_EQ(FiltrarTeclaNumerica(QString(propio), propio).tecla, QChar());
        }
    }
}
