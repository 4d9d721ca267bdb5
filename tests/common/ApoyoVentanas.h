#pragma once

// Apoyo de las pruebas de ventanas: estado de partida con las ventanas y sus enlaces, y el
// guion de los diálogos modales. Sólo para ejecutables enlazados con trazalvo_main_ventanas.

#include "EstadoLimpio.h"
#include "platform/DialogoImpresion.h"
#include "shell/ComandosPrincipal.h"
#include "shell/Ventanas.h"
#include "shell/frmConfigEjes.h"
#include "shell/frmEjes.h"
#include "shell/frmInicio.h"
#include "shell/frmPrincipal.h"
#include "trees/EnlacePrincipal.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"
#include "trees/frmRequerimientos.h"

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>

// EstadoLimpio y, además, lo que sólo existe con ventanas: ninguna ventana cargada al empezar,
// los enlaces entre ventanas vacíos, el editor de funciones de valor sin instalar y ningún
// servicio de impresión (cada diálogo se da por cancelado). Al
// terminar, una ventana que la prueba dejó cargada es un fallo y se destruye aquí, para que
// no la encuentre la siguiente prueba.
class EstadoLimpioVentanas : public EstadoLimpio {
public:
    EstadoLimpioVentanas()
        : m_editorFuncion(std::exchange(frmRequerimientos::EditorFuncionDisponible, false)),
          m_componentesResumen(std::exchange(RefrescosTrasAceptar::ComponentesResumen, nullptr)),
          m_etapasResumen(std::exchange(RefrescosTrasAceptar::EtapasResumen, nullptr)),
          m_informe(std::exchange(RefrescosTrasAceptar::Informe, nullptr)),
          m_cargarCompilacion(std::exchange(ComandosPrincipal::Enlaces::CargarCompilacion, nullptr)),
          m_imprimirInforme(std::exchange(ComandosPrincipal::Enlaces::ImprimirInforme, nullptr)),
          m_rellenarResumen(std::exchange(ComandosPrincipal::Enlaces::RellenarResumen, nullptr)),
          m_impresion(DialogoImpresion::Actual())
    {
        // Sin guion, el diálogo de impresión se da por cancelado.
        DialogoImpresion::Instalar(nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList cargadas = Cargadas();
        EXPECT_TRUE(cargadas.isEmpty()) << "Ventanas cargadas al empezar: "
                                        << cargadas.join(QLatin1Char(' ')).toStdString();
    }

    ~EstadoLimpioVentanas()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmConfigEjes::Cerrar();
        const QStringList cargadas = Cargadas();
        EXPECT_TRUE(cargadas.isEmpty()) << "Ventanas que la prueba dejó cargadas: "
                                        << cargadas.join(QLatin1Char(' ')).toStdString();
        // La principal se lleva consigo las hijas de su área de documentos.
        delete Ventanas::Principal;
        delete Ventanas::Ejes;
        delete Ventanas::Requerimientos;
        delete Ventanas::Componentes;
        delete Ventanas::Etapas;
        delete Ventanas::Inicio;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->hide();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmRequerimientos::EditorFuncionDisponible = m_editorFuncion;
        RefrescosTrasAceptar::ComponentesResumen = std::move(m_componentesResumen);
        RefrescosTrasAceptar::EtapasResumen = std::move(m_etapasResumen);
        RefrescosTrasAceptar::Informe = std::move(m_informe);
        ComandosPrincipal::Enlaces::CargarCompilacion = std::move(m_cargarCompilacion);
        ComandosPrincipal::Enlaces::ImprimirInforme = std::move(m_imprimirInforme);
        ComandosPrincipal::Enlaces::RellenarResumen = std::move(m_rellenarResumen);
        DialogoImpresion::Instalar(m_impresion);
    }

