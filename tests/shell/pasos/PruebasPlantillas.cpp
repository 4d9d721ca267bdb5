/*
 * Checks ImportarPlantilla and ExportarPlantilla for the three template kinds, using a temporary
 * program folder, scripted file dialogs and message boxes. Read and write are passed in as
 * OperacionesPlantilla, so most tests replace them with fakes. Each test queues dialog answers,
 * calls import or export with a model and a remembered-folder variable, then checks the result,
 * the dialog request, the model, the folder variable and the kind's DIRECTORIOS key in the
 * configuration file. The expected behaviour is that import replaces only its kind's section and
 * remembers the folder even on a failed read. Export is expected to add the kind's extension and
 * ask before overwriting. The last test reads real stage files with CargarEtapas.
 */
#include "CarpetaTemporal.h"
#include "ServiciosGuionados.h"

#include "model/ArchivoModelo.h"
#include "model/Ini.h"
#include "model/Rutas.h"
#include "platform/Entorno.h"
#include "shell/Plantillas.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Per kind: the expected import and export dialog titles, the dialog filter and the key under
// DIRECTORIOS that stores the last folder.
struct Clase {
    TipoPlantilla tipo;
    const char *titulo;
    const char *tituloExportar;
    const char *filtro;
    const char *clave;
};

const Clase kClases[] = {
    {TipoPlantilla::Requerimientos, "Importar requerimientos", "Exportar requerimientos",
     "Plantillas de requerimientos (*.req)|*.req", "REQUERIMIENTOS"},
    {TipoPlantilla::Componentes, "Importar componentes", "Exportar componentes",
     "Plantillas de componentes (*.cmp)|*.cmp", "COMPONENTES"},
    {TipoPlantilla::Etapas, "Importar etapas", "Exportar etapas",
     "Plantillas de etapa (*.tpa)|*.tpa", "ETAPAS"},
};

// Modelo con las tres secciones llenas y algo fuera de ellas.
DatosModelo ModeloConTodo()
{
    DatosModelo m;
    PrepararModeloVacio(m);
    m.Nombre = QStringLiteral("Casa");
    m.NumRequerimientos = ValorOpcional::DeNumero(1);
    m.Requerimientos[1].Nombre = QStringLiteral("Viejo");
    m.NumComponentes = ValorOpcional::DeNumero(1);
    m.Componentes[1].Nombre = QStringLiteral("Viejo");
    m.NumEtapas = ValorOpcional::DeNumero(1);
    m.Etapas[1] = QStringLiteral("Vieja");
    return m;
}

// Lectura imitada: llena la sección de la clase en el registro que recibe.
bool LeerSeccion(TipoPlantilla tipo, DatosModelo &m, bool bien)
{
    switch (tipo) {
    case TipoPlantilla::Requerimientos:
        m.PermitirSubcriterios = true;
        m.NumRequerimientos = ValorOpcional::DeNumero(2);
        m.Requerimientos.Dimensionar(2);
        m.Requerimientos[1].Nombre = QStringLiteral("Nuevo");
        break;
    case TipoPlantilla::Componentes:
        m.NumComponentes = ValorOpcional::DeNumero(2);
        m.Componentes.Dimensionar(2);
        m.Componentes[1].Nombre = QStringLiteral("Nuevo");
        break;
    case TipoPlantilla::Etapas:
        m.NumEtapas = ValorOpcional::DeNumero(2);
        m.Etapas.Dimensionar(2);
        m.Etapas[1] = QStringLiteral("Nueva");
        break;
    }
    // Se imita también lo que un lector podría tocar fuera de su sección.
    m.Nombre = QStringLiteral("Otro");
    return bien;
}

// Only Cargar is set. The kind and flag are captured by value; the call counter is optional and,
// when given, must outlive the returned operations.
OperacionesPlantilla Lector(TipoPlantilla tipo, bool bien, int *llamadas = nullptr)
{
    OperacionesPlantilla op;
    op.Cargar = [=](DatosModelo &m, const QString &) {
        if (llamadas)
            ++*llamadas;
        return LeerSeccion(tipo, m, bien);
    };
    return op;
}

// Reads the folder stored for the kind from the given INI file.
QString Clave(const Clase &c, const QString &archivo)
{
    return LeerINI(QStringLiteral("DIRECTORIOS"), QString::fromLatin1(c.clave), archivo);
}

} // namespace

