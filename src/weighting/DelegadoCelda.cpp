/*
 * Paints each rejilla cell with its own background brush after clearing the style's selected and
 * focus states, so neither fill can cover that colour, then draws a dotted frame on the cell that
 * had focus.
 */
#include "DelegadoCelda.h"

#include <QPainter>

void DelegadoCelda::paint(QPainter *pintor, const QStyleOptionViewItem &opcion,
                          const QModelIndex &indice) const
{
    QStyleOptionViewItem o(opcion);
    // The focus flag is read before both flags are cleared, because the frame is still needed
    // after the base painter runs without it.
    const bool actual = o.state.testFlag(QStyle::State_HasFocus);
    o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);

    const QVariant dato = indice.data(Qt::BackgroundRole);
    const QBrush fondo = dato.canConvert<QBrush>() ? dato.value<QBrush>() : QBrush();
    if (fondo.style() != Qt::NoBrush)
        pintor->fillRect(o.rect, fondo);
    QStyledItemDelegate::paint(pintor, o, indice);

    if (!actual)
        return;
    // Marco de puntos que se ve sobre fondos claros y oscuros.
    const QColor color = fondo.style() != Qt::NoBrush && fondo.color().lightness() < 128
                             ? QColor(Qt::white)
                             : QColor(Qt::black);
    pintor->save();
    pintor->setPen(QPen(color, 1, Qt::DotLine));
    pintor->setBrush(Qt::NoBrush);
    pintor->drawRect(o.rect.adjusted(1, 1, -2, -2));
    pintor->restore();
}
