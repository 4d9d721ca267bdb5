// Guardar y abrir un modelo de 10.000 indicadores frente a dos suelos: el de bytes (leer el
// archivo en un búfer ya reservado y descifrar cada byte en otro, con la clave empezando de nuevo
// en cada CRLF) y el de líneas (leer y partir en líneas descifradas, como hace la apertura).
// Además, dos archivos hechos a propósito frente a la apertura de un archivo normal del mismo
// tamaño: 32.767 componentes en orden inverso, y un recuento de etapas cuyas claves no están.
// Guardar y abrir se miden como los hacen las órdenes, con la huella del archivo, y la huella
// también sola. Imprime los tiempos y las razones.

#include "model/ArchivoModelo.h"
#include "model/Cifrado.h"
#include "platform/Mensajes.h"
#include "shell/ComandosModelo.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "ArbolMedida.h"
#include "Medias.h"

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
    LlenarRequerimientosMedida(m, kRamas, kRamas, PrepararNodo,
                               [](DatosFuncionValor &f, int) { PrepararFuncion(f); });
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

// Un modelo con sólo componentes: 32.767, en orden o al revés (mismo tamaño).
QByteArray ModeloComponentes(bool alReves)
{
    constexpr int n = 32767;
    EscritorLineas e(true);
    e.Cabecera("MODELO");
    e.Texto("MOD_NOM", QStringLiteral("Componentes"));
    e.Cabecera("REQUERIMIENTOS");
    e.Linea("REQ_NUMR", "0");
    e.Cabecera("COMPONENTES");
    e.Entero("CMP_NUM", n);
    for (int k = 1; k <= n; ++k) {
        const int i = alReves ? n + 1 - k : k;
        e.Texto(Clave("CMP_C") << i << "_NOM", QStringLiteral("Componente %1").arg(i, 5, 10, QLatin1Char('0')));
        e.Entero(Clave("CMP_C") << i << "_NUM", 0);
    }
    e.Cabecera("ETAPAS");
    e.Entero("ETA_NUM", 1);
    e.Texto("ETA_NOM1", QStringLiteral("Uso"));
    return e.Tomar();
}

// Un modelo de unos 8 MB con 32.767 etapas: con sus nombres, o con otras claves en su lugar
// (de modo que ninguna clave de etapa está en el archivo).
QByteArray ModeloEtapas(bool faltan)
{
    constexpr int n = 32767;
    const QString relleno(230, u'x');
    EscritorLineas e(true);
    e.Cabecera("MODELO");
    e.Texto("MOD_NOM", QStringLiteral("Etapas"));
    e.Cabecera("REQUERIMIENTOS");
    e.Linea("REQ_NUMR", "0");
    e.Cabecera("COMPONENTES");
    e.Entero("CMP_NUM", 0);
    e.Cabecera("ETAPAS");
    e.Entero("ETA_NUM", n);
    for (int k = 1; k <= n; ++k)
        e.Texto(Clave(faltan ? "ETA_XXX" : "ETA_NOM") << k, relleno);
    return e.Tomar();
}

struct Entorno {
    QTemporaryDir dir;
    DatosModelo modelo = ModeloGrande();
    QString ruta = dir.filePath(QStringLiteral("grande.zvm"));
    QString componentesEnOrden = dir.filePath(QStringLiteral("componentes.zvm"));
    QString componentesAlReves = dir.filePath(QStringLiteral("componentes_al_reves.zvm"));
    QString etapas = dir.filePath(QStringLiteral("etapas.zvm"));
    QString etapasQueFaltan = dir.filePath(QStringLiteral("etapas_que_faltan.zvm"));
};

Entorno &Comun()
{
    static Entorno entorno;
    return entorno;
}

// Los cuadros de mensaje contestan solos: una medición nunca espera a nadie.
class MensajesMudos final : public Mensajes::Servicio {
public:
    Mensajes::Respuesta Mostrar(const Mensajes::Peticion &p) override
    {
        return p.botones == Mensajes::Botones::AnularReintentarOmitir ? Mensajes::Respuesta::Omitir
                                                                       : Mensajes::Respuesta::Aceptar;
    }
};

// "Guardar" a la ruta conocida: mira antes la huella del archivo que hay (otro pudo escribirlo) y
// escribe el modelo tomando la de lo escrito, como la orden del programa.
void BM_Guardar(benchmark::State &estado)
{
    Entorno &e = Comun();
    for (auto _ : estado) {
        estado.PauseTiming();
        DatosModelo copia = e.modelo;
        estado.ResumeTiming();
        if (ComandosModelo::CambiadoEnDisco(copia) || !ComandosModelo::EscribirModeloEn(copia, e.ruta))
            estado.SkipWithError("no se pudo guardar");
        estado.PauseTiming();
        e.modelo.Huella = copia.Huella;
        estado.ResumeTiming();
    }
}

// Sólo la huella del archivo del modelo, que se toma entera en cada "Abrir" y en cada "Guardar"
// a la ruta conocida.
void BM_Huella(benchmark::State &estado)
{
    Entorno &e = Comun();
    for (auto _ : estado)
        benchmark::DoNotOptimize(HuellaDe(e.ruta));
}

void BM_Abrir(benchmark::State &estado) { MedirAbrir(estado, Comun().ruta); }
void BM_AbrirComponentesEnOrden(benchmark::State &estado) { MedirAbrir(estado, Comun().componentesEnOrden); }
void BM_AbrirComponentesAlReves(benchmark::State &estado) { MedirAbrir(estado, Comun().componentesAlReves); }
void BM_AbrirEtapas(benchmark::State &estado) { MedirAbrir(estado, Comun().etapas); }
void BM_AbrirEtapasQueFaltan(benchmark::State &estado)
{
    MedirAbrir(estado, Comun().etapasQueFaltan, ResultadoCarga::Parcial);
}

