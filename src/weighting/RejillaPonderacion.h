#pragma once

#include "model/Registros.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Rejilla de la vista de ponderación: el árbol de requerimientos del modelo en una tabla, una
// fila por camino de un requerimiento hasta su último nodo, con el peso de cada nodo. Aquí está
// todo lo que la ventana necesita saber de ella: textos, celdas combinadas, celdas sin peso,
// bloques de hermanos, grupos que se ponderan y medidas de la disposición.

// Nodos de una fila: posiciones desde 1 en las listas del modelo, o -1 si la fila no tiene nodo
// en ese nivel. El indicador es del subcriterio, o del criterio cuando no hay subcriterio.
struct FilaPonderacion {
    int Requerimiento = 0;
    int Criterio = -1;
    int Subcriterio = -1;
    int Indicador = -1;
    bool operator==(const FilaPonderacion &) const = default;
};

struct RejillaPonderacion {
    // 4 si el modelo tiene algún subcriterio, si no 3.
    int Columnas = 3;
    QStringList Cabeceras;
    // Mapa de filas: la posición 0 es la cabecera (sin nodos); la fila r de la rejilla es la r.
    std::vector<FilaPonderacion> FilasPonderacion;
    // Textos de las celdas fila a fila, la cabecera incluida.
    std::vector<QString> Textos;

    // Filas de datos, sin la cabecera.
    int Filas() const { return static_cast<int>(FilasPonderacion.size()) - 1; }
    bool EsCelda(int fila, int columna) const
    {
        return fila >= 1 && fila <= Filas() && columna >= 0 && columna < Columnas;
    }
    const QString &Texto(int fila, int columna) const;
    // La columna de los indicadores no se combina nunca; las demás juntan las celdas contiguas
    // de un mismo nodo.
    bool Combina(int columna) const { return columna < Columnas - 1; }
};

// Texto de la celda de un nodo: "(" código ") " nombre y, si tiene peso, una segunda línea
// "Peso: " con el peso en formato "0.00" y " %".
QString TextoCeldaPonderacion(const CabeceraNodo &nodo);

// Si el modelo no tiene ningún requerimiento que ponderar (recuento vacío, 0 o sin registros).
bool ModeloSinRequerimientos(const DatosModelo &modelo);

// Llena la rejilla con el árbol de requerimientos del modelo, en profundidad: dentro de cada
// criterio, sus subcriterios con sus indicadores y después sus indicadores propios. Un
// requerimiento sin criterios, un criterio sin hijos y un subcriterio sin indicadores tienen
// su fila, con celdas vacías a la derecha que señalan la rama incompleta.
RejillaPonderacion LlenarRejillaPonderacion(const DatosModelo &modelo);

// Nodo que muestra una celda, o nulo si la celda está vacía o el modelo ya no lo tiene.
const CabeceraNodo *NodoDeCelda(const DatosModelo &modelo, const RejillaPonderacion &rejilla,
                                int fila, int columna);

// Si la celda se marca como pendiente de ponderar: su nodo no tiene peso, o es una celda vacía
// de una rama incompleta. La celda vacía de subcriterio sobre indicadores propios del criterio
// toma el color de su indicador.
bool CeldaSinPeso(const DatosModelo &modelo, const RejillaPonderacion &rejilla, int fila,
                  int columna);

// Tramo de celdas contiguas de una columna que se dibujan como una sola.
struct TramoCombinado {
    int Columna = 0;
    int FilaInicial = 0;
    int Filas = 0;
    bool operator==(const TramoCombinado &) const = default;
};
// Tramos de más de una fila de las columnas que combinan: cada uno es un mismo nodo.
std::vector<TramoCombinado> TramosCombinados(const RejillaPonderacion &rejilla);

// Bloque de celdas de un grupo de hermanos: filas y columnas de principio a fin. La columna
// final es la de los nodos del grupo; la inicial puede tomar a su izquierda las celdas vacías
// de subcriterio que hay entre un criterio y sus indicadores propios.
struct BloqueRama {
    int ColumnaInicial = 0;
    int ColumnaFinal = 0;
    int FilaInicial = 0;
    int FilaFinal = 0;
    bool operator==(const BloqueRama &) const = default;
};

// Bloque del grupo de hermanos del nodo de una celda. Una celda vacía de subcriterio vale por
// los indicadores propios de su criterio. Sin valor si la celda no tiene nodo (rama incompleta).
std::optional<BloqueRama> BloqueDeCelda(const RejillaPonderacion &rejilla, int fila, int columna);

// Grupo de hermanos que se pondera: el padre cuyos hijos se pesan. -1 es que no hay nodo en ese
// nivel; R = -1 es la raíz del modelo, cuyos hijos son los requerimientos.
struct GrupoPonderacion {
    int R = -1;
    int C = -1;
    int S = -1;
    BloqueRama Bloque;
    bool operator==(const GrupoPonderacion &) const = default;
};

// Grupo de la celda, con su bloque; sin valor si la celda no lleva a un grupo completo.
std::optional<GrupoPonderacion> GrupoDeCelda(const RejillaPonderacion &rejilla, int fila,
                                             int columna);

// Vuelve a escribir los textos de las celdas del grupo con los pesos que tiene ahora el modelo.
void ReescribirGrupo(RejillaPonderacion &rejilla, const DatosModelo &modelo,
                     const GrupoPonderacion &grupo);

// Medidas de la rejilla en la ventana, en twips. Con filas de más de 540 twips caben todas sin
// barra de desplazamiento y se reparten la altura; si no, la rejilla lleva barra vertical y
// filas de 540. La columna de los indicadores mide dos partes y las demás una.
struct DisposicionPonderacion {
    bool BarraVertical = false;
    int AnchoColumna = 0;
    int AnchoUltima = 0;
    int AltoFila = 0;
    bool operator==(const DisposicionPonderacion &) const = default;
};
// ancho y alto de la rejilla; filas cuenta la cabecera.
DisposicionPonderacion CalcularDisposicion(int ancho, int alto, int columnas, int filas);
