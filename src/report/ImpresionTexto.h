#pragma once

#include "MargenesImpresion.h"

#include <QString>

class QPrinter;
class QTextDocument;

// Impresión de un documento de texto enriquecido tal como lo compone su maquetación (letras,
// sangrías, negritas, imágenes), página a página dentro de unos márgenes medidos desde los bordes
// de la hoja. Una llamada es un trabajo de impresión con todas las páginas: cualquier intervalo
// de páginas elegido en el diálogo se pasa por alto.
//
// Falso, con la descripción en error, si la impresora no se puede usar, si los márgenes no
// dejan sitio en el papel o si una página falla; el trabajo se anula entonces y no queda a medias.
// Una imagen mayor que la página se reduce hasta caber, de modo que cada página avanza.
// Un PDF que no se puede escribir entero (disco lleno) da "No se ha podido escribir el archivo
// <ruta>." y lo escrito a medias se borra.
bool ImprimirDocumento(const QTextDocument &documento, QPrinter &impresora,
                       const MargenesTwips &margenes, QString *error);

// Número de páginas que daría ImprimirDocumento en esa impresora, sin imprimir nada.
int PaginasDocumento(const QTextDocument &documento, QPrinter &impresora,
                     const MargenesTwips &margenes);
