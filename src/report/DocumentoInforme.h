#pragma once

#include "ContenidoInforme.h"

#include <QImage>
#include <QList>
#include <QSize>

class QTextDocument;

// Paso de las entradas del informe a un documento de texto enriquecido. Cada imagen (las bolas
// de nivel y la de cada función, pintada desde su lista de dibujo) entra en el documento como
// recurso propio: el portapapeles no se toca.

// Imagen de 16 × 16 píxeles de una bola de nivel.
QImage ImagenBola(BolaNivel bola);

// Tamaño con que una imagen de función ocupa el documento, en píxeles de 96 ppp (975 × 615 twips).
QSize TamanoFuncionEnDocumento();

// Vacía el documento y escribe en él las entradas de arriba abajo: cada entrada pone la sangría
// de su nivel al párrafo donde empieza, su imagen (si la lleva) y su texto en "Verdana" 11,
// negrita sólo en los encabezados; los saltos de línea del texto abren párrafos nuevos.
// Las sangrías son pasos de sangría del documento, que la maquetación lleva a la resolución
// de la pantalla o de la impresora igual que las imágenes: miden lo mismo en los dos.
// Las imágenes de función no se pintan aquí: el documento las pinta cuando se le piden (al
// dibujarse o al maquetarse para imprimir) y guarda sólo las últimas.
//
// Párrafos: uno por línea (lo que se imprime), o agrupados (los paneles de la pantalla): las
// líneas seguidas con la misma sangría forman un solo párrafo con saltos de línea dentro. Se
// ven igual, y el documento de un modelo grande, con muchos menos párrafos, se escribe antes.
enum class Parrafos { UnoPorLinea, Agrupados };
void EscribirDocumento(QTextDocument &documento, const EntradasInforme &entradas,
                       Parrafos parrafos = Parrafos::UnoPorLinea);

// La imagen de una función tal como entra en el documento.
QImage PintarFuncion(const DatosFuncionValor &funcion);

// Número de imágenes de función del documento (recursos "funcion:N" colocados en él).
int ImagenesFuncionEnDocumento(const QTextDocument &documento);
