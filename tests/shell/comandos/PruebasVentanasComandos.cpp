// Órdenes del modelo manejadas desde la ventana principal, con los diálogos contestados de
// antemano: nuevo, abrir, guardar, guardar como, cierre, compilar e imprimir.
#include "CarpetaTemporal.h"
#include "ApoyoVentanas.h"
#include "ServiciosGuionados.h"
#include "VentanaFalsa.h"
#include "model/ArchivoModelo.h"
#include "model/Ini.h"
#include "model/Registros.h"
#include "platform/DialogoImpresion.h"
#include "platform/Entorno.h"
#include "shell/ComandosModelo.h"
#include "shell/ComandosPrincipal.h"
#include "shell/Configuracion.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmConfigEjes.h"
#include "shell/frmEjes.h"
#include "shell/frmPrincipal.h"
#include "shell/frmPropiedades.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"
#include "trees/frmRequerimientos.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

inline void PrintTo(const QString &texto, std::ostream *salida) { *salida << texto.toStdString(); }

using Mensajes::Respuesta;
namespace CP = ComandosPrincipal;

namespace {

// Campos en que difieren dos modelos, para que un fallo diga cuál.
QStringList CamposDistintos(const DatosModelo &a, const DatosModelo &b)
{
    QStringList d;
#define TRAZALVO_CAMPO(c) \
    if (!(a.c == b.c))    \
        d << QStringLiteral(#c);
    TRAZALVO_CAMPO(VersionAplicacion)
    TRAZALVO_CAMPO(RutaArchivo)
    TRAZALVO_CAMPO(Nombre)
    TRAZALVO_CAMPO(FechaElaboracion)
    TRAZALVO_CAMPO(RealizadoPor)
    TRAZALVO_CAMPO(NumeroVersion)
    TRAZALVO_CAMPO(Localizacion)
    TRAZALVO_CAMPO(Referencia)
    TRAZALVO_CAMPO(Descripcion)
    TRAZALVO_CAMPO(Ejes)
    TRAZALVO_CAMPO(PermitirSubcriterios)
    TRAZALVO_CAMPO(NumRequerimientos)
    TRAZALVO_CAMPO(Requerimientos)
    TRAZALVO_CAMPO(NumComponentes)
    TRAZALVO_CAMPO(Componentes)
    TRAZALVO_CAMPO(NumEtapas)
    TRAZALVO_CAMPO(Etapas)
    TRAZALVO_CAMPO(Compilacion)
    TRAZALVO_CAMPO(PermitirVerPesos)
    TRAZALVO_CAMPO(Modificado)
    TRAZALVO_CAMPO(Compilado)
#undef TRAZALVO_CAMPO
    return d;
}

bool EsPendiente(const QLabel *etiqueta)
{
    return etiqueta->font().bold()
           && etiqueta->palette().color(QPalette::Active, QPalette::WindowText)
                  == QColor(255, 0, 0);
}

class Comandos : public PruebaVentanasLimpia {
protected:
    void SetUp() override
    {
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1000, 800);
    }

    void TearDown() override
    {
        frmConfigEjes::Cerrar();
        // Las ventanas hijas se cierran antes que la principal; una prueba que ya terminó el
        // programa la ha destruido ella.
        if (principal)
            principal->mdiArea->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(s.mensajes.RespuestasPendientes(), 0);
        EXPECT_EQ(s.dialogos.RespuestasPendientes(), 0);
        EXPECT_EQ(impresion.Imprevistos(), 0);
    }

    // Actúa sobre el próximo diálogo modal en cuanto aparece; un diálogo sin acción preparada
    // hace fallar la prueba y se cierra.
    void AlAbrirseModal(GuionModales::Accion accion) { guion.Al(std::move(accion)); }

    // Acepta el diálogo de propiedades que abre Nuevo, con un nombre de modelo si se da.
    void AceptarPropiedades(const QString &nombre = QString())
    {
        AlAbrirseModal([nombre](QWidget *modal) {
            auto *propiedades = qobject_cast<frmPropiedades *>(modal);
            ASSERT_NE(propiedades, nullptr);
            if (!nombre.isNull())
                propiedades->PonerTextoFila(0, nombre);
            QTest::mouseClick(propiedades->cmdAceptar, Qt::LeftButton);
        });
    }

    QString Proyectos(const QString &nombre) const
    {
        return Entorno::CarpetaProyectos() + QLatin1Char('/') + nombre;
    }

    // Modelo nuevo con un nombre y un componente, marcado como modificado.
    void NuevoModelo(const QString &nombre)
    {
        AceptarPropiedades(nombre);
        CP::Nuevo(*principal);
        Modelo.NumComponentes = ValorOpcional::DeNumero(1);
        Modelo.Componentes.Dimensionar(1);
        Modelo.Componentes[1].Clave = QStringLiteral("Co1");
        Modelo.Componentes[1].Nombre = QStringLiteral("Muro");
        Modelo.Modificado = true;
    }

    // Guarda el modelo actual con nombre y devuelve la ruta.
    QString GuardarCon(const QString &nombre)
    {
        s.dialogos.Responder(Proyectos(nombre));
        EXPECT_TRUE(CP::GuardarComo(*principal));
        return Modelo.RutaArchivo;
    }

    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba s;
    DialogoImpresionGuionado impresion;
    std::unique_ptr<frmPrincipal> principal;
    GuionModales guion;
};

} // namespace

