// Botones "Cargar" y "Guardar" del editor de funciones de valor: importan y exportan la función
// de la pantalla como plantilla ".fva", con el diálogo de archivo común y la carpeta recordada.
#include "frmFuncionValor.h"

#include "PlantillaFuncionValor.h"

#include "shell/Configuracion.h"

void frmFuncionValor::cmdCargar_Click()
{
    // Se lee sobre un registro propio: si la lectura falla (con el único mensaje de la lectura) o
    // la plantilla no vale para esta ventana, el editor queda como estaba.
    DatosFuncionValor leida;
    if (ImportarPlantillaFuncion(leida, Configuracion.DirectorioFuncionValor, FVOptativos,
                                 OperacionesFuncionArchivo())
        != ResultadoPlantilla::Hecho)
        return;
    // Se carga como al abrir el editor: sin mensajes ni preguntas, de modo que lo que queda en los
    // controles es la plantilla tal cual (un C, K o P vacío queda vacío).
    const bool antes = m_cargando;
    m_cargando = true;
    // Lo que se deje como lo muestra la plantilla se guardará con sus números tal cual.
    m_funcionesCargadas.append(leida);
    CargarFuncionEnControles(leida);
    ActualizarLimitesParametros();
    m_cargando = antes;
    DibujarGrafica();
}

void frmFuncionValor::cmdGuardar_Click()
{
    // Un registro nuevo; lo que no se cambió lleva los números con que se cargó, como al aceptar.
    DatosFuncionValor plantilla;
    GuardarControlesEnFuncion(plantilla);
    ExportarPlantillaFuncion(plantilla, Configuracion.DirectorioFuncionValor, OperacionesFuncionArchivo());
}
