/*
 * Unit tests for the component editor logic, run without any window. EdicionComponentes keeps a
 * tree of components (keys starting "Co", level 1) and subcomponents ("Sc", level 2), along with a
 * copy buffer and the MaxKey counter. Free functions copy that tree into DatosModelo and compute
 * the two side panels, the popup menu state and the dialog layout. Most tests build a tree through
 * the editor's own add, insert, delete, copy, paste and drop calls, then check keys, parents and
 * display order. The model-facing tests start from PrepararModeloVacio, because LlenarComponentes
 * writes into an existing DatosModelo.
 */
#include "../ModelosPrueba.h"
#include "trees/EdicionComponentes.h"
#include "trees/VistasModelo.h"

#include <array>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Maps nodes to their keys in the same order, so panel node lists can be compared as readable
// strings such as "Co1", "Co2".
QStringList Claves(const ArbolNodos &a, const QList<Nodo> &nodos)
{
    QStringList c;
    for (Nodo n : nodos)
        c << a.Clave(n);
    return c;
}

// Builds an empty model and adds the two components from PonerDosComponentes. The panel test shows
// them as Estructura, with subcomponents Pilares and Vigas, and Fachada, with none, so a tree
// loaded from this model has four nodes.
DatosModelo ModeloConComponentes()
{
    DatosModelo m;
    PrepararModeloVacio(m);
    PonerDosComponentes(m);
    return m;
}

} // namespace

// The level comes from a case-sensitive prefix. "Co" gives 1 and "Sc" gives 2 even with more text
// after them, as in "Sc1Co2". Lowercase "co", any other prefix and the null node all give 0.
TEST(EdicionComponentes, NivelPorLasDosPrimerasLetras)
{
    EXPECT_EQ(NivelClave(QStringLiteral("Co12")), 1);
    EXPECT_EQ(NivelClave(QStringLiteral("Sc1Co2")), 2);
    EXPECT_EQ(NivelClave(QStringLiteral("co1")), 0);
    EXPECT_EQ(NivelClave(QStringLiteral("R1")), 0);
    ArbolNodos a;
    EXPECT_EQ(NivelNodo(a, SinNodo), 0);
}

// The two components already in the model are overwritten. An empty tree is stored as count -1
// while the array keeps one default entry at index 1. Loading that back yields no nodes and resets
// MaxKey to 0.
TEST(EdicionComponentes, ArbolVacioSeGuardaComoMenosUnoConUnComponenteVacio)
{
    DatosModelo m = ModeloConComponentes();
    EdicionComponentes e;
    LlenarComponentes(e.Arbol, m);
    EXPECT_EQ(m.NumComponentes, ValorOpcional::DeNumero(-1));
    ASSERT_EQ(m.Componentes.Superior(), 1);
    EXPECT_EQ(m.Componentes[1], DatosComponente{});
    // Leído de nuevo no muestra ningún componente.
    e.Cargar(m);
    EXPECT_EQ(e.Arbol.Cantidad(), 0);
    EXPECT_EQ(e.MaxKey, 0);
}

// Tree keys are not kept. Co7 becomes Co1 and Co3 becomes Co2 by position, and a subcomponent key
// joins its own position with its component's, so Sc9 under the first component becomes Sc1Co1.
// Filling the model leaves Modificado false.
TEST(EdicionComponentes, CopiaAlModeloRehaceLasClavesPorPosicion)
{
    DatosModelo m;
    PrepararModeloVacio(m);
    EdicionComponentes e;
    const Nodo co = e.Arbol.Anadir(SinNodo, Relacion::UltimoHijo, QStringLiteral("Co7"),
                                   QStringLiteral("Motor"), 1);
    e.Arbol.Anadir(co, Relacion::UltimoHijo, QStringLiteral("Sc9"), QStringLiteral("Bloque"), 2);
    e.Arbol.Anadir(SinNodo, Relacion::UltimoHijo, QStringLiteral("Co3"), QStringLiteral("Ruedas"), 1);
    LlenarComponentes(e.Arbol, m);
    EXPECT_EQ(m.NumComponentes, ValorOpcional::DeNumero(2));
    EXPECT_EQ(m.Componentes[1].Clave, QStringLiteral("Co1"));
    EXPECT_EQ(m.Componentes[1].Nombre, QStringLiteral("Motor"));
    EXPECT_EQ(m.Componentes[1].NumSubcomponentes, 1);
    EXPECT_EQ(m.Componentes[1].Subcomponentes[1].Clave, QStringLiteral("Sc1Co1"));
    EXPECT_EQ(m.Componentes[1].Subcomponentes[1].Nombre, QStringLiteral("Bloque"));
    EXPECT_EQ(m.Componentes[2].Clave, QStringLiteral("Co2"));
    EXPECT_EQ(m.Componentes[2].NumSubcomponentes, 0);
    EXPECT_FALSE(m.Modificado);
}

