#include "CarpetaTemporal.h"

#include "model/ArchivoModelo.h"
#include "model/Cifrado.h"
#include "platform/Mensajes.h"

#include <QRandomGenerator>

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

} // namespace

// Variantes truncadas y con bytes cambiados de un modelo válido, cifrado y en claro: cada una
// se carga o se avisa, sin romperse, sin colgarse y sin pedir memoria desproporcionada.
TEST(Robustez, VariantesDanadasDeUnModeloValido)
{
    CarpetaProgramaTemporal carpeta;
    MensajesOmitir mensajes;
    Mensajes::Servicio *anterior = Mensajes::Actual();
    Mensajes::Instalar(&mensajes);

    const QByteArray cifrado = LeerBytes(DatoPrueba(QStringLiteral("modelo/completo.zvm")));
    const QByteArray plano = LeerBytes(DatoPrueba(QStringLiteral("modelo/completo.zvm.txt")));
    ASSERT_FALSE(cifrado.isEmpty());
    const QString ruta = carpeta.Raiz() + QStringLiteral("/variante.zvm");
    QRandomGenerator azar(20240312);
    const long memoriaInicial = MemoriaMaximaKb();
    int variantes = 0;
    const auto probar = [&](const QByteArray &bytes) {
        EscribirBytes(ruta, bytes);
        DatosModelo m;
        PrepararModeloVacio(m);
        CargarModelo(m, ruta);
        ++variantes;
    };
    for (const QByteArray &base : {cifrado, plano}) {
        for (qsizetype corte = 0; corte < base.size(); corte += 13)
            probar(base.left(corte));
        for (int i = 0; i < 1200; ++i) {
            QByteArray v = base;
            const int cambios = 1 + static_cast<int>(azar.bounded(4));
            for (int c = 0; c < cambios; ++c)
                v[azar.bounded(static_cast<int>(v.size()))] = static_cast<char>(azar.bounded(256));
            probar(v);
        }
    }
    // Cifras cambiadas en el texto plano: recuentos y números enormes o negativos.
    for (int i = 0; i < 600; ++i) {
        QByteArray v = plano;
        qsizetype pos = azar.bounded(static_cast<int>(v.size()));
        while (pos < v.size() && !(v[pos] >= '0' && v[pos] <= '9'))
            ++pos;
        if (pos < v.size())
            v.insert(pos, i % 3 == 0 ? QByteArray("-") : QByteArray::number(azar.bounded(1, 99999)));
        probar(v);
    }
    Mensajes::Instalar(anterior);
    EXPECT_GT(variantes, 3000);
    EXPECT_LT(MemoriaMaximaKb() - memoriaInicial, 256L * 1024);
    EXPECT_GT(mensajes.cuadros, 0);
}
