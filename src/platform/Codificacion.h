#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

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

// Caracteres del texto que la página no tiene, cada uno una vez y en el orden en que aparecen.
// Se cuentan por carácter, no por unidad de UTF-16: un emoji es uno solo. Vacío si el texto
// entero se puede escribir en los archivos.
QList<char32_t> CaracteresSinCodigo(QStringView texto);

// El texto sin los caracteres que la página no tiene. Si se da, posicion (en unidades del
// texto) se corre hacia atrás tantas unidades como se quitaron delante de ella.
QString QuitarSinCodigo(QStringView texto, int *posicion = nullptr);

// Un carácter como lo nombran los mensajes: entre comillas y con su número, "β" (U+03B2).
QString NombreCaracter(char32_t caracter);

// Lo que dice un error de escritura de un texto con caracteres que la página no tiene: el texto
// (de uno largo, el trozo que rodea al primero de ellos) y los caracteres nombrados. Vacío si
// el texto entero se puede escribir.
QString DescripcionSinCodigo(const QString &texto);

// Los caracteres nombrados uno tras otro: «"a" (U+…)», «"a" (U+…) y "b" (U+…)», ...
QString NombresCaracteres(const QList<char32_t> &caracteres);

// Cómo empiezan los avisos de caracteres que la página no tiene: «El carácter "β" (U+03B2)»,
// el complemento, y «no se puede guardar en los archivos del modelo»; con varios, en plural.
QString FraseSinCodigo(const QList<char32_t> &caracteres, const QString &complemento = QString());

} // namespace Codificacion
