#pragma once

#include "model/Registros.h"

#include <QString>
#include <QStringList>

// Lógica de la lista de etapas del ciclo de vida, sin ventanas: la comprobación de nombres
// repetidos, el estado de los botones de la lista y la copia de la lista al modelo.

// Verdadero si nombre coincide con alguna etapa al pasar ambos a mayúsculas y quitar los
// espacios de los extremos.
bool EtapaRepetida(const QStringList &etapas, const QString &nombre);

// Habilitación de los botones que dependen de la etapa seleccionada.
struct BotonesEtapas {
    bool Eliminar = false;
    bool Subir = false;
    bool Bajar = false;
    bool operator==(const BotonesEtapas &) const = default;
};

// Estado de los botones para la etapa seleccionada (posición desde 0; -1 sin selección) en una
// lista de cantidad etapas. Sin una selección válida ningún botón queda habilitado.
BotonesEtapas EstadoBotonesEtapas(int seleccion, int cantidad);

// Mueve la etapa de la posición desde (desde 0) un puesto arriba (-1) o abajo (+1). Devuelve
// su nueva posición, o -1 si no hay tal etapa o no tiene vecina en ese sentido.
int MoverEtapa(QStringList &etapas, int desde, int sentido);

// Escribe la lista en el modelo: una lista vacía queda como recuento -1 con un nombre vacío.
void LlenarEtapas(DatosModelo &modelo, const QStringList &etapas);
