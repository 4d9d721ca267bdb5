#include "ArchivoModelo.h"

#include "BloqueFuncionValor.h"
#include "Cifrado.h"
#include "Lineas.h"
#include "SeccionRequerimientos.h"
#include "SeccionesComponentesEtapas.h"

#include "platform/Mensajes.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

namespace {

using Ambito = ErrorArchivo::Ambito;

ErrorArchivo ErrorDeDispositivo(const QFileDevice &archivo, int porDefecto)
{
    int numero = porDefecto;
    switch (archivo.error()) {
    case QFileDevice::ResourceError:
        numero = ErroresArchivo::kDiscoLleno;
        break;
    case QFileDevice::PermissionsError:
        numero = ErroresArchivo::kPermiso;
        break;
    case QFileDevice::OpenError:
        numero = ErroresArchivo::kAcceso;
        break;
    default:
        break;
    }
    return ErrorArchivo{numero, ErroresArchivo::Descripcion(numero)};
}

TextoLineas LeerArchivo(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.exists())
        ErroresArchivo::Lanzar(ErroresArchivo::kNoEncontrado);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorDeDispositivo(archivo, ErroresArchivo::kAcceso);
    QByteArray datos = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError)
        throw ErrorDeDispositivo(archivo, ErroresArchivo::kEntradaSalida);
    return DecodificarTexto(std::move(datos));
}

// Cifra el texto en memoria y lo deja en la ruta de una vez: el archivo anterior sólo se
// sustituye cuando el nuevo está entero en disco.
void EscribirArchivo(const QString &ruta, QByteArrayView plano)
{
    const QByteArray cifrado = CodificarTexto(plano);
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        throw ErrorDeDispositivo(archivo, ErroresArchivo::kAcceso);
    if (archivo.write(cifrado) != cifrado.size()) {
        const ErrorArchivo error = ErrorDeDispositivo(archivo, ErroresArchivo::kEntradaSalida);
        archivo.cancelWriting();
        throw error;
    }
    if (!archivo.commit())
        throw ErrorDeDispositivo(archivo, ErroresArchivo::kEntradaSalida);
}

void AvisarGuardado(const ErrorArchivo &error, Ambito ambito)
{
    const QString numero = QString::number(error.numero);
    QString texto;
    switch (ambito) {
    case Ambito::Requerimientos:
        texto = QStringLiteral("Error al guardar el árbol de requerimientos.");
        break;
    case Ambito::FuncionValor:
        texto = QStringLiteral("Error ") + numero + QStringLiteral(" al guardar la función de valor.\n\r")
                + error.descripcion + QStringLiteral(".");
        break;
    case Ambito::FuncionOptativa:
        texto = QStringLiteral("Error ") + numero
                + QStringLiteral(" al guardar la función de valor de indicador optativo.\n\r")
                + error.descripcion + QStringLiteral(".");
        break;
    case Ambito::Componentes:
        texto = QStringLiteral("Error ") + numero + QStringLiteral(" al guardar el árbol de componentes.\n\r")
                + error.descripcion;
        break;
    case Ambito::Etapas:
        texto = QStringLiteral("Error ") + numero + QStringLiteral(" al guardar la plantilla de etapas.\n\r")
                + error.descripcion;
        break;
    case Ambito::Ninguno:
    case Ambito::Modelo:
        texto = QStringLiteral("Error ") + numero + QStringLiteral(" al guardar el modelo.\n\r")
                + error.descripcion;
        break;
    }
    Mensajes::Mostrar(texto, Mensajes::Botones::Aceptar, Mensajes::Icono::Critico,
                      QStringLiteral("ORVEX: Error "));
}

// Escribe una plantilla: su sección entera, cifrada. Un error se avisa con el mensaje de la
// sección (o del bloque de función que falló) y deja el archivo anterior intacto.
template <typename Escribir>
bool GuardarPlantilla(const QString &ruta, Ambito ambito, Escribir &&escribir)
{
    EscritorLineas escritor;
    try {
        escribir(escritor);
        EscribirArchivo(ruta, escritor.Datos());
        return true;
    } catch (const ErrorArchivo &error) {
        AvisarGuardado(error, error.ambito == Ambito::Ninguno ? ambito : error.ambito);
        return false;
    }
}

