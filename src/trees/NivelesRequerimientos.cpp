/*
 * Decides, from node types alone, what the requirement tree allows: which type may hang from
 * which, what the context menu shows, and what the four level panels list, enable and title.
 * CalcularPanelesRequerimientos runs Habilitar first, then LlenarComboNivel, then Titular. Titular
 * numbers its titles from the mostrado positions that LlenarComboNivel has just set, so that order
 * is needed.
 */
#include "NivelesRequerimientos.h"

#include "VistasModelo.h"

namespace {

// Only direct children count. A node with no children gives false.
bool TieneHijoDeTipo(const ArbolNodos &arbol, Nodo nodo, int tipo)
{
    for (Nodo h : arbol.Hijos(nodo)) {
        if (TipoNodo(arbol, h) == tipo)
            return true;
    }
    return false;
}

// Llena el nivel del nodo con sus hermanos y, hacia arriba, el de cada ancestro hasta el
// requerimiento; cada nivel muestra el nodo de su camino.
void LlenarComboNivel(const ArbolNodos &arbol, Nodo nodo, std::array<ContenidoNivel, 4> &niveles)
{
    // The walk climbs one parent per step. For an indicator under subcriterion S under criterion C
    // under requirement R, it fills panel 3 with S's indicators, panel 2 with C's subcriteria,
    // panel 1 with R's criteria and panel 0 with the root's requirements.
    while (nodo != SinNodo) {
        const int tipo = TipoNodo(arbol, nodo);
        // The root and no node have no panel, so reaching either one ends the walk.
        if (tipo < tnRequerimiento || tipo > tnIndicador)
            return;
        // Only panels on the node's path become writable, so a name can be typed only where a node
        // is actually shown.
        niveles[static_cast<size_t>(tipo - 1)].escribible = true;
        // The siblings are all the parent's children. Each one goes to the panel of its own type,
        // indexed tipo - 1.
        for (Nodo h : arbol.Hijos(arbol.Padre(nodo))) {
            const int k = TipoNodo(arbol, h);
            if (k < tnRequerimiento || k > tnIndicador)
                continue;
            ContenidoNivel &nivel = niveles[static_cast<size_t>(k - 1)];
            nivel.nodos.append(h);
            nivel.nombres.append(arbol.Texto(h));
            // mostrado is the 0-based position of the path node within its panel's list.
            if (h == nodo)
                nivel.mostrado = nivel.Cantidad() - 1;
        }
        if (tipo == tnRequerimiento)
            return;
        nodo = arbol.Padre(nodo);
    }
}

void Habilitar(ContenidoPaneles &p, const ArbolNodos &arbol, Nodo nodo, bool permitir)
{
    auto &n = p.niveles;
    const int tipo = TipoNodo(arbol, nodo);
    const bool hijos = arbol.NumHijos(nodo) > 0;
    // Each array is indexed by panel, 0 for requirements through 3 for indicators.
    auto poner = [&n](std::array<bool, 4> contador, std::array<bool, 4> lista) {
        for (size_t i = 0; i < 4; ++i) {
            n[i].contadorHabilitado = contador[i];
            n[i].listaHabilitada = lista[i];
        }
    };
    switch (tipo) {
    case tnModelo:
        // The requirements list is enabled only when there are requirements to pick from.
        poner({true, false, false, false}, {hijos, false, false, false});
        break;
    case tnRequerimiento:
        poner({true, true, false, false}, {true, hijos, false, false});
        break;
    case tnCriterio: {
        // Example: a criterion with three indicators and subcriteria allowed gives a false and b
        // true, so the subcriteria panel is off and the indicators panel is on.
        const bool a = permitir && !TieneIndicadores(arbol, nodo);
        const bool b = !TieneSubcriterios(arbol, nodo);
        poner({true, true, a, b}, {true, true, a && hijos, b && hijos});
        break;
    }
    case tnSubcriterio:
        poner({true, true, true, true}, {true, true, true, hijos});
        break;
    case tnIndicador: {
        // An indicator's subcriteria panel is enabled only when the indicator hangs from a
        // subcriterion.
        const bool d = permitir && TipoNodo(arbol, arbol.Padre(nodo)) == tnSubcriterio;
        poner({true, true, d, true}, {true, true, d, true});
        // Only indicators enable the value function button.
        p.funcionHabilitada = true;
        break;
    }
    default:
        poner({true, false, false, false}, {false, false, false, false});
        break;
    }
}

void Titular(ContenidoPaneles &p, int tipo, bool permitir)
{
    auto &n = p.niveles;
    // Titles number from 1: a mostrado of 2 shows as 3, and an unset -1 shows as 0.
    auto pos = [&n](int k) { return QString::number(n[static_cast<size_t>(k - 1)].mostrado + 1); };
    for (int i = 1; i <= 4; ++i)
        n[static_cast<size_t>(i - 1)].titulo = TituloNivel(i);
    if (tipo < tnRequerimiento || tipo > tnIndicador)
        return;
    n[0].titulo = QStringLiteral("Requerimiento ") + pos(1);
    n[1].titulo = QStringLiteral("Criterios del requerimiento ") + pos(1);
    if (tipo == tnRequerimiento)
        return;
    // When subcriteria are not allowed, a criterion retitles only its indicators panel, and panel
    // 3 keeps its plain title.
    if (tipo == tnCriterio && !permitir) {
        n[3].titulo = QStringLiteral("Indicadores del criterio ") + pos(2);
        return;
    }
    n[2].titulo = QStringLiteral("Subcriterios del criterio ") + pos(2);
    // Con un indicador el panel 4 lleva el número del criterio aunque cuelgue de un subcriterio.
    n[3].titulo = tipo == tnIndicador ? QStringLiteral("Indicadores del criterio ") + pos(2)
                                      : QStringLiteral("Indicadores del subcriterio ") + pos(3);
}

} // namespace

