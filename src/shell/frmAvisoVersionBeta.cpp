#include "frmAvisoVersionBeta.h"

#include "Configuracion.h"

#include <QCheckBox>
#include <QLabel>

frmAvisoVersionBeta::frmAvisoVersionBeta(QWidget *parent)
    : DialogoAviso(QStringLiteral("frmAvisoVersionBeta"), 460, parent)
{
    AñadirTexto("lblAviso1", QStringLiteral("Esta aplicación se encuentra en desarrollo, por lo "
                                            "que pueden aparecer errores."));
    AñadirTexto("lblAviso2", QStringLiteral("Se recomienda guardar los cambios con regularidad e "
                                            "informar de los errores a los desarrolladores a "
                                            "través de la web:"));
    QLabel *web = AñadirTexto("lblWeb", QStringLiteral("https://www.orvex.es"));
    web->setAlignment(Qt::AlignHCenter);
    QFont negrita = web->font();
    negrita.setBold(true);
    web->setFont(negrita);
    web->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AñadirTexto("lblAviso3", QStringLiteral("Es conveniente tener instalada la última versión "
                                            "disponible y efectuar un control regular de la web "
                                            "para posibles actualizaciones."));

    // El cambio se guarda en el momento del clic, aunque luego se salga de otro modo.
    connect(chkAviso, &QCheckBox::clicked, this,
            [](bool marcada) { GuardarMostrarAvisoBeta(!marcada); });
}
