#include "CarpetaTemporal.h"

#include "model/ArchivoModelo.h"
#include "model/Cifrado.h"
#include "platform/Mensajes.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

// Contesta Omitir a cada error de carga y Aceptar a los avisos, y cuenta los cuadros.
class MensajesOmitir final : public Mensajes::Servicio {
public:
    Mensajes::Respuesta Mostrar(const Mensajes::Peticion &p) override
    {
        ++cuadros;
        return p.botones == Mensajes::Botones::AnularReintentarOmitir ? Mensajes::Respuesta::Omitir
                                                                       : Mensajes::Respuesta::Aceptar;
    }
    int cuadros = 0;
};

long MemoriaMaximaKb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// Cómo se abre, se guarda y se compara cada clase de archivo.
struct Clase {
    const char *nombre;
    std::function<bool(DatosModelo &, const QString &)> cargar;
    std::function<bool(DatosModelo &, const QString &)> guardar;
};

const Clase kModelo{"modelo", [](DatosModelo &m, const QString &r) { return CargarModelo(m, r) != ResultadoCarga::Anulado; },
                    [](DatosModelo &m, const QString &r) { return GuardarModelo(m, r); }};

const Clase kClases[] = {
    kModelo,
    {"requerimientos", [](DatosModelo &m, const QString &r) { return CargarRequerimientos(m, r); },
     [](DatosModelo &m, const QString &r) { return GuardarRequerimientos(m, r); }},
    {"componentes", [](DatosModelo &m, const QString &r) { return CargarComponentes(m, r); },
     [](DatosModelo &m, const QString &r) { return GuardarComponentes(m, r); }},
    {"etapas", [](DatosModelo &m, const QString &r) { return CargarEtapas(m, r); },
     [](DatosModelo &m, const QString &r) { return GuardarEtapas(m, r); }},
    // La función de una plantilla viaja en el primer indicador de un modelo vacío.
    {"función", [](DatosModelo &m, const QString &r) {
         m.Requerimientos.Dimensionar(1);
         m.Requerimientos[1].Criterios.Dimensionar(1);
         m.Requerimientos[1].Criterios[1].Indicadores.Dimensionar(1);
         return CargarFuncionValor(m.Requerimientos[1].Criterios[1].Indicadores[1].FuncionValor, r);
     },
     [](DatosModelo &m, const QString &r) {
         return GuardarFuncionValor(m.Requerimientos[1].Criterios[1].Indicadores[1].FuncionValor, r);
     }},
};

// Abre los bytes como la clase dada; si se abren, los guarda y los vuelve a abrir: lo guardado
// se lee igual que lo abierto, y nada de ello se rompe.
class Probador {
public:
    // Miles de guardados atómicos: en memoria si se puede, para no esperar al disco.
    explicit Probador(const CarpetaProgramaTemporal &carpeta)
        : m_enMemoria(QStringLiteral("/dev/shm/trazalvo-XXXXXX")),
          m_ruta((m_enMemoria.isValid() ? m_enMemoria.path() : carpeta.Raiz()) + QStringLiteral("/variante")),
          m_guardado((m_enMemoria.isValid() ? m_enMemoria.path() : carpeta.Raiz()) + QStringLiteral("/guardado"))
    {
    }
    void Probar(const Clase &clase, const QByteArray &bytes)
    {
        EscribirBytes(m_ruta, bytes);
        DatosModelo m;
        PrepararModeloVacio(m);
        ++variantes;
        if (!clase.cargar(m, m_ruta))
            return;
        DatosModelo copia = m;
        if (!clase.guardar(copia, m_guardado))
            return;
        ++guardadas;
        DatosModelo otra;
        PrepararModeloVacio(otra);
        const QByteArray primero = LeerBytes(m_guardado);
        if (clase.cargar(otra, m_guardado))
            ++releidas;
        // Guardado otra vez, lo releído da el mismo archivo.
        if (!clase.guardar(otra, m_guardado))
            return;
        const QByteArray segundo = LeerBytes(m_guardado);
        if (primero != segundo && distintas++ < 5) {
            const TextoLineas a = DecodificarTexto(primero);
            const TextoLineas b = DecodificarTexto(segundo);
            int i = 0;
            while (i < a.Cantidad() && i < b.Cantidad() && a.Linea(i) == b.Linea(i))
                ++i;
            ADD_FAILURE() << clase.nombre << ": lo guardado no se relee igual, línea " << i << ": "
                          << (i < a.Cantidad() ? a.Linea(i).toByteArray().toStdString() : "") << " | "
                          << (i < b.Cantidad() ? b.Linea(i).toByteArray().toStdString() : "");
        }
    }
    int variantes = 0;
    int guardadas = 0;
    int releidas = 0;
    int distintas = 0;

private:
    QTemporaryDir m_enMemoria;
    QString m_ruta;
    QString m_guardado;
};

