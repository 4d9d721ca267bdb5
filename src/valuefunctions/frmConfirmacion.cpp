/*
 * Builds the reduction confirmation on DialogoAviso, bound to two flags the caller owns: each
 * checkbox click writes its inverse into m_confirmar, and finishing writes whether the dialog was
 * accepted into m_aceptar.
 */
#include "frmConfirmacion.h"

#include "IntervalosEscalon.h"

#include <QCheckBox>
#include <QPushButton>

frmConfirmacion::frmConfirmacion(QWidget *editor, bool &confirmar, bool &aceptar)
    : DialogoAviso(QStringLiteral("frmConfirmacion"), 420, editor), m_confirmar(confirmar),
      m_aceptar(aceptar)
{
    // Reset here so a true left over from an earlier dialog never survives.
    m_aceptar = false;
    lblTexto = AñadirTexto("lblTexto", TextoConfirmarReduccion());
    AñadirLogo();
    cmdCancelar = AñadirBoton("cmdCancelar", QStringLiteral("Cancelar"));

    // La casilla vale desde el clic, se cierre luego con el botón que sea.
    connect(chkAviso, &QCheckBox::clicked, this, [this](bool marcada) { m_confirmar = !marcada; });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::finished, this, [this](int resultado) { m_aceptar = resultado == QDialog::Accepted; });
}

void frmConfirmacion::showEvent(QShowEvent *evento)
{
    chkAviso->setChecked(false);
    DialogoAviso::showEvent(evento);
}
