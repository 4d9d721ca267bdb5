#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Márgenes de la impresión, en twips contados desde los bordes de la hoja.
struct MargenesTwips {
    int Izquierdo = 0;
    int Superior = 0;
    int Derecho = 0;
    int Inferior = 0;
};

// Rectángulo donde se dibuja cada página, en las coordenadas del área imprimible (cuyo origen
// está desplazado de la esquina de la hoja lo que diga desplazamientoFisico). Todas las medidas,
// márgenes incluidos, en la misma unidad. Vacío si los márgenes no dejan sitio.
QRectF RectanguloDibujo(const QSizeF &hoja, const QPointF &desplazamientoFisico, double izquierdo,
                        double superior, double derecho, double inferior);
