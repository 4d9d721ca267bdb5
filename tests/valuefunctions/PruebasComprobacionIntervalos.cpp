/*
 * Table-driven tests for the step-function interval checks. ValidarCeldaIntervalo judges one
 * edited cell against the other rows and the limits, and MensajeFalloCelda turns its FalloCelda
 * into a message request. ComprobarIntervalos checks a whole list, given as rows or as stored
 * records, and returns each finding with its interval number; MensajeProblemaIntervalos then
 * prefixes that number. PuntosDeEscalones derives the points where R(x) is lowest and highest.
 * Rows are CeldasIntervalo triples of start, end and R(x) texts, and expected messages are
 * compared word for word.
 */
#include "EstadoLimpio.h"
#include "valuefunctions/ComprobacionIntervalos.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Reads the literals as UTF-8, so accented texts compare equal to the messages.
QString S(const char *t) { return QString::fromUtf8(t); }

CeldasIntervalo Fila(const char *desde, const char *hasta, const char *valor)
{
    return {S(desde), S(hasta), S(valor)};
}

// Every cell message and most list messages share this title.
const QString kTitulo = S("ORVEX: función de valor");

// Los textos de los mensajes de las celdas, tal cual.
const QString V1 = S("El valor introducido debe ser un número.");
const QString V2 = S("El valor inicial del primer intervalo tiene que ser 0 o 1.");
const QString V3 = S("El valor final del último intervalo tiene que ser 0 o 1.");
const QString V4 = S("El valor introducido debe estar entre 0 y 1.");
const QString V5 = S("Falta introducir el signo de intervalo (=, < o >).");
const QString V6 = S("El valor a introducir debe de ser un número precedido del símbolo de intervalo (=, < o >).");
const QString V7 = S("Si el intervalo inicial ha de ser abierto hacia la izquierda y con valor R(X) = 1, no "
                     "puede existir límite inferior.\nPara modificarlo, deje vacío su valor, elimine el "
                     "límite y vuelva a escribirlo.");
const QString V8 = S("El valor inicial de un intervalo debe de ser el mismo que el valor final del intervalo "
                     "anterior, con el símbolo correspondiente según sea abierto o cerrado (=, > o <)\r\r"
                     "El valor final de un intervalo debe de ser el mismo que el valor inicial del intervalo "
                     "posterior, con el símbolo correspondiente según sea abierto o cerrado (=, > o <)");
const QString V9 = S("El símbolo del valor inicial del intervalo (abierto o cerrado) no es consecuente con "
                     "el símbolo del valor final del intervalo anterior.");
const QString V10 = S("Si el intervalo final ha de ser abierto hacia la derecha y con valor R(X) = 1, no "
                      "puede existir límite superior.\nPara modificarlo, deje vacío su valor, elimine el "
                      "límite y vuelva a escribirlo.");
const QString V11 = S("El símbolo del valor inicial del intervalo (abierto o cerrado) no es consecuente con "
                      "el símbolo del valor final del intervalo posterior.");

// One edit of one cell. Rows and columns count from 1: column 1 is the start, 2 the end and 3 the
// R(x) value.
struct CasoCelda {
    const char *nombre;
    QList<CeldasIntervalo> filas;
    int fila;
    int columna;
    const char *texto;
    const char *limiteInferior;
    const char *limiteSuperior;
    // When fallo is Ninguno the message is not checked.
    FalloCelda fallo;
    QString mensaje; // vacío si se acepta
};

// Filas de partida: la fila 1 acaba en <5 y la 2 en =10.
const QList<CeldasIntervalo> kAbierta = {Fila("=0", "<5", "0"), Fila("", "=10", "1")};
// La fila 1 acaba en =5.
const QList<CeldasIntervalo> kCerrada = {Fila("=0", "=5", "0"), Fila("", "=10", "1")};
// La fila 2 empieza en =5.
const QList<CeldasIntervalo> kEmpiezaEn5 = {Fila("=0", "", "0"), Fila("=5", "=10", "1")};
// Three steps 0, 0.5 and 1. The middle row may take any value in 0..1, while the first and last
// rows must be 0 or 1.
const QList<CeldasIntervalo> kTres = {Fila("=0", "<5", "0"), Fila("=5", "<10", "0.5"), Fila("=10", "=100", "1")};

