#pragma once

#include <QString>

// Lectura y escritura de una clave de un archivo INI en Windows-1252 ("Config.ini").
// Las secciones y las claves se comparan sin distinguir mayúsculas.

// Valor de la clave sin espacios alrededor; "-1" cuando falta la clave, la sección o el archivo.
// Un valor de más de 254 caracteres se corta en el 254.
QString LeerINI(const QString &seccion, const QString &clave, const QString &archivo);

// Escribe la clave: sustituye su línea, o añade la clave, la sección o el archivo que falten.
// Las demás líneas quedan como estaban. Devuelve distinto de 0 si se escribió; 0 si no se pudo,
// también cuando algún carácter no cabe en la página de códigos (el archivo no se toca).
qint32 EscribirINI(const QString &seccion, const QString &clave, const QString &valor,
                   const QString &archivo);
