// Llenado de la vista de ponderación (rejilla del núcleo y control de la ventana) frente al
// llenado de la vista de árbol de requerimientos, con el mismo modelo de 10.000 indicadores
// (10 requerimientos × 10 criterios × 10 subcriterios × 10 indicadores), en la misma ejecución.
#include "model/Registros.h"
#include "trees/ArbolNodos.h"
#include "trees/VistaArbol.h"
#include "trees/VistasModelo.h"
#include "weighting/frmPonderacion.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

DatosModelo ModeloGrande()
{
    DatosModelo m;
    PrepararModeloVacio(m);
    // Each node gets a code and an equal weight of 100 / 10 = 10 within its group. No
    // descriptions, Saaty rows or value functions are set.
    auto cabecera = [](CabeceraNodo &c, const QString &codigo, int grupo) {
        c.Codigo = codigo;
        c.Nombre = QStringLiteral("Nodo ") + codigo;
        c.Peso = ValorOpcional::DeNumero(100.0 / grupo);
    };
    // This generic lambda accepts any list that has Dimensionar and sets the count and the list
    // size to 10 together, so the two always agree.
    auto dimensionar = [](ValorOpcional &cuenta, auto &lista) {
        cuenta = ValorOpcional::DeNumero(10);
        lista.Dimensionar(10);
    };
    dimensionar(m.NumRequerimientos, m.Requerimientos);
    for (int r = 1; r <= 10; ++r) {
        DatosRequerimiento &req = m.Requerimientos[r];
        const QString cr = QStringLiteral("R%1").arg(r);
        cabecera(req, cr, 10);
        dimensionar(req.NumCriterios, req.Criterios);
        for (int c = 1; c <= 10; ++c) {
            DatosCriterio &cri = req.Criterios[c];
            // Codes append the parent's code, so each one is unique in the tree. Criterion 3 of
            // requirement 2 is "C3R2", its subcriterion 1 is "S1C3R2", and that subcriterion's
            // indicator 4 is "I4S1C3R2".
            const QString cc = QStringLiteral("C%1").arg(c) + cr;
            cabecera(cri, cc, 10);
            // Criteria hold only subcriteria and zero direct indicators, which gives 10 × 10 × 10
            // × 10 = 10,000 indicators.
            cri.NumIndicadores = ValorOpcional::DeNumero(0);
            dimensionar(cri.NumSubcriterios, cri.Subcriterios);
            for (int s = 1; s <= 10; ++s) {
                DatosSubcriterio &sub = cri.Subcriterios[s];
                const QString cs = QStringLiteral("S%1").arg(s) + cc;
                cabecera(sub, cs, 10);
                dimensionar(sub.NumIndicadores, sub.Indicadores);
                for (int i = 1; i <= 10; ++i)
                    cabecera(sub.Indicadores[i], QStringLiteral("I%1").arg(i) + cs, 10);
            }
        }
    }
    return m;
}

// This is a requirements tree view standing outside any window. Because arbol and control are
// declared before vista, both exist by the time vista is constructed from them.
struct VistaRequerimientos {
    QTreeWidget control;
    ArbolNodos arbol;
    VistaArbol vista{arbol, &control};

    void Llenar(const DatosModelo &modelo)
    {
        // The view is disconnected before LlenarArbolRequerimientos changes arbol, and Reconstruir
        // runs only after the whole tree has been filled.
        vista.Desconectar();
        LlenarArbolRequerimientos(arbol, modelo, true);
        vista.Reconstruir();
    }
};

void BM_LlenarVistaArbol(benchmark::State &estado)
{
    // This assigns the shared global Modelo. The tree fill receives it as an argument, while
    // frmPonderacion gets no model passed in.
    Modelo = ModeloGrande();
    VistaRequerimientos v;
    v.control.resize(800, 600);
    v.control.show();
    for (auto _ : estado) {
        v.Llenar(Modelo);
        // processEvents lets the shown widget handle whatever events the fill left pending, so
        // that work is included in the timing.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(v.control.topLevelItemCount());
    }
}
BENCHMARK(BM_LlenarVistaArbol)->Unit(benchmark::kMillisecond);

void BM_LlenarVistaPonderacion(benchmark::State &estado)
{
    Modelo = ModeloGrande();
    frmPonderacion ventana;
    ventana.resize(1000, 700);
    ventana.show();
    for (auto _ : estado) {
        // Form_Load is called again on the same shown window every iteration, so each iteration
        // refills that window instead of creating a new one.
        ventana.Form_Load();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(ventana.Rejilla().Filas());
    }
}
BENCHMARK(BM_LlenarVistaPonderacion)->Unit(benchmark::kMillisecond);

// Las dos vistas una tras otra en cada vuelta: "veces" es cuántas veces tarda más la rejilla
// de ponderación que el árbol; debe quedar por debajo de 3.
void BM_PonderacionFrenteArbol(benchmark::State &estado)
{
    using Reloj = std::chrono::steady_clock;
    Modelo = ModeloGrande();
    VistaRequerimientos v;
    v.control.resize(800, 600);
    v.control.show();
    frmPonderacion ventana;
    ventana.resize(1000, 700);
    ventana.show();
    double arbol = 0;
    double ponderacion = 0;
    for (auto _ : estado) {
        // Both fills are timed back to back within each iteration, so they run under the same
        // conditions. The counter is a ratio of summed seconds: 0.3 s of grid over 0.1 s of tree
        // gives veces = 3.
        const auto t0 = Reloj::now();
        v.Llenar(Modelo);
        QCoreApplication::processEvents();
        const auto t1 = Reloj::now();
        ventana.Form_Load();
        QCoreApplication::processEvents();
        const auto t2 = Reloj::now();
        arbol += std::chrono::duration<double>(t1 - t0).count();
        ponderacion += std::chrono::duration<double>(t2 - t1).count();
    }
    // The check avoids dividing by a zero tree time; in that case veces reports 0.
    estado.counters["veces"] = arbol > 0 ? ponderacion / arbol : 0;
}
BENCHMARK(BM_PonderacionFrenteArbol)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is set before QApplication is constructed so that the widgets can be
    // shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
