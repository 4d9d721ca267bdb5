#include "DocumentoInforme.h"

#include "valuefunctions/PintorDibujo.h"

#include <QColor>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace {

// Resolución a la que se pintan las funciones: nítidas en pantalla y en papel.
constexpr double kPppFuncion = 192.0;
constexpr double kTwipsPorPixelDocumento = 15.0; // 1440 twips por pulgada a 96 ppp

QString NombreBola(BolaNivel bola)
{
    return QStringLiteral("bola:%1").arg(static_cast<int>(bola));
}

QColor ColorBola(BolaNivel bola)
{
    switch (bola) {
    case BolaNivel::Roja: return QColor(220, 0, 0);
    case BolaNivel::Azul: return QColor(0, 60, 220);
    case BolaNivel::Naranja: return QColor(255, 140, 0);
    case BolaNivel::Verde: return QColor(0, 160, 0);
    case BolaNivel::Ninguna: break;
    }
    return QColor(Qt::transparent);
}

} // namespace

QImage ImagenBola(BolaNivel bola)
{
    QImage imagen(16, 16, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    QRadialGradient brillo(QPointF(6, 6), 9);
    brillo.setColorAt(0, Qt::white);
    brillo.setColorAt(1, ColorBola(bola));
    pintor.setPen(ColorBola(bola).darker(140));
    pintor.setBrush(brillo);
    pintor.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return imagen;
}

QSize TamanoFuncionEnDocumento() { return TamanoImagenInforme(96.0); }

QList<QImage> PintarFunciones(const EntradasInforme &entradas)
{
    const QSize pixeles = TamanoImagenInforme(kPppFuncion);
    QList<QImage> imagenes;
    for (const EntradaInforme &e : entradas)
        if (e.Funcion)
            imagenes.append(ImagenDeDibujo(*e.Funcion, pixeles));
    return imagenes;
}

void EscribirDocumento(QTextDocument &documento, const EntradasInforme &entradas,
                       const QList<QImage> *pintadas)
{
    documento.clear();
    QFont letra(FuenteInforme);
    letra.setPointSize(TamanoFuenteInforme);
    documento.setDefaultFont(letra);

    for (int b = 1; b <= 4; ++b) {
        const auto bola = static_cast<BolaNivel>(b);
        documento.addResource(QTextDocument::ImageResource, QUrl(NombreBola(bola)),
                              ImagenBola(bola));
    }

    const QSize tamanoFuncion = TamanoFuncionEnDocumento();
    const QList<QImage> imagenes =
        pintadas && pintadas->size() == ImagenesDeFuncion(entradas) ? *pintadas
                                                                    : PintarFunciones(entradas);
    int funciones = 0;

    QTextCursor cursor(&documento);
    cursor.beginEditBlock();
    for (const EntradaInforme &e : entradas) {
        QTextBlockFormat parrafo = cursor.blockFormat();
        parrafo.setLeftMargin(e.Encabezado ? 0.0 : SangriaTwips(e.Nivel) / kTwipsPorPixelDocumento);
        cursor.setBlockFormat(parrafo);

        QTextCharFormat caracteres;
        caracteres.setFontFamilies({FuenteInforme});
        caracteres.setFontPointSize(TamanoFuenteInforme);
        caracteres.setFontWeight(e.Encabezado ? QFont::Bold : QFont::Normal);
        caracteres.setFontItalic(false);
        caracteres.setFontUnderline(false);

        if (e.Bola != BolaNivel::Ninguna) {
            QTextImageFormat imagen;
            imagen.setName(NombreBola(e.Bola));
            imagen.setWidth(16);
            imagen.setHeight(16);
            imagen.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            cursor.insertImage(imagen);
        }
        if (e.Funcion) {
            const QString nombre = QStringLiteral("funcion:%1").arg(funciones + 1);
            documento.addResource(QTextDocument::ImageResource, QUrl(nombre), imagenes[funciones]);
            ++funciones;
            QTextImageFormat imagen;
            imagen.setName(nombre);
            imagen.setWidth(tamanoFuncion.width());
            imagen.setHeight(tamanoFuncion.height());
            cursor.insertImage(imagen);
        }
        if (!e.Texto.isEmpty())
            cursor.insertText(e.Texto, caracteres);
    }
    cursor.endEditBlock();
}

int ImagenesFuncionEnDocumento(const QTextDocument &documento)
{
    int n = 0;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()
                && f.toImageFormat().name().startsWith(QLatin1String("funcion:")))
                n += it.fragment().length();
        }
    return n;
}
