/*
 * Maps the 18 Saaty scale options to their titles, descriptive labels and numeric values, finds
 * which option matches a cell's shown text, and chooses where the option picker opens beside a
 * cell. Titles and values follow one index rule: k below 9 stands for k + 1, and k from 9 for the
 * reciprocal 1/(k − 8).
 */
#include "EscalaSaaty.h"

#include <algorithm>

namespace {

// La etiqueta de "1/4" lleva un blanco entre "1/" y "5", tal como la ve el usuario.
const char *const kEtiquetas[kOpcionesSaaty] = {
    "Igual importancia",
    "Intermedio entre 1 y 3",
    "Moderadamente más importante",
    "Intermedio entre 3 y 5",
    "Más importante",
    "Intermedio entre 5 y 7",
    "Mucho más importante",
    "Intermedio entre 7 y 9",
    "Extremadamente más importante",
    "Igual importancia",
    "Intermedio entre 1 y 1/3",
    "Moderadamente menos importante",
    "Intermedio entre 1/3 y 1/ 5",
    "Menos importante",
    "Intermedio entre 1/5 y 1/7",
    "Mucho menos importante",
    "Intermedio entre 1/7 y 1/9",
    "Extremadamente menos importante",
};

bool EnEscala(int k) { return k >= 0 && k < kOpcionesSaaty; }

} // namespace

QString TituloOpcionSaaty(int k)
{
    if (!EnEscala(k))
        return QString();
    // For example k = 3 gives "4" and k = 12 gives "1/4".
    return k < 9 ? QString::number(k + 1) : QStringLiteral("1/%1").arg(k - 8);
}

QString EtiquetaOpcionSaaty(int k)
{
    return EnEscala(k) ? QString::fromUtf8(kEtiquetas[k]) : QString();
}

double ValorOpcionSaaty(int k)
{
    if (!EnEscala(k))
        return 0.0;
    // k = 12 gives 1.0 / 4 = 0.25; the 0 returned outside the scale lets callers reject the option
    // by testing for a non-positive value.
    return k < 9 ? static_cast<double>(k + 1) : 1.0 / static_cast<double>(k - 8);
}

int OpcionPreseleccionada(const QString &textoCelda)
{
    // An empty cell preselects option 0, the value 1.
    if (textoCelda.isEmpty())
        return 0;
    for (int k = 0; k < kOpcionesSaaty; ++k) {
        // The match is on exact text, so a value shown with two decimals such as "0.25" equals no
        // title and yields -1.
        if (TituloOpcionSaaty(k) == textoCelda)
            return k;
    }
    return -1;
}

QPoint LugarDelSelector(const QRect &celda, const QSize &tamaño, const QRect &pantalla)
{
    constexpr int kSeparacion = 4;
    const int w = tamaño.width();
    const int h = tamaño.height();
    // Dentro de la pantalla a lo largo del lado en que no se tapa la celda.
    const auto ajustar = [](int valor, int minimo, int maximo) {
        return std::max(minimo, std::min(valor, maximo));
    };
    // right() + 1 − w is the last left edge at which the picker still fits on screen, so x and y
    // are clamped into the screen along the side that does not cover the cell.
    const int x = ajustar(celda.left(), pantalla.left(), pantalla.right() + 1 - w);
    const int y = ajustar(celda.top(), pantalla.top(), pantalla.bottom() + 1 - h);
    // Candidates in order of preference: below, above, right and left, each kSeparacion pixels
    // from the cell.
    const QPoint sitios[] = {
        {x, celda.bottom() + 1 + kSeparacion},
        {x, celda.top() - kSeparacion - h},
        {celda.right() + 1 + kSeparacion, y},
        {celda.left() - kSeparacion - w, y},
    };
    QPoint mejor = sitios[0];
    qint64 mejorArea = -1;
    for (const QPoint &sitio : sitios) {
        const QRect visible = QRect(sitio, tamaño).intersected(pantalla);
        const qint64 area = visible.isEmpty() ? 0 : qint64(visible.width()) * visible.height();
        // The first candidate fully on screen wins at once; otherwise the largest visible area is
        // kept, and ties stay with the earlier candidate because the test is strict.
        if (area == qint64(w) * h)
            return sitio;
        if (area > mejorArea) {
            mejor = sitio;
            mejorArea = area;
        }
    }
    return mejor;
}
