/*
 * Derives the program's folders from the writable application data location, and reads the user's
 * decimal separator and the build's version numbers.
 */
#include "Entorno.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace Entorno {

QString CarpetaPrograma()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void PrepararCarpetaPrograma()
{
    QDir carpeta(CarpetaPrograma());
    // Creating "." makes the base folder itself before its two subfolders.
    carpeta.mkpath(QStringLiteral("."));
    carpeta.mkpath(QStringLiteral("Archivos de modelo"));
    carpeta.mkpath(QStringLiteral("Archivos de proyecto"));
}

QString RutaConfiguracion() { return CarpetaPrograma() + QStringLiteral("/Config.ini"); }
QString CarpetaModelos() { return CarpetaPrograma() + QStringLiteral("/Archivos de modelo"); }
QString CarpetaProyectos() { return CarpetaPrograma() + QStringLiteral("/Archivos de proyecto"); }

QChar SeparadorDecimalSistema()
{
    const QString punto = QLocale().decimalPoint();
    // Falls back to "." when the locale gives no separator.
    return punto.isEmpty() ? QChar(u'.') : punto.at(0);
}

QString VersionPrograma()
{
    // The three numbers come from build macros.
    return QStringLiteral("%1.%2.%3")
        .arg(TRAZALVO_VERSION_MAYOR)
        .arg(TRAZALVO_VERSION_MENOR)
        .arg(TRAZALVO_VERSION_REVISION);
}

} // namespace Entorno
