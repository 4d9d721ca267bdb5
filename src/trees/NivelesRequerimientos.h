#pragma once

#include "ArbolNodos.h"
#include "ContenidoNivel.h"

#include <QString>

#include <array>

// Reglas de niveles del árbol de requerimientos que usan los paneles, el menú emergente, pegar y
// arrastrar, sin ventanas. Los tipos son los de TipoNodo: 1 requerimiento, 2 criterio,
// 3 subcriterio, 4 indicador, 5 raíz del modelo y 0 ningún nodo.

bool TieneIndicadores(const ArbolNodos &arbol, Nodo nodo);
bool TieneSubcriterios(const ArbolNodos &arbol, Nodo nodo);

// Si un nodo del tipo hijo puede colgar del destino. Un criterio con indicadores no admite
// subcriterios y uno con subcriterios no admite indicadores propios; la raíz no cuelga de nada.
bool PuedeSerHijo(int tipoHijo, int tipoDestino, bool destinoConIndicadores,
                  bool destinoConSubcriterios);
// Pegar: como PuedeSerHijo, y además un requerimiento sobre el espacio vacío del árbol.
bool PuedePegar(int tipoCopiado, int tipoDestino, bool destinoConIndicadores,
                bool destinoConSubcriterios);
// Soltar lo arrastrado: sólo sobre un nodo del nivel justo encima.
bool PuedeSoltar(int tipoArrastrado, int tipoDestino, bool destinoConIndicadores,
                 bool destinoConSubcriterios);
bool PuedeSoltar(const ArbolNodos &arbol, int tipoArrastrado, Nodo destino);

// Texto de la pregunta antes de mover un nodo de un padre a otro.
QString PreguntaMoverNodo(const QString &padreActual, const QString &destino);

// Estado de los elementos del menú emergente del árbol, que se pone entero en cada apertura.
struct EstadoMenuRequerimientos {
    bool InsertarAntes = false;
    bool InsertarDespues = false;
    bool Eliminar = false;
    QString TextoEliminar;   // vacío: el texto se deja como estaba
    bool Separador1 = false;
    bool AñadirRequerimiento = false;
    bool AñadirCriterio = false;
    bool AñadirSubcriterio = false;
    bool AñadirIndicador = false;
    bool Separador2 = false;
    bool Copiar = false;
    bool Pegar = false;
    bool PegarHabilitado = false;
    bool Separador3 = false;
    bool Renombrar = false;
    bool operator==(const EstadoMenuRequerimientos &) const = default;
};
EstadoMenuRequerimientos MenuRequerimientos(int tipo, bool permitirSubcriterios,
                                            bool conIndicadores, bool conSubcriterios,
                                            int tipoCopiado);

struct ContenidoPaneles {
    std::array<ContenidoNivel, 4> niveles;   // 0 requerimientos … 3 indicadores
    bool funcionHabilitada = false;          // botón de la función de valor
};

// Títulos de los paneles antes de ningún refresco.
QString TituloNivel(int nivel);   // 1..4

// Los cuatro paneles para el nodo dado (SinNodo: ninguno). Cada panel muestra el grupo de
// hermanos del camino del nodo en su nivel; bajo el nodo, el grupo de sus hijos.
ContenidoPaneles CalcularPanelesRequerimientos(const ArbolNodos &arbol, Nodo nodo, bool permitirSubcriterios);
