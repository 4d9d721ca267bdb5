#pragma once

#include "IntervalosEscalon.h"

#include "platform/Mensajes.h"

#include <QList>
#include <QString>

// Reglas de los límites de validez y de los puntos de satisfacción del editor de funciones de
// valor: qué error, aviso o pregunta corresponde; la ventana sólo lo muestra.

enum class LadoLimite { Inferior, Superior };

// Fallo de un límite de validez.
enum class FalloLimite {
    Ninguno,
    SignoContrario,       // "<" en el superior o ">" en el inferior
    FaltaSigno,           // no empieza por un signo admitido
    NoNumero,             // tras el signo no hay un número
    DistintoDelIntervalo, // número distinto del extremo del primer o el último intervalo
    SignosIncoherentes,   // mismo número, pero los signos no se juntan
};

// Comprueba un límite. escalon dice si la función es escalón; sólo entonces se compara con
// extremoIntervalo, el "Desde" del primer intervalo (límite inferior) o el "Hasta" del último
// (superior). Un límite vacío vale siempre; un extremo vacío, de relleno o mal formado no se
// compara. Los números se comparan como números. Quien llama vacía el límite si hay fallo.
FalloLimite ErrorLimites(bool escalon, LadoLimite lado, const QString &limite,
                         const QString &extremoIntervalo);

// La misma comprobación con los datos del editor: tipoFuncion es el texto de la lista de tipos
// (sólo "Escalón" compara con los intervalos), limite es "MIN" o "MAX" (cualquier otro texto no
// comprueba nada), texto es el del límite y filas las de la rejilla de intervalos.
FalloLimite ErrorLimites(const QString &tipoFuncion, const QString &limite, const QString &texto,
                         const QList<CeldasIntervalo> &filas);

// Mensaje de un fallo de límite, con su título y el icono de información.
Mensajes::Peticion MensajeFalloLimite(LadoLimite lado, FalloLimite fallo);

// Dirección de la función según los dos puntos: creciente si el de mínima satisfacción es menor
// o igual que el de máxima. Sin valor mientras falte alguno de los dos.
std::optional<bool> FuncionCreciente(const QString &minRef, const QString &maxRef);

// Aviso al dejar un límite ya aceptado y no vacío.
enum class AvisoLimite {
    Ninguno,
    MaximaBajoSuperior, // creciente, el punto de máxima por encima del límite superior
    MinimaBajoSuperior, // decreciente, el punto de mínima por encima del límite superior
    MinimaSobreInferior, // creciente, el punto de mínima por debajo del límite inferior
    MaximaSobreInferior, // decreciente, el punto de máxima por debajo del límite inferior
};
AvisoLimite AvisoAlDejarLimite(LadoLimite lado, const QString &limite, const QString &minRef,
                               const QString &maxRef);
Mensajes::Peticion MensajeAvisoLimite(AvisoLimite aviso);

// Qué hacer al dejar un punto de satisfacción que no está vacío.
enum class AccionPunto {
    Normalizar, // reescribir su número en el formato general
    Preguntar,  // preguntar: Sí normaliza, No lo vacía
    Dejar,      // dejarlo como está
};
enum class PreguntaPunto {
    Ninguna,
    MaximaSobreSuperior, // "...máxima satisfacción están por encima del límite superior..."
    MaximaBajoInferior,  // "...máxima satisfacción están por debajo del límite inferior..."
    MinimaBajoInferior,  // "...mínima satisfacción están por debajo del límite inferior..."
};
struct DecisionPunto {
    AccionPunto Accion = AccionPunto::Normalizar;
    PreguntaPunto Pregunta = PreguntaPunto::Ninguna;
    bool operator==(const DecisionPunto &) const = default;
};
// punto dice cuál se deja: LadoLimite::Inferior el de mínima satisfacción, Superior el de
// máxima. Los textos son los de los dos puntos y los dos límites tal como están.
DecisionPunto DecidirAlDejarPunto(LadoLimite punto, const QString &minRef, const QString &maxRef,
                                  const QString &limiteInferior, const QString &limiteSuperior);
// Pregunta Sí/No con Sí por defecto e icono de pregunta.
Mensajes::Peticion MensajePreguntaPunto(PreguntaPunto pregunta);

// El texto de un punto normalizado: su número en el formato general ("05,50" da "5,5" con coma).
// Un texto que no es un número queda igual.
QString NormalizarNumero(const QString &texto);

// Mensajes sueltos de los límites y puntos.
Mensajes::Peticion MensajeDebeIntroducirNumero(); // "Debe introducir un número."
// Un número que la caja no admite: "El valor introducido debe estar entre -1000000000000 y
// 1000000000000.", con el mismo título y sin icono.
Mensajes::Peticion MensajeFueraDeRango(double minimo, double maximo);
Mensajes::Peticion MensajeAjustarMinimo(); // "Se tomará como punto de mínima satisfacción el más restrictivo"
Mensajes::Peticion MensajeAjustarMaximo(); // "Se tomará como punto de máxima satisfacción el más permisivo"
Mensajes::Peticion MensajeEtiquetaMinRef(); // clic en lblMinRef
Mensajes::Peticion MensajeEtiquetaMaxRef(); // clic en lblMaxRef
