/*
 * Queries and removes the optional subcriterion level of a DatosModelo. Both functions walk
 * requirements and criteria from index 1. Recorrer caps each stored count at the upper index of
 * its list. EliminarSubcriterios merges each affected criterion's indicators into one list,
 * recodes them and empties its subcriterion list.
 */
#include "Subcriterios.h"

#include <algorithm>

namespace {

template <typename T>
int Recorrer(const ValorOpcional &cuenta, const ListaBase1<T> &lista)
{
    // For example, a count of 5 on a list whose Superior is 3 walks only 1 to 3.
    return std::min(cuenta.Cuenta(), lista.Superior());
}

} // namespace

bool HaySubcriterios(const DatosModelo &modelo)
{
    const int numR = Recorrer(modelo.NumRequerimientos, modelo.Requerimientos);
    for (int i = 1; i <= numR; ++i) {
        const DatosRequerimiento &req = modelo.Requerimientos[i];
        const int numC = Recorrer(req.NumCriterios, req.Criterios);
        for (int j = 1; j <= numC; ++j) {
            if (req.Criterios[j].NumSubcriterios.Cuenta() > 0)
                return true;
        }
    }
    return false;
}

void EliminarSubcriterios(DatosModelo &modelo)
{
    bool cambiado = false;
    const int numR = Recorrer(modelo.NumRequerimientos, modelo.Requerimientos);
    for (int i = 1; i <= numR; ++i) {
        DatosRequerimiento &req = modelo.Requerimientos[i];
        const int numC = Recorrer(req.NumCriterios, req.Criterios);
        for (int j = 1; j <= numC; ++j) {
            DatosCriterio &cri = req.Criterios[j];
            if (cri.NumSubcriterios.Cuenta() <= 0)
                continue;
            cambiado = true;

            // Grupos de origen que aportan indicadores: si sólo hay uno, el grupo que queda es
            // el mismo y sus pesos siguen valiendo.
            int gruposOrigen = 0;
            ListaBase1<DatosIndicador> indicadores;
            const int propios = Recorrer(cri.NumIndicadores, cri.Indicadores);
            for (int k = 1; k <= propios; ++k)
                indicadores.Anadir(cri.Indicadores[k]);
            if (propios > 0)
                ++gruposOrigen;
            const int numS = Recorrer(cri.NumSubcriterios, cri.Subcriterios);
            for (int s = 1; s <= numS; ++s) {
                const DatosSubcriterio &sub = cri.Subcriterios[s];
                const int numI = Recorrer(sub.NumIndicadores, sub.Indicadores);
                for (int k = 1; k <= numI; ++k)
                    indicadores.Anadir(sub.Indicadores[k]);
                if (numI > 0)
                    ++gruposOrigen;
            }
            // For example, 2 own indicators plus a subcriterion with 3 make two groups, so all
            // five lose their weights. No own indicators and a single subcriterion make one group,
            // and its weights are kept.
            const bool grupoNuevo = gruposOrigen > 1;

            const int g = indicadores.Tamano();
            for (int k = 1; k <= g; ++k) {
                DatosIndicador &ind = indicadores[k];
                // Codes follow each indicator's position in the merged list. The second indicator
                // of criterion 3 in requirement 1 becomes I2C3R1.
                ind.Codigo = QStringLiteral("I%1C%2R%3").arg(k).arg(j).arg(i);
                if (!grupoNuevo)
                    continue;
                // In a new group, the comparison row is resized to g entries, one per merged
                // indicator, and every entry is emptied.
                ind.FilaSaaty.Dimensionar(g);
                for (int e = 1; e <= g; ++e)
                    ind.FilaSaaty[e] = ValorOpcional::DeTexto(QString());
                ind.Peso = ValorOpcional::DeTexto(QString());
                ind.PuntuacionDirecta = ValorOpcional::DeTexto(QString());
                ind.RazonConsistencia = ValorOpcional::DeTexto(QString());
            }
            if (g == 0)
                indicadores.Dimensionar(0);
            cri.Indicadores = std::move(indicadores);
            // The counts are stored as numbers after the lists are replaced, so later walks
            // through Recorrer match the new lists.
            cri.NumIndicadores = ValorOpcional::DeNumero(g);
            cri.NumSubcriterios = ValorOpcional::DeNumero(0);
            cri.Subcriterios.Dimensionar(0);
        }
    }
    // The model is only marked as modified when some criterion had subcriteria. A model without
    // them is left untouched.
    if (cambiado)
        modelo.Modificado = true;
}
