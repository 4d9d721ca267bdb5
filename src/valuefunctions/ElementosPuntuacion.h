#pragma once

#include "model/Registros.h"
#include "platform/Mensajes.h"

#include <QList>
#include <QString>
#include <QStringList>

// Elementos de puntuación de una función de tipo "Puntuación": las dos rejillas (booleanos y
// numéricos), sus celdas y su paso al registro y desde él. Las filas de una rejilla son listas
// de celdas desde la columna 0 (el número), como las guarda la rejilla; la fila de relleno " -"
// representa una rejilla sin elementos.

// Columnas de cada rejilla.
inline constexpr int ColumnasBooleanos = 4;
inline constexpr int ColumnasNumericos = 6;

QStringList CabecerasBooleanos();
QStringList CabecerasNumericos();

// Resultado de confirmar lo escrito en una celda de una rejilla de elementos.
struct CeldaElemento {
    bool Aceptada = true; // falso: se muestra MensajeNumeroNoValido() y la celda no cambia
    QString Texto;        // lo que pasa a la celda cuando se acepta
};

// Columna 1 (enunciado): cualquier texto. Las demás: vacío, o un número (con el separador decimal
// del sistema) que se escribe en el formato general; un texto que no es número, o un número que
// no cabe en el archivo (PuntuacionGuardable: millonésimas de 32 bits), se rechaza.
CeldaElemento ConfirmarCeldaElemento(int columna, const QString &texto);

// "Debe introducir un numero válido.", "ORVEX TRAZALVO: error", sin icono.
Mensajes::Peticion MensajeNumeroNoValido();
// "Introduzca primero el número de elementos booleanos (o numéricos) deseado.", "ORVEX TRAZALVO".
Mensajes::Peticion MensajeSinBooleanos();
Mensajes::Peticion MensajeSinNumericos();

// Menos de un elemento entre las dos clases.
bool PuntuacionVacia(int booleanos, int numericos);

// Filas de las rejillas para una lista de elementos, en el orden del registro: los booleanos
// (tipo 0) a la rejilla de booleanos, cualquier otro tipo a la de numéricos; cada rejilla
// numerada desde 1, o con la fila de relleno si no recibe ninguno.
struct FilasElementos {
    QList<QStringList> Booleanos;
    QList<QStringList> Numericos;
};
FilasElementos FilasDeElementos(const ListaBase1<DatosElementoPuntuacion> &elementos);

// Elementos del registro a partir de las filas: primero b booleanos, luego m numéricos (b y m
// son los recuentos; una rejilla con recuento 0 no aporta nada). Una celda numérica vacía queda
// sin asignar.
ListaBase1<DatosElementoPuntuacion> ElementosDeFilas(const QList<QStringList> &booleanos, int b,
                                                     const QList<QStringList> &numericos, int m);
