/*
 * Stores the tree in a vector of slots indexed by Nodo. Slot 0 is never alive, so SinNodo always
 * resolves to nothing, and a removed node's slot is reset rather than freed, so identifiers stay
 * stable until Vaciar. Three views are kept in step: each slot's parent and ordered child list
 * (m_primerNivel for the top level), m_orden for creation-order positions, and m_claves mapping
 * keys to nodes. Every lookup goes through D, which rejects invalid identifiers, so accessors
 * return empty defaults instead of failing. Most mutators notify the observer after the change;
 * Quitar warns first, and CambiarEtiqueta sends nothing.
 */
#include "ArbolNodos.h"

#include "model/TextoLeido.h"

#include <algorithm>

namespace {
// Static empty list that Hijos returns by reference for a dead or unknown node, so callers always
// get a valid reference.
const std::vector<Nodo> kSinHijos;
}

// Returns nullptr for SinNodo, negatives, identifiers past the end and slots that Quitar has
// reset; only live slots yield data.
const ArbolNodos::Datos *ArbolNodos::D(Nodo nodo) const
{
    if (nodo <= 0 || nodo >= static_cast<Nodo>(m_nodos.size()))
        return nullptr;
    const Datos &d = m_nodos[static_cast<size_t>(nodo)];
    return d.vivo ? &d : nullptr;
}

// The non-const overload reuses the const check, so both share one validity rule.
ArbolNodos::Datos *ArbolNodos::D(Nodo nodo)
{
    return const_cast<Datos *>(static_cast<const ArbolNodos *>(this)->D(nodo));
}

bool ArbolNodos::Existe(Nodo nodo) const { return D(nodo) != nullptr; }

// A dead or SinNodo parent resolves to the top-level list, so callers check existence first or
// they act on m_primerNivel.
std::vector<Nodo> &ArbolNodos::HermanosDe(Nodo padre)
{
    Datos *d = D(padre);
    return d ? d->hijos : m_primerNivel;
}

void ArbolNodos::Vaciar()
{
    // Keeps one placeholder slot so the next Anadir gets identifier 1 again; Vaciados lets holders
    // of old identifiers tell them apart. Only ArbolVaciado is sent, no SeleccionCambiada.
    m_nodos.assign(1, Datos{});
    m_orden.clear();
    m_primerNivel.clear();
    m_claves.clear();
    m_seleccionado = SinNodo;
    ++m_vaciados;
    if (m_observador)
        m_observador->ArbolVaciado();
}

Nodo ArbolNodos::Anadir(Nodo referencia, Relacion relacion, const QString &clave,
                        const QString &texto, int imagen, int imagenSeleccionada)
{
    // All three checks run before anything changes, so a rejected call leaves the tree and the
    // observer untouched.
    if (m_claves.contains(clave))
        return SinNodo;
    if (referencia != SinNodo && !Existe(referencia))
        return SinNodo;
    if (referencia == SinNodo && (relacion == Relacion::Anterior || relacion == Relacion::Siguiente))
        return SinNodo;

    Nodo padre = SinNodo;
    std::vector<Nodo> *hermanos = nullptr;
    size_t lugar = 0;
    switch (relacion) {
    case Relacion::UltimoHijo:
    case Relacion::PrimerHijo:
        padre = referencia;
        hermanos = &HermanosDe(padre);
        // UltimoHijo appends and PrimerHijo inserts at index 0; with referencia SinNodo both act
        // on the top level.
        lugar = relacion == Relacion::UltimoHijo ? hermanos->size() : 0;
        break;
    case Relacion::Anterior:
    case Relacion::Siguiente: {
        padre = D(referencia)->padre;
        hermanos = &HermanosDe(padre);
        auto it = std::find(hermanos->begin(), hermanos->end(), referencia);
        // Example: if referencia sits at index 2 among its siblings, Anterior inserts at 2 and
        // Siguiente at 3.
        lugar = static_cast<size_t>(it - hermanos->begin()) + (relacion == Relacion::Siguiente ? 1 : 0);
        break;
    }
    }

    // The new identifier is the next slot index; removed slots are not reused before Vaciar.
    const Nodo nuevo = static_cast<Nodo>(m_nodos.size());
    Datos d;
    d.vivo = true;
    d.clave = clave;
    d.texto = texto;
    d.imagen = imagen;
    // A negative selected image means the same as imagen.
    d.imagenSeleccionada = imagenSeleccionada < 0 ? imagen : imagenSeleccionada;
    d.padre = padre;
    // hermanos apunta dentro de m_nodos: se inserta antes de que el vector pueda crecer.
    hermanos->insert(hermanos->begin() + static_cast<std::ptrdiff_t>(lugar), nuevo);
    m_nodos.push_back(std::move(d));
    m_orden.push_back(nuevo);
    m_claves.insert(clave, nuevo);
    if (m_observador)
        m_observador->NodoAnadido(nuevo);
    return nuevo;
}

