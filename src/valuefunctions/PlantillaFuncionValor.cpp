/*
 * Imports and exports value-function templates through the shared file dialog. ElegirArchivo asks
 * for the path. It keeps the caller's folder variable up to date and writes that folder to the
 * configuration file once a file is chosen. The import works on a scratch record, then checks the
 * type, clears the identifier and only then copies into the caller's record. The export writes a
 * copy with its identifier cleared. Reading and writing go through OperacionesFuncion, so another
 * pair of functions can take their place.
 */
#include "PlantillaFuncionValor.h"

#include "SubindicadoresOptativos.h"
#include "TitulosFuncionValor.h"

#include "model/ArchivoModelo.h"
#include "model/Ini.h"
#include "model/Rutas.h"
#include "platform/Dialogos.h"
#include "platform/Entorno.h"

#include <QDir>

QString TituloImportarFuncion() { return QStringLiteral("Importar función de valor"); }
QString TituloExportarFuncion() { return QStringLiteral("Exportar función de valor"); }
QString FiltroPlantillaFuncion()
{
    // The filter string is a description and a pattern separated by a pipe.
    return QStringLiteral("Plantillas de función de valor (*.fva)|*.fva");
}

OperacionesFuncion OperacionesFuncionArchivo()
{
    OperacionesFuncion o;
    // The free store functions are wrapped as lambdas so that they fit the std::function members.
    o.Cargar = [](DatosFuncionValor &f, const QString &ruta) { return CargarFuncionValor(f, ruta); };
    o.Guardar = [](const DatosFuncionValor &f, const QString &ruta) { return GuardarFuncionValor(f, ruta); };
    return o;
}

Mensajes::Peticion MensajePlantillaNoOptativa()
{
    Mensajes::Peticion p;
    p.titulo = TitulosFuncionValor::General;
    p.texto = QStringLiteral("La plantilla no es de una función continua ni escalón: no se puede "
                             "cargar en un indicador optativo.");
    return p;
}

namespace {

// carpeta is both input and output: it is reset to the models folder if it is empty or missing,
// and replaced by the chosen file's folder.
QString ElegirArchivo(Dialogos::TipoArchivo clase, QString &carpeta)
{
    // La carpeta por defecto vale para el resto de la sesión, pero sólo llega a "Config.ini"
    // cuando se elige un archivo.
    if (carpeta.isEmpty() || !QDir(carpeta).exists())
        carpeta = Entorno::CarpetaModelos();
    Dialogos::PeticionArchivo peticion;
    peticion.tipo = clase;
    peticion.titulo = clase == Dialogos::TipoArchivo::Abrir ? TituloImportarFuncion()
                                                             : TituloExportarFuncion();
    peticion.filtro = FiltroPlantillaFuncion();
    peticion.indiceFiltro = 1;
    peticion.carpetaInicial = carpeta;
    // Al exportar, un nombre escrito sin extensión recibe la de las plantillas, la que lista
    // "Cargar"; si ese archivo ya existe se pregunta antes de reemplazarlo, y quien no quiere
    // vuelve al diálogo.
    const QString ruta = clase == Dialogos::TipoArchivo::Abrir
                             ? Dialogos::PedirArchivo(peticion).ruta
                             : Dialogos::PedirRutaGuardar(peticion, QStringLiteral("fva"));
    // On cancel the configuration is left alone and carpeta keeps only the reset it may have had
    // above.
    if (ruta.isEmpty())
        return {};
    carpeta = ObtenerDirectorio(ruta);
    EscribirINI(QStringLiteral("DIRECTORIOS"), QStringLiteral("FUNCION_VALOR"), carpeta,
                Entorno::RutaConfiguracion());
    return ruta;
}

} // namespace

ResultadoPlantilla ImportarPlantillaFuncion(DatosFuncionValor &leida, QString &carpeta,
                                            bool soloOptativa, const OperacionesFuncion &operaciones)
{
    const QString ruta = ElegirArchivo(Dialogos::TipoArchivo::Abrir, carpeta);
    if (ruta.isEmpty())
        return ResultadoPlantilla::Cancelado;
    // Se lee sobre un registro nuevo: una lectura a medias no llega al editor.
    DatosFuncionValor trabajo;
    // A missing operation counts as a failure, with no message from this function.
    if (!operaciones.Cargar || !operaciones.Cargar(trabajo, ruta))
        return ResultadoPlantilla::Fallido;
    // The type is checked only after a successful read, so a rejected template never reaches
    // leida.
    if (soloOptativa && !TipoAdmitidoEnOptativo(trabajo.Tipo)) {
        Mensajes::Actual()->Mostrar(MensajePlantillaNoOptativa());
        return ResultadoPlantilla::Fallido;
    }
    // The identifier read from the file is dropped, so the imported function does not carry one.
    trabajo.Identificador.clear();
    leida = trabajo;
    return ResultadoPlantilla::Hecho;
}

ResultadoPlantilla ExportarPlantillaFuncion(const DatosFuncionValor &funcion, QString &carpeta,
                                            const OperacionesFuncion &operaciones)
{
    const QString ruta = ElegirArchivo(Dialogos::TipoArchivo::Guardar, carpeta);
    if (ruta.isEmpty())
        return ResultadoPlantilla::Cancelado;
    // The caller's record keeps its identifier; only the written copy loses it.
    DatosFuncionValor plantilla = funcion;
    plantilla.Identificador.clear();
    // A missing or failing Guardar returns Fallido; the file dialog has already updated the
    // remembered folder.
    if (!operaciones.Guardar || !operaciones.Guardar(plantilla, ruta))
        return ResultadoPlantilla::Fallido;
    return ResultadoPlantilla::Hecho;
}
