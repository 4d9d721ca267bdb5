/*
 * Test file helpers. CarpetaProgramaTemporal points XDG_DATA_HOME at a temporary directory while
 * it lives, so the program folder that Entorno resolves falls inside that directory. The free
 * functions read and write bytes, build paths into the test data folder, flatten a model file to
 * CRLF text and name the first line where two texts differ.
 */
#include "CarpetaTemporal.h"

#include "model/Cifrado.h"
#include "platform/Entorno.h"

#include <QFile>

#include <gtest/gtest.h>

// m_dir is declared before the other members, so it is built first and its path exists by the time
// the body reads it. m_habia records whether the variable existed at all, so the destructor can
// tell an unset variable from an empty one.
CarpetaProgramaTemporal::CarpetaProgramaTemporal()
    : m_anterior(qgetenv("XDG_DATA_HOME")), m_habia(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path()));
    // This runs only after the variable is changed, so the program folder it prepares ends up
    // under the temporary root.
    Entorno::PrepararCarpetaPrograma();
}

CarpetaProgramaTemporal::~CarpetaProgramaTemporal()
{
    // Puts back the previous value, or removes the variable if it was unset before.
    if (m_habia)
        qputenv("XDG_DATA_HOME", m_anterior);
    else
        qunsetenv("XDG_DATA_HOME");
}

QString CarpetaProgramaTemporal::Programa() const { return Entorno::CarpetaPrograma(); }

QByteArray LeerBytes(const QString &ruta)
{
    QFile f(ruta);
    // A failed open adds a non-fatal failure and returns empty bytes, so the calling test
    // continues and later comparisons fail visibly.
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "No se puede leer " << ruta.toStdString();
        return {};
    }
    return f.readAll();
}

void EscribirBytes(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    // ASSERT_TRUE returns from this helper only, not from the calling test, and nothing is
    // written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    f.write(bytes);
}

QString DatoPrueba(const QString &nombre)
{
    return QStringLiteral(TRAZALVO_DATOS_PRUEBA "/") + nombre;
}

QByteArray Plano(const QString &ruta)
{
    // Every line, the last one included, gets "\r\n". For example, lines "a" and "b" give
    // "a\r\nb\r\n".
    const TextoLineas t = DecodificarTexto(LeerBytes(ruta));
    QByteArray plano;
    for (int i = 0; i < t.Cantidad(); ++i)
        plano += t.Linea(i).toByteArray() + "\r\n";
    return plano;
}

std::string PrimeraDiferencia(const QByteArray &a, const QByteArray &b)
{
    // Lines are compared raw, so a trailing '\r' counts as a difference; trimmed() only tidies the
    // message. For example, "a\nb" against "a" gives "b / (nada)".
    const QList<QByteArray> la = a.split('\n');
    const QList<QByteArray> lb = b.split('\n');
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QByteArray x = i < la.size() ? la[i] : QByteArray("(nada)");
        const QByteArray y = i < lb.size() ? lb[i] : QByteArray("(nada)");
        if (x != y)
            return (x.trimmed() + " / " + y.trimmed()).toStdString();
    }
    return {};
}
