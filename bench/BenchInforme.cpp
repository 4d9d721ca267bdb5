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

#include "ArbolMedida.h"

namespace {

constexpr int kRamas = 10; // 10 criterios × 10 subcriterios × 10 indicadores

void PrepararFuncion(DatosFuncionValor &f, int i)
{
    f.Tipo = fContinua;
    f.Unidad = QStringLiteral("kWh/m²");
    f.LimiteInferior = ValorOpcional::DeTexto(QStringLiteral("=0"));
    f.LimiteSuperior = ValorOpcional::DeTexto(QStringLiteral("=100"));
    f.ReferenciaMinima = ValorOpcional::DeNumero(0);
    f.ReferenciaMaxima = ValorOpcional::DeNumero(100);
    f.C = ValorOpcional::DeNumero(20 + i);
    f.K = ValorOpcional::DeNumero(1.5);
    f.P = ValorOpcional::DeNumero(2);
}

void PrepararNodo(CabeceraNodo &nodo, const QString &nombre, int hermanos, int indice)
{
    nodo.Nombre = nombre;
    nodo.Calculo = cMatrizSaaty;
    nodo.Peso = ValorOpcional::DeNumero(100.0 / hermanos);
    nodo.PuntuacionDirecta = ValorOpcional::DeNumero(indice);
    nodo.FilaSaaty.Dimensionar(hermanos);
    for (int j = 1; j <= hermanos; ++j)
        nodo.FilaSaaty[j] = ValorOpcional::DeNumero(1);
}

DatosModelo ModeloGrande()
{
    DatosModelo m;
    PrepararModeloVacio(m);
    m.VersionAplicacion = QStringLiteral("1.0.0");
    m.Nombre = QStringLiteral("Modelo de medida");
    m.NumRequerimientos = ValorOpcional::DeNumero(1);
    m.Requerimientos.Dimensionar(1);
    DatosRequerimiento &r = m.Requerimientos[1];
    PrepararNodo(r, QStringLiteral("Requerimiento"), 1, 1);
    LlenarCriteriosMedida(r, kRamas, PrepararNodo, PrepararFuncion);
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

void BM_AbrirModelo(benchmark::State &estado)
{
    for (auto _ : estado) {
        DatosModelo m;
        PrepararModeloVacio(m);
        if (CargarModelo(m, Comun().ruta) != ResultadoCarga::Correcto)
            estado.SkipWithError("no se pudo abrir");
        benchmark::DoNotOptimize(m);
    }
}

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

class Recogida : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (!run.aggregate_name.empty() && run.aggregate_name != "mean")
                continue;
            const std::string nombre = run.benchmark_name();
            const double ms = run.GetAdjustedRealTime();
            if (nombre.find("Abrir") != std::string::npos)
                Medias[0] = ms;
            else if (nombre.find("Construir") != std::string::npos)
                Medias[1] = ms;
            else if (nombre.find("Imprimir") != std::string::npos)
                Medias[2] = ms;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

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
    {
        DatosModelo copia = Comun().modelo;
        if (!GuardarModelo(copia, Comun().ruta)) {
            std::fprintf(stderr, "No se pudo guardar el modelo de medida\n");
            return 1;
        }
    }
    Recogida recogida;
    benchmark::RunSpecifiedBenchmarks(&recogida);
    std::printf("\nAbrir el modelo: %.1f ms   Construir el informe: %.1f ms   Imprimirlo en PDF: %.1f ms\n",
                Medias[0], Medias[1], Medias[2]);
    if (Medias[0] > 0)
        std::printf("Informe/abrir: %.2f   Imprimir/abrir: %.2f   (el informe debe quedar bajo 2000 ms)\n",
                    Medias[1] / Medias[0], Medias[2] / Medias[0]);
    benchmark::Shutdown();
    return 0;
}
