#pragma once

#include "MatrizComparaciones.h"
#include "model/ListaBase1.h"
#include "model/ValorOpcional.h"

#include <QString>

// Ponderación de un grupo de hermanos por el método AHP (matriz de Saaty).

// Globales de la ponderación: el grupo abierto en el editor de pesos.
extern MatrizComparaciones MatrizSaaty;           // matriz de comparaciones que se edita
extern MatrizComparaciones MatrizConsistente;     // matriz perfectamente consistente de su primera fila
extern ListaBase1<ValorOpcional> PesosSaaty;       // pesos de MatrizSaaty, en porcentaje
extern ListaBase1<ValorOpcional> PesosConsistentes; // pesos de MatrizConsistente, en porcentaje

// Índice aleatorio de Saaty para una matriz de orden n (1.59 a partir de 15).
double IndicesAleatorios(int n);

// Comprueba que la matriz esté completa, calcula sus pesos (en porcentaje, sin redondear) y su
// razón de consistencia. Con la matriz completa y calculable deja en columnaPesos los n textos
// "0.00" de la última columna de la rejilla (posiciones 1 a n) y devuelve true. Si falta alguna
// celda o el cálculo no es posible, la razón queda en el texto vacío, los pesos vacíos, columnaPesos
// sin tocar y devuelve false: la rejilla conserva lo que mostraba.
bool CalcularPesosSaaty(const MatrizComparaciones &matriz, ListaBase1<ValorOpcional> &pesos,
                        ValorOpcional &razon, ListaBase1<QString> &columnaPesos);

// Pesos por promedio de columnas normalizadas, autovalor estimado (redondeado a dos decimales),
// índice y razón de consistencia de una matriz completa. Devuelve false, con los pesos vacíos y la
// razón sin tocar, si una celda no es un número o alguna operación no se puede llevar a cabo.
bool CalcularVectorPropio(const MatrizComparaciones &matriz, ListaBase1<ValorOpcional> &pesos,
                          double &razon);

// Construye en salida la matriz perfectamente consistente con la primera fila de matriz.
// Devuelve false, sin tocar salida, si una celda de esa fila está vacía, no es un número, es 0
// o el resultado no cabe en un double; quien llama avisa al usuario.
bool GenerarMatrizConsistente(const MatrizComparaciones &matriz, MatrizComparaciones &salida);
