// Archivos que no son lo que parecen: textos de varias líneas de versiones anteriores, lo que no
// es un modelo, archivos enormes, tuberías, sin permiso de lectura, sin memoria, formas que
// hacían recorrer el archivo una y otra vez, y un modelo hostil que rompía el guardado.

#include "CarpetaTemporal.h"
#include "ModelosDePrueba.h"
#include "ServiciosGuionados.h"

#include "model/ArchivoModelo.h"
#include "model/Cifrado.h"
#include "model/SeccionRequerimientos.h"
#include "model/SeccionesComponentesEtapas.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using Mensajes::Respuesta;

namespace {

const QString kNoValido = QStringLiteral("Fichero no válido o formato de datos incorrecto.");

class PruebasArchivosRaros : public ::testing::Test {
protected:
    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba s;
    QString Ruta(const QString &nombre) const { return carpeta.Raiz() + QLatin1Char('/') + nombre; }

    static DatosModelo Vacio()
    {
        DatosModelo m;
        PrepararModeloVacio(m);
        return m;
    }
};

// Quita mientras vive los privilegios que dejan a root leer cualquier archivo, para que el
// permiso de lectura cuente también cuando las pruebas corren como root.
class SinPrivilegiosDeLectura {
public:
    SinPrivilegiosDeLectura()
    {
        m_cabecera.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &m_cabecera, m_antes) != 0)
            return;
        __user_cap_data_struct despues[2] = {m_antes[0], m_antes[1]};
        despues[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_cambiado = syscall(SYS_capset, &m_cabecera, despues) == 0;
    }
    ~SinPrivilegiosDeLectura()
    {
        if (m_cambiado)
            syscall(SYS_capset, &m_cabecera, m_antes);
    }

private:
    __user_cap_header_struct m_cabecera{};
    __user_cap_data_struct m_antes[2]{};
    bool m_cambiado = false;
};

} // namespace

// Un modelo escrito por una versión anterior, que no escapaba los saltos de línea, con la
// descripción en varias líneas, una de ellas en blanco: se lee como lo leía ella (sólo la
// primera línea), sin basura, y se guarda limpio.
TEST_F(PruebasArchivosRaros, TextosDeVariasLineasDeUnaVersionAnterior)
{
    QByteArray plano = LeerBytes(DatoPrueba(QStringLiteral("modelo/completo.zvm.txt")));
    plano.replace("MOD_DSC = Modelo de prueba\r\n", "MOD_DSC = primera\r\nsegunda linea\r\n\r\ntercera\r\n");
    plano.replace("REQ_R1_NOM = Sostenibilidad\r\n", "REQ_R1_NOM = Sostenibilidad\r\n\r\n");
    const QString ruta = Ruta(QStringLiteral("legado.zvm"));
    EscribirBytes(ruta, CodificarTexto(plano));
    DatosModelo m = Vacio();
    ASSERT_EQ(CargarModelo(m, ruta), ResultadoCarga::Correcto);
    EXPECT_EQ(m.Descripcion, QStringLiteral("primera"));
    EXPECT_EQ(m.Compilacion.RutaCompilado, QStringLiteral("/home/u/compilado.zvc"));
    EXPECT_EQ(m.Requerimientos[1].Nombre, QStringLiteral("Sostenibilidad"));
    EXPECT_EQ(m.Requerimientos[1].Descripcion, QStringLiteral("Descripción de Sostenibilidad"));
    EXPECT_EQ(m.Etapas[11], QStringLiteral("Etapa 11"));
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());

    // Lo que se guarda después ya no lleva ninguna de esas líneas.
    DatosModelo copia = m;
    ASSERT_TRUE(GuardarModelo(copia, ruta));
    const TextoLineas texto = DecodificarTexto(LeerBytes(ruta));
    for (int i = 0; i < texto.Cantidad(); ++i)
        EXPECT_FALSE(texto.Linea(i).contains("linea") || texto.Linea(i).contains("tercera")) << i;
    DatosModelo otra = Vacio();
    ASSERT_EQ(CargarModelo(otra, ruta), ResultadoCarga::Correcto);
    EXPECT_EQ(otra, m);
}

