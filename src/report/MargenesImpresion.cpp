#include "MargenesImpresion.h"

QRectF RectanguloDibujo(const QSizeF &hoja, const QPointF &desplazamientoFisico, double izquierdo,
                        double superior, double derecho, double inferior)
{
    // Los márgenes cuentan desde el borde de la hoja: se les resta lo que la impresora no
    // alcanza, porque su origen está en el principio del área imprimible.
    const QPointF arribaIzquierda(izquierdo - desplazamientoFisico.x(),
                                  superior - desplazamientoFisico.y());
    const QPointF abajoDerecha(hoja.width() - derecho - desplazamientoFisico.x(),
                               hoja.height() - inferior - desplazamientoFisico.y());
    const QRectF r(arribaIzquierda, abajoDerecha);
    if (r.width() <= 0 || r.height() <= 0)
        return QRectF();
    return r;
}
