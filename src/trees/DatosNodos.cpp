#include "DatosNodos.h"

ListaBase1<DatosNodo> DatosNodos;
int IndiceNodo = 0;