// Textos que, cifrados, dan retornos de carro y saltos de línea dentro de la línea: se guardan
// y vuelven enteros.
TEST_F(PruebasArchivosRaros, TextosConCodigosQueCifradosDanFinesDeLinea)
{
    DatosModelo m = ModeloCompleto();
    m.Nombre = TextoDeBytes("Ca\xA0\xA0\x96\xA8" "0 fin");
    QByteArray alto;
    for (int i = 0; i < 120; ++i)
        alto.append(static_cast<char>(143 + i % 29));
    m.Descripcion = TextoDeBytes(alto) + QStringLiteral("\r\nfin");
    m.Etapas[1] = TextoDeBytes("\x92\x93\x94\x95\x96\x97\x98\x99\xA0\xAA\xAB");
    m.Componentes[1].Subcomponentes[1].Nombre = TextoDeBytes(alto.left(57));
    const QString ruta = Ruta(QStringLiteral("m.zvm"));
    DatosModelo copia = m;
    ASSERT_TRUE(GuardarModelo(copia, ruta));
    DatosModelo leido = Vacio();
    ASSERT_EQ(CargarModelo(leido, ruta), ResultadoCarga::Correcto);
    EXPECT_EQ(leido.Nombre, m.Nombre);
    EXPECT_EQ(leido.Descripcion, m.Descripcion);
    EXPECT_EQ(leido.Etapas, m.Etapas);
    EXPECT_EQ(leido.Componentes[1].Subcomponentes[1].Nombre, m.Componentes[1].Subcomponentes[1].Nombre);
    EXPECT_EQ(leido.NumEtapas, Num(11));
}

// Lo que no empieza por la cabecera de un modelo, lo que es demasiado grande y lo que no es un
// archivo regular se rechaza con un solo aviso y sin leer nada.
TEST_F(PruebasArchivosRaros, LoQueNoEsUnModeloSeRechaza)
{
    EscribirBytes(Ruta(QStringLiteral("texto.zvm")), "Hola, esto es una nota.\r\nNada más.\r\n");
    QByteArray azar;
    for (int i = 0; i < 4000; ++i)
        azar.append(static_cast<char>((i * 7919 + 13) % 256));
    EscribirBytes(Ruta(QStringLiteral("azar.zvm")), azar);
    const QByteArray plano = LeerBytes(DatoPrueba(QStringLiteral("modelo/completo.zvm.txt")));
    EscribirBytes(Ruta(QStringLiteral("sin_cabecera.zvm")), CodificarTexto(plano.sliced(plano.indexOf('\n') + 1)));
    EscribirBytes(Ruta(QStringLiteral("cabecera_plana.zvm")), "*****ETAPAS*****\r\nETA_NUM = 1\r\nETA_NOM1 = x\r\n");
    QFile::copy(DatoPrueba(QStringLiteral("modelo/orden.req")), Ruta(QStringLiteral("plantilla.zvm")));
    // Disperso: ocupa 600 MB sin ocupar disco.
    {
        QFile enorme(Ruta(QStringLiteral("enorme.zvm")));
        ASSERT_TRUE(enorme.open(QIODevice::WriteOnly));
        enorme.write(CodificarLinea("*****MODELO*****") + "\r\n\r\n");
        ASSERT_TRUE(enorme.resize(qint64(600) * 1024 * 1024));
    }
    ASSERT_EQ(mkfifo(QFile::encodeName(Ruta(QStringLiteral("tuberia.zvm"))).constData(), 0600), 0);
    QDir(carpeta.Raiz()).mkdir(QStringLiteral("carpeta.zvm"));

    const QString rutas[] = {Ruta(QStringLiteral("texto.zvm")),         Ruta(QStringLiteral("azar.zvm")),
                             Ruta(QStringLiteral("sin_cabecera.zvm")),  Ruta(QStringLiteral("cabecera_plana.zvm")),
                             Ruta(QStringLiteral("plantilla.zvm")),     Ruta(QStringLiteral("enorme.zvm")),
                             Ruta(QStringLiteral("tuberia.zvm")),       Ruta(QStringLiteral("carpeta.zvm")),
                             QStringLiteral("/dev/zero")};
    for (const QString &ruta : rutas) {
        DatosModelo m = Vacio();
        m.Nombre = QStringLiteral("lo que había");
        const DatosModelo antes = m;
        s.mensajes.Responder(Respuesta::Aceptar);
        EXPECT_EQ(CargarModelo(m, ruta), ResultadoCarga::Anulado) << ruta.toStdString();
        ASSERT_EQ(s.mensajes.Pedidos().size(), 1) << ruta.toStdString();
        EXPECT_EQ(s.mensajes.Ultimo().texto, kNoValido) << ruta.toStdString();
        EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX: Error."));
        EXPECT_EQ(s.mensajes.Ultimo().icono, Mensajes::Icono::Critico);
        EXPECT_EQ(s.mensajes.Ultimo().botones, Mensajes::Botones::Aceptar);
        EXPECT_EQ(m, antes) << ruta.toStdString();
        s.mensajes.Olvidar();
    }
}

