#pragma once

#include "model/Registros.h"

#include <QStringList>

// Modelos pequeños para las pruebas del editor de pesos.

// Requerimientos con esos nombres, sin criterios ni ponderación alguna.
DatosModelo ModeloConRequerimientos(const QStringList &nombres);

// Un árbol con un grupo de cada clase:
//   R1 "Seguridad": C1 "Estructura" con S1 "Cimientos" (I "Zapatas", "Pilotes") y
//                   S2 "Muros" (I "Carga", "Fachada", "Medianera"); C2 "Incendio" con
//                   indicadores "Evacuación", "Detección", "Extinción"; C3 "Ruido" con
//                   recuento de subcriterios 0 e indicador "Aislamiento";
//   R2 "Coste": C1 "Obra".
DatosModelo ModeloConTodosLosGrupos();
