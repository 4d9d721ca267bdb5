/*
 * Tests the AHP routines. CalcularPesosSaaty fills percentage weights, a formatted text column and
 * a consistency ratio, while CalcularVectorPropio returns the ratio as a plain double. The tests
 * also cover the random-index table and GenerarMatrizConsistente, which rebuilds a reciprocal
 * matrix from its first row. Helpers turn nested vectors into 1-based matrices and prefill outputs
 * with marker values, so each test can see which outputs a call replaced. Failure cases check the
 * exact output state: weights sized n but unassigned, ratio cleared, text column untouched, and an
 * output matrix left as it was.
 */
#include "EstadoLimpio.h"
#include "weighting/Ahp.h"
#include "weighting/FormatoPeso.h"

#include <QLocale>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Filas = std::vector<std::vector<double>>;

// Cell (f, c) is copied from filas[f-1][c-1] as a number, so the input must be square. An empty
// vector gives an order-0 matrix.
MatrizComparaciones Matriz(const Filas &filas)
{
    MatrizComparaciones m;
    const int n = static_cast<int>(filas.size());
    m.Dimensionar(n);
    for (int f = 1; f <= n; ++f)
        for (int c = 1; c <= n; ++c)
            m(f, c) = ValorOpcional::DeNumero(filas[f - 1][c - 1]);
    return m;
}

// Matriz recíproca de orden n con juicios de 1 a 9 repartidos sin ninguna coherencia.
MatrizComparaciones MatrizDesordenada(int n)
{
    MatrizComparaciones m;
    m.Dimensionar(n);
    for (int f = 1; f <= n; ++f) {
        m(f, f) = ValorOpcional::DeNumero(1.0);
        for (int c = f + 1; c <= n; ++c) {
            // For example, f = 1, c = 2 gives (0 + 3) % 9 + 1 = 4, and f = 2, c = 3 gives 13 % 9 +
            // 1 = 5. Values stay in 1..9 and the mirror cell gets the reciprocal, so the matrix is
            // reciprocal but not consistent.
            const double v = ((f - 1) * 7 + (c - 1) * 3) % 9 + 1;
            m(f, c) = ValorOpcional::DeNumero(v);
            m(c, f) = ValorOpcional::DeNumero(1.0 / v);
        }
    }
    return m;
}

// Every row holds the marker "anterior", so a test can tell whether a call overwrote the text
// column.
ListaBase1<QString> ColumnaAnterior(int n)
{
    ListaBase1<QString> columna;
    columna.Dimensionar(n);
    for (int i = 1; i <= n; ++i)
        columna[i] = QStringLiteral("anterior");
    return columna;
}

// One table row: the input matrix, the expected percentage weights summing to 100, the expected
// ratio, and the expected two-decimal texts in row order.
struct CasoAhp {
    const char *nombre;
    Filas filas;
    std::vector<double> pesos;
    double razon;
    std::vector<const char *> textos;
};

// One third, written once so the reciprocal cells of the table read clearly.
constexpr double t3 = 1.0 / 3.0;

