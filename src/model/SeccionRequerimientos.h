#pragma once

#include "Lineas.h"
#include "Registros.h"

// Sección "*****REQUERIMIENTOS*****": el árbol de requerimientos con la función de valor de
// cada indicador tras sus líneas.

// Escribe la sección. Lanza ErrorArchivo con el ámbito Requerimientos, o con el del bloque de
// función de valor que falló.
void EscribirRequerimientos(EscritorLineas &escritor, const DatosModelo &modelo);

// Lee la sección desde la posición del lector. Lanza ErrorArchivo si es ilegible; el modelo
// conserva lo leído hasta ese punto.
void LeerRequerimientos(LectorClaves &lector, DatosModelo &modelo);

// Lo que la escritura deja en el modelo: el método de cada nodo pasa a 0 salvo que sea 1 y
// cada función de valor toma el código de su indicador como identificador.
void NormalizarRequerimientosEscritos(DatosModelo &modelo);

// Tras una lectura de la sección interrumpida (Omitir), deja lo leído en condiciones de
// guardarse: un recuento que no es un número o que pide más nodos de los que la lista tiene
// pasa a los que tiene, y la fila de comparaciones de un nodo que no llegó a leerse queda del
// tamaño de sus hermanos y en blanco, como la de un nodo leído con esas claves vacías, y las
// funciones escalonadas ajustan sus límites como al final de su lectura.
void CompletarRequerimientosInterrumpidos(DatosModelo &modelo);
