#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// La escala de Saaty del selector: 18 opciones, k = 0 a 8 para los valores 1 a 9 (el elemento
// de la fila es igual o más importante) y k = 9 a 17 para 1/1 a 1/9 (menos importante).
inline constexpr int kOpcionesSaaty = 18;

// Rótulo de la opción k ("1" … "9", "1/1" … "1/9"); vacío fuera de la escala.
QString TituloOpcionSaaty(int k);
// Texto que describe la opción k ("Igual importancia", …); vacío fuera de la escala.
QString EtiquetaOpcionSaaty(int k);
// Valor de la opción k: k + 1 hasta 8 y 1 / (k − 8) desde 9; 0 fuera de la escala.
double ValorOpcionSaaty(int k);

// Opción que el selector marca al abrirse sobre una celda con ese texto: la 0 si la celda está
// vacía, la primera cuyo rótulo es igual al texto, o -1 si ninguna lo es (un valor mostrado
// con dos decimales no es ningún rótulo).
int OpcionPreseleccionada(const QString &textoCelda);

// Dónde se abre el selector (esquina de su marco) para no tapar la celda que se elige: debajo
// de ella, encima, a su derecha o a su izquierda, el primero de esos sitios en que cabe entero
// en la pantalla, o aquel en que más se ve. celda y pantalla en coordenadas de pantalla; tamaño,
// el del selector con su marco.
QPoint LugarDelSelector(const QRect &celda, const QSize &tamaño, const QRect &pantalla);