TEST_F(Comandos, NuevoAbrePropiedadesYPantallaDeEjes)
{
    AlAbrirseModal([](QWidget *modal) {
        auto *propiedades = qobject_cast<frmPropiedades *>(modal);
        ASSERT_NE(propiedades, nullptr);
        EXPECT_EQ(propiedades->windowTitle(), QStringLiteral("Propiedades del modelo"));
        for (int k = 0; k < 7; ++k)
            EXPECT_TRUE(propiedades->TextoFila(k).isEmpty()) << k;
        propiedades->PonerTextoFila(0, QStringLiteral("Casa"));
        propiedades->PonerTextoFila(6, QStringLiteral("Línea 1\nLínea 2"));
        QTest::mouseClick(propiedades->cmdAceptar, Qt::LeftButton);
    });
    CP::Nuevo(*principal);

    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(Modelo.Nombre, QStringLiteral("Casa"));
    EXPECT_EQ(Modelo.Descripcion, QStringLiteral("Línea 1\nLínea 2"));
    EXPECT_TRUE(Modelo.Modificado);
    EXPECT_EQ(principal->windowTitle(), QStringLiteral("ORVEX TRAZALVO - [...]"));
    EXPECT_EQ(principal->TextoEstado(), QStringLiteral("Posición: ejes"));
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    ASSERT_NE(VentanaCargada<frmEjes>(), nullptr);
    EXPECT_EQ(VentanaCargada<frmEjes>()->cmdTiempo->text(), QStringLiteral("Tiempo"));
    EXPECT_EQ(VentanaCargada<frmEjes>()->cmdRequerimientos->text(), QStringLiteral("Requerimientos"));
    EXPECT_EQ(VentanaCargada<frmEjes>()->cmdComponentes->text(), QStringLiteral("Componentes"));
    EXPECT_FALSE(principal->pctPrincipal->isHidden());
    EXPECT_TRUE(principal->pctFondo->isHidden());
    EXPECT_TRUE(principal->mnuModelo->menuAction()->isVisible());
    EXPECT_FALSE(principal->BotonBarra(8)->isEnabled());
    for (int i = 10; i <= 13; ++i)
        EXPECT_TRUE(principal->BotonBarra(i)->isVisible()) << i;
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(EsPendiente(principal->lblMenu[i])) << i;
    // Continuar queda apagado mientras falte el resumen; con él, vale lo que dejó Nuevo.
    Registro().Quitar(IdVentana::Resumen);
    EXPECT_FALSE(principal->BotonBarra(9)->isEnabled());
    EXPECT_FALSE(principal->cmdContinuar->isEnabled());
    RegistrarSinVentana(IdVentana::Resumen);
    EXPECT_TRUE(principal->BotonBarra(9)->isEnabled());
    EXPECT_TRUE(principal->cmdContinuar->isEnabled());
}

TEST_F(Comandos, NuevoPreguntaSoloConCambiosYSeParaSiNoSeGuarda)
{
    NuevoModelo(QStringLiteral("Primero"));
    VentanaCargada<frmEjes>()->close();

    // Cancelar la pregunta no cambia nada salvo la barra de estado.
    s.mensajes.Responder(Respuesta::Cancelar);
    principal->EscribirEstado(QStringLiteral("otra cosa"));
    CP::Nuevo(*principal);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto, QStringLiteral("Desea guardar el modelo activo?"));
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: Nuevo modelo"));
    EXPECT_EQ(s.mensajes.Ultimo().botones, Mensajes::Botones::SiNoCancelar);
    EXPECT_EQ(s.mensajes.Ultimo().icono, Mensajes::Icono::Pregunta);
    EXPECT_EQ(Modelo.Nombre, QStringLiteral("Primero"));
    EXPECT_EQ(principal->TextoEstado(), QStringLiteral("Posición: ejes"));

    // Sí con el guardado cancelado tampoco deja el modelo.
    s.mensajes.Responder(Respuesta::Si);
    s.dialogos.Cancelar();
    CP::Nuevo(*principal);
    EXPECT_EQ(Modelo.Nombre, QStringLiteral("Primero"));
    EXPECT_TRUE(Modelo.Modificado);

    // Sí con el guardado hecho sigue con el modelo nuevo, que ya no tiene cambios.
    s.mensajes.Responder(Respuesta::Si);
    s.dialogos.Responder(Proyectos(QStringLiteral("primero.zvm")));
    AceptarPropiedades();
    CP::Nuevo(*principal);
    EXPECT_TRUE(QFileInfo::exists(Proyectos(QStringLiteral("primero.zvm"))));
    EXPECT_TRUE(Modelo.Nombre.isEmpty());
    EXPECT_FALSE(Modelo.Modificado);

    // Sin cambios no hay pregunta.
    const qsizetype preguntas = s.mensajes.Pedidos().size();
    AceptarPropiedades();
    CP::Nuevo(*principal);
    EXPECT_EQ(s.mensajes.Pedidos().size(), preguntas);
}

TEST_F(Comandos, NuevoNoArrastraElEstadoDelModeloAnterior)
{
    NuevoModelo(QStringLiteral("Viejo"));
    Modelo.Compilado = true;
    Modelo.Compilacion.RutaCompilado = QStringLiteral("/x/viejo.zvc");
    Modelo.PermitirVerPesos = true;
    Modelo.PermitirSubcriterios = true;
    principal->mnuPermitirSubcriterios->setChecked(true);
    frmConfigEjes::Mostrar();
    ASSERT_NE(frmConfigEjes::Abierto(), nullptr);
    frmEjes *ejesViejos = VentanaCargada<frmEjes>();

    s.mensajes.Responder(Respuesta::No);
    AceptarPropiedades();
    CP::Nuevo(*principal);

    EXPECT_FALSE(Modelo.Compilado);
    EXPECT_TRUE(Modelo.Compilacion.RutaCompilado.isEmpty());
    EXPECT_FALSE(Modelo.PermitirVerPesos);
    EXPECT_FALSE(Modelo.PermitirSubcriterios);
    EXPECT_FALSE(Modelo.Modificado);
    EXPECT_FALSE(principal->mnuPermitirSubcriterios->isChecked());
    EXPECT_EQ(frmConfigEjes::Abierto(), nullptr);
    ASSERT_NE(VentanaCargada<frmEjes>(), nullptr);
    EXPECT_NE(VentanaCargada<frmEjes>(), ejesViejos);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal->mdiArea->subWindowList().size(), 1);
}

