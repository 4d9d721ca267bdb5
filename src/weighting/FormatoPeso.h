#pragma once

#include "model/ValorOpcional.h"

#include <QString>

// Formato "0.00" de la ponderación: pesos, valores de la matriz y razón de consistencia.
// Redondea la mitad alejándose de cero sobre el valor decimal del número (escrito con 15 cifras
// significativas, como lo escribe el programa), de modo que 0.125 da "0.13" aunque el double
// guardado sea algo menor, y usa el separador decimal del usuario.
QString FormatearPeso(double valor);

// Un valor de celda o de peso: vacío si no está asignado; un texto que no es un número se
// muestra tal cual, igual que hace el formato con cualquier texto.
QString FormatearPeso(const ValorOpcional &valor);

// El número que muestra el formato "0.00": el valor redondeado a dos decimales de la misma manera.
double RedondearDosDecimales(double valor);
