/*
 * Turns design twips into pixels, gives the letter measures of each font size, stacks the
 * side-menu labels, and fits child windows inside the main area.
 */
#include "Medidas.h"

#include <algorithm>
#include <cmath>

int PixelesDeTwips(int twips, double puntosPorPulgada)
{
    // Example: 720 twips at 96 dpi gives 720 × 96 / 1440 = 48 pixels; lround rounds halves away
    // from zero.
    return static_cast<int>(std::lround(twips * puntosPorPulgada / 1440.0));
}

bool MedidasDeTamaño(int tamañoFuente, MedidasFuente &medidas)
{
    // medidas is left unchanged when false is returned.
    switch (tamañoFuente) {
    case 0: medidas = {8, 255, 270}; return true;
    case 1: medidas = {10, 275, 315}; return true;
    case 2: medidas = {12, 295, 360}; return true;
    default: return false;
    }
}

std::array<FilaMenu, 9> ApilarMenuLateral(int arribaPrimera, const std::array<int, 9> &alturas,
                                          int tamañoFuente)
{
    // Size 0 leaves no gap; size 2 leaves 120 twips.
    const int hueco = tamañoFuente * 60;
    std::array<FilaMenu, 9> filas{};
    for (int i = 0; i < 9; ++i)
        filas[i].alto = alturas[i];
    filas[0].arriba = arribaPrimera;
    // The given height for Ponderacion is ignored: it is always twice Resumen's.
    filas[MenuLateral::Ponderacion].alto = 2 * filas[MenuLateral::Resumen].alto;
    for (int i = 1; i < 9; ++i) {
        // Example: size 1, first label at 100 with height 255, gives row 1 at 100 + 255 + 60 =
        // 415. Ponderacion also moves down by Resumen's height for its free line.
        filas[i].arriba = filas[i - 1].arriba + filas[i - 1].alto + hueco;
        for (const MenuLateral::LineaLibre &libre : MenuLateral::kLineasLibres)
            if (i == libre.debajo)
                filas[i].arriba += filas[libre.encima].alto;
    }
    return filas;
}

QRect EncajarEnArea(const QRect &marco, const QSize &minimo, const QSize &area)
{
    if (area.isEmpty())
        return marco;
    const int ancho = std::max(std::min(marco.width(), area.width()), minimo.width());
    const int alto = std::max(std::min(marco.height(), area.height()), minimo.height());
    // Example: area 800 wide, marco at x 700 and 300 wide: x = min(700, 500) = 500. If the minimum
    // is wider than the area, max(0, …) keeps the left edge at 0.
    const int x = std::max(0, std::min(marco.x(), area.width() - ancho));
    const int y = std::max(0, std::min(marco.y(), area.height() - alto));
    return {x, y, ancho, alto};
}
