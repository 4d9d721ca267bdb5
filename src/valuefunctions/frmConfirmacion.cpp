#include "frmConfirmacion.h"

#include "IntervalosEscalon.h"

#include "shell/Recursos.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmConfirmacion::frmConfirmacion(QWidget *editor, bool &confirmar, bool &aceptar)
    : QDialog(editor), m_confirmar(confirmar), m_aceptar(aceptar)
{
    CargarRecursosShell();
    setObjectName(QStringLiteral("frmConfirmacion"));
    setWindowTitle(QStringLiteral("ORVEX TRAZALVO"));
    setModal(true);
    m_aceptar = false;

    auto *fila = new QHBoxLayout(this);
    auto *dibujo = new QLabel(this);
    dibujo->setObjectName(QStringLiteral("imgAviso"));
    dibujo->setPixmap(QPixmap(QStringLiteral(":/shell/aviso.png")));
    dibujo->setAlignment(Qt::AlignTop);
    fila->addWidget(dibujo);

    auto *columna = new QVBoxLayout;
    fila->addLayout(columna, 1);
    lblTexto = new QLabel(TextoConfirmarReduccion(), this);
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    lblTexto->setWordWrap(true);
    columna->addWidget(lblTexto);
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(QPixmap(QStringLiteral(":/shell/logo.png")).scaledToHeight(32, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignHCenter);
    columna->addWidget(logo);
    chkAviso = new QCheckBox(QStringLiteral("No volver a mostrar esta ventana."), this);
    chkAviso->setObjectName(QStringLiteral("chkAviso"));
    columna->addWidget(chkAviso);

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    columna->addLayout(botones);
    setMinimumWidth(420);

    // La casilla vale desde el clic, se cierre luego con el botón que sea.
    connect(chkAviso, &QCheckBox::clicked, this, [this](bool marcada) { m_confirmar = !marcada; });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        m_aceptar = true;
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        m_aceptar = false;
        reject();
    });
}

void frmConfirmacion::showEvent(QShowEvent *evento)
{
    chkAviso->setChecked(false);
    QDialog::showEvent(evento);
}
