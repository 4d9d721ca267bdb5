/*
 * Builds small models for the weighting tests. ModeloConRequerimientos starts from an empty
 * prepared model and fills only the top list. ModeloConTodosLosGrupos extends it by hand into a
 * tree that holds one group of each kind. Every list is filled through Poner, so each count always
 * equals the size of its list.
 */
#include "GruposPrueba.h"

namespace {

template <typename T>
void Poner(ValorOpcional &cuenta, ListaBase1<T> &lista, const QStringList &nombres)
{
    // The count is set from the same name list that sizes the 1-based list. An empty list
    // therefore gives a count of 0 and no records, and name i-1 lands in slot i.
    cuenta = ValorOpcional::DeNumero(nombres.size());
    lista.Dimensionar(static_cast<int>(nombres.size()));
    for (int i = 1; i <= nombres.size(); ++i)
        lista[i].Nombre = nombres.at(i - 1);
}

} // namespace

DatosModelo ModeloConRequerimientos(const QStringList &nombres)
{
    DatosModelo m;
    PrepararModeloVacio(m);
    m.Nombre = QStringLiteral("Pesos");
    Poner(m.NumRequerimientos, m.Requerimientos, nombres);
    return m;
}

DatosModelo ModeloConTodosLosGrupos()
{
    DatosModelo m = ModeloConRequerimientos({QStringLiteral("Seguridad"), QStringLiteral("Coste")});
    m.PermitirSubcriterios = true;
    DatosRequerimiento &seguridad = m.Requerimientos[1];
    Poner(seguridad.NumCriterios, seguridad.Criterios,
          {QStringLiteral("Estructura"), QStringLiteral("Incendio"), QStringLiteral("Ruido")});
    DatosCriterio &estructura = seguridad.Criterios[1];
    Poner(estructura.NumSubcriterios, estructura.Subcriterios,
          {QStringLiteral("Cimientos"), QStringLiteral("Muros")});
    Poner(estructura.Subcriterios[1].NumIndicadores, estructura.Subcriterios[1].Indicadores,
          {QStringLiteral("Zapatas"), QStringLiteral("Pilotes")});
    Poner(estructura.Subcriterios[2].NumIndicadores, estructura.Subcriterios[2].Indicadores,
          {QStringLiteral("Carga"), QStringLiteral("Fachada"), QStringLiteral("Medianera")});
    // Estructura reaches its indicators only through its two subcriteria, so its own indicator
    // count is set to 0 explicitly.
    estructura.NumIndicadores = ValorOpcional::DeNumero(0);
    DatosCriterio &incendio = seguridad.Criterios[2];
    Poner(incendio.NumIndicadores, incendio.Indicadores,
          {QStringLiteral("Evacuación"), QStringLiteral("Detección"), QStringLiteral("Extinción")});
    // Incendio and Ruido hold indicators directly, so each one gets an explicit subcriterion count
    // of 0.
    incendio.NumSubcriterios = ValorOpcional::DeNumero(0);
    DatosCriterio &ruido = seguridad.Criterios[3];
    Poner(ruido.NumIndicadores, ruido.Indicadores, {QStringLiteral("Aislamiento")});
    ruido.NumSubcriterios = ValorOpcional::DeNumero(0);
    DatosRequerimiento &coste = m.Requerimientos[2];
    // Obra has no children, and the tests use it as a position that yields no group.
    Poner(coste.NumCriterios, coste.Criterios, {QStringLiteral("Obra")});
    return m;
}
