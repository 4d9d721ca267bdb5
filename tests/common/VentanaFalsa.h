#pragma once

// Ventanas imitadas para las pruebas de ventanas: se registran con un nombre en el registro de
// ventanas y anotan en un diario lo que el programa les pide (abrirse, refrescarse, imprimir,
// cerrarse), en el orden en que se lo pide. El diario es compartido: una ventana que se cierra
// después de la prueba aún puede escribir en él.
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

using Diario = std::shared_ptr<QStringList>;
// Lo que la ventana lee del modelo al refrescarse, para anotarlo junto al refresco.
using Lectura = std::function<QString()>;
inline Diario NuevoDiario() { return std::make_shared<QStringList>(); }

inline QString NombreParte(ParteModelo parte)
{
    switch (parte) {
    case ParteModelo::Requerimientos: return QStringLiteral("requerimientos");
    case ParteModelo::Componentes: return QStringLiteral("componentes");
    case ParteModelo::Etapas: return QStringLiteral("etapas");
    case ParteModelo::Pesos: return QStringLiteral("pesos");
    case ParteModelo::Propiedades: return QStringLiteral("propiedades");
    case ParteModelo::Todo: return QStringLiteral("todo");
    }
    return {};
}

class VentanaFalsa final : public QWidget, public VentanaRegistrada {
public:
    VentanaFalsa(IdVentana id, const QString &nombre, Diario diario, Lectura lectura = {})
        : m_nombre(nombre), m_diario(std::move(diario)), m_lectura(std::move(lectura))
    {
        setObjectName(nombre);
        setAttribute(Qt::WA_DeleteOnClose);
        AnunciarCargada(id);
    }
    ~VentanaFalsa() override { AnunciarCerrada(); }

    // Contesta que no a su propia pregunta al cerrarse.
    bool seNiega = false;

    QWidget *Widget() override { return this; }
    void Refrescar(ParteModelo parte) override
    {
        QString linea = m_nombre + QStringLiteral(" refresca ") + NombreParte(parte);
        if (m_lectura)
            linea += QLatin1Char(' ') + m_lectura();
        *m_diario << linea;
    }
    bool Imprimir(QPrinter &impresora, QString *error) override
    {
        QPainter pintor;
        if (!pintor.begin(&impresora)) {
            *error = QStringLiteral("impresora inservible");
            return false;
        }
        pintor.drawText(100, 100, m_nombre);
        pintor.end();
        *m_diario << m_nombre + QStringLiteral(" imprime");
        return true;
    }

protected:
    void closeEvent(QCloseEvent *evento) override
    {
        if (seNiega) {
            evento->ignore();
            return;
        }
        *m_diario << m_nombre + QStringLiteral(" se cierra");
        AnunciarCerrada();
        evento->accept();
    }

private:
    QString m_nombre;
    Diario m_diario;
    Lectura m_lectura;
};

// Cada apertura crea una VentanaFalsa dentro de la ventana principal, o suelta sin ella.
class TipoFalso final : public TipoVentana {
public:
    TipoFalso(IdVentana id, const QString &nombre, Diario diario, Lectura lectura)
        : m_id(id), m_nombre(nombre), m_diario(std::move(diario)), m_lectura(std::move(lectura))
    {
    }

    void Abrir() override
    {
        *m_diario << m_nombre + QStringLiteral(" se abre");
        auto *ventana = new VentanaFalsa(m_id, m_nombre, m_diario, m_lectura);
        if (frmPrincipal *principal = VentanaPrincipal())
            principal->AñadirVentanaHija(ventana);
        else
            ventana->show();
    }

private:
    IdVentana m_id;
    QString m_nombre;
    Diario m_diario;
    Lectura m_lectura;
};

inline void RegistrarFalsa(IdVentana id, const QString &nombre, Diario diario, Lectura lectura = {})
{
    Registro().Registrar(id, std::make_unique<TipoFalso>(id, nombre, std::move(diario),
                                                         std::move(lectura)));
}

// Da la ventana por existente sin que abrirla haga nada, si el programa no la tiene ya.
inline void RegistrarSinVentana(IdVentana id)
{
    if (!Registro().Registrada(id))
        Registro().Registrar(id, [] {});
}
