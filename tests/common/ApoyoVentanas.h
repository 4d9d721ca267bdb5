#pragma once

// Apoyo de las pruebas de ventanas: estado de partida con las ventanas y sus enlaces, y el
// guion de los diálogos modales. Sólo para ejecutables enlazados con trazalvo_main_ventanas.

#include "EstadoLimpio.h"
#include "model/ArchivoModelo.h"
#include "platform/DialogoImpresion.h"
#include "shell/ComandosModelo.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmConfigEjes.h"
#include "shell/frmPrincipal.h"
#include "weighting/frmPesos.h"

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

// Abre el modelo de la ruta como lo hace "Abrir": lo lee sobre un modelo vacío, que pasa a ser el
// del programa.
inline void AbrirComoElPrograma(const QString &ruta)
{
    DatosModelo leido = ComandosModelo::ModeloParaLeer();
    ASSERT_EQ(CargarModelo(leido, ruta), ResultadoCarga::Correcto);
    ComandosModelo::PrepararModeloLeido(leido, ruta, ResultadoCarga::Correcto);
    Modelo = leido;
}

// EstadoLimpio y, además, lo que sólo existe con ventanas: un registro de ventanas sin
// ventana principal, sin ventanas cargadas y sin clases registradas, y ningún servicio de
// impresión (cada diálogo se da por cancelado); la ventana de pesos mira el reloj del sistema. Al terminar, una ventana que la prueba dejó
// cargada es un fallo y se destruye aquí, para que no la encuentre la siguiente prueba.
class EstadoLimpioVentanas : public EstadoLimpio {
public:
    EstadoLimpioVentanas()
        : m_impresion(DialogoImpresion::Actual()),
          m_segundo(std::exchange(frmPesos::SegundoActual, &frmPesos::SegundoDelSistema))
    {
        DialogoImpresion::Instalar(nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList cargadas = Cargadas();
        EXPECT_TRUE(cargadas.isEmpty()) << "Ventanas cargadas al empezar: "
                                        << cargadas.join(QLatin1Char(' ')).toStdString();
        Registro().QuitarTodas();
    }

    ~EstadoLimpioVentanas()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmConfigEjes::Cerrar();
        const QStringList cargadas = Cargadas();
        EXPECT_TRUE(cargadas.isEmpty()) << "Ventanas que la prueba dejó cargadas: "
                                        << cargadas.join(QLatin1Char(' ')).toStdString();
        // La principal se lleva consigo las hijas de su área de documentos.
        delete Registro().Principal();
        for (int i = 0; i < kNumVentanas; ++i)
            if (VentanaRegistrada *v = Registro().Ventana(static_cast<IdVentana>(i)))
                delete v->Widget();
        Registro().QuitarTodas();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->hide();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DialogoImpresion::Instalar(m_impresion);
        frmPesos::SegundoActual = m_segundo;
    }

    // La ventana principal y las ventanas que constan como cargadas en el registro.
    static QStringList Cargadas()
    {
        QStringList l;
        if (Registro().Principal())
            l << QStringLiteral("principal");
        for (int i = 0; i < kNumVentanas; ++i)
            if (VentanaRegistrada *v = Registro().Ventana(static_cast<IdVentana>(i)))
                l << (v->Widget() ? v->Widget()->objectName() : QString::number(i));
        return l;
    }

private:
    DialogoImpresion::Servicio *m_impresion;
    frmPesos::FuncionSegundo m_segundo;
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
