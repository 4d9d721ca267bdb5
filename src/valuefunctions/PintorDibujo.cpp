/*
 * Draws a value-function picture onto any painter and builds images from it. EscalaDe turns the
 * picture's two corners into a scale for the target rectangle. PintarDibujo uses that scale for
 * the batched lines, and PintarEtiquetas uses it to place the labels. ImagenDeDibujo and
 * TamanoImagenInforme use PintarDibujo to produce report images at a given resolution.
 */
#include "PintorDibujo.h"

#include "platform/EstadoVectorial.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QVarLengthArray>

#include <cmath>

namespace {

QColor Color(const ColorDibujo &c) { return QColor(c.Rojo, c.Verde, c.Azul); }

// Lleva las coordenadas de usuario del dibujo a píxeles del rectángulo.
struct Escala {
    double x0 = 0.0, y0 = 0.0, sx = 1.0, sy = 1.0, izquierda = 0.0, arriba = 0.0;
    QPointF operator()(const QPointF &p) const
    {
        return {izquierda + (p.x() - x0) * sx, arriba + (y0 - p.y()) * sy};
    }
};

Escala EscalaDe(const DibujoFuncion &d, const QRect &r)
{
    Escala e;
    e.x0 = d.EsquinaSuperiorIzquierda.x();
    e.y0 = d.EsquinaSuperiorIzquierda.y();
    const double ancho = d.EsquinaInferiorDerecha.x() - e.x0;
    const double alto = e.y0 - d.EsquinaInferiorDerecha.y();
    // A zero-width or zero-height picture gets scale 0 instead of a division by zero, so every
    // point collapses onto the rectangle's left or top edge.
    e.sx = ancho != 0.0 ? r.width() / ancho : 0.0;
    e.sy = alto != 0.0 ? r.height() / alto : 0.0;
    e.izquierda = r.left();
    e.arriba = r.top();
    return e;
}

void PintarEtiquetas(QPainter &p, const DibujoFuncion &d, const QRect &r, const Escala &e)
{
    if (d.Etiquetas.isEmpty())
        return;
    const QFontMetricsF medidas(p.font());
    p.setPen(Color(ColorEjes));
    for (const EtiquetaDibujo &et : d.Etiquetas) {
        if (et.Texto.isEmpty())
            continue;
        const QPointF ancla = e(et.Ancla);
        // The two extra pixels are padding around the text box.
        const QSizeF tam(medidas.horizontalAdvance(et.Texto) + 2.0, medidas.height());
        double x = ancla.x();
        if (et.Alineacion & Qt::AlignHCenter)
            x -= tam.width() / 2.0;
        else if (et.Alineacion & Qt::AlignRight)
            x -= tam.width();
        // Renglon moves the label down by whole lines from its anchor, so several lines can share
        // one anchor.
        double y = ancla.y() + et.Renglon * medidas.lineSpacing();
        if (et.Alineacion & Qt::AlignBottom)
            y -= tam.height();
        else if (et.Alineacion & Qt::AlignVCenter)
            y -= tam.height() / 2.0;
        // The box is clamped inside the rectangle. If it is wider or taller than the rectangle,
        // fmax wins and the box starts at the left or top edge.
        x = std::fmax(r.left(), std::fmin(x, r.left() + r.width() - tam.width()));
        y = std::fmax(r.top(), std::fmin(y, r.top() + r.height() - tam.height()));
        p.drawText(QRectF(QPointF(x, y), tam), Qt::AlignCenter, et.Texto);
    }
}

} // namespace

void PintarDibujo(QPainter &pintor, const DibujoFuncion &dibujo, const QRect &rectangulo)
{
    // save and restore keep the clip and pen from leaking into the caller's painter.
    pintor.save();
    pintor.setClipRect(rectangulo);
    pintor.fillRect(rectangulo, Color(dibujo.Fondo));
    const Escala escala = EscalaDe(dibujo, rectangulo);
    // A blank picture still gets its background and its labels, but no lines.
    if (!dibujo.EnBlanco) {
        // Las líneas seguidas con el mismo color y grosor van en un solo trazo.
        QVarLengthArray<QLineF, 256> tanda;
        QPen pluma;
        pluma.setCapStyle(Qt::FlatCap);
        // A width of -1 never matches a line, so the first line always sets up the pen.
        int grosor = -1;
        ColorDibujo color;
        auto vaciar = [&]() {
            if (!tanda.isEmpty()) {
                pintor.setPen(pluma);
                pintor.drawLines(tanda.constData(), static_cast<int>(tanda.size()));
                tanda.clear();
            }
        };
        for (const LineaDibujo &l : dibujo.Lineas) {
            if (l.Grosor != grosor || !(l.Color == color)) {
                vaciar();
                grosor = l.Grosor;
                color = l.Color;
                pluma.setColor(Color(color));
                pluma.setWidth(grosor);
                // Square caps make thick segments meet without gaps at shared endpoints. One-pixel
                // lines keep flat caps so they don't grow past their ends.
                pluma.setCapStyle(grosor > 1 ? Qt::SquareCap : Qt::FlatCap);
            }
            tanda.append(QLineF(escala(l.Linea.p1()), escala(l.Linea.p2())));
        }
        // The last batch is still pending when the loop ends, so it is flushed here.
        vaciar();
    }
    PintarEtiquetas(pintor, dibujo, rectangulo, escala);
    pintor.restore();
    // El fondo y las líneas los rellena Qt con AVX2 sin borrar después la mitad alta de los
    // registros vectoriales: se borra aquí, para que el cálculo del dibujo siguiente no se
    // haga más lento.
    LimpiarEstadoVectorial();
}

QImage ImagenDeDibujo(const DibujoFuncion &dibujo, const QSize &tamano)
{
    // The buffer starts uninitialised, but PintarDibujo fills the whole rectangle with the
    // background first.
    QImage imagen(tamano, QImage::Format_RGB32);
    QPainter pintor(&imagen);
    PintarDibujo(pintor, dibujo, QRect(QPoint(0, 0), tamano));
    return imagen;
}

QSize TamanoImagenInforme(double puntosPorPulgada)
{
    auto pixeles = [puntosPorPulgada](int twips) {
        // A twip is 1/1440 of an inch, so 1440 twips at 96 dpi is 96 pixels, rounded to the
        // nearest pixel.
        return static_cast<int>(std::lround(twips * puntosPorPulgada / 1440.0));
    };
    return {pixeles(AnchoImagenInformeTwips), pixeles(AltoImagenInformeTwips)};
}
