#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Apunta la carpeta del programa a una carpeta temporal mientras vive (por XDG_DATA_HOME)
// y la crea con sus dos subcarpetas.
class CarpetaProgramaTemporal {
public:
    CarpetaProgramaTemporal();
    ~CarpetaProgramaTemporal();
    CarpetaProgramaTemporal(const CarpetaProgramaTemporal &) = delete;
    CarpetaProgramaTemporal &operator=(const CarpetaProgramaTemporal &) = delete;

    // Carpeta temporal raíz (no la del programa, que cuelga de ella).
    QString Raiz() const { return m_dir.path(); }
    QString Programa() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_anterior;
    bool m_habia;
};

// Utilidades de archivos para las pruebas.
QByteArray LeerBytes(const QString &ruta);
void EscribirBytes(const QString &ruta, const QByteArray &bytes);
// Ruta de un archivo de tests/data.
QString DatoPrueba(const QString &nombre);
