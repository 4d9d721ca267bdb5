#include "Dialogos.h"

#include <QtGlobal>

namespace Dialogos {

namespace {

// Sin servicio instalado cada diálogo se da por cancelado.
class ServicioNulo final : public Servicio {
public:
    ResultadoArchivo PedirArchivo(const PeticionArchivo &p) override
    {
        qWarning("Diálogo de archivo sin servicio instalado: %s", qPrintable(p.titulo));
        return {};
    }
};

ServicioNulo servicioNulo;
Servicio *servicioActual = nullptr;

} // namespace

void Instalar(Servicio *servicio) { servicioActual = servicio; }
Servicio *Actual() { return servicioActual ? servicioActual : &servicioNulo; }

ResultadoArchivo PedirArchivo(const PeticionArchivo &peticion)
{
    return Actual()->PedirArchivo(peticion);
}

} // namespace Dialogos
