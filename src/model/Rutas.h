#pragma once

#include <QString>

// Partes de una ruta de archivo con "/" como separador.

// Carpeta: todo lo que precede a la última "/"; vacío si no hay ninguna.
QString ObtenerDirectorio(const QString &ruta);

// Nombre del archivo (tras la última "/") sin lo que sigue a su último ".".
QString ObtenerNombreSinExtension(const QString &ruta);

// Lo que sigue al último "." del nombre del archivo; vacío si el nombre no tiene ".".
// Un "." de una carpeta no cuenta.
QString ObtenerExtension(const QString &ruta);

// Añade la extensión dada (sin el punto) a un nombre elegido sin ninguna; un nombre con extensión
// o vacío queda igual.
QString CompletarExtension(const QString &ruta, const QString &extension);
