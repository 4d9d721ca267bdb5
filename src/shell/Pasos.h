#pragma once

#include "model/Registros.h"

#include <QString>

#include <array>
#include <optional>

// Recorrido por los pasos del diseño ("Ejes", "Resumen", "Ponderacion", "Informe") con
// Continuar, Retroceder y el menú lateral. La lógica no conoce las ventanas: habla con ellas
// a través de InterfazPasos, que la ventana principal implementa y las pruebas imitan.

// Ventanas que mueven los pasos.
enum class VentanaPaso {
    Ejes,
    Requerimientos,
    Componentes,
    Etapas,
    Resumen,
    PreguntarPonderacion,
    Ponderacion,
    Informe,
    Compilacion,
};

// Estado de los controles que dependen del paso; lo que no tiene valor no se toca.
struct AjustePaso {
    std::optional<bool> Elementos;   // los cuatro elementos del menú "&Modelo" ligados al paso
    std::optional<bool> Retroceder;  // cmdRetroceder
    std::optional<bool> Continuar;   // cmdContinuar
    std::optional<bool> Barra8;      // botón "Retroceder" de la barra
    std::optional<bool> Barra9;      // botón "Continuar" de la barra
    std::optional<bool> Barra10a13;  // separador y botones de los tres editores, visibles
    bool operator==(const AjustePaso &) const = default;
};

// Los cinco ajustes que usan los movimientos.
namespace Ajustes {
AjustePaso A(); // paso de los ejes
AjustePaso W(); // paso de trabajo
AjustePaso F(); // comprobación ofrecida al final
AjustePaso B(); // vuelta atrás desde los ejes
AjustePaso J(); // salto del menú lateral al resumen: los botones de paso no cambian
} // namespace Ajustes

// Lo que los pasos necesitan de las ventanas.
class InterfazPasos {
public:
    virtual ~InterfazPasos() = default;

    virtual QString Etapa() const = 0;
    virtual void EstablecerEtapa(const QString &etapa) = 0;

    // Si la ventana forma parte ya del programa. Los movimientos que la necesitan quedan
    // desactivados mientras no existe.
    virtual bool Existe(VentanaPaso ventana) const = 0;
    // Cargado de la ventana.
    virtual bool Cargada(VentanaPaso ventana) const = 0;
    // Abrir una ventana abierta o cerrar una cerrada no hace nada. Una ventana puede negarse
    // a cerrarse tras su propia pregunta.
    virtual void Abrir(VentanaPaso ventana) = 0;
    virtual void Cerrar(VentanaPaso ventana) = 0;
    // cmdAceptar_Click de un editor: lo copia en el modelo y lo cierra.
    virtual void Aceptar(VentanaPaso editor) = 0;
    // AbrirRequerimientos, AbrirComponentes o AbrirEtapas de la pantalla de ejes.
    virtual void AbrirEditor(VentanaPaso editor) = 0;
    // Diálogo de permisos, modal; su "Aceptar" hace el paso a la ponderación. Devuelve si se
    // aceptó.
    virtual bool PreguntarPonderacion() = 0;
    virtual void Compilar() = 0;

    virtual void Aplicar(const AjustePaso &ajuste) = 0;
    virtual void HabilitarImportar(bool habilitado) = 0;
    // Oculta el panel lateral y deja que el fondo ocupe todo el ancho.
    virtual void OcultarPanelLateral() = 0;
    virtual void OcultarFondo() = 0;
    virtual void EscribirEstado(const QString &texto) = 0;
};

// Controles cuya orden necesita una ventana: cada uno queda apagado mientras falte la suya, y
// el paso decide el resto de su estado.
struct Disponibles {
    bool Continuar = true;  // cmdContinuar y el botón "Continuar" de la barra
    bool Retroceder = true; // cmdRetroceder y el botón "Retroceder" de la barra
    bool Compilar = true;   // "Compilar" del menú y de la barra
    bool Imprimir = true;   // "&Imprimir" del menú e "Imprimir" de la barra
    std::array<bool, 9> Entradas{}; // entradas del menú lateral
    bool operator==(const Disponibles &) const = default;
};

// Texto de la barra de estado para un paso: "Posición: " y el paso en minúsculas.
QString TextoPosicion(const QString &etapa);

// Textos del final del diseño.
QString TextoDisenoCompletado();
QString TextoGuardeYCierre();
QString TituloFinalModelo();

// Pregunta de la vista de ponderación ante un modelo sin requerimientos; verdadero si el usuario
// quiere volver a la pantalla de diseño.
bool PreguntarPonderacionVacia();

class NavegacionPasos {
public:
    NavegacionPasos(InterfazPasos &ventanas, DatosModelo &modelo);

    void Continuar();
    void Retroceder();
    // Clic en la entrada indice (0 a 8) del menú lateral.
    void lblMenu_Click(int indice);

    // "Aceptar" del diálogo de permisos: cierra el resumen, guarda el permiso de ver los pesos y
    // abre la vista de ponderación; el paso sólo es "Ponderacion" si la vista quedó abierta.
    void AceptarPermisos(bool permitirVerPesos);
    // La vista de ponderación no se abre con el modelo vacío: pregunta y lleva el programa a
    // los ejes, como un paso normal a ellos, o al informe.
    void RechazarPonderacionVacia();

    // Si el movimiento desde el paso actual tiene ya sus ventanas.
    bool PuedeContinuar() const;
    bool PuedeRetroceder() const;
    bool EntradaDisponible(int indice) const;
    // Qué controles pueden estar encendidos en el paso actual con las ventanas que existen.
    Disponibles Disponibilidad() const;

private:
    void FinalDiseno();
    // Los editores abiertos copian su contenido al modelo y se cierran.
    void AceptarEditores();
    void SaltarAlResumen();
    void SaltarAPesos();
    void Estado();

    InterfazPasos &m_v;
    DatosModelo &m_modelo;
};
