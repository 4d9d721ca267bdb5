/*
 * Tests for ComprobarModelo, which walks a model and returns a list of report lines (text, type,
 * key) plus error and warning totals. The list opens with the two total lines and a blank line,
 * then one section per check, each split into per-level blocks that end in a blank line. Each test
 * starts from ModeloLimpio, changes one part of the tree or of an indicator's value function, and
 * compares either the whole list or the section that Bloque pulls out by its title. The expected
 * lines are written as text and key pairs through the small builders below. The later tests cover
 * splitting a key, looking a label up in a model, and a single count rule for optional
 * subindicators that must hold in memory and after a save and reload.
 */
#include "ModelosComprobacion.h"

#include "compilation/Comprobacion.h"
#include "CarpetaTemporal.h"
#include "model/ArchivoModelo.h"
#include "report/ContenidoInforme.h"
#include "valuefunctions/SubindicadoresOptativos.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Que los fallos muestren las líneas legibles.
void PrintTo(const LineaComprobacion &l, std::ostream *os)
{
    *os << "{\"" << l.Texto.toStdString() << "\", " << static_cast<int>(l.Tipo) << ", \""
        << l.Clave.toStdString() << "\"}";
}

namespace {

// Section titles exactly as the checker writes them; Bloque finds a section by matching this text,
// so any change to the checker's wording has to be made here too.
const QString kTitComp = QStringLiteral("COMPROBACION DE REPETICION DE NOMBRES EN COMPONENTES");
const QString kTitReq = QStringLiteral("COMPROBACION DE REPETICION DE NOMBRES EN REQUERIMIENTOS");
const QString kTitPesos = QStringLiteral("COMPROBACION DE PESOS NULOS");
const QString kTitCons = QStringLiteral("COMPROBACION DE MATRICES NO CONSISTENTES");
const QString kTitFun = QStringLiteral("COMPROBACION DE FUNCIONES DE VALOR");
const QString kTitRamas = QStringLiteral("COMPROBACION DE RAMAS INCOMPLETAS");
// Closing line of a level that has no errors. RamasIncompletas shows it also follows a level that
// has only warnings, so it marks the absence of errors, not the absence of lines.
const QString S = QStringLiteral("     <sin errores>");

// Error and warning lines carry a five-space indent and a label; lines are compared as whole
// strings, so the indent is part of the expected text.
QString E(const QString &t) { return QStringLiteral("     Error: ") + t; }
QString A(const QString &t) { return QStringLiteral("     Aviso: ") + t; }
// Level heading, for example Niv("criterios") gives "** nivel de criterios **".
QString Niv(const char *plural) { return QStringLiteral("** nivel de %1 **").arg(QLatin1String(plural)); }

// Recounts the lines of one type by scanning the whole list, so the totals can be checked against
// what is actually listed.
int Contar(const ResultadoComprobacion &r, TipoLinea tipo)
{
    int n = 0;
    for (const LineaComprobacion &l : r.Lineas)
        n += l.Tipo == tipo ? 1 : 0;
    return n;
}

// Los totales deben coincidir con las líneas de error y de aviso de la lista.
void TotalesCuadran(const ResultadoComprobacion &r)
{
    // Totals are recomputed from the lines themselves; a checker that bumps a counter without
    // listing the line, or lists a line without counting it, fails here.
    EXPECT_EQ(r.NumErrores, Contar(r, TipoLinea::Error));
    EXPECT_EQ(r.NumAvisos, Contar(r, TipoLinea::Aviso));
    // Guards the [0] and [1] indexing below; because this is a void helper, a failed ASSERT ends
    // only the helper, not the calling test.
    ASSERT_GE(r.Lineas.size(), 3);
    // The first line holds the warnings total and the second the errors total, in that order.
    EXPECT_EQ(r.Lineas[0].Texto, QStringLiteral("AVISOS TOTALES: %1").arg(r.NumAvisos));
    EXPECT_EQ(r.Lineas[1].Texto, QStringLiteral("ERRORES TOTALES: %1").arg(r.NumErrores));
}

} // namespace

TEST(PruebasComprobacion, ModeloSinProblemasDaLaListaEntera)
{
    // A model with no problems still gets every section and every level, each closed by the
    // no-errors line and a blank line.
    const ResultadoComprobacion r = ComprobarModelo(ModeloLimpio());
    EXPECT_EQ(r.NumErrores, 0);
    EXPECT_EQ(r.NumAvisos, 0);
    // No subcriteria level appears anywhere, because the clean model has none, and the
    // value-function section has only the indicator level.
    const auto esperada = Lineas({
        {QStringLiteral("AVISOS TOTALES: 0"), {}},
        {QStringLiteral("ERRORES TOTALES: 0"), {}},
        {{}, {}},
        {QStringLiteral("COMPROBACION DEL CICLO DE VIDA"), {}}, {S, {}}, {{}, {}},
        {QStringLiteral("COMPROBACION DE EXISTENCIA DE COMPONENTES"), {}}, {S, {}}, {{}, {}},
        {kTitComp, {}},
        {Niv("componentes"), {}}, {S, {}}, {{}, {}},
        {Niv("opciones"), {}}, {S, {}}, {{}, {}},
        {QStringLiteral("COMPROBACION DE EXISTENCIA DE REQUERIMIENTOS"), {}}, {S, {}}, {{}, {}},
        {kTitReq, {}},
        {Niv("requerimientos"), {}}, {S, {}}, {{}, {}},
        {Niv("criterios"), {}}, {S, {}}, {{}, {}},
        {Niv("indicadores"), {}}, {S, {}}, {{}, {}},
        {kTitPesos, {}},
        {Niv("requerimientos"), {}}, {S, {}}, {{}, {}},
        {Niv("criterios"), {}}, {S, {}}, {{}, {}},
        {Niv("indicadores"), {}}, {S, {}}, {{}, {}},
        {kTitCons, {}},
        {Niv("requerimientos"), {}}, {S, {}}, {{}, {}},
        {Niv("criterios"), {}}, {S, {}}, {{}, {}},
        {Niv("indicadores"), {}}, {S, {}}, {{}, {}},
        {kTitFun, {}},
        {Niv("indicadores"), {}}, {S, {}}, {{}, {}},
        {kTitRamas, {}},
        {Niv("requerimientos"), {}}, {S, {}}, {{}, {}},
        {Niv("criterios"), {}}, {S, {}}, {{}, {}},
    });
    // Whole-list comparison: adding, dropping or reordering any section or level breaks this test.
    EXPECT_EQ(r.Lineas, esperada);
}

