#pragma once

#include "model/ListaBase1.h"
#include "model/Registros.h"
#include "model/ValorOpcional.h"

// Reglas de las funciones de valor que la comprobación necesita: los parámetros de la curva
// continua y la lista de intervalos de una función escalonada tomada entera. Son las reglas de
// las funciones de valor; la comprobación sólo las consulta a través de estas dos llamadas.

// La curva continua de la función se puede calcular: los dos puntos de satisfacción son números
// distintos, C es un número entre ellos y distinto del punto de mínima satisfacción, y K y P son
// números mayores que 0.
bool CurvaCorrecta(const DatosFuncionValor &funcion);
bool CurvaCorrecta(const DatosFuncionOptativa &funcion);

// Los intervalos de una función escalonada forman una sola escala: cada extremo es un signo y
// un número, cada intervalo empieza antes de acabar, el final de uno es el comienzo del
// siguiente con signos complementarios, y los límites de validez que haya encajan con el primer
// y el último intervalo por los mismos pares de signos.
bool IntervalosCorrectos(const DatosFuncionValor &funcion);
bool IntervalosCorrectos(const DatosFuncionOptativa &funcion);
