#pragma once

#include "model/Registros.h"

#include <QString>

// Modelos con los que se prueba el informe final.

// Modelo de muestra: propiedades completas; un requerimiento con pesos, un subcriterio y un
// indicador de cada clase de función (continua, escalón, puntuación, optativos con y sin
// subindicadores, ninguna, continua que no se puede dibujar) y otro sin criterios; dos
// componentes, uno con dos subcomponentes; dos etapas. Tres funciones se pueden dibujar.
DatosModelo ModeloMuestraInforme();

// Modelo vacío con tantas etapas "Etapa 1", "Etapa 2"... como se pida.
DatosModelo ModeloConEtapas(int etapas);

// Informe de referencia de tests/data/informe/ (UTF-8, saltos LF).
QString LeerReferenciaInforme(const QString &nombre);

// El texto sin las marcas "[bola N]" y "[función]" de las imágenes.
QString SinMarcas(QString texto);
