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
    CargarFuncionEnControles(leida);
    DibujarGrafica();
}

void frmFuncionValor::cmdGuardar_Click()
{
    DatosFuncionValor plantilla;
    GuardarControlesEnFuncion(plantilla);
    ExportarPlantillaFuncion(plantilla, Configuracion.DirectorioFuncionValor, OperacionesFuncionArchivo());
}
