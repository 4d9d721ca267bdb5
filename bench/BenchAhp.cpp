/*
 * Times the two AHP routines on one fixed 15 × 15 reciprocal matrix, which is built once per
 * benchmark outside the timed loop. The same output objects are passed on every iteration.
 * DoNotOptimize keeps each return value, and ClobberMemory makes the writes into those objects
 * count in the timing.
 */
#include "weighting/Ahp.h"

#include <benchmark/benchmark.h>

namespace {

// Matriz recíproca de 15 × 15 con juicios de la escala de Saaty, como un grupo grande del árbol.
MatrizComparaciones MatrizDeQuince()
{
    constexpr int n = 15;
    MatrizComparaciones m;
    m.Dimensionar(n);
    for (int f = 1; f <= n; ++f) {
        m(f, f) = ValorOpcional::DeNumero(1.0);
        for (int c = f + 1; c <= n; ++c) {
            // Judgments fall in 1..9. For f = 1 and c = 2 the formula gives (7 + 6) % 9 + 1 = 5,
            // so the upper cell holds the text "5" and the mirrored lower cell holds the number
            // 0.2, keeping m(c, f) = 1 / m(f, c).
            const double v = (f * 7 + c * 3) % 9 + 1;
            m(f, c) = ValorOpcional::DeTexto(QString::number(v));
            m(c, f) = ValorOpcional::DeNumero(1.0 / v);
        }
    }
    return m;
}

void BM_CalcularPesosSaaty15(benchmark::State &estado)
{
    const MatrizComparaciones m = MatrizDeQuince();
    ListaBase1<ValorOpcional> pesos;
    ValorOpcional razon;
    ListaBase1<QString> columna;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(CalcularPesosSaaty(m, pesos, razon, columna));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalcularPesosSaaty15);

void BM_GenerarMatrizConsistente15(benchmark::State &estado)
{
    const MatrizComparaciones m = MatrizDeQuince();
    MatrizComparaciones salida;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(GenerarMatrizConsistente(m, salida));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GenerarMatrizConsistente15);

} // namespace

BENCHMARK_MAIN();
