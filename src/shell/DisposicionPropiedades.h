#pragma once

#include <array>

// Disposición vertical del diálogo de propiedades del modelo, en twips, para unas alturas de
// etiqueta y de cuadro de texto. Las seis primeras filas se apilan bajo la primera, que no se
// mueve; la descripción, el logotipo y los botones van debajo.
struct DisposicionPropiedades {
    std::array<int, 6> arribaTexto{};    // cuadros de las filas 0 a 5
    std::array<int, 7> arribaEtiqueta{}; // etiquetas de las filas 0 a 6
    int arribaDescripcion = 0;
    int altoDescripcion = 0;
    int arribaLogo = 0;
    int arribaBotones = 0;
    int altoDialogo = 0;
};

inline constexpr int kAltoLogoPropiedades = 720;
// Alto de la descripción cuando el tamaño de letra no es ninguno de los tres.
inline constexpr int kAltoDescripcionDiseño = 1900;

// Alto del cuadro de la descripción para un tamaño de letra; el dado si el tamaño no es 0, 1 ni 2.
int AltoDescripcionPropiedades(int tamañoFuente, int altoActual);

DisposicionPropiedades DisponerPropiedades(int altoEtiqueta, int altoTexto, int altoDescripcion);
