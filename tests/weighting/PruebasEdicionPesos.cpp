/*
 * Tests EdicionPesos, the editor state for weighting one group of the model. HijosDelGrupo picks
 * the group from a selection, Cargar copies that group in, and the Escribir and Elegir calls edit
 * the Saaty grid or the direct scores. Guardar or AdoptarConsistente then writes back into a
 * DatosModelo. The grid written by the editor is read back through MatrizSaaty(f, c), which is
 * called without the editor object. Later tests run an EditorRequerimientos over the same model:
 * after the weights are saved, TomarPonderacion and LlenarRequerimientos decide whether the tree
 * copy keeps them. The last test checks where LugarDelSelector places the scale chooser.
 */
#include "EstadoLimpio.h"
#include "GruposPrueba.h"
#include "trees/EditorRequerimientos.h"
#include "trees/Subcriterios.h"
#include "weighting/EdicionPesos.h"
#include "weighting/EscalaSaaty.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

using E = ResultadoEntrada;

// Collects child names in order, so a group can be compared as a plain string list.
QStringList Nombres(const std::vector<CabeceraNodo *> &hijos)
{
    QStringList l;
    for (const CabeceraNodo *h : hijos)
        l << h->Nombre;
    return l;
}

// The AHP weight text of rows 1..N, in the same order as the group.
QStringList ColumnaPesos(const EdicionPesos &e)
{
    QStringList l;
    for (int i = 1; i <= e.N(); ++i)
        l << e.TextoPesoSaaty(i);
    return l;
}

// The direct-score percentage text of rows 1..N.
QStringList ColumnaPorcentajes(const EdicionPesos &e)
{
    QStringList l;
    for (int i = 1; i <= e.N(); ++i)
        l << e.TextoPorcentaje(i);
    return l;
}

// Un editor abierto sobre los requerimientos de un modelo con esos nombres.
class EditorDePesos : public ::testing::Test {
protected:
    // Loads the top-level group, selected with {}. A failing ASSERT inside this void helper only
    // leaves the helper, not the test.
    void Abrir(const QStringList &nombres)
    {
        modelo = ModeloConRequerimientos(nombres);
        ASSERT_TRUE(e.Cargar(modelo, {}));
    }
    // Kept in the fixture so Guardar and AdoptarConsistente have a model to write into.
    DatosModelo modelo;
    EdicionPesos e;
};

} // namespace

// ---- Grupo que se pondera --------------------------------------------------------------------

TEST(GrupoPesos, LaPrimeraReglaQueSeCumpleEligeElGrupo)
{
    // R, C and S pick the requirement, criterion and subcriterion, and -1 means the level is not
    // used. The children shown depend on what exists: {1, 1, -1} gives subcriteria because
    // Estructura has them, while {1, 2, -1} gives indicators because Incendio has none.
    DatosModelo m = ModeloConTodosLosGrupos();
    struct Caso {
        SeleccionGrupo grupo;
        QStringList nombres;
    };
    const Caso casos[] = {
        {{-1, -1, -1}, {"Seguridad", "Coste"}},
        {{1, -1, -1}, {"Estructura", "Incendio", "Ruido"}},
        {{1, 1, -1}, {"Cimientos", "Muros"}},
        {{1, 1, 2}, {"Carga", "Fachada", "Medianera"}},
        {{1, 2, -1}, {"Evacuación", "Detección", "Extinción"}},
        {{1, 3, -1}, {"Aislamiento"}},
        {{2, -1, -1}, {"Obra"}},
        // Posiciones que no existen, y un criterio sin hijos: no hay grupo.
        {{3, -1, -1}, {}},
        {{1, 4, -1}, {}},
        {{1, 1, 3}, {}},
        {{0, -1, -1}, {}},
        {{2, 1, -1}, {}},
    };
    for (const Caso &c : casos) {
        // The trace labels each failure with the R, C and S values of its selection.
        SCOPED_TRACE(QStringLiteral("R=%1 C=%2 S=%3").arg(c.grupo.R).arg(c.grupo.C).arg(c.grupo.S).toStdString());
        EXPECT_EQ(Nombres(HijosDelGrupo(m, c.grupo)), c.nombres);
    }
}

// A count stored as text "2" limits the group to two records. A count of 7 is clamped to the three
// records that exist.
TEST(GrupoPesos, ElRecuentoMandaSinPasarDeLosRegistros)
{
    DatosModelo m = ModeloConRequerimientos({"A", "B", "C"});
    m.NumRequerimientos = ValorOpcional::DeTexto(QStringLiteral("2"));
    EXPECT_EQ(Nombres(HijosDelGrupo(m, {})), QStringList({"A", "B"}));
    m.NumRequerimientos = ValorOpcional::DeNumero(7);
    EXPECT_EQ(Nombres(HijosDelGrupo(m, {})), QStringList({"A", "B", "C"}));
    m.NumRequerimientos = ValorOpcional::DeTexto(QString());
    // An empty-text count yields no children, and Cargar refuses to load such a group.
    EXPECT_TRUE(HijosDelGrupo(m, {}).empty());
    EdicionPesos e;
    EXPECT_FALSE(e.Cargar(m, {}));
}

// ---- Matriz AHP ------------------------------------------------------------------------------

