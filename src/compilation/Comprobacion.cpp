/*
 * Checks the model for problems. ComprobarModelo runs a fixed sequence of checks, and each one
 * appends a titled section to a single Lista bound to the result, so the order of sections in the
 * report is the order of the calls. The checks shown here cover the existence of stages,
 * components and requirements, repeated names among siblings, and incomplete branches. The totals
 * are prepended only after every check has run. Error keys pair a type with a node label;
 * TipoDeClave, EtiquetaDeClave and EtiquetaEnModelo split such keys and test whether a label still
 * points to a node of the model.
 */
#include "Comprobacion.h"

#include "ListaComprobacion.h"

#include "trees/Subcriterios.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace T = TiposErrorCompilacion;

using namespace ComprobacionInterna;

bool ComprobacionInterna::MostrarSubcriterios(const DatosModelo &m)
{
    // Subcriterion sections appear only when the model allows subcriteria and at least one exists.
    return m.PermitirSubcriterios && HaySubcriterios(m);
}

namespace {

// --- Existencia ---

void ComprobarExistencia(Lista &lista, const QString &titulo, const ValorOpcional &recuento,
                         bool esError, const QString &descripcion, const char *tipo)
{
    // A count above zero gives a no-errors line; otherwise esError chooses between error and
    // warning. Every section ends with a blank line.
    lista.Titulo(titulo);
    if (recuento.Cuenta() > 0)
        lista.SinErrores();
    else if (esError)
        lista.Error(descripcion, QLatin1String(tipo));
    else
        lista.Aviso(descripcion, QLatin1String(tipo));
    lista.Blanco();
}

// --- Nombres repetidos ---

// Da cada par (x, y) de nombres iguales de un grupo de hermanos, con x < y, en el orden de x y
// después de y; par(x, y) añade la línea. Los nombres se agrupan primero, de modo que un grupo
// grande de nombres distintos no compara cada nombre con todos los demás.
template <typename Nombre, typename Par>
void BuscarPares(int n, Nombre nombre, Par par)
{
    // Names are grouped case-insensitively through toUpper. posicion[x] records where x sits
    // inside its group, and the vectors have size n+1 so that indexes are 1-based.
    QHash<QString, std::vector<int>> iguales;
    std::vector<const std::vector<int> *> grupoDe(static_cast<size_t>(n) + 1, nullptr);
    std::vector<size_t> posicion(static_cast<size_t>(n) + 1, 0);
    for (int x = 1; x <= n; ++x) {
        std::vector<int> &grupo = iguales[nombre(x).toUpper()];
        posicion[static_cast<size_t>(x)] = grupo.size();
        grupo.push_back(x);
    }
    // Pointers into the hash are taken only after every name has been inserted, because inserting
    // can move the stored groups.
    for (int x = 1; x <= n; ++x)
        grupoDe[static_cast<size_t>(x)] = &iguales[nombre(x).toUpper()];
    // Each x is paired only with the later members of its group. Example names A,b,a,B,a for 1..5
    // give groups A:[1,3,5] and B:[2,4], so the pairs are (1,3),(1,5),(2,4),(3,5). The last x
    // never has a later partner, which is why the loop stops before n; n of 0 or 1 gives no pairs.
    for (int x = 1; x < n; ++x) {
        const std::vector<int> &grupo = *grupoDe[static_cast<size_t>(x)];
        for (size_t k = posicion[static_cast<size_t>(x)] + 1; k < grupo.size(); ++k)
            par(x, grupo[k]);
    }
}

// Example: ("C1","C3","Muro",false) gives "los nodos C1 y C3 tienen el mismo nombre (Muro)"; with
// conDosPuntos it ends in ": Muro" instead.
QString LineaPar(const QString &a, const QString &b, const QString &nombre, bool conDosPuntos)
{
    QString texto = QStringLiteral("los nodos ") + a + QStringLiteral(" y ") + b
                    + QStringLiteral(" tienen el mismo nombre");
    if (conDosPuntos)
        return texto + QStringLiteral(": ") + nombre;
    return texto + QStringLiteral(" (") + nombre + QStringLiteral(")");
}

void ComprobarNombresRepetidosComponentes(const DatosModelo &m, Lista &lista)
{
    lista.Titulo(QStringLiteral("COMPROBACION DE REPETICION DE NOMBRES EN COMPONENTES"));
    const int nc = Hijos(m.NumComponentes, m.Componentes);
    lista.Nivel(QStringLiteral("componentes"));
    BuscarPares(
        nc, [&](int x) { return m.Componentes[x].Nombre; },
        [&](int x, int y) {
            // The key names the later node y as "Co"+y, the same form that the component pattern
            // in EtiquetaEnModelo accepts.
            lista.Error(LineaPar(QStringLiteral("C") + N(x), QStringLiteral("C") + N(y),
                                 m.Componentes[x].Nombre, false),
                        Clave(T::CmpRep, QStringLiteral("Co") + N(y)));
        });
    lista.CerrarNivel();
    lista.Nivel(QStringLiteral("opciones"));
    // Options are compared only within one component, so the same option name under two different
    // components is not reported.
    for (int i = 1; i <= nc; ++i) {
        const DatosComponente &comp = m.Componentes[i];
        BuscarPares(
            Hijos(comp.NumSubcomponentes, comp.Subcomponentes),
            [&](int x) { return comp.Subcomponentes[x].Nombre; },
            [&](int x, int y) {
                const QString ci = QStringLiteral("C") + N(i);
                lista.Error(LineaPar(QStringLiteral("O") + N(x) + ci, QStringLiteral("O") + N(y) + ci,
                                     comp.Subcomponentes[x].Nombre, false),
                            Clave(T::CmpRep, QStringLiteral("Sc") + N(y) + QStringLiteral("Co") + N(i)));
            });
    }
    lista.CerrarNivel();
}

// Pares repetidos de un grupo de nodos del árbol de requerimientos; etiqueta(x) da el código.
template <typename Grupo, typename Etiqueta>
void ParesRequerimientos(Lista &lista, const Grupo &grupo, int n, Etiqueta etiqueta,
                         bool conDosPuntos)
{
    BuscarPares(
        n, [&](int x) { return grupo[x].Nombre; },
        [&](int x, int y) {
            // As with components, the key carries the label of the later node of the pair.
            lista.Error(LineaPar(etiqueta(x), etiqueta(y), grupo[x].Nombre, conDosPuntos),
                        Clave(T::ReqRep, etiqueta(y)));
        });
}

void ComprobarNombresRepetidosRequerimientos(const DatosModelo &m, Lista &lista)
{
    lista.Titulo(QStringLiteral("COMPROBACION DE REPETICION DE NOMBRES EN REQUERIMIENTOS"));
    const int nr = Hijos(m.NumRequerimientos, m.Requerimientos);

    lista.Nivel(QStringLiteral("requerimientos"));
    ParesRequerimientos(lista, m.Requerimientos, nr, [](int x) { return EtiquetaR(x); }, false);
    lista.CerrarNivel();

    // The criteria level is always emitted, even when subcriteria are hidden.
    lista.Nivel(QStringLiteral("criterios"));
    for (int r = 1; r <= nr; ++r) {
        const DatosRequerimiento &req = m.Requerimientos[r];
        ParesRequerimientos(lista, req.Criterios, Hijos(req.NumCriterios, req.Criterios),
                            [r](int x) { return EtiquetaC(r, x); }, false);
    }
    lista.CerrarNivel();

    if (MostrarSubcriterios(m)) {
        lista.Nivel(QStringLiteral("subcriterios"));
        for (int r = 1; r <= nr; ++r) {
            const DatosRequerimiento &req = m.Requerimientos[r];
            for (int c = 1; c <= Hijos(req.NumCriterios, req.Criterios); ++c) {
                const DatosCriterio &crit = req.Criterios[c];
                ParesRequerimientos(lista, crit.Subcriterios,
                                    Hijos(crit.NumSubcriterios, crit.Subcriterios),
                                    [r, c](int x) { return EtiquetaS(r, c, x); }, false);
            }
        }
        lista.CerrarNivel();
    }

    // Indicators under a subcriterion are checked even when the subcriterion sections are hidden,
    // and they use the colon form. A criterion's direct indicators (label with s = 0) form a
    // separate group and use the parenthesis form, so a name shared between the two groups is not
    // reported.
    lista.Nivel(QStringLiteral("indicadores"));
    for (int r = 1; r <= nr; ++r) {
        const DatosRequerimiento &req = m.Requerimientos[r];
        for (int c = 1; c <= Hijos(req.NumCriterios, req.Criterios); ++c) {
            const DatosCriterio &crit = req.Criterios[c];
            for (int s = 1; s <= Hijos(crit.NumSubcriterios, crit.Subcriterios); ++s) {
                const DatosSubcriterio &sub = crit.Subcriterios[s];
                ParesRequerimientos(lista, sub.Indicadores, Hijos(sub.NumIndicadores, sub.Indicadores),
                                    [r, c, s](int x) { return EtiquetaI(r, c, s, x); }, true);
            }
            ParesRequerimientos(lista, crit.Indicadores, Hijos(crit.NumIndicadores, crit.Indicadores),
                                [r, c](int x) { return EtiquetaI(r, c, 0, x); }, false);
        }
    }
    lista.CerrarNivel();
}

// --- Ramas incompletas ---

void ComprobarArbolIncompleto(const DatosModelo &m, Lista &lista)
{
    lista.Titulo(QStringLiteral("COMPROBACION DE RAMAS INCOMPLETAS"));
    const int nr = Hijos(m.NumRequerimientos, m.Requerimientos);
    // Both helpers key their line with SinHij and the node label, so each line can be traced back
    // to its node.
    auto error = [&](const QString &etiqueta, const QString &final) {
        lista.Error(QStringLiteral("el nodo ") + etiqueta + final, Clave(T::SinHij, etiqueta));
    };
    auto aviso = [&](const QString &etiqueta, const QString &final) {
        lista.Aviso(QStringLiteral("el nodo ") + etiqueta + final, Clave(T::SinHij, etiqueta));
    };

    lista.Nivel(QStringLiteral("requerimientos"));
    for (int r = 1; r <= nr; ++r) {
        const DatosRequerimiento &req = m.Requerimientos[r];
        const int nc = Hijos(req.NumCriterios, req.Criterios);
        // Zero criteria is an error; exactly one is only a warning.
        if (nc == 0)
            error(EtiquetaR(r), QStringLiteral(" no tiene criterios"));
        else if (nc == 1)
            aviso(EtiquetaR(r), QStringLiteral(" solo tiene un criterio"));
    }
    lista.CerrarNivel();

    lista.Nivel(QStringLiteral("criterios"));
    for (int r = 1; r <= nr; ++r) {
        const DatosRequerimiento &req = m.Requerimientos[r];
        for (int c = 1; c <= Hijos(req.NumCriterios, req.Criterios); ++c) {
            const DatosCriterio &crit = req.Criterios[c];
            const int ni = Hijos(crit.NumIndicadores, crit.Indicadores);
            const int ns = Hijos(crit.NumSubcriterios, crit.Subcriterios);
            // Both counts zero gives an error whose text depends on PermitirSubcriterios.
            // Otherwise the single-subcriterion warning takes precedence: a criterion with one
            // subcriterion and one indicator gets only that warning.
            if (ni == 0 && ns == 0)
                error(EtiquetaC(r, c), m.PermitirSubcriterios
                                           ? QStringLiteral(" no tiene subcriterios ni indicadores")
                                           : QStringLiteral(" no tiene indicadores"));
            else if (ns == 1)
                aviso(EtiquetaC(r, c), QStringLiteral(" solo tiene un subcriterio"));
            else if (ni == 1)
                aviso(EtiquetaC(r, c), QStringLiteral(" solo tiene un indicador"));
        }
    }
    lista.CerrarNivel();

    if (MostrarSubcriterios(m)) {
        lista.Nivel(QStringLiteral("subcriterios"));
        for (int r = 1; r <= nr; ++r) {
            const DatosRequerimiento &req = m.Requerimientos[r];
            for (int c = 1; c <= Hijos(req.NumCriterios, req.Criterios); ++c) {
                const DatosCriterio &crit = req.Criterios[c];
                for (int s = 1; s <= Hijos(crit.NumSubcriterios, crit.Subcriterios); ++s) {
                    const DatosSubcriterio &sub = crit.Subcriterios[s];
                    const int ni = Hijos(sub.NumIndicadores, sub.Indicadores);
                    if (ni == 0)
                        error(EtiquetaS(r, c, s), QStringLiteral(" no tiene indicadores"));
                    else if (ni == 1)
                        aviso(EtiquetaS(r, c, s), QStringLiteral(" solo tiene un indicador"));
                }
            }
        }
        lista.CerrarNivel();
    }
}

} // namespace

