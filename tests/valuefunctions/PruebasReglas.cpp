/*
 * Tests the rules behind the value-function editor's fields. These cover the validity limits
 * checked against the step intervals, the warnings and questions raised on leaving a limit or a
 * reference point, and the ranges and steps of C, K and P with the four preset shapes. They also
 * cover the step-interval helpers for interval text, reference lists, the check for values 0 and
 * 1, and row recounting. Every rule takes cell texts as strings and returns an enum, a number or a
 * message request, so no window is needed. Cases that depend on the locale wrap themselves in
 * ConComa.
 */
#include "valuefunctions/IntervalosEscalon.h"
#include "valuefunctions/ReglasLimites.h"
#include "valuefunctions/ReglasParametros.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Converts UTF-8 literals so that accented messages compare equal to the returned QString values.
QString S(const char *t) { return QString::fromUtf8(t); }

// One row of the step-interval grid: the from, to and value cell texts.
CeldasIntervalo Fila(const char *desde, const char *hasta, const char *valor)
{
    return {S(desde), S(hasta), S(valor)};
}

// Cambia la configuración regional a la española (coma decimal) mientras vive.
class ConComa {
public:
    ConComa() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    ~ConComa() { QLocale::setDefault(m_anterior); }

private:
    // Default-constructed before the constructor body runs, so it keeps the locale that was in
    // force before the switch.
    QLocale m_anterior;
};

// --- Límites de validez --------------------------------------------------------------------------

struct CasoLimite {
    const char *nombre;
    const char *tipo;   // texto de la lista de tipos
    const char *limite; // "MIN" o "MAX"
    // The limit as typed: an interval sign (=, < or >) followed by a number.
    const char *texto;
    // Step-interval rows that the limit is checked against.
    QList<CeldasIntervalo> filas;
    FalloLimite fallo;
};

// The last interval ends open at 10 (<10); the first starts closed at 0.
const QList<CeldasIntervalo> kAcabaAbierto = {Fila("=0", "<10", "1")};
// The last interval ends closed at 10 (=10); the first starts closed at 0.
const QList<CeldasIntervalo> kAcabaCerrado = {Fila("=0", "=10", "1")};

// The upper limit takes = or > and the lower limit = or <, each followed by a number. For a step
// function, the upper limit must match the last interval's end: after <10, =10 closes the range
// and >10 does not, while after =10, >10 is accepted. The lower limit must match the first start:
// before =0, <0 is accepted and =0 is not. An empty limit, a filler-only grid, an empty last "to"
// cell, a continuous type or a limit other than MIN or MAX give no fault.
const CasoLimite kCasosLimite[] = {
    {"superior sin signo", "Continua", "MAX", "5", {}, FalloLimite::FaltaSigno},
    {"superior abierto a la izquierda", "Continua", "MAX", "<5", {}, FalloLimite::SignoContrario},
    {"superior >", "Continua", "MAX", ">5", {}, FalloLimite::Ninguno},
    {"superior =", "Continua", "MAX", "=5", {}, FalloLimite::Ninguno},
    {"superior sin número", "Continua", "MAX", "=abc", {}, FalloLimite::NoNumero},
    {"superior signo solo", "Continua", "MAX", "=", {}, FalloLimite::NoNumero},
    {"superior vacío", "Escalón", "MAX", "", kAcabaAbierto, FalloLimite::Ninguno},
    {"inferior abierto a la derecha", "Continua", "MIN", ">5", {}, FalloLimite::SignoContrario},
    {"inferior <", "Continua", "MIN", "<5", {}, FalloLimite::Ninguno},
    {"inferior =", "Continua", "MIN", "=5", {}, FalloLimite::Ninguno},
    {"inferior sin signo", "Continua", "MIN", "5", {}, FalloLimite::FaltaSigno},
    {"inferior sin número", "Continua", "MIN", "<x", {}, FalloLimite::NoNumero},
    {"=10 tras <10", "Escalón", "MAX", "=10", kAcabaAbierto, FalloLimite::Ninguno},
    {">10 tras <10", "Escalón", "MAX", ">10", kAcabaAbierto, FalloLimite::SignosIncoherentes},
    {">10 tras =10", "Escalón", "MAX", ">10", kAcabaCerrado, FalloLimite::Ninguno},
    {"=12 tras <10", "Escalón", "MAX", "=12", kAcabaAbierto, FalloLimite::DistintoDelIntervalo},
    {"=12 tras =10", "Escalón", "MAX", "=12", kAcabaCerrado, FalloLimite::DistintoDelIntervalo},
    {"<0 antes de =0", "Escalón", "MIN", "<0", kAcabaCerrado, FalloLimite::Ninguno},
    {"=0 antes de =0", "Escalón", "MIN", "=0", kAcabaCerrado, FalloLimite::SignosIncoherentes},
    {"=1 antes de =0", "Escalón", "MIN", "=1", kAcabaCerrado, FalloLimite::DistintoDelIntervalo},
    {"escalón sin intervalos", "Escalón", "MAX", "=12", {Fila(" -", " -", " -")}, FalloLimite::Ninguno},
    {"último hasta vacío", "Escalón", "MAX", "=12", {Fila("=0", "", "1")}, FalloLimite::Ninguno},
    {"continua no mira intervalos", "Continua", "MAX", "=12", kAcabaAbierto, FalloLimite::Ninguno},
    {"otro límite", "Escalón", "OTRO", "5", kAcabaAbierto, FalloLimite::Ninguno},
};

