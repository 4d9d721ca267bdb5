#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Paso de las medidas de diseño (twips) a píxeles con la resolución lógica de la pantalla.
int Twips(int twips);
QSize Twips(int ancho, int alto);
QRect Twips(int izquierda, int arriba, int ancho, int alto);
