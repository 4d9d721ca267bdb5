#pragma once

#include <array>

// Disposición del editor de requerimientos, en twips, sin ventanas: la ventana mide lo que depende
// de la letra (la altura de las listas) y aplica los rectángulos que esto calcula. Los controles se
// colocan contra el tamaño propio de la ventana, el que queda dentro de su marco, para que nada
// quede tapado por el borde; el tamaño mínimo es el de la ventana con su marco, como la ve el
// usuario.

struct CajaTwips {
    int x = 0, y = 0, ancho = 0, alto = 0;
    int Abajo() const { return y + alto; }
    bool operator==(const CajaTwips &) const = default;
};

enum class EstadoVentana { Normal, Minimizada, Maximizada };

inline constexpr int kAnchoMinimoRequerimientos = 9000;
inline constexpr int kAltoMinimoRequerimientos = 9885;
inline constexpr int kAnchoPanelNivel = 4215;
// Ancho de las listas de nivel y del botón de la función de valor.
inline constexpr int kAnchoBotonFuncion = 3735;

struct EntradaDisposicionRequerimientos {
    int ancho = 0;              // tamaño propio de la ventana, sin su marco
    int alto = 0;
    int margenAncho = 0;        // lo que el marco añade alrededor (0 sin marco)
    int margenAlto = 0;
    EstadoVentana estado = EstadoVentana::Normal;
    int tamañoFuente = 0;       // 0 pequeña, 1 mediana, 2 grande
    int altoCombo = 315;        // lo que mide una lista con la letra del tamaño elegido
    // Lo que mide una etiqueta con esa letra; 0, o menos que el de diseño, deja el de diseño.
    // Si es más alta, lo que va debajo de ella en su panel baja lo mismo.
    int altoEtiqueta = 0;
    bool subcriteriosVisibles = false;
    // Alto que debe quedar a la vista del cuadro de descripción (unas líneas de su letra); con
    // la ventana en estado normal, el alto mínimo crece lo que haga falta para darlo.
    int altoVisibleDescripcion = 0;
    // Alto del botón de la función de valor: el de diseño, o más si su rótulo va en dos líneas.
    int altoFuncion = 600;
};

// Controles de un panel de nivel, relativos al panel.
struct DisposicionNivel {
    CajaTwips panel;            // relativo a la ventana
    CajaTwips lblNodo;
    CajaTwips lblCantidad;
    CajaTwips lblNumNodos;
    CajaTwips updNodos;
    CajaTwips cbbNodos;
};

struct DisposicionRequerimientos {
    int ancho = 0;              // tamaño que debe tener la ventana con su marco
    int alto = 0;
    bool colocar = true;        // falso con la ventana minimizada: nada se mueve
    CajaTwips tvwArbol;
    std::array<DisposicionNivel, 4> niveles;
    CajaTwips cmdFuncion;       // relativo al panel 4
    CajaTwips fmeDescripcion;
    CajaTwips lblDescripcion;   // relativos al panel de descripción
    CajaTwips txtDescripcion;
    CajaTwips cmdAceptar;
    CajaTwips imgLogo;
};

// Altura de las etiquetas de cada tamaño de letra (255, 275, 295).
int AltoEtiqueta(int tamañoFuente);

// Coloca todo: en estado normal sube el tamaño con marco al mínimo (primero el alto, después el
// ancho), apila los paneles (el de subcriterios oculto no ocupa sitio) y ajusta árbol,
// descripción, botón y logotipo al tamaño propio, de modo que los paneles y la descripción
// terminan en el borde derecho visible. Ninguna medida sale negativa.
DisposicionRequerimientos DisponerRequerimientos(const EntradaDisposicionRequerimientos &e);
