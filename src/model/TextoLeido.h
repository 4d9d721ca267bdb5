#pragma once

#include <QString>

// La regla vive junto a la lectura de valores (Lineas.cpp); esta cabecera sólo la ofrece a las
// ventanas sin traerles la sintaxis de las líneas.

// Un texto tal como volverá del archivo: la escritura no guarda el código 0 y la lectura quita
// los espacios de los dos extremos del texto entero (en uno de varias líneas, sólo los del
// principio de la primera y los del final de la última). Cada ventana acepta así lo que va al
// archivo, de modo que lo que muestra es lo que dará abrirlo y guardar dos veces da lo mismo.
QString TextoComoSeLee(const QString &texto);