// Suelo de líneas: leer el archivo y partirlo en líneas descifradas.
void BM_SueloLineas(benchmark::State &estado)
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

// Los dos búferes del suelo de bytes: reservados y tocados una vez, antes de cualquier medida.
QByteArray BuferLeido;
QByteArray BuferDescifrado;

// Suelo de bytes: leer en un búfer reservado antes de medir y descifrar cada byte en otro.
void BM_SueloBytes(benchmark::State &estado)
{
    Entorno &e = Comun();
    const QByteArray nombre = QFile::encodeName(e.ruta);
    const qint64 tamano = BuferLeido.size();
    QByteArray &leido = BuferLeido;
    QByteArray &descifrado = BuferDescifrado;
    for (auto _ : estado) {
        const int fd = ::open(nombre.constData(), O_RDONLY);
        qint64 total = 0;
        while (total < tamano) {
            const ssize_t n = ::read(fd, leido.data() + total, static_cast<size_t>(tamano - total));
            if (n <= 0)
                break;
            total += n;
        }
        ::close(fd);
        const auto *origen = reinterpret_cast<const unsigned char *>(leido.constData());
        auto *destino = reinterpret_cast<unsigned char *>(descifrado.data());
        int k = 0;
        for (qint64 i = 0; i < total; ++i) {
            const unsigned char c = origen[i];
            if (c == '\r' && i + 1 < total && origen[i + 1] == '\n') {
                destino[i] = '\r';
                destino[++i] = '\n';
                k = 0;
                continue;
            }
            int v = c - static_cast<unsigned char>(kClaveCifrado[k]);
            if (v <= 0)
                v += 255;
            destino[i] = static_cast<unsigned char>(v);
            if (++k == kLargoClaveCifrado)
                k = 0;
        }
        benchmark::DoNotOptimize(descifrado.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_Guardar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Abrir)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Huella)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SueloLineas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SueloBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AbrirComponentesEnOrden)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AbrirComponentesAlReves)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AbrirEtapas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AbrirEtapasQueFaltan)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication aplicacion(argc, argv);
    QLocale::setDefault(QLocale::c());
    MensajesMudos mensajes;
    Mensajes::Instalar(&mensajes);
    benchmark::Initialize(&argc, argv);
    // Primer guardado fuera de la medida: deja los archivos que abren las demás mediciones.
    {
        Entorno &e = Comun();
        const auto escribir = [](const QString &ruta, const QByteArray &bytes) {
            QFile f(ruta);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        if (!ComandosModelo::EscribirModeloEn(e.modelo, e.ruta) || !escribir(e.componentesEnOrden, ModeloComponentes(false))
            || !escribir(e.componentesAlReves, ModeloComponentes(true)) || !escribir(e.etapas, ModeloEtapas(false))
            || !escribir(e.etapasQueFaltan, ModeloEtapas(true))) {
            std::fprintf(stderr, "No se pudieron preparar los archivos de medida\n");
            return 1;
        }
    }
    const qint64 tamanoModelo = QFile(Comun().ruta).size();
    BuferLeido.fill('\0', tamanoModelo);
    BuferDescifrado.fill('\0', tamanoModelo);
    RecogidaMedias medias;
    benchmark::RunSpecifiedBenchmarks(&medias);
    const auto tamano = [](const QString &ruta) { return QFile(ruta).size() / 1048576.0; };
    const Entorno &e = Comun();
    std::printf("\nModelo de medida: %.1f MB\n", tamano(e.ruta));
    std::printf("Guardar: %.1f ms   Abrir: %.1f ms   Suelo de bytes: %.1f ms   Suelo de líneas: %.1f ms\n",
                medias.Media("BM_Guardar"), medias.Media("BM_Abrir"), medias.Media("BM_SueloBytes"),
                medias.Media("BM_SueloLineas"));
    std::printf("Abrir/suelo de bytes: %.2f   Guardar/suelo de bytes: %.2f   (objetivo: 6 o menos)\n",
                medias.Razon("BM_Abrir", "BM_SueloBytes"), medias.Razon("BM_Guardar", "BM_SueloBytes"));
    std::printf("Huella: %.2f ms   Huella/abrir: %.3f   Huella/guardar: %.3f\n", medias.Media("BM_Huella"),
                medias.Razon("BM_Huella", "BM_Abrir"), medias.Razon("BM_Huella", "BM_Guardar"));
    std::printf("Abrir/suelo de líneas: %.2f   Guardar/suelo de líneas: %.2f\n", medias.Razon("BM_Abrir", "BM_SueloLineas"),
                medias.Razon("BM_Guardar", "BM_SueloLineas"));
    std::printf("Componentes al revés (%.1f MB) / en orden: %.2f\n", tamano(e.componentesAlReves),
                medias.Razon("BM_AbrirComponentesAlReves", "BM_AbrirComponentesEnOrden"));
    std::printf("Etapas que faltan (%.1f MB) / etapas presentes (%.1f MB): %.2f\n", tamano(e.etapasQueFaltan),
                tamano(e.etapas), medias.Razon("BM_AbrirEtapasQueFaltan", "BM_AbrirEtapas"));
    benchmark::Shutdown();
    return 0;
}
