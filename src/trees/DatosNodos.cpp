/*
 * Defines the global working-data list shared by the requirements editor's nodes.
 */
#include "DatosNodos.h"

ListaBase1<DatosNodo> DatosNodos;
