#pragma once

#include <QStyledItemDelegate>

// Pinta las celdas de las rejillas de pesos con su propio color de fondo también cuando son la
// celda actual o están seleccionadas: esos colores dicen algo (sin peso, diagonal, total, la
// celda que se elige en la escala), y ni el relleno de la selección ni el del marco de foco del
// estilo deben taparlos. La celda actual de una rejilla con el foco lleva un marco de puntos,
// sin relleno.
class DelegadoCelda : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcion,
               const QModelIndex &indice) const override;
};
