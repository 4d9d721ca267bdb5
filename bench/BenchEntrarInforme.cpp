// Entrar en el paso "Informe" con un modelo de 10.000 indicadores (10 requerimientos × 10
// criterios × 10 subcriterios × 10 indicadores, cada uno con su función continua), en la ventana
// de verdad dentro de la principal, sin pantalla: lo que tarda en abrirse y pintarse frente a lo
// que tarda construir el contenido del informe, en la misma ejecución, y la memoria que se
// queda por el camino frente al tamaño del archivo del modelo. La entrada debe quedar por
// debajo de 3 veces el contenido.

#include "model/ArchivoModelo.h"
#include "report/ContenidoInforme.h"
#include "report/frmInforme.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"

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

void BM_ConstruirContenido(benchmark::State &estado)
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

// Abrir la ventana dentro de la principal y pintarla entera, como al mostrarse; cerrarla queda
// fuera de la medida.
void BM_EntrarInforme(benchmark::State &estado)
{
    for (auto _ : estado) {
        estado.PauseTiming();
        const long antes = ReiniciarPico();
        estado.ResumeTiming();
        Registro().Abrir(IdVentana::Informe);
        frmInforme *informe = VentanaCargada<frmInforme>();
        if (!informe) {
            estado.SkipWithError("no se abrió el informe");
            break;
        }
        QCoreApplication::processEvents();
        informe->grab();
        QCoreApplication::processEvents();
        estado.PauseTiming();
        entradaKb = std::max(entradaKb, CampoEstado("VmHWM:") - antes);
        Registro().Cerrar(IdVentana::Informe);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        estado.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ConstruirContenido)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EntrarInforme)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("grande.zvm"));
    if (!GuardarModeloMedida(ModeloInforme(10), ruta))
        return 1;
    PrepararModeloVacio(Modelo);
    if (CargarModelo(Modelo, ruta) != ResultadoCarga::Correcto) {
        std::fprintf(stderr, "No se pudo abrir el modelo de medida\n");
        return 1;
    }
    const double archivoMb = QFileInfo(ruta).size() / 1e6;

    auto principal = std::make_unique<frmPrincipal>();
    NavegacionPrincipal::Instalar(principal.get());
    RegistrarVentanas(Registro());
    principal->resize(1366, 768);
    principal->show();
    QCoreApplication::processEvents();

    RecogidaMedias medias;
    benchmark::RunSpecifiedBenchmarks(&medias);
    std::printf("\nModelo: 10000 indicadores, archivo de %.1f MB\n", archivoMb);
    std::printf("Construir el contenido: %.0f ms   Entrar en \"Informe\": %.0f ms   Razón: %.2f "
                "(debe quedar bajo 3)\n",
                medias.Media("BM_ConstruirContenido"), medias.Media("BM_EntrarInforme"),
                medias.Razon("BM_EntrarInforme", "BM_ConstruirContenido"));
    std::printf("Memoria máxima sobre la de partida: contenido %.0f MB, entrar %.0f MB (%.1f veces el "
                "archivo)\n",
                contenidoKb / 1e3, entradaKb / 1e3, archivoMb > 0 ? entradaKb / 1e3 / archivoMb : 0.0);
    principal->mdiArea->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    benchmark::Shutdown();
    return 0;
}
