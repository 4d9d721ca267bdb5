// Comprobar un modelo de 10.000 indicadores (10 × 10 × 10 × 10, cada indicador con una función
// escalonada de 5 tramos y cada grupo ponderado por AHP) frente a abrir ese mismo modelo.
// La comprobación entera debe costar menos que la apertura: imprime las dos medias y su razón.

#include "compilation/Comprobacion.h"
#include "model/ArchivoModelo.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "ArbolMedida.h"
#include "Medias.h"

namespace {

// The same count is used at every level: 10 requirements, each with 10 criteria, each with 10
// subcriteria of 10 indicators, which gives 10,000 indicators.
constexpr int kRamas = 10;

// Fila i de una matriz de Saaty consistente de orden n: 3 hacia delante, 1/3 hacia atrás.
void PrepararNodo(CabeceraNodo &nodo, const QString &nombre, int hermanos, int indice)
{
    nodo.Nombre = nombre;
    nodo.Calculo = cMatrizSaaty;
    nodo.Peso = ValorOpcional::DeNumero(100.0 / hermanos);
    nodo.FilaSaaty.Dimensionar(hermanos);
    for (int j = 1; j <= hermanos; ++j)
        nodo.FilaSaaty[j] = ValorOpcional::DeNumero(j == indice ? 1.0 : (j < indice ? 3.0 : 1.0 / 3.0));
}

void PrepararFuncion(DatosFuncionValor &f)
{
    f.Tipo = fEscalon;
    f.Unidad = QStringLiteral("kWh/m²");
    f.LimiteInferior = ValorOpcional::DeTexto(QStringLiteral("<0"));
    f.LimiteSuperior = ValorOpcional::DeTexto(QStringLiteral(">100"));
    f.ReferenciaMinima = ValorOpcional::DeNumero(0);
    f.ReferenciaMaxima = ValorOpcional::DeNumero(100);
    f.Intervalos.Dimensionar(5);
    // These are five adjacent bands of width 20 over 0..100. For k = 1 the band runs from "=0" to
    // "<20" with value 0, and for k = 5 it runs from "=80" to "=100" with value 1, which closes
    // the top end; the values step by 0.25.
    for (int k = 1; k <= 5; ++k) {
        f.Intervalos[k].Desde = ValorOpcional::DeTexto(QStringLiteral("=") + QString::number((k - 1) * 20));
        f.Intervalos[k].Hasta = ValorOpcional::DeTexto((k < 5 ? QStringLiteral("<") : QStringLiteral("="))
                                                       + QString::number(k * 20));
        f.Intervalos[k].Valor = ValorOpcional::DeNumero((k - 1) * 0.25);
    }
}

DatosModelo ModeloGrande()
{
    DatosModelo m;
    PrepararModeloVacio(m);
    m.Nombre = QStringLiteral("Modelo de medida");
    m.PermitirSubcriterios = true;
    // The lambda ignores the indicator index, so all 10,000 indicators get an identical function.
    // The tree puts subcriteria under every criterion, which matches PermitirSubcriterios set just
    // above.
    LlenarRequerimientosMedida(m, kRamas, kRamas, PrepararNodo,
                               [](DatosFuncionValor &f, int) { PrepararFuncion(f); });
    m.NumComponentes = ValorOpcional::DeNumero(1);
    m.Componentes.Dimensionar(1);
    m.Componentes[1].Nombre = QStringLiteral("Estructura");
    m.NumEtapas = ValorOpcional::DeNumero(1);
    m.Etapas.Dimensionar(1);
    m.Etapas[1] = QStringLiteral("Uso");
    return m;
}

// Member order matters here: dir is declared first, so it is built before ruta, which is computed
// from dir.filePath.
struct Comun {
    QTemporaryDir dir;
    DatosModelo modelo = ModeloGrande();
    QString ruta = dir.filePath(QStringLiteral("grande.zvm"));
};

Comun &Datos()
{
    // This function-local static is built on the first call, so the large model is generated only
    // once. It is shared by main, which saves it, and by both benchmarks, and the temporary
    // directory lives until the program exits.
    static Comun comun;
    return comun;
}

void BM_Comprobar(benchmark::State &estado)
{
    const DatosModelo &m = Datos().modelo;
    for (auto _ : estado) {
        ResultadoComprobacion r = ComprobarModelo(m);
        // If the checked model reports any error, the run is marked as errored, so its time does
        // not stand as a valid measurement.
        if (r.NumErrores != 0)
            estado.SkipWithError("el modelo de medida tiene errores");
        benchmark::DoNotOptimize(r);
    }
}

void BM_Abrir(benchmark::State &estado) { MedirAbrir(estado, Datos().ruta); }

} // namespace

BENCHMARK(BM_Comprobar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Abrir)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication aplicacion(argc, argv);
    QLocale::setDefault(QLocale::c());
    benchmark::Initialize(&argc, argv);
    // The file must exist before any benchmark runs because BM_Abrir reads it; if the save fails,
    // the program exits with 1.
    if (!GuardarModeloMedida(Datos().modelo, Datos().ruta))
        return 1;
    RecogidaMedias medias;
    benchmark::RunSpecifiedBenchmarks(&medias);
    std::printf("\nComprobar: %.1f ms   Abrir: %.1f ms\n", medias.Media("BM_Comprobar"),
                medias.Media("BM_Abrir"));
    // The ratio is printed only if the open benchmark produced a mean, for example when it was not
    // filtered out; otherwise Razon would just give 0.
    if (medias.Media("BM_Abrir") > 0)
        std::printf("Comprobar/abrir: %.2f   (objetivo: menos de 1)\n",
                    medias.Razon("BM_Comprobar", "BM_Abrir"));
    benchmark::Shutdown();
    return 0;
}