TEST_F(EditorDePesos, ElEjemploResueltoEscritoCeldaACelda)
{
    Abrir({"Seguridad", "Coste", "Plazo"});
    // The diagonal is shown as "1", without the two decimals that other cells get.
    EXPECT_EQ(e.TextoCeldaSaaty(1, 1), QStringLiteral("1"));
    // Before the grid is complete, the colour is already NoConsistente.
    EXPECT_EQ(e.Color(), ColorRazon::NoConsistente);

    EXPECT_EQ(e.EscribirSaaty(1, 2, QStringLiteral("3")), E::Aceptado);
    EXPECT_EQ(e.EscribirSaaty(1, 3, QStringLiteral("5")), E::Aceptado);
    // With (2, 3) still empty, the grid is incomplete and no ratio is shown.
    EXPECT_TRUE(e.TextoRazon().isEmpty());
    EXPECT_EQ(e.EscribirSaaty(2, 3, QStringLiteral("3")), E::Aceptado);

    const QStringList matriz = {e.TextoCeldaSaaty(2, 1), e.TextoCeldaSaaty(3, 1),
                                e.TextoCeldaSaaty(3, 2), e.TextoCeldaSaaty(1, 3)};
    // Mirror cells and typed cells alike are shown with two decimals, for example 5 as "5.00".
    EXPECT_EQ(matriz, QStringList({"0.33", "0.20", "0.33", "5.00"}));
    EXPECT_EQ(ColumnaPesos(e), QStringList({"63.33", "26.05", "10.62"}));
    // λ = 3.0387… se redondea a 3.04: IC = 0.02 y la razón 0.02 / 0.58.
    EXPECT_NEAR(e.ConsistenciaMatriz().Numero(), 0.02 / 0.58, 1e-12);
    EXPECT_EQ(e.TextoRazon(), QStringLiteral("0.03"));
    EXPECT_EQ(e.Color(), ColorRazon::Aceptable);
    // An acceptable ratio means accepting with AHP raises no question.
    EXPECT_EQ(e.PreguntaAlAceptar(cMatrizSaaty), PreguntaAceptar::Ninguna);
    EXPECT_TRUE(e.SaatyModificado);
}

TEST_F(EditorDePesos, UnCuatroEnUnaCeldaYSuEspejoConLaMatrizIncompleta)
{
    Abrir({"Seguridad", "Coste", "Plazo"});
    // One typed cell is enough to fill its mirror, 1/4 shown as "0.25".
    EXPECT_EQ(e.EscribirSaaty(1, 2, QStringLiteral("4")), E::Aceptado);
    EXPECT_EQ(e.TextoCeldaSaaty(1, 2), QStringLiteral("4.00"));
    EXPECT_EQ(e.TextoCeldaSaaty(2, 1), QStringLiteral("0.25"));
    EXPECT_TRUE(e.TextoRazon().isEmpty());
    EXPECT_EQ(e.Color(), ColorRazon::NoConsistente);
    // An incomplete grid shows no weights at all.
    EXPECT_EQ(ColumnaPesos(e), QStringList({"", "", ""}));
    // Accepting with AHP on an incomplete grid asks as for an inconsistent one.
    EXPECT_EQ(e.PreguntaAlAceptar(cMatrizSaaty), PreguntaAceptar::NoConsistente);
}

