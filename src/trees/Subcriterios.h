#pragma once

#include "model/Registros.h"

// Nivel opcional de subcriterios del árbol de requerimientos.

// Verdadero si algún criterio del modelo tiene subcriterios (sólo mira los recuentos).
bool HaySubcriterios(const DatosModelo &modelo);

// Quita el nivel de subcriterios del modelo sin perder indicadores: cada criterio con
// subcriterios se queda con sus propios indicadores seguidos de los de cada subcriterio, en
// su orden. Cuando el grupo resultante junta indicadores de más de un grupo ya no es ninguno
// de los que se ponderaron, y sus pesos se vacían; si viene de un solo grupo (un subcriterio
// único, por ejemplo) es el mismo y sus pesos se conservan. Si cambia algo, el modelo queda
// marcado como modificado.
void EliminarSubcriterios(DatosModelo &modelo);
