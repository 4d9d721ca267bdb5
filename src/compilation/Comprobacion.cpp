#include "Comprobacion.h"

#include "ReglasFuncion.h"

#include "trees/Subcriterios.h"
#include "weighting/Ahp.h"
#include "weighting/MatrizComparaciones.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace T = TiposErrorCompilacion;

namespace {

const QString kSangria = QStringLiteral("     ");

// Hijos que se recorren: los que dice el recuento y existen en la lista. Un recuento vacío,
// negativo o que no es un número no da hijos.
template <typename L>
int Hijos(const ValorOpcional &recuento, const L &lista)
{
    return std::min(recuento.Cuenta(), lista.Tamano());
}

template <typename L>
int Hijos(qint16 recuento, const L &lista)
{
    return std::max(0, std::min(static_cast<int>(recuento), lista.Tamano()));
}

QString N(int i) { return QString::number(i); }

QString EtiquetaR(int r) { return QStringLiteral("R") + N(r); }
QString EtiquetaC(int r, int c) { return QStringLiteral("C") + N(c) + EtiquetaR(r); }
QString EtiquetaS(int r, int c, int s) { return QStringLiteral("S") + N(s) + EtiquetaC(r, c); }
// Indicador bajo un subcriterio (s > 0) o directamente bajo el criterio (s = 0).
QString EtiquetaI(int r, int c, int s, int i)
{
    return QStringLiteral("I") + N(i) + (s > 0 ? EtiquetaS(r, c, s) : EtiquetaC(r, c));
}

// Lista que van llenando las comprobaciones.
class Lista {
public:
    explicit Lista(ResultadoComprobacion &r) : m_r(r) {}

    void Titulo(const QString &texto) { Anadir(texto, TipoLinea::Titulo, QString()); }
    void Nivel(const QString &plural)
    {
        Anadir(QStringLiteral("** nivel de ") + plural + QStringLiteral(" **"), TipoLinea::Nivel,
               QString());
        m_erroresAlEmpezar = m_r.NumErrores;
    }
    void Error(const QString &descripcion, const QString &clave)
    {
        Anadir(kSangria + QStringLiteral("Error: ") + descripcion, TipoLinea::Error, clave);
        ++m_r.NumErrores;
    }
    void Aviso(const QString &descripcion, const QString &clave)
    {
        Anadir(kSangria + QStringLiteral("Aviso: ") + descripcion, TipoLinea::Aviso, clave);
        ++m_r.NumAvisos;
    }
    void SinErrores() { Anadir(kSangria + QStringLiteral("<sin errores>"), TipoLinea::SinErrores, QString()); }
    void Blanco() { Anadir(QString(), TipoLinea::Blanco, QString()); }
    // Cierra un nivel: "<sin errores>" si no añadió ningún error (los avisos no cuentan) y
    // una línea en blanco.
    void CerrarNivel()
    {
        if (m_r.NumErrores == m_erroresAlEmpezar)
            SinErrores();
        Blanco();
    }
    int Errores() const { return m_r.NumErrores; }

private:
    void Anadir(const QString &texto, TipoLinea tipo, const QString &clave)
    {
        m_r.Lineas.append(LineaComprobacion{texto, tipo, clave});
    }

    ResultadoComprobacion &m_r;
    int m_erroresAlEmpezar = 0;
};

QString Clave(const char *tipo, const QString &etiqueta)
{
    return QLatin1String(tipo) + QLatin1Char(' ') + etiqueta;
}

// El nivel de subcriterios se muestra sólo si el modelo los permite y tiene alguno.
bool MostrarSubcriterios(const DatosModelo &m) { return m.PermitirSubcriterios && HaySubcriterios(m); }

// --- Existencia ---

void ComprobarExistencia(Lista &lista, const QString &titulo, const ValorOpcional &recuento,
                         bool esError, const QString &descripcion, const char *tipo)
{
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

// Compara cada par (x, y) con x < y de un grupo de hermanos; par(x, y) añade la línea.
template <typename Nombre, typename Par>
void BuscarPares(int n, Nombre nombre, Par par)
{
    std::vector<QString> mayusculas;
    mayusculas.reserve(static_cast<size_t>(n));
    for (int x = 1; x <= n; ++x)
        mayusculas.push_back(nombre(x).toUpper());
    for (int x = 1; x < n; ++x) {
        for (int y = x + 1; y <= n; ++y) {
            if (mayusculas[static_cast<size_t>(x - 1)] == mayusculas[static_cast<size_t>(y - 1)])
                par(x, y);
        }
    }
}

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
            lista.Error(LineaPar(QStringLiteral("C") + N(x), QStringLiteral("C") + N(y),
                                 m.Componentes[x].Nombre, false),
                        Clave(T::CmpRep, QStringLiteral("Co") + N(y)));
        });
    lista.CerrarNivel();
    lista.Nivel(QStringLiteral("opciones"));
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

