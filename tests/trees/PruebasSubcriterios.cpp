/*
 * Tests how the subcriterion level is removed, both from a model's data and through the
 * requirements editor's node tree, and the predicate that tells whether a model has any
 * subcriteria. Each test builds its models with ModeloRegular and ModeloConSubcriterios and then
 * either changes them directly or loads them into an EditorRequerimientos. Afterwards it checks
 * names, codes, weights, Saaty rows and the modified marks. The editor tests write the tree back
 * with LlenarRequerimientos to check that the flattened groups reach the model, and they read the
 * global Modelo and DatosNodos along the way.
 */
#include "EstadoLimpio.h"
#include "ModelosPrueba.h"
#include "trees/EditorRequerimientos.h"
#include "trees/Subcriterios.h"
#include "trees/VistasModelo.h"

#include <gtest/gtest.h>

// A model counts as having subcriteria even when one of them is empty. An empty count text does
// not make the predicate report any.
TEST(Subcriterios, HaySubcriteriosMiraSoloLosRecuentos)
{
    DatosModelo m;
    PrepararModeloVacio(m);
    EXPECT_FALSE(HaySubcriterios(m));
    m.NumRequerimientos = ValorOpcional::DeTexto(QString());
    EXPECT_FALSE(HaySubcriterios(m));
    m = ModeloRegular(2, 2, 2);
    m.Requerimientos[2].Criterios[1].NumSubcriterios = ValorOpcional::DeTexto(QString());
    EXPECT_FALSE(HaySubcriterios(m));
    // Subcriterios vacíos también cuentan.
    EXPECT_TRUE(HaySubcriterios(ModeloConSubcriterios({0})));
    // Clearing PermitirSubcriterios does not hide subcriteria that are already there.
    m.PermitirSubcriterios = false;
    EXPECT_TRUE(HaySubcriterios(ModeloConSubcriterios({1, 1})));
}

TEST(Subcriterios, EliminarSubcriteriosSubeLosIndicadoresEnOrden)
{
    // Requerimiento 1, criterio 2, con S1 (2 indicadores) y S2 (3 indicadores).
    DatosModelo m = ModeloRegular(1, 2, 1);
    // Criterion 2 takes the two groups of another model, and its own indicator count is set to
    // zero, so all its indicators come from S1 and S2.
    const DatosModelo conSub = ModeloConSubcriterios({2, 3});
    m.Requerimientos[1].Criterios[2].NumIndicadores = ValorOpcional::DeNumero(0);
    m.Requerimientos[1].Criterios[2].NumSubcriterios = conSub.Requerimientos[1].Criterios[1].NumSubcriterios;
    m.Requerimientos[1].Criterios[2].Subcriterios = conSub.Requerimientos[1].Criterios[1].Subcriterios;
    // These copies let the test check that only criterion 2's indicator list changes, not its
    // header or its sibling.
    const DatosCriterio intacto = m.Requerimientos[1].Criterios[1];
    const CabeceraNodo cabecera = m.Requerimientos[1].Criterios[2];

    EliminarSubcriterios(m);
    const DatosCriterio &cri = m.Requerimientos[1].Criterios[2];
    // The two groups give 2 + 3 = 5 direct indicators, and the subcriterion count drops to 0.
    ASSERT_EQ(cri.NumIndicadores.Cuenta(), 5);
    EXPECT_EQ(cri.NumSubcriterios.Cuenta(), 0);
    const QStringList nombres{"S1I1", "S1I2", "S2I1", "S2I2", "S2I3"};
    for (int k = 1; k <= 5; ++k) {
        const DatosIndicador &ind = cri.Indicadores[k];
        EXPECT_EQ(ind.Nombre, nombres.at(k - 1));
        // Codes follow the new position: the fourth indicator, formerly S2I2, becomes I4C2R1.
        EXPECT_EQ(ind.Codigo, QStringLiteral("I%1C2R1").arg(k));
        // La función de valor viaja entera; el grupo nuevo queda por ponderar.
        EXPECT_EQ(ind.FuncionValor.Identificador, QStringLiteral("FV ") + nombres.at(k - 1));
        // Each Saaty row is resized to the merged group of 5 with its fifth entry unset, because
        // the old weights compared a different group.
        EXPECT_EQ(ind.FilaSaaty.Tamano(), 5);
        EXPECT_TRUE(ind.FilaSaaty[5].NoAsignado());
        EXPECT_TRUE(ind.Peso.NoAsignado());
        EXPECT_TRUE(ind.PuntuacionDirecta.NoAsignado());
        EXPECT_TRUE(ind.RazonConsistencia.NoAsignado());
        EXPECT_EQ(ind.Descripcion, QStringLiteral("Descripción de ") + nombres.at(k - 1));
    }
    // The cast compares only the header part of the criterion.
    EXPECT_TRUE(static_cast<const CabeceraNodo &>(cri) == cabecera);
    EXPECT_TRUE(m.Requerimientos[1].Criterios[1] == intacto);
    EXPECT_TRUE(m.Modificado);
    EXPECT_FALSE(HaySubcriterios(m));

    // Un criterio de archivo con las dos clases conserva primero sus propios indicadores.
    DatosModelo mixto = ModeloConSubcriterios({1, 0}, 2);
    EliminarSubcriterios(mixto);
    const DatosCriterio &c = mixto.Requerimientos[1].Criterios[1];
    ASSERT_EQ(c.NumIndicadores.Cuenta(), 3);
    EXPECT_EQ(c.Indicadores[1].Nombre, QStringLiteral("D1"));
    EXPECT_EQ(c.Indicadores[3].Nombre, QStringLiteral("S1I1"));

    // Sin subcriterios no cambia nada, tampoco la marca de modificado.
    DatosModelo sin = ModeloRegular(1, 2, 2);
    const DatosModelo copia = sin;
    // The whole model compares equal, so even Modificado is left alone.
    EliminarSubcriterios(sin);
    EXPECT_TRUE(sin == copia);
}