// Etapas y componentes que faltan, con cada forma de recuento vacío; y un modelo sin
// requerimientos.
TEST(PruebasComprobacion, ExistenciaDeEtapasComponentesYRequerimientos)
{
    // The four ways a count can be empty: zero, negative, empty text and an unset value. Each must
    // be read as "none".
    for (const ValorOpcional &vacio : {Num(0), Num(-1), Txt(QString()), ValorOpcional()}) {
        DatosModelo m = ModeloLimpio();
        // Stages and components get the same empty form in each pass, so one iteration exercises
        // both checks.
        m.NumEtapas = vacio;
        m.NumComponentes = vacio;
        const ResultadoComprobacion r = ComprobarModelo(m);
        // A missing stage list or a missing component list is only a warning, which gives two
        // warnings and no errors.
        const auto esperada = Lineas({
            {QStringLiteral("AVISOS TOTALES: 2"), {}},
            {QStringLiteral("ERRORES TOTALES: 0"), {}},
            {{}, {}},
            {QStringLiteral("COMPROBACION DEL CICLO DE VIDA"), {}},
            {A(QStringLiteral("no se han definido etapas del ciclo de vida")), QStringLiteral("SinEta")},
            {{}, {}},
            {QStringLiteral("COMPROBACION DE EXISTENCIA DE COMPONENTES"), {}},
            {A(QStringLiteral("no se han definido componentes")), QStringLiteral("SinCmp")},
            {{}, {}},
            // Sin componentes, sus dos niveles quedan sin errores.
            {kTitComp, {}},
            {Niv("componentes"), {}}, {S, {}}, {{}, {}},
            {Niv("opciones"), {}}, {S, {}}, {{}, {}},
        });
        // Only the leading part is compared; the later sections are the same as for the clean
        // model.
        EXPECT_EQ(r.Lineas.mid(0, esperada.size()), esperada);
        EXPECT_EQ(r.NumErrores, 0);
    }

    // A freshly prepared model has no requirement tree, and that is an error with key SinReq.
    DatosModelo vacio;
    PrepararModeloVacio(vacio);
    const ResultadoComprobacion r = ComprobarModelo(vacio);
    EXPECT_EQ(Bloque(r, QStringLiteral("COMPROBACION DE EXISTENCIA DE REQUERIMIENTOS")),
              Lineas({{QStringLiteral("COMPROBACION DE EXISTENCIA DE REQUERIMIENTOS"), {}},
                      {E(QStringLiteral("no se ha definido arbol de requerimientos")), QStringLiteral("SinReq")},
                      {{}, {}}}));
    // Exactly one error, so none of the per-level checks adds lines for an empty tree.
    EXPECT_EQ(r.NumErrores, 1);
    TotalesCuadran(r);
}

TEST(PruebasComprobacion, NombresRepetidosEnComponentes)
{
    DatosModelo m = ModeloLimpio();
    // The first component serves as a template for four components that differ only in name.
    DatosComponente c = m.Componentes[1];
    // The list is emptied first, so the new components are numbered C1 to C4 in the order they are
    // added.
    m.Componentes.Liberar();
    // Tres nombres iguales sin distinguir mayúsculas dan los pares 1-2, 1-3 y 2-3; un espacio
    // final hace distinto el nombre.
    for (const char *nombre : {"Muro", "MURO", "muro", "Muro "}) {
        c.Nombre = QString::fromUtf8(nombre);
        m.Componentes.Anadir(c);
    }
    // The reference points into the list after the additions, and its subcomponents become O1 to
    // O4: Acero, Árbol, ACERO, árbol. This checks that case folding also covers accented letters.
    DatosComponente &segundo = m.Componentes[2];
    segundo.Subcomponentes.Liberar();
    for (const char *nombre : {"Acero", "Árbol", "ACERO", "árbol"})
        segundo.Subcomponentes.Anadir({QString(), QString::fromUtf8(nombre)});
    // The count fields are updated together with the lists so that both agree on four entries.
    segundo.NumSubcomponentes = 4;
    m.NumComponentes = Num(4);

    const ResultadoComprobacion r = ComprobarModelo(m);
    // Each pair is reported once. The name shown is the first node's spelling ("MURO" for the
    // C2-C3 pair), and the key carries the label of the second node.
    const QString par = QStringLiteral("los nodos %1 y %2 tienen el mismo nombre (%3)");
    EXPECT_EQ(Bloque(r, kTitComp),
              Lineas({
                  {kTitComp, {}},
                  {Niv("componentes"), {}},
                  {E(par.arg(QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("Muro"))), QStringLiteral("CmpRep Co2")},
                  {E(par.arg(QStringLiteral("C1"), QStringLiteral("C3"), QStringLiteral("Muro"))), QStringLiteral("CmpRep Co3")},
                  {E(par.arg(QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral("MURO"))), QStringLiteral("CmpRep Co3")},
                  {{}, {}},
                  {Niv("opciones"), {}},
                  {E(par.arg(QStringLiteral("O1C2"), QStringLiteral("O3C2"), QStringLiteral("Acero"))), QStringLiteral("CmpRep Sc3Co2")},
                  {E(par.arg(QStringLiteral("O2C2"), QStringLiteral("O4C2"), QString::fromUtf8("Árbol"))), QStringLiteral("CmpRep Sc4Co2")},
                  {{}, {}},
              }));
    // Three component pairs plus two option pairs give five errors.
    EXPECT_EQ(r.NumErrores, 5);
    TotalesCuadran(r);
}

