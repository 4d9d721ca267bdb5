#pragma once

#include "model/Registros.h"

#include <QString>

#include <functional>

// Importación y exportación de plantillas: el árbol de requerimientos (".req"), el de
// componentes (".cmp") y la lista de etapas (".tpa"), cada uno en un archivo propio.

enum class TipoPlantilla { Requerimientos, Componentes, Etapas };

// Cómo terminó una importación o una exportación.
enum class ResultadoPlantilla {
    Hecho,      // se leyó o se escribió el archivo
    Cancelado,  // el usuario cerró el diálogo sin elegir archivo
    Fallido,    // la operación de archivo falló y ya mostró su mensaje
};

// Operaciones de archivo de una clase de plantilla; las pruebas ponen las suyas.
struct OperacionesPlantilla {
    std::function<bool(DatosModelo &, const QString &)> Cargar;
    std::function<bool(const DatosModelo &, const QString &)> Guardar;
};

// Título del diálogo, filtro y clave de [DIRECTORIOS] de cada clase.
QString TituloImportar(TipoPlantilla tipo);
QString TituloExportar(TipoPlantilla tipo);
QString FiltroPlantilla(TipoPlantilla tipo);
QString ClaveDirectorio(TipoPlantilla tipo);

// Lleva la sección de la plantilla de origen al destino; el resto del destino no cambia.
void CopiarSeccion(TipoPlantilla tipo, const DatosModelo &origen, DatosModelo &destino);

// Pide el archivo, recuerda su carpeta en "carpeta" y en "Config.ini" y lo lee sobre un
// modelo de trabajo. Sólo si la lectura es correcta la sección del modelo se sustituye (y,
// si difiere de la que había, el modelo queda modificado); si falla, queda como estaba.
ResultadoPlantilla ImportarPlantilla(TipoPlantilla tipo, DatosModelo &modelo, QString &carpeta,
                                     const OperacionesPlantilla &operaciones);

// Pide el archivo (con la pregunta antes de sobrescribir uno que existe), recuerda su
// carpeta y escribe la sección del modelo tal como está en memoria.
ResultadoPlantilla ExportarPlantilla(TipoPlantilla tipo, const DatosModelo &modelo,
                                     QString &carpeta, const OperacionesPlantilla &operaciones);
