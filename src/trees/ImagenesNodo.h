#pragma once

#include <QIcon>
#include <QList>

// Los ocho dibujos de nodo de los editores de árbol, de 16 × 16: el índice k de la lista de
// imágenes de un árbol es el dibujo k (1 requerimiento, 2 criterio, 3 subcriterio,
// 4 indicador, 5 raíz del modelo; 6 a 8 no los usa ningún nodo).
QList<QIcon> ImagenesNodo();

// Los cuatro dibujos del árbol de componentes, con forma e insignia propias para no confundirlos
// con los de requerimientos: 1 componente ("Co", cuadrado), 2 subcomponente ("Sc", redondo);
// 3 y 4 no los usa ningún nodo.
QList<QIcon> ImagenesComponentes();
