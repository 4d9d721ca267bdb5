#pragma once

#include "Registros.h"

#include <QString>

// Las operaciones públicas de archivo del almacén del modelo: el modelo completo (".zvm" y el
// compilado ".zvc") y las plantillas (".req", ".cmp", ".tpa", ".fva"). Cada operación escribe
// o lee el archivo entero en memoria; las escrituras reemplazan el archivo de forma atómica,
// así que un fallo deja el archivo anterior intacto. Los errores se comunican al usuario con
// los mensajes del programa a través del servicio de mensajes y además se devuelven.

// Resultado de una carga.
enum class ResultadoCarga {
    Correcto,  // todo se leyó
    Parcial,   // hubo errores y el usuario eligió Omitir: el registro tiene lo leído
    Anulado,   // el usuario eligió Anular (o el archivo no se pudo leer en absoluto)
};

// Qué hace una escritura completa con el indicador de cambios pendientes.
enum class MarcaModificado {
    Limpiar,   // el modelo queda guardado: Modificado a falso
    Conservar, // una copia aparte (el compilado): el modelo sigue sin guardar si lo estaba
};

// Escribe el modelo completo. Si todo va bien pone modelo.Modificado a falso (salvo que se pida
// conservarlo), deja en escrito (si se da) la huella del archivo que escribió, tomada antes de
// que sustituya al anterior, y devuelve true. Si falla, muestra el mensaje de error, deja el
// archivo anterior como estaba y no toca Modificado.
bool GuardarModelo(DatosModelo &modelo, const QString &ruta,
                   MarcaModificado marca = MarcaModificado::Limpiar, HuellaArchivo *escrito = nullptr);

// Lee el modelo completo sobre el registro dado (que el llamador ha inicializado antes).
// Los errores preguntan Anular/Reintentar/Omitir. Quien abre un modelo lee sobre una copia y
// sólo la adopta si el resultado no es Anulado.
ResultadoCarga CargarModelo(DatosModelo &modelo, const QString &ruta);

// Plantillas: cada una es la sección correspondiente de un archivo de modelo, cifrada igual.
bool GuardarRequerimientos(const DatosModelo &modelo, const QString &ruta);
bool GuardarComponentes(const DatosModelo &modelo, const QString &ruta);
bool GuardarEtapas(const DatosModelo &modelo, const QString &ruta);
bool GuardarFuncionValor(const DatosFuncionValor &funcion, const QString &ruta);

// Las cargas de plantillas devuelven true sólo si la sección se leyó sin errores; en ese caso
// el registro tiene la sección leída. Quien importa lee sobre una copia y sólo la adopta si
// la carga fue correcta.
bool CargarRequerimientos(DatosModelo &modelo, const QString &ruta);
bool CargarComponentes(DatosModelo &modelo, const QString &ruta);
bool CargarEtapas(DatosModelo &modelo, const QString &ruta);
bool CargarFuncionValor(DatosFuncionValor &funcion, const QString &ruta);

// Huella del archivo que hay ahora en la ruta: si cambia, alguien lo ha escrito. Sin archivo
// (nada, o una carpeta), la huella vacía.
HuellaArchivo HuellaDe(const QString &ruta);
