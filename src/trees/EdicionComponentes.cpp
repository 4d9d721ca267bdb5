/*
 * Edits a two-level tree of components and subcomponents held in Arbol, where a node's level comes
 * only from its key prefix, Co or Sc. Editing calls draw new keys from the shared MaxKey counter
 * through NuevaClave, and Reordenar renumbers keys by creation position and resets the counter.
 * Copia is a second tree used as a clipboard: Copiar fills it with the selected subtree and Pegar
 * copies it back under a node one level up. LlenarComponentes writes the tree into the model with
 * keys rebuilt from position, while CalcularPaneles, MenuComponentes and DisponerComponentes
 * derive panel contents, menu state and layout without touching the tree.
 */
#include "EdicionComponentes.h"

#include "VistasModelo.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace {

const QString kPrefijoComponente = QStringLiteral("Co");
const QString kPrefijoSubcomponente = QStringLiteral("Sc");

// Any level other than 2 gets the component prefix.
QString Prefijo(int nivel) { return nivel == 2 ? kPrefijoSubcomponente : kPrefijoComponente; }

// Recorre un grupo de hermanos y lo pone en el panel de su nivel.
void LlenarComboNivel(const ArbolNodos &arbol, Nodo nodo, std::array<ContenidoNivel, 2> &paneles)
{
    // Walks nodo's sibling group; members whose key gives no level 1 or 2 are skipped.
    for (Nodo miembro : arbol.Hijos(arbol.Padre(nodo))) {
        const int nivel = NivelNodo(arbol, miembro);
        if (nivel < 1 || nivel > 2)
            continue;
        ContenidoNivel &p = paneles[static_cast<size_t>(nivel - 1)];
        p.listaHabilitada = true;
        p.nombres << arbol.Texto(miembro);
        p.nodos << miembro;
        // mostrado records nodo's index in its panel so that panel shows it.
        if (miembro == nodo)
            p.mostrado = p.Cantidad() - 1;
    }
    // A subcomponent's group also fills the upper panel by repeating with its component. Example:
    // for the second subcomponent of Co1, panel 1 lists Co1's subcomponents with mostrado 1, then
    // panel 0 lists all components with Co1 shown.
    if (NivelNodo(arbol, nodo) >= 2)
        LlenarComboNivel(arbol, arbol.Padre(nodo), paneles);
}

} // namespace

// Co is tested first; generated subcomponent keys such as Sc2Co1 start with Sc, so they give 2.
// Any other key gives 0.
int NivelClave(const QString &clave)
{
    if (clave.startsWith(kPrefijoComponente))
        return 1;
    if (clave.startsWith(kPrefijoSubcomponente))
        return 2;
    return 0;
}

int NivelNodo(const ArbolNodos &arbol, Nodo nodo)
{
    return arbol.Existe(nodo) ? NivelClave(arbol.Clave(nodo)) : 0;
}

void LlenarComponentes(const ArbolNodos &arbol, DatosModelo &modelo)
{
    const std::vector<Nodo> &componentes = arbol.Hijos(SinNodo);
    // An empty tree is stored as count -1, with the list set through Dimensionar(1).
    if (componentes.empty()) {
        modelo.NumComponentes = ValorOpcional::DeNumero(-1);
        modelo.Componentes.Dimensionar(1);
        return;
    }
    const int numCo = static_cast<int>(componentes.size());
    modelo.NumComponentes = ValorOpcional::DeNumero(numCo);
    modelo.Componentes.Conservar(numCo);
    for (int i = 1; i <= numCo; ++i) {
        const Nodo co = componentes[static_cast<size_t>(i - 1)];
        DatosComponente &comp = modelo.Componentes[i];
        // Keys are rebuilt from position, not taken from the tree: the third component becomes Co3
        // and its second subcomponent Sc2Co3.
        comp.Clave = kPrefijoComponente + QString::number(i);
        comp.Nombre = arbol.Texto(co);
        const std::vector<Nodo> &subs = arbol.Hijos(co);
        // El recuento del registro es de 16 bits: lo que no cabe no se puede guardar.
        const int numSc = static_cast<int>(
            std::min<size_t>(subs.size(), std::numeric_limits<qint16>::max()));
        comp.NumSubcomponentes = static_cast<qint16>(numSc);
        // With no subcomponents the old entries are left in place; the comparisons in
        // CambiosSecciones only look at counted entries.
        if (numSc == 0)
            continue;
        comp.Subcomponentes.Conservar(numSc);
        for (int j = 1; j <= numSc; ++j) {
            DatosSubcomponente &sub = comp.Subcomponentes[j];
            sub.Clave = kPrefijoSubcomponente + QString::number(j) + comp.Clave;
            sub.Nombre = arbol.Texto(subs[static_cast<size_t>(j - 1)]);
        }
    }
}

