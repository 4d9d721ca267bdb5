/*
 * Builds the save dialogs for the compiled model and the check report, writes the compiled model
 * through GuardarModelo, and produces the report as Windows-1252 bytes with CRLF line ends.
 * OfrecerCompilado is the flow after a check: with errors it only informs; otherwise it asks,
 * calls PeticionCompilado for the dialog, and writes through EscribirCompilado. That function sets
 * the model's version and compiled path before saving and restores both if the save fails.
 * GuardarInforme asks for a path through PeticionInforme, refuses text the code page cannot
 * encode, and writes TextoInforme's bytes through QSaveFile.
 */
#include "Compilado.h"

#include "model/ArchivoModelo.h"
#include "model/Rutas.h"
#include "platform/Codificacion.h"
#include "platform/Entorno.h"
#include "platform/Mensajes.h"

#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace {

const QString kTituloCompilado = QStringLiteral("Guardar modelo compilado como...");
const QString kTituloInforme = QStringLiteral("Guardar informe de compilación...");

// Shared base for both dialogs: filter index 1 selects the first filter pair, overwriting is not
// asked about, and the start folder is the program folder with a trailing slash. Callers replace
// the folder and name when the model has a path.
Dialogos::PeticionArchivo PeticionGuardar(const QString &titulo, const QString &filtro)
{
    Dialogos::PeticionArchivo p;
    p.tipo = Dialogos::TipoArchivo::Guardar;
    p.titulo = titulo;
    p.filtro = filtro;
    p.indiceFiltro = 1;
    p.preguntarSobrescribir = false;
    p.carpetaInicial = Entorno::CarpetaPrograma() + QLatin1Char('/');
    return p;
}

// Nombre del modelo con otra extensión, en su carpeta.
QString RutaHermana(const QString &rutaModelo, const QString &extension)
{
    const QString carpeta = ObtenerDirectorio(rutaModelo);
    const QString nombre = ObtenerNombreSinExtension(rutaModelo) + QLatin1Char('.') + extension;
    // An empty folder part yields the bare name, so no leading slash is added.
    return carpeta.isEmpty() ? nombre : carpeta + QLatin1Char('/') + nombre;
}

} // namespace

Dialogos::PeticionArchivo PeticionCompilado(const DatosModelo &modelo)
{
    Dialogos::PeticionArchivo p = PeticionGuardar(
        kTituloCompilado, QStringLiteral("Archivos compilados (*.zvc)|*.zvc|Todos los archivos (*.*)|*.*"));
    // El compilado guarda su propia ruta ("MOD_FCP").
    p.rutaDentroDelArchivo = true;
    const QString recordado = modelo.Compilacion.RutaCompilado;
    // The remembered path is proposed only while it still names an existing file; a stale one
    // falls back to the model's own name with "zvc".
    if (!recordado.isEmpty() && QFileInfo(recordado).isFile()) {
        p.carpetaInicial = ObtenerDirectorio(recordado);
        p.nombreArchivo = recordado;
    } else if (!modelo.RutaArchivo.isEmpty()) {
        p.carpetaInicial = ObtenerDirectorio(modelo.RutaArchivo);
        p.nombreArchivo = RutaHermana(modelo.RutaArchivo, QStringLiteral("zvc"));
    }
    return p;
}

Dialogos::PeticionArchivo PeticionInforme(const DatosModelo &modelo)
{
    Dialogos::PeticionArchivo p = PeticionGuardar(
        kTituloInforme, QStringLiteral("Archivos compilados (*.log)|*.log|Todos los archivos (*.*)|*.*"));
    if (!modelo.RutaArchivo.isEmpty()) {
        p.carpetaInicial = ObtenerDirectorio(modelo.RutaArchivo);
        p.nombreArchivo = RutaHermana(modelo.RutaArchivo, QStringLiteral("log"));
    }
    return p;
}

bool EscribirCompilado(DatosModelo &modelo, const QString &ruta)
{
    // Both fields must be set before the save, since they are written into the file; the old
    // values are kept so that a failed save leaves the model exactly as it was.
    const QString versionAnterior = modelo.VersionAplicacion;
    const QString rutaAnterior = modelo.Compilacion.RutaCompilado;
    modelo.VersionAplicacion = Entorno::VersionPrograma();
    modelo.Compilacion.RutaCompilado = ruta;
    if (GuardarModelo(modelo, ruta, MarcaModificado::Conservar))
        return true;
    modelo.VersionAplicacion = versionAnterior;
    modelo.Compilacion.RutaCompilado = rutaAnterior;
    return false;
}