// Una plantilla sin la cabecera de su sección (o con la de otra) se rechaza con su aviso.
TEST_F(PruebasArchivosRaros, PlantillaSinSuCabeceraSeRechaza)
{
    const QString modelo = DatoPrueba(QStringLiteral("modelo/completo.zvm"));
    const QString componentes = DatoPrueba(QStringLiteral("modelo/componentes.cmp"));
    const QString sinCabecera = Ruta(QStringLiteral("sin.fva"));
    const QByteArray funcion = LeerBytes(DatoPrueba(QStringLiteral("modelo/puntuacion.fva.txt")));
    EscribirBytes(sinCabecera, CodificarTexto(funcion.sliced(funcion.indexOf('\n') + 1)));
    struct Caso {
        const char *nombre;
        std::function<bool()> cargar;
        QString segunda;
    };
    DatosModelo m = ModeloCompleto();
    const DatosModelo antes = m;
    DatosFuncionValor f = FuncionDeTipo(fContinua);
    const Caso casos[] = {
        {"modelo como requerimientos", [&] { return CargarRequerimientos(m, modelo); },
         QStringLiteral("No se ha podido cargar el árbol de requerimientos.")},
        {"componentes como requerimientos", [&] { return CargarRequerimientos(m, componentes); },
         QStringLiteral("No se ha podido cargar el árbol de requerimientos.")},
        {"modelo como componentes", [&] { return CargarComponentes(m, modelo); },
         QStringLiteral("No se ha podido cargar el árbol de componentes.")},
        {"modelo como etapas", [&] { return CargarEtapas(m, modelo); },
         QStringLiteral("No se ha podido cargar la plantilla de etapas.")},
        {"función sin cabecera", [&] { return CargarFuncionValor(f, sinCabecera); },
         QStringLiteral("No se ha podido cargar la función de valor.")},
    };
    for (const Caso &c : casos) {
        s.mensajes.Responder(Respuesta::Aceptar);
        EXPECT_FALSE(c.cargar()) << c.nombre;
        ASSERT_EQ(s.mensajes.Pedidos().size(), 1) << c.nombre;
        EXPECT_EQ(s.mensajes.Ultimo().texto, kNoValido + QStringLiteral("\r\n") + c.segunda) << c.nombre;
        s.mensajes.Olvidar();
    }
    EXPECT_EQ(m.Requerimientos, antes.Requerimientos);
    EXPECT_EQ(f, FuncionDeTipo(fContinua));
    // Con su cabecera, la plantilla de función se lee.
    EXPECT_TRUE(CargarFuncionValor(f, DatoPrueba(QStringLiteral("modelo/puntuacion.fva"))));
    EXPECT_EQ(f.Tipo, fPuntuacion);
}

