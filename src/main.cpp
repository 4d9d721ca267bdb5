/*
 * Entry point that passes argc and argv to EjecutarPrograma and returns its result as the exit
 * status.
 */
#include "shell/Arranque.h"

int main(int argc, char *argv[])
{
    return EjecutarPrograma(argc, argv);
}