TEST_F(Comandos, GuardarYAbrirDevuelvenElMismoModelo)
{
    NuevoModelo(QStringLiteral("Casa"));
    Modelo.Ejes.EjeX = QStringLiteral("Años");

    // El nombre escrito sin extensión recibe ".zvm".
    s.dialogos.Responder(Proyectos(QStringLiteral("casa")));
    ASSERT_TRUE(CP::Guardar(*principal));
    const QString ruta = Proyectos(QStringLiteral("casa.zvm"));
    EXPECT_EQ(s.dialogos.Ultimo().titulo, QStringLiteral("Guardar modelo como..."));
    EXPECT_EQ(s.dialogos.Ultimo().carpetaInicial, Entorno::CarpetaProyectos());
    EXPECT_EQ(Modelo.RutaArchivo, ruta);
    EXPECT_TRUE(QFileInfo::exists(ruta));
    EXPECT_FALSE(Modelo.Modificado);
    EXPECT_EQ(principal->windowTitle(), QStringLiteral("ORVEX TRAZALVO - [") + ruta + "]");
    const DatosModelo guardado = Modelo;

    // Guardar otra vez escribe en la misma ruta sin diálogo.
    const qsizetype dialogos = s.dialogos.Pedidos().size();
    ASSERT_TRUE(CP::Guardar(*principal));
    EXPECT_EQ(s.dialogos.Pedidos().size(), dialogos);

    // Un cambio sin guardar hace preguntar antes de abrir.
    Modelo.Nombre = QStringLiteral("Cambiado");
    Modelo.Modificado = true;
    frmConfigEjes::Mostrar();
    s.mensajes.Responder(Respuesta::No);
    s.dialogos.Responder(ruta);
    ASSERT_TRUE(CP::AbrirModelo(*principal));
    // El diálogo de nombres mostraba los ejes del modelo anterior.
    EXPECT_EQ(frmConfigEjes::Abierto(), nullptr);
    EXPECT_EQ(s.mensajes.Ultimo().texto,
              QStringLiteral("Desea guardar los cambios realizados en el modelo actual?"));
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO"));
    EXPECT_EQ(s.dialogos.Ultimo().titulo, QStringLiteral("Abrir modelo"));

    EXPECT_EQ(Modelo.Nombre, QStringLiteral("Casa"));
    EXPECT_EQ(Modelo.Ejes.EjeX, QStringLiteral("Años"));
    EXPECT_EQ(Modelo.NumComponentes.Cuenta(), 1);
    EXPECT_EQ(Modelo.Componentes[1].Nombre, QStringLiteral("Muro"));
    EXPECT_EQ(Modelo.RutaArchivo, ruta);
    EXPECT_FALSE(Modelo.Modificado);
    EXPECT_EQ(Modelo.VersionAplicacion, Entorno::VersionPrograma());
    EXPECT_EQ(principal->windowTitle(), QStringLiteral("ORVEX TRAZALVO - [") + ruta + "]");
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    EXPECT_EQ(principal->TextoEstado(), QStringLiteral("Posición: ejes"));
    ASSERT_NE(VentanaCargada<frmEjes>(), nullptr);
    EXPECT_EQ(VentanaCargada<frmEjes>()->cmdTiempo->text(), QStringLiteral("Años"));
    EXPECT_TRUE(EsPendiente(principal->lblMenu[1]));
    EXPECT_FALSE(EsPendiente(principal->lblMenu[2]));
    EXPECT_TRUE(EsPendiente(principal->lblMenu[3]));
    EXPECT_FALSE(EsPendiente(principal->lblMenu[6]));
    EXPECT_TRUE(Configuracion.ModeloAbierto);
    EXPECT_EQ(Configuracion.DirectorioModelos, Entorno::CarpetaProyectos());
    EXPECT_EQ(LeerINI(QStringLiteral("DIRECTORIOS"), QStringLiteral("MODELOS"),
                      Entorno::RutaConfiguracion()),
              Entorno::CarpetaProyectos());
    // Lo abierto es, campo a campo, lo que se guardó.
    // Lo abierto es, campo a campo, lo que se guardó. El recuento de requerimientos vuelve
    // como el texto que se leyó, y las claves de los componentes no van en el archivo (las
    // pone el editor): esos dos se comparan por lo que el archivo guarda.
    QStringList distintos = CamposDistintos(Modelo, guardado);
    distintos.removeOne(QStringLiteral("NumRequerimientos"));
    distintos.removeOne(QStringLiteral("Componentes"));
    EXPECT_EQ(distintos, QStringList());
    EXPECT_EQ(Modelo.NumRequerimientos.Cuenta(), guardado.NumRequerimientos.Cuenta());
    auto Componentes = [](const DatosModelo &m) {
        QStringList l;
        for (int i = 1; i <= m.NumComponentes.Cuenta(); ++i) {
            const DatosComponente &c = m.Componentes[i];
            l << c.Nombre + u' ' + QString::number(c.NumSubcomponentes);
            for (int k = 1; k <= c.NumSubcomponentes; ++k)
                l << c.Subcomponentes[k].Nombre;
        }
        return l;
    };
    EXPECT_EQ(Componentes(Modelo), Componentes(guardado));

    // Sin cambios, abrir otra vez no pregunta.
    const qsizetype preguntas = s.mensajes.Pedidos().size();
    s.dialogos.Responder(ruta);
    ASSERT_TRUE(CP::AbrirModelo(*principal));
    EXPECT_EQ(s.mensajes.Pedidos().size(), preguntas);
    EXPECT_EQ(s.dialogos.Ultimo().carpetaInicial, Entorno::CarpetaProyectos());
}

TEST_F(Comandos, CancelarAbrirConservaElModeloEditado)
{
    NuevoModelo(QStringLiteral("En curso"));
    frmEjes *ejes = VentanaCargada<frmEjes>();
    const DatosModelo antes = Modelo;
    const QString titulo = principal->windowTitle();

    s.mensajes.Responder(Respuesta::No);
    s.dialogos.Cancelar();
    EXPECT_FALSE(CP::AbrirModelo(*principal));

    EXPECT_EQ(Modelo, antes);
    EXPECT_EQ(principal->windowTitle(), titulo);
    EXPECT_EQ(VentanaCargada<frmEjes>(), ejes);
    EXPECT_FALSE(Configuracion.ModeloAbierto);

    // Cancelar la pregunta ni siquiera muestra el diálogo.
    const qsizetype dialogos = s.dialogos.Pedidos().size();
    s.mensajes.Responder(Respuesta::Cancelar);
    EXPECT_FALSE(CP::AbrirModelo(*principal));
    EXPECT_EQ(s.dialogos.Pedidos().size(), dialogos);
    EXPECT_EQ(Modelo, antes);
}