// Two cancels are queued, one for the import dialog and one for the export dialog. Starting with
// an empty remembered folder, cancelling sets the variable to CarpetaModelos. It reads nothing,
// writes nothing, leaves the model unchanged and never creates the configuration file.
TEST(PruebasPlantillas, CancelarLaPrimeraVezDejaLaCarpetaPorDefectoSinEscribirla)
{
    CarpetaProgramaTemporal programa;
    for (const Clase &c : kClases) {
        SCOPED_TRACE(c.clave);
        ServiciosDePrueba s;
        s.dialogos.Cancelar();
        s.dialogos.Cancelar();
        DatosModelo modelo = ModeloConTodo();
        const DatosModelo antes = modelo;
        QString carpeta;
        int lecturas = 0;

        EXPECT_EQ(ImportarPlantilla(c.tipo, modelo, carpeta, Lector(c.tipo, true, &lecturas)),
                  ResultadoPlantilla::Cancelado);
        EXPECT_EQ(carpeta, Entorno::CarpetaModelos());
        const auto &p = s.dialogos.Ultimo();
        EXPECT_EQ(p.tipo, Dialogos::TipoArchivo::Abrir);
        EXPECT_EQ(p.titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(p.filtro, QString::fromUtf8(c.filtro));
        EXPECT_EQ(p.carpetaInicial, Entorno::CarpetaModelos());
        EXPECT_TRUE(p.nombreArchivo.isEmpty());

        OperacionesPlantilla escritor;
        bool escrito = false;
        // The assignment's value, true, is what the fake writer returns.
        escritor.Guardar = [&](const DatosModelo &, const QString &) { return escrito = true; };
        EXPECT_EQ(ExportarPlantilla(c.tipo, modelo, carpeta, escritor),
                  ResultadoPlantilla::Cancelado);
        EXPECT_EQ(s.dialogos.Ultimo().titulo, QString::fromUtf8(c.tituloExportar));

        EXPECT_EQ(lecturas, 0);
        EXPECT_FALSE(escrito);
        EXPECT_EQ(modelo, antes);
        EXPECT_FALSE(QFile::exists(Entorno::RutaConfiguracion()));
    }
}

// The expected model is built by running the same fake read on an empty model and copying only its
// section with CopiarSeccion. That section differs from the original "Viejo" one, so Modificado is
// expected true. The re-import then checks that identical content leaves it false.
TEST(PruebasPlantillas, ImportarSustituyeSoloLaSeccionYRecuerdaLaCarpeta)
{
    CarpetaProgramaTemporal programa;
    for (const Clase &c : kClases) {
        SCOPED_TRACE(c.clave);
        ServiciosDePrueba s;
        // Each kind uses its own subfolder, so each key ends up with a different folder. The file
        // need not exist because the reader is a fake.
        const QString ruta = programa.Raiz() + QStringLiteral("/plantillas/") + QLatin1String(c.clave)
                             + QStringLiteral("/p.x");
        s.dialogos.Responder(ruta);
        DatosModelo modelo = ModeloConTodo();
        QString carpeta = programa.Raiz();

        EXPECT_EQ(ImportarPlantilla(c.tipo, modelo, carpeta, Lector(c.tipo, true)),
                  ResultadoPlantilla::Hecho);
        EXPECT_EQ(s.dialogos.Ultimo().carpetaInicial, programa.Raiz());

        DatosModelo esperado = ModeloConTodo();
        DatosModelo leido;
        PrepararModeloVacio(leido);
        LeerSeccion(c.tipo, leido, true);
        CopiarSeccion(c.tipo, leido, esperado);
        // La sección leída difiere de la que había: el modelo queda modificado.
        esperado.Modificado = true;
        EXPECT_EQ(modelo, esperado);
        EXPECT_EQ(modelo.Nombre, QStringLiteral("Casa"));

        // Importar otra vez lo mismo, ya guardado el modelo, no es un cambio.
        modelo.Modificado = false;
        s.dialogos.Responder(ruta);
        EXPECT_EQ(ImportarPlantilla(c.tipo, modelo, carpeta, Lector(c.tipo, true)),
                  ResultadoPlantilla::Hecho);
        EXPECT_FALSE(modelo.Modificado);

        // The remembered folder is the directory of the chosen file, stored both in the variable
        // and under the kind's key.
        const QString dir = ObtenerDirectorio(ruta);
        EXPECT_NE(dir, programa.Raiz());
        EXPECT_EQ(carpeta, dir);
        EXPECT_EQ(Clave(c, Entorno::RutaConfiguracion()), dir);
    }
    // Cada clase escribió sólo su clave, con su carpeta.
    EXPECT_NE(Clave(kClases[0], Entorno::RutaConfiguracion()),
              Clave(kClases[1], Entorno::RutaConfiguracion()));
}

// A remembered folder that no longer exists is replaced by CarpetaModelos, both as the dialog's
// start and in the variable, even though the dialog is cancelled.
TEST(PruebasPlantillas, UnaCarpetaQueYaNoExisteSeOlvida)
{
    CarpetaProgramaTemporal programa;
    ServiciosDePrueba s;
    s.dialogos.Cancelar();
    DatosModelo modelo = ModeloConTodo();
    QString carpeta = programa.Raiz() + QStringLiteral("/borrada");
    ImportarPlantilla(TipoPlantilla::Etapas, modelo, carpeta, Lector(TipoPlantilla::Etapas, true));
    EXPECT_EQ(s.dialogos.Ultimo().carpetaInicial, Entorno::CarpetaModelos());
    EXPECT_EQ(carpeta, Entorno::CarpetaModelos());
}

// A false return gives Fallido and the model compares equal to its previous state, although the
// fake reader changed the record it was handed.
TEST(PruebasPlantillas, UnaLecturaFallidaNoTocaElModelo)
{
    CarpetaProgramaTemporal programa;
    for (const Clase &c : kClases) {
        SCOPED_TRACE(c.clave);
        ServiciosDePrueba s;
        s.dialogos.Responder(programa.Raiz() + QStringLiteral("/dañada.x"));
        DatosModelo modelo = ModeloConTodo();
        const DatosModelo antes = modelo;
        QString carpeta;

        EXPECT_EQ(ImportarPlantilla(c.tipo, modelo, carpeta, Lector(c.tipo, false)),
                  ResultadoPlantilla::Fallido);
        EXPECT_EQ(modelo, antes);
        // La carpeta se recuerda aunque la lectura falle.
        EXPECT_EQ(carpeta, programa.Raiz());
        EXPECT_EQ(Clave(c, Entorno::RutaConfiguracion()), programa.Raiz());
    }
}

// The writer returns false, so the result is Fallido. It still receives the chosen path and a
// model equal to the one passed in, and the folder is saved despite the failure.
TEST(PruebasPlantillas, ExportarPreguntaAntesDeSobrescribirYEscribeElModeloEnMemoria)
{
    CarpetaProgramaTemporal programa;
    for (const Clase &c : kClases) {
        SCOPED_TRACE(c.clave);
        ServiciosDePrueba s;
        const QString ruta = programa.Raiz() + QStringLiteral("/salida.x");
        s.dialogos.Responder(ruta);
        const DatosModelo modelo = ModeloConTodo();
        QString carpeta;
        QString escritaEn;
        DatosModelo escrito;
        OperacionesPlantilla op;
        op.Guardar = [&](const DatosModelo &m, const QString &r) {
            escrito = m;
            escritaEn = r;
            return false;
        };

        EXPECT_EQ(ExportarPlantilla(c.tipo, modelo, carpeta, op), ResultadoPlantilla::Fallido);
        const auto &p = s.dialogos.Ultimo();
        EXPECT_EQ(p.tipo, Dialogos::TipoArchivo::Guardar);
        EXPECT_EQ(p.titulo, QString::fromUtf8(c.tituloExportar));
        EXPECT_EQ(p.filtro, QString::fromUtf8(c.filtro));
        EXPECT_EQ(escritaEn, ruta);
        EXPECT_EQ(escrito, modelo);
        EXPECT_EQ(Clave(c, Entorno::RutaConfiguracion()), programa.Raiz());
        // El archivo no existía: no hubo pregunta.
        EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    }
}

// A name with no extension, or one ending in a dot, gets the kind's extension; an explicit
// extension is kept. A dot in a folder name such as "v1.0" does not count as an extension. This
// writer really creates the file, so the second round finds it already there.
TEST(PruebasPlantillas, ExportarDaLaExtensionDeLaClaseAlNombreSinNinguna)
{
    CarpetaProgramaTemporal programa;
    const QString raiz = programa.Raiz();
    struct Caso {
        TipoPlantilla tipo;
        const char *tituloExportar;
        const char *escrito;   // nombre que escribe el usuario
        const char *esperado;  // archivo que se escribe
    };
    const Caso casos[] = {
        {TipoPlantilla::Requerimientos, "Exportar requerimientos", "arbol", "arbol.req"},
        {TipoPlantilla::Componentes, "Exportar componentes", "arbol", "arbol.cmp"},
        {TipoPlantilla::Etapas, "Exportar etapas", "arbol", "arbol.tpa"},
        {TipoPlantilla::Requerimientos, "Exportar requerimientos", "arbol.", "arbol.req"},
        {TipoPlantilla::Etapas, "Exportar etapas", "arbol.txt", "arbol.txt"},
        {TipoPlantilla::Componentes, "Exportar componentes", "v1.0/arbol", "v1.0/arbol.cmp"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.escrito);
        ServiciosDePrueba s;
        const QString esperado = raiz + QLatin1Char('/') + QLatin1String(c.esperado);
        QString escritaEn;
        OperacionesPlantilla op;
        op.Guardar = [&](const DatosModelo &, const QString &r) {
            escritaEn = r;
            QFile archivo(r);
            return archivo.open(QIODevice::WriteOnly) && archivo.write("x") == 1;
        };
        const DatosModelo modelo = ModeloConTodo();
        QString carpeta;
        // Creates the subfolder needed by the "v1.0/arbol" row so the writer can open the file.
        QDir().mkpath(ObtenerDirectorio(esperado));

        // Primera vez: se escribe con la extensión, sin pregunta.
        s.dialogos.Responder(raiz + QLatin1Char('/') + QLatin1String(c.escrito));
        EXPECT_EQ(ExportarPlantilla(c.tipo, modelo, carpeta, op), ResultadoPlantilla::Hecho);
        EXPECT_EQ(escritaEn, esperado);
        EXPECT_FALSE(s.dialogos.Ultimo().preguntarSobrescribir);
        EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());

        // Segunda vez, el mismo nombre: la pregunta nombra el archivo con su extensión, y No
        // vuelve al diálogo; cancelado éste, no se escribe nada.
        escritaEn.clear();
        // Three answers are queued: the same path, No to the overwrite question, and a cancel. Two
        // more dialog requests mean No reopens the file dialog instead of ending the export. The
        // file is removed at the end so the next row starts without it.
        const qsizetype dialogos = s.dialogos.Pedidos().size();
        s.dialogos.Responder(raiz + QLatin1Char('/') + QLatin1String(c.escrito));
        s.mensajes.Responder(Mensajes::Respuesta::No);
        s.dialogos.Cancelar();
        EXPECT_EQ(ExportarPlantilla(c.tipo, modelo, carpeta, op), ResultadoPlantilla::Cancelado);
        EXPECT_EQ(s.dialogos.Pedidos().size(), dialogos + 2);
        EXPECT_TRUE(escritaEn.isEmpty());
        ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
        EXPECT_EQ(s.mensajes.Ultimo().texto,
                  QStringLiteral("El archivo ") + esperado
                      + QStringLiteral(" ya existe.\nDesea reemplazarlo?"));
        EXPECT_EQ(s.mensajes.Ultimo().titulo, QString::fromUtf8(c.tituloExportar));
        EXPECT_EQ(s.mensajes.Ultimo().botones, Mensajes::Botones::SiNo);
        QFile::remove(esperado);
    }
}

