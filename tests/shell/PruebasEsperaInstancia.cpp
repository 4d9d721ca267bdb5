#include "shell/Esperar.h"
#include "shell/InstanciaUnica.h"

#include <QTemporaryDir>
#include <QTime>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Esperar, ConCeroVuelveEnSeguida)
{
    bool atendido = false;
    QTimer::singleShot(0, [&] { atendido = true; });
    Esperar(0);
    EXPECT_FALSE(atendido);
}

TEST(Esperar, VuelveTrasCambiarElSegunderoYAtiendeLosEventos)
{
    bool atendido = false;
    QTimer::singleShot(0, [&] { atendido = true; });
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
