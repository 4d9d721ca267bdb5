#pragma once

#include "model/Registros.h"
#include "platform/Mensajes.h"
#include "shell/Plantillas.h"

#include <QString>

#include <functional>

// Plantillas de función de valor (".fva"): el diálogo de archivo con la carpeta recordada
// (Configuracion.DirectorioFuncionValor, "FUNCION_VALOR" de [DIRECTORIOS] en "Config.ini") y la
// lectura y escritura sobre un registro propio, nunca sobre el del indicador.

QString TituloImportarFuncion();
QString TituloExportarFuncion();
QString FiltroPlantillaFuncion();

// Lectura y escritura del archivo; las pruebas pueden poner las suyas. Cada una muestra su
// propio mensaje si falla.
struct OperacionesFuncion {
    std::function<bool(DatosFuncionValor &, const QString &)> Cargar;
    std::function<bool(const DatosFuncionValor &, const QString &)> Guardar;
};
// CargarFuncionValor y GuardarFuncionValor del almacén.
OperacionesFuncion OperacionesFuncionArchivo();

// La plantilla no es de un tipo que admite la función de un indicador optativo.
Mensajes::Peticion MensajePlantillaNoOptativa();

// Pide la plantilla, recuerda su carpeta y la lee sobre un registro nuevo. Sólo con Hecho el
// registro leido vale: un fallo de lectura ya mostró su mensaje, y una plantilla de un tipo que
// no admite la función de un optativo (soloOptativa) se rechaza con MensajePlantillaNoOptativa().
ResultadoPlantilla ImportarPlantillaFuncion(DatosFuncionValor &leida, QString &carpeta,
                                            bool soloOptativa, const OperacionesFuncion &operaciones);

// Pide el archivo (preguntando antes de sobrescribir), recuerda su carpeta y escribe la función
// dada con el identificador vacío.
ResultadoPlantilla ExportarPlantillaFuncion(const DatosFuncionValor &funcion, QString &carpeta,
                                            const OperacionesFuncion &operaciones);