TEST_F(Comandos, AbrirSeParaSiElGuardadoPrevioSeCancela)
{
    NuevoModelo(QStringLiteral("Sin guardar"));
    const DatosModelo antes = Modelo;
    s.mensajes.Responder(Respuesta::Si);
    s.dialogos.Cancelar();
    EXPECT_FALSE(CP::AbrirModelo(*principal));
    ASSERT_EQ(s.dialogos.Pedidos().size(), 1);
    EXPECT_EQ(s.dialogos.Ultimo().tipo, Dialogos::TipoArchivo::Guardar);
    EXPECT_EQ(Modelo, antes);
}

TEST_F(Comandos, UnModeloCompiladoSeGuardaSiempreConNombreNuevo)
{
    NuevoModelo(QStringLiteral("Compilado"));
    const QString compilado = Proyectos(QStringLiteral("Casa.ZVC"));
    ASSERT_TRUE(GuardarModelo(Modelo, compilado));
    const QByteArray bytesCompilado = LeerBytes(compilado);

    s.dialogos.Responder(compilado);
    ASSERT_TRUE(CP::AbrirModelo(*principal));
    EXPECT_EQ(Modelo.RutaArchivo, compilado);

    // Guardar propone el nombre del compilado sin extensión y nunca lo sobrescribe.
    s.dialogos.Responder(Proyectos(QStringLiteral("Casa")));
    ASSERT_TRUE(CP::Guardar(*principal));
    EXPECT_EQ(s.dialogos.Ultimo().nombreArchivo, QStringLiteral("Casa"));
    EXPECT_EQ(s.dialogos.Ultimo().carpetaInicial, Entorno::CarpetaProyectos());
    EXPECT_EQ(s.dialogos.Ultimo().filtro, QStringLiteral("Archivos de modelo (*.zvm)|*.zvm"));
    EXPECT_EQ(Modelo.RutaArchivo, Proyectos(QStringLiteral("Casa.zvm")));
    EXPECT_EQ(LeerBytes(compilado), bytesCompilado);
}

// Otra instancia guarda encima el archivo del modelo abierto: antes de guardar sobre él se
// pregunta; "No" lleva a "Guardar como" y "Cancelar" no guarda nada. Lo que este programa
// guardó no hace preguntar.
TEST_F(Comandos, GuardarSobreUnArchivoQueOtroCambioPregunta)
{
    const QString ruta = Proyectos(QStringLiteral("casa.zvm"));
    NuevoModelo(QStringLiteral("Casa"));
    GuardarCon(QStringLiteral("casa.zvm"));
    s.dialogos.Responder(ruta);
    ASSERT_TRUE(CP::AbrirModelo(*principal));
    // La otra instancia deja en el archivo su modelo (el completo de prueba).
    const QByteArray ajeno = LeerBytes(DatoPrueba(QStringLiteral("modelo/completo.zvm")));
    EscribirBytes(ruta, ajeno);
    Modelo.Modificado = true;
    const qsizetype mensajes = s.mensajes.Pedidos().size();

    s.mensajes.Responder(Respuesta::Cancelar);
    EXPECT_FALSE(CP::Guardar(*principal));
    ASSERT_EQ(s.mensajes.Pedidos().size(), mensajes + 1);
    const Mensajes::Peticion &p = s.mensajes.Ultimo();
    EXPECT_EQ(p.texto, QStringLiteral("El archivo ") + ruta
                           + QStringLiteral(" ha cambiado en el disco desde que se abrió o se guardó por última vez.\n"
                                            "Desea reemplazarlo? Pulse No para guardar el modelo con otro nombre."));
    EXPECT_EQ(p.titulo, QStringLiteral("ORVEX TRAZALVO: Guardar modelo"));
    EXPECT_EQ(p.botones, Mensajes::Botones::SiNoCancelar);
    EXPECT_EQ(p.icono, Mensajes::Icono::Exclamacion);
    EXPECT_EQ(p.botonDefecto, 1);
    EXPECT_EQ(LeerBytes(ruta), ajeno);
    EXPECT_EQ(Modelo.RutaArchivo, ruta);
    EXPECT_TRUE(Modelo.Modificado);

    const QString copia = Proyectos(QStringLiteral("casa2.zvm"));
    s.mensajes.Responder(Respuesta::No);
    s.dialogos.Responder(copia);
    EXPECT_TRUE(CP::Guardar(*principal));
    EXPECT_EQ(s.dialogos.Ultimo().titulo, QStringLiteral("Guardar modelo como..."));
    EXPECT_EQ(LeerBytes(ruta), ajeno);
    EXPECT_EQ(Modelo.RutaArchivo, copia);
    EXPECT_FALSE(Modelo.Modificado);

    // Guardar de nuevo lo que este programa acaba de guardar no pregunta.
    Modelo.Modificado = true;
    EXPECT_TRUE(CP::Guardar(*principal));
    EXPECT_EQ(s.mensajes.Pedidos().size(), mensajes + 2);

    // "Sí" guarda encima de lo de la otra instancia.
    EscribirBytes(copia, ajeno);
    Modelo.Modificado = true;
    s.mensajes.Responder(Respuesta::Si);
    EXPECT_TRUE(CP::Guardar(*principal));
    EXPECT_EQ(s.mensajes.Pedidos().size(), mensajes + 3);
    DatosModelo leido;
    PrepararModeloVacio(leido);
    EXPECT_EQ(CargarModelo(leido, copia), ResultadoCarga::Correcto);
    EXPECT_EQ(leido.Nombre, QStringLiteral("Casa"));
}