std::array<ContenidoNivel, 2> CalcularPaneles(const ArbolNodos &arbol, Nodo nodo)
{
    std::array<ContenidoNivel, 2> paneles;
    for (ContenidoNivel &p : paneles)
        p.escribible = true;
    const int nivel = NivelNodo(arbol, nodo);
    // Any recognized level enables both counters; otherwise only the component panel gets its
    // counter and list.
    if (nivel != 0) {
        paneles[0].contadorHabilitado = true;
        paneles[1].contadorHabilitado = true;
    } else {
        paneles[0].contadorHabilitado = true;
        paneles[0].listaHabilitada = true;
    }
    if (arbol.Existe(nodo)) {
        // A node with children starts from its first child, so the lower panel shows them.
        // Example: Co2 with subcomponents fills panel 1 with them and panel 0 with the components,
        // Co2 shown; Co2 without children fills only panel 0.
        const Nodo inicio = arbol.NumHijos(nodo) > 0 ? arbol.PrimerHijo(nodo) : nodo;
        LlenarComboNivel(arbol, inicio, paneles);
    }
    if (nivel == 0) {
        paneles[0].titulo = QStringLiteral("Componentes");
        paneles[1].titulo = QStringLiteral("Subcomponentes");
    } else {
        // k is the shown component's 1-based index; with nothing shown in panel 0 it is 0.
        const int k = paneles[0].mostrado + 1;
        paneles[0].titulo = QStringLiteral("Componente %1").arg(k);
        paneles[1].titulo = QStringLiteral("Subcomponentes del comp. %1").arg(k);
    }
    return paneles;
}

EstadoMenuComponentes MenuComponentes(int nivelPulsado, int nivelCopia)
{
    EstadoMenuComponentes m;
    const bool nodo = nivelPulsado == 1 || nivelPulsado == 2;
    m.InsertarAntes = nodo;
    m.InsertarDespues = nodo;
    m.Eliminar = nodo;
    m.TextoEliminar = nivelPulsado == 2 ? QStringLiteral("&Eliminar subcomponente")
                                        : QStringLiteral("&Eliminar componente");
    m.Separador1 = nivelPulsado == 1;
    m.AñadirComponente = !nodo;
    m.AñadirSubcomponente = nivelPulsado == 1;
    m.Separador2 = nodo;
    m.Copiar = nodo;
    m.Pegar = true;
    // A copy pastes only one level below what was clicked, 0 standing for no node: a copied
    // component (1) needs a click off any node, a copied subcomponent (2) a click on a component.
    // This matches the check in Pegar.
    m.PegarHabilitado = nivelCopia != 0 && nivelCopia == (nodo ? nivelPulsado : 0) + 1;
    m.Separador3 = nodo;
    m.Renombrar = nodo;
    return m;
}

