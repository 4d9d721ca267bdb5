#pragma once

#include <QRect>
#include <QSize>

#include <array>

// Medidas de la disposición de las ventanas. Las posiciones de diseño vienen en twips
// (1440 por pulgada) y se pasan a píxeles con la resolución lógica de la pantalla.

// Píxeles que ocupan unos twips a la resolución dada (puntos por pulgada).
int PixelesDeTwips(int twips, double puntosPorPulgada);

// Medidas de letra de cada tamaño de la preferencia (0 pequeña, 1 mediana, 2 grande).
struct MedidasFuente {
    int puntos;         // tamaño de la letra
    int alturaEtiqueta; // twips
    int alturaTexto;    // twips, cuadros de texto
};
// Falso si el tamaño no es 0, 1 ni 2: entonces sólo se cambia el nombre de la letra.
bool MedidasDeTamaño(int tamañoFuente, MedidasFuente &medidas);

// Entradas del menú lateral, de arriba abajo.
namespace MenuLateral {
enum Entrada : int {
    Definicion,
    Requerimientos,
    Componentes,
    CicloDeVida,
    Resumen,
    Ponderacion,
    Pesos,
    Control,
    Compilacion,
};

// Línea libre del menú entre dos entradas seguidas.
struct LineaLibre {
    Entrada encima;
    Entrada debajo;
};
// Las líneas libres, en el orden en que se recogen cuando falta sitio bajo el menú: la de sobre
// "Control" y la de sobre la ponderación.
inline constexpr LineaLibre kLineasLibres[] = {{Pesos, Control}, {Resumen, Ponderacion}};
} // namespace MenuLateral

// Posición vertical y altura, en twips, de una etiqueta del menú lateral.
struct FilaMenu {
    int arriba;
    int alto;
    bool operator==(const FilaMenu &) const = default;
};

// Apila las nueve etiquetas del menú lateral a partir de sus alturas actuales: la primera
// conserva su posición, entre etiqueta y etiqueta queda un hueco de 60 twips por punto de
// tamaño, el título de ponderación mide dos líneas y queda una línea libre (del alto de la
// entrada de encima) en cada MenuLateral::kLineasLibres.
std::array<FilaMenu, 9> ApilarMenuLateral(int arribaPrimera, const std::array<int, 9> &alturas,
                                          int tamañoFuente);

// Sitio de una ventana que se abre dentro de un área que empieza en (0, 0): el marco pedido,
// entero dentro. Donde es mayor que el área se recorta a ella, sin bajar de su mínimo; lo que
// sale por la derecha o por abajo se mete moviendo el marco lo justo hacia la izquierda o hacia
// arriba. Si ni el mínimo cabe, queda a la vista su esquina de arriba a la izquierda, con el
// título. Un área vacía (la principal minimizada o aún sin mostrar) no cambia nada.
QRect EncajarEnArea(const QRect &marco, const QSize &minimo, const QSize &area);
