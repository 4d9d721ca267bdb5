/*
 * Computes AHP weights for a pairwise comparison matrix and builds a fully consistent matrix from
 * its first row. CalcularPesosSaaty rejects an incomplete matrix, then relies on
 * CalcularVectorPropio for the weights and consistency ratio, and formats the weight column.
 * CalcularVectorPropio uses IndicesAleatorios to turn the consistency index into a ratio.
 * GenerarMatrizConsistente works on its own, using only the first row. Every function indexes from
 * 1 to matriz.Superior().
 */
#include "Ahp.h"

#include "FormatoPeso.h"

#include <cmath>
#include <vector>

MatrizComparaciones MatrizSaaty;
MatrizComparaciones MatrizConsistente;
ListaBase1<ValorOpcional> PesosSaaty;
ListaBase1<ValorOpcional> PesosConsistentes;

double IndicesAleatorios(int n)
{
    // Índices aleatorios publicados por Saaty; el de 12 es menor que el de 11 en su tabla.
    static constexpr double kIndices[] = {0.0,  0.0,  0.58, 0.90, 1.12, 1.24, 1.32,
                                          1.41, 1.45, 1.49, 1.51, 1.48, 1.56, 1.57};
    // This evaluates to 14, so orders 1 to 14 read the table: n = 3 gives kIndices[2] = 0.58. Any
    // order outside that range, including n of 0 or less, gets 1.59.
    constexpr int kTabulados = static_cast<int>(sizeof kIndices / sizeof kIndices[0]);
    if (n >= 1 && n <= kTabulados)
        return kIndices[n - 1];
    return 1.59;
}

bool CalcularPesosSaaty(const MatrizComparaciones &matriz, ListaBase1<ValorOpcional> &pesos,
                        ValorOpcional &razon, ListaBase1<QString> &columnaPesos)
{
    const int n = matriz.Superior();
    pesos.Dimensionar(n);

    for (int fila = 1; fila <= n; ++fila) {
        for (int columna = 1; columna <= n; ++columna) {
            // One unassigned cell is enough to reject the whole matrix, before any arithmetic is
            // done.
            if (matriz(fila, columna).NoAsignado()) {
                razon = ValorOpcional::DeTexto(QString());
                return false;
            }
        }
    }

    double calculada = 0.0;
    if (!CalcularVectorPropio(matriz, pesos, calculada)) {
        // Una matriz que no se puede calcular no debe conservar la razón de la anterior,
        // que la haría pasar por consistente: se trata como una matriz incompleta.
        razon = ValorOpcional::DeTexto(QString());
        return false;
    }
    razon = ValorOpcional::DeNumero(calculada);

    columnaPesos.Dimensionar(n);
    for (int i = 1; i <= n; ++i)
        columnaPesos[i] = FormatearPeso(pesos[i]);
    return true;
}

