/*
 * Finds the sibling nodes that form one weighting group in the model's tree of requirements,
 * criteria, subcriteria and indicators, and copies weighting fields from one node to another. The
 * R, C and S fields of a SeleccionGrupo pick a path down the tree, with -1 meaning the group is
 * that level's own list. Each level is read only up to the smaller of its stored count and its
 * list's upper bound.
 */
#include "GrupoPesos.h"

#include <algorithm>

namespace {

template <typename T>
int Cuantos(const ValorOpcional &cuenta, const ListaBase1<T> &lista)
{
    // The minimum stops a count larger than the list from indexing past its end: a count of 5 with
    // 3 items gives 3.
    return std::min(cuenta.Cuenta(), lista.Superior());
}

template <typename T>
T *Elegir(const ValorOpcional &cuenta, ListaBase1<T> &lista, int posicion)
{
    // Positions outside 1 to Cuantos give null, which the callers turn into an empty group.
    return posicion >= 1 && posicion <= Cuantos(cuenta, lista) ? &lista[posicion] : nullptr;
}

template <typename T>
std::vector<CabeceraNodo *> Todos(const ValorOpcional &cuenta, ListaBase1<T> &lista)
{
    std::vector<CabeceraNodo *> hijos;
    const int n = Cuantos(cuenta, lista);
    // A negative count would give n below zero, so the reserve is clamped at 0 and the loop adds
    // nothing.
    hijos.reserve(static_cast<size_t>(std::max(0, n)));
    for (int i = 1; i <= n; ++i)
        hijos.push_back(&lista[i]);
    return hijos;
}

} // namespace

std::vector<CabeceraNodo *> HijosDelGrupo(ValorOpcional &numRequerimientos,
                                          ListaBase1<DatosRequerimiento> &requerimientos,
                                          const SeleccionGrupo &grupo)
{
    if (grupo.R == -1)
        return Todos(numRequerimientos, requerimientos);
    DatosRequerimiento *req = Elegir(numRequerimientos, requerimientos, grupo.R);
    if (!req)
        return {};
    if (grupo.C == -1)
        return Todos(req->NumCriterios, req->Criterios);
    DatosCriterio *cri = Elegir(req->NumCriterios, req->Criterios, grupo.C);
    if (!cri)
        return {};
    // With a subcriterion chosen, the group is its indicators; otherwise a criterion's children
    // are its subcriteria when its count is above zero, and its indicators when it is not.
    if (grupo.S != -1) {
        DatosSubcriterio *sub = Elegir(cri->NumSubcriterios, cri->Subcriterios, grupo.S);
        if (!sub)
            return {};
        return Todos(sub->NumIndicadores, sub->Indicadores);
    }
    if (cri->NumSubcriterios.Cuenta() > 0)
        return Todos(cri->NumSubcriterios, cri->Subcriterios);
    return Todos(cri->NumIndicadores, cri->Indicadores);
}

std::vector<CabeceraNodo *> HijosDelGrupo(DatosModelo &modelo, const SeleccionGrupo &grupo)
{
    return HijosDelGrupo(modelo.NumRequerimientos, modelo.Requerimientos, grupo);
}

std::vector<const CabeceraNodo *> HijosDelGrupo(const DatosModelo &modelo,
                                                const SeleccionGrupo &grupo)
{
    // La búsqueda no cambia nada: se comparte con la versión que devuelve punteros modificables.
    auto &m = const_cast<DatosModelo &>(modelo);
    const std::vector<CabeceraNodo *> hijos = HijosDelGrupo(m, grupo);
    // Builds the result from the mutable pointers, each one converted to a pointer to const.
    return {hijos.begin(), hijos.end()};
}

// Copies the five fields that hold a node's weighting and leaves every other field of the
// destination as it was.
void CopiarPonderacion(const CabeceraNodo &origen, CabeceraNodo &destino)
{
    destino.FilaSaaty = origen.FilaSaaty;
    destino.RazonConsistencia = origen.RazonConsistencia;
    destino.PuntuacionDirecta = origen.PuntuacionDirecta;
    destino.Peso = origen.Peso;
    destino.Calculo = origen.Calculo;
}