void Mutar(Probador &p, const Clase &clase, const QByteArray &base, QRandomGenerator &azar, int cambiados, int paso)
{
    for (qsizetype corte = 0; corte < base.size(); corte += paso)
        p.Probar(clase, base.left(corte));
    for (int i = 0; i < cambiados; ++i) {
        QByteArray v = base;
        const int cambios = 1 + static_cast<int>(azar.bounded(4));
        for (int c = 0; c < cambios; ++c)
            v[azar.bounded(static_cast<int>(v.size()))] = static_cast<char>(azar.bounded(256));
        p.Probar(clase, v);
    }
}

} // namespace

// Variantes truncadas y con bytes cambiados de un modelo válido y de cada plantilla, cifrados y
// en claro: cada una se carga o se avisa, sin romperse, sin colgarse y sin pedir memoria
// desproporcionada; lo que se abre se guarda y se vuelve a abrir igual.
TEST(Robustez, VariantesDanadasDeUnModeloValido)
{
    CarpetaProgramaTemporal carpeta;
    MensajesOmitir mensajes;
    Mensajes::Servicio *anterior = Mensajes::Actual();
    Mensajes::Instalar(&mensajes);

    const QByteArray cifrado = LeerBytes(DatoPrueba(QStringLiteral("modelo/completo.zvm")));
    const QByteArray plano = LeerBytes(DatoPrueba(QStringLiteral("modelo/completo.zvm.txt")));
    const QByteArray hostil = LeerBytes(DatoPrueba(QStringLiteral("hostil/signo_escapado.zvm")));
    ASSERT_FALSE(cifrado.isEmpty());
    QRandomGenerator azar(20240312);
    const long memoriaInicial = MemoriaMaximaKb();
    Probador p(carpeta);
    for (const QByteArray &base : {cifrado, plano, hostil})
        Mutar(p, kModelo, base, azar, 600, 13);
    // Cifras cambiadas en el texto plano: recuentos y números enormes o negativos.
    for (int i = 0; i < 400; ++i) {
        QByteArray v = plano;
        qsizetype pos = azar.bounded(static_cast<int>(v.size()));
        while (pos < v.size() && !(v[pos] >= '0' && v[pos] <= '9'))
            ++pos;
        if (pos < v.size())
            v.insert(pos, i % 3 == 0 ? QByteArray("-") : QByteArray::number(azar.bounded(1, 99999)));
        p.Probar(kModelo, v);
    }
    // Las plantillas, cifradas y en claro.
    const std::pair<const char *, int> plantillas[] = {{"orden.req", 1}, {"componentes.cmp", 2}, {"etapas.tpa", 3},
                                                       {"optativos.fva", 4}, {"puntuacion.fva", 4}};
    for (const auto &[nombre, clase] : plantillas) {
        const QString ruta = DatoPrueba(QStringLiteral("modelo/") + QLatin1String(nombre));
        for (const QString &r : {ruta, ruta + QStringLiteral(".txt")})
            Mutar(p, kClases[clase], LeerBytes(r), azar, 150, 11);
    }
    Mensajes::Instalar(anterior);
    EXPECT_GT(p.variantes, 5000);
    EXPECT_GT(p.guardadas, 1000);
    EXPECT_EQ(p.releidas, p.guardadas);
    EXPECT_EQ(p.distintas, 0);
#if !defined(__SANITIZE_ADDRESS__)
    // La cuarentena de AddressSanitizer retiene memoria liberada: el límite sólo vale sin él.
    EXPECT_LT(MemoriaMaximaKb() - memoriaInicial, 256L * 1024);
#else
    (void)memoriaInicial;
#endif
    EXPECT_GT(mensajes.cuadros, 0);
}