bool CalcularVectorPropio(const MatrizComparaciones &matriz, ListaBase1<ValorOpcional> &pesos,
                          double &razon)
{
    const int n = matriz.Superior();
    pesos.Dimensionar(n);
    // For n = 1, the single element takes the full 100% and has a ratio of 0. That order needs no
    // special handling from IndicesAleatorios.
    if (n < 1)
        return false;
    if (n == 1) {
        pesos[1] = ValorOpcional::DeNumero(100.0);
        razon = 0.0;
        return true;
    }

    const auto indice = [n](int fila, int columna) {
        return static_cast<std::size_t>(fila - 1) * static_cast<std::size_t>(n)
               + static_cast<std::size_t>(columna - 1);
    };
    std::vector<double> a(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    for (int fila = 1; fila <= n; ++fila) {
        for (int columna = 1; columna <= n; ++columna) {
            bool ok = false;
            const double valor = matriz(fila, columna).Numero(&ok);
            if (!ok || !std::isfinite(valor))
                return false;
            a[indice(fila, columna)] = valor;
        }
    }

    // Each column total is needed to normalise its entries. A zero or non-finite total would make
    // every division in the next step meaningless, so it aborts instead.
    std::vector<double> sumas(static_cast<std::size_t>(n) + 1, 0.0);
    for (int columna = 1; columna <= n; ++columna) {
        double suma = 0.0;
        for (int fila = 1; fila <= n; ++fila)
            suma += a[indice(fila, columna)];
        if (suma == 0.0 || !std::isfinite(suma))
            return false;
        sumas[columna] = suma;
    }

    std::vector<double> w(static_cast<std::size_t>(n) + 1, 0.0);
    for (int fila = 1; fila <= n; ++fila) {
        double suma = 0.0;
        for (int columna = 1; columna <= n; ++columna)
            suma += a[indice(fila, columna)] / sumas[columna];
        // The weight of a row is the mean of its normalised entries. For
        // [[1,2,4],[1/2,1,2],[1/4,1/2,1]], the column sums are 1.75, 3.5 and 7, and every
        // normalised column is 4/7, 2/7, 1/7. That gives w = 0.571, 0.286, 0.143.
        w[fila] = suma / n;
        if (!std::isfinite(w[fila]) || !std::isfinite(100.0 * w[fila]))
            return false;
    }

    double suma = 0.0;
    for (int fila = 1; fila <= n; ++fila) {
        double p = 0.0;
        for (int columna = 1; columna <= n; ++columna)
            p += a[indice(fila, columna)] * w[columna];
        if (p == 0.0 || w[fila] == 0.0 || !std::isfinite(p))
            return false;
        // Lambda is estimated as the mean of (A·w)_i / w_i. In the consistent example above, A·w =
        // 3w, so lambda = 3.
        suma += p / w[fila];
    }
    const double lambda = suma / n;
    if (!std::isfinite(lambda))
        return false;

    // El índice de consistencia se forma con el autovalor tal como se muestra, con dos decimales.
    const double indiceConsistencia = (RedondearDosDecimales(lambda) - n) / (n - 1);
    const double aleatorio = IndicesAleatorios(n);
    // With n = 2 the random index is 0, so the ratio is forced to 0 instead of dividing by zero.
    // In the n = 3 example the index (3 − 3)/2 is 0, so the ratio is 0.
    const double resultado = aleatorio != 0.0 ? indiceConsistencia / aleatorio : 0.0;
    if (!std::isfinite(resultado))
        return false;

    // The weights become percentages, for example 57.14, 28.57 and 14.29. They are written only
    // after every check has passed.
    for (int fila = 1; fila <= n; ++fila)
        pesos[fila] = ValorOpcional::DeNumero(100.0 * w[fila]);
    razon = resultado;
    return true;
}

bool GenerarMatrizConsistente(const MatrizComparaciones &matriz, MatrizComparaciones &salida)
{
    const int n = matriz.Superior();
    std::vector<double> primera(static_cast<std::size_t>(n) + 1, 0.0);
    for (int columna = 1; columna <= n; ++columna) {
        bool ok = false;
        const double valor = matriz(1, columna).Numero(&ok);
        if (!ok || valor == 0.0 || !std::isfinite(valor))
            return false;
        primera[columna] = valor;
    }

    MatrizComparaciones b;
    b.Dimensionar(n);
    std::vector<double> valores(static_cast<std::size_t>(n) * static_cast<std::size_t>(n) + 1, 0.0);
    const auto v = [&valores, n](int fila, int columna) -> double & {
        // Columns are added without subtracting 1, so positions run from 1 to n·n. This is why the
        // vector has one extra slot.
        return valores[static_cast<std::size_t>(fila - 1) * static_cast<std::size_t>(n)
                       + static_cast<std::size_t>(columna)];
    };
    for (int columna = 1; columna <= n; ++columna) {
        b(1, columna) = matriz(1, columna);
        v(1, columna) = primera[columna];
    }
    // Rows must be filled in order. The lower triangle reads already computed rows through
    // v(columna, fila), and the upper triangle reads the row above. With a first row of 1, 3, 6,
    // row 2 becomes 1/3, 1, 6/3 = 2.
    for (int fila = 2; fila <= n; ++fila) {
        for (int columna = 1; columna <= n; ++columna) {
            double valor;
            if (columna < fila)
                valor = 1.0 / v(columna, fila);
            else if (columna == fila)
                valor = 1.0;
            else
                valor = v(fila - 1, columna) / v(fila - 1, fila);
            // Valores extremos de la primera fila pueden desbordar o anular un cociente.
            if (valor == 0.0 || !std::isfinite(valor))
                return false;
            v(fila, columna) = valor;
            b(fila, columna) = ValorOpcional::DeNumero(valor);
        }
    }
    // salida is assigned only here, so any earlier return leaves it unchanged.
    salida = b;
    return true;
}