// Iterative depth-first walk with an explicit stack; flags nodo and every descendant in quitar,
// indexed by identifier.
void ArbolNodos::Marcar(Nodo nodo, std::vector<char> &quitar) const
{
    std::vector<Nodo> pendientes{nodo};
    while (!pendientes.empty()) {
        const Nodo n = pendientes.back();
        pendientes.pop_back();
        quitar[static_cast<size_t>(n)] = 1;
        const Datos *d = D(n);
        pendientes.insert(pendientes.end(), d->hijos.begin(), d->hijos.end());
    }
}

// Removes nodo only from its parent's child list; its slot and its own children stay as they are.
void ArbolNodos::Desenganchar(Nodo nodo)
{
    std::vector<Nodo> &hermanos = HermanosDe(D(nodo)->padre);
    hermanos.erase(std::find(hermanos.begin(), hermanos.end(), nodo));
}

void ArbolNodos::Quitar(Nodo nodo)
{
    if (!Existe(nodo))
        return;
    // The notice goes first so the view can still read the whole subtree.
    if (m_observador)
        m_observador->NodoQuitandose(nodo);
    std::vector<char> quitar(m_nodos.size(), 0);
    Marcar(nodo, quitar);
    Desenganchar(nodo);
    // Closing the gap shifts later positions down. Example: m_orden [1,2,3,4], removing 2 whose
    // child is 3, leaves [1,4], so node 4 moves from position 4 to 2.
    std::erase_if(m_orden, [&](Nodo n) { return quitar[static_cast<size_t>(n)] != 0; });
    for (size_t n = 1; n < quitar.size(); ++n) {
        if (!quitar[n])
            continue;
        Datos &d = m_nodos[n];
        m_claves.remove(d.clave);
        // Resetting the slot clears vivo, so the identifier stops resolving, while the slot stays
        // in m_nodos.
        d = Datos{};
    }
    // Selection is cleared, with a notice, only if it lay inside the removed subtree.
    if (m_seleccionado != SinNodo && quitar[static_cast<size_t>(m_seleccionado)]) {
        m_seleccionado = SinNodo;
        if (m_observador)
            m_observador->SeleccionCambiada(SinNodo);
    }
}

bool ArbolNodos::CambiarPadre(Nodo nodo, Nodo nuevoPadre)
{
    if (!Existe(nodo) || (nuevoPadre != SinNodo && !Existe(nuevoPadre)))
        return false;
    // Refuses to make a node the child of itself or of its own descendant, which would form a
    // cycle.
    if (nuevoPadre != SinNodo && Contiene(nodo, nuevoPadre))
        return false;
    // Even when nuevoPadre is already the parent, the node is detached and appended, so it ends up
    // as the last child.
    Desenganchar(nodo);
    HermanosDe(nuevoPadre).push_back(nodo);
    D(nodo)->padre = nuevoPadre;
    if (m_observador)
        m_observador->NodoMovido(nodo);
    return true;
}

// Positions are 1-based: position 1 reads m_orden[0].
Nodo ArbolNodos::EnPosicion(int posicion) const
{
    if (posicion < 1 || posicion > Cantidad())
        return SinNodo;
    return m_orden[static_cast<size_t>(posicion - 1)];
}

int ArbolNodos::Posicion(Nodo nodo) const
{
    // Linear scan of the creation order; dead or unknown nodes give 0.
    auto it = std::find(m_orden.begin(), m_orden.end(), nodo);
    return it == m_orden.end() ? 0 : static_cast<int>(it - m_orden.begin()) + 1;
}

Nodo ArbolNodos::Padre(Nodo nodo) const
{
    const Datos *d = D(nodo);
    return d ? d->padre : SinNodo;
}

const std::vector<Nodo> &ArbolNodos::Hijos(Nodo nodo) const
{
    if (nodo == SinNodo)
        return m_primerNivel;
    const Datos *d = D(nodo);
    return d ? d->hijos : kSinHijos;
}

int ArbolNodos::NumHijos(Nodo nodo) const
{
    const Datos *d = D(nodo);
    return d ? static_cast<int>(d->hijos.size()) : 0;
}

Nodo ArbolNodos::PrimerHijo(Nodo nodo) const
{
    const Datos *d = D(nodo);
    return d && !d->hijos.empty() ? d->hijos.front() : SinNodo;
}

Nodo ArbolNodos::UltimoHijo(Nodo nodo) const
{
    const Datos *d = D(nodo);
    return d && !d->hijos.empty() ? d->hijos.back() : SinNodo;
}

// nodo is always in its parent's list, so the search does not reach end(); the first sibling has
// no previous one.
Nodo ArbolNodos::Anterior(Nodo nodo) const
{
    const Datos *d = D(nodo);
    if (!d)
        return SinNodo;
    const std::vector<Nodo> &hermanos = Hijos(d->padre);
    auto it = std::find(hermanos.begin(), hermanos.end(), nodo);
    return it == hermanos.begin() ? SinNodo : *(it - 1);
}

Nodo ArbolNodos::SiguienteHermano(Nodo nodo) const
{
    const Datos *d = D(nodo);
    if (!d)
        return SinNodo;
    const std::vector<Nodo> &hermanos = Hijos(d->padre);
    auto it = std::find(hermanos.begin(), hermanos.end(), nodo);
    return it + 1 == hermanos.end() ? SinNodo : *(it + 1);
}