TEST(ErrorLimites, CadaCaso)
{
    for (const CasoLimite &c : kCasosLimite) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(ErrorLimites(S(c.tipo), S(c.limite), S(c.texto), c.filas), c.fallo);
    }
}

TEST(ErrorLimites, NumerosComparadosComoNumeros)
{
    ConComa coma;
    // The other overload compares the limit with the last interval's end by value, so under the
    // comma locale =10 and <10,0 join with no fault.
    EXPECT_EQ(ErrorLimites(true, LadoLimite::Superior, S("=10"), S("<10,0")), FalloLimite::Ninguno);
}

TEST(ErrorLimites, Mensajes)
{
    // The expected titles differ only by side, and most texts end with the same advice to correct
    // or clear the value.
    const QString sup = S("ORVEX: error en límite superior");
    const QString inf = S("ORVEX: error en límite inferior");
    const QString corr = S("\nCorríjalo o deje vacío su valor.");
    struct Caso {
        LadoLimite lado;
        FalloLimite fallo;
        QString titulo;
        QString texto;
    } casos[] = {
        {LadoLimite::Superior, FalloLimite::SignoContrario, sup,
         S("El símbolo de intervalo del límite superior no puede ser abierto hacia la izquierda.") + corr},
        {LadoLimite::Superior, FalloLimite::FaltaSigno, S("ORVEX:error en límite superior"),
         S("Falta introducir el signo de intervalo en el límite superior (=, < o >).")},
        {LadoLimite::Superior, FalloLimite::NoNumero, sup,
         S("El valor a introducir debe de ser un número precedido del símbolo de intervalo (=, >).")},
        {LadoLimite::Superior, FalloLimite::DistintoDelIntervalo, sup,
         S("El valor del límite superior debe ser igual al valor final del último intervalo.") + corr},
        {LadoLimite::Superior, FalloLimite::SignosIncoherentes, sup,
         S("Los símbolos de intervalo del límite superior y el del valor final del último intervalo no son "
           "consecuentes\ny dejan discontinuidades o soluciones múltiples.")
             + corr},
        {LadoLimite::Inferior, FalloLimite::SignoContrario, inf,
         S("El símbolo de intervalo del límite INFERIOR no puede ser abierto hacia la DERECHA.") + corr},
        {LadoLimite::Inferior, FalloLimite::FaltaSigno, inf,
         S("Falta introducir el signo de intervalo en el límite inferior (=, <).")},
        {LadoLimite::Inferior, FalloLimite::NoNumero, inf,
         S("El valor a introducir debe de ser un número precedido del símbolo de intervalo (=, <).")},
        {LadoLimite::Inferior, FalloLimite::DistintoDelIntervalo, inf,
         S("El valor del límite inferior debe ser igual al valor inicial del primer intervalo.") + corr},
        {LadoLimite::Inferior, FalloLimite::SignosIncoherentes, inf,
         S("Los símbolos de intervalo del límite inferior y el del valor inicial del primer intervalo no son "
           "consecuentes\ny dejan discontinuidades o soluciones múltiples.")
             + corr},
    };
    // Every limit message is informational and has only an OK button, whatever the side and the
    // fault.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        const Mensajes::Peticion m = MensajeFalloLimite(c.lado, c.fallo);
        EXPECT_EQ(m.titulo, c.titulo);
        EXPECT_EQ(m.texto, c.texto);
        EXPECT_EQ(m.icono, Mensajes::Icono::Informacion);
        EXPECT_EQ(m.botones, Mensajes::Botones::Aceptar);
    }
}

