#pragma once

// Registro de las ventanas cargadas. Cada ventana se apunta aquí al crearse y se borra al
// destruirse; que el puntero no sea nulo es lo que en el resto del programa se llama "Cargado".
class frmPrincipal;
class frmEjes;
class frmRequerimientos;
class frmComponentes;
class frmEtapas;
class frmResumen;
class frmPonderacion;
class frmInforme;
class frmCompilacion;
class frmInicio;

struct Ventanas {
    static inline frmPrincipal *Principal = nullptr;
    static inline frmEjes *Ejes = nullptr;
    static inline frmRequerimientos *Requerimientos = nullptr;
    static inline frmComponentes *Componentes = nullptr;
    static inline frmEtapas *Etapas = nullptr;
    static inline frmResumen *Resumen = nullptr;
    static inline frmPonderacion *Ponderacion = nullptr;
    static inline frmInforme *Informe = nullptr;
    static inline frmCompilacion *Compilacion = nullptr;
    static inline frmInicio *Inicio = nullptr;
};
