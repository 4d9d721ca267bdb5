#include "Arranque.h"

#include "AjustarFuentes.h"
#include "AplicacionTrazalvo.h"
#include "Configuracion.h"
#include "Esperar.h"
#include "InstanciaUnica.h"
#include "frmAvisoVersionBeta.h"
#include "frmInicio.h"
#include "frmPrincipal.h"
#include "frmSplash.h"
#include "platform/DialogoImpresion.h"
#include "platform/Entorno.h"
#include "platform/Mensajes.h"
#include "platform/ServiciosQt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

ServiciosDelPrograma::ServiciosDelPrograma()
    : m_mensajes(std::make_unique<ServicioMensajesQt>()),
      m_dialogos(std::make_unique<ServicioDialogosQt>()),
      m_impresion(std::make_unique<ServicioDialogoImpresionQt>()),
      m_mensajesAnterior(Mensajes::Actual()),
      m_dialogosAnterior(Dialogos::Actual()),
      m_impresionAnterior(DialogoImpresion::Actual())
{
    Mensajes::Instalar(m_mensajes.get());
    Dialogos::Instalar(m_dialogos.get());
    DialogoImpresion::Instalar(m_impresion.get());
}

ServiciosDelPrograma::~ServiciosDelPrograma()
{
    Mensajes::Instalar(m_mensajesAnterior);
    Dialogos::Instalar(m_dialogosAnterior);
    DialogoImpresion::Instalar(m_impresionAnterior);
}

std::unique_ptr<frmPrincipal> Main(const ParametrosArranque &parametros)
{
    // Cualquier argumento termina el programa antes de leer o escribir nada.
    if (!parametros.argumentos.isEmpty())
        return nullptr;

    if (parametros.otraInstanciaAbierta && parametros.otraInstanciaAbierta()) {
        const auto respuesta = Mensajes::Mostrar(
            QStringLiteral("Ya existe una instancia abierta de la aplicación. Desea iniciar una "
                           "instancia nueva?"),
            Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta, QStringLiteral("Proyecto ORVEX"), 0);
        if (respuesta != Mensajes::Respuesta::Si)
            return nullptr;
    }

    Entorno::PrepararCarpetaPrograma();
    LeerConfiguracion();

    // Puede que otra ventana descargue la presentación antes de tiempo: se sigue con QPointer.
    QPointer<frmSplash> presentacion = new frmSplash;
    presentacion->show();
    QCoreApplication::processEvents();

    auto principal = std::make_unique<frmPrincipal>();
    Esperar(parametros.cambiosEspera);

    if (Configuracion.MostrarAvisoBeta) {
        // Hijo de la presentación para que quede delante de ella.
        frmAvisoVersionBeta aviso(presentacion);
        aviso.exec();
    }

    // Maximizada, la ventana ocupa el área libre de la pantalla con su marco incluido; darle a
    // su interior el tamaño de esa área dejaría la barra de estado fuera de la pantalla.
    principal->showMaximized();
    if (presentacion)
        presentacion->hide();

    if (Configuracion.MostrarInicio) {
        // Las órdenes Nuevo y Abrir cierran la ventana de inicio por su cuenta.
        auto *inicio = new frmInicio(principal.get());
        inicio->setAttribute(Qt::WA_DeleteOnClose);
        inicio->exec();
    }

    delete presentacion.data();
    return principal;
}

std::unique_ptr<QApplication> CrearAplicacion(int &argc, char **argv)
{
    return std::make_unique<AplicacionTrazalvo>(argc, argv);
}

int EjecutarPrograma(int argc, char *argv[])
{
    const std::unique_ptr<QApplication> aplicacion = CrearAplicacion(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvex"));
    QCoreApplication::setApplicationName(QStringLiteral("Trazalvo"));
    QCoreApplication::setApplicationVersion(Entorno::VersionPrograma());

    // Los botones y textos propios de Qt (Sí, No, Cancelar...) en español.
    QTranslator traduccionQt;
    if (traduccionQt.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traduccionQt);
    InstalarSustitucionFuente();

    ServiciosDelPrograma servicios;

    // QApplication ya ha quitado de argv sus propias opciones (-platform y demás).
    ParametrosArranque parametros;
    for (int i = 1; i < argc; ++i)
        parametros.argumentos.append(QString::fromLocal8Bit(argv[i]));
    InstanciaUnica instancia;
    parametros.otraInstanciaAbierta = [&instancia] { return instancia.OtraInstanciaAbierta(); };

    std::unique_ptr<frmPrincipal> principal = Main(parametros);
    if (!principal)
        return 0;
    // Se sale del bucle sin pasar por el cierre de las ventanas que queden: el cierre de la
    // principal ya resolvió qué hacer con el modelo.
    QObject::connect(
        principal.get(), &frmPrincipal::Terminar, aplicacion.get(), [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    return QApplication::exec();
}
