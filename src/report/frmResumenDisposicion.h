#pragma once

// Disposición de la ventana del resumen, en twips: la columna izquierda con el árbol de
// requerimientos ocupa el ancho entre 1,85 y baja hasta 135 twips del borde; a la derecha, el
// árbol de componentes arriba y las etapas abajo, con su marco de altura fija.

struct RectanguloTwips {
    double Izquierda = 0;
    double Arriba = 0;
    double Ancho = 0;
    double Alto = 0;
    bool operator==(const RectanguloTwips &) const = default;
};

struct DisposicionResumen {
    RectanguloTwips fmeRequerimientos;
    RectanguloTwips fmeComponentes;
    RectanguloTwips fmeEtapas;
    // Los árboles y la lista conservan su sitio de diseño dentro de su marco (240, 600).
    RectanguloTwips tvwRequerimientos;
    RectanguloTwips tvwComponentes;
    RectanguloTwips lstEtapas;
    bool operator==(const DisposicionResumen &) const = default;
};

// Medidas de diseño que la disposición no cambia.
inline constexpr double kAltoEtapasResumen = 3015;
inline constexpr double kAltoListaEtapasResumen = 2130;

// Disposición para un interior de ancho y alto dados.
DisposicionResumen DisponerResumen(double ancho, double alto);
