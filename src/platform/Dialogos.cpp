#include "Dialogos.h"

#include "Mensajes.h"
#include "model/Rutas.h"

#include <QFileInfo>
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

QString PedirRutaGuardar(const PeticionArchivo &peticion, const QString &extension)
{
    // Quien no quiere reemplazar un archivo vuelve al diálogo, con la misma propuesta, para
    // elegir otro nombre.
    for (;;) {
        const ResultadoArchivo elegido = PedirArchivo(peticion);
        if (elegido.Cancelado())
            return QString();
        const QString ruta = CompletarExtension(elegido.ruta, extension);
        if (!QFileInfo::exists(ruta)
            || Mensajes::Mostrar(QStringLiteral("El archivo ") + ruta
                                     + QStringLiteral(" ya existe.\nDesea reemplazarlo?"),
                                 Mensajes::Botones::SiNo, Mensajes::Icono::Exclamacion,
                                 peticion.titulo, 1)
                   == Mensajes::Respuesta::Si)
            return ruta;
    }
}

} // namespace Dialogos