TEST(AvisoAlDejarLimite, CadaAviso)
{
    struct Caso {
        const char *nombre;
        LadoLimite lado;
        // The limit text, then the minimum- and maximum-satisfaction reference points as typed.
        const char *limite, *minRef, *maxRef;
        AvisoLimite aviso;
        const char *titulo, *texto;
    } casos[] = {
        {"creciente, máxima sobre el superior", LadoLimite::Superior, "=80", "0", "100",
         AvisoLimite::MaximaBajoSuperior, "ORVEX TRAZALVO: límite superior",
         "Está poniendo límite a los valores de máxima satisfacción. Verifique si es correcto."},
        {"decreciente, mínima sobre el superior", LadoLimite::Superior, "=80", "100", "0",
         AvisoLimite::MinimaBajoSuperior, "ORVEX TRAZALVO: límite superior",
         "Está poniendo límite a los valores de mínima satisfacción. Verifique si es correcto."},
        {"creciente, mínima bajo el inferior", LadoLimite::Inferior, "=20", "0", "100",
         AvisoLimite::MinimaSobreInferior, "ORVEX TRAZALVO: límite inferior",
         "Está poniendo límite a los valores de mínima satisfacción. Verifique si es correcto."},
        {"decreciente, máxima bajo el inferior", LadoLimite::Inferior, "<20", "100", "0",
         AvisoLimite::MaximaSobreInferior, "ORVEX TRAZALVO: límite inferior",
         "Está poniendo límite a los valores de máxima satisfacción. Verifique si es correcto."},
        {"dentro del rango", LadoLimite::Superior, "=100", "0", "100", AvisoLimite::Ninguno, "", ""},
        {"falta un punto", LadoLimite::Superior, "=80", "", "100", AvisoLimite::Ninguno, "", ""},
        {"puntos iguales cuentan como creciente", LadoLimite::Superior, "=5", "7", "7",
         AvisoLimite::MaximaBajoSuperior, "ORVEX TRAZALVO: límite superior",
         "Está poniendo límite a los valores de máxima satisfacción. Verifique si es correcto."},
    };
    // A rising function (minimum point below or equal to the maximum point) warns when the upper
    // limit falls below the maximum point or the lower limit lies above the minimum point; a
    // falling one warns the other way round. An empty point, or a limit at the point itself, gives
    // no warning.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const AvisoLimite aviso = AvisoAlDejarLimite(c.lado, S(c.limite), S(c.minRef), S(c.maxRef));
        EXPECT_EQ(aviso, c.aviso);
        // Only an actual warning has a message to check.
        if (aviso == AvisoLimite::Ninguno)
            continue;
        const Mensajes::Peticion m = MensajeAvisoLimite(aviso);
        EXPECT_EQ(m.titulo, S(c.titulo));
        EXPECT_EQ(m.texto, S(c.texto));
        EXPECT_EQ(m.icono, Mensajes::Icono::Informacion);
    }
}