// After an open end "<5" only "=5" continues; after a closed end "=5" only ">5" does. A start is
// checked against the previous end only when the row's own end is filled, so "=7" after "<5"
// passes with an empty end. Ends are compared as numbers, so "<5.0" fits "=5". A first row open on
// the left with R(x) 1, or a last row open on the right with R(x) 1, is refused once the matching
// limit exists. A single interval counts as the first row for R(x).
const CasoCelda kCasosCelda[] = {
    {"texto vacío", kAbierta, 2, 1, "", "", "", FalloCelda::Ninguno, {}},
    {"desde contiguo", kAbierta, 2, 1, "=5", "", "", FalloCelda::Ninguno, {}},
    {"desde con signo no consecuente", kAbierta, 2, 1, ">5", "", "", FalloCelda::SignoDesdeIncoherente, V9},
    {"desde con otro número", kAbierta, 2, 1, "=6", "", "", FalloCelda::NoContiguos, V8},
    {"desde igual a su hasta", kAbierta, 2, 1, "=10", "", "", FalloCelda::NoContiguos, V8},
    {"tras =5 hace falta >5", kCerrada, 2, 1, ">5", "", "", FalloCelda::Ninguno, {}},
    {"tras =5 no vale =5", kCerrada, 2, 1, "=5", "", "", FalloCelda::SignoDesdeIncoherente, V9},
    {"sin hasta propio vale cualquiera", {Fila("=0", "<5", "0"), Fila("", "", "1")}, 2, 1, "=7", "", "",
     FalloCelda::Ninguno, {}},
    {"hasta contiguo", kEmpiezaEn5, 1, 2, "<5", "", "", FalloCelda::Ninguno, {}},
    {"hasta con signo no consecuente", kEmpiezaEn5, 1, 2, "=5", "", "", FalloCelda::SignoHastaIncoherente, V11},
    {"hasta con otro número", kEmpiezaEn5, 1, 2, "<6", "", "", FalloCelda::NoContiguos, V8},
    {"los extremos se comparan como números", kEmpiezaEn5, 1, 2, "<5.0", "", "", FalloCelda::Ninguno, {}},
    {"sin signo", kAbierta, 2, 1, "5", "", "", FalloCelda::FaltaSigno, V5},
    {"signo y letra", kAbierta, 2, 1, "=x", "", "", FalloCelda::ExtremoNoNumerico, V6},
    {"signo solo", kAbierta, 2, 1, "=", "", "", FalloCelda::ExtremoNoNumerico, V6},
    {"abierto al principio con R(x) 1 y límite inferior",
     {Fila("", "<5", "1"), Fila("=5", "=10", "0")}, 1, 1, "<0", "=0", "", FalloCelda::AbiertoConLimiteInferior, V7},
    {"abierto al principio sin límite inferior", {Fila("", "<5", "1"), Fila("=5", "=10", "0")}, 1, 1, "<0", "",
     "", FalloCelda::Ninguno, {}},
    {"abierto al final con R(x) 1 y límite superior", {Fila("=0", "<10", "0"), Fila("=10", "", "1")}, 2, 2,
     ">100", "", "=100", FalloCelda::AbiertoConLimiteSuperior, V10},
    {"cerrado al final con límite superior", {Fila("=0", "<10", "0"), Fila("=10", "", "1")}, 2, 2, "=100", "",
     "=100", FalloCelda::Ninguno, {}},
    {"abierto a la izquierda al final con límite superior", {Fila("=0", "<10", "0"), Fila("=10", "", "1")}, 2,
     2, "<100", "", "=100", FalloCelda::Ninguno, {}},
    {"R(x) intermedio en la primera fila", kTres, 1, 3, "0.5", "", "", FalloCelda::ValorInicialNo01, V2},
    {"R(x) intermedio en la última fila", kTres, 3, 3, "0.5", "", "", FalloCelda::ValorFinalNo01, V3},
    {"con un solo intervalo avisa la primera", {Fila("=0", "=1", "")}, 1, 3, "0.5", "", "",
     FalloCelda::ValorInicialNo01, V2},
    {"R(x) mayor que 1 en medio", kTres, 2, 3, "2", "", "", FalloCelda::ValorFueraDeRango, V4},
    {"R(x) que no es número", kTres, 2, 3, "abc", "", "", FalloCelda::ValorNoNumerico, V1},
    {"R(x) intermedio en medio", kTres, 2, 3, "0.25", "", "", FalloCelda::Ninguno, {}},
    // Un inicio que no queda antes de su final se rechaza como uno igual.
    {"desde después de su hasta", {Fila("=0", "<12", "0"), Fila("", "=10", "1")}, 2, 1, "=12", "", "",
     FalloCelda::NoContiguos, V8},
    {"desde de la primera fila después de su hasta", {Fila("", "<5", "0"), Fila("=5", "=10", "1")}, 1, 1, "=20",
     "", "", FalloCelda::NoContiguos, V8},
    {"hasta de la última fila antes de su desde", {Fila("=0", "<5", "0"), Fila("=5", "", "1")}, 2, 2, "<3", "",
     "", FalloCelda::NoContiguos, V8},
    {"hasta intermedio antes de su desde", {Fila("=8", "", "0"), Fila("=5", "=10", "1")}, 1, 2, "<5", "", "",
     FalloCelda::NoContiguos, V8},
};

