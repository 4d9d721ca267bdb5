/*
 * Tests the requirements tree editor's pure rules and calculations. They cover which node type may
 * hang, be dropped or be pasted under which, which context-menu rows show for each node type, and
 * what the four level panels list for a selected node. They also cover how dropping a node onto a
 * new parent asks first and clears weights, and where the window's controls go in twips. The
 * fixtures load models built by ModeloRegular and similar helpers, find nodes by key, and reduce
 * results to strings or lists so one comparison checks a whole row.
 */
#include "EstadoLimpio.h"
#include "ModelosPrueba.h"
#include "ServiciosGuionados.h"
#include "trees/DisposicionRequerimientos.h"
#include "trees/EditorRequerimientos.h"
#include "trees/NivelesRequerimientos.h"
#include "trees/VistasModelo.h"

#include <array>

#include <gtest/gtest.h>

namespace {

using R = Mensajes::Respuesta;

// ---- Reglas de nivel ----------------------------------------------------------------------

struct CasoHijo {
    // The two flags describe what the destination already holds, as the cases read: a criterion
    // with indicators rejects a subcriterion, and one with subcriteria rejects an indicator.
    int hijo;
    int destino;
    bool conIndicadores;
    bool conSubcriterios;
    bool admite;
};

// Every row is checked against three predicates, so dragging, the child rule and pasting must
// agree except in the one case noted inside the loop.
TEST(ReglasNivel, QuienPuedeColgarDeQuien)
{
    // Only the next level up is accepted (model, requirement, criterion, subcriterion, indicator),
    // except that an indicator may also hang directly from a criterion that holds no subcriteria.
    const CasoHijo casos[] = {
        {tnRequerimiento, tnModelo, false, false, true},
        {tnRequerimiento, tnRequerimiento, false, false, false},
        {tnRequerimiento, tnNinguno, false, false, false},
        {tnCriterio, tnRequerimiento, false, false, true},
        {tnCriterio, tnModelo, false, false, false},
        {tnCriterio, tnCriterio, false, false, false},
        {tnSubcriterio, tnCriterio, false, false, true},
        {tnSubcriterio, tnCriterio, false, true, true},
        {tnSubcriterio, tnCriterio, true, false, false},
        {tnSubcriterio, tnSubcriterio, false, false, false},
        {tnIndicador, tnSubcriterio, false, false, true},
        {tnIndicador, tnCriterio, true, false, true},
        {tnIndicador, tnCriterio, false, true, false},
        {tnIndicador, tnRequerimiento, false, false, false},
        {tnIndicador, tnIndicador, false, false, false},
        {tnModelo, tnModelo, false, false, false},
        {tnModelo, tnNinguno, false, false, false},
        {tnNinguno, tnModelo, false, false, false},
    };
    for (const CasoHijo &c : casos) {
        // The types print as plain ints, so a failing row shows up as something like "2 en 1".
        SCOPED_TRACE(testing::Message() << c.hijo << " en " << c.destino);
        EXPECT_EQ(PuedeSerHijo(c.hijo, c.destino, c.conIndicadores, c.conSubcriterios), c.admite);
        EXPECT_EQ(PuedeSoltar(c.hijo, c.destino, c.conIndicadores, c.conSubcriterios), c.admite);
        // Pegar sigue la misma regla, salvo el requerimiento sobre el espacio vacío.
        const bool pegar = c.admite || (c.hijo == tnRequerimiento && c.destino == tnNinguno);
        EXPECT_EQ(PuedePegar(c.hijo, c.destino, c.conIndicadores, c.conSubcriterios), pegar);
    }
}

// Filas del menú: visibles en orden InsertarAntes, InsertarDespues, Eliminar, Sep1, R, C, S, I,
// Sep2, Copiar, Pegar, Sep3, Renombrar.
QString Visibles(const EstadoMenuRequerimientos &m)
{
    // The order of this array fixes each character's position, so "0000100000100" means only
    // AñadirRequerimiento (5th) and Pegar (11th) are visible.
    const bool v[] = {m.InsertarAntes, m.InsertarDespues, m.Eliminar, m.Separador1, m.AñadirRequerimiento,
                      m.AñadirCriterio, m.AñadirSubcriterio, m.AñadirIndicador, m.Separador2, m.Copiar,
                      m.Pegar, m.Separador3, m.Renombrar};
    QString s;
    for (bool b : v)
        s += b ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// The last argument of MenuRequerimientos is the type of what was copied; the table passes
// tnNinguno, so Pegar is never enabled there.
TEST(ReglasNivel, MenuPorTipoDeNodo)
{
    // permitir, conInd and conSub only change the add rows: a criterion with permitir false or
    // with indicators loses AñadirSubcriterio, one with subcriteria loses AñadirIndicador.
    struct Caso {
        int tipo;
        bool permitir, conInd, conSub;
        const char *visibles;
        const char *eliminar;
    } casos[] = {
        {tnNinguno, true, false, false, "0000100000100", ""},
        {tnModelo, true, false, false, "0000100011111", ""},
        {tnRequerimiento, true, false, false, "1111010011111", "&Eliminar requerimiento"},
        {tnCriterio, true, false, false, "1111001111111", "&Eliminar criterio"},
        {tnCriterio, false, false, false, "1111000111111", "&Eliminar criterio"},
        {tnCriterio, true, true, false, "1111000111111", "&Eliminar criterio"},
        {tnCriterio, true, false, true, "1111001011111", "&Eliminar criterio"},
        {tnSubcriterio, true, false, false, "1111000111111", "&Eliminar subcriterio"},
        {tnIndicador, true, false, false, "1110000011111", "&Eliminar indicador"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << c.tipo << " permitir " << c.permitir);
        const EstadoMenuRequerimientos m = MenuRequerimientos(c.tipo, c.permitir, c.conInd, c.conSub, tnNinguno);
        EXPECT_EQ(Visibles(m), QString::fromLatin1(c.visibles));
        // TextoEliminar names the node's level and stays empty for the empty space and the model,
        // whose Eliminar row is hidden.
        EXPECT_EQ(m.TextoEliminar, QString::fromUtf8(c.eliminar));
        EXPECT_FALSE(m.PegarHabilitado);
    }
    // Pegar se habilita por lo copiado; la raíz copiada no se pega nunca.
    EXPECT_TRUE(MenuRequerimientos(tnNinguno, false, false, false, tnRequerimiento).PegarHabilitado);
    EXPECT_TRUE(MenuRequerimientos(tnModelo, false, false, false, tnRequerimiento).PegarHabilitado);
    // A copied requirement goes onto the empty space or the model but not onto another
    // requirement, the same as the PuedePegar table.
    EXPECT_FALSE(MenuRequerimientos(tnRequerimiento, false, false, false, tnRequerimiento).PegarHabilitado);
    EXPECT_TRUE(MenuRequerimientos(tnCriterio, false, false, false, tnSubcriterio).PegarHabilitado);
    // conInd true makes the criterion refuse a pasted subcriterion, and on the next line conSub
    // true makes it refuse a pasted indicator.
    EXPECT_FALSE(MenuRequerimientos(tnCriterio, false, true, false, tnSubcriterio).PegarHabilitado);
    EXPECT_FALSE(MenuRequerimientos(tnCriterio, false, false, true, tnIndicador).PegarHabilitado);
    // A copied model stays unpasteable on every target, even with permitir true.
    for (int tipo : {tnNinguno, tnModelo, tnRequerimiento, tnCriterio})
        EXPECT_FALSE(MenuRequerimientos(tipo, true, false, false, tnModelo).PegarHabilitado);
}

// ---- Paneles ------------------------------------------------------------------------------

class Paneles : public PruebaLimpia {
protected:
    // Each call refills the shared arbol, so a test can load one model, query it, then load
    // another.
    void Cargar(const DatosModelo &m) { LlenarArbolRequerimientos(arbol, m, false); }
    // Keys name the node from the bottom level up: criterion 1 of requirement 2 has key "C1R2",
    // though the panels list it by name as "R2C1".
    Nodo N(const char *clave) const { return arbol.Buscar(QString::fromUtf8(clave)); }
    // permitir is forwarded to CalcularPanelesRequerimientos as its last argument; the panel tests
    // read it as permission for subcriteria.
    ContenidoPaneles Para(const char *clave, bool permitir) { return CalcularPanelesRequerimientos(arbol, N(clave), permitir); }
    static QStringList Titulos(const ContenidoPaneles &p)
    {
        QStringList t;
        for (const ContenidoNivel &n : p.niveles)
            t << n.titulo;
        return t;
    }
    // Por panel: "E" si su lista se deja escribir, "L" si la lista está encendida y "C" si lo
    // está el contador; "-" si nada.
    static QStringList Estados(const ContenidoPaneles &p)
    {
        QStringList e;
        for (const ContenidoNivel &n : p.niveles) {
            QString t;
            if (n.escribible)
                t += u'E';
            if (n.listaHabilitada)
                t += u'L';
            if (n.contadorHabilitado)
                t += u'C';
            // A panel with none of the three flags becomes "-", so an empty state still takes one
            // list slot.
            e << (t.isEmpty() ? QStringLiteral("-") : t);
        }
        return e;
    }
    // Cantidad() is compared per panel, e.g. {4, 3, 0, 0} for four requirements with three
    // criteria under the selected one.
    static QList<int> Cantidades(const ContenidoPaneles &p)
    {
        QList<int> c;
        for (const ContenidoNivel &n : p.niveles)
            c << n.Cantidad();
        return c;
    }
    // Shared by every Paneles test; N and Para read whatever Cargar last loaded.
    ArbolNodos arbol;
};

// For the model root and for no node at all, the panels keep their generic titles and zero counts,
// only the first counter is on, and nothing is writable.
TEST_F(Paneles, RaizYNingunNodoDejanLosPanelesVacios)
{
    // ModeloRegular takes requirements, criteria per requirement and indicators per criterion, as
    // the later tests show: (4, 3, 0) yields R1 to R4 with three criteria each.
    Cargar(ModeloRegular(2, 1, 0));
    for (Nodo nodo : {arbol.Primero(), SinNodo}) {
        const ContenidoPaneles p = CalcularPanelesRequerimientos(arbol, nodo, true);
        EXPECT_EQ(Titulos(p), QStringList({"Requerimientos", "Criterios", "Subcriterios", "Indicadores"}));
        EXPECT_EQ(Cantidades(p), QList<int>({0, 0, 0, 0}));
        EXPECT_TRUE(p.niveles[0].contadorHabilitado);
        for (size_t i = 1; i < 4; ++i)
            EXPECT_FALSE(p.niveles[i].contadorHabilitado);
        for (const ContenidoNivel &n : p.niveles)
            EXPECT_FALSE(n.escribible);
        // La lista de requerimientos se habilita, aunque vacía, si la raíz tiene hijos.
        EXPECT_EQ(p.niveles[0].listaHabilitada, nodo != SinNodo);
        EXPECT_FALSE(p.funcionHabilitada);
    }
    // A model left empty by PrepararModeloVacio gives a root with no requirements, so its first
    // list stays disabled.
    DatosModelo vacio;
    PrepararModeloVacio(vacio);
    Cargar(vacio);
    EXPECT_FALSE(CalcularPanelesRequerimientos(arbol, arbol.Primero(), true).niveles[0].listaHabilitada);
}

TEST_F(Paneles, RequerimientoMuestraSusHermanosYSusCriterios)
{
    Cargar(ModeloRegular(4, 3, 0));
    // mostrado is zero-based: R2 is the second of four, so it is 1.
    const ContenidoPaneles p = Para("R2", false);
    EXPECT_EQ(p.niveles[0].nombres, QStringList({"R1", "R2", "R3", "R4"}));
    EXPECT_EQ(p.niveles[0].mostrado, 1);
    EXPECT_EQ(p.niveles[0].NodoMostrado(), N("R2"));
    EXPECT_EQ(p.niveles[1].nombres, QStringList({"R2C1", "R2C2", "R2C3"}));
    EXPECT_EQ(p.niveles[1].NodoMostrado(), N("C1R2"));
    EXPECT_EQ(Cantidades(p), QList<int>({4, 3, 0, 0}));
    EXPECT_EQ(Titulos(p), QStringList({"Requerimiento 2", "Criterios del requerimiento 2", "Subcriterios",
                                       "Indicadores"}));
    const QStringList estados = Estados(p);
    // The requirement and criteria panels are writable with list and counter on; subcriteria and
    // indicators are not writable, and with no subcriteria the third counter stays off.
    EXPECT_EQ(estados.mid(0, 2), QStringList({"ELC", "ELC"}));
    for (int i : {2, 3}) {
        EXPECT_FALSE(estados.at(i).contains(u'E')) << i;
    }
    EXPECT_FALSE(estados.at(2).contains(u'C'));
}

TEST_F(Paneles, CriterioConIndicadores)
{
    Cargar(ModeloRegular(1, 2, 3));
    // Con subcriterios permitidos el panel 3 queda vacío y apagado; el 4 lleva el subcriterio 0.
    ContenidoPaneles p = Para("C2R1", true);
    // Model (1, 2, 3) leaves criterion 2 with three indicators and no subcriteria, so the third
    // panel counts 0 and the fourth counts 3.
    EXPECT_EQ(Cantidades(p), QList<int>({1, 2, 0, 3}));
    EXPECT_EQ(p.niveles[3].NodoMostrado(), N("I1C2R1"));
    EXPECT_EQ(Titulos(p), QStringList({"Requerimiento 1", "Criterios del requerimiento 1",
                                       "Subcriterios del criterio 2", "Indicadores del subcriterio 0"}));
    EXPECT_EQ(Estados(p).at(2), QStringLiteral("-"));
    EXPECT_TRUE(Estados(p).at(3).contains(QStringLiteral("LC")));

    // Without permission the third panel keeps its generic title and the indicators are credited
    // to the criterion itself.
    p = Para("C2R1", false);
    EXPECT_EQ(Titulos(p), QStringList({"Requerimiento 1", "Criterios del requerimiento 1", "Subcriterios",
                                       "Indicadores del criterio 2"}));

    // Un indicador habilita la función de valor y muestra su camino.
    p = Para("I3C2R1", false);
    EXPECT_TRUE(p.funcionHabilitada);
    // I3 is the third of three indicators, so its zero-based index is 2.
    EXPECT_EQ(p.niveles[3].mostrado, 2);
    EXPECT_EQ(p.niveles[1].NodoMostrado(), N("C2R1"));
    EXPECT_FALSE(p.niveles[2].contadorHabilitado);
}

TEST_F(Paneles, IndicadorDeUnSubcriterio)
{
    DatosModelo m = ModeloRegular(1, 3, 0);
    // Permission is set on the data so the grafted subcriteria below are part of a model that
    // allows them.
    m.PermitirSubcriterios = true;
    const DatosModelo sub = ModeloConSubcriterios({1, 2});
    // The count and the list are copied together so they agree; the indices match the node
    // numbers, so this fills criterion 3 of requirement 1.
    m.Requerimientos[1].Criterios[3].NumSubcriterios = sub.Requerimientos[1].Criterios[1].NumSubcriterios;
    m.Requerimientos[1].Criterios[3].Subcriterios = sub.Requerimientos[1].Criterios[1].Subcriterios;
    Cargar(m);
    const ContenidoPaneles p = Para("I2S2C3R1", true);
    // Counts traced: one requirement, three criteria, two subcriteria under C3, and two indicators
    // under S2.
    EXPECT_EQ(Cantidades(p), QList<int>({1, 3, 2, 2}));
    EXPECT_EQ(p.niveles[2].NodoMostrado(), N("S2C3R1"));
    // I2 is the second indicator of S2, zero-based index 1.
    EXPECT_EQ(p.niveles[3].mostrado, 1);
    EXPECT_EQ(Titulos(p), QStringList({"Requerimiento 1", "Criterios del requerimiento 1",
                                       "Subcriterios del criterio 3", "Indicadores del criterio 3"}));
    EXPECT_TRUE(p.niveles[2].contadorHabilitado);
    // Sin permiso, el panel 3 se apaga aunque el indicador cuelgue de un subcriterio.
    EXPECT_FALSE(Para("I2S2C3R1", false).niveles[2].contadorHabilitado);

    // Un subcriterio con indicadores muestra el primero; su criterio, el primer subcriterio.
    const ContenidoPaneles s = Para("S2C3R1", true);
    EXPECT_EQ(s.niveles[3].NodoMostrado(), N("I1S2C3R1"));
    EXPECT_EQ(Titulos(s).at(3), QStringLiteral("Indicadores del subcriterio 2"));
    // Selecting the criterion shows its first subcriterion; with no indicator selected the fourth
    // panel counts 0 and its counter stays off.
    const ContenidoPaneles c = Para("C3R1", true);
    EXPECT_EQ(c.niveles[2].NodoMostrado(), N("S1C3R1"));
    EXPECT_EQ(Cantidades(c), QList<int>({1, 3, 2, 0}));
    EXPECT_FALSE(c.niveles[3].contadorHabilitado);
}

// 300 requirements push mostrado to 299 and the count to 300, so both must be held exactly, not
// cut off at 255.
TEST_F(Paneles, MasDeDoscientosCincuentaYCincoNodos)
{
    Cargar(ModeloRegular(300, 1, 0));
    const ContenidoPaneles p = Para("C1R300", false);
    ASSERT_EQ(p.niveles[0].Cantidad(), 300);
    EXPECT_EQ(p.niveles[0].mostrado, 299);
    EXPECT_EQ(p.niveles[0].NodoMostrado(), N("R300"));
    EXPECT_EQ(p.niveles[0].titulo, QStringLiteral("Requerimiento 300"));
    EXPECT_EQ(p.niveles[1].titulo, QStringLiteral("Criterios del requerimiento 300"));
}

// ---- Soltar -------------------------------------------------------------------------------

class SoltarPrueba : public PruebaLimpia {
protected:
    // Model (2, 2, 1) loads 1 model, 2 requirements, 4 criteria and 4 indicators, 11 nodes in all,
    // which the last drop test checks.
    void SetUp() override
    {
        modelo = ModeloRegular(2, 2, 1);
        editor.Cargar(modelo);
    }
    Nodo N(const char *clave) const { return editor.tvwArbol.Buscar(QString::fromUtf8(clave)); }
    // Dereferences Dato's result directly, so the key must name a loaded node.
    const DatosNodo &D(const char *clave) { return *editor.Dato(N(clave)); }
    // True only when the Saaty row has exactly grupo entries, none of entries 1 to grupo is
    // assigned, and neither Peso nor PuntuacionDirecta is set; grupo is the size of the sibling
    // group after the move.
    static bool SinPesos(const DatosNodo &d, int grupo)
    {
        if (d.FilaSaaty.Tamano() != grupo || d.Peso.Asignado() || d.PuntuacionDirecta.Asignado())
            return false;
        for (int k = 1; k <= grupo; ++k) {
            if (d.FilaSaaty[k].Asignado())
                return false;
        }
        return true;
    }

    // Declared before editor, so it is built first; the test picks the answer with Responder and
    // reads back each question asked through Pedidos and Ultimo.
    ServiciosDePrueba servicios;
    DatosModelo modelo;
    EditorRequerimientos editor;
};

// Dropping a criterion on its current parent returns false, asks nothing, and leaves order,
// weights and SinCambios untouched.
TEST_F(SoltarPrueba, SobreSuPadreNoHaceNada)
{
    EXPECT_FALSE(editor.Soltar(N("C1R1"), N("R1")));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(NombresHijos(editor.tvwArbol, N("R1")), QStringList({"R1C1", "R1C2"}));
    EXPECT_TRUE(D("C1R1").Peso.Asignado());
    EXPECT_TRUE(editor.SinCambios);
}

TEST_F(SoltarPrueba, AOtroPadrePreguntaYVaciaLosDosGrupos)
{
    servicios.mensajes.Responder(R::No);
    EXPECT_FALSE(editor.Soltar(N("C1R1"), N("R2")));
    // ASSERT stops here if no question was made, so Ultimo below always has a request to read.
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    const auto &p = servicios.mensajes.Ultimo();
    EXPECT_EQ(p.titulo, QStringLiteral("ORVEX TRAZALVO: mover nodo"));
    EXPECT_EQ(p.texto, QStringLiteral("En caso de haber sido introducidas, se borrarán las matrices de pesos "
                                      "correspondientes a los nodos:\n- R1\n- R2\n\nEstá usted seguro de "
                                      "querer mover el elemento seleccionado?"));
    EXPECT_EQ(p.botones, Mensajes::Botones::SiNo);
    EXPECT_EQ(p.icono, Mensajes::Icono::Pregunta);
    // Answering No leaves R2 with its two criteria and the moved node's weight in place.
    EXPECT_EQ(editor.tvwArbol.NumHijos(N("R2")), 2);
    EXPECT_TRUE(D("C1R1").Peso.Asignado());

    servicios.mensajes.Responder(R::Si);
    EXPECT_TRUE(editor.Soltar(N("C1R1"), N("R2")));
    // The moved node goes last among R2's children and keeps its key "C1R1" and its name "R1C1".
    EXPECT_EQ(NombresHijos(editor.tvwArbol, N("R2")), QStringList({"R2C1", "R2C2", "R1C1"}));
    // R1 keeps only C2R1, so its group size is 1; each node now under R2 is checked against a
    // group of 3.
    EXPECT_TRUE(SinPesos(D("C2R1"), 1));
    for (const char *c : {"C1R2", "C2R2", "C1R1"})
        EXPECT_TRUE(SinPesos(D(c), 3)) << c;
    // Lo de dentro del nodo movido y los demás grupos conservan sus pesos.
    EXPECT_TRUE(D("I1C1R1").Peso.Asignado());
    EXPECT_TRUE(D("R1").Peso.Asignado());
    EXPECT_EQ(D("C1R1").Descripcion, QStringLiteral("Descripción de R1C1"));
    EXPECT_FALSE(editor.SinCambios);
}

TEST_F(SoltarPrueba, DestinoQueNoEsDelNivelDeArribaNoPregunta)
{
    // A sibling criterion, another requirement, and a requirement as target for the model or an
    // indicator: in none is the target the level directly above, so each drop returns false.
    for (auto [arrastrado, destino] : {std::pair{"C1R1", "C1R2"}, {"R1", "R2"}, {"M", "R1"}, {"I1C1R1", "R1"}}) {
        EXPECT_FALSE(editor.Soltar(N(arrastrado), N(destino))) << arrastrado;
    }
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    // Still 11 nodes, the count loaded in SetUp, so nothing moved.
    EXPECT_EQ(editor.tvwArbol.Cantidad(), 11);
}

// ---- Disposición --------------------------------------------------------------------------

TEST(Disposicion, PanelesApiladosPorTamanoDeLetra)
{
    // Ventana de 12000 × 11000 por dentro (12120 × 11450 con su marco). Las medidas esperadas
    // están hechas a mano: con letra s el combo empieza en 495, 675 o 855; cada panel mide lo
    // que baja su combo más 360, el de indicadores además el botón (120 + 600), y la
    // descripción se queda con el alto menos los cuatro paneles menos 1620; su cuadro empieza
    // 480 dentro y llega al borde inferior del panel.
    struct Caso {
        // s is the letter size passed as tamañoFuente; altoCombo and altoEtiqueta are the measured
        // heights fed to the layout, and altoEtiqueta 0 is left for all rows but the last.
        int s;
        bool sub;
        int altoCombo;
        CajaTwips lblNodo, lblNumNodos, updNodos, cbbNodos;
        int arribaCantidad;
        std::array<CajaTwips, 4> paneles;
        CajaTwips cmdFuncion, fmeDescripcion, lblDescripcion, txtDescripcion;
        int altoEtiqueta = 0;
    };
    // Each letter size 0, 1 and 2 is run without and with subcriteria; traced for s 0 without
    // them: combo bottom 495 + 315 = 810, plus 360 gives panel height 1170, and the indicators
    // panel 1170 + 720 = 1890.
    const Caso casos[] = {
        {0, false, 315, {0, 0, 3735, 255}, {2760, 120, 735, 255}, {3480, 120, 255, 255},
         {0, 495, 3735, 315}, 180,
         {{{7785, 120, 4215, 1170}, {7785, 1290, 4215, 1170}, {7785, 2460, 4215, 0},
           {7785, 2460, 4215, 1890}}},
         {0, 930, 3735, 600}, {7785, 4350, 4215, 5150}, {0, 120, 3735, 255}, {0, 480, 3735, 4670}},
        {0, true, 315, {0, 0, 3735, 255}, {2760, 120, 735, 255}, {3480, 120, 255, 255},
         {0, 495, 3735, 315}, 180,
         {{{7785, 120, 4215, 1170}, {7785, 1290, 4215, 1170}, {7785, 2460, 4215, 1170},
           {7785, 3630, 4215, 1890}}},
         {0, 930, 3735, 600}, {7785, 5520, 4215, 3980}, {0, 120, 3735, 255}, {0, 480, 3735, 3500}},
        {1, false, 360, {0, 60, 3735, 275}, {2760, 280, 735, 275}, {3480, 280, 255, 275},
         {0, 675, 3735, 360}, 320,
         {{{7785, 120, 4215, 1395}, {7785, 1515, 4215, 1395}, {7785, 2910, 4215, 0},
           {7785, 2910, 4215, 2115}}},
         {0, 1155, 3735, 600}, {7785, 5025, 4215, 4475}, {0, 120, 3735, 275}, {0, 480, 3735, 3995}},
        {1, true, 360, {0, 60, 3735, 275}, {2760, 280, 735, 275}, {3480, 280, 255, 275},
         {0, 675, 3735, 360}, 320,
         {{{7785, 120, 4215, 1395}, {7785, 1515, 4215, 1395}, {7785, 2910, 4215, 1395},
           {7785, 4305, 4215, 2115}}},
         {0, 1155, 3735, 600}, {7785, 6420, 4215, 3080}, {0, 120, 3735, 275}, {0, 480, 3735, 2600}},
        {2, false, 420, {0, 120, 3735, 295}, {2760, 440, 735, 295}, {3480, 440, 255, 295},
         {0, 855, 3735, 420}, 460,
         {{{7785, 120, 4215, 1635}, {7785, 1755, 4215, 1635}, {7785, 3390, 4215, 0},
           {7785, 3390, 4215, 2355}}},
         {0, 1395, 3735, 600}, {7785, 5745, 4215, 3755}, {0, 120, 3735, 295}, {0, 480, 3735, 3275}},
        {2, true, 420, {0, 120, 3735, 295}, {2760, 440, 735, 295}, {3480, 440, 255, 295},
         {0, 855, 3735, 420}, 460,
         {{{7785, 120, 4215, 1635}, {7785, 1755, 4215, 1635}, {7785, 3390, 4215, 1635},
           {7785, 5025, 4215, 2355}}},
         {0, 1395, 3735, 600}, {7785, 7380, 4215, 2120}, {0, 120, 3735, 295}, {0, 480, 3735, 1640}},
        // Una letra cuya línea mide 345 en lugar de 295: lo que va bajo la etiqueta baja 50.
        {2, false, 420, {0, 120, 3735, 345}, {2760, 490, 735, 345}, {3480, 490, 255, 345},
         {0, 955, 3735, 420}, 510,
         {{{7785, 120, 4215, 1735}, {7785, 1855, 4215, 1735}, {7785, 3590, 4215, 0},
           {7785, 3590, 4215, 2455}}},
         {0, 1495, 3735, 600}, {7785, 6045, 4215, 3455}, {0, 120, 3735, 345}, {0, 530, 3735, 2925},
         345},
    };
    // With subcriteria hidden the third panel has height 0, so the indicators panel starts where
    // it would have begun.
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "s " << c.s << " subcriterios " << c.sub);
        EntradaDisposicionRequerimientos e;
        // Description height for s 0 without subcriteria: 11000 − (1170 + 1170 + 0 + 1890) − 1620
        // = 5150, and its text box 5150 − 480 = 4670.
        e.ancho = 12000;
        e.alto = 11000;
        // El marco no cuenta: todo se coloca contra el tamaño propio de la ventana.
        e.margenAncho = 120;
        e.margenAlto = 450;
        e.tamañoFuente = c.s;
        e.altoCombo = c.altoCombo;
        e.altoEtiqueta = c.altoEtiqueta;
        e.subcriteriosVisibles = c.sub;
        // cmdFuncion sits 120 below the combo: 495 + 315 + 120 = 930 for s 0, 675 + 360 + 120 =
        // 1155 for s 1.
        const DisposicionRequerimientos d = DisponerRequerimientos(e);
        EXPECT_EQ(d.ancho, 12120);
        EXPECT_EQ(d.alto, 11450);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "panel " << i + 1);
            const DisposicionNivel &n = d.niveles[static_cast<size_t>(i)];
            EXPECT_EQ(n.panel, c.paneles[static_cast<size_t>(i)]);
            EXPECT_EQ(n.lblNodo, c.lblNodo);
            EXPECT_EQ(n.lblCantidad.y, c.arribaCantidad);
            // The count label's right edge stays at 2655 for every letter size, while its top
            // follows arribaCantidad.
            EXPECT_EQ(n.lblCantidad.x + n.lblCantidad.ancho, 2655);
            EXPECT_EQ(n.lblNumNodos, c.lblNumNodos);
            EXPECT_EQ(n.updNodos, c.updNodos);
            EXPECT_EQ(n.cbbNodos, c.cbbNodos);
        }
        EXPECT_EQ(d.cmdFuncion, c.cmdFuncion);
        EXPECT_EQ(d.fmeDescripcion, c.fmeDescripcion);
        EXPECT_EQ(d.lblDescripcion, c.lblDescripcion);
        EXPECT_EQ(d.txtDescripcion, c.txtDescripcion);
        // Lo que coloca el cambio de tamaño no depende de la letra.
        EXPECT_EQ(d.tvwArbol, (CajaTwips{240, 150, 7240, 9360}));
        EXPECT_EQ(d.cmdAceptar, (CajaTwips{9240, 9755, 2295, 615}));
        EXPECT_EQ(d.imgLogo, (CajaTwips{240, 9635, 720, 720}));
    }
}

