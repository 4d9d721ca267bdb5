// Guardar y abrir un modelo de 10.000 indicadores frente al suelo: leer los bytes del archivo
// guardado y descifrarlos, nada más. Imprime el tamaño, los tres tiempos y las dos razones.

#include "model/ArchivoModelo.h"
#include "model/Cifrado.h"
#include "platform/Mensajes.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kRamas = 10;

void PrepararNodo(CabeceraNodo &nodo, const QString &nombre, int hermanos, int indice)
{
    nodo.Nombre = nombre;
    nodo.Descripcion = QStringLiteral("Descripción de ") + nombre + QStringLiteral(" con algún detalle más");
    nodo.Calculo = cMatrizSaaty;
    nodo.Peso = ValorOpcional::DeNumero(100.0 / hermanos);
    nodo.PuntuacionDirecta = ValorOpcional::DeNumero(indice);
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
    for (int k = 1; k <= 5; ++k) {
        f.Intervalos[k].Desde = ValorOpcional::DeTexto(QStringLiteral("=") + QString::number((k - 1) * 20));
        f.Intervalos[k].Hasta = ValorOpcional::DeTexto(QStringLiteral("<") + QString::number(k * 20));
        f.Intervalos[k].Valor = ValorOpcional::DeNumero(k * 0.2);
    }
}

// 10 requerimientos × 10 criterios × 10 subcriterios × 10 indicadores.
DatosModelo ModeloGrande()
{
    DatosModelo m;
    PrepararModeloVacio(m);
    m.VersionAplicacion = QStringLiteral("1.0.0");
    m.Nombre = QStringLiteral("Modelo de medida");
    m.NumRequerimientos = ValorOpcional::DeNumero(kRamas);
    m.Requerimientos.Dimensionar(kRamas);
    for (int r = 1; r <= kRamas; ++r) {
        DatosRequerimiento &req = m.Requerimientos[r];
        PrepararNodo(req, QStringLiteral("Requerimiento %1").arg(r), kRamas, r);
        req.NumCriterios = ValorOpcional::DeNumero(kRamas);
        req.Criterios.Dimensionar(kRamas);
        for (int c = 1; c <= kRamas; ++c) {
            DatosCriterio &crit = req.Criterios[c];
            PrepararNodo(crit, QStringLiteral("Criterio %1").arg(c), kRamas, c);
            crit.NumIndicadores = ValorOpcional::DeNumero(0);
            crit.NumSubcriterios = ValorOpcional::DeNumero(kRamas);
            crit.Subcriterios.Dimensionar(kRamas);
            for (int s = 1; s <= kRamas; ++s) {
                DatosSubcriterio &sub = crit.Subcriterios[s];
                PrepararNodo(sub, QStringLiteral("Subcriterio %1").arg(s), kRamas, s);
                sub.NumIndicadores = ValorOpcional::DeNumero(kRamas);
                sub.Indicadores.Dimensionar(kRamas);
                for (int i = 1; i <= kRamas; ++i) {
                    DatosIndicador &ind = sub.Indicadores[i];
                    PrepararNodo(ind, QStringLiteral("Indicador %1").arg(i), kRamas, i);
                    PrepararFuncion(ind.FuncionValor);
                }
            }
        }
    }
    m.NumComponentes = ValorOpcional::DeNumero(2);
    m.Componentes.Dimensionar(2);
    m.Componentes[1].Nombre = QStringLiteral("Estructura");
    m.Componentes[2].Nombre = QStringLiteral("Instalaciones");
    m.NumEtapas = ValorOpcional::DeNumero(3);
    m.Etapas.Dimensionar(3);
    m.Etapas[1] = QStringLiteral("Proyecto");
    m.Etapas[2] = QStringLiteral("Construcción");
    m.Etapas[3] = QStringLiteral("Uso");
    return m;
}

struct Entorno {
    QTemporaryDir dir;
    DatosModelo modelo = ModeloGrande();
    QString ruta = dir.filePath(QStringLiteral("grande.zvm"));
};

Entorno &Comun()
{
    static Entorno entorno;
    return entorno;
}

double Medias[3];

void BM_Guardar(benchmark::State &estado)
{
    Entorno &e = Comun();
    for (auto _ : estado) {
        estado.PauseTiming();
        DatosModelo copia = e.modelo;
        estado.ResumeTiming();
        if (!GuardarModelo(copia, e.ruta))
            estado.SkipWithError("no se pudo guardar");
    }
}

void BM_Abrir(benchmark::State &estado)
{
    Entorno &e = Comun();
    for (auto _ : estado) {
        DatosModelo m;
        PrepararModeloVacio(m);
        if (CargarModelo(m, e.ruta) != ResultadoCarga::Correcto)
            estado.SkipWithError("no se pudo abrir");
        benchmark::DoNotOptimize(m);
    }
}

void BM_Suelo(benchmark::State &estado)
{
    Entorno &e = Comun();
    for (auto _ : estado) {
        QFile f(e.ruta);
        if (!f.open(QIODevice::ReadOnly))
            estado.SkipWithError("no se pudo leer");
        TextoLineas texto = DecodificarTexto(f.readAll());
        benchmark::DoNotOptimize(texto);
    }
}

// Recoge la media de tiempo real de cada medición para imprimir las razones al final.
class Informe : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (!run.aggregate_name.empty() && run.aggregate_name != "mean")
                continue;
            const double ms = run.GetAdjustedRealTime();
            const std::string nombre = run.benchmark_name();
            if (nombre.find("Guardar") != std::string::npos)
                Medias[0] = ms;
            else if (nombre.find("Abrir") != std::string::npos)
                Medias[1] = ms;
            else if (nombre.find("Suelo") != std::string::npos)
                Medias[2] = ms;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

BENCHMARK(BM_Guardar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Abrir)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Suelo)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication aplicacion(argc, argv);
    QLocale::setDefault(QLocale::c());
    benchmark::Initialize(&argc, argv);
    // Primer guardado fuera de la medida: deja el archivo que abren las demás mediciones.
    {
        DatosModelo copia = Comun().modelo;
        if (!GuardarModelo(copia, Comun().ruta)) {
            std::fprintf(stderr, "No se pudo guardar el modelo de medida\n");
            return 1;
        }
    }
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    const qint64 tamano = QFile(Comun().ruta).size();
    std::printf("\nTamaño del archivo: %lld bytes (%.1f MB)\n", static_cast<long long>(tamano),
                tamano / 1048576.0);
    std::printf("Guardar: %.1f ms   Abrir: %.1f ms   Suelo (leer y descifrar): %.1f ms\n", Medias[0],
                Medias[1], Medias[2]);
    if (Medias[2] > 0)
        std::printf("Abrir/suelo: %.2f   Guardar/suelo: %.2f   (objetivo: 3 o menos)\n",
                    Medias[1] / Medias[2], Medias[0] / Medias[2]);
    benchmark::Shutdown();
    return 0;
}
