#include "shell/Esperar.h"
#include "shell/InstanciaUnica.h"

#include <QTemporaryDir>
#include <QTime>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Esperar, ConCeroVuelveEnSeguida)
{
    bool atendido = false;
    // El temporizador muere con la prueba: si no llega a saltar aquí, no salta en la siguiente.
    QObject contexto;
    QTimer::singleShot(0, &contexto, [&] { atendido = true; });
    Esperar(0);
    EXPECT_FALSE(atendido);
}

TEST(Esperar, VuelveTrasCambiarElSegunderoYAtiendeLosEventos)
{
    bool atendido = false;
    QObject contexto;
    QTimer::singleShot(0, &contexto, [&] { atendido = true; });
    const int antes = QTime::currentTime().second();
    Esperar(1);
    EXPECT_NE(QTime::currentTime().second(), antes);
    EXPECT_TRUE(atendido);
}

TEST(InstanciaUnica, LaSegundaVeQueLaPrimeraSigueAbierta)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("trazalvo.lock"));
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
    const QString ruta = carpeta.filePath(QStringLiteral("trazalvo.lock"));
    {
        InstanciaUnica primera(ruta);
        EXPECT_FALSE(primera.OtraInstanciaAbierta());
    }
    InstanciaUnica despues(ruta);
    EXPECT_FALSE(despues.OtraInstanciaAbierta());
}

TEST(InstanciaUnica, LaRutaPorDefectoEstaEnLaCarpetaDeEjecucion)
{
    EXPECT_TRUE(InstanciaUnica::RutaPorDefecto().endsWith(QStringLiteral("/trazalvo.lock")));
}
