#pragma once

#include "Lineas.h"

#include <QByteArray>
#include <QByteArrayView>

// Cifrado línea a línea de los archivos del modelo, siempre en memoria. Cada carácter i de
// una línea se suma (módulo 255, en los códigos 1 a 255) a la letra ((i-1) mod 50)+1 de la
// clave, que vuelve a empezar en cada línea. Un archivo cifrado guarda cada línea cifrada
// seguida de CRLF y de una línea vacía.

// La clave es una propiedad del formato: todas las copias del programa y la edición de
// usuario la comparten, así que no es un secreto ni se puede configurar.
inline constexpr char kClaveCifrado[] = "cuarzoverdeolivatrigomarfilbrezoalamoquejigoyedraz";
inline constexpr int kLargoClaveCifrado = 50;
static_assert(sizeof(kClaveCifrado) - 1 == kLargoClaveCifrado);

QByteArray CodificarLinea(QByteArrayView linea);
QByteArray DecodificarLinea(QByteArrayView linea);

// Cifra un texto plano cuyas líneas acaban en CRLF (como lo deja EscritorLineas).
QByteArray CodificarTexto(QByteArrayView plano);

// Si los bytes de un archivo son texto plano (su primera línea empieza por "*****").
bool EsTextoPlano(QByteArrayView datos);

// Descifra un archivo entero (o lo toma tal cual si es plano) y lo parte en líneas.
// Un archivo vacío no tiene primera línea: lanza el error de fin de archivo.
TextoLineas DecodificarTexto(QByteArray datos);