TEST(PruebasComprobacion, NombresRepetidosEnRequerimientos)
{
    DatosModelo m = ModeloLimpio();
    // Subcriteria have to be allowed for the subcriteria level to be checked and shown.
    m.PermitirSubcriterios = true;
    // R1 is copied before its subcriteria are added below, so R2 keeps only direct indicators. Its
    // name "coste" clashes with R1's "Coste" when case is ignored.
    DatosRequerimiento segundo = m.Requerimientos[1];
    segundo.Nombre = QStringLiteral("coste");
    // Sus criterios "Obra" y "Uso" repiten los del primero, bajo otro padre: no cuentan.
    // El criterio 2 del requerimiento 1 pasa a tener un subcriterio con dos "Ruido" y, directamente,
    // otro "Ruido" que no es del mismo grupo.
    DatosCriterio &uso = m.Requerimientos[1].Criterios[2];
    DatosSubcriterio sub;
    // Inside S1, I1 "Ruido" and I3 "RUIDO" clash, while "Luz" between them does not.
    sub.Nombre = QStringLiteral("Acústica");
    PonerGrupo(sub.NumIndicadores, sub.Indicadores,
               {Indicador(QStringLiteral("Ruido")), Indicador(QStringLiteral("Luz")),
                Indicador(QStringLiteral("RUIDO"))});
    // S2 starts as a copy of S1 and gets a name that differs only in case and its own indicators,
    // so only the subcriterion names clash and no second indicator pair appears.
    DatosSubcriterio otro = sub;
    otro.Nombre = QStringLiteral("acústica");
    PonerGrupo(otro.NumIndicadores, otro.Indicadores, {Indicador(QStringLiteral("Uno")), Indicador(QStringLiteral("Dos"))});
    PonerGrupo(uso.NumSubcriterios, uso.Subcriterios, {sub, otro});
    // With R2 appended, the requirement count is raised to match.
    m.Requerimientos.Anadir(segundo);
    m.NumRequerimientos = Num(2);

    const ResultadoComprobacion r = ComprobarModelo(m);
    // The indicator message uses a colon before the name, while the other levels use parentheses;
    // both forms are pinned exactly. The criteria level stays clean because the repeated criterion
    // names sit under different parents.
    EXPECT_EQ(Bloque(r, kTitReq),
              Lineas({
                  {kTitReq, {}},
                  {Niv("requerimientos"), {}},
                  {E(QStringLiteral("los nodos R1 y R2 tienen el mismo nombre (Coste)")), QStringLiteral("ReqRep R2")},
                  {{}, {}},
                  {Niv("criterios"), {}}, {S, {}}, {{}, {}},
                  {Niv("subcriterios"), {}},
                  {E(QString::fromUtf8("los nodos S1C2R1 y S2C2R1 tienen el mismo nombre (Acústica)")), QStringLiteral("ReqRep S2C2R1")},
                  {{}, {}},
                  {Niv("indicadores"), {}},
                  {E(QStringLiteral("los nodos I1S1C2R1 y I3S1C2R1 tienen el mismo nombre: Ruido")), QStringLiteral("ReqRep I3S1C2R1")},
                  {{}, {}},
              }));
    // One requirement pair, one subcriterion pair and one indicator pair.
    EXPECT_EQ(r.NumErrores, 3);
    TotalesCuadran(r);

    // Sin permiso, o con permiso pero sin ningún subcriterio, el nivel no aparece.
    DatosModelo sinPermiso = m;
    sinPermiso.PermitirSubcriterios = false;
    DatosModelo sinSubcriterios = ModeloLimpio();
    sinSubcriterios.PermitirSubcriterios = true;
    for (const DatosModelo &caso : {sinPermiso, sinSubcriterios}) {
        const ResultadoComprobacion sin = ComprobarModelo(caso);
        // Every section that has a subcriteria level is checked. The value-function section is
        // left out because it lists only indicators.
        for (const QString &titulo : {kTitReq, kTitPesos, kTitCons, kTitRamas})
            EXPECT_FALSE(Bloque(sin, titulo).contains(Lineas({{Niv("subcriterios"), {}}})[0])) << titulo.toStdString();
    }
}

TEST(PruebasComprobacion, RamasIncompletas)
{
    DatosModelo m = ModeloLimpio();
    m.PermitirSubcriterios = true;
    // Reference into the model, so the PonerGrupo call below replaces R1's criteria in place.
    DatosRequerimiento &r1 = m.Requerimientos[1];
    // C1R1: un solo indicador (aviso). C2R1: sin hijos (error). C3R1: un subcriterio (aviso),
    // que a su vez no tiene indicadores (error). C4R1: recuento negativo de indicadores, que
    // cuenta como ninguno (error).
    DatosCriterio c1 = Criterio(QStringLiteral("A"), {Indicador(QStringLiteral("x"))});
    DatosCriterio c2 = Criterio(QStringLiteral("B"), {});
    // C3 also has two direct indicators, yet the warning counts only its single subcriterion: once
    // subcriteria exist, the subcriterion count is what gets judged.
    DatosCriterio c3 = Criterio(QStringLiteral("C"), {Indicador(QStringLiteral("x")), Indicador(QStringLiteral("y"))});
    DatosSubcriterio vacio;
    vacio.Nombre = QStringLiteral("S");
    vacio.NumIndicadores = Num(0);
    PonerGrupo(c3.NumSubcriterios, c3.Subcriterios, {vacio});
    DatosCriterio c4 = Criterio(QStringLiteral("D"), {Indicador(QStringLiteral("x"))});
    // The count says -1 while the list holds one indicator; the count decides, and a negative
    // count means none.
    c4.NumIndicadores = Num(-1);
    PonerGrupo(r1.NumCriterios, r1.Criterios, {c1, c2, c3, c4});
    // R2: un solo criterio completo (aviso). R3: sin criterios (error); R4: recuento negativo.
    DatosRequerimiento r2 = Requerimiento(QStringLiteral("R2"), {Criterio(QStringLiteral("A"), {Indicador(QStringLiteral("x")), Indicador(QStringLiteral("y"))})});
    DatosRequerimiento r3 = Requerimiento(QStringLiteral("R3"), {});
    DatosRequerimiento r4 = r2;
    // A count stored as text is parsed as a number, so "-1" also means no criteria.
    r4.NumCriterios = Txt(QStringLiteral("-1"));
    m.Requerimientos.Anadir(r2);
    m.Requerimientos.Anadir(r3);
    m.Requerimientos.Anadir(r4);
    // Four requirements with labels R1 to R4, in the order added.
    m.NumRequerimientos = Num(4);

    const ResultadoComprobacion r = ComprobarModelo(m);
    EXPECT_EQ(Bloque(r, kTitRamas),
              Lineas({
                  {kTitRamas, {}},
                  {Niv("requerimientos"), {}},
                  {A(QStringLiteral("el nodo R2 solo tiene un criterio")), QStringLiteral("SinHij R2")},
                  {E(QStringLiteral("el nodo R3 no tiene criterios")), QStringLiteral("SinHij R3")},
                  {E(QStringLiteral("el nodo R4 no tiene criterios")), QStringLiteral("SinHij R4")},
                  {{}, {}},
                  {Niv("criterios"), {}},
                  {A(QStringLiteral("el nodo C1R1 solo tiene un indicador")), QStringLiteral("SinHij C1R1")},
                  {E(QStringLiteral("el nodo C2R1 no tiene subcriterios ni indicadores")), QStringLiteral("SinHij C2R1")},
                  {A(QStringLiteral("el nodo C3R1 solo tiene un subcriterio")), QStringLiteral("SinHij C3R1")},
                  {E(QStringLiteral("el nodo C4R1 no tiene subcriterios ni indicadores")), QStringLiteral("SinHij C4R1")},
                  {{}, {}},
                  {Niv("subcriterios"), {}},
                  {E(QStringLiteral("el nodo S1C3R1 no tiene indicadores")), QStringLiteral("SinHij S1C3R1")},
                  {{}, {}},
              }));
    TotalesCuadran(r);

    // Sin subcriterios permitidos el criterio vacío "no tiene indicadores"; un nivel con sólo
    // avisos sigue terminando en "<sin errores>".
    DatosModelo sin = ModeloLimpio();
    PonerGrupo(sin.Requerimientos[1].NumCriterios, sin.Requerimientos[1].Criterios,
               {Criterio(QStringLiteral("A"), {}), Criterio(QStringLiteral("B"), {Indicador(QStringLiteral("x"))})});
    // r2 from above is reused as R2; it has no subcriteria, so only its single-criterion warning
    // appears.
    sin.Requerimientos.Anadir(r2);
    sin.NumRequerimientos = Num(2);
    // The requirement level has only a warning and still closes with the no-errors line; the
    // criteria level has an error and does not.
    EXPECT_EQ(Bloque(ComprobarModelo(sin), kTitRamas),
              Lineas({
                  {kTitRamas, {}},
                  {Niv("requerimientos"), {}},
                  {A(QStringLiteral("el nodo R2 solo tiene un criterio")), QStringLiteral("SinHij R2")},
                  {S, {}},
                  {{}, {}},
                  {Niv("criterios"), {}},
                  {E(QStringLiteral("el nodo C1R1 no tiene indicadores")), QStringLiteral("SinHij C1R1")},
                  {A(QStringLiteral("el nodo C2R1 solo tiene un indicador")), QStringLiteral("SinHij C2R1")},
                  {{}, {}},
              }));
}

