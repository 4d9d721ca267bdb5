/*
 * Writes and reads the requirements tree (requirements, criteria, subcriteria, and the indicators
 * under criteria and subcriteria) as keyed lines, then repairs the model afterwards. A child's key
 * root puts its letter and index before its parent's code, so requirement "REQ_R2" has criterion
 * "REQ_C1R2" and subcriterion "REQ_S3C1R2". Each level has a count line (_NUMR, _NUMC, _NUMS,
 * _NUMI) that decides how many children are written or read, and each node has one _STY value per
 * sibling. NormalizarRequerimientosEscritos makes the model match what writing stored.
 * CompletarRequerimientosInterrumpidos fixes counts and Saaty rows after a cut-short read so the
 * model can be saved again.
 */
#include "SeccionRequerimientos.h"

#include "BloqueFuncionValor.h"

#include "platform/Codificacion.h"

#include <cmath>
#include <limits>

namespace {

// Líneas mínimas de cada nodo en el archivo, sin contar sus "_STY" (uno por hermano).
constexpr int kLineasRequerimiento = 6;
// Each figure is the five lines of EscribirNodo (_NOM, _DSC, _PSO, _DIR, _CAL) plus the node's own
// count lines: _NUMC for a requirement, _NUMI and _NUMS for a criterion, _NUMI for a subcriterion.
constexpr int kLineasCriterio = 7;
constexpr int kLineasSubcriterio = 6;
constexpr int kLineasIndicador = 5 + 7;

// Número de hijos que dice un recuento al escribir: vacío es ninguno; un texto que no es un
// número hace fallar la escritura.
int HijosAlEscribir(const ValorOpcional &recuento)
{
    if (recuento.NoAsignado())
        return 0;
    const double n = NumeroDeOpcional(recuento);
    // The negated comparison sends 0, negatives and fractions below 1 to no children. For example,
    // 2.7 gives 2 children, 0.5 gives 0, and 40000 throws because it exceeds 32767.
    if (!(n >= 1))
        return 0;
    if (n > std::numeric_limits<qint16>::max())
        ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
    return static_cast<int>(std::floor(n));
}

// El recuento se escribe tal como lo tiene el modelo, pero sólo si es un número.
void EscribirRecuento(EscritorLineas &e, QByteArrayView clave, const ValorOpcional &recuento)
{
    // The result is discarded: the call only makes a non-numeric text throw before anything is
    // written, while the line keeps the count's original text.
    if (recuento.Asignado())
        NumeroDeOpcional(recuento);
    e.Texto(clave, recuento.Texto());
}

template <typename T>
const T &Hijo(const ListaBase1<T> &lista, int i)
{
    // Throws kSubindice when a count names more children than the list holds, for example _NUMC of
    // 3 with only 2 criteria stored.
    if (!lista.Contiene(i))
        ErroresArchivo::Lanzar(ErroresArchivo::kSubindice);
    return lista[i];
}

// El código de un nodo es su raíz sin "REQ_"; siempre ASCII.
QByteArrayView CodigoDe(const Clave &raiz) { return raiz.Vista().sliced(4); }
// Used both as the node's Codigo and as the identifier of an indicator's value function.
QString Codigo(const Clave &raiz) { return QString::fromLatin1(CodigoDe(raiz)); }

Clave RaizHijo(const char *letra, int indice, const Clave &padre)
{
    Clave raiz("REQ_");
    raiz << letra << indice << CodigoDe(padre);
    return raiz;
}

void EscribirNodo(EscritorLineas &e, const Clave &raiz, const CabeceraNodo &nodo, int hermanos)
{
    e.Texto(Clave(raiz) << "_NOM", nodo.Nombre);
    e.Texto(Clave(raiz) << "_DSC", nodo.Descripcion);
    e.Real(Clave(raiz) << "_PSO", nodo.Peso);
    // One comparison per sibling, the node itself included. Hijo throws if FilaSaaty is shorter
    // than the sibling count.
    for (int j = 1; j <= hermanos; ++j)
        e.Real(Clave(raiz) << "_STY" << j, Hijo(nodo.FilaSaaty, j));
    e.Real(Clave(raiz) << "_DIR", nodo.PuntuacionDirecta);
    // Only cPuntuacionDirecta is stored as 1; any other method is written as 0, which
    // NormalizarCalculo then reproduces in the model.
    e.Entero(Clave(raiz) << "_CAL", nodo.Calculo == cPuntuacionDirecta ? 1 : 0);
}

void EscribirIndicadores(EscritorLineas &e, const Clave &padre, const ValorOpcional &recuento,
                         const ListaBase1<DatosIndicador> &indicadores)
{
    // The count line is written even when empty or below 1, so a reader always finds _NUMI for
    // this parent.
    EscribirRecuento(e, Clave(padre) << "_NUMI", recuento);
    const int n = HijosAlEscribir(recuento);
    for (int i = 1; i <= n; ++i) {
        const DatosIndicador &indicador = Hijo(indicadores, i);
        // For example, indicator 2 under "REQ_C1R2" gets root "REQ_I2C1R2".
        const Clave raiz = RaizHijo("I", i, padre);
        EscribirNodo(e, raiz, indicador, n);
        try {
            EscribirFuncionValor(e, indicador.FuncionValor, Codigo(raiz));
        } catch (ErrorArchivo &error) {
            // El aviso dice qué indicador tiene el valor que el archivo no puede guardar.
            if (error.indicador.isEmpty())
                error.indicador = indicador.Nombre;
            // A plain throw rethrows the same object, so the indicator name filled in above
            // reaches the caller.
            throw;
        }
    }
}

// Recuento leído: vacío es ninguno; un texto que no es un número hace ilegible la sección.
// Antes de dimensionar se comprueba que el archivo puede contener esos nodos.
int HijosAlLeer(LectorClaves &l, QByteArrayView valor, int lineasPorNodo)
{
    if (valor.isEmpty())
        return 0;
    const double n = NumeroDeValor(valor);
    if (!(n >= 1))
        return 0;
    if (n > std::numeric_limits<qint16>::max())
        ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
    const int hijos = static_cast<int>(std::floor(n));
    // Each node also carries one _STY line per sibling, so the per-node line count grows with
    // hijos. For example, 3 criteria reserve 3 nodes of 7 + 3 = 10 lines.
    l.ReservarElementos(hijos, lineasPorNodo + hijos);
    return hijos;
}

ValorOpcional TextoLeido(QByteArrayView valor)
{
    // Keeps the file's text as it was, so a count is stored exactly as read, without turning it
    // into a number.
    return ValorOpcional::DeTexto(TextoDeBytes(valor));
}

void LeerNodo(LectorClaves &l, const Clave &raiz, CabeceraNodo &nodo, int hermanos)
{
    nodo.Nombre = l.Texto(Clave(raiz) << "_NOM");
    nodo.Descripcion = l.Texto(Clave(raiz) << "_DSC");
    nodo.Peso = l.Real(Clave(raiz) << "_PSO");
    // The code comes from the key root, not from any line of the file.
    nodo.Codigo = Codigo(raiz);
    // Sized before filling, so the row always has exactly one entry per sibling.
    nodo.FilaSaaty.Dimensionar(hermanos);
    for (int j = 1; j <= hermanos; ++j)
        nodo.FilaSaaty[j] = l.Real(Clave(raiz) << "_STY" << j);
    nodo.PuntuacionDirecta = l.Real(Clave(raiz) << "_DIR");
    const QByteArrayView calculo = l.BuscarClave(Clave(raiz) << "_CAL");
    // A missing _CAL line reads as 0. Any other integer is kept as read; it is reduced to 0 or 1
    // only after writing.
    nodo.Calculo = calculo.isEmpty() ? 0 : Entero32DeValor(calculo);
}

void LeerIndicadores(LectorClaves &l, const Clave &padre, ValorOpcional &recuento,
                     ListaBase1<DatosIndicador> &indicadores)
{
    const QByteArrayView valor = l.BuscarClave(Clave(padre) << "_NUMI");
    // The count is stored before HijosAlLeer checks it, so a read that throws still leaves the raw
    // text in the model for CompletarRequerimientosInterrumpidos to repair.
    recuento = TextoLeido(valor);
    const int n = HijosAlLeer(l, valor, kLineasIndicador);
    if (n < 1)
        return;
    indicadores.Dimensionar(n);
    for (int i = 1; i <= n; ++i) {
        DatosIndicador &indicador = indicadores[i];
        const Clave raiz = RaizHijo("I", i, padre);
        LeerNodo(l, raiz, indicador, n);
        // The same identifier NormalizarIndicadores assigns after writing, so a read model and a
        // written one agree.
        indicador.FuncionValor.Identificador = indicador.Codigo;
        LeerFuncionValor(l, indicador.FuncionValor);
    }
}

void NormalizarIndicadores(const Clave &padre, const ValorOpcional &recuento,
                           ListaBase1<DatosIndicador> &indicadores)
{
    // Bounded by both count and list size. For example, a count of 5 with 3 indicators normalizes
    // 3; Cuenta gives 0 for an empty or non-numeric count.
    const int n = std::min(recuento.Cuenta(), indicadores.Tamano());
    for (int i = 1; i <= n; ++i) {
        DatosIndicador &indicador = indicadores[i];
        if (indicador.Calculo != cPuntuacionDirecta)
            indicador.Calculo = cMatrizSaaty;
        DatosFuncionValor &funcion = indicador.FuncionValor;
        funcion.Identificador = Codigo(RaizHijo("I", i, padre));
        for (int k = 1; k <= funcion.Optativos.Tamano(); ++k)
            funcion.Optativos[k].Funcion.Identificador = IdentificadorOptativo(k, funcion.Identificador);
    }
}

void NormalizarCalculo(CabeceraNodo &nodo)
{
    if (nodo.Calculo != cPuntuacionDirecta)
        nodo.Calculo = cMatrizSaaty;
}

} // namespace