bool OfrecerCompilado(DatosModelo &modelo, int numErrores, const std::function<void(bool)> &ocupado)
{
    // Any nonzero count stops here with only an informational message, and nothing is asked.
    if (numErrores != 0) {
        Mensajes::Mostrar(QStringLiteral("El modelo contiene errores.\nCorríjalos para poder crear el "
                                         "archivo utilizable por el módulo ORVEX ALDUNE."),
                          Mensajes::Botones::Aceptar, Mensajes::Icono::Informacion,
                          QStringLiteral("ORVEX TRAZALVO: compilación incorrecta"));
        return false;
    }
    const QString tituloCorrecta = QStringLiteral("ORVEX TRAZALVO: compilación correcta");
    // Any answer other than Yes ends without writing anything.
    if (Mensajes::Mostrar(QStringLiteral("El modelo no contiene errores.\nDesea crear el archivo "
                                         "compilado (*.zvc) utilizable por el módulo ORVEX ALDUNE?"),
                          Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta, tituloCorrecta, 0)
        != Mensajes::Respuesta::Si)
        return false;

    const QString ruta = Dialogos::PedirRutaGuardar(PeticionCompilado(modelo), QStringLiteral("zvc"));
    // An empty path means the dialog was cancelled.
    if (ruta.isEmpty())
        return false;
    // The callback is optional: an empty std::function is skipped. It is reset to false before the
    // result is checked, so a failed write does not leave the busy state on.
    if (ocupado)
        ocupado(true);
    const bool escrito = EscribirCompilado(modelo, ruta);
    if (ocupado)
        ocupado(false);
    if (!escrito)
        return false;
    Mensajes::Mostrar(QStringLiteral("Se ha creado el archivo compilado ") + ruta
                          + QStringLiteral("\nEste archivo será utilizable por el módulo ORVEX ALDUNE."),
                      Mensajes::Botones::Aceptar, Mensajes::Icono::Informacion, tituloCorrecta);
    // The flag is set only after a successful write and the confirmation message.
    modelo.Compilado = true;
    return true;
}

QByteArray TextoInforme(const QString &nombreModelo, const QDateTime &fecha,
                        const QList<LineaComprobacion> &lineas)
{
    // Fecha corta del sistema, un espacio y la hora con segundos.
    const QLocale local;
    // The time part is always 24-hour with two digits per field, e.g. "09:05:07"; only the date
    // follows the locale.
    const QString cuando = local.toString(fecha.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                           + fecha.time().toString(QStringLiteral("HH:mm:ss"));
    QString texto;
    // Every line, including the last, gets CRLF, so the text always ends with CRLF.
    const auto linea = [&texto](const QString &l) { texto += l + QStringLiteral("\r\n"); };
    linea(QStringLiteral("COMPILACION. INFORME DE ERRORES."));
    linea(QStringLiteral("modelo: ") + nombreModelo);
    linea(QStringLiteral("Fecha de compilado: ") + cuando);
    linea(QString());
    linea(QString());
    for (const LineaComprobacion &l : lineas)
        linea(l.Texto);
    return Codificacion::AWindows1252(texto);
}

bool GuardarInforme(const DatosModelo &modelo, const QList<LineaComprobacion> &lineas)
{
    const QString ruta = Dialogos::PedirRutaGuardar(PeticionInforme(modelo), QStringLiteral("log"));
    if (ruta.isEmpty())
        return false;
    // Un nombre que la página de códigos no puede escribir no pasa al informe con "?": se dice.
    QString sinCodigo = Codificacion::DescripcionSinCodigo(modelo.Nombre);
    for (qsizetype i = 0; i < lineas.size() && sinCodigo.isEmpty(); ++i)
        sinCodigo = Codificacion::DescripcionSinCodigo(lineas[i].Texto);
    if (!sinCodigo.isEmpty()) {
        Mensajes::Mostrar(QStringLiteral("No se ha podido guardar el informe de compilación en ") + ruta
                              + QStringLiteral(".\n") + sinCodigo + QStringLiteral("."),
                          Mensajes::Botones::Aceptar, Mensajes::Icono::Critico,
                          QStringLiteral("ORVEX TRAZALVO: informe de compilación"));
        return false;
    }
    const QByteArray datos = TextoInforme(modelo.Nombre, QDateTime::currentDateTime(), lineas);
    // QSaveFile replaces the target only on commit; an open failure or a short write cancels, so
    // any existing file is left untouched.
    QSaveFile archivo(ruta);
    bool escrito = archivo.open(QIODevice::WriteOnly) && archivo.write(datos) == datos.size();
    if (escrito)
        escrito = archivo.commit();
    else
        archivo.cancelWriting();
    // Cancelling the dialog returned false earlier without a message; only write failures reach
    // this message, with Qt's error text.
    if (!escrito) {
        Mensajes::Mostrar(QStringLiteral("No se ha podido guardar el informe de compilación en ") + ruta
                              + QStringLiteral(".\n") + archivo.errorString(),
                          Mensajes::Botones::Aceptar, Mensajes::Icono::Critico,
                          QStringLiteral("ORVEX TRAZALVO: informe de compilación"));
    }
    return escrito;
}
