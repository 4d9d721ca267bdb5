#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Paso de las medidas de diseño (twips) a píxeles con la resolución lógica de la pantalla.
int Twips(int twips);
QSize Twips(int ancho, int alto);
QRect Twips(int izquierda, int arriba, int ancho, int alto);
// Paso inverso, de píxeles a twips, con la misma resolución.
int TwipsDePixeles(int pixeles);

// Lo que un marco corriente añade a una ventana, mientras no se conoce el suyo: los bordes de
// los dos lados a lo ancho y, a lo alto, la barra de título y los bordes de arriba y de abajo.
inline constexpr QSize kMarcoCorriente(16, 48);

// El tamaño dado, sin pasar del área libre de la pantalla menos lo que añade un marco corriente
// (bordes y barra de título): lo que mide por dentro una ventana que se ve entera.
QSize TamañoQueCabe(const QSize &deseado);