void EscribirRequerimientos(EscritorLineas &e, const DatosModelo &m)
{
    ConAmbito(ErrorArchivo::Ambito::Requerimientos, [&] {
        e.Cabecera("REQUERIMIENTOS");
        const ValorOpcional &numR = m.NumRequerimientos;
        // An empty count or one equal to 0 is written as the literal "0" with nothing after it. A
        // negative text such as "-2" goes on below, is written as "-2", and yields no children.
        if (numR.NoAsignado() || NumeroDeOpcional(numR) == 0) {
            e.Linea("REQ_NUMR", "0");
            return;
        }
        e.Texto("REQ_NUMR", numR.Texto());
        const int nr = HijosAlEscribir(numR);
        for (int r = 1; r <= nr; ++r) {
            const DatosRequerimiento &req = Hijo(m.Requerimientos, r);
            Clave raizR("REQ_R");
            raizR << r;
            EscribirNodo(e, raizR, req, nr);
            EscribirRecuento(e, Clave(raizR) << "_NUMC", req.NumCriterios);
            const int nc = HijosAlEscribir(req.NumCriterios);
            for (int c = 1; c <= nc; ++c) {
                const DatosCriterio &crit = Hijo(req.Criterios, c);
                const Clave raizC = RaizHijo("C", c, raizR);
                EscribirNodo(e, raizC, crit, nc);
                // A criterion's indicators follow its node lines and come before its _NUMS, the
                // same order LeerRequerimientos reads them in.
                EscribirIndicadores(e, raizC, crit.NumIndicadores, crit.Indicadores);
                EscribirRecuento(e, Clave(raizC) << "_NUMS", crit.NumSubcriterios);
                const int ns = HijosAlEscribir(crit.NumSubcriterios);
                for (int s = 1; s <= ns; ++s) {
                    const DatosSubcriterio &sub = Hijo(crit.Subcriterios, s);
                    const Clave raizS = RaizHijo("S", s, raizC);
                    EscribirNodo(e, raizS, sub, ns);
                    EscribirIndicadores(e, raizS, sub.NumIndicadores, sub.Indicadores);
                }
            }
        }
    });
}

