#include "frmAvisoFuncionValor.h"

#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"

#include <QCheckBox>

frmAvisoFuncionValor::frmAvisoFuncionValor(QWidget *parent)
    : DialogoAviso(QStringLiteral("frmAvisoFuncionValor"), 380, parent)
{
    AñadirTexto("lblAviso", QStringLiteral("Introducir valores de límites y de satisfacción para "
                                           "obtener la representación gráfica."));
    AñadirLogo();

    // El cambio vale desde el clic, se cierre luego como se cierre.
    connect(chkAviso, &QCheckBox::clicked, this, [](bool marcada) {
        if (VentanaPrincipal())
            VentanaPrincipal()->AvisarFuncionValor = !marcada;
    });
}

void frmAvisoFuncionValor::showEvent(QShowEvent *evento)
{
    // Cada apertura empieza sin marcar; marcarla desde aquí no cambia el aviso.
    chkAviso->setChecked(false);
    QDialog::showEvent(evento);
}

void frmAvisoFuncionValor::AvisarFaltaDeDatos(QWidget *padre, bool cargando)
{
    if (cargando || !VentanaPrincipal() || !VentanaPrincipal()->AvisarFuncionValor)
        return;
    frmAvisoFuncionValor aviso(padre);
    aviso.exec();
}
