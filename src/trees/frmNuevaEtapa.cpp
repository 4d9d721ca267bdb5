/*
 * Modal dialog that asks for one new life-cycle stage name and hands it to the owning frmEtapas
 * window. The name is checked against that window's current list, not the model, and is added with
 * AgregarEtapa only when it is neither empty nor repeated. Both the Aceptar button and Enter in
 * the text box go through the same accept handler.
 */
#include "frmNuevaEtapa.h"

#include "EnlacePrincipal.h"
#include "EtapasCiclo.h"
#include "frmEtapas.h"
#include "platform/Mensajes.h"
#include "shell/Pantalla.h"
#include "shell/TextoArchivo.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// The frmEtapas window is both the Qt parent, so it owns the dialog, and the list used to check
// and receive the name.
frmNuevaEtapa::frmNuevaEtapa(frmEtapas *etapas) : QDialog(etapas), m_etapas(etapas)
{
    setObjectName(QStringLiteral("frmNuevaEtapa"));
    setWindowTitle(QStringLiteral("Nueva etapa"));
    setModal(true);
    setFixedSize(Twips(5460), Twips(2430));

    Label16 = new QLabel(QStringLiteral("Denominación"), this);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setGeometry(Twips(360), Twips(360), Twips(2535), Twips(255));

    txtDenominacion = new QLineEdit(this);
    txtDenominacion->setObjectName(QStringLiteral("txtDenominacion"));
    txtDenominacion->setGeometry(Twips(360), Twips(720), Twips(4695), Twips(405));
    txtDenominacion->installEventFilter(this);
    LimitarACodigoArchivo(txtDenominacion);

    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(Twips(1440), Twips(1680), Twips(1695), Twips(495));
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(Twips(3360), Twips(1680), Twips(1695), Twips(495));
    // Intro la atiende la caja de texto; sin botón por defecto no se acepta dos veces.
    cmdCancelar->setAutoDefault(false);
    cmdAceptar->setAutoDefault(false);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmNuevaEtapa::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmNuevaEtapa::cmdCancelar_Click);
    connect(txtDenominacion, &QLineEdit::returnPressed, this, &frmNuevaEtapa::cmdAceptar_Click);
}

void frmNuevaEtapa::cmdAceptar_Click()
{
    // The text is taken as typed: an empty box just returns and leaves the dialog open, while
    // spaces alone do count as a name.
    const QString nombre = txtDenominacion->text();
    if (nombre.isEmpty())
        return;
    if (EtapaRepetida(m_etapas->EtapasEnLista(), nombre)) {
        Mensajes::Mostrar(QStringLiteral("No es posible repetir etapas del ciclo de vida."),
                          Mensajes::Botones::Aceptar, Mensajes::Icono::Critico,
                          QStringLiteral("ORVEX TRAZALVO: error"));
        // After the error, the rejected name stays selected with focus in the box, so the next
        // keystroke replaces it.
        txtDenominacion->selectAll();
        txtDenominacion->setFocus();
        return;
    }
    // The stage is added before accept(), so the list already shows it once the dialog closes.
    m_etapas->AgregarEtapa(nombre);
    accept();
}

void frmNuevaEtapa::cmdCancelar_Click() { reject(); }

// The zero-delay timer runs selectAll after this focus event has been processed, not during it.
bool frmNuevaEtapa::eventFilter(QObject *objeto, QEvent *evento)
{
    // Al entrar en la caja queda marcado todo su texto, para escribir encima.
    if (objeto == txtDenominacion && evento->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtDenominacion, &QLineEdit::selectAll);
    // The event is never consumed here, so the line edit still gets its focus handling.
    return QDialog::eventFilter(objeto, evento);
}
