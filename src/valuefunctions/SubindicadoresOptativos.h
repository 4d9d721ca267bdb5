#pragma once

#include "model/Registros.h"
#include "platform/Mensajes.h"

#include <QString>
#include <QStringList>

// Indicador de subindicadores optativos: sus descripciones, el número de seleccionables y las
// copias de trabajo FuncionesOptativas (índices 0 a n; la 0 no se usa), y el paso de la función
// de un optativo al editor y de vuelta.

// "Introduzca primero el número de elementos optativos deseado." y "Seleccione primero un
// indicador en la tabla de indicadores.", los dos con "ORVEX TRAZALVO", Aceptar y sin icono.
Mensajes::Peticion MensajeSinOptativos();
Mensajes::Peticion MensajeSeleccioneIndicador();
// Falta la descripción del optativo de la fila dada: sin ella, el optativo se perdería al
// guardar el modelo y volver a abrirlo.
Mensajes::Peticion MensajeFaltaDescripcion(int fila);

// Cuántos subindicadores optativos tiene una función: los de su lista, salvo que la lista sea
// un único optativo sin nombre y sin función, que es como se guarda "ninguno". Es la regla de
// todo el programa: el editor, la comprobación y el informe cuentan con ella.
int NumeroOptativos(const DatosFuncionValor &funcion);

// Seleccionables posibles con n optativos: de 0 a n − 1 (nunca todos).
int MaximoSeleccionables(int total);
int AjustarSeleccionables(int seleccionables, int total);

// Deja las copias con los índices 0 a n, conservando las que ya había; las nuevas, en blanco.
void RedimensionarCopias(ListaBase1<DatosFuncionOptativa> &copias, int n);

// Fila (desde 1) de la primera descripción vacía o sólo de blancos; 0 si todas tienen texto.
int PrimeraDescripcionVacia(const QStringList &descripciones);

// Lo que muestra el panel de optativos de una función de tipo optativos.
struct EstadoOptativos {
    QStringList Descripciones; // una por optativo; vacía si no hay ninguno
    int Seleccionables = 0;
    ListaBase1<DatosFuncionOptativa> Copias; // índices 0 a n
};

// Lee los optativos del registro, tantos como diga NumeroOptativos (un único optativo sin
// nombre pero con función se conserva). Los seleccionables se rebajan a n − 1 si el registro
// traía más.
EstadoOptativos OptativosDeFuncion(const DatosFuncionValor &funcion);

// Escribe tipo 3, los seleccionables y un optativo por descripción con su copia de trabajo; sin
// optativos, uno sin nombre y en blanco. No toca ningún otro campo.
void GuardarOptativosEnFuncion(DatosFuncionValor &funcion, const QStringList &descripciones,
                               int seleccionables, const ListaBase1<DatosFuncionOptativa> &copias);

// Tipos que puede tener la función de un optativo (sin tipo, continua o escalón).
bool TipoAdmitidoEnOptativo(qint32 tipo);

// La copia de trabajo como función del editor (lo que el editor del optativo carga).
DatosFuncionValor FuncionDeOptativa(const DatosFuncionOptativa &optativa);

// Lo que el editor del optativo guardó en una función vuelve a la copia de trabajo: unidad,
// límites, puntos y, según el tipo, C, K y P (continua) o los intervalos (escalón); lo demás y
// el identificador quedan como estaban.
void GuardarFuncionEnOptativa(const DatosFuncionValor &editada, DatosFuncionOptativa &copia);