// Every failing case must also map to an information request with title kTitulo and only an
// Aceptar button.
TEST(ValidarCeldaIntervalo, CadaCasoConSuMensaje)
{
    for (const CasoCelda &c : kCasosCelda) {
        SCOPED_TRACE(c.nombre);
        const FalloCelda fallo = ValidarCeldaIntervalo(c.filas, c.fila, c.columna, S(c.texto),
                                                       S(c.limiteInferior), S(c.limiteSuperior));
        EXPECT_EQ(fallo, c.fallo);
        if (c.fallo == FalloCelda::Ninguno)
            continue;
        const Mensajes::Peticion m = MensajeFalloCelda(fallo);
        EXPECT_EQ(m.texto, c.mensaje);
        EXPECT_EQ(m.titulo, kTitulo);
        EXPECT_EQ(m.icono, Mensajes::Icono::Informacion);
        EXPECT_EQ(m.botones, Mensajes::Botones::Aceptar);
    }
}

TEST(ValidarCeldaIntervalo, ConComaLosExtremosSeComparanComoNumeros)
{
    EstadoLimpio estado; // devuelve la configuración regional aunque algo falle
    const QLocale anterior;
    // Under the Spanish locale "=5,0" reads as 5 and continues "<5", while "=5,5" reads as 5.5 and
    // leaves a gap.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // "=5,0" tras "<5" es contiguo.
    EXPECT_EQ(ValidarCeldaIntervalo({Fila("=0", "<5", "0"), Fila("", "=10", "1")}, 2, 1, S("=5,0"), {}, {}),
              FalloCelda::Ninguno);
    EXPECT_EQ(ValidarCeldaIntervalo({Fila("=0", "<5", "0"), Fila("", "=10", "1")}, 2, 1, S("=5,5"), {}, {}),
              FalloCelda::NoContiguos);
    // Restored here as well, so later checks in this test run under the previous locale.
    QLocale::setDefault(anterior);
}

TEST(ValidarCeldaIntervalo, MensajeDelValorAnterior)
{
    // This message carries a title and an icon, but no button is checked.
    const Mensajes::Peticion m = MensajeValorAnterior();
    EXPECT_EQ(m.texto, S("Se mantendrá el valor existente anteriormente."));
    EXPECT_EQ(m.titulo, kTitulo);
    EXPECT_EQ(m.icono, Mensajes::Icono::Informacion);
}

