/*
 * Computes the summary layout in twips from the interior size, without clamping, so small sizes
 * give negative dimensions. For example, an ancho of 11000 gives a column of about 5946 and a
 * right width of 11000 - 5946 - 360 = 4694.
 */
#include "frmResumenDisposicion.h"

DisposicionResumen DisponerResumen(double ancho, double alto)
{
    DisposicionResumen d;
    const double columna = ancho / 1.85;
    d.fmeRequerimientos = {120, 120, columna, alto - 255};
    const double anchoDerecha = ancho - d.fmeRequerimientos.Ancho - 360;
    d.fmeEtapas = {columna + 240, alto - kAltoEtapasResumen - 130, anchoDerecha, kAltoEtapasResumen};
    d.fmeComponentes = {columna + 240, 120, anchoDerecha, alto - kAltoEtapasResumen - 360};
    d.tvwRequerimientos = {240, 600, d.fmeRequerimientos.Ancho - 545, d.fmeRequerimientos.Alto - 915};
    d.tvwComponentes = {240, 600, d.fmeComponentes.Ancho - 545, d.fmeComponentes.Alto - 915};
    d.lstEtapas = {240, 600, d.fmeEtapas.Ancho - 545, kAltoListaEtapasResumen};
    return d;
}
