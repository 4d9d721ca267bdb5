#pragma once

#include <QByteArray>
#include <QString>

// Los archivos del modelo y "Config.ini" se guardan en la página de códigos Windows-1252.
namespace Codificacion {

// Convierte un texto a Windows-1252; un carácter que no existe en esa página se escribe como "?".
QByteArray AWindows1252(const QString &texto);

// Convierte bytes en Windows-1252 a texto. Los cinco códigos sin asignar (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) se conservan como el carácter de control del mismo número, de modo que
// cualquier byte vuelve intacto en un viaje de ida y vuelta.
QString DesdeWindows1252(const QByteArray &bytes);

// Código Windows-1252 de un carácter, o -1 si no tiene.
int CodigoWindows1252(QChar caracter);

} // namespace Codificacion
