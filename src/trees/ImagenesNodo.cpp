/*
 * Paints the 16 × 16 node icons of the tree editors at run time instead of loading them from
 * files. Each entry of a fixed table gives a fill colour, a one- or two-letter badge and a shape.
 * Pintar draws that entry with antialiasing on a transparent pixmap. Both lists keep the table
 * order, so a drawing's position in the table is its position in the returned list.
 */
#include "ImagenesNodo.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QString>

namespace {

enum class Forma { Redondeada, Cuadrada, Circulo };

struct Dibujo {
    QColor color;
    QString insignia;
    Forma forma = Forma::Redondeada;
};

QIcon Pintar(const Dibujo &d)
{
    QPixmap mapa(16, 16);
    mapa.fill(Qt::transparent);
    QPainter pintor(&mapa);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(d.color);
    pintor.setPen(Qt::NoPen);
    switch (d.forma) {
    case Forma::Redondeada: pintor.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3); break;
    case Forma::Cuadrada:
        // Un borde oscuro distingue la caja del componente del fondo de la selección.
        pintor.setPen(QPen(d.color.darker(160), 1));
        // The half-pixel offset puts the one-pixel border on whole pixels inside the pixmap.
        pintor.drawRect(QRectF(0.5, 0.5, 15, 15));
        break;
    case Forma::Circulo: pintor.drawEllipse(QRectF(0.5, 0.5, 15, 15)); break;
    }
    pintor.setPen(Qt::white);
    QFont fuente = pintor.font();
    // Dos letras sólo caben en 16 píxeles con una letra más pequeña.
    fuente.setPixelSize(d.insignia.size() > 1 ? 8 : 11);
    fuente.setBold(true);
    pintor.setFont(fuente);
    pintor.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, d.insignia);
    // The painter is ended before the pixmap is wrapped in the icon.
    pintor.end();
    return QIcon(mapa);
}

} // namespace

QList<QIcon> ImagenesNodo()
{
    // None of these entries gives a shape, so all eight get the rounded default and differ only in
    // colour and letter.
    const Dibujo dibujos[8] = {{QColor(0, 90, 170), QStringLiteral("R")},  {QColor(0, 130, 60), QStringLiteral("C")},
                               {QColor(200, 110, 0), QStringLiteral("S")}, {QColor(120, 40, 150), QStringLiteral("I")},
                               {QColor(90, 90, 90), QStringLiteral("M")},  {QColor(0, 130, 130), QStringLiteral("P")},
                               {QColor(150, 120, 0), QStringLiteral("A")}, {QColor(160, 30, 30), QStringLiteral("E")}};
    QList<QIcon> imagenes;
    for (const Dibujo &d : dibujos)
        imagenes.append(Pintar(d));
    return imagenes;
}

QList<QIcon> ImagenesComponentes()
{
    const Dibujo dibujos[4] = {{QColor(170, 60, 20), QStringLiteral("Co"), Forma::Cuadrada},
                               {QColor(20, 120, 150), QStringLiteral("Sc"), Forma::Circulo},
                               {QColor(110, 110, 110), QString(), Forma::Redondeada},
                               {QColor(110, 110, 110), QString(), Forma::Redondeada}};
    QList<QIcon> imagenes;
    for (const Dibujo &d : dibujos)
        imagenes.append(Pintar(d));
    return imagenes;
}
