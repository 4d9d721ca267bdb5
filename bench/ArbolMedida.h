#pragma once

#include "model/Registros.h"

#include <QString>

// Rama de medida bajo un requerimiento: `ramas` criterios, cada uno con `ramas` subcriterios de
// `ramas` indicadores. Cada medición dice cómo prepara la cabecera de un nodo
// (nodo, nombre, hermanos, índice) y la función de valor de un indicador (función, índice).
template <class PrepararNodo, class PrepararFuncion>
void LlenarCriteriosMedida(DatosRequerimiento &req, int ramas, PrepararNodo prepararNodo,
                           PrepararFuncion prepararFuncion)
{
    req.NumCriterios = ValorOpcional::DeNumero(ramas);
    req.Criterios.Dimensionar(ramas);
    for (int c = 1; c <= ramas; ++c) {
        DatosCriterio &crit = req.Criterios[c];
        prepararNodo(crit, QStringLiteral("Criterio %1").arg(c), ramas, c);
        crit.NumIndicadores = ValorOpcional::DeNumero(0);
        crit.NumSubcriterios = ValorOpcional::DeNumero(ramas);
        crit.Subcriterios.Dimensionar(ramas);
        for (int s = 1; s <= ramas; ++s) {
            DatosSubcriterio &sub = crit.Subcriterios[s];
            prepararNodo(sub, QStringLiteral("Subcriterio %1").arg(s), ramas, s);
            sub.NumIndicadores = ValorOpcional::DeNumero(ramas);
            sub.Indicadores.Dimensionar(ramas);
            for (int i = 1; i <= ramas; ++i) {
                DatosIndicador &ind = sub.Indicadores[i];
                prepararNodo(ind, QStringLiteral("Indicador %1").arg(i), ramas, i);
                prepararFuncion(ind.FuncionValor, i);
            }
        }
    }
}

// `requerimientos` requerimientos en el modelo, cada uno con su rama de medida de `ramas`.
template <class PrepararNodo, class PrepararFuncion>
void LlenarRequerimientosMedida(DatosModelo &m, int requerimientos, int ramas, PrepararNodo prepararNodo,
                                PrepararFuncion prepararFuncion)
{
    m.NumRequerimientos = ValorOpcional::DeNumero(requerimientos);
    m.Requerimientos.Dimensionar(requerimientos);
    for (int r = 1; r <= requerimientos; ++r) {
        DatosRequerimiento &req = m.Requerimientos[r];
        prepararNodo(req, QStringLiteral("Requerimiento %1").arg(r), requerimientos, r);
        LlenarCriteriosMedida(req, ramas, prepararNodo, prepararFuncion);
    }
}
