/*
 * Splits a "/"-separated path on its last "/", and the file name on its last "."; each helper goes
 * through NombreArchivo, so a "." inside a folder name never counts as an extension.
 */
#include "Rutas.h"

namespace {

QString NombreArchivo(const QString &ruta)
{
    // With no "/", lastIndexOf gives -1 and mid(0) returns the whole path, so "datos.orv" stays
    // "datos.orv".
    return ruta.mid(ruta.lastIndexOf(u'/') + 1);
}

} // namespace

QString ObtenerDirectorio(const QString &ruta)
{
    const qsizetype barra = ruta.lastIndexOf(u'/');
    return barra < 0 ? QString() : ruta.left(barra);
}

QString ObtenerNombreSinExtension(const QString &ruta)
{
    const QString nombre = NombreArchivo(ruta);
    const qsizetype punto = nombre.lastIndexOf(u'.');
    return punto < 0 ? nombre : nombre.left(punto);
}

QString ObtenerExtension(const QString &ruta)
{
    const QString nombre = NombreArchivo(ruta);
    const qsizetype punto = nombre.lastIndexOf(u'.');
    return punto < 0 ? QString() : nombre.mid(punto + 1);
}

QString CompletarExtension(const QString &ruta, const QString &extension)
{
    // A path that already has an extension is returned as is, so "a/x.txt" stays unchanged even
    // when "orv" is asked for.
    if (ruta.isEmpty() || !ObtenerExtension(ruta).isEmpty())
        return ruta;
    // Un nombre acabado en "." no tiene extensión, pero tampoco debe quedar con dos puntos.
    return ruta.endsWith(u'.') ? ruta + extension : ruta + QLatin1Char('.') + extension;
}
