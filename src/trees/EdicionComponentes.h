#pragma once

#include "ArbolNodos.h"
#include "ContenidoNivel.h"
#include "model/Registros.h"

#include <QString>
#include <QStringList>

#include <array>

// Lógica del editor del árbol de componentes, sin ventanas: el árbol de trabajo y el de copia,
// las claves de nodo, las órdenes de edición, la copia al modelo y lo que muestran los paneles
// de nivel y el menú emergente.

// Nivel de un nodo por las dos primeras letras de su clave: 1 "Co", 2 "Sc", 0 otra o ninguno.
int NivelClave(const QString &clave);
int NivelNodo(const ArbolNodos &arbol, Nodo nodo);

// Copia el árbol al modelo. Los componentes son los nodos de primer nivel, cualquiera que sea el
// nodo más antiguo; las claves del modelo se rehacen por posición ("Co" i, "Sc" j "Co" i). Un
// árbol vacío queda como recuento -1 con un único componente vacío. No toca Modificado.
void LlenarComponentes(const ArbolNodos &arbol, DatosModelo &modelo);

// Los dos paneles (0 componentes, 1 subcomponentes) para el nodo dado o ninguno. Sus listas
// admiten siempre escritura: lo tecleado sin nodo mostrado no va a ninguna parte.
std::array<ContenidoNivel, 2> CalcularPaneles(const ArbolNodos &arbol, Nodo nodo);

// Qué muestra el menú emergente del árbol para el nivel del sitio pulsado (0 espacio vacío)
// y el nivel de lo copiado (0 nada copiado).
struct EstadoMenuComponentes {
    bool InsertarAntes = false;
    bool InsertarDespues = false;
    bool Eliminar = false;
    QString TextoEliminar;
    bool Separador1 = false;
    bool AñadirComponente = false;
    bool AñadirSubcomponente = false;
    bool Separador2 = false;
    bool Copiar = false;
    bool Pegar = false;
    bool PegarHabilitado = false;
    bool Separador3 = false;
    bool Renombrar = false;
};
EstadoMenuComponentes MenuComponentes(int nivelPulsado, int nivelCopia);

// Rectángulos de la disposición, en twips.
struct RectTwips {
    int x = 0, y = 0, ancho = 0, alto = 0;
    bool operator==(const RectTwips &) const = default;
};
struct DisposicionComponentes {
    int ancho = 0;
    int alto = 0;
    RectTwips arbol;
    int izquierdaPaneles = 0;
    int izquierdaAceptar = 0;
    int arribaAceptar = 0;
    int arribaLogo = 0;
};
inline constexpr int kAnchoMinimoComponentes = 9000;
inline constexpr int kAltoMinimoComponentes = 6300;
// Hueco entre el borde derecho del árbol y los paneles de nivel, en twips.
inline constexpr int kSeparacionArbolPaneles = 60;
// Disposición para un tamaño de ventana en twips; en estado normal sube el tamaño al mínimo.
DisposicionComponentes DisponerComponentes(int ancho, int alto, bool estadoNormal);

// El árbol de trabajo del editor con sus órdenes. Cada orden deja la selección como la deja el
// editor; las preguntas y el refresco de los paneles son cosa de la ventana.
class EdicionComponentes {
public:
    ArbolNodos Arbol;
    // Memoria de Copiar y Pegar: un subárbol cuya raíz es el primer nodo de la colección.
    ArbolNodos Copia;
    // Número de la última clave nueva; crece con cada nodo creado o copiado.
    int MaxKey = 0;

    // Llena el árbol desde el modelo con las claves del rellenado, sin claves en los textos.
    void Cargar(const DatosModelo &modelo);

    // Siguiente clave nueva con el prefijo: sube MaxKey y salta las claves que ya tiene el
    // árbol destino, de modo que nunca choca con un árbol rellenado desde fuera.
    QString NuevaClave(const QString &prefijo, const ArbolNodos &destino);

    // Añade un componente al final del primer nivel, lo hace visible y lo selecciona.
    Nodo AñadirComponente(const QString &nombre);
    // Añade un subcomponente al final del componente seleccionado o del componente del
    // subcomponente seleccionado; sin uno de ellos no añade nada (SinNodo).
    Nodo AñadirSubcomponente(const QString &nombre);
    // Inserta un nodo con el nombre por defecto de su nivel junto al seleccionado, sin
    // seleccionarlo. SinNodo si no hay selección.
    Nodo Insertar(bool antes);
    // Vecino que queda seleccionado al eliminar: el hermano anterior o, si no hay, el siguiente.
    Nodo VecinoDe(Nodo nodo) const;
    // Quita el seleccionado (si quitar), selecciona su vecino, renumera las claves y devuelve
    // el vecino.
    Nodo Eliminar(bool quitar);
    // Copia el subárbol seleccionado en la memoria; falso sin selección (la memoria no cambia).
    bool Copiar();
    // Nivel de lo copiado: 0 con la memoria vacía.
    int NivelCopia() const;
    // Pega la memoria bajo el seleccionado o en el primer nivel y renumera las claves.
    // Falso, sin cambiar nada, si la memoria está vacía o no cabe en ese sitio.
    bool Pegar();
    // Pone a cada nodo su prefijo seguido de su posición en la colección; MaxKey = cantidad.
    void Reordenar();
    // Verdadero si un nodo del nivel arrastrado puede soltarse sobre destino.
    bool PuedeSoltar(int nivelArrastrado, Nodo destino) const;
    // Cuelga el nodo arrastrado del componente destino como su último hijo.
    bool Soltar(Nodo arrastrado, Nodo destino);

    // Nombres por defecto de los nodos nuevos.
    static QString NombreComponente() { return QStringLiteral("Componente"); }
    static QString NombreSubcomponente() { return QStringLiteral("Subcomponente"); }

private:
    Nodo CopiaNodo(const ArbolNodos &origen, Nodo nodoOrigen, ArbolNodos &destino,
                   Nodo nodoDestino);
};