TEST_F(PruebasArchivosRaros, SinPermisoDeLecturaEsError70)
{
    const QString ruta = Ruta(QStringLiteral("cerrado.zvm"));
    QFile::copy(DatoPrueba(QStringLiteral("modelo/completo.zvm")), ruta);
    ASSERT_EQ(chmod(QFile::encodeName(ruta).constData(), 0), 0);
    SinPrivilegiosDeLectura sinPrivilegios;
    s.mensajes.Responder(Respuesta::Anular);
    DatosModelo m = Vacio();
    EXPECT_EQ(CargarModelo(m, ruta), ResultadoCarga::Anulado);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto, QStringLiteral("Error 70 al cargar el modelo.\nPermiso denegado"));
}

// Sin memoria para el contenido del archivo la lectura falla con su mensaje y el programa sigue.
TEST_F(PruebasArchivosRaros, SinMemoriaLaLecturaFallaSinAbortar)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "El límite de memoria virtual no cabe con AddressSanitizer";
#endif
    const QString ruta = Ruta(QStringLiteral("grande.zvm"));
    {
        QFile grande(ruta);
        ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
        grande.write(CodificarLinea("*****MODELO*****") + "\r\n\r\n");
        ASSERT_TRUE(grande.resize(qint64(400) * 1024 * 1024));
    }
    long paginas = 0;
    QFile statm(QStringLiteral("/proc/self/statm"));
    ASSERT_TRUE(statm.open(QIODevice::ReadOnly));
    paginas = statm.readAll().split(' ').value(0).toLong();
    rlimit anterior{};
    getrlimit(RLIMIT_AS, &anterior);
    rlimit limite = anterior;
    limite.rlim_cur = static_cast<rlim_t>(paginas) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t(128) << 20);
    s.mensajes.Responder(Respuesta::Omitir);
    DatosModelo m = Vacio();
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limite), 0);
    const ResultadoCarga resultado = CargarModelo(m, ruta);
    setrlimit(RLIMIT_AS, &anterior);
    EXPECT_EQ(resultado, ResultadoCarga::Anulado);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto, QStringLiteral("Error 7 al cargar el modelo.\nMemoria insuficiente"));
}