// Valores esperados calculados aparte, con fracciones exactas para los pesos y el autovalor
// redondeado a mano para la razón: (λ − n) / (n − 1) / IA.
const CasoAhp kCasos[] = {
    {"orden 1, sea cual sea la celda", {{7}}, {100.0}, 0.0, {"100.00"}},
    {"orden 2", {{1, 3}, {t3, 1}}, {75.0, 25.0}, 0.0, {"75.00", "25.00"}},
    {"orden 2 no recíproca", {{1, 4}, {2, 1}}, {170.0 / 3.0, 130.0 / 3.0}, 0.0, {"56.67", "43.33"}},
    {"un 0 cuenta como valor", {{1, 0}, {1, 1}}, {25.0, 75.0}, 0.0, {"25.00", "75.00"}},
    // λ = 3.0387 → 3.04; IC = 0.02; razón = 0.02 / 0.58.
    {"ejemplo de orden 3",
     {{1, 3, 5}, {t3, 1, 3}, {0.2, t3, 1}},
     {63.3345720302242, 26.049795615013007, 10.61563235476279},
     (3.04 - 3.0) / 2.0 / 0.58,
     {"63.33", "26.05", "10.62"}},
    // λ = 3.0037 → 3.00: sin redondear la razón sería 0.0032.
    {"autovalor que se redondea a n",
     {{1, 1, 5}, {1, 1, 6}, {0.2, 1.0 / 6.0, 1}},
     {44.42501942501943, 47.2027972027972, 8.372183372183372},
     0.0,
     {"44.43", "47.20", "8.37"}},
    // λ = 4.4573 → 4.46; IC = 0.73.
    {"orden 3 no recíproca",
     {{1, 2, 3}, {2, 1, 2}, {1, 1, 1}},
     {125.0 / 3.0, 325.0 / 9.0, 200.0 / 9.0},
     (4.46 - 3.0) / 2.0 / 0.58,
     {"41.67", "36.11", "22.22"}},
    {"consistente de (1, 3, 5)",
     {{1, 3, 5}, {t3, 1, 5.0 / 3.0}, {0.2, 0.6, 1}},
     {1500.0 / 23.0, 500.0 / 23.0, 300.0 / 23.0},
     0.0,
     {"65.22", "21.74", "13.04"}},
    // λ = 4.0311 → 4.03; IC = 0.01.
    {"orden 4",
     {{1, 2, 4, 6}, {0.5, 1, 3, 4}, {0.25, t3, 1, 2}, {1.0 / 6.0, 0.25, 0.5, 1}},
     {50.30013405377707, 30.01432042055369, 12.37378127730831, 7.311764248360929},
     (4.03 - 4.0) / 3.0 / 0.90,
     {"50.30", "30.01", "12.37", "7.31"}},
};

} // namespace

TEST(PruebasAhp, TablaDeMatricesCompletas)
{
    // Each case runs with a ratio preset to 0.5 and a marker column, so the assertions also prove
    // that both outputs are replaced.
    for (const CasoAhp &caso : kCasos) {
        SCOPED_TRACE(caso.nombre);
        const MatrizComparaciones m = Matriz(caso.filas);
        const int n = m.Superior();
        ListaBase1<ValorOpcional> pesos;
        ValorOpcional razon = ValorOpcional::DeNumero(0.5);
        ListaBase1<QString> columna = ColumnaAnterior(n);

        ASSERT_TRUE(CalcularPesosSaaty(m, pesos, razon, columna));
        ASSERT_TRUE(razon.EsNumero());
        // A tolerance of 1e-15 holds because the expected ratio is built from the same rounded
        // eigenvalue arithmetic that the routine is expected to use.
        EXPECT_NEAR(razon.Numero(), caso.razon, 1e-15);
        ASSERT_EQ(pesos.Superior(), n);
        ASSERT_EQ(columna.Superior(), n);
        double suma = 0.0;
        for (int i = 1; i <= n; ++i) {
            ASSERT_TRUE(pesos[i].EsNumero());
            EXPECT_NEAR(pesos[i].Numero(), caso.pesos[static_cast<size_t>(i - 1)], 1e-12);
            EXPECT_EQ(columna[i], QString::fromLatin1(caso.textos[static_cast<size_t>(i - 1)]));
            suma += pesos[i].Numero();
        }
        // Beyond matching each weight, the weights of every case must add up to 100.
        EXPECT_NEAR(suma, 100.0, 1e-9);
    }
}

// A 1x1 matrix gives exactly 100 and a ratio of 0, whatever its single cell holds (here 0.3) and
// whatever ratio was passed in (here 0.7).
TEST(PruebasAhp, OrdenUnoDaExactamenteCien)
{
    ListaBase1<ValorOpcional> pesos;
    double razon = 0.7;
    ASSERT_TRUE(CalcularVectorPropio(Matriz({{0.3}}), pesos, razon));
    EXPECT_EQ(pesos[1].Numero(), 100.0);
    EXPECT_EQ(razon, 0.0);
}