TEST(DecidirAlDejarPunto, PreguntasYNormalizacion)
{
    // Expected decisions that ask nothing: either normalise the point's text or leave it as it is.
    const DecisionPunto normalizar{AccionPunto::Normalizar, PreguntaPunto::Ninguna};
    const DecisionPunto dejar{AccionPunto::Dejar, PreguntaPunto::Ninguna};
    struct Caso {
        const char *nombre;
        LadoLimite punto;
        const char *minRef, *maxRef, *inferior, *superior;
        DecisionPunto decision;
    } casos[] = {
        {"el otro punto vacío", LadoLimite::Superior, "", "100", "", "=80", normalizar},
        {"creciente sin límite superior", LadoLimite::Superior, "0", "100", "=0", "", normalizar},
        {"creciente, máximo sobre el superior", LadoLimite::Superior, "0", "100", "", "=80",
         {AccionPunto::Preguntar, PreguntaPunto::MaximaSobreSuperior}},
        {"creciente, máximo dentro", LadoLimite::Superior, "0", "50", "", "=80", dejar},
        {"decreciente, máximo bajo el inferior", LadoLimite::Superior, "100", "0", "<20", "",
         {AccionPunto::Preguntar, PreguntaPunto::MaximaBajoInferior}},
        {"decreciente sin límite inferior", LadoLimite::Superior, "100", "0", "", "=80", normalizar},
        {"creciente, mínimo bajo el inferior", LadoLimite::Inferior, "10", "100", "=20", "",
         {AccionPunto::Preguntar, PreguntaPunto::MinimaBajoInferior}},
        {"decreciente, mínimo sobre el superior", LadoLimite::Inferior, "100", "0", "", "=80",
         {AccionPunto::Preguntar, PreguntaPunto::MaximaSobreSuperior}},
    };
    // If the other point is empty, or the limit the point could cross is empty, the point is only
    // normalised. If the point lies beyond that limit the user is asked; otherwise it is left. For
    // example, rising 0 → 100 with upper =80 asks about the maximum above the upper limit, while 0
    // → 50 is left.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(DecidirAlDejarPunto(c.punto, S(c.minRef), S(c.maxRef), S(c.inferior), S(c.superior)),
                  c.decision);
    }
}

TEST(DecidirAlDejarPunto, TextosDeLasPreguntas)
{
    struct Caso {
        PreguntaPunto pregunta;
        const char *texto;
    } casos[] = {
        {PreguntaPunto::MaximaSobreSuperior,
         "Los valores de máxima satisfacción están por encima del límite superior. Es correcto?"},
        {PreguntaPunto::MaximaBajoInferior,
         "Los valores de máxima satisfacción están por debajo del límite inferior. Es correcto?"},
        {PreguntaPunto::MinimaBajoInferior,
         "Los valores de mínima satisfacción están por debajo del límite inferior. Es correcto?"},
    };
    // All three questions share one title, Yes and No buttons, and a default button index of 0.
    for (const Caso &c : casos) {
        const Mensajes::Peticion m = MensajePreguntaPunto(c.pregunta);
        EXPECT_EQ(m.texto, S(c.texto));
        EXPECT_EQ(m.titulo, S("ORVEX TRAZALVO: límite superior"));
        EXPECT_EQ(m.icono, Mensajes::Icono::Pregunta);
        EXPECT_EQ(m.botones, Mensajes::Botones::SiNo);
        EXPECT_EQ(m.botonDefecto, 0);
    }
}

