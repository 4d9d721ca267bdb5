#include "ListaComprobacion.h"

#include "weighting/Ahp.h"
#include "weighting/MatrizComparaciones.h"

namespace T = TiposErrorCompilacion;

namespace ComprobacionInterna {

namespace {

// Recorre los nodos de los cuatro niveles en el orden de las comprobaciones de pesos:
// nodo(cabecera, etiqueta) por cada nodo, con una llamada a nivel(plural) antes de cada nivel
// y a cerrar() después.
template <typename Nivel, typename Nodo, typename Cerrar>
void RecorrerNiveles(const DatosModelo &m, Nivel nivel, Nodo nodo, Cerrar cerrar)
{
    const int nr = Hijos(m.NumRequerimientos, m.Requerimientos);
    nivel(QStringLiteral("requerimientos"));
    for (int r = 1; r <= nr; ++r)
        nodo(m.Requerimientos[r], EtiquetaR(r));
    cerrar();

    nivel(QStringLiteral("criterios"));
    for (int r = 1; r <= nr; ++r) {
        const DatosRequerimiento &req = m.Requerimientos[r];
        for (int c = 1; c <= Hijos(req.NumCriterios, req.Criterios); ++c)
            nodo(req.Criterios[c], EtiquetaC(r, c));
    }
    cerrar();

    if (MostrarSubcriterios(m)) {
        nivel(QStringLiteral("subcriterios"));
        for (int r = 1; r <= nr; ++r) {
            const DatosRequerimiento &req = m.Requerimientos[r];
            for (int c = 1; c <= Hijos(req.NumCriterios, req.Criterios); ++c) {
                const DatosCriterio &crit = req.Criterios[c];
                for (int s = 1; s <= Hijos(crit.NumSubcriterios, crit.Subcriterios); ++s)
                    nodo(crit.Subcriterios[s], EtiquetaS(r, c, s));
            }
        }
        cerrar();
    }

    nivel(QStringLiteral("indicadores"));
    for (int r = 1; r <= nr; ++r) {
        const DatosRequerimiento &req = m.Requerimientos[r];
        for (int c = 1; c <= Hijos(req.NumCriterios, req.Criterios); ++c) {
            const DatosCriterio &crit = req.Criterios[c];
            for (int s = 1; s <= Hijos(crit.NumSubcriterios, crit.Subcriterios); ++s) {
                const DatosSubcriterio &sub = crit.Subcriterios[s];
                for (int i = 1; i <= Hijos(sub.NumIndicadores, sub.Indicadores); ++i)
                    nodo(sub.Indicadores[i], EtiquetaI(r, c, s, i));
            }
            for (int i = 1; i <= Hijos(crit.NumIndicadores, crit.Indicadores); ++i)
                nodo(crit.Indicadores[i], EtiquetaI(r, c, 0, i));
        }
    }
    cerrar();
}

} // namespace

void ComprobarPesosNulos(const DatosModelo &m, Lista &lista)
{
    lista.Titulo(QStringLiteral("COMPROBACION DE PESOS NULOS"));
    RecorrerNiveles(
        m, [&](const QString &plural) { lista.Nivel(plural); },
        [&](const CabeceraNodo &nodo, const QString &etiqueta) {
            if (nodo.Peso.NoAsignado())
                lista.Error(QStringLiteral("el nodo ") + etiqueta + QStringLiteral(" tiene peso nulo"),
                            Clave(T::PesNul, etiqueta));
        },
        [&] { lista.CerrarNivel(); });
}

namespace {

// Razón de consistencia de un grupo, calculada de nuevo con las filas de la matriz que guarda
// cada hijo: la razón no se guarda en el archivo, y la que hubiera en memoria podría ser de
// otra matriz. Sin valor si falta alguna celda o la matriz no se puede calcular.
template <typename Grupo>
ValorOpcional RazonDelGrupo(const Grupo &grupo, int n)
{
    // Sin todas las filas completas no hay razón; mirarlo antes evita dimensionar una matriz
    // enorme para un grupo grande que no la tiene.
    for (int fila = 1; fila <= n; ++fila) {
        if (grupo[fila].FilaSaaty.Tamano() < n)
            return ValorOpcional();
    }
    MatrizComparaciones matriz;
    matriz.Dimensionar(n);
    for (int fila = 1; fila <= n; ++fila) {
        const ListaBase1<ValorOpcional> &valores = grupo[fila].FilaSaaty;
        for (int columna = 1; columna <= n; ++columna) {
            if (valores.Contiene(columna))
                matriz(fila, columna) = valores[columna];
        }
    }
    ListaBase1<ValorOpcional> pesos;
    ValorOpcional razon;
    ListaBase1<QString> columna;
    CalcularPesosSaaty(matriz, pesos, razon, columna);
    return razon;
}

// Primera prueba de un grupo de hermanos: sin peso en el primer hijo, error; con matriz AHP de
// razón mayor que 0.1, aviso.
template <typename Grupo>
void ComprobarGrupo(Lista &lista, const Grupo &grupo, int n, const QString &clave,
                    const QString &error, const QString &aviso)
{
    if (n < 1)
        return;
    const CabeceraNodo &primero = grupo[1];
    if (primero.Peso.NoAsignado()) {
        lista.Error(error, clave);
        return;
    }
    if (primero.Calculo != cMatrizSaaty)
        return;
    const ValorOpcional razon = RazonDelGrupo(grupo, n);
    bool ok = false;
    const double valor = razon.Numero(&ok);
    if (razon.Asignado() && ok && valor > 0.1)
        lista.Aviso(aviso, clave);
}

} // namespace

void ComprobarConsistencia(const DatosModelo &m, Lista &lista)
{
    lista.Titulo(QStringLiteral("COMPROBACION DE MATRICES NO CONSISTENTES"));
    const QString noCons = QLatin1String(T::NoCons) + QLatin1Char(' ');
    const QString vacia = QStringLiteral(" está vacía");
    const QString inconsistente = QStringLiteral(" no es consistente (consistencia > 0.1)");
    const int nr = Hijos(m.NumRequerimientos, m.Requerimientos);

    lista.Nivel(QStringLiteral("requerimientos"));
    ComprobarGrupo(lista, m.Requerimientos, nr, noCons + QStringLiteral("R"),
                   QStringLiteral("la matriz de pesos de los requerimientos") + vacia,
                   QStringLiteral("la matriz de requerimientos") + inconsistente);
    lista.CerrarNivel();

    lista.Nivel(QStringLiteral("criterios"));
    for (int r = 1; r <= nr; ++r) {
        const DatosRequerimiento &req = m.Requerimientos[r];
        ComprobarGrupo(lista, req.Criterios, Hijos(req.NumCriterios, req.Criterios),
                       noCons + QStringLiteral("C") + EtiquetaR(r),
                       QStringLiteral("la matriz de pesos de los criterios del requerimiento ")
                           + EtiquetaR(r) + vacia,
                       QStringLiteral("la matriz de criterios del requerimiento ") + EtiquetaR(r)
                           + inconsistente);
    }
    lista.CerrarNivel();

    if (MostrarSubcriterios(m)) {
        lista.Nivel(QStringLiteral("subcriterios"));
        for (int r = 1; r <= nr; ++r) {
            const DatosRequerimiento &req = m.Requerimientos[r];
            for (int c = 1; c <= Hijos(req.NumCriterios, req.Criterios); ++c) {
                const DatosCriterio &crit = req.Criterios[c];
                // El texto del error dice "matriz pesos", sin "de": es el texto de este error en
                // los informes de comprobación ya guardados, y un informe nuevo debe poder
                // compararse línea a línea con ellos.
                ComprobarGrupo(lista, crit.Subcriterios, Hijos(crit.NumSubcriterios, crit.Subcriterios),
                               noCons + QStringLiteral("S") + EtiquetaC(r, c),
                               QStringLiteral("la matriz pesos de los subcriterios del criterio ")
                                   + EtiquetaC(r, c) + vacia,
                               QStringLiteral("la matriz de subcriterios del criterio ")
                                   + EtiquetaC(r, c) + inconsistente);
            }
        }
        lista.CerrarNivel();
    }

    lista.Nivel(QStringLiteral("indicadores"));
    for (int r = 1; r <= nr; ++r) {
        const DatosRequerimiento &req = m.Requerimientos[r];
        for (int c = 1; c <= Hijos(req.NumCriterios, req.Criterios); ++c) {
            const DatosCriterio &crit = req.Criterios[c];
            for (int s = 1; s <= Hijos(crit.NumSubcriterios, crit.Subcriterios); ++s) {
                const DatosSubcriterio &sub = crit.Subcriterios[s];
                ComprobarGrupo(lista, sub.Indicadores, Hijos(sub.NumIndicadores, sub.Indicadores),
                               noCons + QStringLiteral("I") + EtiquetaS(r, c, s),
                               QStringLiteral("la matriz de pesos de los indicadores del subcriterio ")
                                   + EtiquetaS(r, c, s) + vacia,
                               QStringLiteral("la matriz de indicadores del subcriterio ")
                                   + EtiquetaS(r, c, s) + inconsistente);
            }
            ComprobarGrupo(lista, crit.Indicadores, Hijos(crit.NumIndicadores, crit.Indicadores),
                           noCons + QStringLiteral("I") + EtiquetaC(r, c),
                           QStringLiteral("la matriz de pesos de los indicadores del criterio ")
                               + EtiquetaC(r, c) + vacia,
                           QStringLiteral("la matriz de indicadores del criterio ") + EtiquetaC(r, c)
                               + inconsistente);
        }
    }
    lista.CerrarNivel();
}

} // namespace ComprobacionInterna