TEST(PruebasAhp, CeldasEscritasComoTexto)
{
    EstadoLimpio estado; // devuelve la configuración regional aunque algo falle
    // Así llegan los juicios tecleados: texto tal cual en la celda y el recíproco como número.
    MatrizComparaciones m = Matriz({{1, 3, 5}, {t3, 1, 3}, {0.2, t3, 1}});
    // Typed cells arrive as text, and text with spaces or a decimal point, such as " 5 " or "3.0",
    // must still be read as its number.
    m(1, 2) = ValorOpcional::DeTexto(QStringLiteral("3"));
    m(1, 3) = ValorOpcional::DeTexto(QStringLiteral(" 5 "));
    m(2, 3) = ValorOpcional::DeTexto(QStringLiteral("3.0"));
    ListaBase1<ValorOpcional> pesos;
    ValorOpcional razon;
    ListaBase1<QString> columna;
    ASSERT_TRUE(CalcularPesosSaaty(m, pesos, razon, columna));
    EXPECT_NEAR(razon.Numero(), 0.02 / 0.58, 1e-15);
    EXPECT_EQ(columna[1], QStringLiteral("63.33"));

    // With a Spanish default locale, the text "0,5" is read with a decimal comma. The weights of
    // row 1 then come out as 1/3, formatted as "33,33".
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    MatrizComparaciones coma = Matriz({{1, 0.5}, {2, 1}});
    coma(1, 2) = ValorOpcional::DeTexto(QStringLiteral("0,5"));
    const bool calculada = CalcularPesosSaaty(coma, pesos, razon, columna);
    // The default locale is restored before the assertions, so a failing ASSERT cannot leave the
    // Spanish locale set for later tests.
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(calculada);
    EXPECT_EQ(columna[1], QStringLiteral("33,33"));
    EXPECT_EQ(columna[2], QStringLiteral("66,67"));
}

TEST(PruebasAhp, RazonQueCaeEnUnDecimoSeCalculaEnDouble)
{
    // λ = 6.6190 → 6.62; con la aritmética de double la razón (6.62 − 6) / 5 / 1.24
    // queda una pizca por encima de 0.1, de modo que el grupo cuenta como no consistente.
    const MatrizComparaciones m = Matriz({
        {1, 5, 1, 0.5, 0.25, 7},
        {0.2, 1, 1.0 / 7, 1.0 / 7, 1.0 / 7, 0.5},
        {1, 7, 1, 1, 0.125, 7},
        {2, 7, 1, 1, 0.25, 7},
        {4, 7, 8, 4, 1, 7},
        {1.0 / 7, 2, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1},
    });
    ListaBase1<ValorOpcional> pesos;
    ValorOpcional razon;
    ListaBase1<QString> columna;
    ASSERT_TRUE(CalcularPesosSaaty(m, pesos, razon, columna));
    // Exact equality pins the double result just above 0.1.
    EXPECT_EQ(razon.Numero(), 0.10000000000000002);
    EXPECT_GT(razon.Numero(), 0.1);
    // The formatted ratio still reads "0.10", so the text on screen and the consistency decision
    // can disagree at this boundary.
    EXPECT_EQ(FormatearPeso(razon), QStringLiteral("0.10"));
    const char *esperados[] = {"13.71", "3.06", "15.00", "18.09", "46.33", "3.81"};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(columna[i], QString::fromLatin1(esperados[i - 1]));
}

TEST(PruebasAhp, IndicesAleatorios)
{
    // Fixed index for each order from 1 to 14. Orders 1 and 2 have index 0.
    const double esperados[] = {0, 0, 0.58, 0.90, 1.12, 1.24, 1.32, 1.41, 1.45, 1.49, 1.51, 1.48, 1.56, 1.57};
    for (int n = 1; n <= 14; ++n)
        EXPECT_EQ(IndicesAleatorios(n), esperados[n - 1]) << n;
    // Every order above 14 shares the index 1.59.
    for (int n : {15, 16, 20, 100})
        EXPECT_EQ(IndicesAleatorios(n), 1.59) << n;
}

// Order 12 takes 1.48 from the table, while 15 and 20 fall into the shared 1.59.
TEST(PruebasAhp, OrdenesGrandesUsanSuIndice)
{
    // Autovalores redondeados a mano: 18.94 para 12, 24.26 para 15 y 32.34 para 20.
    const struct {
        int n;
        double razon;
    } casos[] = {
        {12, (18.94 - 12.0) / 11.0 / 1.48},
        {15, (24.26 - 15.0) / 14.0 / 1.59},
        {20, (32.34 - 20.0) / 19.0 / 1.59},
    };
    for (const auto &caso : casos) {
        ListaBase1<ValorOpcional> pesos;
        // The ratio starts at -1, so the check also proves that it was written.
        double razon = -1;
        ASSERT_TRUE(CalcularVectorPropio(MatrizDesordenada(caso.n), pesos, razon)) << caso.n;
        EXPECT_NEAR(razon, caso.razon, 1e-15) << caso.n;
    }
}

