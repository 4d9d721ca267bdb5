#include "Arranque.h"

#include "platform/Entorno.h"
#include "platform/ServiciosQt.h"

#include <QApplication>
#include <QMainWindow>

int EjecutarPrograma(int argc, char *argv[])
{
    QApplication aplicacion(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvex"));
    QCoreApplication::setApplicationName(QStringLiteral("Trazalvo"));
    QCoreApplication::setApplicationVersion(Entorno::VersionPrograma());

    ServicioMensajesQt mensajes;
    ServicioDialogosQt dialogos;
    Mensajes::Instalar(&mensajes);
    Dialogos::Instalar(&dialogos);

    Entorno::PrepararCarpetaPrograma();

    QMainWindow principal;
    principal.setWindowTitle(QStringLiteral("ORVEX TRAZALVO"));
    principal.show();
    return QApplication::exec();
}
