#include "frmAvisoFuncionValor.h"

#include "shell/Recursos.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAvisoFuncionValor::frmAvisoFuncionValor(QWidget *parent) : QDialog(parent)
{
    CargarRecursosShell();
    setObjectName(QStringLiteral("frmAvisoFuncionValor"));
    setWindowTitle(QStringLiteral("ORVEX TRAZALVO"));
    setModal(true);

    auto *fila = new QHBoxLayout(this);
    auto *dibujo = new QLabel(this);
    dibujo->setObjectName(QStringLiteral("imgAviso"));
    dibujo->setPixmap(QPixmap(QStringLiteral(":/shell/aviso.png")));
    dibujo->setAlignment(Qt::AlignTop);
    fila->addWidget(dibujo);

    auto *columna = new QVBoxLayout;
    fila->addLayout(columna, 1);
    auto *texto = new QLabel(QStringLiteral("Introducir valores de límites y de satisfacción para "
                                            "obtener la representación gráfica."),
                             this);
    texto->setObjectName(QStringLiteral("lblAviso"));
    texto->setWordWrap(true);
    columna->addWidget(texto);
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(QPixmap(QStringLiteral(":/shell/logo.png")).scaledToHeight(32, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignHCenter);
    columna->addWidget(logo);

    chkAviso = new QCheckBox(QStringLiteral("No volver a mostrar esta ventana."), this);
    chkAviso->setObjectName(QStringLiteral("chkAviso"));
    chkAviso->setChecked(false);
    columna->addWidget(chkAviso);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    columna->addWidget(cmdAceptar, 0, Qt::AlignRight);
    setMinimumWidth(380);

    // El cambio vale desde el clic, se cierre luego como se cierre.
    connect(chkAviso, &QCheckBox::clicked, this, [](bool marcada) {
        if (VentanaPrincipal())
            VentanaPrincipal()->AvisarFuncionValor = !marcada;
    });
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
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
