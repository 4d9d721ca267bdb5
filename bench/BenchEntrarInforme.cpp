// Entrar en el paso "Informe" con un modelo de 10.000 indicadores (10 requerimientos × 10
// criterios × 10 subcriterios × 10 indicadores, cada uno con su función continua), en la ventana
// de verdad dentro de la principal, sin pantalla, frente a abrir el archivo de ese modelo, en la
// misma ejecución; la entrada debe quedar en 1 s y en 4 veces abrir el archivo, en cualquier
// orden de las mediciones (--benchmark_enable_random_interleaving=true). El contenido del
// informe y un cálculo de curvas sin más se miden también antes y después de entrar: lo que se
// pinta al entrar no debe dejar más lento el cálculo que viene detrás. Y la memoria que se queda
// por el camino frente al tamaño del archivo del modelo.

#include "model/ArchivoModelo.h"
#include "report/ContenidoInforme.h"
#include "platform/EstadoVectorial.h"
#include "report/frmInforme.h"
#include "shell/AplicacionTrazalvo.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"
#include "valuefunctions/CurvaValor.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "Medias.h"
#include "ModeloInforme.h"

namespace {

// Un campo de la memoria del proceso, en kB (Linux).
long CampoEstado(const char *campo)
{
    std::ifstream estado("/proc/self/status");
    std::string linea;
    const size_t largo = std::strlen(campo);
    while (std::getline(estado, linea))
        if (linea.compare(0, largo, campo) == 0)
            return std::stol(linea.substr(largo));
    return -1;
}

// Vuelve a poner la memoria máxima del proceso en la de ahora y devuelve ésta, en kB.
long ReiniciarPico()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return CampoEstado("VmRSS:");
}

// La mayor memoria que ha pedido cada medición sobre la de partida de su vuelta, en kB.
long contenidoKb = 0;
long entradaKb = 0;
// Cómo quedaron los registros vectoriales del procesador tras entrar y salir (si el procesador lo
// dice): con la mitad alta en uso, el cálculo que sigue iría más lento en muchos procesadores.
const char *registrosTrasEntrar = "sin medir";

QString rutaModelo;

void BM_AbrirModelo(benchmark::State &estado) { MedirAbrir(estado, rutaModelo); }

void MedirContenido(benchmark::State &estado)
{
    for (auto _ : estado) {
        estado.PauseTiming();
        const long antes = ReiniciarPico();
        estado.ResumeTiming();
        const SeccionesInforme s = ConstruirInforme(Modelo);
        estado.PauseTiming();
        contenidoKb = std::max(contenidoKb, CampoEstado("VmHWM:") - antes);
        if (s.Requerimientos.isEmpty())
            estado.SkipWithError("informe vacío");
        estado.ResumeTiming();
    }
}

// Abrir la ventana dentro de la principal y pintarla entera, como al mostrarse.
bool Entrar()
{
    Registro().Abrir(IdVentana::Informe);
    frmInforme *informe = VentanaCargada<frmInforme>();
    if (!informe)
        return false;
    QCoreApplication::processEvents();
    informe->grab();
    QCoreApplication::processEvents();
    return true;
}