DisposicionComponentes DisponerComponentes(int ancho, int alto, bool estadoNormal)
{
    DisposicionComponentes d;
    // The minimum size applies only in the normal window state.
    if (estadoNormal) {
        alto = std::max(alto, kAltoMinimoComponentes);
        ancho = std::max(ancho, kAnchoMinimoComponentes);
    }
    d.ancho = ancho;
    d.alto = alto;
    // Example with sizes at or above the minimum: ancho 10000 and alto 7000 put the panels at
    // 5065, Aceptar at 7000 across and 5755 down, the logo top at 5635, and the tree 5360 high.
    d.izquierdaPaneles = ancho - 4935;
    // El árbol acaba un poco antes de los paneles: con el ancho de diseño, sus marcos le
    // taparían el borde derecho.
    d.arbol = {480, 150, std::max(0, d.izquierdaPaneles - kSeparacionArbolPaneles - 480),
               std::max(0, alto - 1640)};
    d.izquierdaAceptar = ancho - 3000;
    d.arribaAceptar = alto - 1245;
    d.arribaLogo = alto - 1365;
    return d;
}

void EdicionComponentes::Cargar(const DatosModelo &modelo)
{
    LlenarArbolComponentes(Arbol, modelo, false);
    // Starting the counter at the node count makes new keys number after the loaded ones.
    MaxKey = Arbol.Cantidad();
}

QString EdicionComponentes::NuevaClave(const QString &prefijo, const ArbolNodos &destino)
{
    QString clave;
    // Each call consumes at least one number. Example: MaxKey 3 with Co4 taken tries Co4, then
    // returns Co5 and leaves MaxKey at 5.
    do {
        ++MaxKey;
        clave = prefijo + QString::number(MaxKey);
    } while (destino.Buscar(clave) != SinNodo);
    return clave;
}

Nodo EdicionComponentes::AñadirComponente(const QString &nombre)
{
    const QString clave = NuevaClave(kPrefijoComponente, Arbol);
    // The level doubles as image index: 1 for components, and the default selected image repeats
    // it.
    const Nodo nuevo = Arbol.Anadir(SinNodo, Relacion::UltimoHijo, clave, nombre, 1);
    Arbol.HacerVisible(nuevo);
    Arbol.Seleccionar(nuevo);
    return nuevo;
}

Nodo EdicionComponentes::AñadirSubcomponente(const QString &nombre)
{
    const Nodo seleccionado = Arbol.Seleccionado();
    // The key is drawn before the level check, so a number is spent even when the call returns
    // SinNodo.
    const QString clave = NuevaClave(kPrefijoSubcomponente, Arbol);
    Nodo componente = SinNodo;
    switch (NivelNodo(Arbol, seleccionado)) {
    case 1:
        componente = seleccionado;
        break;
    // With a subcomponent selected, the new one joins that subcomponent's component.
    case 2:
        componente = Arbol.Padre(seleccionado);
        break;
    default:
        return SinNodo;
    }
    const Nodo nuevo = Arbol.Anadir(componente, Relacion::UltimoHijo, clave, nombre, 2);
    Arbol.HacerVisible(nuevo);
    Arbol.Seleccionar(nuevo);
    return nuevo;
}

Nodo EdicionComponentes::Insertar(bool antes)
{
    const Nodo seleccionado = Arbol.Seleccionado();
    const int nivel = NivelNodo(Arbol, seleccionado);
    if (nivel == 0) {
        // Sin selección también se gasta un número, como al insertar con ella.
        ++MaxKey;
        return SinNodo;
    }
    const QString clave = NuevaClave(Prefijo(nivel), Arbol);
    const QString nombre = nivel == 1 ? NombreComponente() : NombreSubcomponente();
    // Inserted as the sibling just before or after the selection, at the same level; selection and
    // keys are left as they are.
    return Arbol.Anadir(seleccionado, antes ? Relacion::Anterior : Relacion::Siguiente, clave,
                        nombre, nivel);
}

Nodo EdicionComponentes::VecinoDe(Nodo nodo) const
{
    if (!Arbol.Existe(nodo))
        return SinNodo;
    // Prefers the previous sibling, then the next; an only child has no neighbour.
    const Nodo anterior = Arbol.Anterior(nodo);
    return anterior != SinNodo ? anterior : Arbol.SiguienteHermano(nodo);
}