// La huella del archivo distingue dos contenidos aunque coincidan el archivo, su tamaño y sus
// horas: otro programa que reescribe en el sitio un modelo del mismo tamaño y le deja la misma
// hora hace preguntar igual. Un archivo borrado desde que se guardó se escribe de nuevo
// sin preguntar, y una carpeta en su ruta lleva a "Guardar como" con un aviso.
TEST_F(Comandos, LaHuellaDelArchivoDistingueLoQueOtroEscribio)
{
    NuevoModelo(QStringLiteral("Casa"));
    const QString ruta = GuardarCon(QStringLiteral("casa.zvm"));
    const qsizetype mensajes = s.mensajes.Pedidos().size();

    // Borrado: se guarda sin preguntar.
    ASSERT_TRUE(QFile::remove(ruta));
    Modelo.Modificado = true;
    EXPECT_TRUE(CP::Guardar(*principal));
    EXPECT_EQ(s.mensajes.Pedidos().size(), mensajes);
    EXPECT_TRUE(QFileInfo::exists(ruta));
    EXPECT_FALSE(Modelo.Modificado);

    // Otro programa reescribe el archivo en el sitio, sin crearlo de nuevo (misma fecha de
    // creación), con otros bytes del mismo número ("Cosa" por "Casa"), y le devuelve la hora de
    // modificación al nanosegundo: sólo el contenido lo distingue de lo que se guardó aquí.
    const QByteArray nombre = QFile::encodeName(ruta);
    struct stat nuestro {};
    ASSERT_EQ(::stat(nombre.constData(), &nuestro), 0);
    DatosModelo ajeno = Modelo;
    ajeno.Nombre = QStringLiteral("Cosa");
    const QString aparte = Proyectos(QStringLiteral("ajeno.zvm"));
    ASSERT_TRUE(GuardarModelo(ajeno, aparte));
    const QByteArray bytesAjenos = LeerBytes(aparte);
    ASSERT_EQ(bytesAjenos.size(), nuestro.st_size);
    ASSERT_NE(bytesAjenos, LeerBytes(ruta));
    const QDateTime creado = QFileInfo(ruta).birthTime();
    {
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::ReadWrite | QIODevice::ExistingOnly));
        ASSERT_EQ(archivo.write(bytesAjenos), bytesAjenos.size());
    }
    const struct timespec horas[2] = {nuestro.st_atim, nuestro.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, nombre.constData(), horas, 0), 0);
    struct stat suyo {};
    ASSERT_EQ(::stat(nombre.constData(), &suyo), 0);
    ASSERT_EQ(suyo.st_ino, nuestro.st_ino);
    ASSERT_EQ(suyo.st_size, nuestro.st_size);
    ASSERT_EQ(suyo.st_mtim.tv_sec, nuestro.st_mtim.tv_sec);
    ASSERT_EQ(suyo.st_mtim.tv_nsec, nuestro.st_mtim.tv_nsec);
    ASSERT_EQ(QFileInfo(ruta).birthTime(), creado);
    Modelo.Modificado = true;
    s.mensajes.Responder(Respuesta::Cancelar);
    EXPECT_FALSE(CP::Guardar(*principal));
    ASSERT_EQ(s.mensajes.Pedidos().size(), mensajes + 1);
    EXPECT_TRUE(s.mensajes.Ultimo().texto.contains(QStringLiteral("ha cambiado en el disco")));
    EXPECT_EQ(LeerBytes(ruta), bytesAjenos);

    // Una carpeta en la ruta: aviso y "Guardar como".
    ASSERT_TRUE(QFile::remove(ruta));
    ASSERT_TRUE(QDir().mkdir(ruta));
    const QString copia = Proyectos(QStringLiteral("casa2.zvm"));
    s.mensajes.Responder(Respuesta::Aceptar);
    s.dialogos.Responder(copia);
    EXPECT_TRUE(CP::Guardar(*principal));
    ASSERT_EQ(s.mensajes.Pedidos().size(), mensajes + 2);
    const Mensajes::Peticion &p = s.mensajes.Ultimo();
    EXPECT_EQ(p.texto, QStringLiteral("La ruta ") + ruta
                           + QStringLiteral(" es ahora una carpeta.\nGuarde el modelo con otro nombre."));
    EXPECT_EQ(p.titulo, QStringLiteral("ORVEX TRAZALVO: Guardar modelo"));
    EXPECT_EQ(p.botones, Mensajes::Botones::Aceptar);
    EXPECT_EQ(p.icono, Mensajes::Icono::Exclamacion);
    EXPECT_EQ(s.dialogos.Ultimo().titulo, QStringLiteral("Guardar modelo como..."));
    EXPECT_EQ(Modelo.RutaArchivo, copia);
    EXPECT_TRUE(QFileInfo::exists(copia));
    EXPECT_FALSE(Modelo.Modificado);
}

TEST_F(Comandos, GuardarComoPreguntaAntesDeSobrescribir)
{
    NuevoModelo(QStringLiteral("Uno"));
    const QString existente = Proyectos(QStringLiteral("otro.zvm"));
    EscribirBytes(existente, QByteArrayLiteral("contenido anterior"));

    // No: el diálogo vuelve y propone lo que se escribió; cancelado, nada se escribe y el modelo
    // sigue sin ruta.
    s.dialogos.Responder(Proyectos(QStringLiteral("otro")));
    s.mensajes.Responder(Respuesta::No);
    s.dialogos.Cancelar();
    const qsizetype dialogos = s.dialogos.Pedidos().size();
    EXPECT_FALSE(CP::GuardarComo(*principal));
    ASSERT_EQ(s.dialogos.Pedidos().size(), dialogos + 2);
    EXPECT_EQ(s.dialogos.Pedidos().last().nombreArchivo, Proyectos(QStringLiteral("otro")));
    EXPECT_EQ(s.dialogos.Pedidos().last().carpetaInicial, s.dialogos.Pedidos()[dialogos].carpetaInicial);
    EXPECT_EQ(s.mensajes.Ultimo().botones, Mensajes::Botones::SiNo);
    EXPECT_TRUE(s.mensajes.Ultimo().texto.contains(existente));
    EXPECT_EQ(LeerBytes(existente), QByteArrayLiteral("contenido anterior"));
    EXPECT_TRUE(Modelo.RutaArchivo.isEmpty());
    EXPECT_TRUE(Modelo.Modificado);

    // Sí: se sobrescribe.
    s.dialogos.Responder(existente);
    s.mensajes.Responder(Respuesta::Si);
    EXPECT_TRUE(CP::GuardarComo(*principal));
    EXPECT_NE(LeerBytes(existente), QByteArrayLiteral("contenido anterior"));
    EXPECT_EQ(Modelo.RutaArchivo, existente);

    // Guardar como con ruta propone su carpeta y su nombre.
    s.dialogos.Cancelar();
    EXPECT_FALSE(CP::GuardarComo(*principal));
    EXPECT_EQ(s.dialogos.Ultimo().nombreArchivo, QStringLiteral("otro"));
    EXPECT_EQ(Modelo.RutaArchivo, existente);
}

