#pragma once

// Punto de entrada del programa: crea la aplicación, arranca y entra en el bucle de eventos.
int EjecutarPrograma(int argc, char *argv[]);
