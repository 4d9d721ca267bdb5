/*
 * Keeps a QTreeWidget in step with an ArbolNodos. VistaArbol becomes the tree's observer at the
 * end of Reconstruir and then updates single items from the tree's notifications, each under a
 * QSignalBlocker. m_elementos maps each node to its item, and each item stores its node under
 * kRolNodo, so lookups work both ways. Crear adds entries to that map and Olvidar removes a whole
 * subtree from it. Desconectar, which the destructor also runs, stops the notifications until the
 * next Reconstruir.
 */
#include "VistaArbol.h"

#include "VistasModelo.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

namespace {
// Data role in column 0 that holds the item's node. It sits past Qt::UserRole to stay clear of
// Qt's own roles.
constexpr int kRolNodo = Qt::UserRole + 1;
}

VistaArbol::VistaArbol(ArbolNodos &arbol, QTreeWidget *control)
    : m_arbol(arbol), m_control(control)
{
    m_control->setColumnCount(1);
    m_control->setHeaderHidden(true);
    Reconstruir();
}

VistaArbol::~VistaArbol() { Desconectar(); }

void VistaArbol::Desconectar()
{
    m_arbol.EstablecerObservador(nullptr);
}

QIcon VistaArbol::Icono(int indice) const
{
    // Index 0 or an index past the list gives an empty icon; index 3 takes m_imagenes[2].
    return indice >= 1 && indice <= m_imagenes.size() ? m_imagenes.at(indice - 1) : QIcon();
}

void VistaArbol::Pintar(Nodo nodo, QTreeWidgetItem *elemento) const
{
    elemento->setText(0, m_arbol.Texto(nodo));
    elemento->setIcon(0, Icono(m_arbol.Imagen(nodo)));
}

QTreeWidgetItem *VistaArbol::Crear(Nodo nodo)
{
    auto *elemento = new QTreeWidgetItem;
    elemento->setData(0, kRolNodo, nodo);
    // Every item is editable, so any node can be renamed in place.
    elemento->setFlags(elemento->flags() | Qt::ItemIsEditable);
    Pintar(nodo, elemento);
    m_elementos.insert(nodo, elemento);
    return elemento;
}

// Pone el elemento en el lugar que el nodo ocupa entre sus hermanos en el árbol.
void VistaArbol::Colocar(Nodo nodo, QTreeWidgetItem *elemento)
{
    const Nodo padre = m_arbol.Padre(nodo);
    const std::vector<Nodo> &hermanos = m_arbol.Hijos(padre);
    // Fast path: a node just appended as the last child needs no search. If the node is not found,
    // find yields hermanos.size(), and the clamp below then appends it at the end.
    int indice = static_cast<int>(hermanos.size()) - 1;
    if (hermanos.empty() || hermanos.back() != nodo)
        indice = static_cast<int>(std::find(hermanos.begin(), hermanos.end(), nodo) - hermanos.begin());
    if (QTreeWidgetItem *p = Elemento(padre)) {
        // The clamp keeps the insert valid when earlier siblings have no item yet. The parent's
        // expanded state is then reapplied from the tree.
        p->insertChild(std::min(indice, p->childCount()), elemento);
        p->setExpanded(m_arbol.Expandido(padre));
    } else {
        // With no item for the parent, as with SinNodo, the item goes to the top level.
        m_control->insertTopLevelItem(std::min(indice, m_control->topLevelItemCount()), elemento);
    }
}

void VistaArbol::Reconstruir()
{
    const QSignalBlocker bloqueo(m_control);
    m_control->clear();
    m_elementos.clear();
    m_resaltado = SinNodo;
    // Primero se crean todos y después se cuelgan, de arriba abajo, en el orden de hermanos.
    std::vector<Nodo> pendientes(m_arbol.Hijos(SinNodo).rbegin(), m_arbol.Hijos(SinNodo).rend());
    QList<QTreeWidgetItem *> primerNivel;
    while (!pendientes.empty()) {
        const Nodo n = pendientes.back();
        pendientes.pop_back();
        QTreeWidgetItem *e = Crear(n);
        if (QTreeWidgetItem *p = Elemento(m_arbol.Padre(n)))
            p->addChild(e);
        else
            primerNivel.append(e);
        const std::vector<Nodo> &hijos = m_arbol.Hijos(n);
        pendientes.insert(pendientes.end(), hijos.rbegin(), hijos.rend());
    }
    m_control->addTopLevelItems(primerNivel);
    // Expansion is applied only once every item is in the control, because setExpanded has no
    // effect on an item outside a tree widget.
    for (auto it = m_elementos.cbegin(); it != m_elementos.cend(); ++it)
        it.value()->setExpanded(m_arbol.Expandido(it.key()));
    if (QTreeWidgetItem *sel = Elemento(m_arbol.Seleccionado()))
        m_control->setCurrentItem(sel);
    // Observation resumes only after the control matches the tree, so no notification arrives for
    // an item not yet built.
    m_arbol.EstablecerObservador(this);
}

Nodo VistaArbol::NodoDe(const QTreeWidgetItem *elemento) const
{
    return elemento ? elemento->data(0, kRolNodo).toInt() : SinNodo;
}

Nodo VistaArbol::NodoEn(const QPoint &punto) const
{
    return NodoDe(m_control->itemAt(punto));
}