// Each expected problem pairs a failure with its interval number, or 0 when it concerns the whole
// list. QList equality also fixes their order.
struct CasoLista {
    const char *nombre;
    QList<CeldasIntervalo> filas;
    const char *limiteInferior;
    const char *limiteSuperior;
    QList<QPair<FalloIntervalos, int>> problemas;
};

const QList<CeldasIntervalo> kEjemplo = {Fila("=0", "<5", "0"), Fila("=5", "<10", "0.5"), Fila("=10", "=20", "1")};

// A closed limit next to a closed end, such as "=0" with "=0", is reported on that end's interval.
// "<0.0" is accepted beside the start "=0" because the numbers match. A filler row " -" or a
// single blank row counts as no intervals, but a filler row after a real one is an incomplete
// interval 2. A start without a sign and R(x) 2 give two problems on interval 1, the malformed end
// first.
const CasoLista kCasosLista[] = {
    {"ejemplo correcto con límites", kEjemplo, "<0", ">20", {}},
    // Un límite cerrado junto a un extremo cerrado deja el punto en dos sitios.
    {"límites cerrados junto a extremos cerrados", kEjemplo, "=0", "=20",
     {{FalloIntervalos::LimiteInferior, 1}, {FalloIntervalos::LimiteSuperior, 3}}},
    {"ejemplo correcto sin límites", kEjemplo, "", "", {}},
    {"sin intervalos", {}, "", "", {{FalloIntervalos::SinIntervalos, 0}}},
    {"un desde aceptado antes de escribir el hasta anterior",
     {Fila("=0", "<5", "0"), Fila("=6", "=10", "1")}, "", "", {{FalloIntervalos::NoContiguos, 2}}},
    {"signos no consecutivos", {Fila("=0", "<5", "0"), Fila(">5", "=10", "1")}, "", "",
     {{FalloIntervalos::SignosIncoherentes, 2}}},
    {"inicio después del final", {Fila("=10", "<5", "0"), Fila("=5", "=20", "1")}, "", "",
     {{FalloIntervalos::Invertido, 1}}},
    {"intervalo incompleto", {Fila("=0", "", "0"), Fila("=5", "=10", "1")}, "", "",
     {{FalloIntervalos::Incompleto, 1}}},
    {"relleno guardado como intervalo", {Fila(" -", " -", " -")}, "", "", {{FalloIntervalos::SinIntervalos, 0}}},
    {"un solo intervalo en blanco", {Fila("", "", "")}, "", "", {{FalloIntervalos::SinIntervalos, 0}}},
    {"relleno tras un intervalo", {Fila("=0", "=5", "1"), Fila(" -", " -", " -")}, "", "",
     {{FalloIntervalos::Incompleto, 2}}},
    {"extremo sin signo y valor fuera de 0..1", {Fila("0", "<5", "2"), Fila("=5", "=10", "1")}, "", "",
     {{FalloIntervalos::ExtremoMalFormado, 1}, {FalloIntervalos::ValorNoValido, 1}}},
    {"límite superior abierto tras un final abierto", {Fila("=0", "<10", "0")}, "", ">10",
     {{FalloIntervalos::LimiteSuperior, 1}}},
    {"límite inferior abierto igual en número a un inicio cerrado", kEjemplo, "<0.0", "", {}},
    {"límite inferior que no es el inicio", kEjemplo, "=1", "", {{FalloIntervalos::LimiteInferior, 1}}},
};

TEST(ComprobarIntervalos, ListaEntera)
{
    for (const CasoLista &c : kCasosLista) {
        SCOPED_TRACE(c.nombre);
        const QList<ProblemaIntervalos> problemas =
            ComprobarIntervalos(c.filas, S(c.limiteInferior), S(c.limiteSuperior));
        QList<QPair<FalloIntervalos, int>> obtenidos;
        for (const ProblemaIntervalos &p : problemas) {
            obtenidos.append({p.Fallo, p.Intervalo});
            // Every problem must carry a non-empty text and title, whatever its kind.
            EXPECT_FALSE(p.Mensaje.texto.isEmpty());
            EXPECT_FALSE(p.Mensaje.titulo.isEmpty());
        }
        EXPECT_EQ(obtenidos, c.problemas);
    }
}