// Un modelo plano cuyos signos de límite llevan el escape de saltos de línea: se abre, se guarda
// y se vuelve a abrir igual (antes el guardado escribía fuera de su búfer).
TEST_F(PruebasArchivosRaros, SignosEscapadosNoRompenElGuardado)
{
    DatosModelo m = Vacio();
    ASSERT_EQ(CargarModelo(m, DatoPrueba(QStringLiteral("hostil/signo_escapado.zvm"))), ResultadoCarga::Correcto);
    const DatosFuncionValor &f = m.Requerimientos[1].Criterios[1].Indicadores[1].FuncionValor;
    // Una palabra de signo que no es un signo da el signo por defecto de cada lado.
    EXPECT_TRUE(f.LimiteInferior.Texto().startsWith(u'<')) << f.LimiteInferior.Texto().toStdString();
    EXPECT_TRUE(f.LimiteSuperior.Texto().startsWith(u'>')) << f.LimiteSuperior.Texto().toStdString();
    const QString ruta = Ruta(QStringLiteral("guardado.zvm"));
    DatosModelo copia = m;
    ASSERT_TRUE(GuardarModelo(copia, ruta));
    DatosModelo otra = Vacio();
    ASSERT_EQ(CargarModelo(otra, ruta), ResultadoCarga::Correcto);
    EXPECT_EQ(otra, m);
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    // Un signo que no es "=", "<" ni ">" no llega al archivo: el extremo se escribe sin signo.
    copia.Requerimientos[1].Criterios[1].Indicadores[2].FuncionValor.LimiteInferior = Txt(QStringLiteral("\n5"));
    ASSERT_TRUE(GuardarModelo(copia, ruta));
    EXPECT_EQ(DecodificarTexto(LeerBytes(ruta)).Cantidad(), DecodificarTexto(LeerBytes(ruta)).Datos().count("\r\n\r\n"));
    ASSERT_EQ(CargarModelo(otra, ruta), ResultadoCarga::Correcto);
    EXPECT_EQ(otra.Requerimientos[1].Criterios[1].Indicadores[2].FuncionValor.LimiteInferior, Txt(QStringLiteral("<5")));
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

// Formas que obligaban a recorrer el archivo entero por cada clave: dan lo mismo que dirían
// sus claves, y la búsqueda pasa al índice en lugar de seguir recorriendo.
TEST_F(PruebasArchivosRaros, ComponentesAlReves)
{
    constexpr int n = 32767;
    EscritorLineas e(true);
    e.Cabecera("MODELO");
    e.Texto("MOD_NOM", QStringLiteral("Al revés"));
    e.Cabecera("COMPONENTES");
    e.Entero("CMP_NUM", n);
    for (int i = n; i >= 1; --i) {
        e.Texto(Clave("CMP_C") << i << "_NOM", QStringLiteral("Componente %1").arg(i));
        e.Entero(Clave("CMP_C") << i << "_NUM", i == 5 ? 1 : 0);
        if (i == 5)
            e.Texto("CMP_S1C5_NOM", QStringLiteral("Sub"));
    }
    e.Cabecera("ETAPAS");
    e.Entero("ETA_NUM", 1);
    e.Texto("ETA_NOM1", QStringLiteral("Única"));
    const TextoLineas texto = DecodificarTexto(e.Datos());
    LectorClaves l(texto);
    DatosModelo m = Vacio();
    ASSERT_TRUE(LeerComponentes(l, m));
    ASSERT_TRUE(LeerEtapas(l, m));
    EXPECT_TRUE(l.PorIndice());
    ASSERT_EQ(m.NumComponentes, Num(n));
    for (int i : {1, 2, 9, 10, 100, 12345, n})
        EXPECT_EQ(m.Componentes[i].Nombre, QStringLiteral("Componente %1").arg(i)) << i;
    EXPECT_EQ(m.Componentes[5].Subcomponentes[1].Nombre, QStringLiteral("Sub"));
    EXPECT_EQ(m.Etapas[1], QStringLiteral("Única"));
}

TEST_F(PruebasArchivosRaros, EtapasQueNoEstan)
{
    constexpr int n = 32767;
    EscritorLineas e;
    e.Cabecera("ETAPAS");
    e.Entero("ETA_NUM", n);
    e.Texto("ETA_NOM2", QStringLiteral("segunda"));
    for (int i = 1; i <= n; ++i)
        e.Texto(Clave("ETA_OTRA") << i, QStringLiteral("relleno"));
    const TextoLineas texto = TextoLineas::DePlano(e.Datos());
    LectorClaves l(texto);
    DatosModelo m = Vacio();
    ASSERT_TRUE(LeerEtapas(l, m));
    EXPECT_TRUE(l.PorIndice());
    ASSERT_EQ(m.Etapas.Superior(), n);
    EXPECT_TRUE(m.Etapas[1].isEmpty());
    EXPECT_EQ(m.Etapas[2], QStringLiteral("segunda"));
    EXPECT_TRUE(m.Etapas[n].isEmpty());
}

// Sobre un archivo escrito por el programa, la búsqueda en el índice da lo mismo que la
// búsqueda recorriendo.
TEST_F(PruebasArchivosRaros, ElIndiceDaLoMismoQueRecorrer)
{
    const TextoLineas texto = DecodificarTexto(LeerBytes(DatoPrueba(QStringLiteral("modelo/completo.zvm"))));
    const auto leer = [&](bool soloIndice) {
        LectorClaves l(texto);
        if (soloIndice)
            l.PasarAlIndice();
        DatosModelo m = Vacio();
        m.Nombre = l.Texto("MOD_NOM");
        m.Ejes.EjeZ = l.Texto("MOD_EJZ");
        LeerRequerimientos(l, m);
        LeerComponentes(l, m);
        LeerEtapas(l, m);
        EXPECT_EQ(l.PorIndice(), soloIndice);
        return m;
    };
    const DatosModelo recorriendo = leer(false);
    EXPECT_EQ(recorriendo.Etapas[10], QStringLiteral("Etapa 10"));
    EXPECT_EQ(leer(true), recorriendo);
}
