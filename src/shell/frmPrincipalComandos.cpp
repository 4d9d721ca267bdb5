// Órdenes de la ventana principal que completan las órdenes del modelo y la navegación por
// pasos. Hasta que estén, la ventana principal responde a ellas sin hacer nada.
#include "frmPrincipal.h"

void frmPrincipal::Nuevo() {}
void frmPrincipal::Abrir() {}
void frmPrincipal::Guardar() {}
void frmPrincipal::Compilar() {}
void frmPrincipal::Imprimir() {}
void frmPrincipal::Continuar() {}
void frmPrincipal::Retroceder() {}

// Respuesta Sí al cerrar: aquí se guarda el modelo; el programa termina sólo si esto devuelve
// verdadero.
bool frmPrincipal::GuardarAlSalir() { return true; }

// Tras cancelar el cierre se vuelve a abrir la ventana del paso actual ("Ejes", "Resumen" o
// "Ponderacion"); "Informe" y un paso vacío no abren ninguna.
void frmPrincipal::ReabrirVentanaEtapa() {}