bool TieneIndicadores(const ArbolNodos &arbol, Nodo nodo) { return TieneHijoDeTipo(arbol, nodo, tnIndicador); }
bool TieneSubcriterios(const ArbolNodos &arbol, Nodo nodo) { return TieneHijoDeTipo(arbol, nodo, tnSubcriterio); }

bool PuedeSerHijo(int tipoHijo, int tipoDestino, bool destinoConIndicadores, bool destinoConSubcriterios)
{
    switch (tipoHijo) {
    case tnRequerimiento:
        return tipoDestino == tnModelo;
    case tnCriterio:
        return tipoDestino == tnRequerimiento;
    case tnSubcriterio:
        return tipoDestino == tnCriterio && !destinoConIndicadores;
    case tnIndicador:
        // An indicator may hang from any subcriterion, or from a criterion that has no
        // subcriteria.
        return tipoDestino == tnSubcriterio || (tipoDestino == tnCriterio && !destinoConSubcriterios);
    default:
        return false;
    }
}

bool PuedePegar(int tipoCopiado, int tipoDestino, bool destinoConIndicadores, bool destinoConSubcriterios)
{
    if (tipoCopiado == tnRequerimiento && tipoDestino == tnNinguno)
        return true;
    return PuedeSerHijo(tipoCopiado, tipoDestino, destinoConIndicadores, destinoConSubcriterios);
}

bool PuedeSoltar(int tipoArrastrado, int tipoDestino, bool destinoConIndicadores, bool destinoConSubcriterios)
{
    // There is no empty-area case here, so unlike pasting, a drop on the empty space is never
    // accepted.
    return PuedeSerHijo(tipoArrastrado, tipoDestino, destinoConIndicadores, destinoConSubcriterios);
}

