// Partes del editor de funciones de valor que todavía no tienen controles propios: los elementos
// de puntuación (página pctTablas), los subindicadores optativos (panel pctOptativos) y las
// plantillas ("Cargar" y "Guardar"). Mientras tanto, la ventana conserva lo que la función traía
// en esas partes, de modo que aceptar no pierde nada. Cada gancho se sustituye por su archivo
// (PanelPuntuacion.cpp, PanelOptativos.cpp, PlantillasFuncion.cpp) quitándolo de aquí.
#include "frmFuncionValor.h"

#include <QLabel>
#include <QVBoxLayout>

void frmFuncionValor::CrearPanelPuntuacion()
{
    // Aquí irán los marcos de grdBooleanos y grdNumericos con sus recuentos.
}

void frmFuncionValor::CargarPuntuacionEnControles(const DatosFuncionValor &) {}

void frmFuncionValor::GuardarPuntuacionEnFuncion(DatosFuncionValor &funcion)
{
    funcion.Elementos = m_funcionCargada.Elementos;
}

bool frmFuncionValor::PuntuacionVacia() const
{
    return m_funcionCargada.Elementos.Tamano() < 1;
}

void frmFuncionValor::CrearPanelOptativos()
{
    // Aquí irán grdOptativos, sus dos recuentos y la miniatura.
}

void frmFuncionValor::CargarOptativosEnControles(const DatosFuncionValor &) {}

void frmFuncionValor::GuardarOptativosEnFuncion(DatosFuncionValor &funcion)
{
    funcion.Tipo = fOptativos;
    funcion.NumSeleccionables = m_funcionCargada.NumSeleccionables;
    funcion.Optativos = m_funcionCargada.Optativos;
    if (funcion.Optativos.Tamano() < 1) {
        funcion.Optativos.Dimensionar(1);
        funcion.Optativos[1] = DatosIndicadorOptativo{};
    }
}

void frmFuncionValor::CargarOptativaEnControles() {}

void frmFuncionValor::GuardarControlesEnOptativa() {}

// CargarFuncionValor ya muestra su propio mensaje cuando falla: la importación no debe añadir otro.
void frmFuncionValor::cmdCargar_Click() {}

void frmFuncionValor::cmdGuardar_Click() {}
