#pragma once

#include "CarpetaTemporal.h"
#include "ServiciosGuionados.h"
#include "shell/AjustarFuentes.h"
#include "shell/Configuracion.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>

// Base de las pruebas de ventanas del armazón: carpeta del programa temporal, servicios
// guionados y configuración de partida limpia.
class PruebaShell : public ::testing::Test {
protected:
    PruebaShell()
    {
        InstalarSustitucionFuente();
        Configuracion = DatosConfiguracion{};
    }
    ~PruebaShell() override
    {
        Configuracion = DatosConfiguracion{};
        // Ninguna ventana de una prueba sobrevive a la siguiente.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
    }

    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba s;
};

// Atiende las ventanas modales que aparezcan mientras vive: anota su nombre y deja que la prueba
// las maneje (por defecto, las cierra), sin bloquear nunca la prueba.
class ConductorModal {
public:
    using Accion = std::function<void(QWidget *)>;

    explicit ConductorModal(Accion accion = [](QWidget *w) { w->close(); }) : m_accion(std::move(accion))
    {
        m_reloj.setInterval(10);
        QObject::connect(&m_reloj, &QTimer::timeout, &m_reloj, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == m_ultimo)
                return;
            m_ultimo = modal;
            m_vistas << modal->objectName();
            m_accion(modal);
        });
        m_reloj.start();
    }

    const QStringList &Vistas() const { return m_vistas; }

private:
    Accion m_accion;
    QTimer m_reloj;
    QPointer<QWidget> m_ultimo;
    QStringList m_vistas;
};
