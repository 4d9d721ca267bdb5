#pragma once

#include <functional>

// Espera a que el segundero del reloj cambie el número de veces pedido, atendiendo entretanto
// el bucle de eventos (la ventana de presentación se sigue pintando). Con 0 vuelve al momento.
void Esperar(int cambios);

// Lo mismo mirando el segundero que se le dé en lugar del reloj del sistema.
void Esperar(int cambios, const std::function<int()> &segundero);