TEST(PruebasComprobacion, PesosNulosYMatricesVacias)
{
    DatosModelo m = ModeloLimpio();
    m.PermitirSubcriterios = true;
    DatosCriterio &obra = m.Requerimientos[1].Criterios[1];
    // Los indicadores de C1R1 sin ningún peso: un error por indicador y uno del grupo.
    for (int i = 1; i <= 2; ++i)
        obra.Indicadores[i].Peso = Txt(QString());
    // En C2R1 sólo falta el peso del segundo: el grupo no da línea. Su subcriterio S1C2R1 con
    // un indicador de peso 0, que es un peso puesto, y otro sin peso.
    DatosCriterio &uso = m.Requerimientos[1].Criterios[2];
    uso.Indicadores[2].Peso = ValorOpcional();
    DatosSubcriterio sub;
    sub.Nombre = QStringLiteral("S");
    PonerGrupo(sub.NumIndicadores, sub.Indicadores, {Indicador(QStringLiteral("a")), Indicador(QStringLiteral("b"))});
    // A weight of 0 is a weight that has been set, so I1S1C2R1 does not get a missing-weight line.
    sub.Indicadores[1].Peso = Num(0);
    sub.Indicadores[2].Peso = ValorOpcional();
    PonerGrupo(uso.NumSubcriterios, uso.Subcriterios, {sub});

    // Order of the indicator lines: the indicators of a criterion's subcriteria come before the
    // criterion's own direct indicators (I2S1C2R1 before I2C2R1).
    const ResultadoComprobacion r = ComprobarModelo(m);
    EXPECT_EQ(Bloque(r, kTitPesos),
              Lineas({
                  {kTitPesos, {}},
                  {Niv("requerimientos"), {}}, {S, {}}, {{}, {}},
                  {Niv("criterios"), {}}, {S, {}}, {{}, {}},
                  {Niv("subcriterios"), {}}, {S, {}}, {{}, {}},
                  {Niv("indicadores"), {}},
                  {E(QStringLiteral("el nodo I1C1R1 tiene peso nulo")), QStringLiteral("PesNul I1C1R1")},
                  {E(QStringLiteral("el nodo I2C1R1 tiene peso nulo")), QStringLiteral("PesNul I2C1R1")},
                  {E(QStringLiteral("el nodo I2S1C2R1 tiene peso nulo")), QStringLiteral("PesNul I2S1C2R1")},
                  {E(QStringLiteral("el nodo I2C2R1 tiene peso nulo")), QStringLiteral("PesNul I2C2R1")},
                  {{}, {}},
              }));
    // Only C1R1 lost every indicator weight, so only its matrix is empty. C2R1 and S1C2R1 each
    // still have one weight set and get no line.
    EXPECT_EQ(Bloque(r, kTitCons),
              Lineas({
                  {kTitCons, {}},
                  {Niv("requerimientos"), {}}, {S, {}}, {{}, {}},
                  {Niv("criterios"), {}}, {S, {}}, {{}, {}},
                  {Niv("subcriterios"), {}}, {S, {}}, {{}, {}},
                  {Niv("indicadores"), {}},
                  {E(QString::fromUtf8("la matriz de pesos de los indicadores del criterio C1R1 está vacía")), QStringLiteral("NoCons IC1R1")},
                  {{}, {}},
              }));
    TotalesCuadran(r);

    // Los grupos vacíos de los otros niveles, con sus textos propios.
    DatosModelo vacios = m;
    // R1 is the only requirement, so clearing its weight leaves the requirement matrix with
    // nothing in it.
    vacios.Requerimientos[1].Peso = ValorOpcional();
    vacios.Requerimientos[1].Criterios[1].Peso = ValorOpcional();
    // S1 is the only subcriterion of C2R1, so clearing its weight empties the subcriteria matrix
    // of C2R1.
    vacios.Requerimientos[1].Criterios[2].Subcriterios[1].Peso = ValorOpcional();
    // I2 of S1C2R1 is already unset, so clearing I1 leaves that subcriterion with no indicator
    // weights.
    vacios.Requerimientos[1].Criterios[2].Subcriterios[1].Indicadores[1].Peso = ValorOpcional();
    const auto bloque = Bloque(ComprobarModelo(vacios), kTitCons);
    // Only membership is checked for each line, not the full block or its order.
    for (const auto &[texto, clave] : {
             std::pair{QString::fromUtf8("la matriz de pesos de los requerimientos está vacía"), QStringLiteral("NoCons R")},
             std::pair{QString::fromUtf8("la matriz de pesos de los criterios del requerimiento R1 está vacía"), QStringLiteral("NoCons CR1")},
             std::pair{QString::fromUtf8("la matriz pesos de los subcriterios del criterio C2R1 está vacía"), QStringLiteral("NoCons SC2R1")},
             std::pair{QString::fromUtf8("la matriz de pesos de los indicadores del subcriterio S1C2R1 está vacía"), QStringLiteral("NoCons IS1C2R1")},
         })
        EXPECT_TRUE(bloque.contains(LineaComprobacion{E(texto), TipoLinea::Error, clave})) << texto.toStdString();
}

