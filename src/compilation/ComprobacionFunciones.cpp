/*
 * Checks the value function of every indicator in the model and adds one error line per problem,
 * each keyed "FunVal" plus the node label, under a single indicators level. ComprobarFuncionValor
 * walks requirements, criteria, subcriteria and indicators, and passes each function to
 * ComprobarIndicador, which chooses the tests by function type. Step functions go through header
 * test B and ComprobarIntervalos. Optional-indicator functions test each subindicator with
 * ComprobarOptativo and reword its messages through FinalOptativo. The tests report only through a
 * falta callback, so the same tests serve indicators and subindicators.
 */
#include "ListaComprobacion.h"

#include "ReglasFuncion.h"

#include <cmath>
#include <limits>

namespace T = TiposErrorCompilacion;

namespace ComprobacionInterna {

namespace {

// FinalOptativo compares a message against kSinFuncion by value, so this text and that test must
// change together.
const QString kSinFuncion = QStringLiteral(" no tiene funcion de valor asignada");
const QString kCabecera =
    QStringLiteral(" tiene una funcion de valor sin unidades, incompleta o con valores incorrectos");
const QString kIncompleta = QStringLiteral(" tiene una funcion de valor incompleta o con valores incorrectos");
const QString kMinimo = QStringLiteral(" tiene una funcion de valor de tipo escalón con el mínimo diferente de 0");
const QString kMaximo = QStringLiteral(" tiene una funcion de valor de tipo escalón con el máximo diferente de 1");
const QString kPuntuacion = QStringLiteral(" tiene una funcion de valor de tipo 'puntuación' incompleta");
const QString kSinIntervalos = QStringLiteral(" tiene una funcion de valor de tipo escalón sin intervalos");
const QString kIntervalosIncorrectos = QStringLiteral(
    " tiene una funcion de valor de tipo escalón con intervalos desordenados, solapados, discontinuos "
    "o fuera de los límites de validez");
const QString kSinElementos =
    QStringLiteral(" tiene una funcion de valor de tipo 'puntuación' sin elementos de puntuación");
const QString kSinOptativos =
    QStringLiteral(" tiene una funcion de valor de indicadores optativos sin ningún indicador optativo");
const QString kSeleccionables = QStringLiteral(
    " tiene una funcion de valor de indicadores optativos con un número de seleccionables incorrecto");

// Los textos de un subindicador optativo dicen de cuál se trata y siguen con la misma
// descripción que la de un indicador, con "con" en lugar de "tiene".
QString FinalOptativo(const QString &finalIndicador, int k, const QString &nombre)
{
    // Example: with k = 2, nombre "X" and kIncompleta, the result is " tiene el indicador optativo
    // 2 (X) con una funcion de valor incompleta o con valores incorrectos"; mid drops the leading
    // " tiene".
    const QString prefijo = QStringLiteral(" tiene el indicador optativo ") + N(k) + QStringLiteral(" (")
                            + nombre + QStringLiteral(")");
    if (finalIndicador == kSinFuncion)
        return prefijo + QStringLiteral(" sin funcion de valor asignada");
    return prefijo + QStringLiteral(" con") + finalIndicador.mid(QStringLiteral(" tiene").size());
}

// Prueba de cabecera A (curvas continuas, también la de una función de puntuación).
template <typename Funcion>
bool CabeceraContinuaCorrecta(const Funcion &f)
{
    return !f.Unidad.isEmpty() && CurvaCorrecta(f);
}

// Prueba de cabecera B (funciones escalonadas): unidad y dos puntos distintos.
bool CabeceraEscalonCorrecta(const QString &unidad, const ValorOpcional &refMin,
                             const ValorOpcional &refMax)
{
    if (unidad.isEmpty() || refMin.NoAsignado() || refMax.NoAsignado())
        return false;
    bool okMin = false;
    bool okMax = false;
    const double a = refMin.Numero(&okMin);
    const double b = refMax.Numero(&okMax);
    // When both references read as numbers they are compared as numbers; otherwise they are
    // compared by their text.
    if (okMin && okMax)
        return a != b;
    return refMin.Texto() != refMax.Texto();
}

// Pruebas de los intervalos de una función escalonada; falta(final) añade cada línea.
template <typename Funcion, typename Falta>
void ComprobarIntervalos(const Funcion &f, Falta falta)
{
    const ListaBase1<DatosIntervalo> &intervalos = f.Intervalos;
    const int n = intervalos.Tamano();
    if (n == 0) {
        falta(kSinIntervalos);
        return;
    }
    // The bounds start at plus and minus infinity, so the first valid value sets both.
    double minimo = std::numeric_limits<double>::infinity();
    double maximo = -std::numeric_limits<double>::infinity();
    for (int i = 1; i <= n; ++i) {
        const DatosIntervalo &tramo = intervalos[i];
        bool ok = false;
        const double valor = tramo.Valor.Numero(&ok);
        // The first incomplete, non-numeric or non-finite interval gives a single kIncompleta and
        // ends the check, so the range and order tests only see complete data.
        if (tramo.Desde.NoAsignado() || tramo.Hasta.NoAsignado() || tramo.Valor.NoAsignado() || !ok
            || !std::isfinite(valor)) {
            falta(kIncompleta);
            return;
        }
        minimo = std::min(minimo, valor);
        maximo = std::max(maximo, valor);
    }
    // The values must reach exactly 0 and exactly 1, and both lines can appear; values 0, 0.5 and
    // 0.8 give only kMaximo.
    if (minimo != 0.0)
        falta(kMinimo);
    if (maximo != 1.0)
        falta(kMaximo);
    if (!IntervalosCorrectos(f))
        falta(kIntervalosIncorrectos);
}

// Every element needs a name and both values; any type other than pBooleana also needs its minimum
// and maximum.
bool ElementoCompleto(const DatosElementoPuntuacion &e)
{
    if (e.Nombre.isEmpty() || e.ValorNo.NoAsignado() || e.ValorSi.NoAsignado())
        return false;
    if (e.Tipo == pBooleana)
        return true;
    return e.Minimo.Asignado() && e.Maximo.Asignado();
}

// Un subindicador optativo se prueba como un indicador de su tipo; sólo puede ser continuo o
// escalonado, y cualquier otro tipo no da una función que se pueda usar.
template <typename Falta>
void ComprobarOptativo(const DatosFuncionOptativa &f, Falta falta)
{
    switch (f.Tipo) {
    case fContinua:
        if (!CabeceraContinuaCorrecta(f))
            falta(kCabecera);
        break;
    case fEscalon:
        if (!CabeceraEscalonCorrecta(f.Unidad, f.ReferenciaMinima, f.ReferenciaMaxima))
            falta(kCabecera);
        ComprobarIntervalos(f, falta);
        break;
    default:
        falta(kSinFuncion);
        break;
    }
}

void ComprobarIndicador(const DatosFuncionValor &f, const QString &etiqueta, Lista &lista)
{
    const QString clave = Clave(T::FunVal, etiqueta);
    // Every message becomes "el nodo <etiqueta>" plus its ending, and all of them share this
    // indicator's FunVal key.
    auto falta = [&](const QString &final) {
        lista.Error(QStringLiteral("el nodo ") + etiqueta + final, clave);
    };
    switch (f.Tipo) {
    case fNinguna:
        falta(kSinFuncion);
        break;
    case fContinua:
        if (!CabeceraContinuaCorrecta(f))
            falta(kCabecera);
        break;
    case fEscalon:
        if (!CabeceraEscalonCorrecta(f.Unidad, f.ReferenciaMinima, f.ReferenciaMaxima))
            falta(kCabecera);
        ComprobarIntervalos(f, falta);
        break;
    case fPuntuacion:
        if (!CabeceraContinuaCorrecta(f))
            falta(kCabecera);
        if (f.Elementos.Tamano() == 0)
            falta(kSinElementos);
        // Each incomplete element adds its own kPuntuacion line, so three incomplete elements give
        // three identical errors.
        for (int e = 1; e <= f.Elementos.Tamano(); ++e) {
            if (!ElementoCompleto(f.Elementos[e]))
                falta(kPuntuacion);
        }
        break;
    case fOptativos: {
        const int n = NumeroOptativos(f);
        // With no optional indicators, the selectable count and the subindicators are not tested.
        if (n == 0) {
            falta(kSinOptativos);
            break;
        }
        // The selectable count must lie between 0 and n - 1; with three optionals, a count of 3 is
        // rejected.
        if (f.NumSeleccionables < 0 || f.NumSeleccionables >= n)
            falta(kSeleccionables);
        for (int k = 1; k <= n; ++k) {
            const DatosIndicadorOptativo &item = f.Optativos[k];
            // The inner callback adds the subindicator's number and name to each message before it
            // reaches falta, so the key stays the indicator's.
            ComprobarOptativo(item.Funcion, [&](const QString &final) {
                falta(FinalOptativo(final, k, item.Nombre));
            });
        }
        break;
    }
    // Any other function type adds no line.
    default:
        break;
    }
}

} // namespace

void ComprobarFuncionValor(const DatosModelo &m, Lista &lista)
{
    lista.Titulo(QStringLiteral("COMPROBACION DE FUNCIONES DE VALOR"));
    lista.Nivel(QStringLiteral("indicadores"));
    // Hijos limits each count to the entries that exist, so a count larger than its list cannot
    // index past the list.
    const int nr = Hijos(m.NumRequerimientos, m.Requerimientos);
    for (int r = 1; r <= nr; ++r) {
        const DatosRequerimiento &req = m.Requerimientos[r];
        for (int c = 1; c <= Hijos(req.NumCriterios, req.Criterios); ++c) {
            const DatosCriterio &crit = req.Criterios[c];
            for (int s = 1; s <= Hijos(crit.NumSubcriterios, crit.Subcriterios); ++s) {
                const DatosSubcriterio &sub = crit.Subcriterios[s];
                for (int i = 1; i <= Hijos(sub.NumIndicadores, sub.Indicadores); ++i)
                    ComprobarIndicador(sub.Indicadores[i].FuncionValor, EtiquetaI(r, c, s, i), lista);
            }
            // A criterion's own indicators come after those of its subcriteria and are labelled
            // with s = 0.
            for (int i = 1; i <= Hijos(crit.NumIndicadores, crit.Indicadores); ++i)
                ComprobarIndicador(crit.Indicadores[i].FuncionValor, EtiquetaI(r, c, 0, i), lista);
        }
    }
    // This adds "<sin errores>" when no error was added since Nivel, then a blank line.
    lista.CerrarNivel();
}

} // namespace ComprobacionInterna
