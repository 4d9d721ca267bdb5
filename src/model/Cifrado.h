#pragma once

#include "Lineas.h"

#include <QByteArray>
#include <QByteArrayView>

// Cifrado línea a línea de los archivos del modelo, siempre en memoria. Cada carácter i de
// una línea se suma (módulo 255, en los códigos 1 a 255) a la letra ((i-1) mod 50)+1 de la
// clave, que vuelve a empezar en cada línea. Un archivo cifrado guarda cada línea cifrada
// seguida de CRLF y de una línea vacía.
//
// Regla de lectura: el archivo cifrado se parte en cada par CRLF, las líneas vacías se
// descartan y cada línea se descifra por su cuenta. Así se leen también los archivos escritos
// por versiones anteriores, que guardaban los textos de varias líneas sin escapar (cada línea
// del texto es una línea más, sin clave). Para que ninguna línea propia se parta, el escritor nunca deja dentro
// de una línea un carácter que cifrado dé el código 13: lo escapa (ver EscritorLineas).

// La clave es una propiedad del formato: todas las copias del programa y la edición de
// usuario la comparten, así que no es un secreto ni se puede configurar.
inline constexpr char kClaveCifrado[] = "cuarzoverdeolivatrigomarfilbrezoalamoquejigoyedraz";
inline constexpr int kLargoClaveCifrado = 50;
static_assert(sizeof(kClaveCifrado) - 1 == kLargoClaveCifrado);

// Si el carácter, cifrado en esa columna (desde 0) de su línea, daría un retorno de carro.
// (La suma no llega a 13 sin dar la vuelta: da 13 exactamente cuando vale 268.)
inline bool CifraEnRetorno(unsigned char c, qsizetype columna)
{
    return c + static_cast<unsigned char>(kClaveCifrado[columna % kLargoClaveCifrado]) == 255 + '\r';
}

QByteArray CodificarLinea(QByteArrayView linea);
QByteArray DecodificarLinea(QByteArrayView linea);
// Cifra en su sitio los bytes de una línea.
void CifrarEnSuSitio(char *linea, qsizetype largo);

// Cifra un texto plano cuyas líneas acaban en CRLF o LF (la última puede no acabar): cada
// línea cifrada, seguida de CRLF y de una línea vacía. Cifra las líneas tal como vienen.
QByteArray CodificarTexto(QByteArrayView plano);

// Si los bytes de un archivo son texto plano (su primera línea empieza por "*****").
bool EsTextoPlano(QByteArrayView datos);

// Descifra un archivo entero (o lo toma tal cual si es plano) y lo parte en líneas, en el
// mismo búfer. Un archivo vacío no tiene primera línea: lanza el error de fin de archivo.
TextoLineas DecodificarTexto(QByteArray datos);
