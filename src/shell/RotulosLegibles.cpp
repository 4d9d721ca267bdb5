#include "RotulosLegibles.h"

#include "BotonGrafico.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <algorithm>

namespace {

// Separación entre dos botones vecinos que hubo que apartar, en píxeles.
constexpr int kHuecoBotones = 4;

QString TextoVisible(QString texto)
{
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(u'&');
    texto.replace(u'\x01', u'&');
    return texto;
}

} // namespace

int AnchoRotulo(const QWidget *control, const QString &texto)
{
    const QFontMetrics fm(control->font());
    int ancho = 0;
    for (const QString &linea : TextoVisible(texto).split(u'\n'))
        ancho = std::max(ancho, fm.horizontalAdvance(linea));
    return ancho;
}

namespace {

int AltoLineas(const QLabel *etiqueta, int lineas)
{
    const QFontMetrics fm(etiqueta->font());
    const QMargins margenes = etiqueta->contentsMargins();
    int alto = fm.height() + (lineas - 1) * fm.lineSpacing();
    // El subrayado cae por debajo de la línea base y puede pasar del descendente.
    if (etiqueta->font().underline())
        alto = std::max(alto, (lineas - 1) * fm.lineSpacing() + fm.ascent() + fm.underlinePos()
                                  + fm.lineWidth());
    return alto + margenes.top() + margenes.bottom();
}

} // namespace

int AltoNecesario(const QLabel *etiqueta)
{
    const QFontMetrics fm(etiqueta->font());
    const QString texto = TextoVisible(etiqueta->text());
    const QMargins margenes = etiqueta->contentsMargins();
    const int ancho = std::max(1, etiqueta->width() - margenes.left() - margenes.right());
    int lineas = static_cast<int>(texto.count(u'\n')) + 1;
    if (etiqueta->wordWrap()) {
        const QRect ocupa = fm.boundingRect(QRect(0, 0, ancho, 100000), Qt::TextWordWrap, texto);
        lineas = std::max(1, ocupa.height() / std::max(1, fm.lineSpacing()));
    }
    return AltoLineas(etiqueta, lineas);
}

int AltoUnaLinea(const QLabel *etiqueta) { return AltoLineas(etiqueta, 1); }

void EnsancharEtiqueta(QLabel *etiqueta, int anchoDiseño, int anchoMaximo, int lineas)
{
    const QMargins margenes = etiqueta->contentsMargins();
    const int extra = margenes.left() + margenes.right();
    const int maximo = std::max(anchoDiseño, anchoMaximo);
    if (etiqueta->wordWrap()) {
        // La etiqueta partida toma el menor ancho en que su texto cabe en las líneas pedidas.
        const QFontMetrics fm(etiqueta->font());
        const QString texto = TextoVisible(etiqueta->text());
        auto cabe = [&](int ancho) {
            const QRect ocupa = fm.boundingRect(QRect(0, 0, ancho - extra, 100000),
                                                Qt::TextWordWrap, texto);
            return ocupa.width() <= ancho - extra
                   && ocupa.height() <= fm.height() + (lineas - 1) * fm.lineSpacing();
        };
        int ancho = anchoDiseño;
        while (ancho < maximo && !cabe(ancho))
            ++ancho;
        etiqueta->resize(ancho, etiqueta->height());
        return;
    }
    const int pide = AnchoRotulo(etiqueta, etiqueta->text()) + extra;
    etiqueta->resize(std::clamp(pide, anchoDiseño, maximo), etiqueta->height());
    if (pide > etiqueta->width())
        etiqueta->setWordWrap(true);
}

int AnchoBotonParaRotulo(const QPushButton *boton)
{
    return AnchoBotonParaRotulo(boton, boton->text());
}

int AnchoBotonParaRotulo(const QPushButton *boton, const QString &texto)
{
    // El botón de dibujo pinta el rótulo dentro de un borde de 3 píxeles; el corriente deja
    // también sitio a su marco y a un margen a cada lado.
    const int margen = qobject_cast<const BotonGrafico *>(boton) ? 8 : 12;
    return AnchoRotulo(boton, texto) + margen;
}

void ColocarBotonesVecinos(QPushButton *izquierdo, QPushButton *derecho, const QRect &diseñoIzquierdo,
                           const QRect &diseñoDerecho, int anchoZona)
{
    const int ancho = std::max({diseñoIzquierdo.width(), diseñoDerecho.width(),
                                AnchoBotonParaRotulo(izquierdo), AnchoBotonParaRotulo(derecho)});
    const int centroI = diseñoIzquierdo.center().x();
    const int centroD = diseñoDerecho.center().x();
    int xI = centroI - ancho / 2;
    int xD = centroD - ancho / 2;
    if (xI + ancho + kHuecoBotones > xD) {
        const int medio = (centroI + centroD) / 2;
        xI = medio - kHuecoBotones / 2 - ancho;
        xD = medio + (kHuecoBotones - kHuecoBotones / 2);
    }
    // Dentro de la zona: primero no salir por la derecha, después no salir por la izquierda.
    const int exceso = xD + ancho - anchoZona;
    if (exceso > 0) {
        xI -= exceso;
        xD -= exceso;
    }
    if (xI < 0) {
        xD -= xI;
        xI = 0;
    }
    izquierdo->setGeometry(xI, izquierdo->y(), ancho, diseñoIzquierdo.height());
    derecho->setGeometry(xD, derecho->y(), ancho, diseñoDerecho.height());
}
