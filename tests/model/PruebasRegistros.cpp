/*
 * Tests for the model's record helpers. They cover how ValorOpcional tells unassigned from
 * assigned values, reads counts and converts between numbers and text with the user's locale, and
 * how ListaBase1 handles indices that start at one. They also check what PrepararModeloVacio
 * resets in a DatosModelo and that the function and element type words map to their codes.
 * EstadoLimpio restores the default locale changed in the separator test.
 */
#include "EstadoLimpio.h"
#include "model/Registros.h"

#include <QLocale>

#include <cmath>

#include <gtest/gtest.h>

TEST(ValorOpcional, VacioYTextoVacioNoEstanAsignados)
{
    EXPECT_TRUE(ValorOpcional().NoAsignado());
    EXPECT_TRUE(ValorOpcional::DeTexto(QString()).NoAsignado());
    // Zero is an assigned number and the text "0" is assigned text; only the default value and a
    // null string are unassigned.
    EXPECT_FALSE(ValorOpcional::DeNumero(0).NoAsignado());
    EXPECT_FALSE(ValorOpcional::DeTexto(QStringLiteral("0")).NoAsignado());
    // Vacío y 0 siguen siendo distintos.
    EXPECT_FALSE(ValorOpcional() == ValorOpcional::DeNumero(0));
}

TEST(ValorOpcional, CuentasVaciasCeroYMenosUnoSonListasVacias)
{
    EXPECT_EQ(ValorOpcional().Cuenta(), 0);
    EXPECT_EQ(ValorOpcional::DeTexto(QString()).Cuenta(), 0);
    EXPECT_EQ(ValorOpcional::DeNumero(0).Cuenta(), 0);
    // A count of -1, as a number or as text, gives an empty list, just like zero or non-numeric
    // text.
    EXPECT_EQ(ValorOpcional::DeNumero(-1).Cuenta(), 0);
    EXPECT_EQ(ValorOpcional::DeTexto(QStringLiteral("-1")).Cuenta(), 0);
    EXPECT_EQ(ValorOpcional::DeTexto(QStringLiteral("12")).Cuenta(), 12);
    EXPECT_EQ(ValorOpcional::DeNumero(3).Cuenta(), 3);
    EXPECT_EQ(ValorOpcional::DeTexto(QStringLiteral("abc")).Cuenta(), 0);
}

