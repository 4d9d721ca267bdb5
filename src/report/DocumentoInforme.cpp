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
    // La de "funcion:N" es la N-ésima: las mismas de las entradas, sin copiarlas.
    QList<std::shared_ptr<const DatosFuncionValor>> Funciones;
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

QImage PintarFuncion(const DatosFuncionValor &funcion)
{
    return ImagenDeDibujo(DibujarInforme(funcion), TamanoImagenInforme(kPppFuncion));
}

void EscribirDocumento(QTextDocument &documento, const EntradasInforme &entradas, Parrafos parrafos)
{
    // El informe sólo se lee: sin historia de deshacer, que duplicaría lo escrito.
    documento.setUndoRedoEnabled(false);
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
            funciones->Funciones.append(e.Funcion);
    documento.setResourceProvider([funciones](const QUrl &url) -> QVariant {
        const QString nombre = url.toString();
        if (!nombre.startsWith(kPrefijoFuncion))
            return {};
        bool numero = false;
        const int n = QStringView(nombre).mid(kPrefijoFuncion.size()).toInt(&numero);
        if (!numero || n < 1 || n > funciones->Funciones.size())
            return {};
        if (const QImage *pintada = funciones->Pintadas.object(n))
            return *pintada;
        const QImage imagen = PintarFuncion(*funciones->Funciones[n - 1]);
        funciones->Pintadas.insert(n, new QImage(imagen));
        return imagen;
    });

    const QSize tamanoFuncion = TamanoFuncionEnDocumento();
    int numeroFuncion = 0;

    // Los formatos se hacen una vez: el documento de un modelo grande tiene cientos de miles de
    // entradas.
    QTextCharFormat normal;
    normal.setFontFamilies({FuenteInforme});
    normal.setFontPointSize(TamanoFuenteInforme);
    normal.setFontWeight(QFont::Normal);
    normal.setFontItalic(false);
    normal.setFontUnderline(false);
    QTextCharFormat negrita = normal;
    negrita.setFontWeight(QFont::Bold);
    QTextImageFormat bolas[5];
    for (int b = 1; b <= 4; ++b) {
        bolas[b].setName(NombreBola(static_cast<BolaNivel>(b)));
        bolas[b].setWidth(16);
        bolas[b].setHeight(16);
        bolas[b].setVerticalAlignment(QTextCharFormat::AlignMiddle);
    }
    QTextImageFormat funcion;
    funcion.setWidth(tamanoFuncion.width());
    funcion.setHeight(tamanoFuncion.height());

    QTextCursor cursor(&documento);
    cursor.beginEditBlock();
    QTextBlockFormat parrafo = cursor.blockFormat();
    parrafo.setLeftMargin(0);
    parrafo.setIndent(0);
    cursor.setBlockFormat(parrafo);
    const auto sangriaDe = [](const EntradaInforme &e) {
        return e.Encabezado ? 0 : SangriaTwips(e.Nivel) / kTwipsPorPasoSangria;
    };
    // El texto seguido con la misma letra se escribe de una vez.
    QString pendiente;
    const QTextCharFormat *letraPendiente = &normal;
    const auto escribirPendiente = [&] {
        if (!pendiente.isEmpty())
            cursor.insertText(pendiente, *letraPendiente);
        pendiente.clear();
    };
    for (qsizetype i = 0; i < entradas.size(); ++i) {
        const EntradaInforme &e = entradas[i];
        // Un párrafo nuevo hereda el formato del anterior: sólo se cambia si la sangría cambia.
        const int sangria = sangriaDe(e);
        if (parrafo.indent() != sangria) {
            parrafo.setIndent(sangria);
            if (pendiente.endsWith(QLatin1Char('\n'))) {
                // El párrafo nuevo nace ya con su sangría: lo mismo que el salto de línea y
                // cambiar después la sangría, en un solo paso.
                pendiente.chop(1);
                escribirPendiente();
                cursor.insertBlock(parrafo, *letraPendiente);
            } else {
                escribirPendiente();
                cursor.setBlockFormat(parrafo);
            }
        }
        const int bola = static_cast<int>(e.Bola);
        if ((bola >= 1 && bola <= 4) || e.Funcion)
            escribirPendiente();
        if (bola >= 1 && bola <= 4)
            cursor.insertImage(bolas[bola]);
        if (e.Funcion) {
            funcion.setName(kPrefijoFuncion + QString::number(++numeroFuncion));
            cursor.insertImage(funcion);
        }
        if (e.Texto.isEmpty())
            continue;
        const QTextCharFormat *letra = e.Encabezado ? &negrita : &normal;
        if (letra != letraPendiente) {
            escribirPendiente();
            letraPendiente = letra;
        }
        // Agrupadas, las líneas seguidas con la misma sangría van en un mismo párrafo, separadas
        // por saltos de línea: sólo un cambio de sangría abre un párrafo nuevo.
        const qsizetype inicio = pendiente.size();
        pendiente += e.Texto;
        if (parrafos != Parrafos::Agrupados)
            continue;
        const bool sigueIgual = i + 1 < entradas.size() && sangriaDe(entradas[i + 1]) == sangria;
        const qsizetype ultimo =
            e.Texto.endsWith(QLatin1Char('\n')) && !sigueIgual ? pendiente.size() - 1 : pendiente.size();
        for (qsizetype k = inicio; k < ultimo; ++k)
            if (pendiente[k] == QLatin1Char('\n'))
                pendiente[k] = QChar::LineSeparator;
    }
    escribirPendiente();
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
