#include "ArchivoModelo.h"

#include "BloqueFuncionValor.h"
#include "Cifrado.h"
#include "Lineas.h"
#include "SeccionRequerimientos.h"
#include "SeccionesComponentesEtapas.h"

#include "platform/Mensajes.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSaveFile>
#include <QStringList>

#include <cerrno>
#include <cmath>
#include <limits>
#include <new>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Una falta de memoria al leer o escribir es un error más del archivo, nunca el fin del programa.
template <typename Cuerpo>
void SinMemoriaEsError(Cuerpo &&cuerpo)
{
    try {
        cuerpo();
    } catch (const std::bad_alloc &) {
        ErroresArchivo::Lanzar(ErroresArchivo::kMemoria);
    }
}

// Un archivo que no puede ser un modelo ni una plantilla: demasiado grande, no regular (una
// tubería o un dispositivo) o sin la cabecera de lo que se abre. Se rechaza sin leerlo más.
struct ArchivoNoValido {};

// Ningún modelo ni plantilla se acerca a este tamaño (un modelo de 10.000 indicadores ocupa
// unos 17 MB): un archivo mayor se rechaza antes de leerlo.
constexpr qint64 kTamanoMaximo = qint64(512) * 1024 * 1024;

// Cierra el descriptor al salir del ámbito.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Lee el archivo entero, con un solo búfer del tamaño del archivo.
QByteArray LeerBytesArchivo(const QString &ruta)
{
    const QByteArray nombre = QFile::encodeName(ruta);
    // Sin bloqueo: abrir una tubería con nombre no debe esperar a quien escriba en ella.
    const Descriptor archivo{::open(nombre.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (archivo.fd < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR:
            ErroresArchivo::Lanzar(ErroresArchivo::kNoEncontrado);
        case EACCES:
        case EPERM:
            ErroresArchivo::Lanzar(ErroresArchivo::kPermiso);
        case ENOMEM:
            ErroresArchivo::Lanzar(ErroresArchivo::kMemoria);
        default:
            ErroresArchivo::Lanzar(ErroresArchivo::kAcceso);
        }
    }
    struct stat estado {};
    if (::fstat(archivo.fd, &estado) != 0)
        ErroresArchivo::Lanzar(ErroresArchivo::kEntradaSalida);
    if (!S_ISREG(estado.st_mode) || estado.st_size > kTamanoMaximo)
        throw ArchivoNoValido{};
    QByteArray datos(static_cast<qsizetype>(estado.st_size), Qt::Uninitialized);
    qsizetype leidos = 0;
    while (leidos < datos.size()) {
        const ssize_t n = ::read(archivo.fd, datos.data() + leidos, static_cast<size_t>(datos.size() - leidos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ErroresArchivo::Lanzar(errno == EISDIR ? ErroresArchivo::kAcceso : ErroresArchivo::kEntradaSalida);
        if (n == 0)
            break;
        leidos += n;
    }
    // Si el archivo menguó mientras se leía, vale lo que había.
    datos.truncate(leidos);
    return datos;
}

// Lee y descifra el archivo. Comprueba que su primera línea empieza por la cabecera de lo que
// se abre; sin ella no es un archivo del programa.
TextoLineas LeerArchivo(const QString &ruta, QByteArrayView cabecera, bool cabeceraCompleta)
{
    std::optional<TextoLineas> texto;
    SinMemoriaEsError([&] { texto = DecodificarTexto(LeerBytesArchivo(ruta)); });
    const QByteArrayView primera = texto->Cantidad() > 0 ? texto->Linea(0) : QByteArrayView();
    if (cabeceraCompleta ? primera != cabecera : !primera.startsWith(cabecera))
        throw ArchivoNoValido{};
    return std::move(*texto);
}

HuellaArchivo HuellaConFechas(qint64 tamano, const QDateTime &modificado, const QDateTime &creado)
{
    return {tamano, modificado.isValid() ? modificado.toMSecsSinceEpoch() : 0,
            creado.isValid() ? creado.toMSecsSinceEpoch() : 0};
}

// El resumen de la huella se hace por trozos de un mega, los mismos al leer el archivo que al
// escribirlo: un archivo enorme no se lee entero en memoria para compararlo.
constexpr qsizetype kTrozoResumen = qsizetype(1) << 20;

size_t ResumirTrozo(QByteArrayView trozo, size_t resumen) { return qHash(trozo, resumen); }

size_t ResumenDe(QByteArrayView bytes)
{
    size_t resumen = 0;
    for (qsizetype i = 0; i < bytes.size(); i += kTrozoResumen)
        resumen = ResumirTrozo(bytes.sliced(i, std::min(kTrozoResumen, bytes.size() - i)), resumen);
    return resumen;
}

// Deja el texto ya cifrado en la ruta de una vez: el archivo anterior sólo se sustituye cuando
// el nuevo está entero en disco. La huella es la del archivo nuevo antes de sustituir al
// anterior: lo que otro escriba después en la ruta ya no es lo escrito aquí.
void EscribirArchivo(const QString &ruta, QByteArrayView cifrado, HuellaArchivo *huella = nullptr)
{
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        throw ErrorDeDispositivo(archivo, ErroresArchivo::kAcceso);
    if (archivo.write(cifrado.data(), cifrado.size()) != cifrado.size() || !archivo.flush()) {
        const ErrorArchivo error = ErrorDeDispositivo(archivo, ErroresArchivo::kEntradaSalida);
        archivo.cancelWriting();
        throw error;
    }
    if (huella) {
        *huella = HuellaConFechas(cifrado.size(), archivo.fileTime(QFileDevice::FileModificationTime),
                                  archivo.fileTime(QFileDevice::FileBirthTime));
        huella->contenido = ResumenDe(cifrado);
    }
    if (!archivo.commit())
        throw ErrorDeDispositivo(archivo, ErroresArchivo::kEntradaSalida);
}

// El búfer de un guardado sirve al siguiente: guardar de nuevo un modelo grande no vuelve a
// pedir ni a estrenar memoria. Uno desmesurado no se conserva.
constexpr qsizetype kBuferConservado = qsizetype(64) * 1024 * 1024;

QByteArray &BuferDeGuardado()
{
    static QByteArray bufer;
    return bufer;
}

EscritorLineas EscritorDeArchivo() { return EscritorLineas(true, std::move(BuferDeGuardado())); }

void ConservarBufer(EscritorLineas &e)
{
    QByteArray bufer = e.Tomar();
    if (bufer.capacity() <= kBuferConservado) {
        bufer.resize(0);
        BuferDeGuardado() = std::move(bufer);
    }
}

// Tamaño aproximado del archivo de un modelo, para reservar el búfer de una vez: unos 48 bytes
// por línea de clave más los textos. Si se queda corto, el búfer crece.
constexpr qsizetype kBytesPorLinea = 48;

template <typename Funcion>
qsizetype TamanoFuncionComun(const Funcion &f)
{
    return kBytesPorLinea * (12 + 5 * static_cast<qsizetype>(f.Intervalos.Tamano())) + f.Unidad.size();
}

qsizetype TamanoNodo(const CabeceraNodo &nodo)
{
    return kBytesPorLinea * (6 + static_cast<qsizetype>(nodo.FilaSaaty.Tamano())) + nodo.Nombre.size()
           + nodo.Descripcion.size();
}

qsizetype TamanoIndicadores(const ListaBase1<DatosIndicador> &indicadores)
{
    qsizetype total = kBytesPorLinea;
    for (int i = 1; i <= indicadores.Tamano(); ++i) {
        const DatosIndicador &indicador = indicadores[i];
        const DatosFuncionValor &f = indicador.FuncionValor;
        total += TamanoNodo(indicador) + TamanoFuncionComun(f) + 6 * kBytesPorLinea * f.Elementos.Tamano();
        for (int k = 1; k <= f.Optativos.Tamano(); ++k)
            total += kBytesPorLinea + TamanoFuncionComun(f.Optativos[k].Funcion);
    }
    return total;
}

qsizetype TamanoPrevisto(const DatosModelo &m)
{
    qsizetype total = 4096 + m.Descripcion.size();
    for (int r = 1; r <= m.Requerimientos.Tamano(); ++r) {
        const DatosRequerimiento &req = m.Requerimientos[r];
        total += TamanoNodo(req);
        for (int c = 1; c <= req.Criterios.Tamano(); ++c) {
            const DatosCriterio &crit = req.Criterios[c];
            total += TamanoNodo(crit) + TamanoIndicadores(crit.Indicadores);
            for (int s = 1; s <= crit.Subcriterios.Tamano(); ++s)
                total += TamanoNodo(crit.Subcriterios[s]) + TamanoIndicadores(crit.Subcriterios[s].Indicadores);
        }
    }
    for (int i = 1; i <= m.Componentes.Tamano(); ++i)
        total += kBytesPorLinea * (2 + static_cast<qsizetype>(m.Componentes[i].Subcomponentes.Tamano()));
    return total + kBytesPorLinea * static_cast<qsizetype>(m.Etapas.Tamano());
}

void AvisarGuardado(const ErrorArchivo &error, Ambito ambito)
{
    const QString numero = QString::number(error.numero);
    // La función de un indicador del modelo se nombra con el indicador; la de una plantilla no.
    const QString nombre = QStringLiteral("\"") + error.indicador + QStringLiteral("\"");
    const bool conNombre = !error.indicador.isEmpty();
    QString texto;
    switch (ambito) {
    case Ambito::Requerimientos:
        texto = QStringLiteral("Error al guardar el árbol de requerimientos.");
        // Un nombre o una descripción que no se puede escribir se nombra: el usuario debe saber
        // qué texto cambiar.
        if (error.numero == ErroresArchivo::kCaracterSinCodigo)
            texto += QStringLiteral("\n\r") + error.descripcion + QStringLiteral(".");
        break;
    case Ambito::FuncionValor:
        texto = QStringLiteral("Error ") + numero + QStringLiteral(" al guardar la función de valor")
                + (conNombre ? QStringLiteral(" del indicador ") + nombre : QString()) + QStringLiteral(".\n\r")
                + error.descripcion + QStringLiteral(".");
        break;
    case Ambito::FuncionOptativa:
        texto = QStringLiteral("Error ") + numero
                + QStringLiteral(" al guardar la función de valor de indicador optativo")
                + (conNombre ? QStringLiteral(" de ") + nombre : QString()) + QStringLiteral(".\n\r")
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
    EscritorLineas escritor = EscritorDeArchivo();
    try {
        SinMemoriaEsError([&] {
            escribir(escritor);
            EscribirArchivo(ruta, escritor.Datos());
        });
        ConservarBufer(escritor);
        return true;
    } catch (const ErrorArchivo &error) {
        ConservarBufer(escritor);
        AvisarGuardado(error, error.ambito == Ambito::Ninguno ? ambito : error.ambito);
        return false;
    }
}

// Descripción de un error de lectura: la del número y, si fue un valor, su clave.
QString DescripcionLectura(const ErrorArchivo &error)
{
    if (error.clave.isEmpty())
        return error.descripcion;
    return error.descripcion + QStringLiteral(" en la clave ") + TextoDeBytes(error.clave);
}

// Lee una plantilla entera con el lector dado; false si no se pudo leer (sin avisar). Si lo
// que falló fue un valor, deja en valorIlegible la línea que lo cuenta.
template <typename Leer>
bool LeerPlantilla(const QString &ruta, QByteArrayView cabecera, bool cabeceraCompleta, Leer &&leer,
                   QString *valorIlegible = nullptr)
{
    try {
        bool correcto = false;
        SinMemoriaEsError([&] {
            const TextoLineas texto = LeerArchivo(ruta, cabecera, cabeceraCompleta);
            LectorClaves l(texto);
            correcto = leer(l);
        });
        return correcto;
    } catch (const ErrorArchivo &error) {
        if (valorIlegible && !error.clave.isEmpty())
            *valorIlegible = DescripcionLectura(error) + QStringLiteral(".");
        return false;
    } catch (const ArchivoNoValido &) {
        return false;
    }
}

void AvisarArchivoNoValido()
{
    Mensajes::Mostrar(QStringLiteral("Fichero no válido o formato de datos incorrecto."), Mensajes::Botones::Aceptar,
                      Mensajes::Icono::Critico, QStringLiteral("ORVEX: Error."));
}

void AvisarPlantillaIlegible(const QString &segundaLinea, const QString &valorIlegible = QString())
{
    Mensajes::Mostrar(QStringLiteral("Fichero no válido o formato de datos incorrecto.\r\n") + segundaLinea
                          + (valorIlegible.isEmpty() ? QString() : QStringLiteral("\r\n") + valorIlegible),
                      Mensajes::Botones::Aceptar, Mensajes::Icono::Critico,
                      QStringLiteral("ORVEX: Error."));
}

// Las trece claves de la cabecera del modelo.
void LeerCabecera(LectorClaves &l, DatosModelo &modelo)
{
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
}

// Lo que le falta a un modelo cortado. Todas las versiones escriben las tres cabeceras de
// sección en orden y acaban con la línea entera de la última etapa, así que un archivo sin
// alguna cabecera, que termina en la sección de etapas antes de su última clave o cuya última
// línea no tiene fin, no está entero.
QStringList FaltasDelModelo(const TextoLineas &texto, bool buscarFinalEtapas)
{
    struct Seccion {
        QByteArrayView cabecera;
        const char *nombre;
    };
    static const Seccion secciones[] = {
        {"*****REQUERIMIENTOS*****", "la sección de requerimientos"},
        {"*****COMPONENTES*****", "la sección de componentes"},
        {"*****ETAPAS*****", "la sección de etapas"},
    };
    QStringList faltas;
    const int total = texto.Cantidad();
    int desde = 0;
    int etapas = -1;
    for (const Seccion &seccion : secciones) {
        int hallada = desde;
        while (hallada < total && texto.Linea(hallada) != seccion.cabecera)
            ++hallada;
        if (hallada == total) {
            faltas << QString::fromUtf8(seccion.nombre);
            continue;
        }
        desde = hallada + 1;
        etapas = hallada;
    }
    if (!faltas.isEmpty() || etapas < 0 || !buscarFinalEtapas)
        return faltas;
    // La sección de etapas acaba con "ETA_NUM" y, si hay etapas, con el nombre de la última.
    const auto buscar = [&](QByteArrayView clave, int inicio) {
        for (int i = inicio; i < total; ++i) {
            if (ClaveDeLinea(texto.Linea(i)) == clave)
                return i;
        }
        return -1;
    };
    const int numero = buscar("ETA_NUM", etapas + 1);
    // Todo archivo escrito acaba su última línea; una sin fin de línea se cortó dentro de ella.
    bool entera = numero >= 0 && !texto.UltimaLineaCortada();
    if (entera) {
        double n = 0;
        const QByteArrayView valor = RecortarBlancos(ValorDeLinea(texto.Linea(numero)));
        if (EsNumero(valor, &n) && n >= 1 && n <= std::numeric_limits<qint16>::max())
            entera = buscar(Clave("ETA_NOM") << static_cast<qint64>(std::nearbyint(n)), numero + 1) >= 0;
    }
    if (!entera)
        faltas << QStringLiteral("el final de la sección de etapas");
    return faltas;
}

void AvisarModeloIncompleto(const QStringList &faltas)
{
    QString lista = faltas.constFirst();
    for (qsizetype i = 1; i < faltas.size(); ++i)
        lista += (i + 1 == faltas.size() ? QStringLiteral(" y ") : QStringLiteral(", ")) + faltas[i];
    Mensajes::Mostrar(QStringLiteral("El archivo del modelo está incompleto: ")
                          + (faltas.size() == 1 ? QStringLiteral("falta ") : QStringLiteral("faltan ")) + lista
                          + QStringLiteral(".\nSe ha abierto lo que contiene; al guardarlo se pedirá un nombre nuevo."),
                      Mensajes::Botones::Aceptar, Mensajes::Icono::Exclamacion, QStringLiteral("ORVEX"));
}

} // namespace

bool GuardarModelo(DatosModelo &modelo, const QString &ruta, MarcaModificado marca, HuellaArchivo *escrito)
{
    EscritorLineas e = EscritorDeArchivo();
    try {
        SinMemoriaEsError([&] {
            e.Reservar(TamanoPrevisto(modelo));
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
            EscribirArchivo(ruta, e.Datos(), escrito);
        });
    } catch (const ErrorArchivo &error) {
        ConservarBufer(e);
        // Los errores de componentes y etapas llegan a quien guarda el modelo entero.
        const bool propio = error.ambito == Ambito::Ninguno || error.ambito == Ambito::Componentes
                            || error.ambito == Ambito::Etapas;
        AvisarGuardado(error, propio ? Ambito::Modelo : error.ambito);
        return false;
    }
    ConservarBufer(e);
    NormalizarRequerimientosEscritos(modelo);
    if (marca == MarcaModificado::Limpiar)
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
                SinMemoriaEsError(cuerpo);
                return Decision::Seguir;
            } catch (const ErrorArchivo &error) {
                const auto respuesta = Mensajes::Mostrar(
                    QStringLiteral("Error ") + QString::number(error.numero)
                        + QStringLiteral(" al cargar el modelo.\n") + DescripcionLectura(error),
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
    // Sin el contenido del archivo no queda nada que leer: Omitir equivale a Anular. Un archivo
    // que no es un modelo se rechaza sin tocar nada.
    try {
        if (paso([&] { texto = LeerArchivo(ruta, "*****MODELO*****", true); }) != Decision::Seguir)
            return ResultadoCarga::Anulado;
    } catch (const ArchivoNoValido &) {
        AvisarArchivoNoValido();
        return ResultadoCarga::Anulado;
    }

    LectorClaves l(*texto);
    if (paso([&] { LeerCabecera(l, modelo); }) == Decision::Anular)
        return ResultadoCarga::Anulado;

    const qint64 presupuesto = l.Presupuesto();
    const Decision requerimientos = paso([&] {
        l.FijarPresupuesto(presupuesto);
        LeerRequerimientos(l, modelo);
    });
    if (requerimientos == Decision::Anular)
        return ResultadoCarga::Anulado;
    // Lo leído a medias se podrá guardar (con otro nombre) sin que el escritor lo rechace.
    if (requerimientos == Decision::Omitir)
        CompletarRequerimientosInterrumpidos(modelo);
    // Componentes y etapas avisan de sus propios errores; aquí sólo queda la falta de memoria.
    if (paso([&] { huboErrores |= !LeerComponentes(l, modelo); }) == Decision::Anular)
        return ResultadoCarga::Anulado;
    bool etapasLeidas = false;
    if (paso([&] { etapasLeidas = LeerEtapas(l, modelo); }) == Decision::Anular)
        return ResultadoCarga::Anulado;
    huboErrores |= !etapasLeidas;
    // Un archivo cortado se lee hasta donde llega, pero no pasa por entero. (Unas etapas que
    // no se pudieron leer ya tienen su aviso: no se busca además su final.)
    const QStringList faltas = FaltasDelModelo(*texto, etapasLeidas);
    if (!faltas.isEmpty()) {
        AvisarModeloIncompleto(faltas);
        huboErrores = true;
    }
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
    QString valorIlegible;
    if (LeerPlantilla(
            ruta, "*****REQUERIMIENTOS*****", true,
            [&](LectorClaves &l) {
                LeerRequerimientos(l, modelo);
                return true;
            },
            &valorIlegible))
        return true;
    AvisarPlantillaIlegible(QStringLiteral("No se ha podido cargar el árbol de requerimientos."), valorIlegible);
    return false;
}

// Componentes y etapas avisan ellos mismos de lo que no pueden leer y dejan la sección vacía.
bool CargarComponentes(DatosModelo &modelo, const QString &ruta)
{
    bool avisado = false;
    if (LeerPlantilla(ruta, "*****COMPONENTES*****", true, [&](LectorClaves &l) {
            avisado = !LeerComponentes(l, modelo);
            return !avisado;
        }))
        return true;
    if (!avisado)
        AvisarComponentesIlegibles();
    modelo.NumComponentes = ValorOpcional::DeNumero(0);
    modelo.Componentes.Dimensionar(1);
    return false;
}

bool CargarEtapas(DatosModelo &modelo, const QString &ruta)
{
    bool avisado = false;
    if (LeerPlantilla(ruta, "*****ETAPAS*****", true, [&](LectorClaves &l) {
            avisado = !LeerEtapas(l, modelo);
            return !avisado;
        }))
        return true;
    if (!avisado)
        AvisarEtapasIlegibles();
    modelo.NumEtapas = ValorOpcional::DeNumero(0);
    modelo.Etapas.Dimensionar(1);
    return false;
}

bool CargarFuncionValor(DatosFuncionValor &funcion, const QString &ruta)
{
    // La cabecera de una plantilla de función lleva detrás un identificador (vacío).
    DatosFuncionValor leida;
    QString valorIlegible;
    if (LeerPlantilla(
            ruta, "*****FUNCION VALOR ", false,
            [&](LectorClaves &l) {
                LeerFuncionValor(l, leida);
                return true;
            },
            &valorIlegible)) {
        funcion = std::move(leida);
        return true;
    }
    AvisarPlantillaIlegible(QStringLiteral("No se ha podido cargar la función de valor."), valorIlegible);
    return false;
}

HuellaArchivo HuellaDe(const QString &ruta)
{
    if (ruta.isEmpty())
        return {};
    const QFileInfo info(ruta);
    if (!info.exists() || info.isDir())
        return {};
    HuellaArchivo huella = HuellaConFechas(info.size(), info.lastModified(), info.birthTime());
    QFile archivo(ruta);
    if (archivo.open(QIODevice::ReadOnly)) {
        QByteArray trozo;
        while (!archivo.atEnd()) {
            trozo = archivo.read(kTrozoResumen);
            if (trozo.isEmpty())
                break;
            huella.contenido = ResumirTrozo(trozo, huella.contenido);
        }
    }
    return huella;
}