// --- Pesos ---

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

// Razón de consistencia de un grupo, calculada de nuevo con las filas de la matriz que guarda
// cada hijo: la razón no se guarda en el archivo, y la que hubiera en memoria podría ser de
// otra matriz. Sin valor si falta alguna celda o la matriz no se puede calcular.
template <typename Grupo>
ValorOpcional RazonDelGrupo(const Grupo &grupo, int n)
{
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
                // El texto del error dice "matriz pesos", sin "de", como siempre lo ha dicho.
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

// --- Funciones de valor ---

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
    const QString prefijo = QStringLiteral(" tiene el indicador optativo ") + N(k) + QStringLiteral(" (")
                            + nombre + QStringLiteral(")");
    if (finalIndicador == kSinFuncion)
        return prefijo + QStringLiteral(" sin funcion de valor asignada");
    return prefijo + QStringLiteral(" con") + finalIndicador.mid(QStringLiteral(" tiene").size());
}

// Prueba de cabecera A (curvas continuas, también la de una función de puntuación).
bool CabeceraContinuaCorrecta(const QString &unidad, const ValorOpcional &refMin,
                              const ValorOpcional &refMax, const ValorOpcional &c,
                              const ValorOpcional &k, const ValorOpcional &p)
{
    return !unidad.isEmpty() && ParametrosCurvaCorrectos(refMin, refMax, c, k, p);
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
    if (okMin && okMax)
        return a != b;
    return refMin.Texto() != refMax.Texto();
}

// Pruebas de los intervalos de una función escalonada; falta(final) añade cada línea.
template <typename Falta>
void ComprobarIntervalos(const ValorOpcional &limInf, const ValorOpcional &limSup,
                         const ListaBase1<DatosIntervalo> &intervalos, Falta falta)
{
    const int n = intervalos.Tamano();
    if (n == 0) {
        falta(kSinIntervalos);
        return;
    }
    double minimo = std::numeric_limits<double>::infinity();
    double maximo = -std::numeric_limits<double>::infinity();
    for (int i = 1; i <= n; ++i) {
        const DatosIntervalo &tramo = intervalos[i];
        bool ok = false;
        const double valor = tramo.Valor.Numero(&ok);
        if (tramo.Desde.NoAsignado() || tramo.Hasta.NoAsignado() || tramo.Valor.NoAsignado() || !ok
            || !std::isfinite(valor)) {
            falta(kIncompleta);
            return;
        }
        minimo = std::min(minimo, valor);
        maximo = std::max(maximo, valor);
    }
    if (minimo != 0.0)
        falta(kMinimo);
    if (maximo != 1.0)
        falta(kMaximo);
    if (!ListaIntervalosCorrecta(limInf, limSup, intervalos, n))
        falta(kIntervalosIncorrectos);
}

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
        if (!CabeceraContinuaCorrecta(f.Unidad, f.ReferenciaMinima, f.ReferenciaMaxima, f.C, f.K, f.P))
            falta(kCabecera);
        break;
    case fEscalon:
        if (!CabeceraEscalonCorrecta(f.Unidad, f.ReferenciaMinima, f.ReferenciaMaxima))
            falta(kCabecera);
        ComprobarIntervalos(f.LimiteInferior, f.LimiteSuperior, f.Intervalos, falta);
        break;
    default:
        falta(kSinFuncion);
        break;
    }
}