// La razón se calcula de nuevo con las filas guardadas de la matriz. Con las filas
// (1, 9, 1/9), (1/9, 1, 9), (9, 1/9, 1) las columnas suman lo mismo, los pesos son iguales y el
// autovalor es 1 + 9 + 1/9 = 10.11: razón (10.11 - 3) / 2 / 0.58 = 6.13 > 0.1.
TEST(PruebasComprobacion, ConsistenciaCalculadaConLasFilasGuardadas)
{
    // Works for any 1-based group whose members carry a stored matrix row and a stored ratio; it
    // writes the three rows described above.
    auto inconsistente = [](auto &grupo) {
        const double filas[3][3] = {{1, 9, 1.0 / 9}, {1.0 / 9, 1, 9}, {9, 1.0 / 9, 1}};
        for (int i = 1; i <= 3; ++i) {
            // Each stored row has to be sized to the group's size before its cells are set.
            grupo[i].FilaSaaty.Dimensionar(3);
            for (int j = 1; j <= 3; ++j)
                grupo[i].FilaSaaty[j] = Num(filas[i - 1][j - 1]);
            // La razón guardada no cuenta: no viene en el archivo.
            grupo[i].RazonConsistencia = ValorOpcional();
        }
    };
    DatosModelo m = ModeloLimpio();
    // Three criteria without indicators; only the criteria matrix of R2 matters for this section.
    DatosRequerimiento r2 = Requerimiento(QStringLiteral("Dos"), {Criterio(QStringLiteral("a"), {}),
                                                                   Criterio(QStringLiteral("b"), {}),
                                                                   Criterio(QStringLiteral("c"), {})});
    inconsistente(r2.Criterios);
    // Un grupo por puntuación directa no avisa aunque sus filas no sean consistentes.
    DatosRequerimiento r3 = r2;
    // With direct scoring on every criterion, the matrix is not judged even though its rows are
    // the inconsistent ones.
    for (int i = 1; i <= 3; ++i)
        r3.Criterios[i].Calculo = cPuntuacionDirecta;
    // Filas consistentes con una razón guardada alta: tampoco avisa.
    DatosRequerimiento r4 = Requerimiento(QStringLiteral("Cuatro"), {Criterio(QStringLiteral("a"), {}), Criterio(QStringLiteral("b"), {})});
    // The stored ratio is 0.5, which is above 0.1, yet it is ignored, and the rows computed from
    // the default matrix are consistent.
    for (int i = 1; i <= 2; ++i)
        r4.Criterios[i].RazonConsistencia = Num(0.5);
    // Una matriz a la que le falta una celda no tiene razón: no avisa.
    DatosRequerimiento r5 = r2;
    // One empty cell in the third row means no ratio can be computed, so there is no warning.
    r5.Criterios[3].FilaSaaty[2] = Txt(QString());
    // Replaces the whole requirement list so that the labels R2 to R5 match the groups built
    // above.
    PonerGrupo(m.NumRequerimientos, m.Requerimientos, {m.Requerimientos[1], r2, r3, r4, r5});

    // Inconsistency is a warning rather than an error, so the criteria level still closes with the
    // no-errors line.
    const ResultadoComprobacion r = ComprobarModelo(m);
    EXPECT_EQ(Bloque(r, kTitCons),
              Lineas({
                  {kTitCons, {}},
                  {Niv("requerimientos"), {}}, {S, {}}, {{}, {}},
                  {Niv("criterios"), {}},
                  {A(QStringLiteral("la matriz de criterios del requerimiento R2 no es consistente (consistencia > 0.1)")), QStringLiteral("NoCons CR2")},
                  {S, {}}, {{}, {}},
                  {Niv("indicadores"), {}}, {S, {}}, {{}, {}},
              }));
    // Only R2 warns out of the four variants.
    EXPECT_EQ(r.NumAvisos, 1);
    TotalesCuadran(r);
}

namespace {

// Un caso de la comprobación de funciones: la función del indicador y los finales esperados.
struct CasoFuncion {
    // Case label, streamed with each failure to identify the case.
    const char *nombre;
    DatosFuncionValor funcion;
    // Message endings expected after "el nodo I1C2R1", in order; an empty list means the indicator
    // is clean.
    QStringList finales;
};

// Endings that the checker appends to the node label. The check at 931 joins them with the fixed
// prefix.
const QString kSin = QStringLiteral(" no tiene funcion de valor asignada");
const QString kCab = QStringLiteral(" tiene una funcion de valor sin unidades, incompleta o con valores incorrectos");
const QString kInc = QStringLiteral(" tiene una funcion de valor incompleta o con valores incorrectos");
const QString kMin = QString::fromUtf8(" tiene una funcion de valor de tipo escalón con el mínimo diferente de 0");
const QString kMax = QString::fromUtf8(" tiene una funcion de valor de tipo escalón con el máximo diferente de 1");
const QString kPun = QString::fromUtf8(" tiene una funcion de valor de tipo 'puntuación' incompleta");

// Takes the function by value, applies the change and returns the copy, so a case can describe a
// variant inline without touching the base function.
DatosFuncionValor Con(DatosFuncionValor f, const std::function<void(DatosFuncionValor &)> &cambio)
{
    cambio(f);
    return f;
}

// Every element gets a name and yes/no values, but only numeric elements get a range. The
// "booleana sin mínimo ni máximo" case shows that boolean elements need none.
DatosElementoPuntuacion Elemento(qint32 tipo)
{
    DatosElementoPuntuacion e;
    e.Tipo = tipo;
    e.Nombre = QStringLiteral("e");
    e.ValorNo = Num(0);
    e.ValorSi = Num(10);
    if (tipo == pNumerica) {
        e.Minimo = Num(0);
        e.Maximo = Num(5);
    }
    return e;
}

DatosFuncionValor Puntuacion()
{
    // Starts from the continuous function so that the header fields (unit, reference points) are
    // complete before the type is switched.
    DatosFuncionValor f = Continua();
    f.Tipo = fPuntuacion;
    f.Elementos.Anadir(Elemento(pBooleana));
    f.Elementos.Anadir(Elemento(pNumerica));
    return f;
}

// Copies only the fields that an optional subindicator's function holds; scoring elements and
// nested optionals are not carried over.
DatosFuncionOptativa Optativa(const DatosFuncionValor &f)
{
    DatosFuncionOptativa o;
    o.Tipo = f.Tipo;
    o.Unidad = f.Unidad;
    o.LimiteInferior = f.LimiteInferior;
    o.LimiteSuperior = f.LimiteSuperior;
    o.ReferenciaMinima = f.ReferenciaMinima;
    o.ReferenciaMaxima = f.ReferenciaMaxima;
    o.C = f.C;
    o.K = f.K;
    o.P = f.P;
    o.Intervalos = f.Intervalos;
    return o;
}

// Builds an optional-subindicators function from name and function pairs, with the given number of
// selectable items.
DatosFuncionValor Optativos(std::initializer_list<DatosIndicadorOptativo> items, qint16 seleccionables)
{
    DatosFuncionValor f;
    f.Tipo = fOptativos;
    f.NumSeleccionables = seleccionables;
    for (const auto &i : items)
        f.Optativos.Anadir(i);
    return f;
}

} // namespace

