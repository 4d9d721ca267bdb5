#include "ImpresionTexto.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr double kTwipsPorPulgada = 1440.0;
constexpr double kPppDocumento = 96.0; // unidad de las medidas de imagen del documento

// Rectángulo de dibujo en píxeles de la impresora, relativo al área imprimible.
QRectF RectanguloEnImpresora(QPrinter &impresora, const MargenesTwips &m)
{
    const QRectF hoja = impresora.paperRect(QPrinter::DevicePixel);
    const QRectF imprimible = impresora.pageRect(QPrinter::DevicePixel);
    const double px = impresora.logicalDpiX() / kTwipsPorPulgada;
    const double py = impresora.logicalDpiY() / kTwipsPorPulgada;
    return RectanguloDibujo(hoja.size(), imprimible.topLeft() - hoja.topLeft(),
                            std::round(m.Izquierdo * px), std::round(m.Superior * py),
                            std::round(m.Derecho * px), std::round(m.Inferior * py));
}

// Reduce cada imagen que no quepa en la página, conservando su proporción: así ninguna línea es
// más alta que una página y cada página deja texto impreso.
void AjustarImagenes(QTextDocument &documento, const QSizeF &pagina, double pppX, double pppY)
{
    const double anchoMax = pagina.width() * kPppDocumento / pppX;
    const double altoMax = pagina.height() * kPppDocumento / pppY;
    // Primero se anotan, luego se cambian: cambiar un formato rehace los fragmentos.
    QList<std::pair<int, QTextImageFormat>> reducir;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragmento = it.fragment();
            if (!fragmento.charFormat().isImageFormat())
                continue;
            QTextImageFormat imagen = fragmento.charFormat().toImageFormat();
            const double ancho = imagen.width();
            const double alto = imagen.height();
            if (ancho <= 0 || alto <= 0 || (ancho <= anchoMax && alto <= altoMax))
                continue;
            // Con sitio para la letra de su misma línea.
            const double escala = std::min(anchoMax / ancho, altoMax / alto) * 0.6;
            imagen.setWidth(ancho * escala);
            imagen.setHeight(alto * escala);
            for (int i = 0; i < fragmento.length(); ++i)
                reducir.append({fragmento.position() + i, imagen});
        }
    }
    for (const auto &[posicion, imagen] : reducir) {
        QTextCursor cursor(&documento);
        cursor.setPosition(posicion);
        cursor.setPosition(posicion + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(imagen);
    }
}

// Copia del documento maquetada en páginas del tamaño del rectángulo, medida con la impresora.
std::unique_ptr<QTextDocument> Maquetar(const QTextDocument &documento, QPrinter &impresora,
                                        const QRectF &rectangulo)
{
    std::unique_ptr<QTextDocument> copia(documento.clone());
    // La copia pinta sus imágenes como el original y mide sus sangrías en los mismos pasos.
    copia->setResourceProvider(documento.resourceProvider());
    copia->setIndentWidth(documento.indentWidth());
    copia->documentLayout()->setPaintDevice(&impresora);
    copia->setDocumentMargin(0);
    AjustarImagenes(*copia, rectangulo.size(), impresora.logicalDpiX(), impresora.logicalDpiY());
    copia->setPageSize(rectangulo.size());
    return copia;
}

QString TextoMargenes()
{
    return QStringLiteral("Los márgenes del informe no caben en el papel elegido.");
}

// Archivo de salida de una impresora que escribe un PDF; vacío si imprime en papel.
QString ArchivoPdf(const QPrinter &impresora)
{
    return impresora.outputFormat() == QPrinter::PdfFormat ? impresora.outputFileName() : QString();
}

// Un PDF escrito entero acaba con su marca de fin; uno cortado (disco lleno, archivo que no
// puede crecer) no.
bool PdfCompleto(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return false;
    const qint64 tamano = archivo.size();
    if (tamano <= 0 || !archivo.seek(std::max<qint64>(0, tamano - 1024)))
        return false;
    return archivo.read(1024).contains("%%EOF");
}

// Lo que queda de un PDF que no se pudo escribir entero se borra: sólo si es un archivo.
void BorrarPdfIncompleto(const QString &ruta)
{
    if (QFileInfo(ruta).isFile())
        QFile::remove(ruta);
}

QString TextoArchivoNoEscrito(const QString &ruta)
{
    return QStringLiteral("No se ha podido escribir el archivo ") + ruta + QLatin1Char('.');
}

} // namespace

int PaginasDocumento(const QTextDocument &documento, QPrinter &impresora,
                     const MargenesTwips &margenes)
{
    const QRectF rectangulo = RectanguloEnImpresora(impresora, margenes);
    if (rectangulo.isEmpty())
        return 0;
    return Maquetar(documento, impresora, rectangulo)->pageCount();
}

bool ImprimirDocumento(const QTextDocument &documento, QPrinter &impresora,
                       const MargenesTwips &margenes, QString *error)
{
    auto fallo = [error](const QString &texto) {
        if (error)
            *error = texto;
        return false;
    };
    const QRectF rectangulo = RectanguloEnImpresora(impresora, margenes);
    if (rectangulo.isEmpty())
        return fallo(TextoMargenes());
    const std::unique_ptr<QTextDocument> copia = Maquetar(documento, impresora, rectangulo);

    QPainter pintor;
    if (!pintor.begin(&impresora))
        return fallo(QStringLiteral("No se puede imprimir en la impresora elegida."));
    // Un PDF que no se escribe entero no se da por impreso ni se deja a medias.
    const QString pdf = ArchivoPdf(impresora);
    const auto falloPdf = [&](const QString &texto) {
        if (pdf.isEmpty())
            return fallo(texto);
        BorrarPdfIncompleto(pdf);
        return fallo(TextoArchivoNoEscrito(pdf));
    };

    // La maquetación ya ha partido el documento en páginas del alto del rectángulo: la página p
    // ocupa de p·alto a (p+1)·alto y ninguna línea queda partida entre dos.
    const int paginas = copia->pageCount();
    const double alto = rectangulo.height();
    for (int p = 0; p < paginas; ++p) {
        if (p > 0 && !impresora.newPage()) {
            impresora.abort();
            pintor.end();
            return falloPdf(QStringLiteral("La impresora no ha aceptado la página %1.").arg(p + 1));
        }
        pintor.save();
        pintor.translate(rectangulo.left(), rectangulo.top() - p * alto);
        const QRectF recorte(0, p * alto, rectangulo.width(), alto);
        pintor.setClipRect(recorte);
        // La maquetación pinta también lo que sólo toca el borde del recorte: la primera línea
        // de la página siguiente, que en un PDF quedaría oculta pero presente. Un píxel menos
        // deja en cada página sólo sus propias líneas.
        QAbstractTextDocumentLayout::PaintContext contexto;
        contexto.clip = recorte.adjusted(0, 0, 0, -1);
        copia->documentLayout()->draw(&pintor, contexto);
        pintor.restore();
    }
    if (!pintor.end())
        return falloPdf(QStringLiteral("No se ha podido terminar la impresión."));
    if (impresora.printerState() == QPrinter::Error)
        return falloPdf(QStringLiteral("La impresora ha dado un error."));
    if (!pdf.isEmpty() && !PdfCompleto(pdf))
        return falloPdf(QString());
    return true;
}