TEST(ValorOpcional, TextoYNumeroConElSeparadorDelUsuario)
{
    EstadoLimpio estado; // devuelve la configuración regional aunque algo falle
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // Under the Spanish locale both comma and dot read as the decimal separator, while Texto
    // writes the locale's comma.
    EXPECT_DOUBLE_EQ(ValorOpcional::DeTexto(QStringLiteral("2,5")).Numero(), 2.5);
    EXPECT_DOUBLE_EQ(ValorOpcional::DeTexto(QStringLiteral("2.5")).Numero(), 2.5);
    EXPECT_EQ(ValorOpcional::DeNumero(77.7).Texto(), QStringLiteral("77,7"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(ValorOpcional::DeNumero(77.7).Texto(), QStringLiteral("77.7"));
    // A D exponent reads like E: "1D3" is 1 × 10³ = 1000.
    EXPECT_DOUBLE_EQ(ValorOpcional::DeTexto(QStringLiteral("1D3")).Numero(), 1000.0);
    bool ok = true;
    // Failure is reported only through the optional ok pointer.
    ValorOpcional::DeTexto(QStringLiteral("x")).Numero(&ok);
    EXPECT_FALSE(ok);
}

// Los números se interpretan igual que con la conversión de Qt, también por el camino corto
// de los textos breves.
TEST(ValorOpcional, NumerosComoLosInterpretaQt)
{
    QLocale::setDefault(QLocale::c());
    const char *textos[] = {"1.5", " 2.25 ", "-7", "+3", "1e5", "1E-3", "1D3", "2d-1", ".5", "5.", "1,5",
                            "abc", "", " ", "1e", "inf", "nan", "0x10", "1 2", "12345678901234567890"};
    for (const char *t : textos) {
        // The expected result trims spaces, maps D/d to E/e, treats empty text as a failure, and
        // rejects inf and nan as non-finite.
        QString q = QString::fromLatin1(t).trimmed();
        q.replace(u'D', u'E').replace(u'd', u'e');
        bool esperadoOk = false;
        double esperado = q.isEmpty() ? 0.0 : q.toDouble(&esperadoOk);
        if (!std::isfinite(esperado))
            esperadoOk = false;
        // ok starts opposite to the expected outcome, so a call that never writes it fails the
        // check.
        bool ok = !esperadoOk;
        const double n = InterpretarNumero(QString::fromLatin1(t), &ok);
        EXPECT_EQ(ok, esperadoOk) << t;
        if (esperadoOk) {
            EXPECT_EQ(n, esperado) << t;
        }
    }
}

TEST(ListaBase1, IndicesDesdeUnoYConservar)
{
    ListaBase1<QString> l;
    EXPECT_FALSE(l.Asignada());
    EXPECT_EQ(l.Superior(), 0);
    l.Dimensionar(2);
    l[1] = QStringLiteral("a");
    l[2] = QStringLiteral("b");
    // Index 0 and any index past Superior throw std::out_of_range.
    EXPECT_THROW(l[0], std::out_of_range);
    EXPECT_THROW(l[3], std::out_of_range);
    // Conservar grows to 3 keeping entries 1 and 2; the new slot is default-constructed.
    l.Conservar(3);
    EXPECT_EQ(l[1], QStringLiteral("a"));
    EXPECT_TRUE(l[3].isEmpty());
    // DimensionarDesde resets the bounds to 0..2 and drops the old contents, so l[1], formerly
    // "a", is empty.
    l.DimensionarDesde(0, 2);
    EXPECT_EQ(l.Inferior(), 0);
    EXPECT_EQ(l.Superior(), 2);
    EXPECT_TRUE(l[1].isEmpty());
}

TEST(Registros, ModeloVacioDeUnModeloNuevo)
{
    DatosModelo m;
    m.Nombre = QStringLiteral("Viejo");
    m.RutaArchivo = QStringLiteral("/a/b.zvm");
    m.PermitirSubcriterios = true;
    m.NumRequerimientos = ValorOpcional::DeTexto(QStringLiteral("3"));
    m.Requerimientos.Dimensionar(3);
    m.Requerimientos[2].Nombre = QStringLiteral("R2");
    m.Compilacion.RutaCompilado = QStringLiteral("/a/b.zvc");
    m.PermitirVerPesos = true;
    m.Modificado = true;
    m.Compilado = true;

    // The model is filled with old names, paths, counts and flags first, so the checks below show
    // which ones are reset and which are kept.
    PrepararModeloVacio(m);

    EXPECT_EQ(m.VersionAplicacion, QStringLiteral("%1.%2.%3").arg(TRAZALVO_VERSION_MAYOR)
                                       .arg(TRAZALVO_VERSION_MENOR).arg(TRAZALVO_VERSION_REVISION));
    EXPECT_TRUE(m.RutaArchivo.isEmpty());
    EXPECT_TRUE(m.Nombre.isEmpty());
    EXPECT_EQ(m.Ejes.EjeX, QStringLiteral("Tiempo"));
    EXPECT_EQ(m.Ejes.EjeY, QStringLiteral("Requerimientos"));
    EXPECT_EQ(m.Ejes.EjeZ, QStringLiteral("Componentes"));
    EXPECT_FALSE(m.PermitirSubcriterios);
    // Each count becomes the number 0, not an unassigned value.
    for (const ValorOpcional *n : {&m.NumRequerimientos, &m.NumComponentes, &m.NumEtapas}) {
        EXPECT_TRUE(n->EsNumero());
        EXPECT_EQ(n->Numero(), 0.0);
    }
    // Una posición vacía en cada lista.
    EXPECT_EQ(m.Requerimientos.Superior(), 1);
    EXPECT_EQ(m.Requerimientos[1], DatosRequerimiento());
    EXPECT_EQ(m.Componentes.Superior(), 1);
    EXPECT_EQ(m.Componentes[1], DatosComponente());
    EXPECT_EQ(m.Etapas.Superior(), 1);
    EXPECT_TRUE(m.Etapas[1].isEmpty());
    // Lo que la inicialización no toca.
    EXPECT_EQ(m.Compilacion.RutaCompilado, QStringLiteral("/a/b.zvc"));
    EXPECT_TRUE(m.PermitirVerPesos);
    EXPECT_TRUE(m.Modificado);
    EXPECT_TRUE(m.Compilado);
}

TEST(Registros, TablasDeCodigos)
{
    const char *palabras[] = {"ninguna", "fContinua", "fEscalon", "fOptativos", "fPuntuacion"};
    // The five function-type words map to codes 0 to 4 in both directions; an unknown word gives
    // -1.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(PalabraTipoFuncion(i), QLatin1String(palabras[i]));
        EXPECT_EQ(TipoFuncionDePalabra(QLatin1String(palabras[i])), i);
    }
    EXPECT_EQ(TipoFuncionDePalabra(QStringLiteral("otra")), -1);
    EXPECT_EQ(PalabraTipoElemento(pNumerica), QStringLiteral("pNumerica"));
    EXPECT_EQ(TipoElementoDePalabra(QStringLiteral("pBooleana")), pBooleana);
}
