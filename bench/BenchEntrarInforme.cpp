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

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "ModeloInforme.h"

namespace {

using Reloj = std::chrono::steady_clock;

double Segundos(Reloj::time_point desde) { return std::chrono::duration<double>(Reloj::now() - desde).count(); }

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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const int vueltas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("grande.zvm"));
    {
        DatosModelo m = ModeloInforme(10);
        if (!GuardarModelo(m, ruta)) {
            std::fprintf(stderr, "No se pudo guardar el modelo de medida\n");
            return 1;
        }
    }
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

    double contenido = 0;
    double entrada = 0;
    long contenidoKb = 0;
    long entradaKb = 0;
    for (int v = 0; v < vueltas; ++v) {
        {
            const long antes = ReiniciarPico();
            const auto t0 = Reloj::now();
            const SeccionesInforme s = ConstruirInforme(Modelo);
            contenido += Segundos(t0);
            contenidoKb = std::max(contenidoKb, CampoEstado("VmHWM:") - antes);
            if (s.Requerimientos.isEmpty())
                return 1;
        }

        const long antes = ReiniciarPico();
        const auto t0 = Reloj::now();
        Registro().Abrir(IdVentana::Informe);
        frmInforme *informe = VentanaCargada<frmInforme>();
        if (!informe) {
            std::fprintf(stderr, "No se abrió el informe\n");
            return 1;
        }
        QCoreApplication::processEvents();
        informe->grab(); // pintado entero, como al mostrarse
        QCoreApplication::processEvents();
        entrada += Segundos(t0);
        entradaKb = std::max(entradaKb, CampoEstado("VmHWM:") - antes);
        Registro().Cerrar(IdVentana::Informe);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    contenido /= vueltas;
    entrada /= vueltas;
    std::printf("Modelo: 10000 indicadores, archivo de %.1f MB\n", archivoMb);
    std::printf("Construir el contenido: %.0f ms   Entrar en \"Informe\": %.0f ms   Razón: %.2f "
                "(debe quedar bajo 3)\n",
                contenido * 1e3, entrada * 1e3, contenido > 0 ? entrada / contenido : 0.0);
    std::printf("Memoria máxima sobre la de partida: contenido %.0f MB, entrar %.0f MB (%.1f veces el "
                "archivo)\n",
                contenidoKb / 1e3, entradaKb / 1e3, archivoMb > 0 ? entradaKb / 1e3 / archivoMb : 0.0);
    principal->mdiArea->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
