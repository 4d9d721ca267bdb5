#pragma once

// Espera a que el segundero del reloj cambie el número de veces pedido, atendiendo entretanto
// el bucle de eventos (la ventana de presentación se sigue pintando). Con 0 vuelve al momento.
void Esperar(int cambios);
