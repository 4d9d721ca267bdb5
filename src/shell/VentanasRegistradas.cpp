// Las ventanas que tiene el programa. Una ventana nueva se da de alta aquí con una línea: su
// nombre y cómo se abre; lo demás (cargada, cierre, refrescos) lo dice ella misma a través de
// VentanaRegistrada. Lo que no está aquí no existe para los pasos, los menús ni las órdenes.
#include "RegistroVentanas.h"

#include "frmEjes.h"
#include "compilation/frmCompilacion.h"
#include "report/frmResumen.h"
#include "weighting/frmPonderacion.h"
#include "weighting/frmPreguntarPonderacion.h"
#include "report/frmInforme.h"
#include "valuefunctions/frmFuncionValor.h"

void RegistrarVentanas(RegistroVentanas &registro)
{
    registro.Registrar(IdVentana::Ejes, [] { frmEjes::Cargar(); });
    registro.Registrar(IdVentana::Requerimientos, [] { frmEjes::AbrirRequerimientos(); });
    registro.Registrar(IdVentana::Componentes, [] { frmEjes::AbrirComponentes(); });
    registro.Registrar(IdVentana::Etapas, [] { frmEjes::AbrirEtapas(); });
    registro.Registrar(IdVentana::Compilacion, [] { frmCompilacion::Cargar(); });
    registro.Registrar(IdVentana::Resumen, [] { frmResumen::Abrir(); });
    registro.Registrar(IdVentana::PreguntarPonderacion, [] { frmPreguntarPonderacion::Mostrar(); });
    registro.Registrar(IdVentana::Ponderacion, [] { frmPonderacion::Abrir(); });
    registro.Registrar(IdVentana::FuncionValor, [] { frmFuncionValor::AbrirDesdeRequerimientos(); });
    registro.Registrar(IdVentana::Informe, [] { frmInforme::Abrir(); });
}
