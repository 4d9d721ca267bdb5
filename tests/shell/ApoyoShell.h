#pragma once

#include "ApoyoVentanas.h"
#include "CarpetaTemporal.h"
#include "ServiciosGuionados.h"
#include "shell/AjustarFuentes.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// Base de las pruebas de ventanas del armazón: estado de partida, carpeta del programa
// temporal y servicios guionados.
class PruebaShell : public PruebaVentanasLimpia {
protected:
    PruebaShell() { InstalarSustitucionFuente(); }
    ~PruebaShell() override
    {
        // Ninguna ventana de una prueba sobrevive a la siguiente.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
    }

    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba s;
};

// Atiende todas las ventanas modales que aparezcan mientras vive: anota su nombre y deja que la
// prueba las maneje (por defecto, las cierra), sin bloquear nunca la prueba; si la acción falla,
// la ventana que dejó abierta se cierra igualmente.
class ConductorModal : public GuionModales {
public:
    explicit ConductorModal(Accion accion = [](QWidget *w) { w->close(); })
        : GuionModales(std::move(accion))
    {
    }
    const QStringList &Vistas() const { return Vistos(); }
};
