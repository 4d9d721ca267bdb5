/*
 * Stands in for the main window's step windows: a test drives the step logic through InterfazPasos
 * and then inspects the public fields. Openings, closings, acceptances, editors, the permission
 * question and compilations are appended as text to registro. Meanwhile cargadas tracks which
 * windows are loaded, and controles accumulates applied settings through ControlesPaso::De. Abrir
 * and PreguntarPonderacion share etapa and estado, so opening the weighting view with no
 * requirements jumps to Informe as a side effect.
 */
#pragma once

#include "shell/Pasos.h"

#include <QSet>
#include <QStringList>

// Controles del paso tal como quedan en la ventana principal.
struct ControlesPaso {
    bool Elementos = true;
    bool Retroceder = true;
    bool Continuar = true;
    bool Barra8 = true;
    bool Barra9 = true;
    bool Barra10a13 = true;
    bool operator==(const ControlesPaso &) const = default;

    // Starts from an all-true base, so an AjustePaso with nothing set yields every control
    // enabled.
    static ControlesPaso De(const AjustePaso &a) { return De(a, ControlesPaso()); }
    // Each field takes the setting's value only when it is set and unset ones keep base, so
    // successive settings layer: after Ajuste(false, true, true, false), Retroceder and Continuar
    // stay whatever they were.
    static ControlesPaso De(const AjustePaso &a, ControlesPaso base)
    {
        base.Elementos = a.Elementos.value_or(base.Elementos);
        base.Retroceder = a.Retroceder.value_or(base.Retroceder);
        base.Continuar = a.Continuar.value_or(base.Continuar);
        base.Barra8 = a.Barra8.value_or(base.Barra8);
        base.Barra9 = a.Barra9.value_or(base.Barra9);
        base.Barra10a13 = a.Barra10a13.value_or(base.Barra10a13);
        return base;
    }
};

// Imitación de las ventanas que anota lo que los pasos les hacen. El diálogo de permisos y
// la vista de ponderación se comportan como las ventanas de verdad.
class VentanasFalsas final : public InterfazPasos {
public:
    QString etapa;
    // Every window exists by default; a test removes members to make Existe report false.
    QSet<VentanaPaso> existen{VentanaPaso::Ejes,        VentanaPaso::Requerimientos,
                              VentanaPaso::Componentes, VentanaPaso::Etapas,
                              VentanaPaso::Resumen,     VentanaPaso::PreguntarPonderacion,
                              VentanaPaso::Ponderacion, VentanaPaso::Informe,
                              VentanaPaso::Compilacion};
    QSet<VentanaPaso> cargadas;
    // Ordered log of actions as text such as "abrir Informe", which tests compare step by step.
    QStringList registro;
    ControlesPaso controles;
    bool importar = true;
    bool panelLateral = true;
    bool fondo = true;
    QString estado = QStringLiteral("(sin escribir)");
    // Respuesta del diálogo de permisos: true es "Aceptar".
    bool permisoAceptado = true;
    // Editores que se niegan a cerrarse.
    QSet<VentanaPaso> seNiegan;
    // Requirement count seen by the weighting view; zero or less makes Abrir refuse to load it.
    int requerimientos = 1;

    QString Etapa() const override { return etapa; }
    void EstablecerEtapa(const QString &e) override { etapa = e; }
    bool Existe(VentanaPaso v) const override { return existen.contains(v); }
    bool Cargada(VentanaPaso v) const override { return cargadas.contains(v); }

    void Abrir(VentanaPaso v) override
    {
        // Already loaded windows are neither reopened nor logged.
        if (cargadas.contains(v))
            return;
        // Logged before the refusal check, so a refused Ponderacion still appears as opened,
        // followed by "abrir Informe".
        registro << QStringLiteral("abrir %1").arg(Nombre(v));
        if (v == VentanaPaso::Ponderacion && requerimientos <= 0) {
            // La vista se niega sin requerimientos; aquí se contesta No a su pregunta.
            Aplicar(Ajuste(false, true, true, false));
            // Ponderacion itself is never added to cargadas; Informe is opened through this same
            // method and becomes the stage, with estado rewritten to match.
            Abrir(VentanaPaso::Informe);
            etapa = QStringLiteral("Informe");
            EscribirEstado(TextoPosicion(etapa));
            return;
        }
        cargadas.insert(v);
    }

    void Cerrar(VentanaPaso v) override
    {
        // Windows that are not loaded or are listed in seNiegan stay as they are, and nothing is
        // logged.
        if (!cargadas.contains(v) || seNiegan.contains(v))
            return;
        registro << QStringLiteral("cerrar %1").arg(Nombre(v));
        cargadas.remove(v);
    }

    void Aceptar(VentanaPaso v) override
    {
        // Unlike Cerrar, accepting always logs and removes, even for a window that was not loaded
        // or that refuses to close.
        registro << QStringLiteral("aceptar %1").arg(Nombre(v));
        cargadas.remove(v);
    }

    void AbrirEditor(VentanaPaso v) override
    {
        registro << QStringLiteral("editor %1").arg(Nombre(v));
        // Inserted even when already loaded, and logged each time.
        cargadas.insert(v);
    }

    bool PreguntarPonderacion() override
    {
        registro << QStringLiteral("permisos");
        // A declined dialog leaves windows, stage and status untouched.
        if (!permisoAceptado)
            return false;
        Cerrar(VentanaPaso::Resumen);
        Abrir(VentanaPaso::Ponderacion);
        // Only set when the view actually loaded; after a refusal Abrir has already moved etapa to
        // Informe. estado is rewritten either way and true is still returned.
        if (cargadas.contains(VentanaPaso::Ponderacion))
            etapa = QStringLiteral("Ponderacion");
        EscribirEstado(TextoPosicion(etapa));
        return true;
    }

    void Compilar() override { registro << QStringLiteral("compilar"); }
    // Merged onto the current controls rather than replacing them.
    void Aplicar(const AjustePaso &a) override { controles = ControlesPaso::De(a, controles); }
    void HabilitarImportar(bool h) override { importar = h; }
    void OcultarPanelLateral() override { panelLateral = false; }
    void OcultarFondo() override { fondo = false; }
    void EscribirEstado(const QString &texto) override { estado = texto; }

    static QString Nombre(VentanaPaso v)
    {
        switch (v) {
        case VentanaPaso::Ejes: return QStringLiteral("Ejes");
        case VentanaPaso::Requerimientos: return QStringLiteral("Requerimientos");
        case VentanaPaso::Componentes: return QStringLiteral("Componentes");
        case VentanaPaso::Etapas: return QStringLiteral("Etapas");
        case VentanaPaso::Resumen: return QStringLiteral("Resumen");
        case VentanaPaso::PreguntarPonderacion: return QStringLiteral("PreguntarPonderacion");
        case VentanaPaso::Ponderacion: return QStringLiteral("Ponderacion");
        case VentanaPaso::Informe: return QStringLiteral("Informe");
        case VentanaPaso::Compilacion: return QStringLiteral("Compilacion");
        }
        // Empty name for a value outside the listed cases.
        return {};
    }

private:
    // Retroceder and Continuar are left unset, so applying this keeps their current values.
    static AjustePaso Ajuste(bool elementos, bool barra8, bool barra9, bool barra10a13)
    {
        AjustePaso a;
        a.Elementos = elementos;
        a.Barra8 = barra8;
        a.Barra9 = barra9;
        a.Barra10a13 = barra10a13;
        return a;
    }
};
