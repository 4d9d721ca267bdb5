#include "Dialogos.h"

#include "Codificacion.h"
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

// Una ruta que se escribirá dentro del archivo y que éste no puede guardar no tiene arreglo
// después: el guardado fallaría sin que ningún texto del modelo se pudiera corregir. Se dice al
// elegirla; falso si no sirve.
bool RutaAdmitida(const PeticionArchivo &peticion, const QString &ruta)
{
    if (!peticion.rutaDentroDelArchivo)
        return true;
    const QList<char32_t> caracteres = Codificacion::CaracteresSinCodigo(ruta);
    if (caracteres.isEmpty())
        return true;
    Mensajes::Mostrar(Codificacion::FraseSinCodigo(caracteres, QStringLiteral(" de la ruta ") + ruta)
                          + QStringLiteral(", y este archivo lleva escrita su propia ruta.\nElija otra "
                                           "carpeta u otro nombre."),
                      Mensajes::Botones::Aceptar, Mensajes::Icono::Exclamacion, peticion.titulo);
    return false;
}

} // namespace

void Instalar(Servicio *servicio) { servicioActual = servicio; }
Servicio *Actual() { return servicioActual ? servicioActual : &servicioNulo; }

ResultadoArchivo PedirArchivo(const PeticionArchivo &peticion)
{
    return Actual()->PedirArchivo(peticion);
}

QString PedirRutaGuardar(const PeticionArchivo &peticion, const QString &extension)
{
    // Quien no quiere reemplazar un archivo, o eligió una ruta que no sirve, vuelve al diálogo
    // para elegir otro nombre; el diálogo le propone lo que acaba de escribir, en su carpeta y
    // con su filtro.
    PeticionArchivo propuesta = peticion;
    for (;;) {
        const ResultadoArchivo elegido = PedirArchivo(propuesta);
        if (elegido.Cancelado())
            return QString();
        const QString ruta = CompletarExtension(elegido.ruta, extension);
        if (RutaAdmitida(peticion, ruta)
            && (!QFileInfo::exists(ruta)
                || Mensajes::Mostrar(QStringLiteral("El archivo ") + ruta
                                         + QStringLiteral(" ya existe.\nDesea reemplazarlo?"),
                                     Mensajes::Botones::SiNo, Mensajes::Icono::Exclamacion,
                                     peticion.titulo, 1)
                       == Mensajes::Respuesta::Si))
            return ruta;
        propuesta.nombreArchivo = elegido.ruta;
        propuesta.carpetaInicial = QFileInfo(elegido.ruta).absolutePath();
        propuesta.indiceFiltro = elegido.indiceFiltro;
    }
}

} // namespace Dialogos
