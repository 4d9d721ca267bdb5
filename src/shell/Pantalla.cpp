/*
 * Converts design twips to pixels and back using the primary screen's logical DPI, with 96 when
 * there is no screen. It also clips a window size to the free screen area.
 */
#include "Pantalla.h"

#include "Medidas.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

double PuntosPorPulgada()
{
    const QScreen *pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->logicalDotsPerInch() : 96.0;
}

} // namespace

int Twips(int twips) { return PixelesDeTwips(twips, PuntosPorPulgada()); }

QSize Twips(int ancho, int alto) { return {Twips(ancho), Twips(alto)}; }

QRect Twips(int izquierda, int arriba, int ancho, int alto)
{
    return {Twips(izquierda), Twips(arriba), Twips(ancho), Twips(alto)};
}

int TwipsDePixeles(int pixeles)
{
    // There are 1440 twips per inch, so 96 px at 96 DPI gives 1440.
    return static_cast<int>(std::lround(pixeles * 1440.0 / PuntosPorPulgada()));
}

QSize TamañoQueCabe(const QSize &deseado)
{
    const QScreen *pantalla = QGuiApplication::primaryScreen();
    if (!pantalla)
        return deseado;
    return deseado.boundedTo(pantalla->availableGeometry().size() - kMarcoCorriente);
}
