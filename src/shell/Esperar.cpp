/*
 * Blocks the caller until a seconds counter has changed a given number of times, polling it from a
 * timer inside a local event loop so the windows keep being painted.
 */
#include "Esperar.h"

#include <QEventLoop>
#include <QTime>
#include <QTimer>

void Esperar(int cambios)
{
    Esperar(cambios, [] { return QTime::currentTime().second(); });
}

void Esperar(int cambios, const std::function<int()> &segundero)
{
    if (cambios <= 0)
        return;
    int vistos = 0;
    // The starting second does not count. Waiting for 2 changes from second 10 ends when 12 is
    // seen, anywhere from just over one second to two.
    int segundo = segundero();
    QEventLoop bucle;
    QTimer reloj;
    // Mira el reloj a menudo sin ocupar el procesador entre vistazo y vistazo.
    reloj.setInterval(50);
    QObject::connect(&reloj, &QTimer::timeout, &bucle, [&] {
        const int ahora = segundero();
        if (ahora == segundo)
            return;
        // Any change counts, including the wrap from 59 to 0.
        segundo = ahora;
        if (++vistos >= cambios)
            bucle.quit();
    });
    reloj.start();
    bucle.exec();
}