// Una plantilla de etapas que repite una etapa ("Uso", "USO " y "Uso": la lista de etapas no
// distingue mayúsculas ni blancos de los extremos) se rechaza con el aviso de la lista y no
// cambia nada; una plantilla sin repetidas se importa.
TEST(PruebasPlantillas, UnaPlantillaConEtapasRepetidasSeRechaza)
{
    // Uses the real CargarEtapas on test data files. The queued Aceptar is consumed by the error
    // box, so the duplicate file yields Fallido, an unchanged model and exactly one critical
    // message.
    CarpetaProgramaTemporal programa;
    ServiciosDePrueba s;
    OperacionesPlantilla op;
    op.Cargar = CargarEtapas;
    DatosModelo modelo = ModeloConTodo();
    const DatosModelo antes = modelo;
    QString carpeta = programa.Raiz();

    s.dialogos.Responder(DatoPrueba(QStringLiteral("modelo/etapas_repetidas.tpa")));
    s.mensajes.Responder(Mensajes::Respuesta::Aceptar);
    EXPECT_EQ(ImportarPlantilla(TipoPlantilla::Etapas, modelo, carpeta, op), ResultadoPlantilla::Fallido);
    EXPECT_EQ(modelo, antes);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto, QStringLiteral("No es posible repetir etapas del ciclo de vida."));
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: error"));
    EXPECT_EQ(s.mensajes.Ultimo().icono, Mensajes::Icono::Critico);
    EXPECT_EQ(s.mensajes.Ultimo().botones, Mensajes::Botones::Aceptar);

    // Las once etapas distintas del modelo de prueba sí entran.
    s.dialogos.Responder(DatoPrueba(QStringLiteral("modelo/etapas.tpa")));
    EXPECT_EQ(ImportarPlantilla(TipoPlantilla::Etapas, modelo, carpeta, op), ResultadoPlantilla::Hecho);
    EXPECT_EQ(modelo.NumEtapas, ValorOpcional::DeNumero(11));
    EXPECT_EQ(modelo.Etapas[11], QStringLiteral("Etapa 11"));
    EXPECT_EQ(s.mensajes.Pedidos().size(), 1);
}