TEST(PruebasComprobacion, FuncionesDeValor)
{
    const std::vector<CasoFuncion> casos = {
        {"completa continua", Continua(), {}},
        {"completa escalonada, valores en cualquier orden", Con(Escalon(), [](auto &f) {
             // The step values are swapped end to end, and the function still counts as complete,
             // so the 0 minimum and 1 maximum are found among the values, not taken by position.
             f.Intervalos[1].Valor = Num(1);
             f.Intervalos[3].Valor = Num(0);
         }), {}},
        {"completa de puntuación; booleana sin mínimo ni máximo", Puntuacion(), {}},
        {"tipo 0 con todo lo demás puesto", Con(Continua(), [](auto &f) { f.Tipo = fNinguna; }), {kSin}},
        {"tipo desconocido", Con(Continua(), [](auto &f) { f.Tipo = 7; }), {}},
        {"continua sin unidad ni K: una sola línea", Con(Continua(), [](auto &f) {
             f.Unidad.clear();
             f.K = Txt(QString());
         }), {kCab}},
        {"puntos iguales", Con(Continua(), [](auto &f) { f.ReferenciaMaxima = Num(0); }), {kCab}},
        {"sin punto de máxima", Con(Continua(), [](auto &f) { f.ReferenciaMaxima = ValorOpcional(); }), {kCab}},
        // La curva pide K y P mayores que 0 y C entre los puntos y distinto del de mínima.
        {"K = 0", Con(Continua(), [](auto &f) { f.K = Num(0); }), {kCab}},
        {"P = 0", Con(Continua(), [](auto &f) { f.P = Num(0); }), {kCab}},
        {"C en el punto de mínima", Con(Continua(), [](auto &f) { f.C = Num(0); }), {kCab}},
        {"C fuera de los puntos", Con(Continua(), [](auto &f) { f.C = Num(11); }), {kCab}},
        {"C sin poner", Con(Continua(), [](auto &f) { f.C = Txt(QString()); }), {kCab}},
        {"C = 0 entre puntos -10 y 10 es válido", Con(Continua(), [](auto &f) {
             f.ReferenciaMinima = Num(-10);
             f.C = Num(0);
         }), {}},
        {"decreciente con C en el punto de máxima", Con(Continua(), [](auto &f) {
             f.ReferenciaMinima = Num(10);
             f.ReferenciaMaxima = Num(0);
             f.C = Num(0);
         }), {}},
        {"escalón de 0.1 a 1", Con(Escalon(), [](auto &f) { f.Intervalos[1].Valor = Num(0.1); }), {kMin}},
        {"escalón de 0 a 0.9", Con(Escalon(), [](auto &f) { f.Intervalos[3].Valor = Num(0.9); }), {kMax}},
        {"escalón de 0.2 a 0.8", Con(Escalon(), [](auto &f) {
             f.Intervalos[1].Valor = Num(0.2);
             f.Intervalos[3].Valor = Num(0.8);
         }), {kMin, kMax}},
        {"escalón con un tramo sin Hasta: sólo la línea de incompleta", Con(Escalon(), [](auto &f) {
             f.Intervalos[2].Hasta = Txt(QString());
             f.Intervalos[1].Valor = Num(0.3);
         }), {kInc}},
        {"escalón sin unidad y de 0.1 a 1", Con(Escalon(), [](auto &f) {
             f.Unidad.clear();
             f.Intervalos[1].Valor = Num(0.1);
         }), {kCab, kMin}},
        {"escalón con los dos puntos iguales", Con(Escalon(), [](auto &f) {
             f.ReferenciaMinima = Num(20);
         }), {kCab}},
        {"escalón sin intervalos", Con(Escalon(), [](auto &f) { f.Intervalos.Liberar(); }),
         {QString::fromUtf8(" tiene una funcion de valor de tipo escalón sin intervalos")}},
        {"escalón con un hueco entre tramos", Con(Escalon(), [](auto &f) { f.Intervalos[2].Desde = Txt(QStringLiteral("=6")); }),
         {QString::fromUtf8(" tiene una funcion de valor de tipo escalón con intervalos desordenados, solapados, "
                            "discontinuos o fuera de los límites de validez")}},
        {"escalón con tramos solapados por los signos", Con(Escalon(), [](auto &f) { f.Intervalos[1].Hasta = Txt(QStringLiteral("=5")); }),
         {QString::fromUtf8(" tiene una funcion de valor de tipo escalón con intervalos desordenados, solapados, "
                            "discontinuos o fuera de los límites de validez")}},
        {"escalón con los tramos desordenados", Con(Escalon(), [](auto &f) { std::swap(f.Intervalos[1], f.Intervalos[3]); }),
         {QString::fromUtf8(" tiene una funcion de valor de tipo escalón con intervalos desordenados, solapados, "
                            "discontinuos o fuera de los límites de validez")}},
        {"escalón que no llega al límite superior", Con(Escalon(), [](auto &f) { f.LimiteSuperior = Txt(QStringLiteral("=30")); }),
         {QString::fromUtf8(" tiene una funcion de valor de tipo escalón con intervalos desordenados, solapados, "
                            "discontinuos o fuera de los límites de validez")}},
        {"escalón con límites que encajan", Con(Escalon(), [](auto &f) {
             f.LimiteInferior = Txt(QStringLiteral("<0"));
             f.LimiteSuperior = Txt(QStringLiteral(">20"));
         }), {}},
        {"puntuación con dos elementos incompletos", Con(Puntuacion(), [](auto &f) {
             f.Elementos[1].ValorSi = Txt(QString());
             f.Elementos[2].Minimo = ValorOpcional();
         }), {kPun, kPun}},
        {"puntuación sin unidad y con un elemento sin nombre", Con(Puntuacion(), [](auto &f) {
             f.Unidad.clear();
             f.Elementos[1].Nombre.clear();
         }), {kCab, kPun}},
        {"puntuación sin elementos", Con(Puntuacion(), [](auto &f) { f.Elementos.Liberar(); }),
         {QString::fromUtf8(" tiene una funcion de valor de tipo 'puntuación' sin elementos de puntuación")}},
        {"optativos correctos", Optativos({{QStringLiteral("A"), Optativa(Continua())}, {QStringLiteral("B"), Optativa(Escalon())}}, 1), {}},
        {"optativos: un único subindicador sin nombre ni función es ninguno", Optativos({{QString(), DatosFuncionOptativa{}}}, 0),
         {QString::fromUtf8(" tiene una funcion de valor de indicadores optativos sin ningún indicador optativo")}},
        // El editor lo conserva al abrirlo: es un subindicador, y se comprueba como tal.
        {"optativos: un único subindicador sin nombre pero con función es uno", Optativos({{QString(), Optativa(Continua())}}, 0), {}},
        {"optativos: un único subindicador sin nombre con función incompleta",
         Optativos({{QString(), Optativa(Con(Continua(), [](auto &f) { f.K = Num(0); }))}}, 0),
         {QStringLiteral(" tiene el indicador optativo 1 () con una funcion de valor sin unidades, incompleta o con valores incorrectos")}},
        {"optativos: tantos seleccionables como subindicadores", Optativos({{QStringLiteral("A"), Optativa(Continua())}, {QStringLiteral("B"), Optativa(Continua())}}, 2),
         {QString::fromUtf8(" tiene una funcion de valor de indicadores optativos con un número de seleccionables incorrecto")}},
        {"optativos: seleccionables negativos", Optativos({{QStringLiteral("A"), Optativa(Continua())}}, -1),
         {QString::fromUtf8(" tiene una funcion de valor de indicadores optativos con un número de seleccionables incorrecto")}},
        {"optativos: cada subindicador con las pruebas de su tipo",
         Optativos({{QStringLiteral("A"), Optativa(Con(Continua(), [](auto &f) { f.K = Num(0); }))},
                    {QStringLiteral("B"), Optativa(Con(Escalon(), [](auto &f) { f.Intervalos[3].Valor = Num(0.5); }))},
                    {QStringLiteral("C"), DatosFuncionOptativa{}},
                    {QStringLiteral("D"), Optativa(Con(Escalon(), [](auto &f) { f.Intervalos.Liberar(); }))}},
                   0),
         {QStringLiteral(" tiene el indicador optativo 1 (A) con una funcion de valor sin unidades, incompleta o con valores incorrectos"),
          QString::fromUtf8(" tiene el indicador optativo 2 (B) con una funcion de valor de tipo escalón con el máximo diferente de 1"),
          QStringLiteral(" tiene el indicador optativo 3 (C) sin funcion de valor asignada"),
          QString::fromUtf8(" tiene el indicador optativo 4 (D) con una funcion de valor de tipo escalón sin intervalos")}},
    };
    // Each case puts its function on I1C2R1 of an otherwise clean model and builds the expected
    // block: title, level, one error per ending or the no-errors line, then a blank line.
    for (const CasoFuncion &caso : casos) {
        DatosModelo m = ModeloLimpio();
        m.Requerimientos[1].Criterios[2].Indicadores[1].FuncionValor = caso.funcion;
        const ResultadoComprobacion r = ComprobarModelo(m);
        QList<LineaComprobacion> esperada = Lineas({{kTitFun, {}}, {Niv("indicadores"), {}}});
        for (const QString &final : caso.finales)
            esperada += Lineas({{E(QStringLiteral("el nodo I1C2R1") + final), QStringLiteral("FunVal I1C2R1")}});
        if (caso.finales.isEmpty())
            esperada += Lineas({{S, {}}});
        esperada += Lineas({{{}, {}}});
        EXPECT_EQ(Bloque(r, kTitFun), esperada) << caso.nombre;
        // The error total must equal the number of endings, so no other section is disturbed by
        // the change.
        EXPECT_EQ(r.NumErrores, caso.finales.size()) << caso.nombre;
    }
}

