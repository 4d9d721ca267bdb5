#pragma once

#include "model/Registros.h"

// Si lo que un editor deja en el modelo cambia lo que el modelo contiene. Se comparan las
// entradas, no la forma de los recuentos: los que se leen de un archivo llegan como texto y los
// que escriben los editores como número, y una lista vacía puede contarse como 0 o como -1.

bool MismosRequerimientos(const ValorOpcional &numA, const ListaBase1<DatosRequerimiento> &a,
                          const ValorOpcional &numB, const ListaBase1<DatosRequerimiento> &b);

bool MismosComponentes(const ValorOpcional &numA, const ListaBase1<DatosComponente> &a,
                       const ValorOpcional &numB, const ListaBase1<DatosComponente> &b);

bool MismasEtapas(const ValorOpcional &numA, const ListaBase1<QString> &a,
                  const ValorOpcional &numB, const ListaBase1<QString> &b);
