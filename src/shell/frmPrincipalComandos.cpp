// Órdenes de la ventana principal que completan las órdenes del modelo y la navegación por
// pasos. Hasta que estén, la ventana principal responde a ellas sin hacer nada.
#include "frmPrincipal.h"

#include "ComandosPrincipal.h"

void frmPrincipal::Nuevo() { ComandosPrincipal::Nuevo(*this); }
void frmPrincipal::Abrir() { ComandosPrincipal::Abrir(*this); }
void frmPrincipal::Guardar() { ComandosPrincipal::Guardar(*this); }
void frmPrincipal::Compilar() { ComandosPrincipal::Compilar(*this); }
void frmPrincipal::Imprimir() { ComandosPrincipal::Imprimir(*this); }
void frmPrincipal::Continuar() {}
void frmPrincipal::Retroceder() {}

// Respuesta Sí al cerrar: aquí se guarda el modelo; el programa termina sólo si esto devuelve
// verdadero.
bool frmPrincipal::GuardarAlSalir() { return ComandosPrincipal::GuardarAlCerrar(*this); }

// Tras cancelar el cierre se vuelve a abrir la ventana del paso actual ("Ejes", "Resumen" o
// "Ponderacion"); "Informe" y un paso vacío no abren ninguna.
void frmPrincipal::ReabrirVentanaEtapa() {}
