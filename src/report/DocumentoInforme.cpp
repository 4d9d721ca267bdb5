#include "DocumentoInforme.h"

#include "valuefunctions/PintorDibujo.h"

#include <QCache>
#include <QColor>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <memory>

namespace {

// Resolución a la que se pintan las funciones: nítidas en pantalla y en papel.
constexpr double kPppFuncion = 192.0;
constexpr double kTwipsPorPixelDocumento = 15.0; // 1440 twips por pulgada a 96 ppp
// Las sangrías se dan en pasos de 10 twips: todas las del informe son múltiplos. La maquetación
// lleva los pasos de sangría a la resolución de cada dispositivo, como las imágenes, de modo
// que miden lo mismo en pantalla y en papel.
constexpr int kTwipsPorPasoSangria = 10;
// Imágenes de función pintadas que un documento guarda a la vez: las de unas cuantas pantallas.
constexpr int kFuncionesGuardadas = 96;

// Las funciones de un documento se pintan cuando la maquetación o el dibujo las piden, y sólo
// las últimas pedidas se guardan: abrir un informe de miles de indicadores no pinta miles de
// imágenes, y la memoria no crece con el modelo.
struct FuncionesDelDocumento {
    QList<DibujoFuncion> Dibujos; // la de "funcion:N" es la N-ésima
    QCache<int, QImage> Pintadas{kFuncionesGuardadas};
};

const QString kPrefijoFuncion = QStringLiteral("funcion:");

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

QImage PintarFuncion(const DibujoFuncion &dibujo)
{
    return ImagenDeDibujo(dibujo, TamanoImagenInforme(kPppFuncion));
}

void EscribirDocumento(QTextDocument &documento, const EntradasInforme &entradas)
{
    documento.clear();
    QFont letra(FuenteInforme);
    letra.setPointSize(TamanoFuenteInforme);
    documento.setDefaultFont(letra);
    documento.setIndentWidth(kTwipsPorPasoSangria / kTwipsPorPixelDocumento);

    for (int b = 1; b <= 4; ++b) {
        const auto bola = static_cast<BolaNivel>(b);
        documento.addResource(QTextDocument::ImageResource, QUrl(NombreBola(bola)),
                              ImagenBola(bola));
    }

    auto funciones = std::make_shared<FuncionesDelDocumento>();
    for (const EntradaInforme &e : entradas)
        if (e.Funcion)
            funciones->Dibujos.append(*e.Funcion);
    documento.setResourceProvider([funciones](const QUrl &url) -> QVariant {
        const QString nombre = url.toString();
        if (!nombre.startsWith(kPrefijoFuncion))
            return {};
        bool numero = false;
        const int n = QStringView(nombre).mid(kPrefijoFuncion.size()).toInt(&numero);
        if (!numero || n < 1 || n > funciones->Dibujos.size())
            return {};
        if (const QImage *pintada = funciones->Pintadas.object(n))
            return *pintada;
        const QImage imagen = PintarFuncion(funciones->Dibujos[n - 1]);
        funciones->Pintadas.insert(n, new QImage(imagen));
        return imagen;
    });

    const QSize tamanoFuncion = TamanoFuncionEnDocumento();
    int numeroFuncion = 0;

    QTextCursor cursor(&documento);
    cursor.beginEditBlock();
    for (const EntradaInforme &e : entradas) {
        QTextBlockFormat parrafo = cursor.blockFormat();
        parrafo.setLeftMargin(0);
        parrafo.setIndent(e.Encabezado ? 0 : SangriaTwips(e.Nivel) / kTwipsPorPasoSangria);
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
            QTextImageFormat imagen;
            imagen.setName(kPrefijoFuncion + QString::number(++numeroFuncion));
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
                && f.toImageFormat().name().startsWith(kPrefijoFuncion))
                n += it.fragment().length();
        }
    return n;
}