TEST(ComprobarIntervalos, MensajesDeLaLista)
{
    QList<ProblemaIntervalos> p = ComprobarIntervalos({}, {}, {});
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].Mensaje.texto, S("La función escalón no tiene ningún intervalo."));
    EXPECT_EQ(p[0].Mensaje.titulo, kTitulo);
    // Row 2 is both incomplete and not contiguous with "<5", yet only one problem is expected.
    p = ComprobarIntervalos({Fila("=0", "<5", "0"), Fila("=6", "", "1")}, {}, {});
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].Mensaje.texto,
              S("Falta el valor inicial, el valor final o el valor R(x) del intervalo 2."));
    p = ComprobarIntervalos({Fila("=0", "<5", "0"), Fila("=6", "=9", "1")}, {}, {});
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].Mensaje.texto, V8);
    // An upper-limit problem uses its own title, not kTitulo.
    p = ComprobarIntervalos({Fila("=0", "<10", "0")}, {}, S(">10"));
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].Mensaje.titulo, S("ORVEX: error en límite superior"));
}

TEST(ComprobarIntervalos, DesdeLosRegistros)
{
    // The overload taking records reads the same checks from ValorOpcional fields; here it is
    // given an optional function.
    DatosFuncionOptativa f;
    f.Tipo = fEscalon;
    // With no intervals the record yields exactly one problem.
    EXPECT_EQ(ComprobarIntervalos(f).size(), 1); // sin intervalos
    f.LimiteInferior = ValorOpcional::DeTexto(S("<0"));
    f.Intervalos.Dimensionar(2);
    f.Intervalos[1] = {ValorOpcional::DeTexto(S("=0")), ValorOpcional::DeTexto(S("<5")), ValorOpcional::DeNumero(0)};
    f.Intervalos[2] = {ValorOpcional::DeTexto(S("=5")), ValorOpcional::DeTexto(S("=9")), ValorOpcional::DeNumero(1)};
    EXPECT_TRUE(ComprobarIntervalos(f).isEmpty());
    DatosFuncionValor v;
    v.Intervalos = f.Intervalos;
    // The copied intervals end at "=9", so an upper limit "=10" does not fit and is reported on
    // interval 2.
    v.LimiteSuperior = ValorOpcional::DeTexto(S("=10"));
    const QList<ProblemaIntervalos> p = ComprobarIntervalos(v);
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].Fallo, FalloIntervalos::LimiteSuperior);
    EXPECT_EQ(p[0].Intervalo, 2);
}

TEST(ComprobarIntervalos, MensajeParaAceptarLlevaElNumeroDelIntervalo)
{
    // Un problema de un intervalo lleva su número delante; el de un intervalo incompleto ya lo dice.
    QList<ProblemaIntervalos> p = ComprobarIntervalos({Fila("=0", "<5", "0"), Fila("=6", "=9", "1")}, {}, {});
    ASSERT_EQ(p.size(), 1);
    // A problem of one interval gets "Intervalo 2: " in front of the shared contiguity text.
    EXPECT_EQ(MensajeProblemaIntervalos(p[0]).texto, S("Intervalo 2: ") + V8);
    EXPECT_EQ(MensajeProblemaIntervalos(p[0]).titulo, kTitulo);
    p = ComprobarIntervalos({Fila("=0", "<5", "0"), Fila("=5", "", "1")}, {}, {});
    ASSERT_EQ(p.size(), 1);
    // The incomplete-interval text already names the interval, so it gets no prefix.
    EXPECT_EQ(MensajeProblemaIntervalos(p[0]).texto,
              S("Falta el valor inicial, el valor final o el valor R(x) del intervalo 2."));
    p = ComprobarIntervalos({}, {}, {});
    ASSERT_EQ(p.size(), 1);
    // A whole-list problem also stays unprefixed.
    EXPECT_EQ(MensajeProblemaIntervalos(p[0]).texto, S("La función escalón no tiene ningún intervalo."));
}