// Cuántos subindicadores optativos tiene un indicador lo dice una sola regla para el editor al
// abrirlo, la comprobación y el informe, también después de guardar el modelo y volver a leerlo.
// El caso que importa es el registro que escribe el editor con el recuento a 0: un único
// subindicador sin nombre y en blanco, que es "ninguno" (nunca "Totales: 1" ni "1. ").
TEST(PruebasComprobacion, UnaSolaReglaParaLosOptativosDeUnIndicador)
{
    const QString kSinOptativos =
        QString::fromUtf8(" tiene una funcion de valor de indicadores optativos sin ningún indicador optativo");
    struct Caso {
        const char *nombre;
        std::function<DatosFuncionValor()> funcion;
        // Number of subindicators that the editor, the report and the check should all see.
        int total;       // subindicadores a la vista de todos
        bool sinNinguno; // la comprobación dice que no tiene ninguno
    };
    const std::vector<Caso> casos = {
        {"guardado por el editor con 0 subindicadores", [] {
             DatosFuncionValor f;
             ListaBase1<DatosFuncionOptativa> copias;
             RedimensionarCopias(copias, 0);
             GuardarOptativosEnFuncion(f, {}, 0, copias);
             return f;
         }, 0, true},
        {"leído de un archivo con _OPT_NUM = 0", [] {
             DatosFuncionValor f;
             f.Tipo = fOptativos;
             return f;
         }, 0, true},
        {"un único subindicador sin nombre pero con función", [] {
             return Optativos({{QString(), Optativa(Continua())}}, 0);
         }, 1, false},
        {"guardado por el editor con 2 subindicadores", [] {
             DatosFuncionValor f;
             ListaBase1<DatosFuncionOptativa> copias;
             RedimensionarCopias(copias, 2);
             copias[1] = Optativa(Continua());
             copias[2] = Optativa(Escalon());
             GuardarOptativosEnFuncion(f, {QStringLiteral("A"), QStringLiteral("B")}, 1, copias);
             return f;
         }, 2, false},
    };
    // One temporary folder for all cases; each case overwrites the same file.
    CarpetaProgramaTemporal carpeta;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        DatosModelo m = ModeloLimpio();
        m.Requerimientos[1].Criterios[2].Indicadores[1].FuncionValor = caso.funcion();
        // Lo mismo antes y después de pasar por el archivo.
        const QString ruta = carpeta.Raiz() + QStringLiteral("/optativos.zvm");
        // GuardarModelo takes the model by non-const reference, so a copy is saved and m stays as
        // built for the in-memory pass.
        DatosModelo copia = m;
        ASSERT_TRUE(GuardarModelo(copia, ruta));
        DatosModelo leido;
        PrepararModeloVacio(leido);
        ASSERT_EQ(CargarModelo(leido, ruta), ResultadoCarga::Correcto);

        // Every expectation runs twice, on the built model and on the one read back, so a save and
        // reload cannot change the count.
        for (const DatosModelo *modelo : {&m, &leido}) {
            SCOPED_TRACE(modelo == &m ? "en memoria" : "leído del archivo");
            const DatosFuncionValor &f = modelo->Requerimientos[1].Criterios[2].Indicadores[1].FuncionValor;
            // El editor, al abrirlo, muestra tantas descripciones como subindicadores.
            EXPECT_EQ(OptativosDeFuncion(f).Descripciones.size(), caso.total);
            // El informe da el total y una línea numerada por subindicador.
            EntradasInforme informe;
            EscribirIndicadoresOptativos(informe, f);
            const QString texto = TextoPlano(informe);
            EXPECT_TRUE(texto.startsWith(QStringLiteral("INDICADORES OPTATIVOS\nTotales: %1\n").arg(caso.total)))
                << texto.toStdString();
            // The numbered lines must appear exactly up to the total: "1. " only when there is at
            // least one, "2. " only when there are two.
            EXPECT_EQ(texto.contains(QStringLiteral("\n1. ")), caso.total >= 1) << texto.toStdString();
            EXPECT_EQ(texto.contains(QStringLiteral("\n2. ")), caso.total >= 2) << texto.toStdString();
            if (caso.total == 0) {
                // With none, the whole report text is pinned, including the zero selectables and
                // the trailing blank lines.
                EXPECT_EQ(texto, QStringLiteral("INDICADORES OPTATIVOS\nTotales: 0\nSeleccionables: 0\n\n\n"));
            }
            // La comprobación dice "sin ningún indicador optativo" justo cuando no hay ninguno.
            const QList<LineaComprobacion> bloque = Bloque(ComprobarModelo(*modelo), kTitFun);
            // Looks for the exact "no optional subindicator" error anywhere in the functions
            // block.
            const bool dice = std::any_of(bloque.begin(), bloque.end(), [&](const LineaComprobacion &l) {
                return l.Texto == E(QStringLiteral("el nodo I1C2R1") + kSinOptativos);
            });
            EXPECT_EQ(dice, caso.sinNinguno);
        }
    }
}