TEST(Subcriterios, EliminarSubcriteriosDelNodoEnElEditor)
{
    EstadoLimpio estado;
    DatosModelo m = ModeloConSubcriterios({2, 3});
    m.NumRequerimientos = ValorOpcional::DeNumero(2);
    m.Requerimientos.Conservar(2);
    m.Requerimientos[2] = ModeloRegular(1, 1, 2).Requerimientos[1];
    // Un criterio cuyo único hijo es un subcriterio vacío.
    m.Requerimientos[2].NumCriterios = ValorOpcional::DeNumero(2);
    m.Requerimientos[2].Criterios.Conservar(2);
    m.Requerimientos[2].Criterios[2] = ModeloConSubcriterios({0}).Requerimientos[1].Criterios[1];

    EditorRequerimientos editor;
    editor.Cargar(m);
    ArbolNodos &a = editor.tvwArbol;
    const Nodo criterio = a.Buscar("C1R1");
    const int etiquetaS2I3 = a.Etiqueta(a.Buscar("I3S2C1R1"));
    // Keys are taken before the flattening, so it can be shown afterwards that only the
    // subcriterion keys disappear.
    const QStringList claves = ClavesEnOrden(a);
    const Nodo seleccion = a.Buscar("I1C1R2");
    a.Seleccionar(seleccion);

    // Called on the root, the flattening reaches every requirement in the tree.
    editor.EliminarSubcriteriosDelNodo(a.Primero());
    EXPECT_EQ(NombresHijos(a, criterio), QStringList({"S1I1", "S1I2", "S2I1", "S2I2", "S2I3"}));
    EXPECT_EQ(a.NumHijos(a.Buscar("C2R2")), 0);
    EXPECT_EQ(NombresHijos(a, a.Buscar("C1R2")), QStringList({"R1C1I1", "R1C1I2"}));
    for (int i = 1; i <= a.Cantidad(); ++i)
        EXPECT_NE(TipoNodo(a, a.EnPosicion(i)), tnSubcriterio);
    // Los nodos subidos conservan clave y dato; la selección no cambia.
    EXPECT_EQ(a.Etiqueta(a.Buscar("I3S2C1R1")), etiquetaS2I3);
    EXPECT_EQ(DatosNodos[etiquetaS2I3].FuncionValor.Identificador, QStringLiteral("FV S2I3"));
    EXPECT_EQ(a.Seleccionado(), seleccion);
    // Sólo desaparecen las claves de los tres subcriterios; las demás siguen, sin renumerar.
    QStringList esperadas = claves;
    for (const char *subcriterio : {"S1C1R1", "S2C1R1", "S1C2R2"})
        EXPECT_TRUE(esperadas.removeOne(QLatin1String(subcriterio))) << subcriterio;
    QStringList despues = ClavesEnOrden(a);
    esperadas.sort();
    despues.sort();
    EXPECT_EQ(despues, esperadas);
    EXPECT_FALSE(editor.SinCambios);
    EXPECT_TRUE(Modelo.Modificado);

    // Al copiar de vuelta, el grupo nuevo llega en orden y sin pesos; los demás, intactos.
    DatosModelo destino = m;
    editor.LlenarRequerimientos(destino);
    const DatosCriterio &cri = destino.Requerimientos[1].Criterios[1];
    EXPECT_EQ(cri.NumSubcriterios.Cuenta(), 0);
    ASSERT_EQ(cri.NumIndicadores.Cuenta(), 5);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(cri.Indicadores[k].FilaSaaty.Tamano(), 5);
        EXPECT_TRUE(cri.Indicadores[k].Peso.NoAsignado());
    }
    EXPECT_EQ(cri.Indicadores[5].FuncionValor.Identificador, QStringLiteral("FV S2I3"));
    // The criterion without subcriteria keeps the weight it already had.
    EXPECT_DOUBLE_EQ(destino.Requerimientos[2].Criterios[1].Indicadores[1].Peso.Numero(), 50.0);

    // Un árbol con sólo la raíz no cambia.
    DatosModelo vacio;
    PrepararModeloVacio(vacio);
    editor.Cargar(vacio);
    // Modificado is cleared first, so the check below shows that the call itself did not set it.
    Modelo.Modificado = false;
    editor.EliminarSubcriteriosDelNodo(editor.tvwArbol.Primero());
    EXPECT_EQ(editor.tvwArbol.Cantidad(), 1);
    EXPECT_TRUE(editor.SinCambios);
    EXPECT_FALSE(Modelo.Modificado);
}

