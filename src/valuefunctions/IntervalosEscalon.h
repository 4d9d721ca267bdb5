#pragma once

#include "model/Registros.h"
#include "platform/Mensajes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Intervalos de una función escalón: sus extremos ("=", "<" o ">" seguido de un número), el
// texto de un intervalo, las listas de intervalos de valor 0 y 1, la comprobación de que la
// función llega a 0 y a 1 y la regla del número de intervalos de la rejilla.

// Texto de cada celda de una rejilla sin intervalos (fila de relleno).
inline const QString TextoFilaRelleno = QStringLiteral(" -");

// Las tres celdas de datos de una fila de la rejilla de intervalos, tal como se ven.
struct CeldasIntervalo {
    QString Desde;
    QString Hasta;
    QString Valor;
    bool operator==(const CeldasIntervalo &) const = default;
};

// Filas de la rejilla a partir de la lista guardada (una fila por intervalo, en orden).
QList<CeldasIntervalo> CeldasDeIntervalos(const ListaBase1<DatosIntervalo> &intervalos);

// Un extremo leído: su signo y su número.
struct Extremo {
    QChar Signo;
    double Numero = 0.0;
};

// Lee un extremo: el primer carácter es "=", "<" o ">" y el resto un número (separador decimal
// del usuario, o "."). Sin valor si el texto está vacío, es el relleno o no tiene esa forma.
std::optional<Extremo> LeerExtremo(const QString &texto);

// Dos extremos que se tocan, el "hasta" h de un intervalo y el "desde" d del siguiente, son
// consecutivos si llevan el mismo número (comparado como número) y los signos ("<", "=") o
// ("=", ">"). Los límites de validez se juntan con el primer y el último intervalo igual.
bool SignosConsecutivos(QChar signoHasta, QChar signoDesde);

// Texto de un intervalo: "[" o "(" según el signo del inicio, su número, ",", el número del
// final y "]" o ")"; un extremo vacío se escribe "(?," o "?)". Los números van en el formato
// general con el separador decimal del usuario: =0 y <5 dan "[0,5)".
QString FormatearIntervalo(const QString &desde, const QString &hasta);

// Listas de los intervalos de valor 0 (mínima satisfacción) y 1 (máxima), escritos con
// FormatearIntervalo uno tras otro sin separador. Se saltan las filas cuyo valor no es un número.
struct ListasReferencia {
    QString Minima;
    QString Maxima;
    bool operator==(const ListasReferencia &) const = default;
};
ListasReferencia ListasPuntosReferencia(const QList<CeldasIntervalo> &filas);

// Puntos de satisfacción que imponen los escalones, sacados de los intervalos que tienen el
// menor y el mayor R(x). La función sube si llega antes a su menor valor que al mayor: entonces
// la mínima es el inicio del primer intervalo con el menor valor y la máxima el final del último
// con el mayor; si baja, la mínima es el final del último con el menor y la máxima el inicio del
// primero con el mayor (una función que baja tiene la mínima por encima de la máxima). Un
// intervalo que es el primero o el último da el extremo del recorrido, sea cual sea su signo, y
// las funciones monótonas tienen así sus puntos en los extremos; uno de dentro da un punto suyo:
// ese extremo si es cerrado, si no el otro si lo es, y si no su centro ([3,7) da 3 como máxima
// de [0,3) → 0, [3,7) → 1, [7,10] → 0). Sin dos valores distintos, el lado del recorrido cuyo
// intervalo vale 0, o el contrario del que vale 1, es el de mínima; si no, creciente. Sin valor
// mientras alguno de los dos extremos del recorrido o de los puntos no se pueda leer o los dos
// puntos sean el mismo número.
struct PuntosSatisfaccion {
    double Minima = 0.0;
    double Maxima = 0.0;
    bool operator==(const PuntosSatisfaccion &) const = default;
};
std::optional<PuntosSatisfaccion> PuntosDeEscalones(const QList<CeldasIntervalo> &filas);

// Verdadero si la función escalón NO tiene a la vez un valor 0 y un valor 1 entre las filas con
// número en R(x) (el menor empieza en 1 y el mayor en 0, así que sin valores también falla).
// Quien llama mira antes que la función sea escalón y que no haya una celda en edición.
bool ErrorMinMax(const QList<CeldasIntervalo> &filas);
// "La función escalón debe de tener al menos un mínimo en 0 y un máximo en 1", título
// "ORVEX: error", icono crítico.
Mensajes::Peticion MensajeErrorMinMax();

// Mensajes al confirmar una celda R(x): un número fuera de 0..1 ("El valor de la función R(x)
// debe de estar comprendido entre 0 y 1.", "ORVEX TRAZALVO: error", sin icono) y un texto que no
// es un número ("Debe introducir un valor numérico.", "ORVEX TRAZALVO: error", icono crítico).
Mensajes::Peticion MensajeValorRFueraDeRango();
Mensajes::Peticion MensajeValorRNoNumerico();

// Regla del número de intervalos (y de las otras rejillas con recuento del editor) cuando el
// texto del recuento cambia a n con r filas de datos (el relleno cuenta como fila).
enum class AccionRecuento {
    Preguntar, // n < r y hay que confirmar: se pregunta; Aceptar recorta, Cancelar repone r
    Recortar,  // n < r sin confirmar: se recortan las últimas filas
    Ampliar,   // n ≥ r: se habilita la rejilla y se llega a n filas numeradas (o se cambia el relleno)
};
AccionRecuento DecidirRecuento(int n, int filasDatos, bool confirmar);

// Aplica un recorte o una ampliación a las filas de una rejilla (cada fila, las celdas desde la
// columna 0, la del número). Recortar a 0 deja la fila de relleno; ampliar sobre el relleno lo
// cambia por una sola fila vacía numerada 1, como hace la rejilla; si no, añade filas vacías hasta
// n y numera 1..n. columnas es el número de celdas de una fila. Devuelve si la rejilla queda
// habilitada (falso sólo cuando queda el relleno).
bool AplicarRecuento(QList<QStringList> &filas, int n, int columnas);

// Límites del recuento que sube y baja su flecha.
inline constexpr int MinimoRecuento = 0;
inline constexpr int MaximoRecuento = 1000;

// Texto y título del cuadro que confirma que se reduce un recuento.
QString TextoConfirmarReduccion();
