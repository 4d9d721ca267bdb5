// Llenado del editor de requerimientos y copia al modelo con un árbol de 10.000 indicadores.
#include "trees/EditorRequerimientos.h"
#include "trees/VistasModelo.h"

#include <benchmark/benchmark.h>

namespace {

// 10 requerimientos × 10 criterios × 100 indicadores, todos ponderados y con función de valor.
DatosModelo ModeloGrande()
{
    DatosModelo m;
    PrepararModeloVacio(m);
    // Every node gets a row of ones as long as its sibling group and an equal share of 100 as
    // weight. That share is 100 / 10 = 10 for requirements and criteria, and 100 / 100 = 1 for
    // indicators.
    auto cabecera = [](CabeceraNodo &c, const QString &nombre, int grupo) {
        c.Nombre = nombre;
        c.Descripcion = QStringLiteral("Descripción de ") + nombre;
        c.FilaSaaty.Dimensionar(grupo);
        for (int k = 1; k <= grupo; ++k)
            c.FilaSaaty[k] = ValorOpcional::DeNumero(1);
        c.Peso = ValorOpcional::DeNumero(100.0 / grupo);
    };
    m.NumRequerimientos = ValorOpcional::DeNumero(10);
    m.Requerimientos.Dimensionar(10);
    for (int r = 1; r <= 10; ++r) {
        DatosRequerimiento &req = m.Requerimientos[r];
        cabecera(req, QStringLiteral("R%1").arg(r), 10);
        req.NumCriterios = ValorOpcional::DeNumero(10);
        req.Criterios.Dimensionar(10);
        for (int c = 1; c <= 10; ++c) {
            DatosCriterio &cri = req.Criterios[c];
            cabecera(cri, QStringLiteral("C%1").arg(c), 10);
            cri.NumIndicadores = ValorOpcional::DeNumero(100);
            // Criteria hold indicators directly, with no subcriteria, so the tree has 10 × 10 ×
            // 100 = 10,000 indicators in three levels. Each count is set next to a Dimensionar
            // call of the same size.
            cri.NumSubcriterios = ValorOpcional::DeNumero(0);
            cri.Indicadores.Dimensionar(100);
            for (int i = 1; i <= 100; ++i) {
                DatosIndicador &ind = cri.Indicadores[i];
                cabecera(ind, QStringLiteral("I%1").arg(i), 100);
                ind.FuncionValor.Tipo = fEscalon;
                // Only the type and three default intervals are set; the bounds and values of
                // those intervals are left untouched.
                ind.FuncionValor.Intervalos.Dimensionar(3);
            }
        }
    }
    return m;
}

void BM_LlenarEditor(benchmark::State &estado)
{
    const DatosModelo modelo = ModeloGrande();
    for (auto _ : estado) {
        // A new editor is built each iteration, so its construction and destruction are timed
        // together with Cargar.
        EditorRequerimientos editor;
        editor.Cargar(modelo);
        benchmark::DoNotOptimize(editor.tvwArbol.Cantidad());
    }
}
BENCHMARK(BM_LlenarEditor)->Unit(benchmark::kMillisecond);

void BM_CopiarAlModelo(benchmark::State &estado)
{
    const DatosModelo modelo = ModeloGrande();
    EditorRequerimientos editor;
    editor.Cargar(modelo);
    // The same destino is reused on every iteration, so only the first LlenarRequerimientos call
    // starts from the plain copy of the source model.
    DatosModelo destino = modelo;
    for (auto _ : estado) {
        editor.LlenarRequerimientos(destino);
        benchmark::DoNotOptimize(destino.NumRequerimientos);
    }
}
BENCHMARK(BM_CopiarAlModelo)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