TEST(ReglasLimites, NormalizarYMensajesSueltos)
{
    {
        ConComa coma;
        // Under the comma locale, leading zeros and trailing decimal zeros are dropped: 05,50
        // becomes 5,5.
        EXPECT_EQ(NormalizarNumero(S("05,50")), S("5,5"));
    }
    // Text that is not a number comes back unchanged.
    EXPECT_EQ(NormalizarNumero(S("abc")), S("abc"));
    const Mensajes::Peticion numero = MensajeDebeIntroducirNumero();
    EXPECT_EQ(numero.texto, S("Debe introducir un número."));
    EXPECT_EQ(numero.titulo, S("ORVEX TRAZALVO: error"));
    EXPECT_EQ(numero.icono, Mensajes::Icono::Ninguno);
    EXPECT_EQ(MensajeAjustarMaximo().texto, S("Se tomará como punto de máxima satisfacción el más permisivo"));
    EXPECT_EQ(MensajeAjustarMinimo().texto, S("Se tomará como punto de mínima satisfacción el más restrictivo"));
    EXPECT_EQ(MensajeAjustarMinimo().titulo, S("ORVEX TRAZALVO"));
    EXPECT_EQ(MensajeEtiquetaMaxRef().titulo, S("ORVEX: función de valor"));
}

// --- Parámetros C, K y P -----------------------------------------------------------------------

TEST(ReglasParametros, CotasYPasosDeC)
{
    struct Caso {
        const char *nombre;
        const char *minRef, *maxRef;
        double minimoC, maximoC, paso;
        const char *etiqueta;
    } casos[] = {
        {"falta un punto", "", "30", 0, 100, 1, "Pto. inflexión en abcisa (0 < C < 100)"},
        {"decreciente 20 → 5", "20", "5", 5, 20, 0.15, "Pto. inflexión en abcisa (5 < C < 20)"},
        {"puntos iguales", "7", "7", 7, 7, 0.01, "Pto. inflexión en abcisa (7 < C < 7)"},
        {"recorrido corto: paso mínimo", "0", "0.5", 0, 0.5, 0.01, "Pto. inflexión en abcisa (0 < C < 0.5)"},
    };
    // C lies between the two reference points, whichever is larger, and its step is a hundredth of
    // their distance with a floor of 0.01 in these cases. 20 → 5 gives 15/100 = 0.15, 0 → 0.5
    // gives 0.005, raised to 0.01, and equal points give 0.01. A missing point gives 0 to 100 with
    // a step of 1, ignoring the other point. K is bounded 0 to 1, P starts at 0, and both step by
    // 0.01.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const LimitesParametros l = CalcularLimitesParametros(S(c.minRef), S(c.maxRef));
        EXPECT_EQ(l.MinimoC, c.minimoC);
        EXPECT_EQ(l.MaximoC, c.maximoC);
        EXPECT_NEAR(l.IncrementoC, c.paso, 1e-12);
        EXPECT_EQ(l.MinimoK, 0.0);
        EXPECT_EQ(l.MaximoK, 1.0);
        EXPECT_EQ(l.IncrementoK, 0.01);
        EXPECT_EQ(l.MinimoP, 0.0);
        EXPECT_EQ(l.IncrementoP, 0.01);
        // The label always writes the smaller bound first, so 20 → 5 reads 5 < C < 20.
        EXPECT_EQ(TextoLimitesC(l), S(c.etiqueta));
    }
    EXPECT_EQ(TextoLimitesK(), S("Pto. inflexión en ordenada (0 < K < 1)"));
    EXPECT_EQ(TextoLimitesP(), S("Factor de forma (0 < P < infinito)"));
}

TEST(ReglasParametros, PuntoConComaSeLeeEntero)
{
    ConComa coma;
    // With a comma decimal, "2,5" is read whole as 2.5, not cut at the comma, and the label writes
    // it back with a comma.
    const LimitesParametros l = CalcularLimitesParametros(S("0"), S("2,5"));
    EXPECT_EQ(l.XMax, 2.5);
    EXPECT_EQ(l.MaximoC, 2.5);
    EXPECT_EQ(TextoLimitesC(l), S("Pto. inflexión en abcisa (0 < C < 2,5)"));
}

