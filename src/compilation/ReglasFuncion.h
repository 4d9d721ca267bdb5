#pragma once

#include "model/ListaBase1.h"
#include "model/Registros.h"
#include "model/ValorOpcional.h"

// Lo que la comprobación pregunta a las reglas de las funciones de valor: si la curva continua
// se puede calcular y si la lista de intervalos de una función escalonada es una sola escala.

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
