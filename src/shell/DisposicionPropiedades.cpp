/*
 * Works out the vertical layout of the properties dialog in twips from the current letter heights.
 * The description height for a font size comes from a fixed table.
 */
#include "DisposicionPropiedades.h"

int AltoDescripcionPropiedades(int tamañoFuente, int altoActual)
{
    switch (tamañoFuente) {
    // Example: size 1 gives a 2850-twip description box. Size 7 keeps altoActual.
    case 0: return 1900;
    case 1: return 2850;
    case 2: return 3800;
    default: return altoActual;
    }
}

DisposicionPropiedades DisponerPropiedades(int altoEtiqueta, int altoTexto, int altoDescripcion)
{
    DisposicionPropiedades d;
    d.arribaTexto[0] = 240;
    d.arribaEtiqueta[0] = 360;
    // Example with altoTexto 315: arribaTexto[1] = 240 + 315 + 120 = 675, and arribaEtiqueta[1] =
    // 795, 120 below its box like row 0.
    for (int k = 1; k <= 5; ++k) {
        d.arribaTexto[k] = d.arribaTexto[k - 1] + altoTexto + 120;
        d.arribaEtiqueta[k] = d.arribaTexto[k] + 120;
    }
    // Row 6 has a label but no box, so it is placed 240 below the bottom of label 5.
    d.arribaEtiqueta[6] = d.arribaEtiqueta[5] + altoEtiqueta + 240;
    d.arribaDescripcion = d.arribaEtiqueta[6] + altoEtiqueta + 60;
    d.altoDescripcion = altoDescripcion;
    d.arribaLogo = d.arribaDescripcion + d.altoDescripcion + 120;
    d.arribaBotones = d.arribaLogo + 120;
    d.altoDialogo = d.arribaLogo + kAltoLogoPropiedades + 640;
    return d;
}
