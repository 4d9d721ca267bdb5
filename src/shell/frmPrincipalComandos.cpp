// Órdenes públicas de la ventana principal: las del modelo pasan a ComandosPrincipal y las de
// los pasos a la navegación instalada en la ventana.
#include "frmPrincipal.h"

#include "ComandosPrincipal.h"
#include "NavegacionPrincipal.h"

void frmPrincipal::Nuevo() { ComandosPrincipal::Nuevo(*this); }
void frmPrincipal::Abrir() { ComandosPrincipal::Abrir(*this); }
void frmPrincipal::Guardar() { ComandosPrincipal::Guardar(*this); }
void frmPrincipal::Compilar() { ComandosPrincipal::Compilar(*this); }
void frmPrincipal::Imprimir() { ComandosPrincipal::Imprimir(*this); }

void frmPrincipal::Continuar()
{
    if (auto *navegacion = NavegacionPrincipal::De(this))
        navegacion->Continuar();
}

void frmPrincipal::Retroceder()
{
    if (auto *navegacion = NavegacionPrincipal::De(this))
        navegacion->Retroceder();
}

bool frmPrincipal::GuardarAlSalir() { return ComandosPrincipal::GuardarAlCerrar(*this); }