// Emptying any single cell, including the diagonal, makes the calculation fail. The cell may be an
// unassigned value or an empty text.
TEST(PruebasAhp, CeldaVaciaDejaLaRazonVaciaYLaRejillaIntacta)
{
    const MatrizComparaciones completa = Matriz({{1, 3, 5}, {t3, 1, 3}, {0.2, t3, 1}});
    // Cualquier celda, la diagonal incluida, sin nada o con el texto vacío.
    for (int f = 1; f <= 3; ++f) {
        for (int c = 1; c <= 3; ++c) {
            for (const ValorOpcional &vacio : {ValorOpcional(), ValorOpcional::DeTexto(QString())}) {
                MatrizComparaciones m = completa;
                m(f, c) = vacio;
                ListaBase1<ValorOpcional> pesos;
                // The ratio is preset to 0.05 so the test can see that failure clears it.
                ValorOpcional razon = ValorOpcional::DeNumero(0.05);
                ListaBase1<QString> columna = ColumnaAnterior(3);
                EXPECT_FALSE(CalcularPesosSaaty(m, pesos, razon, columna));
                // On failure, the ratio becomes an unassigned text value, not the previous number.
                EXPECT_TRUE(razon.EsTexto());
                EXPECT_TRUE(razon.NoAsignado());
                ASSERT_EQ(pesos.Superior(), 3);
                for (int i = 1; i <= 3; ++i) {
                    EXPECT_TRUE(pesos[i].NoAsignado());
                    EXPECT_EQ(columna[i], QStringLiteral("anterior"));
                }
            }
        }
    }
}

// Each case is a matrix that cannot be solved: a zero column, a column summing to 0 (1 + -1 in
// column 1), a zero row, non-numeric text, sums too large for a double, or no cells at all.
TEST(PruebasAhp, MatrizQueNoSePuedeCalcularNoConservaLaRazonAnterior)
{
    MatrizComparaciones texto = Matriz({{1, 3}, {t3, 1}});
    texto(1, 2) = ValorOpcional::DeTexto(QStringLiteral("tres"));
    const struct {
        const char *nombre;
        MatrizComparaciones matriz;
    } casos[] = {
        {"columna de ceros", Matriz({{1, 0, 2}, {1, 0, 2}, {1, 0, 1}})},
        {"suma de columna nula", Matriz({{1, 2}, {-1, 1}})},
        {"fila de ceros", Matriz({{1, 1}, {0, 0}})},
        {"texto que no es un número", texto},
        {"desbordamiento", Matriz({{1, 1.7e308, 1}, {1, 1, 1.7e308}, {1, 1.7e308, 1.7e308}})},
        {"matriz sin celdas", MatrizComparaciones()},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const int n = caso.matriz.Superior();
        ListaBase1<ValorOpcional> pesos;
        ValorOpcional razon = ValorOpcional::DeNumero(0.05);
        ListaBase1<QString> columna = ColumnaAnterior(n);
        EXPECT_FALSE(CalcularPesosSaaty(caso.matriz, pesos, razon, columna));
        EXPECT_TRUE(razon.NoAsignado());
        ASSERT_EQ(pesos.Superior(), n);
        for (int i = 1; i <= n; ++i) {
            EXPECT_TRUE(pesos[i].NoAsignado());
            EXPECT_EQ(columna[i], QStringLiteral("anterior"));
        }

        // Unlike CalcularPesosSaaty, which clears its ratio, CalcularVectorPropio leaves its
        // double untouched when it fails.
        double propia = 0.05;
        EXPECT_FALSE(CalcularVectorPropio(caso.matriz, pesos, propia));
        EXPECT_EQ(propia, 0.05);
    }
}