// Un criterio cuyos indicadores vienen todos de un mismo grupo (un subcriterio único, o uno
// solo con indicadores) conserva sus pesos al quitar el nivel: el grupo es el mismo.
TEST(Subcriterios, UnSoloGrupoConservaSusPesos)
{
    // Both cases leave a single group of three indicators: one subcriterion, or an empty one
    // followed by one with three.
    for (const QList<int> &tamanos : {QList<int>{3}, QList<int>{0, 3}}) {
        SCOPED_TRACE(tamanos.size());
        const DatosModelo original = ModeloConSubcriterios(tamanos);
        // Index tamanos.size() picks the last subcriterion, the one that holds the indicators.
        const DatosSubcriterio &grupo = original.Requerimientos[1].Criterios[1].Subcriterios[static_cast<int>(tamanos.size())];

        // En el modelo.
        DatosModelo m = original;
        EliminarSubcriterios(m);
        const DatosCriterio &cri = m.Requerimientos[1].Criterios[1];
        ASSERT_EQ(cri.NumIndicadores.Cuenta(), 3);
        for (int k = 1; k <= 3; ++k) {
            // Apart from the renumbered code, the whole indicator must match, weights and Saaty
            // row included.
            DatosIndicador esperado = grupo.Indicadores[k];
            esperado.Codigo = QStringLiteral("I%1C1R1").arg(k);
            EXPECT_TRUE(cri.Indicadores[k] == esperado) << k;
            EXPECT_NEAR(cri.Indicadores[k].Peso.Numero(), 100.0 / 3, 1e-9);
        }
        EXPECT_TRUE(m.Modificado);

        // En el editor, y de vuelta al modelo.
        Modelo = DatosModelo{};
        EditorRequerimientos editor;
        editor.Cargar(original);
        editor.EliminarSubcriteriosDelNodo(editor.tvwArbol.Primero());
        DatosModelo destino = original;
        editor.LlenarRequerimientos(destino);
        const DatosCriterio &c = destino.Requerimientos[1].Criterios[1];
        ASSERT_EQ(c.NumSubcriterios.Cuenta(), 0);
        ASSERT_EQ(c.NumIndicadores.Cuenta(), 3);
        for (int k = 1; k <= 3; ++k) {
            const DatosIndicador &antes = grupo.Indicadores[k];
            const DatosIndicador &ahora = c.Indicadores[k];
            EXPECT_EQ(ahora.Nombre, antes.Nombre) << k;
            // After the round trip through the editor, the single group's weights and ratings come
            // back unchanged.
            EXPECT_TRUE(ahora.Peso == antes.Peso) << k;
            EXPECT_TRUE(ahora.FilaSaaty == antes.FilaSaaty) << k;
            EXPECT_TRUE(ahora.PuntuacionDirecta == antes.PuntuacionDirecta) << k;
            EXPECT_TRUE(ahora.RazonConsistencia == antes.RazonConsistencia) << k;
        }
        EXPECT_FALSE(editor.SinCambios);
    }
}