// Sub is created under viejo, dropped onto joven, and viejo is then deleted, so the oldest
// surviving node is a subcomponent, as the assert on Primero confirms. The copy still has to start
// from the top-level list and yield Joven with its subcomponent, then Otro.
TEST(EdicionComponentes, CopiaAlModeloRecorreElPrimerNivelAunqueElNodoMasAntiguoSeaUnSubcomponente)
{
    // Un subcomponente llevado a un componente más joven sobrevive a los componentes antiguos.
    EdicionComponentes e;
    const Nodo viejo = e.AñadirComponente(QStringLiteral("Viejo"));
    e.Arbol.Seleccionar(viejo);
    const Nodo sub = e.AñadirSubcomponente(QStringLiteral("Superviviente"));
    const Nodo joven = e.AñadirComponente(QStringLiteral("Joven"));
    ASSERT_TRUE(e.Soltar(sub, joven));
    e.Arbol.Seleccionar(viejo);
    e.Eliminar(true);
    e.AñadirComponente(QStringLiteral("Otro"));
    ASSERT_EQ(e.Arbol.Primero(), sub);

    DatosModelo m;
    PrepararModeloVacio(m);
    LlenarComponentes(e.Arbol, m);
    EXPECT_EQ(m.NumComponentes, ValorOpcional::DeNumero(2));
    EXPECT_EQ(m.Componentes[1].Nombre, QStringLiteral("Joven"));
    EXPECT_EQ(m.Componentes[1].Subcomponentes[1].Nombre, QStringLiteral("Superviviente"));
    EXPECT_EQ(m.Componentes[2].Nombre, QStringLiteral("Otro"));
}

// Reordenar numbers every node in display order with one shared counter and keeps only the
// two-letter prefix: Co5, its Sc9 and Co2 become Co1, Sc2 and Co3. MaxKey is set to that last
// number, 3, even though it was 40 before.
TEST(EdicionComponentes, ReordenarPonePrefijoYPosicionEnLaColeccion)
{
    EdicionComponentes e;
    const Nodo co5 = e.Arbol.Anadir(SinNodo, Relacion::UltimoHijo, QStringLiteral("Co5"),
                                    QStringLiteral("A"), 1);
    e.Arbol.Anadir(co5, Relacion::UltimoHijo, QStringLiteral("Sc9"), QStringLiteral("a"), 2);
    e.Arbol.Anadir(SinNodo, Relacion::UltimoHijo, QStringLiteral("Co2"), QStringLiteral("B"), 1);
    e.MaxKey = 40;
    e.Reordenar();
    EXPECT_EQ(ClavesEnOrden(e.Arbol), (QStringList{QStringLiteral("Co1"), QStringLiteral("Sc2"),
                                            QStringLiteral("Co3")}));
    EXPECT_EQ(e.MaxKey, 3);
}

TEST(EdicionComponentes, ClavesNuevasSaltanLasDeUnArbolRellenadoDesdeFuera)
{
    // Tras importar una plantilla con el editor abierto, MaxKey no se toca.
    const DatosModelo m = ModeloConComponentes();
    EdicionComponentes e;
    e.MaxKey = 0;
    // This loads the model's two components and two subcomponents while MaxKey stays 0. Even so,
    // the next component gets Co3 rather than a key already held by Co1 or Co2.
    LlenarArbolComponentes(e.Arbol, m, false);
    const Nodo a = e.AñadirComponente(QStringLiteral("Nuevo"));
    ASSERT_NE(a, SinNodo);
    EXPECT_EQ(e.Arbol.Clave(a), QStringLiteral("Co3"));
    e.Arbol.Seleccionar(e.Arbol.Buscar(QStringLiteral("Co1")));
    // Inserting before Co1 still succeeds and brings the four loaded nodes to six.
    const Nodo b = e.Insertar(true);
    ASSERT_NE(b, SinNodo);
    EXPECT_EQ(e.Arbol.Cantidad(), 6);
}