TEST_F(Comandos, UnGuardadoFallidoAvisaYConservaElArchivoAnterior)
{
    NuevoModelo(QStringLiteral("Bueno"));
    const QString ruta = GuardarCon(QStringLiteral("bueno.zvm"));
    const QByteArray bytes = LeerBytes(ruta);
    const QString titulo = principal->windowTitle();
    Modelo.Nombre = QStringLiteral("Cambiado");
    Modelo.Modificado = true;

    // Una carpeta que en realidad es un archivo no se deja escribir, tampoco por root.
    const QString noCarpeta = Proyectos(QStringLiteral("soy_un_archivo"));
    EscribirBytes(noCarpeta, QByteArrayLiteral("x"));
    s.dialogos.Responder(noCarpeta + QStringLiteral("/nuevo.zvm"));
    s.mensajes.Responder(Respuesta::Aceptar);
    EXPECT_FALSE(CP::GuardarComo(*principal));

    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().icono, Mensajes::Icono::Critico);
    EXPECT_EQ(Modelo.RutaArchivo, ruta);
    EXPECT_EQ(principal->windowTitle(), titulo);
    EXPECT_TRUE(Modelo.Modificado);
    EXPECT_EQ(LeerBytes(ruta), bytes);
    EXPECT_FALSE(QFileInfo::exists(noCarpeta + QStringLiteral("/nuevo.zvm")));
}

TEST_F(Comandos, CerrarConCambiosYGuardarComoCanceladoSigueAbierto)
{
    NuevoModelo(QStringLiteral("Sin ruta"));
    principal->show();
    frmEjes::AbrirComponentes();
    ASSERT_NE(VentanaCargada<frmComponentes>(), nullptr);

    s.mensajes.Responder(Respuesta::Si);
    s.dialogos.Cancelar();
    EXPECT_FALSE(principal->close());
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto,
              QStringLiteral("Desea guardar los cambios realizados en el modelo actual?"));
    EXPECT_EQ(s.dialogos.Ultimo().tipo, Dialogos::TipoArchivo::Guardar);
    // Todo sigue como estaba: la ventana, sus hijas y el panel lateral.
    EXPECT_TRUE(principal->isVisible());
    EXPECT_TRUE(principal->pctPrincipal->isVisible());
    EXPECT_NE(VentanaCargada<frmEjes>(), nullptr);
    EXPECT_NE(VentanaCargada<frmComponentes>(), nullptr);
    EXPECT_EQ(Modelo.Nombre, QStringLiteral("Sin ruta"));
    EXPECT_TRUE(Modelo.RutaArchivo.isEmpty());

    // Cancelar la pregunta tampoco cambia nada.
    s.mensajes.Responder(Respuesta::Cancelar);
    EXPECT_FALSE(principal->close());
    EXPECT_TRUE(principal->pctPrincipal->isVisible());
    EXPECT_NE(VentanaCargada<frmComponentes>(), nullptr);

    // Sí con el guardado hecho deja terminar.
    s.mensajes.Responder(Respuesta::Si);
    s.dialogos.Responder(Proyectos(QStringLiteral("al_cerrar")));
    EXPECT_TRUE(principal->close());
    EXPECT_TRUE(QFileInfo::exists(Proyectos(QStringLiteral("al_cerrar.zvm"))));
    EXPECT_EQ(s.mensajes.Pedidos().size(), 3);
    principal.reset();
}

TEST_F(Comandos, CerrarConNoTerminaSinLaPreguntaDelEditorDeComponentes)
{
    NuevoModelo(QStringLiteral("Con editor"));
    principal->show();
    frmEjes::AbrirComponentes();
    ASSERT_NE(VentanaCargada<frmComponentes>(), nullptr);
    VentanaCargada<frmComponentes>()->AñadirComponente(QStringLiteral("Tejado"));
    QSignalSpy terminar(principal.get(), &frmPrincipal::Terminar);

    s.mensajes.Responder(Respuesta::No);
    EXPECT_TRUE(principal->close());
    EXPECT_EQ(terminar.size(), 1);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO"));
    EXPECT_TRUE(s.dialogos.Pedidos().isEmpty());
    // El programa termina destruyendo las ventanas sin su trámite de cierre.
    principal.reset();
    EXPECT_EQ(VentanaCargada<frmComponentes>(), nullptr);
    EXPECT_EQ(s.mensajes.Pedidos().size(), 1);
}

TEST_F(Comandos, CerrarConSiYRutaGuardaLosEditoresYTermina)
{
    NuevoModelo(QStringLiteral("Con ruta"));
    const QString ruta = GuardarCon(QStringLiteral("con_ruta.zvm"));
    principal->show();
    frmEjes::AbrirComponentes();
    ASSERT_NE(VentanaCargada<frmComponentes>(), nullptr);
    VentanaCargada<frmComponentes>()->AñadirComponente(QStringLiteral("Tejado"));
    QSignalSpy terminar(principal.get(), &frmPrincipal::Terminar);

    // Con ruta no hay diálogo: se escribe allí, con lo que el editor tenía sin aceptar.
    s.mensajes.Responder(Respuesta::Si);
    EXPECT_TRUE(principal->close());
    EXPECT_EQ(terminar.size(), 1);
    EXPECT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.dialogos.Pedidos().size(), 1);
    principal.reset();
    EXPECT_EQ(s.mensajes.Pedidos().size(), 1);

    DatosModelo leido = ComandosModelo::ModeloParaLeer();
    ASSERT_EQ(CargarModelo(leido, ruta), ResultadoCarga::Correcto);
    QStringList nombres;
    for (int i = 1; i <= leido.NumComponentes.Cuenta(); ++i)
        nombres << leido.Componentes[i].Nombre;
    EXPECT_EQ(nombres, (QStringList{QStringLiteral("Muro"), QStringLiteral("Tejado")}));
}

