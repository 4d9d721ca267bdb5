#pragma once

#include "ArbolNodos.h"
#include "model/Registros.h"

#include <QStringList>

// Vistas del modelo en árboles y listas, con las claves de nodo que usan las demás ventanas
// (el resumen las muestra, la compilación nombra los nodos con ellas).

// Tipos de nodo del árbol de requerimientos; coinciden con las imágenes del rellenado.
enum TiposNodo : int {
    tnNinguno = 0,
    tnRequerimiento = 1,
    tnCriterio = 2,
    tnSubcriterio = 3,
    tnIndicador = 4,
    tnModelo = 5,
};

// Tipo de un nodo por la primera letra de su clave (R 1, C 2, S 3, I 4, M 5, P 6, A 7, E 8;
// cualquier otra, o ningún nodo, 0).
int TipoNodo(const QString &clave);
int TipoNodo(const ArbolNodos &arbol, Nodo nodo);

// Vacía el árbol y lo llena con el árbol de requerimientos del modelo: la raíz "M" y, en
// profundidad, requerimientos, criterios, subcriterios con sus indicadores y después los
// indicadores propios de cada criterio. Todo nodo queda expandido. El orden de creación es
// el del recorrido, del que dependen los datos de nodo del editor.
void LlenarArbolRequerimientos(ArbolNodos &arbol, const DatosModelo &modelo, bool mostrarClaves);

// Vacía el árbol y lo llena con los componentes ("Co" i) y sus subcomponentes ("Sc" j "Co" i).
void LlenarArbolComponentes(ArbolNodos &arbol, const DatosModelo &modelo, bool mostrarClaves);

// Vacía la lista y la llena con los nombres de las etapas en su orden.
void LlenarListaEtapas(QStringList &lista, const DatosModelo &modelo);
