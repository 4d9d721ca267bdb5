#pragma once

#include "Comprobacion.h"

#include "model/Registros.h"
#include "model/Rutas.h"
#include "platform/Dialogos.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

// El modelo compilado ("*.zvc") que lee la edición de usuario y el informe de la comprobación
// ("*.log"). Las preguntas y los diálogos pasan por los servicios de mensajes y de archivos.

// Diálogo del compilado. Propone el compilado recordado si su archivo existe; si no, el nombre
// del propio modelo con ".zvc" en su carpeta; un modelo sin ruta empieza en la carpeta del
// programa sin nombre propuesto.
Dialogos::PeticionArchivo PeticionCompilado(const DatosModelo &modelo);
// Diálogo del informe: el nombre del modelo en su carpeta, o la carpeta del programa.
Dialogos::PeticionArchivo PeticionInforme(const DatosModelo &modelo);

// Escribe el compilado en la ruta con la versión del programa y su propia ruta en la cabecera.
// Si la escritura sale bien, el modelo se queda con esa versión y esa ruta del compilado; el
// indicador de cambios y la ruta del modelo no cambian nunca. Si falla, el escritor ya lo ha
// dicho y el modelo queda como estaba.
bool EscribirCompilado(DatosModelo &modelo, const QString &ruta);

// Final de la comprobación: con errores lo dice; sin ellos pregunta si crear el compilado y,
// con Sí, pide la ruta, lo escribe y lo confirma. Devuelve si el compilado quedó escrito, y
// entonces marca el modelo como compilado. ocupado(true/false) rodea la escritura (el puntero
// de espera de la ventana).
bool OfrecerCompilado(DatosModelo &modelo, int numErrores,
                      const std::function<void(bool)> &ocupado = {});

// Contenido del informe: tres líneas de cabecera, dos en blanco y el texto de cada línea de la
// lista, en Windows-1252 y con CRLF al final de cada línea.
QByteArray TextoInforme(const QString &nombreModelo, const QDateTime &fecha,
                        const QList<LineaComprobacion> &lineas);

// "Guardar" de la ventana: pide la ruta, completa la extensión y escribe el informe con la
// fecha y hora actuales. Un fallo de escritura se dice; cancelar no dice nada.
bool GuardarInforme(const DatosModelo &modelo, const QList<LineaComprobacion> &lineas);
