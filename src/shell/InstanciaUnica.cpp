/*
 * Decides whether another instance is running by trying to take a QLockFile, placed in the user's
 * runtime folder or in the temp folder.
 */
#include "InstanciaUnica.h"

#include <QDir>
#include <QStandardPaths>

InstanciaUnica::InstanciaUnica(const QString &ruta)
    : m_candado(ruta.isEmpty() ? RutaPorDefecto() : ruta)
{
    // Un candado que dejó un proceso caído no debe impedir arrancar para siempre.
    m_candado.setStaleLockTime(0);
}

bool InstanciaUnica::OtraInstanciaAbierta()
{
    // Already holding the lock from an earlier call means this process is the owner.
    if (m_candado.isLocked())
        return false;
    if (m_candado.tryLock(0))
        return false;
    // Only LockFailedError means another holder. Other errors report no other instance, so startup
    // goes on.
    return m_candado.error() == QLockFile::LockFailedError;
}

QString InstanciaUnica::RutaPorDefecto()
{
    // This location can be empty on some platforms, hence the temp fallback.
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (carpeta.isEmpty())
        carpeta = QDir::tempPath();
    QDir().mkpath(carpeta);
    return carpeta + QStringLiteral("/trazalvo.lock");
}
