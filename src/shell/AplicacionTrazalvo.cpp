/*
 * Lets QApplication deliver each event first, then clears the vector register state and returns
 * Qt's own result.
 */
#include "AplicacionTrazalvo.h"

#include "platform/EstadoVectorial.h"

bool AplicacionTrazalvo::notify(QObject *receptor, QEvent *evento)
{
    const bool atendido = QApplication::notify(receptor, evento);
    LimpiarEstadoVectorial();
    return atendido;
}
