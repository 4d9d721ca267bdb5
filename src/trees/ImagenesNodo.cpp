#include "ImagenesNodo.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

QList<QIcon> ImagenesNodo()
{
    struct Dibujo {
        QColor color;
        QChar letra;
    };
    const Dibujo dibujos[8] = {{QColor(0, 90, 170), u'R'},  {QColor(0, 130, 60), u'C'},
                               {QColor(200, 110, 0), u'S'}, {QColor(120, 40, 150), u'I'},
                               {QColor(90, 90, 90), u'M'},  {QColor(0, 130, 130), u'P'},
                               {QColor(150, 120, 0), u'A'}, {QColor(160, 30, 30), u'E'}};
    QList<QIcon> imagenes;
    for (const Dibujo &d : dibujos) {
        QPixmap mapa(16, 16);
        mapa.fill(Qt::transparent);
        QPainter pintor(&mapa);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setBrush(d.color);
        pintor.setPen(Qt::NoPen);
        pintor.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
        pintor.setPen(Qt::white);
        QFont fuente = pintor.font();
        fuente.setPixelSize(11);
        fuente.setBold(true);
        pintor.setFont(fuente);
        pintor.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(d.letra));
        pintor.end();
        imagenes.append(QIcon(mapa));
    }
    return imagenes;
}
