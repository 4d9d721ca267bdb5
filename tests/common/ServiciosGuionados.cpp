#include "ServiciosGuionados.h"

#include <gtest/gtest.h>

Mensajes::Respuesta MensajesGuionados::Mostrar(const Mensajes::Peticion &peticion)
{
    m_pedidos << peticion;
    if (!m_respuestas.isEmpty())
        return m_respuestas.dequeue();
    ADD_FAILURE() << "Cuadro de mensaje sin respuesta preparada: \"" << peticion.titulo.toStdString()
                  << "\" / \"" << peticion.texto.toStdString() << "\"";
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

Dialogos::ResultadoArchivo DialogosGuionados::PedirArchivo(const Dialogos::PeticionArchivo &peticion)
{
    m_pedidos << peticion;
    if (!m_respuestas.isEmpty())
        return m_respuestas.dequeue();
    ADD_FAILURE() << "Diálogo de archivo sin respuesta preparada: \"" << peticion.titulo.toStdString()
                  << "\"";
    return {};
}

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