bool PuedeSoltar(const ArbolNodos &arbol, int tipoArrastrado, Nodo destino)
{
    // A destination that is not in the tree is refused before its type is read.
    return arbol.Existe(destino)
           && PuedeSoltar(tipoArrastrado, TipoNodo(arbol, destino), TieneIndicadores(arbol, destino),
                          TieneSubcriterios(arbol, destino));
}

QString PreguntaMoverNodo(const QString &padreActual, const QString &destino)
{
    return QStringLiteral("En caso de haber sido introducidas, se borrarán las matrices de pesos "
                          "correspondientes a los nodos:\n- ")
           + padreActual + QStringLiteral("\n- ") + destino
           + QStringLiteral("\n\nEstá usted seguro de querer mover el elemento seleccionado?");
}

EstadoMenuRequerimientos MenuRequerimientos(int tipo, bool permitirSubcriterios, bool conIndicadores,
                                            bool conSubcriterios, int tipoCopiado)
{
    EstadoMenuRequerimientos m;
    // rama covers the four levels; nodo also includes the root. With no node, only Añadir
    // requerimiento and Pegar are shown.
    const bool rama = tipo >= tnRequerimiento && tipo <= tnIndicador;
    const bool nodo = rama || tipo == tnModelo;
    m.InsertarAntes = m.InsertarDespues = m.Eliminar = rama;
    if (rama) {
        static const char *const kEliminar[4] = {"&Eliminar requerimiento", "&Eliminar criterio",
                                                 "&Eliminar subcriterio", "&Eliminar indicador"};
        // rama limits tipo to 1..4, so tipo - 1 picks one of the four texts.
        m.TextoEliminar = QString::fromUtf8(kEliminar[tipo - 1]);
    }
    // An indicator gets none of the add entries, so the separator before them is hidden.
    m.Separador1 = rama && tipo != tnIndicador;
    m.AñadirRequerimiento = !rama;
    m.AñadirCriterio = tipo == tnRequerimiento;
    m.AñadirSubcriterio = tipo == tnCriterio && permitirSubcriterios && !conIndicadores;
    m.AñadirIndicador = (tipo == tnCriterio && !conSubcriterios) || tipo == tnSubcriterio;
    m.Separador2 = m.Copiar = m.Separador3 = m.Renombrar = nodo;
    m.Pegar = true;
    // Off any node the destination counts as tnNinguno. With nothing copied, the copied type is 0,
    // which matches no case in PuedeSerHijo, so Pegar stays visible but disabled.
    m.PegarHabilitado = PuedePegar(tipoCopiado, nodo ? tipo : tnNinguno, conIndicadores, conSubcriterios);
    return m;
}

QString TituloNivel(int nivel)
{
    switch (nivel) {
    case 1:
        return QStringLiteral("Requerimientos");
    case 2:
        return QStringLiteral("Criterios");
    case 3:
        return QStringLiteral("Subcriterios");
    case 4:
        return QStringLiteral("Indicadores");
    default:
        // Levels outside 1..4 get an empty title.
        return QString();
    }
}

ContenidoPaneles CalcularPanelesRequerimientos(const ArbolNodos &arbol, Nodo nodo, bool permitirSubcriterios)
{
    ContenidoPaneles p;
    // A node that is no longer in the tree is treated as no node by every later step.
    if (!arbol.Existe(nodo))
        nodo = SinNodo;
    Habilitar(p, arbol, nodo, permitirSubcriterios);
    const int tipo = TipoNodo(arbol, nodo);
    // The root and no node fill no lists.
    if (nodo != SinNodo && tipo != tnModelo) {
        const Nodo primero = arbol.PrimerHijo(nodo);
        // Starting at the first child makes the node's own children the lowest panel shown, with
        // the first child selected. For example, a requirement R2 that has criteria lists them in
        // panel 1 showing the first one, and panel 0 shows R2. A node without children starts from
        // itself.
        LlenarComboNivel(arbol, primero != SinNodo ? primero : nodo, p.niveles);
    }
    Titular(p, tipo, permitirSubcriterios);
    return p;
}
