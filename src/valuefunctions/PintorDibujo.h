#pragma once

#include "DibujoFuncion.h"

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

// Pinta un dibujo de función de valor en cualquier QPainter (una ventana, una QImage, una
// impresora): borra el rectángulo con el color de fondo, lleva las esquinas del dibujo a las del
// rectángulo y traza cada línea con su color y su grosor en píxeles del destino; las etiquetas van
// con la letra del pintor, dentro del rectángulo.
void PintarDibujo(QPainter &pintor, const DibujoFuncion &dibujo, const QRect &rectangulo);

// El dibujo pintado en una imagen nueva del tamaño dado (formato RGB32).
QImage ImagenDeDibujo(const DibujoFuncion &dibujo, const QSize &tamano);

// Tamaño en píxeles de la imagen de una función del informe (975 × 615 twips) a una resolución
// dada en puntos por pulgada; 65 × 41 a 96 ppp.
QSize TamanoImagenInforme(double puntosPorPulgada = 96.0);
