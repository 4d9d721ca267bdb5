#pragma once

#include <QRect>

class QLabel;
class QPushButton;
class QString;
class QWidget;

// Medidas para que los rótulos se lean enteros con la letra que les tocó. Las medidas de diseño
// vienen pensadas para "MS Sans Serif"; la letra que la sustituye, y los tamaños mediano y
// grande, pueden pedir algo más de sitio. Nada de esto achica un control: sólo lo agranda.

// Ancho en píxeles del texto tal como se ve (sin las marcas de tecla de acceso) con la letra del
// control; el de la línea más larga si tiene varias.
int AnchoRotulo(const QWidget *control, const QString &texto);

// Alto en píxeles que pide el texto de una etiqueta con su ancho actual (varias líneas si
// envuelve), subrayado incluido.
int AltoNecesario(const QLabel *etiqueta);

// Alto en píxeles de una sola línea de la letra de la etiqueta, subrayado y márgenes incluidos.
int AltoUnaLinea(const QLabel *etiqueta);

// Ensancha una etiqueta de una línea hasta su texto, sin pasar de anchoMaximo; si ni así cabe, la
// deja en anchoMaximo y partida en líneas. Una que ya va partida toma el menor ancho, sin pasar
// de anchoMaximo, en que su texto ocupa como mucho las líneas dadas.
void EnsancharEtiqueta(QLabel *etiqueta, int anchoDiseño, int anchoMaximo, int lineas = 1);

// Coloca dos botones vecinos con el ancho que pida el más largo de sus rótulos (nunca menos que
// el de diseño), alrededor de sus centros de diseño; si así se pisaran, los reparte a ambos
// lados del punto medio, y nunca los saca de 0..anchoZona.
void ColocarBotonesVecinos(QPushButton *izquierdo, QPushButton *derecho, const QRect &diseñoIzquierdo,
                           const QRect &diseñoDerecho, int anchoZona);

// Ancho mínimo de un botón para que su rótulo (o el texto dado) se lea, marco y márgenes
// incluidos.
int AnchoBotonParaRotulo(const QPushButton *boton);
int AnchoBotonParaRotulo(const QPushButton *boton, const QString &texto);