TEST(ReglasParametros, CAlCambiarLasCotas)
{
    // C is pulled into the range between the two points: a value above goes to the top, a value
    // below goes to the bottom, and a value inside is kept.
    const LimitesParametros creciente = CalcularLimitesParametros(S("0"), S("10"));
    EXPECT_EQ(AjustarCAlRango(12, creciente), 10.0);
    EXPECT_EQ(AjustarCAlRango(-3, creciente), 0.0);
    EXPECT_EQ(AjustarCAlRango(4, creciente), 4.0);
    const LimitesParametros decreciente = CalcularLimitesParametros(S("20"), S("5"));
    EXPECT_EQ(AjustarCAlRango(2, decreciente), 5.0);
    EXPECT_EQ(AjustarCAlRango(30, decreciente), 20.0);
    // With equal points both ends are 7, so any C becomes 7.
    const LimitesParametros iguales = CalcularLimitesParametros(S("7"), S("7"));
    EXPECT_EQ(AjustarCAlRango(3, iguales), 7.0);
    EXPECT_EQ(AjustarCAlRango(10, iguales), 7.0);
}

TEST(ReglasParametros, RecortesYFlechas)
{
    const LimitesParametros l = CalcularLimitesParametros(S("0"), S("10")); // paso de C 0,1
    struct Caso {
        const char *nombre;
        double obtenido, esperado;
    } casos[] = {
        {"K 2 queda en 1", LimitarParametro(Parametro::K, 2, l), 1},
        {"K −1 queda en 0", LimitarParametro(Parametro::K, -1, l), 0},
        {"P 500 se queda", LimitarParametro(Parametro::P, 500, l), 500},
        {"P −1 queda en 0", LimitarParametro(Parametro::P, -1, l), 0},
        {"C 11 queda en 10", LimitarParametro(Parametro::C, 11, l), 10},
        {"C abajo en el mínimo", BajarParametro(Parametro::C, 0, l), 0},
        {"C abajo", BajarParametro(Parametro::C, 5, l), 4.9},
        {"C arriba a menos de un paso del máximo", SubirParametro(Parametro::C, 9.95, l), 10},
        {"K arriba desde 0,01", SubirParametro(Parametro::K, 0.01, l), 0.02},
        {"K arriba en 1", SubirParametro(Parametro::K, 1, l), 1},
        {"P abajo en 0", BajarParametro(Parametro::P, 0, l), 0},
        {"P arriba sin techo", SubirParametro(Parametro::P, 1000, l), 1000.01},
    };
    // K is clamped to [0,1], P only from below at 0, and C to its bounds. A step moves by the
    // parameter's increment and stops at a bound: C 9.95 + 0.1 = 10.05 is cut to 10, while P has
    // no top, so 1000 rises to 1000.01.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_NEAR(c.obtenido, c.esperado, 1e-12);
    }
    // Two-decimal formatting follows the default locale: a point normally and a comma under
    // ConComa, which lasts to the end of the test.
    EXPECT_EQ(FormatearDosDecimales(SubirParametro(Parametro::K, 0.01, l)), S("0.02"));
    EXPECT_EQ(FormatearDosDecimales(1), S("1.00"));
    ConComa coma;
    EXPECT_EQ(FormatearDosDecimales(0.5), S("0,50"));
}

TEST(ReglasParametros, QueEsUnNumero)
{
    // The empty string, a sign alone, a point alone, letters and a number with two separators are
    // all rejected.
    for (const char *t : {"", "-", ".", "abc", "1,2,3"})
        EXPECT_FALSE(EsNumeroParametro(S(t))) << t;
    double v = 0;
    // When the text is accepted, the parsed value is written through the optional pointer.
    EXPECT_TRUE(EsNumeroParametro(S("1.5"), &v));
    EXPECT_EQ(v, 1.5);
    EXPECT_TRUE(EsNumeroParametro(S("-2"), &v));
    EXPECT_EQ(v, -2.0);
}

