/*
 * Sends every message box to one installed service, filling an empty title with the default. With
 * no service installed, a fallback logs the text and answers as the default button would.
 */
#include "Mensajes.h"

#include <QtGlobal>

namespace Mensajes {

namespace {

// Sin servicio instalado no hay a quién preguntar: se contesta con el botón por defecto,
// lo que nunca bloquea.
class ServicioNulo final : public Servicio {
public:
    Respuesta Mostrar(const Peticion &p) override
    {
        qWarning("Mensaje sin servicio instalado: %s", qPrintable(p.texto));
        // botonDefecto indexes the set in order: SiNoCancelar with 2 answers Cancelar, and any
        // index the set lacks falls to the first button.
        switch (p.botones) {
        case Botones::Aceptar:
            return Respuesta::Aceptar;
        case Botones::AceptarCancelar:
            return p.botonDefecto == 1 ? Respuesta::Cancelar : Respuesta::Aceptar;
        case Botones::SiNo:
            return p.botonDefecto == 1 ? Respuesta::No : Respuesta::Si;
        case Botones::SiNoCancelar:
            return p.botonDefecto == 2 ? Respuesta::Cancelar
                   : p.botonDefecto == 1 ? Respuesta::No : Respuesta::Si;
        case Botones::AnularReintentarOmitir:
            return p.botonDefecto == 2 ? Respuesta::Omitir
                   : p.botonDefecto == 1 ? Respuesta::Reintentar : Respuesta::Anular;
        }
        // Reached only for a Botones value outside the listed ones.
        return Respuesta::Cancelar;
    }
};

ServicioNulo servicioNulo;
Servicio *servicioActual = nullptr;

} // namespace

void Instalar(Servicio *servicio) { servicioActual = servicio; }

Servicio *Actual() { return servicioActual ? servicioActual : &servicioNulo; }

QString TituloPorDefecto() { return QStringLiteral("ORVEX TRAZALVO"); }

Respuesta Mostrar(const QString &texto, Botones botones, Icono icono, const QString &titulo,
                  int botonDefecto)
{
    Peticion p;
    // An empty title is replaced here, so requests built by this function always carry one.
    p.titulo = titulo.isEmpty() ? TituloPorDefecto() : titulo;
    p.texto = texto;
    p.icono = icono;
    p.botones = botones;
    p.botonDefecto = botonDefecto;
    return Actual()->Mostrar(p);
}

} // namespace Mensajes
