#pragma once

#include "model/ListaBase1.h"
#include "model/Registros.h"
#include "model/ValorOpcional.h"

#include <vector>

// Grupo de hermanos que se pondera junto, elegido como lo elige el editor de pesos:
// R, C y S son posiciones desde 1 (requerimiento, criterio dentro de R, subcriterio dentro de C)
// o -1 cuando no se dan. Manda la primera regla que se cumple:
//   S dado            → los indicadores del subcriterio S del criterio C del requerimiento R;
//   C dado, con subcriterios → los subcriterios del criterio C;
//   C dado            → los indicadores del criterio C;
//   R dado            → los criterios del requerimiento R;
//   ninguno           → los requerimientos.
struct SeleccionGrupo {
    int R = -1;
    int C = -1;
    int S = -1;
    bool operator==(const SeleccionGrupo &) const = default;
};

// Las cabeceras de los hijos del grupo, en su orden. Vacío si alguna posición no existe o si el
// grupo no tiene hijos. El recuento de cada lista manda, sin pasar de los registros que hay.
std::vector<CabeceraNodo *> HijosDelGrupo(ValorOpcional &numRequerimientos,
                                          ListaBase1<DatosRequerimiento> &requerimientos,
                                          const SeleccionGrupo &grupo);
std::vector<CabeceraNodo *> HijosDelGrupo(DatosModelo &modelo, const SeleccionGrupo &grupo);
std::vector<const CabeceraNodo *> HijosDelGrupo(const DatosModelo &modelo,
                                                const SeleccionGrupo &grupo);

// Campos de ponderación de un nodo: los que el editor de pesos escribe al aceptar.
void CopiarPonderacion(const CabeceraNodo &origen, CabeceraNodo &destino);
