#include "Pantalla.h"

#include "Medidas.h"

#include <QGuiApplication>
#include <QScreen>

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