void ComprobarIndicador(const DatosFuncionValor &f, const QString &etiqueta, Lista &lista)
{
    const QString clave = Clave(T::FunVal, etiqueta);
    auto falta = [&](const QString &final) {
        lista.Error(QStringLiteral("el nodo ") + etiqueta + final, clave);
    };
    switch (f.Tipo) {
    case fNinguna:
        falta(kSinFuncion);
        break;
    case fContinua:
        if (!CabeceraContinuaCorrecta(f.Unidad, f.ReferenciaMinima, f.ReferenciaMaxima, f.C, f.K, f.P))
            falta(kCabecera);
        break;
    case fEscalon:
        if (!CabeceraEscalonCorrecta(f.Unidad, f.ReferenciaMinima, f.ReferenciaMaxima))
            falta(kCabecera);
        ComprobarIntervalos(f.LimiteInferior, f.LimiteSuperior, f.Intervalos, falta);
        break;
    case fPuntuacion:
        if (!CabeceraContinuaCorrecta(f.Unidad, f.ReferenciaMinima, f.ReferenciaMaxima, f.C, f.K, f.P))
            falta(kCabecera);
        if (f.Elementos.Tamano() == 0)
            falta(kSinElementos);
        for (int e = 1; e <= f.Elementos.Tamano(); ++e) {
            if (!ElementoCompleto(f.Elementos[e]))
                falta(kPuntuacion);
        }
        break;
    case fOptativos: {
        // Un único subindicador sin nombre es la lista vacía del editor.
        int n = f.Optativos.Tamano();
        if (n == 1 && f.Optativos[1].Nombre.isEmpty())
            n = 0;
        if (n == 0) {
            falta(kSinOptativos);
            break;
        }
        if (f.NumSeleccionables < 0 || f.NumSeleccionables >= n)
            falta(kSeleccionables);
        for (int k = 1; k <= n; ++k) {
            const DatosIndicadorOptativo &item = f.Optativos[k];
            ComprobarOptativo(item.Funcion, [&](const QString &final) {
                falta(FinalOptativo(final, k, item.Nombre));
            });
        }
        break;
    }
    default:
        break;
    }
}

void ComprobarFuncionValor(const DatosModelo &m, Lista &lista)
{
    lista.Titulo(QStringLiteral("COMPROBACION DE FUNCIONES DE VALOR"));
    lista.Nivel(QStringLiteral("indicadores"));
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
            for (int i = 1; i <= Hijos(crit.NumIndicadores, crit.Indicadores); ++i)
                ComprobarIndicador(crit.Indicadores[i].FuncionValor, EtiquetaI(r, c, 0, i), lista);
        }
    }
    lista.CerrarNivel();
}

} // namespace

ResultadoComprobacion ComprobarModelo(const DatosModelo &m)
{
    ResultadoComprobacion r;
    Lista lista(r);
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

    r.Lineas.prepend(LineaComprobacion{QString(), TipoLinea::Blanco, QString()});
    r.Lineas.prepend(LineaComprobacion{QStringLiteral("ERRORES TOTALES: ") + N(r.NumErrores),
                                       TipoLinea::Total, QString()});
    r.Lineas.prepend(LineaComprobacion{QStringLiteral("AVISOS TOTALES: ") + N(r.NumAvisos),
                                       TipoLinea::Total, QString()});
    return r;
}

QString TipoDeClave(const QString &clave)
{
    return clave.size() >= 6 ? clave.left(6) : QString();
}

QString EtiquetaDeClave(const QString &clave)
{
    return clave.size() > 7 ? clave.mid(7) : QString();
}

bool EtiquetaEnModelo(const DatosModelo &m, const QString &etiqueta)
{
    static const QRegularExpression requerimiento(
        QStringLiteral("^(?:I([1-9][0-9]{0,8}))?(?:S([1-9][0-9]{0,8}))?(?:C([1-9][0-9]{0,8}))?R([1-9][0-9]{0,8})$"));
    static const QRegularExpression componente(
        QStringLiteral("^(?:Sc([1-9][0-9]{0,8}))?Co([1-9][0-9]{0,8})$"));
    const auto indice = [](const QRegularExpressionMatch &c, int n) {
        return c.captured(n).isEmpty() ? 0 : c.captured(n).toInt();
    };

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
