#include "Ini.h"

#include "platform/Codificacion.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace {

constexpr int kLargoMaximo = 254;

QStringList LeerLineas(const QString &archivo, bool *existe = nullptr)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        if (existe)
            *existe = false;
        return {};
    }
    if (existe)
        *existe = true;
    QString texto = Codificacion::DesdeWindows1252(f.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lineas = texto.split(u'\n');
    // Un archivo que acaba en salto de línea no tiene una última línea vacía.
    if (!lineas.isEmpty() && lineas.constLast().isEmpty())
        lineas.removeLast();
    return lineas;
}

// Nombre de la sección si la línea es "[nombre]"; texto nulo si no lo es.
QString SeccionDe(const QString &linea)
{
    const QString t = linea.trimmed();
    if (t.size() >= 2 && t.startsWith(u'[')) {
        const qsizetype cierre = t.indexOf(u']');
        if (cierre > 0)
            return t.mid(1, cierre - 1).trimmed();
    }
    return QString();
}

bool EsSeccion(const QString &linea) { return !SeccionDe(linea).isNull(); }

// Clave de una línea "clave=valor"; texto nulo si la línea no tiene "=" o es un comentario.
QString ClaveDe(const QString &linea, QString *valor = nullptr)
{
    const QString t = linea.trimmed();
    if (t.startsWith(u';'))
        return QString();
    const qsizetype igual = linea.indexOf(u'=');
    if (igual < 0)
        return QString();
    if (valor)
        *valor = linea.mid(igual + 1).trimmed();
    return linea.left(igual).trimmed();
}

bool Iguales(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString LeerINI(const QString &seccion, const QString &clave, const QString &archivo)
{
    const QStringList lineas = LeerLineas(archivo);
    bool enSeccion = false;
    for (const QString &linea : lineas) {
        if (EsSeccion(linea)) {
            enSeccion = Iguales(SeccionDe(linea), seccion);
            continue;
        }
        if (!enSeccion)
            continue;
        QString valor;
        const QString nombre = ClaveDe(linea, &valor);
        if (nombre.isNull() || !Iguales(nombre, clave))
            continue;
        // Unas comillas que rodean el valor entero no forman parte de él.
        if (valor.size() >= 2
            && ((valor.startsWith(u'"') && valor.endsWith(u'"'))
                || (valor.startsWith(u'\'') && valor.endsWith(u'\''))))
            valor = valor.mid(1, valor.size() - 2);
        return valor.left(kLargoMaximo).trimmed();
    }
    return QStringLiteral("-1");
}

qint32 EscribirINI(const QString &seccion, const QString &clave, const QString &valor,
                   const QString &archivo)
{
    const QString nueva = clave + u'=' + valor;
    // Una clave o un valor que la página no puede guardar no se escribe (quedaría con "?" en
    // lugar de sus caracteres): el archivo sigue como estaba y se devuelve 0.
    if (!Codificacion::CaracteresSinCodigo(nueva).isEmpty() || !Codificacion::CaracteresSinCodigo(seccion).isEmpty())
        return 0;
    bool existe = false;
    QStringList lineas = LeerLineas(archivo, &existe);

    qsizetype inicioSeccion = -1;
    qsizetype ultimaClave = -1;
    qsizetype lineaClave = -1;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        if (EsSeccion(lineas[i])) {
            if (inicioSeccion >= 0)
                break;
            if (Iguales(SeccionDe(lineas[i]), seccion)) {
                inicioSeccion = i;
                ultimaClave = i;
            }
            continue;
        }
        if (inicioSeccion < 0)
            continue;
        if (!lineas[i].trimmed().isEmpty())
            ultimaClave = i;
        const QString nombre = ClaveDe(lineas[i]);
        if (!nombre.isNull() && Iguales(nombre, clave)) {
            lineaClave = i;
            break;
        }
    }

    if (lineaClave >= 0) {
        lineas[lineaClave] = nueva;
    } else if (inicioSeccion >= 0) {
        lineas.insert(ultimaClave + 1, nueva);
    } else {
        lineas << u'[' + seccion + u']' << nueva;
    }

    QSaveFile f(archivo);
    if (!f.open(QIODevice::WriteOnly))
        return 0;
    f.write(Codificacion::AWindows1252(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return f.commit() ? 1 : 0;
}
