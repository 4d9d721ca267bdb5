#pragma once

#include <QString>

// Datos del proceso: la carpeta del programa y el separador decimal del usuario.
namespace Entorno {

// Carpeta de datos del usuario que hace de carpeta del programa: guarda "Config.ini",
// "Archivos de modelo" y "Archivos de proyecto". Las pruebas la apuntan a una carpeta temporal.
QString CarpetaPrograma();

// Crea la carpeta del programa y sus dos subcarpetas si faltan.
void PrepararCarpetaPrograma();

QString RutaConfiguracion();
QString CarpetaModelos();
QString CarpetaProyectos();

// Separador decimal de la configuración regional del usuario (QLocale por defecto).
QChar SeparadorDecimalSistema();

// Versión del programa: mayor, menor y revisión unidas por ".".
QString VersionPrograma();

} // namespace Entorno
