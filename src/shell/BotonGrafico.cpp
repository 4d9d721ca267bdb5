/*
 * Draws a push button through the style with its text and icon removed, which paints only the
 * frame. It then paints the icon itself, centred at the top of a 3-pixel inset, and the label as
 * one line across the bottom.
 */
#include "BotonGrafico.h"

#include <QStyleOptionButton>
#include <QStylePainter>

BotonGrafico::BotonGrafico(const QIcon &icono, const QString &texto, QWidget *parent)
    : QPushButton(icono, texto, parent)
{
}

void BotonGrafico::paintEvent(QPaintEvent *)
{
    QStylePainter pintor(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    opcion.text.clear();
    opcion.icon = QIcon();
    pintor.drawControl(QStyle::CE_PushButton, opcion);

    const QFontMetrics medidas(font());
    const int altoTexto = medidas.height();
    const QRect interior = rect().adjusted(3, 3, -3, -3);
    const QRect zonaTexto(interior.left(), interior.bottom() - altoTexto, interior.width(), altoTexto);
    // The icon side is the icon height, capped by the room left above the text with a 2-pixel gap.
    // For example, an inner height of 60 and a text height of 16 gives at most 42.
    const int lado = qMin(iconSize().height(), interior.height() - altoTexto - 2);
    const QRect zonaIcono(interior.center().x() - lado / 2, interior.top(), lado, lado);
    const QIcon::Mode modo = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&pintor, zonaIcono, Qt::AlignCenter, modo);
    pintor.drawItemText(zonaTexto, Qt::AlignHCenter | Qt::AlignVCenter, palette(), isEnabled(),
                        text(), QPalette::ButtonText);
}
