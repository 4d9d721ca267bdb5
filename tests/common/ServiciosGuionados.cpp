/*
 * Scripted message and file dialog services. Each one logs every request it receives and answers
 * from a queue that the test fills in advance. ServiciosDePrueba installs both services and
 * reinstalls the previous ones when it is destroyed.
 */
#include "ServiciosGuionados.h"

#include <gtest/gtest.h>

Mensajes::Respuesta MensajesGuionados::Mostrar(const Mensajes::Peticion &peticion)
{
    // The request is logged before it is answered, so Ultimo and Pedidos also show requests that
    // had no prepared answer.
    m_pedidos << peticion;
    if (!m_respuestas.isEmpty())
        return m_respuestas.dequeue();
    ADD_FAILURE() << "Cuadro de mensaje sin respuesta preparada: \"" << peticion.titulo.toStdString()
                  << "\" / \"" << peticion.texto.toStdString() << "\"";
    // Without a prepared answer the test fails, and the reply depends on the button set: Aceptar
    // for a single button, No for yes/no, Anular for the abort/retry/ignore set, and Cancelar for
    // the rest.
    switch (peticion.botones) {
    case Mensajes::Botones::Aceptar:
        return Mensajes::Respuesta::Aceptar;
    case Mensajes::Botones::SiNo:
        return Mensajes::Respuesta::No;
    case Mensajes::Botones::AnularReintentarOmitir:
        return Mensajes::Respuesta::Anular;
    case Mensajes::Botones::AceptarCancelar:
    case Mensajes::Botones::SiNoCancelar:
        break;
    }
    return Mensajes::Respuesta::Cancelar;
}

const Mensajes::Peticion &MensajesGuionados::Ultimo() const
{
    // A static empty request gives a valid reference to return when nothing was asked.
    static const Mensajes::Peticion ninguno{};
    if (m_pedidos.isEmpty()) {
        ADD_FAILURE() << "Se esperaba un cuadro de mensaje y no se pidió ninguno";
        return ninguno;
    }
    return m_pedidos.constLast();
}

const Dialogos::PeticionArchivo &DialogosGuionados::Ultimo() const
{
    static const Dialogos::PeticionArchivo ninguno{};
    if (m_pedidos.isEmpty()) {
        ADD_FAILURE() << "Se esperaba un diálogo de archivo y no se pidió ninguno";
        return ninguno;
    }
    return m_pedidos.constLast();
}

Dialogos::ResultadoArchivo DialogosGuionados::PedirArchivo(const Dialogos::PeticionArchivo &peticion)
{
    m_pedidos << peticion;
    if (!m_respuestas.isEmpty())
        return m_respuestas.dequeue();
    ADD_FAILURE() << "Diálogo de archivo sin respuesta preparada: \"" << peticion.titulo.toStdString()
                  << "\"";
    return {};
}

// The previous services are saved before the new ones are installed. Nested instances restore
// correctly only if they are destroyed in reverse order.
ServiciosDePrueba::ServiciosDePrueba()
    : m_mensajesAnterior(Mensajes::Actual()), m_dialogosAnterior(Dialogos::Actual())
{
    Mensajes::Instalar(&mensajes);
    Dialogos::Instalar(&dialogos);
}

ServiciosDePrueba::~ServiciosDePrueba()
{
    Mensajes::Instalar(m_mensajesAnterior);
    Dialogos::Instalar(m_dialogosAnterior);
}
