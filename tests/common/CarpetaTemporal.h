#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>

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
// Texto plano de un archivo del modelo (cifrado o no), con CRLF.
QByteArray Plano(const QString &ruta);
// Primera línea en que difieren dos textos ("(nada)" si uno acaba antes), para que el fallo diga
// cuál; vacío si son iguales.
std::string PrimeraDiferencia(const QByteArray &a, const QByteArray &b);