Nodo EdicionComponentes::Eliminar(bool quitar)
{
    const Nodo seleccionado = Arbol.Seleccionado();
    // The neighbour is found before removal, while the selected node still exists and can be
    // looked up.
    const Nodo vecino = VecinoDe(seleccionado);
    // With quitar false nothing is removed: the selection just moves to the neighbour and keys are
    // renumbered.
    if (quitar && Arbol.Existe(seleccionado))
        Arbol.Quitar(seleccionado);
    if (vecino != SinNodo)
        Arbol.Seleccionar(vecino);
    Reordenar();
    return vecino;
}

Nodo EdicionComponentes::CopiaNodo(const ArbolNodos &origen, Nodo nodoOrigen, ArbolNodos &destino,
                                   Nodo nodoDestino)
{
    const int nivel = NivelNodo(origen, nodoOrigen);
    // The new key keeps the source's two-letter prefix, so the copy keeps its level; MaxKey is
    // shared by both trees.
    const QString clave = NuevaClave(origen.Clave(nodoOrigen).left(2), destino);
    const Nodo nuevo = destino.Anadir(nodoDestino, Relacion::UltimoHijo, clave,
                                      origen.Texto(nodoOrigen), nivel, nivel);
    if (nuevo == SinNodo)
        return SinNodo;
    destino.HacerVisible(nuevo);
    // Children are copied depth first under the new node, so the copy's creation order follows the
    // source subtree.
    for (Nodo hijo : origen.Hijos(nodoOrigen))
        CopiaNodo(origen, hijo, destino, nuevo);
    return nuevo;
}

bool EdicionComponentes::Copiar()
{
    const Nodo fuente = Arbol.Seleccionado();
    if (NivelNodo(Arbol, fuente) == 0)
        return false;
    // Emptying Copia first makes the copied root its first node, which NivelCopia and Pegar read
    // through Primero.
    Copia.Vaciar();
    CopiaNodo(Arbol, fuente, Copia, SinNodo);
    return true;
}

// An empty clipboard gives 0.
int EdicionComponentes::NivelCopia() const { return NivelNodo(Copia, Copia.Primero()); }

bool EdicionComponentes::Pegar()
{
    const int nivelCopia = NivelCopia();
    const Nodo destino = Arbol.Seleccionado();
    // Un componente sólo va al primer nivel y un subcomponente sólo bajo un componente.
    if (nivelCopia == 0 || nivelCopia != NivelNodo(Arbol, destino) + 1)
        return false;
    // The copy becomes the last child of destino, or the last top-level node when nothing is
    // selected.
    CopiaNodo(Copia, Copia.Primero(), Arbol, destino);
    Reordenar();
    return true;
}

void EdicionComponentes::Reordenar()
{
    // Example: nodes Co1, Sc7, Co9 in creation order become Co1, Sc2, Co3, and MaxKey becomes 3.
    Arbol.RenumerarClaves(2, QString());
    MaxKey = Arbol.Cantidad();
}

bool EdicionComponentes::PuedeSoltar(int nivelArrastrado, Nodo destino) const
{
    // Only an existing node one level up accepts a drop, so a component cannot be dropped on any
    // Co or Sc node and a subcomponent only on a component.
    return Arbol.Existe(destino) && NivelNodo(Arbol, destino) + 1 == nivelArrastrado;
}

bool EdicionComponentes::Soltar(Nodo arrastrado, Nodo destino)
{
    if (!Arbol.Existe(arrastrado) || !PuedeSoltar(NivelNodo(Arbol, arrastrado), destino))
        return false;
    // The dragged node becomes the destination's last child; CambiarPadre also refuses a target
    // inside its own subtree.
    return Arbol.CambiarPadre(arrastrado, destino);
}