// Outside maximized and minimized states the window grows to 9000 × 9885, and controls are placed
// from the inner size: tree width = width − 4760 (9000 → 4240), panel x = width − 4215 (4785),
// tree height = height − 1640 (9885 → 8245).
TEST(Disposicion, TamanoMinimoSoloEnEstadoNormal)
{
    EntradaDisposicionRequerimientos e;
    e.ancho = 8000;
    e.alto = 9000;
    DisposicionRequerimientos d = DisponerRequerimientos(e);
    EXPECT_EQ(d.ancho, 9000);
    EXPECT_EQ(d.alto, 9885);
    EXPECT_EQ(d.tvwArbol, (CajaTwips{240, 150, 4240, 8245}));
    EXPECT_EQ(d.cmdAceptar, (CajaTwips{6240, 8640, 2295, 615}));
    EXPECT_EQ(d.niveles[0].panel.x, 4785);
    // colocar says whether the controls are to be placed; here and when maximized it is true, and
    // only the minimized case below gives false.
    EXPECT_TRUE(d.colocar);

    // Con marco, el mínimo es el de la ventana con él y los controles siguen lo que queda dentro.
    e.margenAncho = 120;
    e.margenAlto = 450;
    // Inside the margins the window measures 8880 × 9435, so panel x = 8880 − 4215 = 4665, tree =
    // 8880 − 4760 by 9435 − 1640, and the accept button y = 9435 − 1245 = 8190.
    d = DisponerRequerimientos(e);
    EXPECT_EQ(d.ancho, 9000);
    EXPECT_EQ(d.alto, 9885);
    EXPECT_EQ(d.niveles[0].panel.x, 4665);
    EXPECT_EQ(d.fmeDescripcion.x, 4665);
    EXPECT_EQ(d.tvwArbol, (CajaTwips{240, 150, 4120, 7795}));
    EXPECT_EQ(d.cmdAceptar, (CajaTwips{6120, 8190, 2295, 615}));
    // Margins go back to zero so the maximized case measures against the bare size.
    e.margenAncho = 0;
    e.margenAlto = 0;

    // Maximizada en un espacio pequeño: se queda con lo que le dan y nada sale negativo.
    e.estado = EstadoVentana::Maximizada;
    e.ancho = 3000;
    e.alto = 1000;
    e.tamañoFuente = 2;
    d = DisponerRequerimientos(e);
    EXPECT_EQ(d.ancho, 3000);
    EXPECT_EQ(d.alto, 1000);
    // A 3000 × 1000 space is smaller than the fixed offsets, so tree and description sizes are
    // clamped to 0 rather than going negative.
    EXPECT_EQ(d.tvwArbol.ancho, 0);
    EXPECT_EQ(d.tvwArbol.alto, 0);
    EXPECT_EQ(d.fmeDescripcion.alto, 0);
    EXPECT_TRUE(d.colocar);

    // Minimized, the layout is still computed but colocar says not to place it.
    e.estado = EstadoVentana::Minimizada;
    EXPECT_FALSE(DisponerRequerimientos(e).colocar);
}

} // namespace
