/*
 * Builds a modal "about" dialog on a grid. A logo sits in the left column, and the module name,
 * description and program version are stacked beside it. A notice follows between two sunken
 * horizontal lines, and then a button that closes the dialog through accept.
 */
#include "frmAcercaDe.h"

#include "platform/Entorno.h"
#include "platform/ServiciosQt.h"

#include "Recursos.h"
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

frmAcercaDe::frmAcercaDe(QWidget *parent) : QDialog(parent)
{
    // Called before any ":/shell/" image is read below.
    CargarRecursosShell();
    setObjectName(QStringLiteral("frmAcercaDe"));
    setWindowTitle(QStringLiteral("Acerca de ORVEX Trazalvo"));
    setModal(true);

    auto *rejilla = new QGridLayout(this);
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    // Keeping the aspect ratio fits a non-square logo inside 64×64 without stretching it.
    logo->setPixmap(QPixmap(QStringLiteral(":/shell/logo.png")).scaled(64, 64, Qt::KeepAspectRatio,
                                                                       Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignTop);
    // The logo spans rows 0–2 of column 0, level with the three labels in column 1.
    rejilla->addWidget(logo, 0, 0, 3, 1);

    // Each label is parented to the dialog, which owns and deletes it.
    auto rotulo = [this](const char *nombre, const QString &texto) {
        auto *lbl = new QLabel(texto, this);
        lbl->setObjectName(QString::fromLatin1(nombre));
        return lbl;
    };
    lblModulo = rotulo("lblModulo", QStringLiteral("módulo trazalvo"));
    QFont grande = lblModulo->font();
    // The size is six points above the label's default font, not an absolute size.
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    lblModulo->setFont(grande);
    lblDescription = rotulo("lblDescription", QStringLiteral("Orvex"));
    lblVersion = rotulo("lblVersion", QStringLiteral("Versión ") + Entorno::VersionPrograma());
    rejilla->addWidget(lblModulo, 0, 1);
    rejilla->addWidget(lblDescription, 1, 1);
    rejilla->addWidget(lblVersion, 2, 1);

    auto linea = [this](const char *nombre) {
        auto *l = new QFrame(this);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    // The lines and the notice span both columns, running under the logo as well.
    rejilla->addWidget(linea("Line1"), 3, 0, 1, 2);
    lblDisclaimer = rotulo("lblDisclaimer",
                           QStringLiteral("© Orvex. Todos los derechos reservados."));
    rejilla->addWidget(lblDisclaimer, 4, 0, 1, 2);
    rejilla->addWidget(linea("Line2"), 5, 0, 1, 2);

    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    // The button is placed in column 1 only and aligned to its right edge.
    rejilla->addWidget(cmdAceptar, 6, 1, Qt::AlignRight);
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
    // Tan ancho como pida su título, para que la barra de título lo muestre entero.
    setMinimumWidth(AnchoParaTitulo(windowTitle()));
}