TEST(EdicionComponentes, AñadirEInsertar)
{
    EdicionComponentes e;
    // A new component takes the next counter value and image 1, and becomes the selection.
    const Nodo c1 = e.AñadirComponente(QStringLiteral("Componente"));
    EXPECT_EQ(e.Arbol.Clave(c1), QStringLiteral("Co1"));
    EXPECT_EQ(e.Arbol.Seleccionado(), c1);
    EXPECT_EQ(e.Arbol.Imagen(c1), 1);
    // Components and subcomponents share one counter, so the first subcomponent gets Sc2 after
    // Co1. It goes under the selected component.
    const Nodo s1 = e.AñadirSubcomponente(QStringLiteral("Subcomponente"));
    EXPECT_EQ(e.Arbol.Clave(s1), QStringLiteral("Sc2"));
    EXPECT_EQ(e.Arbol.Padre(s1), c1);
    // Con un subcomponente seleccionado se añade a su mismo componente.
    const Nodo s2 = e.AñadirSubcomponente(QStringLiteral("Subcomponente"));
    EXPECT_EQ(e.Arbol.Padre(s2), c1);
    EXPECT_EQ(e.Arbol.Hijos(c1), (std::vector<Nodo>{s1, s2}));

    e.Arbol.Seleccionar(c1);
    // Insertar(true) adds a sibling before the selection with the level's default text, here
    // "Componente" at the front of the top level. The selection stays on c1.
    const Nodo antes = e.Insertar(true);
    EXPECT_EQ(e.Arbol.Texto(antes), QStringLiteral("Componente"));
    ASSERT_FALSE(e.Arbol.Hijos(SinNodo).empty());
    EXPECT_EQ(e.Arbol.Hijos(SinNodo).front(), antes);
    EXPECT_EQ(e.Arbol.Seleccionado(), c1);
    e.Arbol.Seleccionar(s1);
    // Insertar(false) puts the new "Subcomponente" right after s1, between s1 and s2.
    const Nodo despues = e.Insertar(false);
    EXPECT_EQ(e.Arbol.Texto(despues), QStringLiteral("Subcomponente"));
    EXPECT_EQ(e.Arbol.Hijos(c1), (std::vector<Nodo>{s1, despues, s2}));

    // Sin selección se gasta un número pero no se añade nada.
    e.Arbol.Seleccionar(SinNodo);
    const int max = e.MaxKey;
    EXPECT_EQ(e.Insertar(true), SinNodo);
    EXPECT_EQ(e.AñadirSubcomponente(QStringLiteral("x")), SinNodo);
    // Each of the two calls still uses up a counter value, so MaxKey grows by 2 although nothing
    // is added.
    EXPECT_EQ(e.MaxKey, max + 2);
}

TEST(EdicionComponentes, EliminarSeleccionaElVecinoYRenumera)
{
    EdicionComponentes e;
    const Nodo a = e.AñadirComponente(QStringLiteral("A"));
    const Nodo b = e.AñadirComponente(QStringLiteral("B"));
    e.Arbol.Seleccionar(a);
    // Con No se queda el nodo, pero se selecciona el vecino y se renumera igual.
    EXPECT_EQ(e.Eliminar(false), b);
    EXPECT_TRUE(e.Arbol.Existe(a));
    EXPECT_EQ(e.Arbol.Seleccionado(), b);
    // With true the selected b is removed and a becomes the selection. A is renumbered Co1, and
    // MaxKey drops to the single remaining node's number.
    EXPECT_EQ(e.Eliminar(true), a);
    EXPECT_EQ(ClavesEnOrden(e.Arbol), QStringList{QStringLiteral("Co1")});
    EXPECT_EQ(e.MaxKey, 1);
    // Deleting the last node returns SinNodo and clears the selection.
    EXPECT_EQ(e.Eliminar(true), SinNodo);
    EXPECT_EQ(e.Arbol.Cantidad(), 0);
    EXPECT_EQ(e.Arbol.Seleccionado(), SinNodo);
}

