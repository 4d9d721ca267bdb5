#pragma once

#include "platform/Dialogos.h"
#include "platform/Mensajes.h"

#include <QList>
#include <QQueue>

// Servicio de mensajes para las pruebas: contesta en orden las respuestas preparadas y anota
// cada cuadro que se le pidió. Un cuadro sin respuesta preparada hace fallar la prueba
// (y se contesta con Cancelar, o el equivalente del conjunto) en lugar de quedarse esperando.
class MensajesGuionados final : public Mensajes::Servicio {
public:
    void Responder(Mensajes::Respuesta respuesta) { m_respuestas.enqueue(respuesta); }
    Mensajes::Respuesta Mostrar(const Mensajes::Peticion &peticion) override;

    const QList<Mensajes::Peticion> &Pedidos() const { return m_pedidos; }
    // El último cuadro pedido; sin ninguno, la prueba falla y se devuelve uno vacío.
    const Mensajes::Peticion &Ultimo() const;
    qsizetype RespuestasPendientes() const { return m_respuestas.size(); }
    void Olvidar() { m_pedidos.clear(); m_respuestas.clear(); }

private:
    QQueue<Mensajes::Respuesta> m_respuestas;
    QList<Mensajes::Peticion> m_pedidos;
};

// Servicio de diálogos de archivo para las pruebas, con el mismo contrato. Una ruta vacía
// preparada equivale a que el usuario cancele.
class DialogosGuionados final : public Dialogos::Servicio {
public:
    void Responder(const QString &ruta, int indiceFiltro = 1)
    {
        m_respuestas.enqueue({ruta, indiceFiltro});
    }
    void Cancelar() { Responder(QString()); }
    Dialogos::ResultadoArchivo PedirArchivo(const Dialogos::PeticionArchivo &peticion) override;

    const QList<Dialogos::PeticionArchivo> &Pedidos() const { return m_pedidos; }
    const Dialogos::PeticionArchivo &Ultimo() const;
    qsizetype RespuestasPendientes() const { return m_respuestas.size(); }
    void Olvidar() { m_pedidos.clear(); m_respuestas.clear(); }

private:
    QQueue<Dialogos::ResultadoArchivo> m_respuestas;
    QList<Dialogos::PeticionArchivo> m_pedidos;
};

// Instala los dos servicios guionados mientras vive y devuelve los anteriores al morir.
class ServiciosDePrueba {
public:
    ServiciosDePrueba();
    ~ServiciosDePrueba();
    ServiciosDePrueba(const ServiciosDePrueba &) = delete;
    ServiciosDePrueba &operator=(const ServiciosDePrueba &) = delete;

    MensajesGuionados mensajes;
    DialogosGuionados dialogos;

private:
    Mensajes::Servicio *m_mensajesAnterior;
    Dialogos::Servicio *m_dialogosAnterior;
};
