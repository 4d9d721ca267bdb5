#pragma once

#include "ArbolNodos.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPoint>

class QEvent;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
struct DatosModelo;

// Muestra un ArbolNodos en un QTreeWidget y lo mantiene al día con los avisos del árbol.
// Los cambios hechos desde el código (textos, selección, elementos) se aplican con las señales
// del control bloqueadas, de modo que nunca llegan a los manejadores pensados para el usuario.
// La selección del usuario se pasa al árbol con Seleccionar() desde la ventana.
class VistaArbol final : public ObservadorArbol {
public:
    VistaArbol(ArbolNodos &arbol, QTreeWidget *control);
    ~VistaArbol() override;
    VistaArbol(const VistaArbol &) = delete;
    VistaArbol &operator=(const VistaArbol &) = delete;

    // Imágenes por índice: la imagen k del árbol es imagenes[k - 1]; 0 es sin imagen.
    void EstablecerImagenes(const QList<QIcon> &imagenes) { m_imagenes = imagenes; }

    // Deja de seguir el árbol (para llenados grandes) hasta el siguiente Reconstruir.
    void Desconectar();
    // Vuelve a crear todos los elementos desde el árbol y a seguirlo.
    void Reconstruir();

    Nodo NodoDe(const QTreeWidgetItem *elemento) const;
    QTreeWidgetItem *Elemento(Nodo nodo) const { return m_elementos.value(nodo, nullptr); }
    // Nodo en un punto del área visible del control, o SinNodo.
    Nodo NodoEn(const QPoint &punto) const;
    // Punto del área de dibujo sobre el nodo elegido, donde el teclado abre su menú (el nodo,
    // si hacía falta, se ha hecho visible); falso si no hay nodo elegido a la vista.
    bool PuntoDelSeleccionado(QPoint &punto) const;

    // Marca un nodo como destino del arrastre en curso con los colores de selección del control
    // (SinNodo quita la marca). La marca no es una edición del nombre: no avisa a nadie.
    void ResaltarDestino(Nodo nodo);
    Nodo Resaltado() const { return m_resaltado; }

    ArbolNodos &Arbol() const { return m_arbol; }
    QTreeWidget *Control() const { return m_control; }

    void ArbolVaciado() override;
    void NodoAnadido(Nodo nodo) override;
    void NodoQuitandose(Nodo nodo) override;
    void NodoMovido(Nodo nodo) override;
    void NodoCambiado(Nodo nodo) override;
    void NodoExpandido(Nodo nodo) override;
    void SeleccionCambiada(Nodo nodo) override;
    void NodoHechoVisible(Nodo nodo) override;

private:
    QTreeWidgetItem *Crear(Nodo nodo);
    void Colocar(Nodo nodo, QTreeWidgetItem *elemento);
    void Olvidar(Nodo nodo);
    void Pintar(Nodo nodo, QTreeWidgetItem *elemento) const;
    QIcon Icono(int indice) const;

    ArbolNodos &m_arbol;
    QTreeWidget *m_control;
    QList<QIcon> m_imagenes;
    QHash<Nodo, QTreeWidgetItem *> m_elementos;
    Nodo m_resaltado = SinNodo;
};

// La tecla de menú contextual, Mayúsculas+F10 o el aviso de menú contextual que el sistema
// manda por la primera: piden el menú del nodo elegido como lo pide el botón derecho.
bool EsPeticionMenuTeclado(const QEvent *evento);

// Vacía el control de lista y lo llena con las etapas del modelo.
void LlenarListaEtapas(QListWidget *lista, const DatosModelo &modelo);