bool VistaArbol::PuntoDelSeleccionado(QPoint &punto) const
{
    QTreeWidgetItem *elemento = Elemento(m_arbol.Seleccionado());
    if (!elemento)
        return false;
    m_control->scrollToItem(elemento);
    const QRect caja = m_control->visualItemRect(elemento);
    // Scrolling first makes the box belong to the visible item. An empty box gives false.
    if (!caja.isValid())
        return false;
    // Sobre el texto del nodo, un poco dentro de su borde izquierdo.
    punto = QPoint(caja.left() + std::min(caja.width() / 2, caja.height()), caja.center().y());
    return true;
}

bool EsPeticionMenuTeclado(const QEvent *evento)
{
    if (evento->type() == QEvent::ContextMenu)
        return static_cast<const QContextMenuEvent *>(evento)->reason() == QContextMenuEvent::Keyboard;
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto *tecla = static_cast<const QKeyEvent *>(evento);
    // KeypadModifier is masked out, so a key counts the same whether or not it is reported as
    // coming from the keypad.
    const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
    return (tecla->key() == Qt::Key_Menu && mods == Qt::NoModifier)
           || (tecla->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

void VistaArbol::ArbolVaciado()
{
    const QSignalBlocker bloqueo(m_control);
    m_control->clear();
    m_elementos.clear();
    m_resaltado = SinNodo;
}

void VistaArbol::NodoAnadido(Nodo nodo)
{
    const QSignalBlocker bloqueo(m_control);
    Colocar(nodo, Crear(nodo));
}

void VistaArbol::Olvidar(Nodo nodo)
{
    m_elementos.remove(nodo);
    if (nodo == m_resaltado)
        m_resaltado = SinNodo;
    for (Nodo h : m_arbol.Hijos(nodo))
        Olvidar(h);
}

void VistaArbol::NodoQuitandose(Nodo nodo)
{
    const QSignalBlocker bloqueo(m_control);
    QTreeWidgetItem *e = Elemento(nodo);
    // Olvidar runs before the delete. It walks the node's children in the tree, and deleting the
    // item also deletes its child items, so the whole subtree has to leave m_elementos and
    // m_resaltado first.
    Olvidar(nodo);
    delete e;
}

void VistaArbol::NodoMovido(Nodo nodo)
{
    const QSignalBlocker bloqueo(m_control);
    QTreeWidgetItem *e = Elemento(nodo);
    if (!e)
        return;
    // Taking the item out of the control can drop it as the current item. Whether it was current
    // is recorded here and restored at the end.
    const bool actual = m_control->currentItem() == e;
    if (QTreeWidgetItem *p = e->parent())
        p->removeChild(e);
    else
        m_control->takeTopLevelItem(m_control->indexOfTopLevelItem(e));
    Colocar(nodo, e);
    // Al sacar un elemento Qt olvida si sus descendientes estaban abiertos.
    std::vector<Nodo> pendientes{nodo};
    while (!pendientes.empty()) {
        const Nodo n = pendientes.back();
        pendientes.pop_back();
        if (QTreeWidgetItem *x = Elemento(n))
            x->setExpanded(m_arbol.Expandido(n));
        pendientes.insert(pendientes.end(), m_arbol.Hijos(n).begin(), m_arbol.Hijos(n).end());
    }
    if (actual)
        m_control->setCurrentItem(e);
}

void VistaArbol::NodoCambiado(Nodo nodo)
{
    const QSignalBlocker bloqueo(m_control);
    if (QTreeWidgetItem *e = Elemento(nodo))
        Pintar(nodo, e);
}

void VistaArbol::NodoExpandido(Nodo nodo)
{
    const QSignalBlocker bloqueo(m_control);
    if (QTreeWidgetItem *e = Elemento(nodo))
        e->setExpanded(true);
}

void VistaArbol::SeleccionCambiada(Nodo nodo)
{
    const QSignalBlocker bloqueo(m_control);
    QTreeWidgetItem *e = Elemento(nodo);
    if (e) {
        m_control->setCurrentItem(e);
    } else {
        // With no item for the node, both the current item and the selection are cleared, so no
        // stale item looks chosen.
        m_control->setCurrentItem(nullptr);
        m_control->clearSelection();
    }
}

void VistaArbol::NodoHechoVisible(Nodo nodo)
{
    const QSignalBlocker bloqueo(m_control);
    if (QTreeWidgetItem *e = Elemento(nodo))
        m_control->scrollToItem(e);
}

void VistaArbol::ResaltarDestino(Nodo nodo)
{
    // The early return avoids repainting the same target on each drag move.
    if (nodo == m_resaltado)
        return;
    const QSignalBlocker bloqueo(m_control);
    if (QTreeWidgetItem *e = Elemento(m_resaltado)) {
        // Empty brushes give the old target back its default colours.
        e->setBackground(0, QBrush());
        e->setForeground(0, QBrush());
    }
    m_resaltado = nodo;
    if (QTreeWidgetItem *e = Elemento(m_resaltado)) {
        e->setBackground(0, m_control->palette().brush(QPalette::Highlight));
        e->setForeground(0, m_control->palette().brush(QPalette::HighlightedText));
    }
}

void LlenarListaEtapas(QListWidget *lista, const DatosModelo &modelo)
{
    QStringList nombres;
    // Names come from the QStringList overload. Blocking the list's signals keeps the refill from
    // reaching handlers meant for user selection.
    LlenarListaEtapas(nombres, modelo);
    const QSignalBlocker bloqueo(lista);
    lista->clear();
    lista->addItems(nombres);
}
