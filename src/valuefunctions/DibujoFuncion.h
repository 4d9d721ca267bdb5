#pragma once

#include "IntervalosEscalon.h"

#include "model/Registros.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>
#include <QtCore/qnamespace.h>

// Dibujos de una función de valor como listas de órdenes de dibujo (sólo tipos de Qt Core): la
// gráfica viva del editor, la miniatura de un subindicador optativo y la imagen del informe. Se
// construyen aquí y un único pintor (PintorDibujo.h) los pinta en cualquier QPainter.
//
// Coordenadas de usuario: x en la unidad del indicador, hacia la derecha; y es el valor de
// satisfacción, hacia arriba. El dibujo da sus dos esquinas; el pintor las lleva al rectángulo.

struct ColorDibujo {
    int Rojo = 0;
    int Verde = 0;
    int Azul = 0;
    bool operator==(const ColorDibujo &) const = default;
};
inline constexpr ColorDibujo ColorFuncion{0, 0, 255}; // curva, escalones y sus uniones
inline constexpr ColorDibujo ColorEjes{0, 0, 0};      // ejes y líneas de referencia
inline constexpr ColorDibujo ColorFondo{255, 255, 255};

enum class PapelLinea {
    Curva,               // uno de los 199 tramos de la curva continua
    Escalon,             // el tramo horizontal de un intervalo
    Union,               // el salto vertical entre dos escalones
    EjeX,
    EjeY,
    ReferenciaVertical,  // en x = b (continua) o x = xR (escalón)
    ReferenciaHorizontal,// a la altura h (continua) o 1 (escalón)
};

// Una línea con su color y su grosor en píxeles.
struct LineaDibujo {
    QLineF Linea;
    ColorDibujo Color;
    int Grosor = 1;
    PapelLinea Papel = PapelLinea::Curva;
    bool operator==(const LineaDibujo &) const = default;
};

// Un texto fijo. Ancla está en coordenadas de usuario; Alineacion dice qué punto del texto cae
// en el ancla (Qt::AlignLeft | Qt::AlignTop: el texto queda a la derecha y debajo). Renglon baja
// el texto ese número de líneas de letra. El pintor lo mantiene dentro del rectángulo.
struct EtiquetaDibujo {
    QString Texto;
    QPointF Ancla;
    Qt::Alignment Alineacion;
    int Renglon = 0;
    bool operator==(const EtiquetaDibujo &) const = default;
};

enum class ClaseDibujo { GraficaEditor, Miniatura, Informe };

// Un dibujo entero: se borra el rectángulo con Fondo y se pintan las líneas y las etiquetas.
// EnBlanco: no hay nada que dibujar salvo el fondo (y las etiquetas fijas de la gráfica viva).
struct DibujoFuncion {
    ClaseDibujo Clase = ClaseDibujo::Informe;
    bool EnBlanco = true;
    QPointF EsquinaSuperiorIzquierda{0.0, 1.0};
    QPointF EsquinaInferiorDerecha{1.0, 0.0};
    ColorDibujo Fondo = ColorFondo;
    QList<LineaDibujo> Lineas;
    QList<EtiquetaDibujo> Etiquetas;
    bool operator==(const DibujoFuncion &) const = default;
};

// Número de tramos de una curva continua (200 puntos).
inline constexpr int TramosCurva = 199;

// Tamaño de la imagen de una función en el informe, en twips (975 × 615).
inline constexpr int AnchoImagenInformeTwips = 975;
inline constexpr int AltoImagenInformeTwips = 615;

// --- Gráfica viva del editor -----------------------------------------------------------------