// Only the first row is read. Each cell is then derived as b(f, c) = a(1, c) / a(1, f), so (2, 3)
// = 5 / 3 and (3, 2) = 3 / 5 = 0.6.
TEST(PruebasAhp, MatrizConsistenteDeUnoTresCinco)
{
    MatrizComparaciones entrada;
    entrada.Dimensionar(3);
    entrada(1, 1) = ValorOpcional::DeNumero(1);
    entrada(1, 2) = ValorOpcional::DeTexto(QStringLiteral("3"));
    entrada(1, 3) = ValorOpcional::DeNumero(5);
    // Sólo se lee la primera fila: el resto puede estar vacío o tener cualquier cosa.
    entrada(2, 1) = ValorOpcional::DeTexto(QStringLiteral("basura"));

    MatrizComparaciones b;
    ASSERT_TRUE(GenerarMatrizConsistente(entrada, b));
    ASSERT_EQ(b.Superior(), 3);
    const double esperados[3][3] = {{1, 3, 5}, {1.0 / 3, 1, 5.0 / 3}, {0.2, 0.6, 1}};
    for (int f = 1; f <= 3; ++f)
        for (int c = 1; c <= 3; ++c)
            EXPECT_DOUBLE_EQ(b(f, c).Numero(), esperados[f - 1][c - 1]) << f << "," << c;
    // The typed text "3" comes through as text, not as its number.
    EXPECT_EQ(b(1, 2), ValorOpcional::DeTexto(QStringLiteral("3")));

    ListaBase1<ValorOpcional> pesos;
    ValorOpcional razon;
    ListaBase1<QString> columna;
    ASSERT_TRUE(CalcularPesosSaaty(b, pesos, razon, columna));
    EXPECT_EQ(razon.Numero(), 0.0);
    // The weights are proportional to 1, 1/3 and 1/5, with a sum of 23/15, so the first weight is
    // 100 / (23/15) = 1500/23.
    EXPECT_NEAR(pesos[1].Numero(), 1500.0 / 23.0, 1e-12);
    EXPECT_EQ(columna[3], QStringLiteral("13.04"));
}

TEST(PruebasAhp, MatrizConsistenteTieneRazonCeroEnTodosLosOrdenes)
{
    // Sus pesos son proporcionales a 1 / a(1, r), y el autovalor redondeado es n.
    const double juicios[] = {1, 3, 0.2, 7, 0.5, 9, 1.0 / 9, 2, 0.25, 6, 1.0 / 7, 4, 5, 1.0 / 3, 8,
                              0.125, 3, 9, 0.5, 1.0 / 6};
    // For every order from 2 to 20, the first row is taken from juicios, the matrix is rebuilt and
    // solved, and the ratio must be exactly 0.
    for (int n = 2; n <= 20; ++n) {
        MatrizComparaciones entrada;
        entrada.Dimensionar(n);
        for (int c = 1; c <= n; ++c)
            entrada(1, c) = ValorOpcional::DeNumero(juicios[c - 1]);
        MatrizComparaciones b;
        ASSERT_TRUE(GenerarMatrizConsistente(entrada, b)) << n;
        ListaBase1<ValorOpcional> pesos;
        double razon = -1;
        ASSERT_TRUE(CalcularVectorPropio(b, pesos, razon)) << n;
        EXPECT_EQ(razon, 0.0) << n;
        double inversos = 0;
        for (int r = 1; r <= n; ++r)
            inversos += 1.0 / juicios[r - 1];
        for (int r = 1; r <= n; ++r)
            EXPECT_NEAR(pesos[r].Numero(), 100.0 / juicios[r - 1] / inversos, 1e-9) << n << "," << r;
    }
}

TEST(PruebasAhp, MatrizConsistenteRechazaUnaPrimeraFilaIncompletaONula)
{
    // Unassigned, empty text, zero, "0" and non-numeric text are all refused in any first-row
    // cell.
    const ValorOpcional rechazados[] = {
        ValorOpcional(),
        ValorOpcional::DeTexto(QString()),
        ValorOpcional::DeNumero(0),
        ValorOpcional::DeTexto(QStringLiteral("0")),
        ValorOpcional::DeTexto(QStringLiteral("abc")),
    };
    for (int c = 1; c <= 3; ++c) {
        for (const ValorOpcional &valor : rechazados) {
            MatrizComparaciones entrada = Matriz({{1, 3, 5}, {t3, 1, 3}, {0.2, t3, 1}});
            entrada(1, c) = valor;
            MatrizComparaciones salida = Matriz({{9}});
            EXPECT_FALSE(GenerarMatrizConsistente(entrada, salida)) << c << " " << valor.Texto().toStdString();
            // A refused row leaves the output matrix exactly as it was.
            EXPECT_EQ(salida, Matriz({{9}}));
        }
    }
    // Valores extremos cuyos cocientes no caben en un double.
    MatrizComparaciones salida;
    // The quotient 1e200 / 1e-200 = 1e400 exceeds the double range. The call fails and the output
    // stays at order 0.
    EXPECT_FALSE(GenerarMatrizConsistente(Matriz({{1, 1e-200, 1e200}, {1, 1, 1}, {1, 1, 1}}), salida));
    EXPECT_EQ(salida.Superior(), 0);
}