TEST(ReglasParametros, FormasPredefinidas)
{
    struct Caso {
        int indice;
        double xMin, xMax;
        const char *nombre;
        double P, C, K;
    } casos[] = {
        {0, 0, 100, "Lineal", 1, 10, 0.01},
        {1, 0, 100, "Convexa", 0.5, 10, 0.5},
        {2, 0, 100, "Cóncava", 5, 80, 0.3},
        {3, 0, 100, "Forma S", 3, 50, 0.5},
        {2, 20, 5, "Cóncava", 5, 8, 0.3}, // 20 + 0,8·(5 − 20)
        {0, 100, 0, "Lineal", 1, 90, 0.01},
    };
    // Indices 0 to 3 select the linear, convex, concave and S shapes. P and K are fixed per shape,
    // while C lies a fixed fraction of the way from xMin to xMax. Concave uses 0.8, giving 80 on 0
    // → 100 and 20 + 0.8·(5 − 20) = 8 on 20 → 5; linear uses 0.1, giving 90 on 100 → 0.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const FormaPredefinida f = FormaDeIndice(c.indice, c.xMin, c.xMax);
        EXPECT_EQ(f.Nombre, S(c.nombre));
        EXPECT_DOUBLE_EQ(f.P, c.P);
        EXPECT_DOUBLE_EQ(f.C, c.C);
        EXPECT_DOUBLE_EQ(f.K, c.K);
    }
    // Indices outside 0 to 3 give a shape with an empty name.
    EXPECT_TRUE(FormaDeIndice(4, 0, 100).Nombre.isEmpty());
    EXPECT_TRUE(FormaDeIndice(-1, 0, 100).Nombre.isEmpty());
}

// --- Intervalos: textos, listas de referencia, mínimo y máximo, recuento ---------------------------

TEST(FormatearIntervalo, Casos)
{
    // "=" gives a closed bracket and "<" or ">" an open one, on either side. An empty side gives
    // "?", and numbers are normalised, so 2.50 becomes 2.5.
    EXPECT_EQ(FormatearIntervalo(S("=0"), S("<5")), S("[0,5)"));
    EXPECT_EQ(FormatearIntervalo(S("=5"), S("=10")), S("[5,10]"));
    EXPECT_EQ(FormatearIntervalo(S(">10"), S("")), S("(10,?)"));
    EXPECT_EQ(FormatearIntervalo(S("=10"), S("")), S("[10,?)"));
    EXPECT_EQ(FormatearIntervalo(S(""), S("=3")), S("(?,3]"));
    EXPECT_EQ(FormatearIntervalo(S("=2.50"), S(">7")), S("[2.5,7)"));
    // Under the comma locale the number keeps its comma inside the interval text.
    ConComa coma;
    EXPECT_EQ(FormatearIntervalo(S(">2,5"), S("")), S("(2,5,?)"));
}

TEST(ListasPuntosReferencia, IntervalosDeValor0Y1)
{
    // Intervals valued exactly 0 go into the first list and those valued exactly 1 into the
    // second; each list joins its interval texts without a separator.
    QList<CeldasIntervalo> filas = {Fila("=0", "<5", "0"), Fila("=5", "=10", "1")};
    EXPECT_EQ(ListasPuntosReferencia(filas), (ListasReferencia{S("[0,5)"), S("[5,10]")}));
    // An interval worth 0.5 and one with no value are left out, and a second interval worth 0 is
    // appended to the first list.
    filas.append(Fila(">10", "<12", "0"));
    filas.append(Fila(">12", "<14", "0.5"));
    filas.append(Fila("=14", "", ""));
    EXPECT_EQ(ListasPuntosReferencia(filas), (ListasReferencia{S("[0,5)(10,12)"), S("[5,10]")}));
    // A filler-only grid gives two empty lists.
    EXPECT_EQ(ListasPuntosReferencia({Fila(" -", " -", " -")}), ListasReferencia{});
}