TEST_F(Comandos, CompilarRechazaUnModeloVacio)
{
    NuevoModelo(QStringLiteral("Vacío"));
    s.mensajes.Responder(Respuesta::Aceptar);
    CP::Compilar(*principal);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto, QStringLiteral("Imposible compilar. El modelo está vacío."));
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: Compilar modelo"));
    EXPECT_EQ(s.mensajes.Ultimo().icono, Mensajes::Icono::Critico);
    EXPECT_EQ(s.mensajes.Ultimo().botones, Mensajes::Botones::Aceptar);

    // Con requerimientos pasa a la comprobación.
    Modelo.NumRequerimientos = ValorOpcional::DeTexto(QStringLiteral("1"));
    const Diario diario = NuevoDiario();
    RegistrarFalsa(IdVentana::Compilacion, QStringLiteral("Compilacion"), diario);
    CP::Compilar(*principal);
    EXPECT_EQ(*diario, QStringList{QStringLiteral("Compilacion se abre")});
    // Cada comprobación se hace en una ventana nueva.
    CP::Compilar(*principal);
    EXPECT_EQ(*diario, (QStringList{QStringLiteral("Compilacion se abre"),
                                    QStringLiteral("Compilacion se cierra"),
                                    QStringLiteral("Compilacion se abre")}));
    EXPECT_EQ(principal->lblMenu[8]->palette().color(QPalette::Active, QPalette::WindowText),
              QColor(Qt::black));
    EXPECT_FALSE(principal->lblMenu[8]->font().bold());
}

TEST_F(Comandos, ImprimirSinVentanaDelInformeNoImprimeNiDaPorBuenaLaImpresion)
{
    Registro().Quitar(IdVentana::Informe);
    EXPECT_FALSE(Registro().Registrada(IdVentana::Informe));
    EXPECT_FALSE(principal->mnuImprimir->isEnabled());
    EXPECT_FALSE(principal->BotonBarra(6)->isEnabled());
    // Ni la orden llamada directamente pide impresora, imprime ni avisa.
    EXPECT_FALSE(CP::Imprimir(*principal));
    EXPECT_TRUE(impresion.Pedidos().isEmpty());
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

TEST_F(Comandos, ImprimirPasaPorElInformeYAvisaDeLosFallos)
{
    const Diario diario = NuevoDiario();
    RegistrarFalsa(IdVentana::Informe, QStringLiteral("Informe"), diario);
    EXPECT_TRUE(principal->mnuImprimir->isEnabled());
    EXPECT_TRUE(principal->BotonBarra(6)->isEnabled());

    // Cancelar no imprime ni avisa, y descarga el informe que cargó.
    impresion.Cancelar();
    EXPECT_FALSE(CP::Imprimir(*principal));
    ASSERT_EQ(impresion.Pedidos().size(), 1);
    EXPECT_FALSE(impresion.Pedidos().constLast().permitirSeleccion);
    // Se imprime siempre el informe entero: el diálogo no ofrece elegir páginas.
    EXPECT_FALSE(impresion.Pedidos().constLast().intervaloPaginas);
    EXPECT_FALSE(impresion.Pedidos().constLast().ofrecerIntervalo);
    EXPECT_EQ(*diario, (QStringList{QStringLiteral("Informe se abre"), QStringLiteral("Informe se cierra")}));
    EXPECT_FALSE(Registro().Cargada(IdVentana::Informe));

    // Con el informe cerrado, lo carga, lo imprime y no deja ventana.
    diario->clear();
    const QString pdf = carpeta.Raiz() + QStringLiteral("/informe.pdf");
    impresion.Aceptar(pdf);
    EXPECT_TRUE(CP::Imprimir(*principal));
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(*diario, (QStringList{QStringLiteral("Informe se abre"), QStringLiteral("Informe imprime"),
                                   QStringLiteral("Informe se cierra")}));

    // Con el informe abierto, lo imprime y lo deja abierto.
    Registro().Abrir(IdVentana::Informe);
    diario->clear();
    impresion.Aceptar(carpeta.Raiz() + QStringLiteral("/abierto.pdf"));
    EXPECT_TRUE(CP::Imprimir(*principal));
    EXPECT_EQ(*diario, QStringList{QStringLiteral("Informe imprime")});
    EXPECT_TRUE(Registro().Cargada(IdVentana::Informe));

    // Una impresora que no se deja usar da el mensaje de error, y el informe que la orden
    // cargó para imprimir se cierra, y el mensaje lo dice.
    ASSERT_TRUE(Registro().Cerrar(IdVentana::Informe));
    impresion.Aceptar(QString());
    s.mensajes.Responder(Respuesta::Aceptar);
    EXPECT_FALSE(CP::Imprimir(*principal));
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto,
              QStringLiteral("Error 482 al realizar la impresión.\nimpresora inservible\n"
                             "Se ha cerrado el informe abierto para imprimir."));
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: imprimir modelo"));
    EXPECT_EQ(s.mensajes.Ultimo().icono, Mensajes::Icono::Critico);
    EXPECT_FALSE(Registro().Cargada(IdVentana::Informe));

    // Con el informe ya abierto, el fallo lo deja abierto y el mensaje no habla de cerrarlo.
    Registro().Abrir(IdVentana::Informe);
    impresion.Aceptar(QString());
    s.mensajes.Responder(Respuesta::Aceptar);
    EXPECT_FALSE(CP::Imprimir(*principal));
    EXPECT_EQ(s.mensajes.Ultimo().texto,
              QStringLiteral("Error 482 al realizar la impresión.\nimpresora inservible"));
    EXPECT_TRUE(Registro().Cargada(IdVentana::Informe));
}

