#pragma once

#include <QIcon>
#include <QList>

// Los ocho dibujos de nodo de los editores de árbol, de 16 × 16: el índice k de la lista de
// imágenes de un árbol es el dibujo k (1 requerimiento, 2 criterio, 3 subcriterio,
// 4 indicador, 5 raíz del modelo; 6 a 8 no los usa ningún nodo). El árbol de componentes toma
// los cuatro primeros: 1 componente, 2 subcomponente.
QList<QIcon> ImagenesNodo();