void LeerRequerimientos(LectorClaves &l, DatosModelo &m)
{
    // Reset first and set to true only when some criterion has at least one subcriterion, so the
    // flag describes the file just read.
    m.PermitirSubcriterios = false;
    const QByteArrayView valor = l.BuscarClave("REQ_NUMR");
    m.NumRequerimientos = TextoLeido(valor);
    const int nr = HijosAlLeer(l, valor, kLineasRequerimiento);
    if (nr < 1)
        return;
    m.Requerimientos.Dimensionar(nr);
    for (int r = 1; r <= nr; ++r) {
        DatosRequerimiento &req = m.Requerimientos[r];
        Clave raizR("REQ_R");
        raizR << r;
        LeerNodo(l, raizR, req, nr);
        const QByteArrayView numC = l.BuscarClave(Clave(raizR) << "_NUMC");
        req.NumCriterios = TextoLeido(numC);
        const int nc = HijosAlLeer(l, numC, kLineasCriterio);
        // continue rather than return, so a requirement without criteria still lets the later
        // requirements be read.
        if (nc < 1)
            continue;
        req.Criterios.Dimensionar(nc);
        for (int c = 1; c <= nc; ++c) {
            DatosCriterio &crit = req.Criterios[c];
            const Clave raizC = RaizHijo("C", c, raizR);
            LeerNodo(l, raizC, crit, nc);
            LeerIndicadores(l, raizC, crit.NumIndicadores, crit.Indicadores);
            const QByteArrayView numS = l.BuscarClave(Clave(raizC) << "_NUMS");
            crit.NumSubcriterios = TextoLeido(numS);
            const int ns = HijosAlLeer(l, numS, kLineasSubcriterio);
            if (ns < 1)
                continue;
            m.PermitirSubcriterios = true;
            crit.Subcriterios.Dimensionar(ns);
            for (int s = 1; s <= ns; ++s) {
                DatosSubcriterio &sub = crit.Subcriterios[s];
                const Clave raizS = RaizHijo("S", s, raizC);
                LeerNodo(l, raizS, sub, ns);
                LeerIndicadores(l, raizS, sub.NumIndicadores, sub.Indicadores);
            }
        }
    }
}

