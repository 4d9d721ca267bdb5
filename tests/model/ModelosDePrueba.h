#pragma once

#include "ValoresPrueba.h"
#include "model/ArchivoModelo.h"
#include "model/Registros.h"

#include <QByteArray>
#include <QString>

// Modelos y funciones de valor con los que se prueban los archivos del modelo.

// Un árbol con un requerimiento y dos criterios: el primero con un indicador, el segundo con
// un subcriterio que tiene un indicador.
DatosModelo ModeloOrdenEjemplo();

// Función de valor de cada tipo (0 a 4); el tipo 3 lleva optativos de los tipos 0, 1 y 2.
DatosFuncionValor FuncionDeTipo(int tipo);

// Modelo con cabecera completa, un indicador de cada tipo de función, componentes con y sin
// subcomponentes y once etapas.
DatosModelo ModeloCompleto();

// Compara bytes con el archivo de referencia de tests/data/modelo; con TRAZALVO_REGENERAR=1
// en el entorno lo reescribe en lugar de comparar.
void CompararConReferencia(const QByteArray &bytes, const QString &nombre);


// Lee el modelo de la ruta sobre uno vacío y comprueba que la lectura da lo esperado.
DatosModelo LeerModelo(const QString &ruta, ResultadoCarga esperado = ResultadoCarga::Correcto);
