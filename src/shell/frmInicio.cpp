/*
 * Builds the modal start dialog for beginning a new model or opening an existing one. The buttons
 * only forward to the main window's Nuevo and Abrir, which are the ones that close the dialog. The
 * checkbox saves its state on every click. The Cargado flag and the registry announcements bracket
 * the dialog's life: they are set at the end of the constructor, cleared in done, and the dialog
 * is announced closed again when it is destroyed.
 */
#include "frmInicio.h"

#include "Configuracion.h"
#include "frmPrincipal.h"

#include "Recursos.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Makes a centred bold caption at the given point size. The object name is read as Latin-1.
QLabel *Rotulo(QWidget *padre, const char *nombre, const QString &texto, int puntos)
{
    auto *lbl = new QLabel(texto, padre);
    lbl->setObjectName(QString::fromLatin1(nombre));
    lbl->setAlignment(Qt::AlignCenter);
    QFont fuente = lbl->font();
    fuente.setPointSize(puntos);
    fuente.setBold(true);
    lbl->setFont(fuente);
    return lbl;
}

// Makes a square 96-pixel button with a 64-pixel icon taken from the shell resource prefix.
QPushButton *BotonDibujo(QWidget *padre, const char *nombre, const QString &dibujo)
{
    auto *boton = new QPushButton(padre);
    boton->setObjectName(QString::fromLatin1(nombre));
    boton->setIcon(QIcon(QStringLiteral(":/shell/") + dibujo));
    boton->setIconSize(QSize(64, 64));
    boton->setFixedSize(96, 96);
    return boton;
}

} // namespace

frmInicio::frmInicio(QWidget *parent) : QDialog(parent)
{
    // Runs before any ':/shell/' image below is loaded.
    CargarRecursosShell();
    setObjectName(QStringLiteral("frmInicio"));
    setWindowTitle(QStringLiteral("Iniciar ORVEX Trazalvo"));
    setModal(true);

    auto *columna = new QVBoxLayout(this);
    auto *dibujo = new QLabel(this);
    dibujo->setObjectName(QStringLiteral("imgInicio"));
    dibujo->setPixmap(QPixmap(QStringLiteral(":/shell/presentacion.png")).scaledToWidth(420));
    dibujo->setAlignment(Qt::AlignCenter);
    columna->addWidget(dibujo);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("fmePanel"));
    auto *rejilla = new QGridLayout(panel);
    // The title spans all three columns of row 0. Rows 1 and 2 hold the buttons and their captions
    // in columns 0 and 2, with INICIAR between them.
    rejilla->addWidget(Rotulo(panel, "lblTrazalvo", QStringLiteral("trazalvo"), 16), 0, 0, 1, 3);
    cmdNuevo = BotonDibujo(panel, "cmdNuevo", QStringLiteral("barra/nuevo.png"));
    cmdExistente = BotonDibujo(panel, "cmdExistente", QStringLiteral("barra/abrir.png"));
    rejilla->addWidget(cmdNuevo, 1, 0, Qt::AlignCenter);
    rejilla->addWidget(Rotulo(panel, "lblIniciar", QStringLiteral("INICIAR"), 12), 1, 1);
    rejilla->addWidget(cmdExistente, 1, 2, Qt::AlignCenter);
    rejilla->addWidget(Rotulo(panel, "lblNuevo", QStringLiteral("NUEVO"), 9), 2, 0);
    rejilla->addWidget(Rotulo(panel, "lblExistente", QStringLiteral("EXISTENTE"), 9), 2, 2);
    columna->addWidget(panel);

    chkNoMostrar = new QCheckBox(QStringLiteral("No mostrar este cuadro de diálogo en el futuro"), this);
    chkNoMostrar->setObjectName(QStringLiteral("chkNoMostrar"));
    columna->addWidget(chkNoMostrar);
    // Del tamaño de su contenido: una pantalla baja no le recorta el pie.
    columna->setSizeConstraint(QLayout::SetFixedSize);

    // La ventana no se cierra sola: la cierran las órdenes Nuevo y Abrir de la principal.
    connect(cmdNuevo, &QPushButton::clicked, this, [] {
        // The main window is looked up on each click, so without one the button does nothing.
        if (VentanaPrincipal())
            VentanaPrincipal()->Nuevo();
    });
    connect(cmdExistente, &QPushButton::clicked, this, [] {
        if (VentanaPrincipal())
            VentanaPrincipal()->Abrir();
    });
    // clicked fires only on user action. The box means "don't show", so the saved preference is
    // its negation.
    connect(chkNoMostrar, &QCheckBox::clicked, this,
            [](bool marcada) { GuardarMostrarInicio(!marcada); });

    Cargado = true;
    AnunciarCargada(Id);
}

frmInicio::~frmInicio()
{
    AnunciarCerrada();
}

void frmInicio::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    cmdNuevo->setFocus();
}

void frmInicio::done(int resultado)
{
    // Cleared before the base class closes the dialog.
    Cargado = false;
    AnunciarCerrada();
    QDialog::done(resultado);
}
