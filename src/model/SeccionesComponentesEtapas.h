#pragma once

#include "Lineas.h"
#include "Registros.h"

// Secciones "*****COMPONENTES*****" y "*****ETAPAS*****".

// Escriben la sección. Lanzan ErrorArchivo si un recuento no es un número, pasa de 32767 o
// la lista tiene menos elementos de los que dice.
void EscribirComponentes(EscritorLineas &escritor, const DatosModelo &modelo);
void EscribirEtapas(EscritorLineas &escritor, const DatosModelo &modelo);

// Leen la sección desde la posición del lector. Si es ilegible muestran su mensaje, dejan la
// sección vacía (recuento 0 y una posición vacía) y devuelven false.
bool LeerComponentes(LectorClaves &lector, DatosModelo &modelo);
bool LeerEtapas(LectorClaves &lector, DatosModelo &modelo);

// Mensaje de una sección de componentes o etapas que no se pudo leer.
void AvisarComponentesIlegibles();
void AvisarEtapasIlegibles();