void AvisarPlantillaIlegible(const QString &segundaLinea)
{
    Mensajes::Mostrar(QStringLiteral("Fichero no válido o formato de datos incorrecto.\r\n") + segundaLinea,
                      Mensajes::Botones::Aceptar, Mensajes::Icono::Critico,
                      QStringLiteral("ORVEX: Error."));
}

} // namespace

bool GuardarModelo(DatosModelo &modelo, const QString &ruta)
{
    EscritorLineas e;
    try {
        e.Cabecera("MODELO");
        e.Texto("MOD_APL", modelo.VersionAplicacion);
        e.Texto("MOD_NOM", modelo.Nombre);
        e.Texto("MOD_DAT", modelo.FechaElaboracion);
        e.Texto("MOD_POR", modelo.RealizadoPor);
        e.Texto("MOD_VER", modelo.NumeroVersion);
        e.Texto("MOD_LOC", modelo.Localizacion);
        e.Texto("MOD_REF", modelo.Referencia);
        e.Texto("MOD_DSC", modelo.Descripcion);
        e.Texto("MOD_FCP", modelo.Compilacion.RutaCompilado);
        e.Texto("MOD_EJX", modelo.Ejes.EjeX);
        e.Texto("MOD_EJY", modelo.Ejes.EjeY);
        e.Texto("MOD_EJZ", modelo.Ejes.EjeZ);
        e.Linea("MOD_PERM_USU_VER", modelo.PermitirVerPesos ? "Verdadero" : "Falso");
        EscribirRequerimientos(e, modelo);
        EscribirComponentes(e, modelo);
        EscribirEtapas(e, modelo);
        EscribirArchivo(ruta, e.Datos());
    } catch (const ErrorArchivo &error) {
        // Los errores de componentes y etapas llegan a quien guarda el modelo entero.
        const bool propio = error.ambito == Ambito::Ninguno || error.ambito == Ambito::Componentes
                            || error.ambito == Ambito::Etapas;
        AvisarGuardado(error, propio ? Ambito::Modelo : error.ambito);
        return false;
    }
    NormalizarRequerimientosEscritos(modelo);
    modelo.Modificado = false;
    return true;
}

ResultadoCarga CargarModelo(DatosModelo &modelo, const QString &ruta)
{
    enum class Decision { Seguir, Omitir, Anular };
    bool huboErrores = false;
    // Cada paso se repite con Reintentar desde la posición de lectura en que quedó.
    auto paso = [&](auto &&cuerpo) {
        for (;;) {
            try {
                cuerpo();
                return Decision::Seguir;
            } catch (const ErrorArchivo &error) {
                const auto respuesta = Mensajes::Mostrar(
                    QStringLiteral("Error ") + QString::number(error.numero)
                        + QStringLiteral(" al cargar el modelo.\r") + error.descripcion,
                    Mensajes::Botones::AnularReintentarOmitir, Mensajes::Icono::Critico,
                    QStringLiteral("ORVEX"));
                if (respuesta == Mensajes::Respuesta::Reintentar)
                    continue;
                if (respuesta == Mensajes::Respuesta::Omitir) {
                    huboErrores = true;
                    return Decision::Omitir;
                }
                return Decision::Anular;
            }
        }
    };

    std::optional<TextoLineas> texto;
    // Sin el contenido del archivo no queda nada que leer: Omitir equivale a Anular.
    if (paso([&] { texto = LeerArchivo(ruta); }) != Decision::Seguir)
        return ResultadoCarga::Anulado;

    LectorClaves l(*texto);
    modelo.VersionAplicacion = l.Texto("MOD_APL");
    modelo.Nombre = l.Texto("MOD_NOM");
    modelo.FechaElaboracion = l.Texto("MOD_DAT");
    modelo.RealizadoPor = l.Texto("MOD_POR");
    modelo.NumeroVersion = l.Texto("MOD_VER");
    modelo.Localizacion = l.Texto("MOD_LOC");
    modelo.Referencia = l.Texto("MOD_REF");
    modelo.Descripcion = l.Texto("MOD_DSC");
    modelo.Compilacion.RutaCompilado = l.Texto("MOD_FCP");
    modelo.Ejes.EjeX = l.Texto("MOD_EJX");
    modelo.Ejes.EjeY = l.Texto("MOD_EJY");
    modelo.Ejes.EjeZ = l.Texto("MOD_EJZ");
    const QByteArrayView permiso = l.BuscarClave("MOD_PERM_USU_VER");
    modelo.PermitirVerPesos = permiso == "Verdadero" || permiso == "True";

    const qint64 presupuesto = l.Presupuesto();
    if (paso([&] {
            l.FijarPresupuesto(presupuesto);
            LeerRequerimientos(l, modelo);
        })
        == Decision::Anular)
        return ResultadoCarga::Anulado;
    if (!LeerComponentes(l, modelo))
        huboErrores = true;
    if (!LeerEtapas(l, modelo))
        huboErrores = true;
    return huboErrores ? ResultadoCarga::Parcial : ResultadoCarga::Correcto;
}