TEST(EdicionComponentes, CopiarYPegarUnComponenteConSusSubcomponentesEnOrdenDePantalla)
{
    EdicionComponentes e;
    const Nodo c = e.AñadirComponente(QStringLiteral("Motor"));
    const Nodo s1 = e.AñadirSubcomponente(QStringLiteral("Bloque"));
    e.Arbol.Seleccionar(s1);
    e.Insertar(true);  // "Subcomponente" antes de Bloque, más joven que él
    e.Arbol.Seleccionar(c);
    EXPECT_FALSE(e.Pegar());  // memoria vacía
    // Copying the selected component takes it into the buffer with both subcomponents, three nodes
    // in all, and records level 1.
    ASSERT_TRUE(e.Copiar());
    EXPECT_EQ(e.NivelCopia(), 1);
    // Un componente copiado no va bajo un componente.
    EXPECT_FALSE(e.Pegar());
    e.Arbol.Seleccionar(SinNodo);
    // A level-1 copy pastes only at the top level, which needs nothing selected.
    ASSERT_TRUE(e.Pegar());
    ASSERT_EQ(e.Arbol.Hijos(SinNodo).size(), 2u);
    const Nodo pegado = e.Arbol.Hijos(SinNodo).back();
    EXPECT_EQ(e.Arbol.Texto(pegado), QStringLiteral("Motor"));
    // The pasted children follow display order, "Subcomponente" before "Bloque", not creation
    // order, and they keep subcomponent image 2.
    ASSERT_EQ(e.Arbol.NumHijos(pegado), 2);
    EXPECT_EQ(e.Arbol.Texto(e.Arbol.Hijos(pegado)[0]), QStringLiteral("Subcomponente"));
    EXPECT_EQ(e.Arbol.Texto(e.Arbol.Hijos(pegado)[1]), QStringLiteral("Bloque"));
    EXPECT_EQ(e.Arbol.Imagen(e.Arbol.Hijos(pegado)[1]), 2);
    // Keys 1 to 3 went to the originals and 4 to 6 to the copy. The last node on screen, the
    // pasted Bloque, holds Sc6, so the copy is numbered in display order.
    EXPECT_EQ(e.MaxKey, 6);
    const QStringList claves = ClavesEnOrden(e.Arbol);
    ASSERT_FALSE(claves.isEmpty());
    EXPECT_EQ(claves.last(), QStringLiteral("Sc6"));
    // La memoria se conserva: se puede pegar otra vez.
    EXPECT_TRUE(e.Pegar());
    // A second paste adds three more nodes: 3 + 3 + 3 = 9.
    EXPECT_EQ(e.Arbol.Cantidad(), 9);
    // Sin selección no se copia nada y la memoria sigue igual.
    e.Arbol.Seleccionar(SinNodo);
    EXPECT_FALSE(e.Copiar());
    EXPECT_EQ(e.Copia.Cantidad(), 3);
}

TEST(EdicionComponentes, SubcomponenteCopiadoSoloBajoUnComponente)
{
    EdicionComponentes e;
    const Nodo c = e.AñadirComponente(QStringLiteral("A"));
    const Nodo s = e.AñadirSubcomponente(QStringLiteral("a"));
    // The new subcomponent is still selected, so Copiar takes it alone, at level 2.
    ASSERT_TRUE(e.Copiar());
    EXPECT_EQ(e.NivelCopia(), 2);
    e.Arbol.Seleccionar(s);
    // A level-2 copy is refused on a subcomponent and at the top level. It is accepted on a
    // component, which then has two children.
    EXPECT_FALSE(e.Pegar());
    e.Arbol.Seleccionar(SinNodo);
    EXPECT_FALSE(e.Pegar());
    e.Arbol.Seleccionar(c);
    EXPECT_TRUE(e.Pegar());
    EXPECT_EQ(e.Arbol.NumHijos(e.Arbol.Buscar(QStringLiteral("Co1"))), 2);
}