ResultadoComprobacion ComprobarModelo(const DatosModelo &m)
{
    ResultadoComprobacion r;
    Lista lista(r);
    // A missing stage list or component list is only a warning; a missing requirement tree is an
    // error.
    ComprobarExistencia(lista, QStringLiteral("COMPROBACION DEL CICLO DE VIDA"), m.NumEtapas, false,
                        QStringLiteral("no se han definido etapas del ciclo de vida"), T::SinEta);
    ComprobarExistencia(lista, QStringLiteral("COMPROBACION DE EXISTENCIA DE COMPONENTES"),
                        m.NumComponentes, false, QStringLiteral("no se han definido componentes"),
                        T::SinCmp);
    ComprobarNombresRepetidosComponentes(m, lista);
    ComprobarExistencia(lista, QStringLiteral("COMPROBACION DE EXISTENCIA DE REQUERIMIENTOS"),
                        m.NumRequerimientos, true,
                        QStringLiteral("no se ha definido arbol de requerimientos"), T::SinReq);
    ComprobarNombresRepetidosRequerimientos(m, lista);
    ComprobarPesosNulos(m, lista);
    ComprobarConsistencia(m, lista);
    ComprobarFuncionValor(m, lista);
    ComprobarArbolIncompleto(m, lista);

    // The lines are prepended in reverse, so the report starts with the warnings total, then the
    // errors total, then a blank line. Because this runs after every check, both totals include
    // all sections.
    r.Lineas.prepend(LineaComprobacion{QString(), TipoLinea::Blanco, QString()});
    r.Lineas.prepend(LineaComprobacion{QStringLiteral("ERRORES TOTALES: ") + N(r.NumErrores),
                                       TipoLinea::Total, QString()});
    r.Lineas.prepend(LineaComprobacion{QStringLiteral("AVISOS TOTALES: ") + N(r.NumAvisos),
                                       TipoLinea::Total, QString()});
    return r;
}

