/*
 * Keeps the global Configuracion in step with the settings file at Entorno::RutaConfiguracion().
 * LeerConfiguracion fills every field once, at startup. It forgets remembered folders that no
 * longer exist and rewrites switches and font sizes into the program's own form. Each Guardar
 * function changes one field and writes its key at once, so the struct and the file never wait for
 * a later save. Logical values are written as "Verdadero"/"Falso", and any text except "False" or
 * "Falso" reads as true.
 */
#include "Configuracion.h"

#include "model/Ini.h"
#include "platform/Entorno.h"

#include <QDir>

// Holds the default values of DatosConfiguracion until LeerConfiguracion runs.
DatosConfiguracion Configuracion;

namespace {

const QString kGeneral = QStringLiteral("GENERAL");
const QString kDirectorios = QStringLiteral("DIRECTORIOS");
const QString kMostrarInicio = QStringLiteral("MOSTRAR_INICIO");
const QString kMostrarAvisoBeta = QStringLiteral("MOSTRAR_AVISO_BETA");
const QString kTamañoFuente = QStringLiteral("TAMAÑO_FUENTE");
// A folder read as this text is treated like an empty one: not remembered.
const QString kFalta = QStringLiteral("-1");

// Una carpeta recordada que ya no existe se olvida, para que el diálogo no empiece en la nada.
QString LeerCarpeta(const QString &clave)
{
    const QString valor = LeerINI(kDirectorios, clave, Entorno::RutaConfiguracion());
    if (valor == kFalta || valor.isEmpty() || !QDir(valor).exists())
        return QString();
    return valor;
}

// Only "False" or "Falso" reads as off and leaves the file as it is. Any other text, "True" for
// example, counts as on and is rewritten as "Verdadero".
bool LeerInterruptor(const QString &clave)
{
    const QString valor = LeerINI(kGeneral, clave, Entorno::RutaConfiguracion());
    if (!LeerLogico(valor))
        return false;
    EscribirINI(kGeneral, clave, TextoLogico(true), Entorno::RutaConfiguracion());
    return true;
}

} // namespace

QString TextoLogico(bool valor)
{
    return valor ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
}

bool LeerLogico(const QString &texto)
{
    // The comparison is exact and case-sensitive, so "falso" or "FALSE" read as true.
    return texto != QLatin1String("False") && texto != QLatin1String("Falso");
}

void LeerConfiguracion()
{
    Configuracion.DirectorioModelos = LeerCarpeta(QStringLiteral("MODELOS"));
    Configuracion.DirectorioRequerimientos = LeerCarpeta(QStringLiteral("REQUERIMIENTOS"));
    Configuracion.DirectorioComponentes = LeerCarpeta(QStringLiteral("COMPONENTES"));
    Configuracion.DirectorioEtapas = LeerCarpeta(QStringLiteral("ETAPAS"));
    Configuracion.DirectorioFuncionValor = LeerCarpeta(QStringLiteral("FUNCION_VALOR"));

    Configuracion.MostrarInicio = LeerInterruptor(kMostrarInicio);
    Configuracion.MostrarAvisoBeta = LeerInterruptor(kMostrarAvisoBeta);

    // Sólo 0, 1 y 2 son tamaños; cualquier otra cosa arrancaría con una letra sin tamaño.
    const QString texto = LeerINI(kGeneral, kTamañoFuente, Entorno::RutaConfiguracion());
    // Example: "1" keeps 1; "3", "abc" or an empty text give 0, and "0" is written back.
    bool esNumero = false;
    const int tamaño = texto.toInt(&esNumero);
    if (esNumero && tamaño >= 0 && tamaño <= 2) {
        Configuracion.TamañoFuente = tamaño;
    } else {
        Configuracion.TamañoFuente = 0;
        EscribirINI(kGeneral, kTamañoFuente, QStringLiteral("0"), Entorno::RutaConfiguracion());
    }
}

void GuardarMostrarInicio(bool valor)
{
    Configuracion.MostrarInicio = valor;
    EscribirINI(kGeneral, kMostrarInicio, TextoLogico(valor), Entorno::RutaConfiguracion());
}

void GuardarMostrarAvisoBeta(bool valor)
{
    Configuracion.MostrarAvisoBeta = valor;
    EscribirINI(kGeneral, kMostrarAvisoBeta, TextoLogico(valor), Entorno::RutaConfiguracion());
}

// Stores the value as given. Only LeerConfiguracion limits the size to 0–2, so a value outside
// that range is reset to 0 at the next start.
void GuardarTamañoFuente(qint32 valor)
{
    Configuracion.TamañoFuente = valor;
    EscribirINI(kGeneral, kTamañoFuente, QString::number(valor), Entorno::RutaConfiguracion());
}

// The folder is replaced through the reference, so the caller's remembered field (for example
// Configuracion.DirectorioModelos) changes too. Nothing is written to the file here.
QString CarpetaInicialDialogo(QString &directorio)
{
    if (directorio.isEmpty() || !QDir(directorio).exists())
        directorio = Entorno::CarpetaModelos();
    return directorio;
}
