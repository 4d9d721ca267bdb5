#include "CarpetaTemporal.h"
#include "shell/Esperar.h"
#include "shell/InstanciaUnica.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Segundero de prueba: da en orden los segundos de la lista, uno por vistazo. Si se le piden
// más de los que tiene, la prueba falla y el segundero sigue cambiando, para no colgarla.
struct SegunderoGuionado {
    QList<int> segundos;
    int vistazos = 0;
    int operator()()
    {
        const int i = vistazos++;
        if (i < segundos.size())
            return segundos.at(i);
        ADD_FAILURE() << "Vistazo " << vistazos << " de un segundero de " << segundos.size();
        return 100 + i;
    }
};

} // namespace

TEST(Esperar, ConCeroVuelveEnSeguidaSinMirarElReloj)
{
    QObject contexto;
    bool atendido = false;
    QTimer::singleShot(0, &contexto, [&] { atendido = true; });
    for (int cambios : {0, -1}) {
        SegunderoGuionado segundero;
        Esperar(cambios, std::ref(segundero));
        EXPECT_EQ(segundero.vistazos, 0) << cambios;
    }
    EXPECT_FALSE(atendido);
}

TEST(Esperar, VuelveAlCambiarElSegunderoLasVecesPedidasYAtiendeLosEventos)
{
    struct Fila {
        const char *nombre;
        int cambios;
        QList<int> segundos; // el primero es el de partida
    };
    const Fila filas[] = {
        {"un cambio", 1, {7, 7, 7, 8}},
        {"el paso de 59 a 0 es un cambio", 1, {59, 59, 0}},
        {"dos cambios", 2, {30, 31, 31, 31, 32}},
        {"tres cambios seguidos", 3, {5, 6, 7, 8}},
    };
    for (const Fila &f : filas) {
        SCOPED_TRACE(f.nombre);
        QObject contexto;
        bool atendido = false;
        QTimer::singleShot(0, &contexto, [&] { atendido = true; });
        SegunderoGuionado segundero{f.segundos};
        Esperar(f.cambios, std::ref(segundero));
        // Vuelve en el vistazo del último cambio, ni antes ni después.
        EXPECT_EQ(segundero.vistazos, f.segundos.size());
        EXPECT_TRUE(atendido);
    }
}

namespace {

QString Candado(const QTemporaryDir &carpeta)
{
    return carpeta.filePath(QStringLiteral("trazalvo.lock"));
}

// Primera línea del candado: el número del proceso que lo tiene.
qint64 DuenoDelCandado(const QString &ruta)
{
    const QList<QByteArray> lineas = LeerBytes(ruta).split('\n');
    return lineas.isEmpty() ? -1 : lineas.first().toLongLong();
}

} // namespace

TEST(InstanciaUnica, LaSegundaVeQueLaPrimeraSigueAbierta)
{
    QTemporaryDir carpeta;
    const QString ruta = Candado(carpeta);
    InstanciaUnica primera(ruta);
    EXPECT_FALSE(primera.OtraInstanciaAbierta());
    {
        InstanciaUnica segunda(ruta);
        EXPECT_TRUE(segunda.OtraInstanciaAbierta());
    }
    EXPECT_FALSE(primera.OtraInstanciaAbierta());
}

TEST(InstanciaUnica, ElCandadoSeSueltaAlTerminar)
{
    QTemporaryDir carpeta;
    const QString ruta = Candado(carpeta);
    {
        InstanciaUnica primera(ruta);
        EXPECT_FALSE(primera.OtraInstanciaAbierta());
    }
    EXPECT_FALSE(QFile::exists(ruta));
    InstanciaUnica despues(ruta);
    EXPECT_FALSE(despues.OtraInstanciaAbierta());
}

TEST(InstanciaUnica, ElCandadoDeUnProcesoCaidoSeRecupera)
{
    // Un programa que se cayó deja su candado escrito, con un proceso que ya no existe.
    QTemporaryDir carpeta;
    const QString ruta = Candado(carpeta);
    const QByteArray muerto = QByteArrayLiteral("2147483646");
    EscribirBytes(ruta, muerto + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
                            + QSysInfo::machineHostName().toUtf8() + '\n');
    ASSERT_TRUE(QFile::exists(ruta));

    InstanciaUnica nueva(ruta);
    EXPECT_FALSE(nueva.OtraInstanciaAbierta());
    // El candado es ahora de este proceso, y una instancia más sí lo encuentra ocupado.
    EXPECT_EQ(DuenoDelCandado(ruta), QCoreApplication::applicationPid());
    InstanciaUnica otra(ruta);
    EXPECT_TRUE(otra.OtraInstanciaAbierta());
}

TEST(InstanciaUnica, UnCandadoQueNoSePuedeCrearNoImpideArrancar)
{
    // Ni una carpeta que falta ni una "carpeta" que es un archivo (tampoco para root) dejan
    // escribir el candado: el programa arranca sin preguntar por otra instancia.
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("soy_un_archivo"));
    EscribirBytes(archivo, QByteArrayLiteral("x"));
    const QString rutas[] = {
        carpeta.filePath(QStringLiteral("no_existe/trazalvo.lock")),
        archivo + QStringLiteral("/trazalvo.lock"),
    };
    for (const QString &ruta : rutas) {
        SCOPED_TRACE(ruta.toStdString());
        InstanciaUnica instancia(ruta);
        EXPECT_FALSE(instancia.OtraInstanciaAbierta());
        EXPECT_FALSE(QFile::exists(ruta));
    }
}

TEST(InstanciaUnica, LaRutaPorDefectoEstaEnLaCarpetaDeEjecucion)
{
    EXPECT_TRUE(InstanciaUnica::RutaPorDefecto().endsWith(QStringLiteral("/trazalvo.lock")));
}
