#pragma once

#include <optional>

// Estado de los registros vectoriales del procesador (x86-64).
//
// Algunas rutinas de Qt escritas con instrucciones AVX2 (el relleno de imágenes al pintar, por
// ejemplo QImage::fill) vuelven sin borrar la mitad alta de los registros YMM. Mientras esa
// mitad sigue en uso, en muchos procesadores Intel cada instrucción SSE del resto del programa
// (el cálculo corriente en coma flotante, las curvas, exp y pow) arrastra una dependencia falsa
// o una penalización de transición y va varias veces más lenta. Borrarla después de pintar
// deja el resto del programa tan rápido como antes de la primera pintura.

// Borra la mitad alta de los registros vectoriales (vzeroupper) si el procesador tiene AVX; en
// otro caso no hace nada. Es barata: se puede llamar tras cada evento.
void LimpiarEstadoVectorial();

// Si el procesador sabe decirlo (XGETBV con ECX = 1), si la mitad alta de algún registro YMM
// está en uso ahora; sin esa capacidad, std::nullopt.
std::optional<bool> EstadoVectorialSucio();