bool GuardarRequerimientos(const DatosModelo &modelo, const QString &ruta)
{
    return GuardarPlantilla(ruta, Ambito::Requerimientos,
                            [&](EscritorLineas &e) { EscribirRequerimientos(e, modelo); });
}

bool GuardarComponentes(const DatosModelo &modelo, const QString &ruta)
{
    return GuardarPlantilla(ruta, Ambito::Componentes,
                            [&](EscritorLineas &e) { EscribirComponentes(e, modelo); });
}

bool GuardarEtapas(const DatosModelo &modelo, const QString &ruta)
{
    return GuardarPlantilla(ruta, Ambito::Etapas, [&](EscritorLineas &e) { EscribirEtapas(e, modelo); });
}

bool GuardarFuncionValor(const DatosFuncionValor &funcion, const QString &ruta)
{
    // Una plantilla de función no pertenece a ningún indicador: su identificador es vacío.
    return GuardarPlantilla(ruta, Ambito::FuncionValor,
                            [&](EscritorLineas &e) { EscribirFuncionValor(e, funcion, QString()); });
}

bool CargarRequerimientos(DatosModelo &modelo, const QString &ruta)
{
    try {
        const TextoLineas texto = LeerArchivo(ruta);
        LectorClaves l(texto);
        LeerRequerimientos(l, modelo);
        return true;
    } catch (const ErrorArchivo &) {
        AvisarPlantillaIlegible(QStringLiteral("No se ha podido cargar el árbol de requerimientos."));
        return false;
    }
}

bool CargarComponentes(DatosModelo &modelo, const QString &ruta)
{
    std::optional<TextoLineas> texto;
    try {
        texto = LeerArchivo(ruta);
    } catch (const ErrorArchivo &) {
        AvisarComponentesIlegibles();
        modelo.NumComponentes = ValorOpcional::DeNumero(0);
        modelo.Componentes.Dimensionar(1);
        return false;
    }
    LectorClaves l(*texto);
    return LeerComponentes(l, modelo);
}

bool CargarEtapas(DatosModelo &modelo, const QString &ruta)
{
    std::optional<TextoLineas> texto;
    try {
        texto = LeerArchivo(ruta);
    } catch (const ErrorArchivo &) {
        AvisarEtapasIlegibles();
        modelo.NumEtapas = ValorOpcional::DeNumero(0);
        modelo.Etapas.Dimensionar(1);
        return false;
    }
    LectorClaves l(*texto);
    return LeerEtapas(l, modelo);
}

bool CargarFuncionValor(DatosFuncionValor &funcion, const QString &ruta)
{
    try {
        const TextoLineas texto = LeerArchivo(ruta);
        // Sin la cabecera de un bloque de función no es una plantilla: leerlo daría una función
        // en blanco como si fuese buena.
        bool conCabecera = false;
        for (int i = 0; i < texto.Cantidad() && !conCabecera; ++i)
            conCabecera = texto.Linea(i).startsWith(QByteArrayView("*****FUNCION VALOR "));
        if (!conCabecera) {
            AvisarPlantillaIlegible(QStringLiteral("No se ha podido cargar la función de valor."));
            return false;
        }
        LectorClaves l(texto);
        funcion = DatosFuncionValor();
        LeerFuncionValor(l, funcion);
        return true;
    } catch (const ErrorArchivo &) {
        AvisarPlantillaIlegible(QStringLiteral("No se ha podido cargar la función de valor."));
        return false;
    }
}