void Salir()
{
    Registro().Cerrar(IdVentana::Informe);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sin entrar antes en el informe, salvo que el orden al azar de las mediciones lo haya hecho.
void BM_ConstruirContenido(benchmark::State &estado) { MedirContenido(estado); }

// Entra y sale una vez, fuera de la medida, y mide: lo mismo que sin entrar.
void TrasEntrar(benchmark::State &estado, void (*medir)(benchmark::State &))
{
    if (!Entrar()) {
        estado.SkipWithError("no se abrió el informe");
        return;
    }
    Salir();
    const std::optional<bool> sucio = EstadoVectorialSucio();
    registrosTrasEntrar = !sucio ? "el procesador no lo dice" : *sucio ? "en uso" : "limpios";
    medir(estado);
}

void BM_ConstruirContenidoTrasEntrar(benchmark::State &estado) { TrasEntrar(estado, MedirContenido); }

// Sólo cálculo en coma flotante: 200 valores de la curva de cada una de las 10.000 funciones.
void MedirCurvas(benchmark::State &estado)
{
    for (auto _ : estado) {
        double suma = 0.0;
        for (int i = 0; i < 10000; ++i) {
            const CurvaValor curva = PrepararCurva(0.0, 100.0, 20.0 + i % 50, 1.5, 2.0);
            for (int x = 0; x < 200; ++x)
                suma += curva.Valor(x * 0.5);
        }
        benchmark::DoNotOptimize(suma);
    }
}

void BM_CalcularCurvas(benchmark::State &estado) { MedirCurvas(estado); }

void BM_CalcularCurvasTrasEntrar(benchmark::State &estado) { TrasEntrar(estado, MedirCurvas); }

// Cerrar la ventana queda fuera de la medida.
void BM_EntrarInforme(benchmark::State &estado)
{
    for (auto _ : estado) {
        estado.PauseTiming();
        const long antes = ReiniciarPico();
        estado.ResumeTiming();
        if (!Entrar()) {
            estado.SkipWithError("no se abrió el informe");
            break;
        }
        estado.PauseTiming();
        entradaKb = std::max(entradaKb, CampoEstado("VmHWM:") - antes);
        Salir();
        estado.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_AbrirModelo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConstruirContenido)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EntrarInforme)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConstruirContenidoTrasEntrar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CalcularCurvas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CalcularCurvasTrasEntrar)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    AplicacionTrazalvo aplicacion(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir;
    rutaModelo = dir.filePath(QStringLiteral("grande.zvm"));
    if (!GuardarModeloMedida(ModeloInforme(10), rutaModelo))
        return 1;
    PrepararModeloVacio(Modelo);
    if (CargarModelo(Modelo, rutaModelo) != ResultadoCarga::Correcto) {
        std::fprintf(stderr, "No se pudo abrir el modelo de medida\n");
        return 1;
    }
    const double archivoMb = QFileInfo(rutaModelo).size() / 1e6;

    auto principal = std::make_unique<frmPrincipal>();
    NavegacionPrincipal::Instalar(principal.get());
    RegistrarVentanas(Registro());
    principal->resize(1366, 768);
    principal->show();
    QCoreApplication::processEvents();

    RecogidaMedias medias;
    benchmark::RunSpecifiedBenchmarks(&medias);
    std::printf("\nModelo: 10000 indicadores, archivo de %.1f MB\n", archivoMb);
    std::printf("Entrar en \"Informe\": %.0f ms (debe quedar en 1000)   Abrir el archivo: %.0f ms   "
                "Razón: %.2f (debe quedar en 4)\n",
                medias.Media("BM_EntrarInforme"), medias.Media("BM_AbrirModelo"),
                medias.Razon("BM_EntrarInforme", "BM_AbrirModelo"));
    for (const auto &[que, medida] : {std::pair{"Construir el contenido", "BM_ConstruirContenido"},
                                      std::pair{"Calcular 2 millones de valores de curvas",
                                                "BM_CalcularCurvas"}}) {
        const std::string tras = std::string(medida) + "TrasEntrar";
        std::printf("%s: %.0f ms   Tras entrar una vez: %.0f ms   Razón: %.2f (debe quedar cerca de 1)\n",
                    que, medias.Media(medida), medias.Media(tras), medias.Razon(tras, medida));
    }
    std::printf("Registros vectoriales tras entrar y salir: %s\n", registrosTrasEntrar);
    std::printf("Memoria máxima sobre la de partida: contenido %.0f MB, entrar %.0f MB (%.1f veces el "
                "archivo)\n",
                contenidoKb / 1e3, entradaKb / 1e3, archivoMb > 0 ? entradaKb / 1e3 / archivoMb : 0.0);
    principal->mdiArea->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    benchmark::Shutdown();
    return 0;
}