    // Nombres de las ventanas que constan como cargadas.
    static QStringList Cargadas()
    {
        QStringList l;
        const std::pair<const void *, const char *> ventanas[] = {
            {Ventanas::Principal, "frmPrincipal"},       {Ventanas::Ejes, "frmEjes"},
            {Ventanas::Requerimientos, "frmRequerimientos"}, {Ventanas::Componentes, "frmComponentes"},
            {Ventanas::Etapas, "frmEtapas"},             {Ventanas::Resumen, "frmResumen"},
            {Ventanas::Ponderacion, "frmPonderacion"},   {Ventanas::Informe, "frmInforme"},
            {Ventanas::Compilacion, "frmCompilacion"},   {Ventanas::Inicio, "frmInicio"},
        };
        for (const auto &[ventana, nombre] : ventanas)
            if (ventana)
                l << QString::fromLatin1(nombre);
        return l;
    }

private:
    bool m_editorFuncion;
    std::function<void()> m_componentesResumen;
    std::function<void()> m_etapasResumen;
    std::function<void()> m_informe;
    std::function<void()> m_cargarCompilacion;
    std::function<bool(QPrinter &, QString *)> m_imprimirInforme;
    std::function<void()> m_rellenarResumen;
    DialogoImpresion::Servicio *m_impresion;
};

// Base de las pruebas de ventanas con estado de partida.
class PruebaVentanasLimpia : public ::testing::Test {
protected:
    EstadoLimpioVentanas estado;
};

// Guion de los diálogos modales de una prueba. Cada Al() prepara la acción para el próximo
// diálogo modal que se abra; un vigía con contexto propio (muere con el guion, y por tanto con
// la prueba) mira a menudo si hay uno nuevo. Un diálogo sin acción preparada hace fallar la
// prueba y se cierra al momento, sin esperar ningún plazo, salvo que el guion tenga una acción
// para todos; una acción que falla deja cerrado el diálogo que no cerró, de modo que nunca
// queda un bucle modal esperando.
class GuionModales {
public:
    using Accion = std::function<void(QWidget *)>;

    // Sin acción para todos, cada diálogo necesita su Al().
    explicit GuionModales(Accion paraTodos = nullptr) : m_paraTodos(std::move(paraTodos))
    {
        auto *vigia = new QTimer(&m_contexto);
        vigia->setInterval(5);
        QObject::connect(vigia, &QTimer::timeout, &m_contexto, [this] { Mirar(); });
        vigia->start();
        m_contexto.alOcultar = [this](QObject *o) {
            if (o == m_ultimo)
                m_ultimo = nullptr;
        };
    }
    ~GuionModales()
    {
        EXPECT_TRUE(m_acciones.isEmpty())
            << m_acciones.size() << " acciones preparadas para diálogos que no se abrieron";
    }
    GuionModales(const GuionModales &) = delete;
    GuionModales &operator=(const GuionModales &) = delete;

    void Al(Accion accion) { m_acciones.enqueue(std::move(accion)); }
    qsizetype Pendientes() const { return m_acciones.size(); }
    // Nombres de objeto de los diálogos atendidos, en orden.
    const QStringList &Vistos() const { return m_vistos; }

    // Cierra un diálogo como su botón de cancelar, o la ventana si no es un QDialog.
    static void Cerrar(QWidget *modal)
    {
        if (auto *d = qobject_cast<QDialog *>(modal))
            d->reject();
        else
            modal->close();
    }

private:
    // Contexto del vigía; además avisa cuando el diálogo atendido se oculta, para atenderlo
    // otra vez si vuelve a abrirse.
    struct Contexto : QObject {
        std::function<void(QObject *)> alOcultar;
        bool eventFilter(QObject *objeto, QEvent *evento) override
        {
            if (evento->type() == QEvent::Hide && alOcultar)
                alOcultar(objeto);
            return false;
        }
    };

    void Mirar()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_ultimo)
            return;
        if (m_ultimo)
            m_ultimo->removeEventFilter(&m_contexto);
        m_ultimo = modal;
        modal->installEventFilter(&m_contexto);
        m_vistos << modal->objectName();
        Accion accion;
        if (!m_acciones.isEmpty())
            accion = m_acciones.dequeue();
        else if (m_paraTodos)
            accion = m_paraTodos;
        if (!accion) {
            ADD_FAILURE() << "Diálogo modal sin guion: " << modal->objectName().toStdString();
            Cerrar(modal);
            return;
        }
        const QPointer<QWidget> vigilado(modal);
        const bool fallabaAntes = ::testing::Test::HasFailure();
        accion(modal);
        if (!fallabaAntes && ::testing::Test::HasFailure() && vigilado && vigilado->isVisible())
            Cerrar(vigilado);
    }

    Accion m_paraTodos;
    Contexto m_contexto;
    QQueue<Accion> m_acciones;
    QPointer<QWidget> m_ultimo;
    QStringList m_vistos;
};
