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
    // Quien no quiere reemplazar un archivo vuelve al diálogo para elegir otro nombre; el
    // diálogo le propone lo que acaba de escribir, en su carpeta y con su filtro.
    PeticionArchivo propuesta = peticion;
    for (;;) {
        const ResultadoArchivo elegido = PedirArchivo(propuesta);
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
        propuesta.nombreArchivo = elegido.ruta;
        propuesta.carpetaInicial = QFileInfo(elegido.ruta).absolutePath();
        propuesta.indiceFiltro = elegido.indiceFiltro;
    }
}

} // namespace Dialogos