// Lo que la gráfica viva lee de los controles del editor.
struct EntradaGraficaEditor {
    QString MinRef;             // txtMinRef
    QString MaxRef;             // txtMaxRef
    bool AjustarMinRef = false; // chkAjustarMinRef
    bool AjustarMaxRef = false; // chkAjustarMaxRef
    QString Unidad;             // txtUnidades
    bool Escalon = false;       // el tipo elegido es "Escalón"; cualquier otro dibuja la continua
    QString C;                  // txtC, txtK, txtP
    QString K;
    QString P;
    QString NumIntervalos;      // lblIntervalos
    QList<CeldasIntervalo> Filas; // filas de datos de grdIntervalos
    // Textos que muestran ahora lblMinimo y lblMaximo: se conservan cuando faltan datos.
    QString lblMinimoActual;
    QString lblMaximoActual;
};

struct GraficaEditor {
    // Falso cuando faltan datos (los dos puntos con el mismo texto sin las dos casillas de
    // ajustar marcadas): el editor muestra el aviso si toca, borra la gráfica y conserva sus
    // etiquetas y XMin/XMax; los demás campos no valen entonces.
    bool HayDatos = false;
    double XMin = 0.0;
    double XMax = 100.0;
    QString lblMinimo; // texto del punto menor, con la unidad detrás si la hay
    QString lblMaximo;
    DibujoFuncion Dibujo;
};

// La gráfica viva: rango de XMin a XMax (0 a 100 si falta un punto; los puntos se leen como
// cualquier número), márgenes de un décimo, ejes y líneas de referencia siempre, y la curva o los
// escalones cuando se pueden dibujar. Sin curva (S = 0, K = 0, P = 0, dato vacío o no numérico)
// no queda curva vieja: sólo ejes y referencias (a altura 1 si S = 0; 0 en los demás casos). Un
// rango de anchura nula deja la gráfica en blanco. Lleva las etiquetas fijas "R(X)", "X",
// "Smin 0%", "100% Smax" y los dos textos de los puntos.
GraficaEditor DibujarGraficaEditor(const EntradaGraficaEditor &entrada);

// Los textos de lblMinimo y lblMaximo: el del punto de número menor a la izquierda; con unidad,
// un blanco y la unidad detrás.
void EtiquetasEjes(const QString &minRef, const QString &maxRef, const QString &unidad,
                   QString &lblMinimo, QString &lblMaximo);

// Textos de diseño de las etiquetas de los puntos: los de la gráfica viva hasta que se dibuja con
// datos y los de la miniatura siempre.
inline const QString TextoDisenoMinimo = QStringLiteral("0 u");
inline const QString TextoDisenoMaximo = QStringLiteral("100 u");

// --- Funciones guardadas -------------------------------------------------------------------------

// Miniatura de un subindicador optativo: tipo 1 como continua (rango de los dos puntos, margen
// d/10, ancho 2), cualquier otro como escalón (rango de los dos límites, margen d/50). Sin datos
// suficientes o con una curva que no se puede dibujar queda en blanco. Siempre lleva las
// etiquetas fijas de su caja ("R(X)", "X", "Smin 0%", "100% Smax", "0 u" y "100 u") en los sitios
// de la caja que tienen en la gráfica viva.
DibujoFuncion DibujarMiniatura(const DatosFuncionOptativa &funcion);
DibujoFuncion DibujarMiniatura(const DatosFuncionValor &funcion);

// Imagen del informe: tipo 2 como escalón (rango de los límites, o del inicio del primer intervalo
// y el final del último cuando falta el límite), cualquier otro como continua cuando a, b, C, K y
// P están puestos. Margen d/50. En blanco si no se puede dibujar.
DibujoFuncion DibujarInforme(const DatosFuncionValor &funcion);
DibujoFuncion DibujarInforme(const DatosFuncionOptativa &funcion);

// Si la imagen del informe de la función queda en blanco, sin dibujarla: lo mismo que
// DibujarInforme(funcion).EnBlanco, sin los 200 puntos de la curva. El informe decide así qué
// funciones llevan imagen y las dibuja sólo al pintarlas.
bool InformeEnBlanco(const DatosFuncionValor &funcion);
bool InformeEnBlanco(const DatosFuncionOptativa &funcion);