TEST_F(EditorDePesos, ValoresRechazadosIgnoradosYVaciados)
{
    Abrir({"A", "B"});
    ASSERT_EQ(e.EscribirSaaty(1, 2, QStringLiteral("3")), E::Aceptado);
    e.SaatyModificado = false;

    struct Caso {
        const char *texto;
        E resultado;
        bool modificado;
    };
    // Each case gives a text, its expected result, and whether it marks the grid as edited.
    // Rechazado and FueraDeIntervalo mark it edited, while NoNumero does not.
    const Caso casos[] = {
        {"0", E::Rechazado, true},
        {"-2", E::Rechazado, true},
        {"-1e400", E::Rechazado, true},
        // Los archivos guardan millonésimas: fuera de [0.000001, 1000000] el valor o su
        // recíproco se leerían como 0. El aviso de esos dice el intervalo.
        {"0.0000009", E::FueraDeIntervalo, true},
        {"1e-7", E::FueraDeIntervalo, true},
        {"1000001", E::FueraDeIntervalo, true},
        {"2e6", E::FueraDeIntervalo, true},
        {"1e999", E::FueraDeIntervalo, true},
        {"abc", E::NoNumero, false},
        {"-", E::NoNumero, false},
        {".", E::NoNumero, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        e.SaatyModificado = false;
        EXPECT_EQ(e.EscribirSaaty(1, 2, QString::fromLatin1(c.texto)), c.resultado);
        EXPECT_EQ(e.SaatyModificado, c.modificado);
        // The cell and its mirror keep their previous values after every refused input.
        EXPECT_EQ(e.TextoCeldaSaaty(1, 2), QStringLiteral("3.00"));
        EXPECT_EQ(e.TextoCeldaSaaty(2, 1), QStringLiteral("0.33"));
        // The grid is 2x2 with a valid pair, so the ratio stays at "0.00".
        EXPECT_EQ(e.TextoRazon(), QStringLiteral("0.00"));
    }

    // Los dos extremos del intervalo se admiten, con su recíproco exacto en el espejo.
    EXPECT_EQ(e.EscribirSaaty(1, 2, QStringLiteral("0.000001")), E::Aceptado);
    // Typing 0.000001 at (1, 2) puts its exact reciprocal, 1000000, in the mirror.
    EXPECT_EQ(MatrizSaaty(2, 1).Numero(), 1000000.0);
    EXPECT_EQ(e.EscribirSaaty(2, 1, QStringLiteral("1000000")), E::Aceptado);
    // The typed cell keeps its text, and the mirror (1, 2) becomes the number 0.000001.
    EXPECT_EQ(MatrizSaaty(2, 1).Texto(), QStringLiteral("1000000"));
    EXPECT_DOUBLE_EQ(MatrizSaaty(1, 2).Numero(), 0.000001);

    // Vaciar borra la pareja, deja la matriz incompleta y no cuenta como edición.
    e.SaatyModificado = false;
    // Empty text clears both cells of the pair and reports Vaciado.
    EXPECT_EQ(e.EscribirSaaty(2, 1, QString()), E::Vaciado);
    EXPECT_TRUE(MatrizSaaty(1, 2).NoAsignado());
    EXPECT_TRUE(MatrizSaaty(2, 1).NoAsignado());
    EXPECT_TRUE(e.TextoRazon().isEmpty());
    EXPECT_FALSE(e.SaatyModificado);
}

TEST_F(EditorDePesos, LaColumnaDePesosSoloMuestraLoQueSeGuardaria)
{
    // Pesos guardados por el método directo y una matriz sin llenar: la columna AHP queda
    // vacía, porque "Aceptar" con AHP no guardaría esos pesos.
    modelo = ModeloConRequerimientos({"A", "B"});
    // Weights saved by the direct method, with no grid in the model.
    modelo.Requerimientos[1].Peso = ValorOpcional::DeNumero(40);
    modelo.Requerimientos[2].Peso = ValorOpcional::DeNumero(60);
    ASSERT_TRUE(e.Cargar(modelo, {}));
    EXPECT_EQ(ColumnaPesos(e), QStringList({"", ""}));

    // Completa da sus pesos; al vaciar una celda, los pesos desaparecen con ella.
    e.EscribirSaaty(1, 2, QStringLiteral("3"));
    // A complete 2x2 grid with 3 gives 3/4 and 1/4, shown as 75.00 and 25.00.
    EXPECT_EQ(ColumnaPesos(e), QStringList({"75.00", "25.00"}));
    e.EscribirSaaty(1, 2, QString());
    EXPECT_EQ(ColumnaPesos(e), QStringList({"", ""}));
}

TEST_F(EditorDePesos, UnCalculoFallidoSeTrataComoNoConsistente)
{
    // Una fila guardada con un texto que no es un número: la matriz está llena pero no se puede
    // calcular; la razón queda vacía en rojo y "Aceptar" pregunta.
    modelo = ModeloConRequerimientos({"A", "B"});
    // The rows are sized to 2 but the diagonals are left empty. The editor still shows the
    // diagonal as 1.
    modelo.Requerimientos[1].FilaSaaty.Dimensionar(2);
    modelo.Requerimientos[1].FilaSaaty[2] = ValorOpcional::DeTexto(QStringLiteral("x"));
    modelo.Requerimientos[2].FilaSaaty.Dimensionar(2);
    modelo.Requerimientos[2].FilaSaaty[1] = ValorOpcional::DeNumero(0.5);
    ASSERT_TRUE(e.Cargar(modelo, {}));
    // Unreadable stored text is shown exactly as stored.
    EXPECT_EQ(e.TextoCeldaSaaty(1, 2), QStringLiteral("x"));
    EXPECT_TRUE(e.TextoRazon().isEmpty());
    EXPECT_EQ(e.Color(), ColorRazon::NoConsistente);
    EXPECT_EQ(e.PreguntaAlAceptar(cMatrizSaaty), PreguntaAceptar::NoConsistente);
    EXPECT_EQ(ColumnaPesos(e), QStringList({"", ""}));
}

TEST_F(EditorDePesos, UnaFilaCortaSeCompletaConCeldasVaciasSinTocarElModelo)
{
    modelo = ModeloConRequerimientos({"A", "B", "C"});
    // Row A is stored with two cells in a three-member group, and its stored (1, 1) of 7 is
    // ignored.
    modelo.Requerimientos[1].FilaSaaty.Dimensionar(2);
    modelo.Requerimientos[1].FilaSaaty[1] = ValorOpcional::DeNumero(7);
    modelo.Requerimientos[1].FilaSaaty[2] = ValorOpcional::DeNumero(2);
    const DatosModelo antes = modelo;
    ASSERT_TRUE(e.Cargar(modelo, {}));
    // La diagonal es 1 diga lo que diga la fila guardada.
    EXPECT_EQ(MatrizSaaty(1, 1).Numero(), 1.0);
    EXPECT_EQ(e.TextoCeldaSaaty(1, 2), QStringLiteral("2.00"));
    EXPECT_TRUE(e.TextoCeldaSaaty(1, 3).isEmpty());
    // Loading pads only the editor's copy, so the model compares equal to its prior state.
    EXPECT_TRUE(modelo == antes);
}

TEST(EscalaSaaty, RotulosValoresYPreseleccion)
{
    struct Caso {
        int k;
        const char *titulo;
        double valor;
        const char *etiqueta;
    };
    // Options 0..8 give 1..9. Options 9..17 give 1/1..1/9, so option 9 + m gives 1/(m + 1); for
    // example option 11 gives 1/3.
    const Caso casos[] = {
        {0, "1", 1, "Igual importancia"},
        {2, "3", 3, "Moderadamente más importante"},
        {8, "9", 9, "Extremadamente más importante"},
        {9, "1/1", 1, "Igual importancia"},
        {11, "1/3", 1.0 / 3, "Moderadamente menos importante"},
        {12, "1/4", 0.25, "Intermedio entre 1/3 y 1/ 5"},
        {17, "1/9", 1.0 / 9, "Extremadamente menos importante"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(TituloOpcionSaaty(c.k), QString::fromUtf8(c.titulo));
        EXPECT_DOUBLE_EQ(ValorOpcionSaaty(c.k), c.valor);
        EXPECT_EQ(EtiquetaOpcionSaaty(c.k), QString::fromUtf8(c.etiqueta));
    }
    // Empty text preselects option 0, and a label such as "7" preselects its option, 6.
    EXPECT_EQ(OpcionPreseleccionada(QString()), 0);
    EXPECT_EQ(OpcionPreseleccionada(QStringLiteral("7")), 6);
    EXPECT_EQ(OpcionPreseleccionada(QStringLiteral("1/3")), 11);
    // Lo que muestra la rejilla, con dos decimales, no es ningún rótulo.
    EXPECT_EQ(OpcionPreseleccionada(QStringLiteral("3.00")), -1);
    EXPECT_EQ(OpcionPreseleccionada(QStringLiteral("0.33")), -1);
}

TEST_F(EditorDePesos, ElegirEnLaEscalaEscribeElValorYSuReciproco)
{
    Abrir({"A", "B", "C"});
    // Choosing 1/3 stores 1/3 and puts 3 in the mirror.
    e.ElegirSaaty(1, 2, 11);  // "1/3"
    EXPECT_EQ(e.TextoCeldaSaaty(1, 2), QStringLiteral("0.33"));
    EXPECT_EQ(e.TextoCeldaSaaty(2, 1), QStringLiteral("3.00"));
    EXPECT_DOUBLE_EQ(MatrizSaaty(2, 1).Numero(), 3.0);
    e.ElegirSaaty(1, 3, 9);  // "1/1"
    EXPECT_EQ(MatrizSaaty(1, 3).Numero(), 1.0);
    EXPECT_EQ(MatrizSaaty(3, 1).Numero(), 1.0);
    // Elegir no cuenta como edición de la rejilla.
    EXPECT_FALSE(e.SaatyModificado);
}

// ---- Matriz perfectamente consistente --------------------------------------------------------

TEST_F(EditorDePesos, LaMatrizConsistenteSaleDeLaPrimeraFilaYAlAdoptarlaLaRazonEsCero)
{
    Abrir({"A", "B", "C"});
    e.EscribirSaaty(1, 2, QStringLiteral("2"));
    // Only (1, 2) of the first row is filled, so no consistent matrix can be built.
    EXPECT_FALSE(e.PrepararConsistente());
    e.EscribirSaaty(1, 3, QStringLiteral("4"));
    // This cell disagrees with the first row: the consistent (2, 3) would be 4 / 2 = 2.
    e.EscribirSaaty(2, 3, QStringLiteral("9"));  // nada que ver con la primera fila
    const QString razonAntes = e.TextoRazon();
    ASSERT_TRUE(e.PrepararConsistente());

    QStringList filas;
    for (int i = 1; i <= 3; ++i) {
        QStringList fila;
        for (int j = 1; j <= 3; ++j)
            fila << e.TextoCeldaConsistente(i, j);
        filas << fila.join(u' ');
    }
    EXPECT_EQ(filas, QStringList({"1.00 2.00 4.00", "0.50 1.00 2.00", "0.25 0.50 1.00"}));
    // Pesos proporcionales a 1, 1/2, 1/4.
    EXPECT_EQ(e.TextoPesoConsistente(1), QStringLiteral("57.14"));
    EXPECT_EQ(e.TextoPesoConsistente(3), QStringLiteral("14.29"));
    // Prepararla no cambia la matriz que se edita.
    EXPECT_EQ(e.TextoRazon(), razonAntes);
    EXPECT_EQ(e.TextoCeldaSaaty(2, 3), QStringLiteral("9.00"));

    ASSERT_FALSE(modelo.Modificado);
    // Adopting replaces the edited grid with the consistent one and marks the model as modified.
    e.AdoptarConsistente(modelo);
    EXPECT_TRUE(modelo.Modificado);
    EXPECT_EQ(e.TextoCeldaSaaty(2, 3), QStringLiteral("2.00"));
    EXPECT_EQ(e.TextoCeldaSaaty(2, 2), QStringLiteral("1.00"));
    EXPECT_EQ(e.TextoRazon(), QStringLiteral("0.00"));
    // The adopted grid has ratio 0, shown with the Perfecta colour.
    EXPECT_EQ(e.Color(), ColorRazon::Perfecta);
    EXPECT_EQ(ColumnaPesos(e), QStringList({"57.14", "28.57", "14.29"}));
}

TEST_F(EditorDePesos, UnaMatrizConsistenteQueNoCabeEnLosArchivosNoSeAdopta)
{
    Abrir({"A", "B", "C"});
    // Cada valor de la primera fila cabe, pero (2, 3) = 0.000001 / 1000000 = 1e-12 y su
    // espejo 1e12 no se podrían guardar.
    ASSERT_EQ(e.EscribirSaaty(1, 2, QStringLiteral("1000000")), E::Aceptado);
    ASSERT_EQ(e.EscribirSaaty(1, 3, QStringLiteral("0.000001")), E::Aceptado);
    ASSERT_TRUE(e.PrepararConsistente());
    // The derived cell (2, 3) falls outside the stored range, so the matrix is reported as not
    // storable.
    EXPECT_FALSE(e.ConsistenteGuardable());
    EXPECT_FALSE(e.AdoptarConsistente(modelo));
    EXPECT_FALSE(modelo.Modificado);
    // A refused adoption leaves both the model and the edited grid unchanged.
    EXPECT_TRUE(MatrizSaaty(2, 3).NoAsignado());
    EXPECT_EQ(MatrizSaaty(1, 2).Texto(), QStringLiteral("1000000"));

    // Con cocientes dentro del intervalo sí: (2, 3) = 0.01 / 100 = 0.0001 y su espejo 10000.
    ASSERT_EQ(e.EscribirSaaty(1, 2, QStringLiteral("100")), E::Aceptado);
    ASSERT_EQ(e.EscribirSaaty(1, 3, QStringLiteral("0.01")), E::Aceptado);
    ASSERT_TRUE(e.PrepararConsistente());
    EXPECT_TRUE(e.ConsistenteGuardable());
    EXPECT_TRUE(e.AdoptarConsistente(modelo));
    EXPECT_NEAR(MatrizSaaty(3, 2).Numero(), 10000.0, 1e-6);
}

TEST_F(EditorDePesos, UnaPrimeraFilaConUnCeroNoDaMatrizConsistente)
{
    modelo = ModeloConRequerimientos({"A", "B"});
    modelo.Requerimientos[1].FilaSaaty.Dimensionar(2);
    // A stored 0 in the first row makes PrepararConsistente fail.
    modelo.Requerimientos[1].FilaSaaty[2] = ValorOpcional::DeNumero(0);
    ASSERT_TRUE(e.Cargar(modelo, {}));
    EXPECT_FALSE(e.PrepararConsistente());
}

// ---- Puntuaciones directas -------------------------------------------------------------------

TEST_F(EditorDePesos, PorcentajesDeLasPuntuaciones)
{
    struct Caso {
        const char *nombre;
        QStringList puntos;
        QStringList porcentajes;
        QString totalPuntos;
        QString totalPorcentaje;
        bool completo;
    };
    // Each case gives the scores typed, the expected percentages and totals, and whether the group
    // is complete.
    const Caso casos[] = {
        {"tres, uno y cero", {"3", "1", "0"}, {"75.00", "25.00", "0.00"}, "4.00", "100.00 %", true},
        // El total suma los porcentajes redondeados que se ven.
        {"tres iguales", {"1", "1", "1"}, {"33.33", "33.33", "33.33"}, "3.00", "99.99 %", true},
        {"uno vacío", {"2", "", ""}, {"100.00", "", ""}, "2.00", "100.00 %", false},
        // Sin puntos que repartir no hay porcentajes (nunca un 100 % para cada hijo).
        {"todo ceros", {"0", "0", "0"}, {"", "", ""}, "", "", false},
        {"nada", {"", "", ""}, {"", "", ""}, "", "", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The group is reloaded for each case, so no scores carry over from the previous case.
        Abrir({"A", "B", "C"});
        for (int i = 1; i <= 3; ++i)
            e.EscribirPuntuacion(i, c.puntos.at(i - 1));
        EXPECT_EQ(ColumnaPorcentajes(e), c.porcentajes);
        EXPECT_EQ(e.TextoTotalPuntos(), c.totalPuntos);
        EXPECT_EQ(e.TextoTotalPorcentaje(), c.totalPorcentaje);
        // An empty score, or a total of zero, makes accepting with direct scores ask about an
        // incomplete group.
        EXPECT_EQ(e.PreguntaAlAceptar(cPuntuacionDirecta),
                  c.completo ? PreguntaAceptar::Ninguna : PreguntaAceptar::DirectoIncompleto);
    }
}

TEST_F(EditorDePesos, PuntuacionesRechazadasEIgnoradas)
{
    Abrir({"A", "B"});
    ASSERT_EQ(e.EscribirPuntuacion(1, QStringLiteral("3")), E::Aceptado);
    ASSERT_EQ(e.EscribirPuntuacion(2, QStringLiteral("1")), E::Aceptado);
    const struct {
        const char *texto;
        E resultado;
    } casos[] = {
        {"-1", E::Rechazado},
        {"1000001", E::Rechazado},
        {"1e999", E::Rechazado},
        // Por debajo de la millonésima los archivos lo leerían como 0.
        {"0.0000004", E::Rechazado},
        {"-", E::NoNumero},
        {"x", E::NoNumero},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        e.DirectoModificado = false;
        EXPECT_EQ(e.EscribirPuntuacion(1, QString::fromLatin1(c.texto)), c.resultado);
        // Unlike the Saaty grid, every outcome here marks the scores as edited, including
        // NoNumero.
        EXPECT_TRUE(e.DirectoModificado);
        EXPECT_EQ(e.TextoPuntuacion(1), QStringLiteral("3.00"));
        // Refused input keeps score 3 against 1, which is 3/4 = 75.00 %.
        EXPECT_EQ(e.TextoPorcentaje(1), QStringLiteral("75.00"));
    }
    // La millonésima y el cero sí valen: 0.000001 frente a 1 punto es el 0.0001 %.
    EXPECT_EQ(e.EscribirPuntuacion(1, QStringLiteral("0.000001")), E::Aceptado);
    // The other member gets 1 / 1.000001, which rounds to 100.00.
    EXPECT_EQ(e.TextoPorcentaje(2), QStringLiteral("100.00"));
    EXPECT_EQ(e.EscribirPuntuacion(1, QStringLiteral("0")), E::Aceptado);
    EXPECT_EQ(e.TextoPorcentaje(1), QStringLiteral("0.00"));
}

// ---- Lo que guarda "Aceptar" -----------------------------------------------------------------

TEST_F(EditorDePesos, AceptarConAhpGuardaCampoACampo)
{
    // Saving with AHP writes every indicator's row, ratio, unrounded weight, method and score, and
    // touches nothing outside the group.
    modelo = ModeloConTodosLosGrupos();
    const DatosModelo antes = modelo;
    const SeleccionGrupo grupo{1, 1, 2};  // Carga, Fachada, Medianera
    ASSERT_TRUE(e.Cargar(modelo, grupo));
    e.EscribirSaaty(1, 2, QStringLiteral("3"));
    e.EscribirSaaty(1, 3, QStringLiteral("5"));
    e.EscribirSaaty(2, 3, QStringLiteral("3"));
    e.EscribirPuntuacion(1, QStringLiteral("2"));

    ASSERT_TRUE(e.Guardar(modelo, cMatrizSaaty));
    EXPECT_TRUE(modelo.Modificado);
    const auto &inds = modelo.Requerimientos[1].Criterios[1].Subcriterios[2].Indicadores;
    const double pesos[] = {63.33, 26.05, 10.62};
    const double filas[3][3] = {{1, 3, 5}, {1.0 / 3, 1, 3}, {0.2, 1.0 / 3, 1}};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const DatosIndicador &ind = inds[i];
        ASSERT_EQ(ind.FilaSaaty.Superior(), 3);
        for (int j = 1; j <= 3; ++j)
            EXPECT_DOUBLE_EQ(ind.FilaSaaty[j].Numero(), filas[i - 1][j - 1]);
        EXPECT_NEAR(ind.RazonConsistencia.Numero(), 0.02 / 0.58, 1e-12);
        EXPECT_NEAR(ind.Peso.Numero(), pesos[i - 1], 0.005);
        EXPECT_EQ(ind.Calculo, cMatrizSaaty);
    }
    // El peso se guarda sin redondear y los tres suman 100.
    EXPECT_NE(inds[1].Peso.Numero(), 63.33);
    EXPECT_NEAR(inds[1].Peso.Numero() + inds[2].Peso.Numero() + inds[3].Peso.Numero(), 100.0, 1e-9);
    // Lo escrito se guarda como se escribió; el espejo, como número.
    EXPECT_EQ(inds[1].FilaSaaty[2], ValorOpcional::DeTexto(QStringLiteral("3")));
    // Las puntuaciones también se guardan con AHP.
    EXPECT_EQ(inds[1].PuntuacionDirecta.Numero(), 2.0);
    EXPECT_TRUE(inds[2].PuntuacionDirecta.NoAsignado());

    // Fuera del grupo no cambia nada.
    DatosModelo resto = modelo;
    // The saved group is put back to its old state and the modified flag is reset. If anything
    // outside the group changed, the two models would then differ.
    resto.Requerimientos[1].Criterios[1].Subcriterios[2] =
        antes.Requerimientos[1].Criterios[1].Subcriterios[2];
    resto.Modificado = antes.Modificado;
    EXPECT_TRUE(resto == antes);
}

TEST_F(EditorDePesos, AceptarConElMetodoDirectoGuardaTambienLaMatriz)
{
    // Saving with direct scores also stores the grid, even though it is incomplete.
    modelo = ModeloConTodosLosGrupos();
    ASSERT_TRUE(e.Cargar(modelo, {1, 2, -1}));  // Evacuación, Detección, Extinción
    e.EscribirPuntuacion(1, QStringLiteral("3"));
    e.EscribirPuntuacion(2, QStringLiteral("1"));
    e.EscribirPuntuacion(3, QStringLiteral("0"));
    e.EscribirSaaty(1, 2, QStringLiteral("4"));

    ASSERT_TRUE(e.Guardar(modelo, cPuntuacionDirecta));
    const auto &inds = modelo.Requerimientos[1].Criterios[2].Indicadores;
    const double puntos[] = {3, 1, 0};
    const double pesos[] = {75, 25, 0};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(inds[i].PuntuacionDirecta.Numero(), puntos[i - 1]);
        // Scores 3, 1 and 0 make a total of 4, giving 75, 25 and 0.
        EXPECT_DOUBLE_EQ(inds[i].Peso.Numero(), pesos[i - 1]);
        EXPECT_EQ(inds[i].Calculo, cPuntuacionDirecta);
        ASSERT_EQ(inds[i].FilaSaaty.Superior(), 3);
        EXPECT_EQ(inds[i].FilaSaaty[i].Numero(), 1.0);
        // La matriz está incompleta: su razón se guarda vacía.
        EXPECT_TRUE(inds[i].RazonConsistencia.NoAsignado());
    }
    EXPECT_EQ(inds[1].FilaSaaty[2].Numero(), 4.0);
    EXPECT_EQ(inds[2].FilaSaaty[1].Numero(), 0.25);
    EXPECT_TRUE(inds[1].FilaSaaty[3].NoAsignado());

    // Un total de cero guarda los pesos vacíos, no un 100 % para cada uno.
    ASSERT_TRUE(e.Cargar(modelo, {1, 2, -1}));
    e.EscribirPuntuacion(1, QStringLiteral("0"));
    e.EscribirPuntuacion(2, QStringLiteral("0"));
    ASSERT_TRUE(e.Guardar(modelo, cPuntuacionDirecta));
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(inds[i].Peso.NoAsignado());
}

// A single-member group has a one-cell grid, so it is complete and perfectly consistent from the
// start.
TEST_F(EditorDePesos, UnGrupoDeUnoGuardaCienYRazonCero)
{
    modelo = ModeloConTodosLosGrupos();
    ASSERT_TRUE(e.Cargar(modelo, {1, 3, -1}));  // Aislamiento
    EXPECT_EQ(e.TextoCeldaSaaty(1, 1), QStringLiteral("1"));
    EXPECT_EQ(e.TextoPesoSaaty(1), QStringLiteral("100.00"));
    EXPECT_EQ(e.TextoRazon(), QStringLiteral("0.00"));
    EXPECT_EQ(e.Color(), ColorRazon::Perfecta);
    EXPECT_EQ(e.PreguntaAlAceptar(cMatrizSaaty), PreguntaAceptar::Ninguna);
    ASSERT_TRUE(e.Guardar(modelo, cMatrizSaaty));
    const DatosIndicador &ind = modelo.Requerimientos[1].Criterios[3].Indicadores[1];
    EXPECT_EQ(ind.Peso.Numero(), 100.0);
    // The ratio is saved as the number 0, not left unassigned.
    EXPECT_EQ(ind.RazonConsistencia, ValorOpcional::DeNumero(0));
    EXPECT_EQ(ind.FilaSaaty.Superior(), 1);
    EXPECT_EQ(ind.FilaSaaty[1].Numero(), 1.0);
}

TEST_F(EditorDePesos, SinElGrupoEnElModeloNoSeGuardaNada)
{
    Abrir({"A", "B"});
    // The editor holds two requirements, but this model has only one. Guardar refuses and the
    // model compares equal to its prior state.
    DatosModelo otro = ModeloConRequerimientos({"A"});
    const DatosModelo antes = otro;
    EXPECT_FALSE(e.Guardar(otro, cMatrizSaaty));
    EXPECT_TRUE(otro == antes);
}

// ---- Un solo dueño de los pesos con el editor de requerimientos abierto ----------------------

namespace {

// Nombre y peso de los hijos del subcriterio con ese nombre, dondequiera que esté en el modelo.
QStringList PesosDeSubcriterio(const DatosModelo &m, const QString &nombre)
{
    // Walks the model by its counts. Each child of every subcriterion with a matching name becomes
    // "name weight", with two decimals or "-" for no weight.
    QStringList l;
    for (int r = 1; r <= m.NumRequerimientos.Cuenta(); ++r) {
        const DatosRequerimiento &req = m.Requerimientos[r];
        for (int c = 1; c <= req.NumCriterios.Cuenta(); ++c) {
            const DatosCriterio &cri = req.Criterios[c];
            for (int k = 1; k <= cri.NumSubcriterios.Cuenta(); ++k) {
                const DatosSubcriterio &sub = cri.Subcriterios[k];
                if (sub.Nombre != nombre)
                    continue;
                for (int i = 1; i <= sub.NumIndicadores.Cuenta(); ++i)
                    l << sub.Indicadores[i].Nombre + QLatin1Char(' ')
                             + (sub.Indicadores[i].Peso.Asignado()
                                    ? QString::number(sub.Indicadores[i].Peso.Numero(), 'f', 2)
                                    : QStringLiteral("-"));
            }
        }
    }
    return l;
}

// A linear search over positions 1..Cantidad that returns the first node whose text matches, or
// SinNodo.
Nodo NodoLlamado(const ArbolNodos &arbol, const QString &nombre)
{
    for (int i = 1; i <= arbol.Cantidad(); ++i) {
        if (arbol.Texto(arbol.EnPosicion(i)) == nombre)
            return arbol.EnPosicion(i);
    }
    return SinNodo;
}

} // namespace

TEST(PesosYEditorDeRequerimientos, ElEditorTomaLosPesosDeSuGrupoAunqueCambieLoDemas)
{
    // El editor de requerimientos está abierto con cambios sin aceptar cuando el editor de
    // pesos guarda los indicadores de Muros (1, 3 y 4 puntos: 12.5, 37.5 y 50 %). La copia
    // del editor al modelo debe llevar esos pesos si el grupo sigue teniendo los mismos nodos.
    struct Caso {
        const char *nombre;
        std::function<void(EditorRequerimientos &)> cambio;
        bool toma;
        const char *subcriterio;  // dónde buscar el grupo en la copia
        QStringList pesos;
    };
    const auto seleccionar = [](EditorRequerimientos &ed, const QString &nombre) {
        ed.tvwArbol.Seleccionar(NodoLlamado(ed.tvwArbol, nombre));
    };
    // Scores of 1, 3 and 4 make a total of 8, giving 1/8 = 12.5 %, 3/8 = 37.5 % and 4/8 = 50 %.
    const QStringList pesados = {"Carga 12.50", "Fachada 37.50", "Medianera 50.00"};
    const Caso casos[] = {
        {"nada", [](EditorRequerimientos &) {}, true, "Muros", pesados},
        {"un hermano renombrado",
         [](EditorRequerimientos &ed) {
             ed.tvwArbol.CambiarTexto(NodoLlamado(ed.tvwArbol, QStringLiteral("Coste")),
                                      QStringLiteral("Costes"));
         },
         true, "Muros", pesados},
        {"el padre y un miembro renombrados",
         [](EditorRequerimientos &ed) {
             ed.tvwArbol.CambiarTexto(NodoLlamado(ed.tvwArbol, QStringLiteral("Muros")), QStringLiteral("Paredes"));
             ed.tvwArbol.CambiarTexto(NodoLlamado(ed.tvwArbol, QStringLiteral("Carga")), QStringLiteral("Cargas"));
         },
         true, "Paredes", {"Cargas 12.50", "Fachada 37.50", "Medianera 50.00"}},
        {"un requerimiento nuevo delante de todo",
         [seleccionar](EditorRequerimientos &ed) {
             seleccionar(ed, QStringLiteral("Seguridad"));
             ed.InsertarAntes();
         },
         true, "Muros", pesados},
        {"un indicador nuevo en otro subcriterio",
         [seleccionar](EditorRequerimientos &ed) {
             seleccionar(ed, QStringLiteral("Zapatas"));
             ed.AñadirIndicador(QStringLiteral("Losa"));
         },
         true, "Muros", pesados},
        // El grupo mismo cambió: el editor ya vació sus pesos y no toma los de otro grupo.
        {"un indicador nuevo en el grupo",
         [seleccionar](EditorRequerimientos &ed) {
             seleccionar(ed, QStringLiteral("Carga"));
             ed.AñadirIndicador(QStringLiteral("Tabique"));
         },
         false, "Muros", {"Carga -", "Fachada -", "Medianera -", "Tabique -"}},
        {"un indicador del grupo borrado",
         [seleccionar](EditorRequerimientos &ed) {
             seleccionar(ed, QStringLiteral("Medianera"));
             ed.Eliminar();
         },
         false, "Muros", {"Carga -", "Fachada -"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts from a fresh model and a fresh requirements editor.
        EstadoLimpio estado;
        DatosModelo modelo = ModeloConTodosLosGrupos();
        EditorRequerimientos editor;
        // The requirements editor loads the model before the weights are saved, so its tree holds
        // the old values until TomarPonderacion.
        editor.Cargar(modelo);
        c.cambio(editor);

        const SeleccionGrupo grupo{1, 1, 2};  // Carga, Fachada, Medianera
        EdicionPesos e;
        ASSERT_TRUE(e.Cargar(modelo, grupo));
        e.EscribirPuntuacion(1, QStringLiteral("1"));
        e.EscribirPuntuacion(2, QStringLiteral("3"));
        e.EscribirPuntuacion(3, QStringLiteral("4"));
        ASSERT_TRUE(e.Guardar(modelo, cPuntuacionDirecta));
        // TomarPonderacion reports whether the group still has the same nodes and it took the
        // saved weights.
        EXPECT_EQ(editor.TomarPonderacion(modelo, grupo), c.toma);

        DatosModelo copia = modelo;
        // The copy gets the editor's tree, so it carries the new weights only when they were
        // taken.
        editor.LlenarRequerimientos(copia);
        EXPECT_EQ(PesosDeSubcriterio(copia, QString::fromLatin1(c.subcriterio)), c.pesos);
    }
}

TEST(PesosYEditorDeRequerimientos, LaCopiaDelEditorLlevaTodoLoQueGuardoElEditorDePesos)
{
    EstadoLimpio estado;
    DatosModelo modelo = ModeloConTodosLosGrupos();
    EditorRequerimientos editor;
    editor.Cargar(modelo);

    const SeleccionGrupo grupo{1, 2, -1};  // Evacuación, Detección, Extinción
    EdicionPesos e;
    ASSERT_TRUE(e.Cargar(modelo, grupo));
    e.EscribirSaaty(1, 2, QStringLiteral("3"));
    e.EscribirPuntuacion(1, QStringLiteral("2"));
    ASSERT_TRUE(e.Guardar(modelo, cPuntuacionDirecta));
    // The saved group is unchanged in the editor's tree, so taking the weights must succeed.
    ASSERT_TRUE(editor.TomarPonderacion(modelo, grupo));

    DatosModelo copia = modelo;
    editor.LlenarRequerimientos(copia);
    const auto &antes = modelo.Requerimientos[1].Criterios[2].Indicadores;
    const auto &despues = copia.Requerimientos[1].Criterios[2].Indicadores;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(despues[i].Peso, antes[i].Peso);
        EXPECT_EQ(despues[i].PuntuacionDirecta, antes[i].PuntuacionDirecta);
        EXPECT_EQ(despues[i].FilaSaaty, antes[i].FilaSaaty);
        EXPECT_EQ(despues[i].RazonConsistencia, antes[i].RazonConsistencia);
        EXPECT_EQ(despues[i].Calculo, cPuntuacionDirecta);
    }
    // Only the first member has a score (2), so it holds the whole 100 %.
    EXPECT_DOUBLE_EQ(despues[1].Peso.Numero(), 100.0);
    // The mirror of the typed 3 is stored as the number 1/3.
    EXPECT_EQ(despues[2].FilaSaaty[1].Numero(), 1.0 / 3);
}

TEST(PesosYEditorDeRequerimientos, SinSubcriteriosEnElModeloElEditorSigueReconociendoLosGrupos)
{
    EstadoLimpio estado;
    DatosModelo modelo = ModeloConTodosLosGrupos();
    EditorRequerimientos editor;
    editor.Cargar(modelo);
    // La ventana principal quita el nivel del modelo y el editor abierto lo sigue.
    EliminarSubcriterios(modelo);
    editor.SubcriteriosQuitadosDelModelo();
    editor.EliminarSubcriteriosDelNodo(editor.tvwArbol.Primero());

    // Estructura tiene ahora Zapatas, Pilotes, Carga, Fachada y Medianera: 1 punto cada uno.
    const SeleccionGrupo grupo{1, 1, -1};
    EdicionPesos e;
    ASSERT_TRUE(e.Cargar(modelo, grupo));
    // The group now holds five indicators, and one point each gives 20 % apiece.
    ASSERT_EQ(e.N(), 5);
    for (int i = 1; i <= 5; ++i)
        e.EscribirPuntuacion(i, QStringLiteral("1"));
    ASSERT_TRUE(e.Guardar(modelo, cPuntuacionDirecta));
    ASSERT_TRUE(editor.TomarPonderacion(modelo, grupo));

    DatosModelo copia = modelo;
    editor.LlenarRequerimientos(copia);
    const DatosCriterio &estructura = copia.Requerimientos[1].Criterios[1];
    ASSERT_EQ(estructura.NumIndicadores.Cuenta(), 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(estructura.Indicadores[i].Peso.Numero(), 20.0) << i;
}

// ---- Sitio del selector de la escala ---------------------------------------------------------

TEST(SelectorSaaty, SeAbreDondeNoTapaLaCeldaYCabeEnLaPantalla)
{
    // A 1000x700 screen and a 760x420 chooser.
    const QRect pantalla(0, 0, 1000, 700);
    const QSize selector(760, 420);
    const struct {
        const char *nombre;
        QRect celda;
        QPoint sitio;
    } casos[] = {
        // Debajo de la celda, separado 4 píxeles.
        {"arriba de la pantalla", {100, 100, 130, 100}, {100, 204}},
        // Debajo no cabe: encima.
        {"abajo de la pantalla", {100, 500, 130, 100}, {100, 76}},
        // Debajo, corrido a la izquierda para no salirse por la derecha.
        {"a la derecha", {900, 50, 100, 60}, {240, 114}},
        // Ni debajo ni encima: a un lado, a la altura de la celda.
        {"en medio, a la derecha", {800, 200, 100, 100}, {36, 200}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        const QPoint sitio = LugarDelSelector(c.celda, selector, pantalla);
        EXPECT_EQ(sitio, c.sitio);
        // Whatever spot is chosen, the chooser never covers the cell.
        EXPECT_FALSE(QRect(sitio, selector).intersects(c.celda));
    }
}