// Los indicadores se visitan en el orden del árbol, con el código completo en la clave.
TEST(PruebasComprobacion, FuncionesDeValorEnOrdenDelArbol)
{
    // C2R1 gets two subcriteria ahead of its direct indicators, and indicators without a function
    // are placed at every level to show the visiting order.
    DatosModelo m = ModeloLimpio();
    DatosCriterio &uso = m.Requerimientos[1].Criterios[2];
    DatosSubcriterio s1;
    PonerGrupo(s1.NumIndicadores, s1.Indicadores,
               {Indicador(QStringLiteral("a")), Indicador(QStringLiteral("b")), Indicador(QStringLiteral("c"), DatosFuncionValor{})});
    DatosSubcriterio s2;
    PonerGrupo(s2.NumIndicadores, s2.Indicadores, {Indicador(QStringLiteral("d"), DatosFuncionValor{})});
    PonerGrupo(uso.NumSubcriterios, uso.Subcriterios, {s1, s2});
    uso.Indicadores[2].FuncionValor = DatosFuncionValor{};
    m.Requerimientos[1].Criterios[1].Indicadores[1].FuncionValor = DatosFuncionValor{};

    // Expected order: R1's first criterion, then C2R1's subcriteria in order, then C2R1's direct
    // indicators, with the full label in each key.
    EXPECT_EQ(Bloque(ComprobarModelo(m), kTitFun),
              Lineas({
                  {kTitFun, {}},
                  {Niv("indicadores"), {}},
                  {E(QStringLiteral("el nodo I1C1R1") + kSin), QStringLiteral("FunVal I1C1R1")},
                  {E(QStringLiteral("el nodo I3S1C2R1") + kSin), QStringLiteral("FunVal I3S1C2R1")},
                  {E(QStringLiteral("el nodo I1S2C2R1") + kSin), QStringLiteral("FunVal I1S2C2R1")},
                  {E(QStringLiteral("el nodo I2C2R1") + kSin), QStringLiteral("FunVal I2C2R1")},
                  {{}, {}},
              }));
}

TEST(PruebasComprobacion, PartesDeUnaClave)
{
    // The key splits at its first space into a type and a label.
    EXPECT_EQ(TipoDeClave(QStringLiteral("FunVal I3S1C2R1")), QStringLiteral("FunVal"));
    EXPECT_EQ(EtiquetaDeClave(QStringLiteral("FunVal I3S1C2R1")), QStringLiteral("I3S1C2R1"));
    // A key with no space is all type and has an empty label; an empty key gives an empty type.
    EXPECT_EQ(TipoDeClave(QStringLiteral("SinEta")), QStringLiteral("SinEta"));
    EXPECT_EQ(EtiquetaDeClave(QStringLiteral("SinEta")), QString());
    EXPECT_EQ(TipoDeClave(QString()), QString());
}

// Una etiqueta de una lista antigua puede nombrar un nodo que ya no está.
TEST(PruebasComprobacion, EtiquetaEnModelo)
{
    DatosModelo m = ModeloLimpio();
    DatosSubcriterio sub;
    PonerGrupo(sub.NumIndicadores, sub.Indicadores, {Indicador(QStringLiteral("a"))});
    PonerGrupo(m.Requerimientos[1].Criterios[2].NumSubcriterios, m.Requerimientos[1].Criterios[2].Subcriterios, {sub});
    // Component labels resolve too: the clean model has component 1 with at least two options.
    for (const char *si : {"R1", "C2R1", "I2C1R1", "S1C2R1", "I1S1C2R1", "Co1", "Sc2Co1"})
        EXPECT_TRUE(EtiquetaEnModelo(m, QLatin1String(si))) << si;
    // Rejected labels: indexes past the end (R2, C3R1, Co2), a subcriterion under a criterion with
    // none (S1C1R1), a level skipped (IR1, I1R1), zero or zero-padded indexes (R0, R01), a missing
    // number (Co), and an index too large for an int, which must not wrap round to a valid one.
    for (const char *no : {"R2", "C3R1", "I3C1R1", "S2C2R1", "I2S1C2R1", "S1C1R1", "Co2", "Sc3Co1",
                           "IR1", "I1R1", "R0", "R01", "", "M", "Co", "R99999999999"})
        EXPECT_FALSE(EtiquetaEnModelo(m, QLatin1String(no))) << no;
}

// Las cuentas no se quedan en 32767: 33.000 indicadores sin función dan 33.000 errores.
TEST(PruebasComprobacion, CuentasMayoresQue32767)
{
    DatosModelo m = ModeloLimpio();
    DatosCriterio &obra = m.Requerimientos[1].Criterios[1];
    // The clean criterion's indicators are dropped so that only the generated ones are counted.
    obra.Indicadores.Liberar();
    for (int i = 1; i <= 33000; ++i) {
        DatosIndicador ind = Indicador(QStringLiteral("i%1").arg(i), DatosFuncionValor{});
        // Each indicator gets a weight so the weight checks stay quiet and every error comes from
        // the missing functions.
        ind.Peso = Num(1);
        obra.Indicadores.Anadir(ind);
    }
    // The count field has to match the list, since a count that says fewer would hide indicators.
    obra.NumIndicadores = Num(33000);
    const ResultadoComprobacion r = ComprobarModelo(m);
    EXPECT_EQ(r.NumErrores, 33000);
    // The total line prints the full number, not a value clipped or wrapped at 16 bits.
    EXPECT_EQ(r.Lineas[1].Texto, QStringLiteral("ERRORES TOTALES: 33000"));
}