// The expected pair is the point of lowest R(x), then the point of highest. In "sube" 0 is lowest
// at 0 and 1 is highest at the end 20, giving {0, 20}; "baja" reverses this to {1000, 500}. Signs
// on the outer ends are ignored, as "<0" and ">20" still give 0 and 20. A missing value takes the
// end opposite the known one, and with no values the function is taken as rising.
TEST(PuntosDeEscalones, SalenDeLosIntervalosConElMenorYElMayorValor)
{
    struct Caso {
        const char *nombre;
        QList<CeldasIntervalo> filas;
        std::optional<PuntosSatisfaccion> puntos;
    };
    const Caso casos[] = {
        {"sube", {Fila("=0", "<5", "0"), Fila("=5", "=20", "1")}, PuntosSatisfaccion{0, 20}},
        {"baja", {Fila("=500", "<700", "1"), Fila("=700", "=1000", "0")}, PuntosSatisfaccion{1000, 500}},
        {"sube con escalón intermedio", {Fila("<0", "<5", "0"), Fila("=5", "<10", "0.5"), Fila("=10", ">20", "1")},
         PuntosSatisfaccion{0, 20}},
        {"baja sin valor al final", {Fila("=0", "<5", "1"), Fila("=5", "=9", "")}, PuntosSatisfaccion{9, 0}},
        {"sube sin valor al principio", {Fila("=0", "<5", ""), Fila("=5", "=9", "1")}, PuntosSatisfaccion{0, 9}},
        {"sin valores se toma creciente", {Fila("=1", "=2", "")}, PuntosSatisfaccion{1, 2}},
        // Con el mejor o el peor valor dentro, el punto es uno donde R(x) lo alcanza.
        {"sube hasta dentro y baja", {Fila("=0", "<3", "0"), Fila("=3", "<7", "1"), Fila("=7", "=10", "0")},
         PuntosSatisfaccion{0, 3}},
        {"baja hasta dentro y sube", {Fila("=0", "<3", "1"), Fila("=3", "<7", "0"), Fila("=7", "=10", "1")},
         PuntosSatisfaccion{3, 0}},
        {"máximo dentro cerrado al final", {Fila("=0", "=3", "0"), Fila(">3", "=7", "1"), Fila(">7", "=10", "0")},
         PuntosSatisfaccion{0, 7}},
        {"máximo dentro abierto por los dos lados",
         {Fila("=0", "=3", "0"), Fila(">3", "<7", "1"), Fila("=7", "=10", "0")}, PuntosSatisfaccion{0, 5}},
        {"mínimo dentro de una que baja", {Fila("=0", "<3", "1"), Fila("=3", "=7", "0"), Fila(">7", "=10", "0.5")},
         PuntosSatisfaccion{7, 0}},
        {"dos intervalos con el mayor valor, el último al final",
         {Fila("=0", "<2", "0"), Fila("=2", "<4", "1"), Fila("=4", "<6", "0.5"), Fila("=6", "=8", "1")},
         PuntosSatisfaccion{0, 8}},
        {"monótona con los extremos abiertos", {Fila("<0", "<5", "1"), Fila("=5", "<9", "0")},
         PuntosSatisfaccion{9, 0}},
        {"sin intervalos", {}, std::nullopt},
        {"final vacío", {Fila("=0", "<5", "0"), Fila("=5", "", "1")}, std::nullopt},
        {"inicio de relleno", {Fila(" -", " -", " -")}, std::nullopt},
        {"extremos iguales", {Fila("=5", "<5", "0")}, std::nullopt},
        {"extremo que el archivo no guarda", {Fila("=0", "=1e13", "0")}, std::nullopt},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(PuntosDeEscalones(c.filas), c.puntos);
    }
}

} // namespace
