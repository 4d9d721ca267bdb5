// Informe final de un modelo de 1.000 indicadores, cada uno con la imagen de su función:
// construirlo entero (contenido, cuatro paneles e informe completo, como al abrir la ventana)
// frente a abrir el mismo modelo de su archivo, e imprimirlo en PDF. Imprime los tiempos y las
// razones; el informe debe quedar por debajo de 2 s.

#include "model/ArchivoModelo.h"
#include "report/DocumentoInforme.h"
#include "report/ImpresionTexto.h"

#include <QApplication>
#include <QLocale>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "Medias.h"
#include "ModeloInforme.h"

namespace {

struct Entorno {
    QTemporaryDir dir;
    DatosModelo modelo = ModeloInforme(1); // 1.000 indicadores
    QString ruta = dir.filePath(QStringLiteral("grande.zvm"));
};

Entorno &Comun()
{
    static Entorno entorno;
    return entorno;
}

void BM_AbrirModelo(benchmark::State &estado) { MedirAbrir(estado, Comun().ruta); }

// Lo que hace la ventana al abrirse o refrescarse (frmInforme::ActualizarRTFs): cinco documentos
// escritos desde el modelo; las imágenes de las funciones se pintan al pedirlas.
void BM_ConstruirInforme(benchmark::State &estado)
{
    for (auto _ : estado) {
        const SeccionesInforme s = ConstruirInforme(Comun().modelo);
        QTextDocument propiedades, requerimientos, componentes, etapas, completo;
        EscribirDocumento(propiedades, s.Propiedades);
        EscribirDocumento(requerimientos, s.Requerimientos);
        EscribirDocumento(componentes, s.Componentes);
        EscribirDocumento(etapas, s.Etapas);
        EscribirDocumento(completo, s.Completo);
        if (ImagenesFuncionEnDocumento(completo) != 1000)
            estado.SkipWithError("faltan imágenes");
    }
}

void BM_ImprimirPdf(benchmark::State &estado)
{
    QTextDocument completo;
    EscribirDocumento(completo, ComponerInforme(Comun().modelo));
    for (auto _ : estado) {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(Comun().dir.filePath(QStringLiteral("informe.pdf")));
        QString error;
        if (!ImprimirDocumento(completo, impresora, {2000, 1200, 1000, 1000}, &error))
            estado.SkipWithError(error.toStdString().c_str());
    }
}

} // namespace

BENCHMARK(BM_AbrirModelo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConstruirInforme)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImprimirPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    benchmark::Initialize(&argc, argv);
    if (!GuardarModeloMedida(Comun().modelo, Comun().ruta))
        return 1;
    RecogidaMedias medias;
    benchmark::RunSpecifiedBenchmarks(&medias);
    std::printf("\nAbrir el modelo: %.1f ms   Construir el informe: %.1f ms   Imprimirlo en PDF: %.1f ms\n",
                medias.Media("BM_AbrirModelo"), medias.Media("BM_ConstruirInforme"),
                medias.Media("BM_ImprimirPdf"));
    if (medias.Media("BM_AbrirModelo") > 0)
        std::printf("Informe/abrir: %.2f   Imprimir/abrir: %.2f   (el informe debe quedar bajo 2000 ms)\n",
                    medias.Razon("BM_ConstruirInforme", "BM_AbrirModelo"),
                    medias.Razon("BM_ImprimirPdf", "BM_AbrirModelo"));
    benchmark::Shutdown();
    return 0;
}
