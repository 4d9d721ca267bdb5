#pragma once

#include "IntervalosEscalon.h"

#include "model/Registros.h"
#include "platform/Mensajes.h"

#include <QList>
#include <QString>

// Comprobaciones de los intervalos de una función escalón: la de una celda antes de escribirla en
// la rejilla y la de la lista entera (para "Aceptar" del editor y para la compilación).

// Fallo de una celda de la rejilla de intervalos.
enum class FalloCelda {
    Ninguno,
    ValorNoNumerico,        // R(x) no es un número
    ValorInicialNo01,       // R(x) del primer intervalo distinto de 0 y de 1
    ValorFinalNo01,         // R(x) del último intervalo distinto de 0 y de 1
    ValorFueraDeRango,      // R(x) fuera de 0..1
    FaltaSigno,             // el extremo no empieza por "=", "<" o ">"
    ExtremoNoNumerico,      // tras el signo no hay un número
    AbiertoConLimiteInferior, // "<" al principio con R(x) = 1 y límite inferior puesto
    NoContiguos,            // no toca al vecino o el intervalo queda vacío o al revés
    SignoDesdeIncoherente,  // signos de "hasta" anterior y "desde" no consecutivos
    AbiertoConLimiteSuperior, // ">" al final con R(x) = 1 y límite superior puesto
    SignoHastaIncoherente,  // signos de "hasta" y "desde" siguiente no consecutivos
};

// Comprueba el texto escrito para la celda (fila, columna) de la rejilla de intervalos sin cambiar
// nada. filas son las filas de datos tal como están (filas[0] es el intervalo 1); fila va de 1 a
// filas.size() y columna es 1 ("Desde..."), 2 ("... hasta ...") o 3 ("Valor R(x)").
// limiteInferior y limiteSuperior son los textos de los límites de validez. Un texto vacío siempre
// vale (vacía la celda). Los números de los extremos se comparan como números, y un intervalo
// cuyo inicio no queda antes de su final se rechaza igual que uno de inicio y final iguales.
FalloCelda ValidarCeldaIntervalo(const QList<CeldasIntervalo> &filas, int fila, int columna,
                                 const QString &texto, const QString &limiteInferior,
                                 const QString &limiteSuperior);

// Mensaje de un fallo de celda: título "ORVEX: función de valor", icono de información, Aceptar.
Mensajes::Peticion MensajeFalloCelda(FalloCelda fallo);

// "Se mantendrá el valor existente anteriormente." (título "ORVEX: función de valor", información),
// que sigue al rechazo de un extremo.
Mensajes::Peticion MensajeValorAnterior();

// Fallos que puede tener la lista entera de intervalos.
enum class FalloIntervalos {
    SinIntervalos,        // sin ningún intervalo, o con uno solo en blanco o de relleno
    Incompleto,           // falta el inicio, el final o el valor de un intervalo
    ExtremoMalFormado,    // un extremo no es signo y número
    ValorNoValido,        // R(x) no es un número entre 0 y 1
    Invertido,            // el inicio no queda antes del final
    NoContiguos,          // el final de uno no es el número del inicio del siguiente
    SignosIncoherentes,   // mismo número pero signos no consecutivos
    LimiteInferior,       // el límite inferior no encaja con el inicio del primero
    LimiteSuperior,       // el límite superior no encaja con el final del último
};

struct ProblemaIntervalos {
    FalloIntervalos Fallo;
    int Intervalo = 0; // el intervalo (desde 1) donde está; 0 si es de la lista entera
    Mensajes::Peticion Mensaje;
};

// Comprueba la lista entera en orden: que haya intervalos, que cada uno esté completo y bien
// formado con su inicio antes de su final, que cada final toque el inicio del siguiente (números
// comparados como números, signos consecutivos) y que los límites de validez puestos encajen con
// el primer y el último intervalo. Devuelve todos los problemas, por orden de intervalo; vacía si
// la lista es correcta. Quien sólo quiera el primero toma el primero. Un intervalo incompleto no se
// compara con sus vecinos.
QList<ProblemaIntervalos> ComprobarIntervalos(const QList<CeldasIntervalo> &filas,
                                              const QString &limiteInferior,
                                              const QString &limiteSuperior);
QList<ProblemaIntervalos> ComprobarIntervalos(const DatosFuncionValor &funcion);

// El mensaje de un problema tal como lo muestra "Aceptar" del editor: el de la comprobación,
// precedido del número del intervalo cuando el problema es de uno ("Intervalo 2: ..."); el de un
// intervalo incompleto ya lo nombra.
Mensajes::Peticion MensajeProblemaIntervalos(const ProblemaIntervalos &problema);
QList<ProblemaIntervalos> ComprobarIntervalos(const DatosFuncionOptativa &funcion);
