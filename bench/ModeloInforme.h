#pragma once

// El modelo de medida de las mediciones del informe: requerimientos de 10 criterios × 10
// subcriterios × 10 indicadores, cada indicador con su función continua.

#include "model/ArchivoModelo.h"

#include <QString>

#include "ArbolMedida.h"

inline void PrepararFuncionInforme(DatosFuncionValor &f, int i)
{
    f.Tipo = fContinua;
    f.Unidad = QStringLiteral("kWh/m²");
    f.LimiteInferior = ValorOpcional::DeTexto(QStringLiteral("=0"));
    f.LimiteSuperior = ValorOpcional::DeTexto(QStringLiteral("=100"));
    f.ReferenciaMinima = ValorOpcional::DeNumero(0);
    f.ReferenciaMaxima = ValorOpcional::DeNumero(100);
    f.C = ValorOpcional::DeNumero(20 + i);
    f.K = ValorOpcional::DeNumero(1.5);
    f.P = ValorOpcional::DeNumero(2);
}

inline void PrepararNodoInforme(CabeceraNodo &nodo, const QString &nombre, int hermanos, int indice)
{
    nodo.Nombre = nombre;
    nodo.Calculo = cMatrizSaaty;
    nodo.Peso = ValorOpcional::DeNumero(100.0 / hermanos);
    nodo.PuntuacionDirecta = ValorOpcional::DeNumero(indice);
    nodo.FilaSaaty.Dimensionar(hermanos);
    for (int j = 1; j <= hermanos; ++j)
        nodo.FilaSaaty[j] = ValorOpcional::DeNumero(1);
}

// Modelo con `requerimientos` requerimientos de 1.000 indicadores cada uno.
inline DatosModelo ModeloInforme(int requerimientos)
{
    DatosModelo m;
    PrepararModeloVacio(m);
    m.VersionAplicacion = QStringLiteral("1.0.0");
    m.Nombre = QStringLiteral("Modelo de medida");
    LlenarRequerimientosMedida(m, requerimientos, 10, PrepararNodoInforme, PrepararFuncionInforme);
    return m;
}