TEST(ErrorMinMax, LlegaA0YA1)
{
    // A true result means a fault: the grid lacks a 0 or a 1. The grids here have no 1, then no
    // values at all, then only filler.
    EXPECT_TRUE(ErrorMinMax({Fila("=0", "<5", "0"), Fila("=5", "=10", "0.5")}));
    EXPECT_TRUE(ErrorMinMax({Fila("=0", "<5", ""), Fila("=5", "=10", "")}));
    EXPECT_TRUE(ErrorMinMax({Fila(" -", " -", " -")}));
    // Values 1, 0.5 and 0 include both ends, so there is no fault.
    EXPECT_FALSE(ErrorMinMax({Fila("=0", "<5", "1"), Fila("=5", "<7", "0.5"), Fila("=7", "=10", "0")}));
    {
        ConComa coma;
        // Under the comma locale 0,5 is read as a number, but there is still no 1, so the fault
        // stands.
        EXPECT_TRUE(ErrorMinMax({Fila("=0", "<5", "0"), Fila("=5", "=10", "0,5")}));
    }
    const Mensajes::Peticion m = MensajeErrorMinMax();
    EXPECT_EQ(m.texto, S("La función escalón debe de tener al menos un mínimo en 0 y un máximo en 1"));
    EXPECT_EQ(m.titulo, S("ORVEX: error"));
    EXPECT_EQ(m.icono, Mensajes::Icono::Critico);
}

TEST(ConfirmarValorR, Mensajes)
{
    const Mensajes::Peticion rango = MensajeValorRFueraDeRango();
    EXPECT_EQ(rango.texto, S("El valor de la función R(x) debe de estar comprendido entre 0 y 1."));
    EXPECT_EQ(rango.titulo, S("ORVEX TRAZALVO: error"));
    EXPECT_EQ(rango.icono, Mensajes::Icono::Ninguno);
    const Mensajes::Peticion numero = MensajeValorRNoNumerico();
    EXPECT_EQ(numero.texto, S("Debe introducir un valor numérico."));
    EXPECT_EQ(numero.titulo, S("ORVEX TRAZALVO: error"));
    EXPECT_EQ(numero.icono, Mensajes::Icono::Critico);
}

TEST(Recuento, DecisionYFilas)
{
    // Going from 3 down to 1 asks when the third argument is true and cuts otherwise; keeping 3,
    // or going from 1 up to 5, widens.
    EXPECT_EQ(DecidirRecuento(1, 3, true), AccionRecuento::Preguntar);
    EXPECT_EQ(DecidirRecuento(1, 3, false), AccionRecuento::Recortar);
    EXPECT_EQ(DecidirRecuento(3, 3, true), AccionRecuento::Ampliar);
    EXPECT_EQ(DecidirRecuento(5, 1, true), AccionRecuento::Ampliar);

    // The filler row of a four-column grid: the number column plus three cells, all " -".
    const QStringList relleno{S(" -"), S(" -"), S(" -"), S(" -")};
    QList<QStringList> filas{relleno};
    // De 0 a 1: el relleno pasa a ser un intervalo vacío numerado 1.
    EXPECT_TRUE(AplicarRecuento(filas, 1, 4));
    EXPECT_EQ(filas, (QList<QStringList>{{S("1"), S(""), S(""), S("")}}));
    // De 1 a 3: dos filas vacías más, numeradas.
    filas[0][1] = S("=0");
    // Existing row contents are kept, and the new rows get their number and empty cells.
    EXPECT_TRUE(AplicarRecuento(filas, 3, 4));
    EXPECT_EQ(filas, (QList<QStringList>{{S("1"), S("=0"), S(""), S("")},
                                         {S("2"), S(""), S(""), S("")},
                                         {S("3"), S(""), S(""), S("")}}));
    // De 3 a 1: se pierden las dos últimas con su contenido.
    filas[2][3] = S("1");
    // Cutting to one row drops rows 2 and 3, along with the value typed in row 3.
    EXPECT_TRUE(AplicarRecuento(filas, 1, 4));
    EXPECT_EQ(filas, (QList<QStringList>{{S("1"), S("=0"), S(""), S("")}}));
    // A 0: vuelve el relleno y la rejilla queda deshabilitada.
    EXPECT_FALSE(AplicarRecuento(filas, 0, 4));
    EXPECT_EQ(filas, QList<QStringList>{relleno});
    EXPECT_EQ(TextoConfirmarReduccion(),
              S("¿Está seguro que quiere reducir el número de intervalos?  Los datos correspondientes a "
                "los últimos se perderán."));
}

} // namespace