// Walks the same tree as EscribirRequerimientos, but each level is bounded by min(count, list
// size), so it never indexes past a list even where writing would have thrown.
void NormalizarRequerimientosEscritos(DatosModelo &m)
{
    const int nr = std::min(m.NumRequerimientos.Cuenta(), m.Requerimientos.Tamano());
    for (int r = 1; r <= nr; ++r) {
        DatosRequerimiento &req = m.Requerimientos[r];
        NormalizarCalculo(req);
        Clave raizR("REQ_R");
        raizR << r;
        const int nc = std::min(req.NumCriterios.Cuenta(), req.Criterios.Tamano());
        for (int c = 1; c <= nc; ++c) {
            DatosCriterio &crit = req.Criterios[c];
            NormalizarCalculo(crit);
            const Clave raizC = RaizHijo("C", c, raizR);
            NormalizarIndicadores(raizC, crit.NumIndicadores, crit.Indicadores);
            const int ns = std::min(crit.NumSubcriterios.Cuenta(), crit.Subcriterios.Tamano());
            for (int s = 1; s <= ns; ++s) {
                DatosSubcriterio &sub = crit.Subcriterios[s];
                NormalizarCalculo(sub);
                NormalizarIndicadores(RaizHijo("S", s, raizC), sub.NumIndicadores, sub.Indicadores);
            }
        }
    }
}

