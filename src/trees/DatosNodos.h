#pragma once

#include "model/ListaBase1.h"
#include "model/Registros.h"
#include "model/ValorOpcional.h"

#include <QString>

// Datos de trabajo de un nodo del editor de requerimientos. El editor no toca el modelo hasta
// que copia su árbol de vuelta; mientras tanto, lo que no es nombre ni estructura vive aquí.
struct DatosNodo {
    QString Descripcion;
    bool HijosModificados = false;
    ListaBase1<ValorOpcional> FilaSaaty;
    ValorOpcional PuntuacionDirecta;
    ValorOpcional Peso;
    ValorOpcional RazonConsistencia;
    qint32 Calculo = cMatrizSaaty;
    DatosFuncionValor FuncionValor;
};

// Los datos de todos los nodos del editor; la etiqueta de cada nodo es su índice aquí.
extern ListaBase1<DatosNodo> DatosNodos;
