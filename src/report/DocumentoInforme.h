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
// Las imágenes de función se pintan aquí, salvo que se den ya pintadas (una por entrada con
// función, en orden): los paneles y el informe completo comparten así las mismas.
void EscribirDocumento(QTextDocument &documento, const EntradasInforme &entradas,
                       const QList<QImage> *pintadas = nullptr);

// Las imágenes de función de unas entradas, pintadas en orden.
QList<QImage> PintarFunciones(const EntradasInforme &entradas);

// Número de imágenes de función del documento (recursos "funcion:N" colocados en él).
int ImagenesFuncionEnDocumento(const QTextDocument &documento);
