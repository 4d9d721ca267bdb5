#pragma once

#include <QHash>
#include <QString>

#include <vector>

// Árbol de nodos con clave de los editores y de las vistas del modelo. Guarda lo que el
// programa necesita de un control de árbol (clave, texto, imágenes, etiqueta, padre e hijos,
// selección) sin depender de ningún control: las ventanas lo muestran con VistaArbol.
//
// Los nodos se nombran con un identificador Nodo que no cambia mientras el nodo existe
// (SinNodo es "ningún nodo"). Además forman una colección en orden de creación, con
// posiciones desde 1; quitar un nodo cierra el hueco. Las claves son únicas dentro del árbol.

using Nodo = int;
inline constexpr Nodo SinNodo = 0;

// Dónde se coloca un nodo nuevo respecto al nodo de referencia.
enum class Relacion {
    UltimoHijo,  // último hijo del nodo de referencia; sin referencia, último nodo de primer nivel
    PrimerHijo,  // primer hijo del nodo de referencia; sin referencia, primer nodo de primer nivel
    Anterior,    // hermano justo antes del nodo de referencia
    Siguiente,   // hermano justo después del nodo de referencia
};

// Avisos a quien muestra el árbol. Todos llegan después del cambio, salvo NodoQuitandose,
// que llega antes de quitar el nodo (con su subárbol aún en el árbol).
class ObservadorArbol {
public:
    virtual ~ObservadorArbol() = default;
    virtual void ArbolVaciado() {}
    virtual void NodoAnadido(Nodo) {}
    virtual void NodoQuitandose(Nodo) {}
    virtual void NodoMovido(Nodo) {}          // cambió de padre o de lugar, con su subárbol
    virtual void NodoCambiado(Nodo) {}        // texto, imagen o clave
    virtual void NodoExpandido(Nodo) {}
    virtual void SeleccionCambiada(Nodo) {}   // el nuevo nodo seleccionado, o SinNodo
    virtual void NodoHechoVisible(Nodo) {}
};

class ArbolNodos {
public:
    ArbolNodos() = default;
    ArbolNodos(const ArbolNodos &) = delete;
    ArbolNodos &operator=(const ArbolNodos &) = delete;

    // Un solo observador (la vista); nullptr lo quita.
    void EstablecerObservador(ObservadorArbol *observador) { m_observador = observador; }

    // Quita todos los nodos. Los nodos que se añadan después vuelven a numerarse desde el
    // principio: un identificador sólo nombra el mismo nodo dentro de un mismo llenado.
    void Vaciar();
    // Veces que el árbol se ha vaciado; con el identificador, dice de qué nodo se trata.
    int Vaciados() const { return m_vaciados; }

    // Añade un nodo. Devuelve SinNodo, sin cambiar nada, si la clave ya existe o si la
    // referencia no sirve (no existe, o Anterior/Siguiente sin referencia).
    Nodo Anadir(Nodo referencia, Relacion relacion, const QString &clave, const QString &texto,
                int imagen = 0, int imagenSeleccionada = -1);

    // Quita el nodo con todo su subárbol. Si la selección estaba dentro, queda sin selección.
    void Quitar(Nodo nodo);

    // Hace del nodo (con su subárbol) el último hijo de nuevoPadre, o el último nodo de primer
    // nivel con SinNodo. No hace nada si nuevoPadre está dentro del subárbol del nodo.
    bool CambiarPadre(Nodo nodo, Nodo nuevoPadre);

    // Colección en orden de creación.
    int Cantidad() const { return static_cast<int>(m_orden.size()); }
    Nodo EnPosicion(int posicion) const;   // 1..Cantidad(); fuera de rango, SinNodo
    int Posicion(Nodo nodo) const;         // 0 si no existe
    Nodo Primero() const { return EnPosicion(1); }
    Nodo Buscar(const QString &clave) const { return m_claves.value(clave, SinNodo); }
    bool Existe(Nodo nodo) const;

    // Estructura.
    Nodo Padre(Nodo nodo) const;
    int NumHijos(Nodo nodo) const;
    Nodo PrimerHijo(Nodo nodo) const;
    Nodo UltimoHijo(Nodo nodo) const;
    const std::vector<Nodo> &Hijos(Nodo nodo) const;   // SinNodo: los nodos de primer nivel
    Nodo Anterior(Nodo nodo) const;
    Nodo SiguienteHermano(Nodo nodo) const;
    Nodo PrimerHermano(Nodo nodo) const;
    Nodo UltimoHermano(Nodo nodo) const;
    // Verdadero si nodo es ancestro (o el mismo) de otro.
    bool Contiene(Nodo nodo, Nodo otro) const;

    // Datos de cada nodo.
    QString Clave(Nodo nodo) const;
    bool CambiarClave(Nodo nodo, const QString &clave);   // falso si la clave ya es de otro
    // Da a cada nodo como clave su prefijo (los primeros largoPrefijo caracteres de la clave),
    // el separador y su posición en la colección.
    void RenumerarClaves(int largoPrefijo, const QString &separador);
    QString Texto(Nodo nodo) const;
    void CambiarTexto(Nodo nodo, const QString &texto);
    int Imagen(Nodo nodo) const;
    int ImagenSeleccionada(Nodo nodo) const;
    // Etiqueta: índice de datos del nodo; 0 significa vacía.
    int Etiqueta(Nodo nodo) const;
    void CambiarEtiqueta(Nodo nodo, int etiqueta);
    bool Expandido(Nodo nodo) const;
    void Expandir(Nodo nodo);

    // Selección y visibilidad.
    Nodo Seleccionado() const { return m_seleccionado; }
    void Seleccionar(Nodo nodo);     // SinNodo deja el árbol sin selección
    void HacerVisible(Nodo nodo);    // expande sus ancestros y avisa a la vista

private:
    struct Datos {
        bool vivo = false;
        QString clave;
        QString texto;
        int imagen = 0;
        int imagenSeleccionada = 0;
        int etiqueta = 0;
        bool expandido = false;
        Nodo padre = SinNodo;
        std::vector<Nodo> hijos;
    };

    const Datos *D(Nodo nodo) const;
    Datos *D(Nodo nodo);
    std::vector<Nodo> &HermanosDe(Nodo padre);
    void Desenganchar(Nodo nodo);
    void Marcar(Nodo nodo, std::vector<char> &quitar) const;

    std::vector<Datos> m_nodos{1};   // la posición 0 no se usa: es SinNodo
    std::vector<Nodo> m_orden;       // orden de creación
    std::vector<Nodo> m_primerNivel;
    QHash<QString, Nodo> m_claves;
    Nodo m_seleccionado = SinNodo;
    int m_vaciados = 0;
    ObservadorArbol *m_observador = nullptr;
};

// Un nombre tecleado tal como lo aceptan los editores: como lo devolverá el archivo
// (TextoComoSeLee), sin los blancos de sus extremos; así lo que se guarda es lo que se vuelve a leer.
QString RecortarNombre(const QString &texto);