// PuedeSoltar takes the dragged level and the target. It accepts only level 2 onto a component,
// including the component the subcomponent already belongs to.
TEST(EdicionComponentes, SoltarSoloSubcomponentesSobreComponentes)
{
    EdicionComponentes e;
    const Nodo a = e.AñadirComponente(QStringLiteral("A"));
    const Nodo s = e.AñadirSubcomponente(QStringLiteral("a"));
    const Nodo b = e.AñadirComponente(QStringLiteral("B"));
    EXPECT_FALSE(e.PuedeSoltar(1, a));
    EXPECT_FALSE(e.PuedeSoltar(2, s));
    EXPECT_FALSE(e.PuedeSoltar(2, SinNodo));
    EXPECT_TRUE(e.PuedeSoltar(2, a));  // también su propio componente
    // Soltar applies the same rule to real nodes: moving component b onto a fails, while s moves
    // under b.
    EXPECT_FALSE(e.Soltar(b, a));
    EXPECT_TRUE(e.Soltar(s, b));
    EXPECT_EQ(e.Arbol.Padre(s), b);
}

TEST(EdicionComponentes, PanelesSegunElNodo)
{
    const DatosModelo m = ModeloConComponentes();
    EdicionComponentes e;
    e.Cargar(m);
    const ArbolNodos &a = e.Arbol;

    // Panel 0 lists the components and panel 1 the subcomponents of the selected component.
    // Mostrado is the selected node's index in each list.
    auto p = CalcularPaneles(a, a.Buscar(QStringLiteral("Co1")));
    EXPECT_EQ(p[0].nombres, (QStringList{QStringLiteral("Estructura"), QStringLiteral("Fachada")}));
    EXPECT_EQ(Claves(a, p[0].nodos), (QStringList{QStringLiteral("Co1"), QStringLiteral("Co2")}));
    EXPECT_EQ(p[0].mostrado, 0);
    EXPECT_EQ(p[1].nombres, (QStringList{QStringLiteral("Pilares"), QStringLiteral("Vigas")}));
    EXPECT_EQ(p[1].mostrado, 0);
    EXPECT_TRUE(p[1].listaHabilitada);
    EXPECT_TRUE(p[1].contadorHabilitado);
    EXPECT_EQ(p[0].titulo, QStringLiteral("Componente 1"));
    EXPECT_EQ(p[1].titulo, QStringLiteral("Subcomponentes del comp. 1"));

    // For a subcomponent, panel 1 shows its own index (Sc2Co1 gives 1) and panel 0 shows its
    // parent's index.
    p = CalcularPaneles(a, a.Buscar(QStringLiteral("Sc2Co1")));
    EXPECT_EQ(p[1].mostrado, 1);
    EXPECT_EQ(p[0].mostrado, 0);

    // A component without subcomponents gives an empty, disabled list in panel 1, but the panel's
    // counter stays enabled.
    p = CalcularPaneles(a, a.Buscar(QStringLiteral("Co2")));
    EXPECT_EQ(p[0].mostrado, 1);
    EXPECT_EQ(p[0].titulo, QStringLiteral("Componente 2"));
    EXPECT_EQ(p[1].Cantidad(), 0);
    EXPECT_FALSE(p[1].listaHabilitada);
    EXPECT_TRUE(p[1].contadorHabilitado);

    // With nothing selected, the component panel has no entries.
    p = CalcularPaneles(a, SinNodo);
    EXPECT_EQ(p[0].Cantidad(), 0);
    // Sin selección: lista y contador del primer panel encendidos, los del segundo apagados.
    EXPECT_EQ((std::array<bool, 4>{p[0].listaHabilitada, p[0].contadorHabilitado,
                                   p[1].listaHabilitada, p[1].contadorHabilitado}),
              (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(p[0].titulo, QStringLiteral("Componentes"));
    EXPECT_EQ(p[1].titulo, QStringLiteral("Subcomponentes"));
}

TEST(EdicionComponentes, MenuEmergenteSegunElSitioYLaCopia)
{
    // Visibles, en el orden del menú, para un clic en el espacio vacío (nivel 0), en un
    // componente (1) y en un subcomponente (2); Pegar se ve siempre y sólo se enciende cuando
    // lo copiado es del nivel siguiente al pulsado.
    auto Visibles = [](const EstadoMenuComponentes &m) {
        // Collects the visible entries in menu order, with the three separators written as "-1" to
        // "-3".
        QStringList v;
        const std::pair<bool, const char *> entradas[] = {
            {m.InsertarAntes, "InsertarAntes"}, {m.InsertarDespues, "InsertarDespues"},
            {m.Eliminar, "Eliminar"},           {m.Separador1, "-1"},
            {m.AñadirComponente, "AñadirComponente"}, {m.AñadirSubcomponente, "AñadirSubcomponente"},
            {m.Separador2, "-2"},               {m.Copiar, "Copiar"},
            {m.Pegar, "Pegar"},                 {m.Separador3, "-3"},
            {m.Renombrar, "Renombrar"},
        };
        for (const auto &[visible, nombre] : entradas)
            if (visible)
                v << QString::fromUtf8(nombre);
        return v;
    };
    const QStringList vacio{"AñadirComponente", "Pegar"};
    const QStringList componente{"InsertarAntes", "InsertarDespues", "Eliminar", "-1",
                                 "AñadirSubcomponente", "-2", "Copiar", "Pegar", "-3", "Renombrar"};
    const QStringList subcomponente{"InsertarAntes", "InsertarDespues", "Eliminar", "-2",
                                    "Copiar", "Pegar", "-3", "Renombrar"};
    struct Fila {
        int nivel, copia;
        QStringList visibles;
        QString textoEliminar;
        bool pegarEncendido;
    };
    // Each row gives the level clicked, the level copied, the expected visible entries, the
    // Eliminar text and the Pegar state. Pegar is lit only in rows (0,1) and (1,2).
    const Fila filas[] = {
        {0, 0, vacio, {}, false},
        {0, 1, vacio, {}, true},
        {0, 2, vacio, {}, false},
        {1, 0, componente, QStringLiteral("&Eliminar componente"), false},
        {1, 1, componente, QStringLiteral("&Eliminar componente"), false},
        {1, 2, componente, QStringLiteral("&Eliminar componente"), true},
        {2, 0, subcomponente, QStringLiteral("&Eliminar subcomponente"), false},
        {2, 1, subcomponente, QStringLiteral("&Eliminar subcomponente"), false},
        {2, 2, subcomponente, QStringLiteral("&Eliminar subcomponente"), false},
    };
    for (const Fila &f : filas) {
        SCOPED_TRACE(testing::Message() << "nivel " << f.nivel << " copia " << f.copia);
        const EstadoMenuComponentes m = MenuComponentes(f.nivel, f.copia);
        EXPECT_EQ(Visibles(m), f.visibles);
        // The Eliminar text is checked only when the entry is shown, which is why top-level rows
        // leave it empty.
        if (m.Eliminar) {
            EXPECT_EQ(m.TextoEliminar, f.textoEliminar);
        }
        EXPECT_EQ(m.PegarHabilitado, f.pegarEncendido);
    }
}

TEST(EdicionComponentes, DisposicionConTamañoMinimo)
{
    // With the flag true, the requested height 5000 comes back as 6300. RectTwips reads left, top,
    // width, height, so the tree ends at 480 + 3825 = 4305 across and 150 + 4660 = 4810 down.
    DisposicionComponentes d = DisponerComponentes(9300, 5000, true);
    EXPECT_EQ(d.alto, 6300);
    EXPECT_EQ(d.arbol.alto, 4660);
    // El árbol deja 60 twips libres antes de los paneles, que empiezan en 4365.
    EXPECT_EQ(d.arbol, (RectTwips{480, 150, 3825, 4660}));
    EXPECT_EQ(d.izquierdaPaneles, 4365);
    EXPECT_EQ(d.izquierdaAceptar, 6300);
    EXPECT_EQ(d.arribaAceptar, 5055);
    EXPECT_EQ(d.arribaLogo, 4935);
    // With the flag false, the requested 8000 by 5000 come back unchanged, below the height that
    // the true case produced.
    d = DisponerComponentes(8000, 5000, false);
    EXPECT_EQ(d.ancho, 8000);
    EXPECT_EQ(d.alto, 5000);
}