QString TipoDeClave(const QString &clave)
{
    // A key shorter than 6 characters has no type; the label starts at index 7, skipping the
    // character at index 6, so a key of exactly 7 characters has no label.
    return clave.size() >= 6 ? clave.left(6) : QString();
}

QString EtiquetaDeClave(const QString &clave)
{
    return clave.size() > 7 ? clave.mid(7) : QString();
}

bool EtiquetaEnModelo(const DatosModelo &m, const QString &etiqueta)
{
    // Each index has 1 to 9 digits with no leading zero, so it is at least 1 and always fits in an
    // int. Labels read from the innermost level out: indicator, subcriterion, criterion,
    // requirement.
    static const QRegularExpression requerimiento(
        QStringLiteral("^(?:I([1-9][0-9]{0,8}))?(?:S([1-9][0-9]{0,8}))?(?:C([1-9][0-9]{0,8}))?R([1-9][0-9]{0,8})$"));
    static const QRegularExpression componente(
        QStringLiteral("^(?:Sc([1-9][0-9]{0,8}))?Co([1-9][0-9]{0,8})$"));
    const auto indice = [](const QRegularExpressionMatch &c, int n) {
        // A missing group gives 0, which means that level is absent.
        return c.captured(n).isEmpty() ? 0 : c.captured(n).toInt();
    };

    // The component pattern is tried first; Co is always present, so co is at least 1, and sc = 0
    // refers to the component itself.
    if (const auto c = componente.match(etiqueta); c.hasMatch()) {
        const int co = indice(c, 2);
        if (co > Hijos(m.NumComponentes, m.Componentes))
            return false;
        const int sc = indice(c, 1);
        const DatosComponente &comp = m.Componentes[co];
        return sc <= Hijos(comp.NumSubcomponentes, comp.Subcomponentes);
    }
    const auto c = requerimiento.match(etiqueta);
    if (!c.hasMatch())
        return false;
    // Example "I2C3R1": i=2, s=0, cr=3, r=1. If requirement 1 and its criterion 3 exist, then with
    // s = 0 the indicator is checked against the criterion's direct indicators.
    const int i = indice(c, 1), s = indice(c, 2), cr = indice(c, 3), r = indice(c, 4);
    // Un subcriterio o un indicador necesitan su criterio.
    if ((s > 0 || i > 0) && cr == 0)
        return false;
    if (r > Hijos(m.NumRequerimientos, m.Requerimientos))
        return false;
    const DatosRequerimiento &req = m.Requerimientos[r];
    if (cr == 0)
        return true;
    if (cr > Hijos(req.NumCriterios, req.Criterios))
        return false;
    const DatosCriterio &crit = req.Criterios[cr];
    if (s == 0)
        return i <= Hijos(crit.NumIndicadores, crit.Indicadores);
    if (s > Hijos(crit.NumSubcriterios, crit.Subcriterios))
        return false;
    const DatosSubcriterio &sub = crit.Subcriterios[s];
    return i <= Hijos(sub.NumIndicadores, sub.Indicadores);
}
