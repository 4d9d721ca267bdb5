#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class frmPrincipal;

// Punto de entrada del programa: crea la aplicación, arranca y entra en el bucle de eventos.
int EjecutarPrograma(int argc, char *argv[]);

// Lo que el arranque necesita saber del proceso; las pruebas lo dan hecho.
struct ParametrosArranque {
    // Argumentos que quedan tras las opciones propias de Qt, sin el nombre del programa.
    QStringList argumentos;
    // Se consulta sólo si no hay argumentos: si hay otra instancia del programa abierta.
    std::function<bool()> otraInstanciaAbierta = [] { return false; };
    // Cambios del segundero que la presentación espera antes de seguir.
    int cambiosEspera = 3;
};

// Arranque del programa, de los argumentos a la elección inicial. Devuelve la ventana
// principal ya visible, o nulo si el programa debe terminar sin más.
std::unique_ptr<frmPrincipal> Main(const ParametrosArranque &parametros);
