#pragma once

#include "model/Registros.h"

// Modelos pequeños construidos en memoria para las pruebas de los árboles.

// Una cabecera con todos los campos de peso llenos, para ver qué se conserva y qué se vacía.
void LlenarCabecera(CabeceraNodo &c, const QString &nombre, int grupo, double peso);

// r requerimientos de c criterios, cada criterio con i indicadores propios; todo ponderado.
DatosModelo ModeloRegular(int r, int c, int i);

// Requerimiento 1, criterio 1 con subcriterios de los tamaños dados y, detrás, propios
// indicadores directos (como un archivo con las dos clases de hijos).
DatosModelo ModeloConSubcriterios(const QList<int> &tamanos, int directos = 0);

// Componentes Estructura (subcomponentes Pilares y Vigas) y Fachada, puestos en un modelo.
void PonerDosComponentes(DatosModelo &m);

// Nombres de los hijos de un nodo del árbol, en su orden.
class ArbolNodos;
QStringList NombresHijos(const ArbolNodos &arbol, int nodo);
// Claves de todos los nodos en el orden de la colección.
QStringList ClavesEnOrden(const ArbolNodos &arbol);