Nodo ArbolNodos::PrimerHermano(Nodo nodo) const
{
    const Datos *d = D(nodo);
    // The list cannot be empty because it holds nodo itself.
    return d ? Hijos(d->padre).front() : SinNodo;
}

Nodo ArbolNodos::UltimoHermano(Nodo nodo) const
{
    const Datos *d = D(nodo);
    return d ? Hijos(d->padre).back() : SinNodo;
}

bool ArbolNodos::Contiene(Nodo nodo, Nodo otro) const
{
    if (!Existe(nodo))
        return false;
    // Climbs from otro through parents up to the top level; nodo counts as containing itself.
    for (Nodo n = otro; n != SinNodo; n = Padre(n)) {
        if (n == nodo)
            return true;
    }
    return false;
}

QString ArbolNodos::Clave(Nodo nodo) const
{
    const Datos *d = D(nodo);
    return d ? d->clave : QString();
}

bool ArbolNodos::CambiarClave(Nodo nodo, const QString &clave)
{
    Datos *d = D(nodo);
    if (!d)
        return false;
    // Setting the same key succeeds without a notice; a key held by another node fails and changes
    // nothing.
    if (d->clave == clave)
        return true;
    if (m_claves.contains(clave))
        return false;
    m_claves.remove(d->clave);
    d->clave = clave;
    m_claves.insert(clave, nodo);
    if (m_observador)
        m_observador->NodoCambiado(nodo);
    return true;
}

void ArbolNodos::RenumerarClaves(int largoPrefijo, const QString &separador)
{
    const int cantidad = Cantidad();
    // Las claves provisionales llevan blancos y no coinciden con ninguna definitiva.
    for (int i = 1; i <= cantidad; ++i) {
        const Nodo n = EnPosicion(i);
        // Example: largoPrefijo 2, key Sc5Co1 at position 3 becomes the provisional key and then
        // Sc, separador and 3.
        CambiarClave(n, Clave(n).left(largoPrefijo) + QStringLiteral(" QZT ") + QString::number(i));
    }
    // This pass cannot collide because every node now holds a provisional key. Without the first
    // pass, keys Co2 and Co1 in creation order would make the first rename to Co1 fail, since
    // CambiarClave refuses a key another node still holds.
    for (int i = 1; i <= cantidad; ++i) {
        const Nodo n = EnPosicion(i);
        CambiarClave(n, Clave(n).left(largoPrefijo) + separador + QString::number(i));
    }
}

QString ArbolNodos::Texto(Nodo nodo) const
{
    const Datos *d = D(nodo);
    return d ? d->texto : QString();
}

void ArbolNodos::CambiarTexto(Nodo nodo, const QString &texto)
{
    Datos *d = D(nodo);
    if (!d || d->texto == texto)
        return;
    d->texto = texto;
    if (m_observador)
        m_observador->NodoCambiado(nodo);
}

int ArbolNodos::Imagen(Nodo nodo) const
{
    const Datos *d = D(nodo);
    return d ? d->imagen : 0;
}

int ArbolNodos::ImagenSeleccionada(Nodo nodo) const
{
    const Datos *d = D(nodo);
    return d ? d->imagenSeleccionada : 0;
}

int ArbolNodos::Etiqueta(Nodo nodo) const
{
    const Datos *d = D(nodo);
    return d ? d->etiqueta : 0;
}

void ArbolNodos::CambiarEtiqueta(Nodo nodo, int etiqueta)
{
    // Tag changes send no notice to the observer.
    if (Datos *d = D(nodo))
        d->etiqueta = etiqueta;
}

bool ArbolNodos::Expandido(Nodo nodo) const
{
    const Datos *d = D(nodo);
    return d && d->expandido;
}

void ArbolNodos::Expandir(Nodo nodo)
{
    Datos *d = D(nodo);
    // Expansion only goes one way here and notifies only the first time.
    if (!d || d->expandido)
        return;
    d->expandido = true;
    if (m_observador)
        m_observador->NodoExpandido(nodo);
}

void ArbolNodos::Seleccionar(Nodo nodo)
{
    if (nodo != SinNodo && !Existe(nodo))
        return;
    // Reselecting the current node sends nothing.
    if (m_seleccionado == nodo)
        return;
    m_seleccionado = nodo;
    if (m_observador)
        m_observador->SeleccionCambiada(nodo);
}

void ArbolNodos::HacerVisible(Nodo nodo)
{
    if (!Existe(nodo))
        return;
    // Each collapsed ancestor fires its own NodoExpandido before the final NodoHechoVisible.
    for (Nodo n = Padre(nodo); n != SinNodo; n = Padre(n))
        Expandir(n);
    if (m_observador)
        m_observador->NodoHechoVisible(nodo);
}

// Delegates entirely to TextoComoSeLee.
QString RecortarNombre(const QString &texto) { return TextoComoSeLee(texto); }