TEST_F(Comandos, AbrirConErroresDeLectura)
{
    NuevoModelo(QStringLiteral("Anterior"));
    const QString original = GuardarCon(QStringLiteral("anterior.zvm"));
    frmEjes *ejes = VentanaCargada<frmEjes>();
    const DatosModelo antes = Modelo;
    const QString titulo = principal->windowTitle();

    QByteArray plano = LeerBytes(DatoPrueba(QStringLiteral("modelo/completo.zvm.txt")));
    ASSERT_FALSE(plano.isEmpty());
    plano.replace("REQ_C1R1_PSO = 20000000", "REQ_C1R1_PSO = veinte");
    plano.replace("REQ_C1R1_PSO = 100000000", "REQ_C1R1_PSO = cien");
    const QString roto = Proyectos(QStringLiteral("roto.zvm"));
    EscribirBytes(roto, plano);
    const QByteArray bytesRoto = LeerBytes(roto);

    // Anular deja el modelo, el título y las ventanas como estaban.
    s.dialogos.Responder(roto);
    s.mensajes.Responder(Respuesta::Anular);
    EXPECT_FALSE(CP::AbrirModelo(*principal));
    EXPECT_EQ(s.mensajes.Ultimo().botones, Mensajes::Botones::AnularReintentarOmitir);
    EXPECT_EQ(Modelo, antes);
    EXPECT_EQ(principal->windowTitle(), titulo);
    EXPECT_EQ(VentanaCargada<frmEjes>(), ejes);
    EXPECT_FALSE(Configuracion.ModeloAbierto);

    // Omitir se queda con lo leído, pero sin la ruta: guardar pide nombre y el original no se toca.
    s.dialogos.Responder(roto);
    s.mensajes.Responder(Respuesta::Omitir);
    EXPECT_TRUE(CP::AbrirModelo(*principal));
    EXPECT_EQ(Modelo.Nombre, QStringLiteral("Edificio de viviendas"));
    EXPECT_TRUE(Modelo.RutaArchivo.isEmpty());
    EXPECT_TRUE(Modelo.Modificado);
    EXPECT_EQ(principal->windowTitle(), QStringLiteral("ORVEX TRAZALVO - [...]"));

    s.dialogos.Cancelar();
    EXPECT_FALSE(CP::Guardar(*principal));
    EXPECT_EQ(s.dialogos.Ultimo().tipo, Dialogos::TipoArchivo::Guardar);
    EXPECT_EQ(LeerBytes(roto), bytesRoto);
    EXPECT_TRUE(QFileInfo::exists(original));
}

TEST_F(Comandos, AbrirColoreaElMenuLateralSegunElModelo)
{
    s.dialogos.Responder(DatoPrueba(QStringLiteral("modelo/completo.zvm.txt")));
    ASSERT_TRUE(CP::AbrirModelo(*principal));
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    EXPECT_GT(Modelo.NumRequerimientos.Cuenta(), 0);
    for (int i : {1, 2, 3})
        EXPECT_FALSE(EsPendiente(principal->lblMenu[i])) << i;
    EXPECT_EQ(EsPendiente(principal->lblMenu[6]), ComandosModelo::HayPesosVacios(Modelo));
    EXPECT_EQ(principal->mnuPermitirSubcriterios->isChecked(), Modelo.PermitirSubcriterios);
    EXPECT_TRUE(principal->pctFondo->isHidden());
    EXPECT_FALSE(principal->pctPrincipal->isHidden());
}

TEST_F(Comandos, GuardarYGuardarComoCopianLosEditoresAbiertos)
{
    NuevoModelo(QStringLiteral("Con etapas"));
    frmEjes::AbrirEtapas();
    ASSERT_NE(VentanaCargada<frmEtapas>(), nullptr);
    VentanaCargada<frmEtapas>()->AgregarEtapa(QStringLiteral("Diseño"));
    EXPECT_EQ(Modelo.NumEtapas.Cuenta(), 0);

    const QString ruta = GuardarCon(QStringLiteral("etapas.zvm"));
    EXPECT_EQ(Modelo.NumEtapas.Cuenta(), 1);

    VentanaCargada<frmEtapas>()->AgregarEtapa(QStringLiteral("Uso"));
    ASSERT_TRUE(CP::Guardar(*principal));

    DatosModelo leido = ComandosModelo::ModeloParaLeer();
    ASSERT_EQ(CargarModelo(leido, ruta), ResultadoCarga::Correcto);
    ASSERT_EQ(leido.NumEtapas.Cuenta(), 2);
    EXPECT_EQ(leido.Etapas[1], QStringLiteral("Diseño"));
    EXPECT_EQ(leido.Etapas[2], QStringLiteral("Uso"));
}

TEST_F(Comandos, UnEditorQueNoSeDejaCerrarDetieneNuevo)
{
    NuevoModelo(QStringLiteral("Con componentes"));
    frmEjes::AbrirComponentes();
    ASSERT_NE(VentanaCargada<frmComponentes>(), nullptr);
    VentanaCargada<frmComponentes>()->AñadirComponente(QStringLiteral("Tejado"));
    const DatosModelo antes = Modelo;

    // No guardar, y después no descartar lo del editor: nada cambia.
    s.mensajes.Responder(Respuesta::No);
    s.mensajes.Responder(Respuesta::No);
    CP::Nuevo(*principal);
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: cerrar componentes"));
    EXPECT_NE(VentanaCargada<frmComponentes>(), nullptr);
    EXPECT_EQ(Modelo, antes);

    // Descartar deja seguir con el modelo nuevo.
    s.mensajes.Responder(Respuesta::No);
    s.mensajes.Responder(Respuesta::Si);
    AceptarPropiedades();
    CP::Nuevo(*principal);
    EXPECT_EQ(VentanaCargada<frmComponentes>(), nullptr);
    EXPECT_TRUE(Modelo.Nombre.isEmpty());
    EXPECT_EQ(Modelo.NumComponentes.Cuenta(), 0);
}