namespace {

// Un recuento leído con la regla del lector: el texto que dio el archivo debe ser un número
// para EsNumero, como lo fue (o no) al leerlo.
bool RecuentoLegible(const ValorOpcional &recuento, double *n)
{
    // A stored number is taken as is. A text is converted to Windows-1252 bytes and checked with
    // EsNumero, so the decision matches what reading the file back would do.
    if (recuento.EsNumero()) {
        *n = recuento.Numero();
        return true;
    }
    return EsNumero(Codificacion::AWindows1252(recuento.Texto()), n);
}

// Los nodos de una lista que se pueden escribir, con el recuento ajustado a ellos si hace falta.
// Un recuento que el lector no acepta se rehace con los nodos leídos, para que el archivo
// guardado se vuelva a leer entero.
template <typename T>
int HijosCompletos(ValorOpcional &recuento, const ListaBase1<T> &lista)
{
    if (recuento.NoAsignado())
        return 0;
    double n = 0;
    // For example, with 4 nodes in the list: "2" gives 2; "9" or "abc" rewrites the count to "4"
    // and gives 4; "0" or "-1" gives 0 and is left unchanged.
    const bool numero = RecuentoLegible(recuento, &n);
    if (numero && !(n >= 1))
        return 0;
    if (!numero || n > lista.Tamano()) {
        recuento = ValorOpcional::DeTexto(QString::number(lista.Tamano()));
        return lista.Tamano();
    }
    return static_cast<int>(std::floor(n));
}

void CompletarFila(CabeceraNodo &nodo, int hermanos)
{
    // Only grows the row; a row already as long as or longer than its siblings is left unchanged.
    if (nodo.FilaSaaty.Tamano() < hermanos)
        nodo.FilaSaaty.Conservar(hermanos);
}

// Una función escalonada cuya lectura se cortó no llegó a ajustar sus límites a sus intervalos
// extremos: se ajustan ahora, como los habría ajustado la lectura entera. En una ya ajustada
// el ajuste no cambia nada; uno que no se puede hacer deja los límites como estaban.
template <typename Funcion, typename Ajustar>
void AjustarSiSePuede(Funcion &f, Ajustar ajustar)
{
    if (f.Tipo != fEscalon)
        return;
    // An adjustment error is swallowed, so one function that cannot be adjusted does not stop the
    // rest of the tree from being completed.
    try {
        ajustar(f);
    } catch (const ErrorArchivo &) {
    }
}

void CompletarIndicadores(ValorOpcional &recuento, ListaBase1<DatosIndicador> &indicadores)
{
    const int n = HijosCompletos(recuento, indicadores);
    for (int i = 1; i <= n; ++i) {
        CompletarFila(indicadores[i], n);
        DatosFuncionValor &f = indicadores[i].FuncionValor;
        // The main function and its optional ones use different adjusters.
        AjustarSiSePuede(f, AjustarLimitesEscalon);
        for (int k = 1; k <= f.Optativos.Tamano(); ++k)
            AjustarSiSePuede(f.Optativos[k].Funcion, AjustarLimitesEscalonOptativa);
    }
}

} // namespace

void CompletarRequerimientosInterrumpidos(DatosModelo &m)
{
    // Each count is corrected before its children are visited, so every Saaty row is grown to the
    // corrected sibling count.
    const int nr = HijosCompletos(m.NumRequerimientos, m.Requerimientos);
    for (int r = 1; r <= nr; ++r) {
        DatosRequerimiento &req = m.Requerimientos[r];
        CompletarFila(req, nr);
        const int nc = HijosCompletos(req.NumCriterios, req.Criterios);
        for (int c = 1; c <= nc; ++c) {
            DatosCriterio &crit = req.Criterios[c];
            CompletarFila(crit, nc);
            CompletarIndicadores(crit.NumIndicadores, crit.Indicadores);
            const int ns = HijosCompletos(crit.NumSubcriterios, crit.Subcriterios);
            for (int s = 1; s <= ns; ++s) {
                DatosSubcriterio &sub = crit.Subcriterios[s];
                CompletarFila(sub, ns);
                CompletarIndicadores(sub.NumIndicadores, sub.Indicadores);
            }
        }
    }
}
