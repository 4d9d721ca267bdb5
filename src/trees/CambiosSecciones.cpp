#include "CambiosSecciones.h"

#include <algorithm>

namespace {

// Dos listas con recuento dicen lo mismo si cuentan las mismas entradas y éstas coinciden: un
// recuento -1, 0 o vacío es una lista sin entradas, y lo que haya más allá del recuento no cuenta.
template <typename T, typename Igual>
bool MismaLista(int n, const ListaBase1<T> &a, const ListaBase1<T> &b, Igual igual)
{
    for (int i = 1; i <= n; ++i) {
        const bool enA = a.Contiene(i);
        const bool enB = b.Contiene(i);
        if (enA != enB)
            return false;
        if (enA && !igual(a[i], b[i]))
            return false;
    }
    return true;
}

template <typename T, typename Igual>
bool MismaLista(const ValorOpcional &numA, const ListaBase1<T> &a, const ValorOpcional &numB,
                const ListaBase1<T> &b, Igual igual)
{
    return numA.Cuenta() == numB.Cuenta() && MismaLista(numA.Cuenta(), a, b, igual);
}

bool MismaCabecera(const CabeceraNodo &a, const CabeceraNodo &b) { return a == b; }

bool MismoIndicador(const DatosIndicador &a, const DatosIndicador &b) { return a == b; }

bool MismoSubcriterio(const DatosSubcriterio &a, const DatosSubcriterio &b)
{
    return MismaCabecera(a, b)
           && MismaLista(a.NumIndicadores, a.Indicadores, b.NumIndicadores, b.Indicadores,
                         MismoIndicador);
}

bool MismoCriterio(const DatosCriterio &a, const DatosCriterio &b)
{
    return MismaCabecera(a, b)
           && MismaLista(a.NumIndicadores, a.Indicadores, b.NumIndicadores, b.Indicadores,
                         MismoIndicador)
           && MismaLista(a.NumSubcriterios, a.Subcriterios, b.NumSubcriterios, b.Subcriterios,
                         MismoSubcriterio);
}

bool MismoRequerimiento(const DatosRequerimiento &a, const DatosRequerimiento &b)
{
    return MismaCabecera(a, b)
           && MismaLista(a.NumCriterios, a.Criterios, b.NumCriterios, b.Criterios, MismoCriterio);
}

// Las claves ("Co1", "Sc2Co1") no van en el archivo: salen de la posición, que ya se compara.
// Un árbol leído de una plantilla, sin ellas, es el mismo que el editor escribe con ellas.
bool MismoComponente(const DatosComponente &a, const DatosComponente &b)
{
    const int n = std::max<int>(0, a.NumSubcomponentes);
    return a.Nombre == b.Nombre && std::max<int>(0, b.NumSubcomponentes) == n
           && MismaLista(n, a.Subcomponentes, b.Subcomponentes,
                         [](const DatosSubcomponente &x, const DatosSubcomponente &y) {
                             return x.Nombre == y.Nombre;
                         });
}

} // namespace

bool MismosRequerimientos(const ValorOpcional &numA, const ListaBase1<DatosRequerimiento> &a,
                          const ValorOpcional &numB, const ListaBase1<DatosRequerimiento> &b)
{
    return MismaLista(numA, a, numB, b, MismoRequerimiento);
}

bool MismosComponentes(const ValorOpcional &numA, const ListaBase1<DatosComponente> &a,
                       const ValorOpcional &numB, const ListaBase1<DatosComponente> &b)
{
    return MismaLista(numA, a, numB, b, MismoComponente);
}

bool MismasEtapas(const ValorOpcional &numA, const ListaBase1<QString> &a,
                  const ValorOpcional &numB, const ListaBase1<QString> &b)
{
    return MismaLista(numA, a, numB, b, [](const QString &x, const QString &y) { return x == y; });
}
