/*
 * Modal preferences dialog that copies the saved settings from Configuracion into its controls and
 * writes them back only through Aceptar; Cancelar rejects without saving anything. Both checkboxes
 * are always stored. The font size is stored only when a valid, different entry is chosen, and
 * then every window is laid out again through AjustarTodasLasVentanas.
 */
#include "frmPreferencias.h"

#include "AjustarFuentes.h"
#include "Configuracion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmPreferencias::frmPreferencias(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPreferencias"));
    setWindowTitle(QStringLiteral("Preferencias"));
    setModal(true);

    auto *columna = new QVBoxLayout(this);
    auto *formulario = new QFormLayout;
    columna->addLayout(formulario);

    cbbTamañoFuente = new QComboBox(this);
    cbbTamañoFuente->setObjectName(QStringLiteral("cbbTamañoFuente"));
    // List positions 0, 1 and 2 are the values stored as TamañoFuente.
    cbbTamañoFuente->addItems({QStringLiteral("Pequeña"), QStringLiteral("Mediana"),
                               QStringLiteral("Grande")});
    auto *lblTamaño = new QLabel(QStringLiteral("Tamaño de letra"), this);
    lblTamaño->setObjectName(QStringLiteral("lblTamañoFuente"));
    formulario->addRow(lblTamaño, cbbTamañoFuente);

    cbbIdioma = new QComboBox(this);
    cbbIdioma->setObjectName(QStringLiteral("cbbIdioma"));
    cbbIdioma->addItem(QStringLiteral("Español"));
    auto *lblIdioma = new QLabel(QStringLiteral("Idioma"), this);
    lblIdioma->setObjectName(QStringLiteral("lblIdioma"));
    formulario->addRow(lblIdioma, cbbIdioma);

    chkVersionBeta = new QCheckBox(QStringLiteral("Mostrar aviso de versión beta"), this);
    chkVersionBeta->setObjectName(QStringLiteral("chkVersionBeta"));
    columna->addWidget(chkVersionBeta);
    chkMostrarInicio = new QCheckBox(QStringLiteral("Mostrar pantalla de selección inicial"), this);
    chkMostrarInicio->setObjectName(QStringLiteral("chkMostrarInicio"));
    columna->addWidget(chkMostrarInicio);

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    columna->addLayout(botones);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmPreferencias::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // Fonts are applied before the saved values are loaded.
    AjustarControles();
    // The blockers keep these controls from emitting change signals while the saved values go in.
    // They are released when the constructor returns.
    const QSignalBlocker bloqueo1(chkMostrarInicio);
    const QSignalBlocker bloqueo2(chkVersionBeta);
    const QSignalBlocker bloqueo3(cbbTamañoFuente);
    chkMostrarInicio->setChecked(Configuracion.MostrarInicio);
    chkVersionBeta->setChecked(Configuracion.MostrarAvisoBeta);
    // Un tamaño que no está en la lista no deja nada elegido.
    cbbTamañoFuente->setCurrentIndex(
        Configuracion.TamañoFuente >= 0 && Configuracion.TamañoFuente < 3 ? Configuracion.TamañoFuente
                                                                          : -1);
    cbbIdioma->setCurrentIndex(0);
}

void frmPreferencias::AjustarControles() { AjustarFuentes(this); }

void frmPreferencias::cmdAceptar_Click()
{
    GuardarMostrarInicio(chkMostrarInicio->isChecked());
    GuardarMostrarAvisoBeta(chkVersionBeta->isChecked());
    const int elegido = cbbTamañoFuente->currentIndex();
    // Index -1 skips both the save and the relayout. For example, a saved size of 5 loads as -1.
    // An unchanged size also skips them.
    if (elegido >= 0 && elegido != Configuracion.TamañoFuente) {
        GuardarTamañoFuente(elegido);
        // Runs after the save, so each window's AjustarControles reads the new size.
        AjustarTodasLasVentanas();
    }
    accept();
}

void AjustarTodasLasVentanas()
{
    // allWidgets also returns hidden and child widgets, so windows that are not on screen are
    // adjusted too.
    const QWidgetList ventanas = QApplication::allWidgets();
    for (QWidget *w : ventanas) {
        // indexOfMethod finds only slots and invokables, so a plain AjustarControles method is
        // skipped. The direct call relays out each window before accept closes the dialog.
        if (w->metaObject()->indexOfMethod("AjustarControles()") >= 0)
            QMetaObject::invokeMethod(w, "AjustarControles", Qt::DirectConnection);
    }
}
