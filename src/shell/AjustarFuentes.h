#pragma once

class QWidget;

// Nombre de la letra de todos los controles que siguen la preferencia de tamaño.
inline constexpr const char *kFuenteSistema = "MS Sans Serif";

// Da a las etiquetas, cuadros de texto, listas desplegables, marcos, botones, casillas,
// cuadrículas y árboles de la ventana la letra "MS Sans Serif" del tamaño de
// Configuracion.TamañoFuente, y a etiquetas y cuadros de texto su altura (la de etiqueta, nunca
// menos que una línea de la letra que sustituye a la de diseño, que puede ser más alta). No entra en las
// ventanas hijas, ni en las barras, ni en las partes internas de otros controles; una etiqueta
// que muestra un dibujo no es una etiqueta de texto y se deja como está.
void AjustarFuentes(QWidget *ventana);

// "MS Sans Serif" no existe en Debian: se sustituye por una letra del sistema con el mismo nombre
// de familia, para que los tamaños se mantengan. Se llama una vez al arrancar.
void InstalarSustitucionFuente();
