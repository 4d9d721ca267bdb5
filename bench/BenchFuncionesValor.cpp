#include "valuefunctions/CurvaValor.h"
#include "valuefunctions/DibujoFuncion.h"
#include "valuefunctions/PintorDibujo.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

ValorOpcional N(double n) { return ValorOpcional::DeNumero(n); }
ValorOpcional T(const char *t) { return ValorOpcional::DeTexto(QString::fromLatin1(t)); }

DatosFuncionValor Continua()
{
    DatosFuncionValor f;
    f.Tipo = fContinua;
    f.ReferenciaMinima = N(0);
    f.ReferenciaMaxima = N(100);
    f.C = N(50);
    f.K = N(0.5);
    f.P = N(3);
    return f;
}

DatosFuncionValor Escalon()
{
    DatosFuncionValor f;
    f.Tipo = fEscalon;
    f.LimiteInferior = T("<0");
    f.LimiteSuperior = T(">100");
    f.Intervalos.Dimensionar(4);
    f.Intervalos[1] = {T("=0"), T("<25"), N(0)};
    f.Intervalos[2] = {T("=25"), T("<50"), N(0.3)};
    f.Intervalos[3] = {T("=50"), T("<75"), N(0.7)};
    f.Intervalos[4] = {T("=75"), T("=100"), N(1)};
    return f;
}

// Una imagen del informe: la lista de dibujo de la función guardada pintada en una imagen del
// tamaño de la del informe, como hará el informe para cada indicador.
void PintarInforme(benchmark::State &estado, const DatosFuncionValor &f)
{
    QImage imagen(TamanoImagenInforme(), QImage::Format_RGB32);
    for (auto _ : estado) {
        QPainter pintor(&imagen);
        PintarDibujo(pintor, DibujarInforme(f), imagen.rect());
        pintor.end();
        benchmark::DoNotOptimize(imagen.constBits());
    }
    estado.counters["imagenes_por_s"] = benchmark::Counter(static_cast<double>(estado.iterations()),
                                                          benchmark::Counter::kIsRate);
}

void BM_ImagenInformeContinua(benchmark::State &estado) { PintarInforme(estado, Continua()); }
BENCHMARK(BM_ImagenInformeContinua);

void BM_ImagenInformeEscalon(benchmark::State &estado) { PintarInforme(estado, Escalon()); }
BENCHMARK(BM_ImagenInformeEscalon);

// Mil imágenes seguidas, continuas y escalonadas a medias: lo que pinta el informe de un modelo
// de mil indicadores. Debe quedar por debajo de un segundo.
void BM_MilImagenesInforme(benchmark::State &estado)
{
    const DatosFuncionValor continua = Continua();
    const DatosFuncionValor escalon = Escalon();
    QImage imagen(TamanoImagenInforme(), QImage::Format_RGB32);
    for (auto _ : estado) {
        for (int i = 0; i < 1000; ++i) {
            QPainter pintor(&imagen);
            PintarDibujo(pintor, DibujarInforme(i % 2 ? escalon : continua), imagen.rect());
        }
        benchmark::DoNotOptimize(imagen.constBits());
    }
}
BENCHMARK(BM_MilImagenesInforme)->Unit(benchmark::kMillisecond);

// Un millón de evaluaciones de V(x) sobre el recorrido.
void BM_MillonValores(benchmark::State &estado)
{
    const CurvaValor curva = PrepararCurva(0, 100, 50, 0.5, 3);
    for (auto _ : estado) {
        double suma = 0.0;
        for (int i = 0; i < 1000000; ++i)
            suma += curva.Valor(i * 1e-4);
        benchmark::DoNotOptimize(suma);
    }
}
BENCHMARK(BM_MillonValores)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
