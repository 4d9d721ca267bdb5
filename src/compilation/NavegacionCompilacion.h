#pragma once

#include <QString>

// Lleva desde un problema de la lista de la compilación a la ventana que lo arregla: cierra las
// ventanas de paso y los editores (preguntando por los cambios que tengan), abre el editor del
// tipo de la clave con el nodo elegido, o la ponderación, y escribe la posición en la barra de
// estado. Una clave cuyo nodo ya no está en el modelo lo dice y no hace nada más.
void IrAlProblema(const QString &clave);
