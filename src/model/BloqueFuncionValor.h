#pragma once

#include "Lineas.h"
#include "Registros.h"

// Bloque de líneas de la función de valor de un indicador ("FUN_" + identificador + sufijo),
// con los bloques de sus subindicadores optativos, y el ajuste de los límites de una función
// escalonada al leerla.

// Escribe el bloque bajo el identificador dado (el código del indicador, o vacío en una
// plantilla). Lanza ErrorArchivo con el ámbito FuncionValor o FuncionOptativa.
void EscribirFuncionValor(EscritorLineas &escritor, const DatosFuncionValor &funcion,
                          const QString &identificador);

// Lee el bloque cuyo identificador trae ya el registro. Lanza ErrorArchivo si el bloque es
// ilegible; el registro conserva lo leído hasta ese punto.
void LeerFuncionValor(LectorClaves &lector, DatosFuncionValor &funcion);

// Bloque de la función de un subindicador optativo, bajo su identificador "O" + k + el del padre.
void EscribirFuncionOptativa(EscritorLineas &escritor, const DatosFuncionOptativa &funcion,
                             const QString &identificador);
void LeerFuncionOptativa(LectorClaves &lector, DatosFuncionOptativa &funcion);

// Lleva los límites de validez a los extremos del primer y el último intervalo. Una lista de
// intervalos vacía deja los límites como estaban.
void AjustarLimitesEscalon(DatosFuncionValor &funcion);
void AjustarLimitesEscalonOptativa(DatosFuncionOptativa &funcion);

// Identificador de la función del subindicador optativo k.
QString IdentificadorOptativo(int k, const QString &identificadorPadre);
