/*
 * Builds the modal start-up notice: an icon on the left, and a stretching column of wrapped
 * paragraphs, a bold address, a "don't show again" check box and the accept button. Clicking the
 * check box stores the inverted state through GuardarMostrarAvisoBeta at once, so the choice holds
 * however the dialog is then closed. When shown, the dialog grows to the height its wrapped text
 * needs at its current width.
 */
#include "frmAvisoVersionBeta.h"

#include "Configuracion.h"

#include "Recursos.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

frmAvisoVersionBeta::frmAvisoVersionBeta(QWidget *parent) : QDialog(parent)
{
    CargarRecursosShell();
    setObjectName(QStringLiteral("frmAvisoVersionBeta"));
    setWindowTitle(QStringLiteral("ORVEX TRAZALVO"));
    setModal(true);

    auto *fila = new QHBoxLayout(this);
    auto *dibujo = new QLabel(this);
    dibujo->setObjectName(QStringLiteral("imgAviso"));
    dibujo->setPixmap(QPixmap(QStringLiteral(":/shell/aviso.png")));
    dibujo->setAlignment(Qt::AlignTop);
    fila->addWidget(dibujo);

    auto *columna = new QVBoxLayout;
    // Stretch factor 1 gives all extra width to the text column, so the icon keeps its natural
    // width.
    fila->addLayout(columna, 1);
    // Word wrap makes each label's height depend on its width, which showEvent measures.
    auto texto = [this, columna](const char *nombre, const QString &t) {
        auto *lbl = new QLabel(t, this);
        lbl->setObjectName(QString::fromLatin1(nombre));
        lbl->setWordWrap(true);
        columna->addWidget(lbl);
        return lbl;
    };
    texto("lblAviso1", QStringLiteral("Esta aplicación se encuentra en desarrollo, por lo que pueden "
                                      "aparecer errores."));
    texto("lblAviso2", QStringLiteral("Se recomienda guardar los cambios con regularidad e informar de "
                                      "los errores a los desarrolladores a través de la web:"));
    QLabel *web = texto("lblWeb", QStringLiteral("https://www.orvex.es"));
    web->setAlignment(Qt::AlignHCenter);
    QFont negrita = web->font();
    negrita.setBold(true);
    web->setFont(negrita);
    // The address is selectable with the mouse so it can be copied; it is not a clickable link.
    web->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texto("lblAviso3", QStringLiteral("Es conveniente tener instalada la última versión disponible y "
                                      "efectuar un control regular de la web para posibles "
                                      "actualizaciones."));

    chkAviso = new QCheckBox(QStringLiteral("No volver a mostrar esta ventana."), this);
    chkAviso->setObjectName(QStringLiteral("chkAviso"));
    columna->addWidget(chkAviso);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    columna->addWidget(cmdAceptar, 0, Qt::AlignRight);
    // A fixed minimum width gives the wrapped paragraphs a line length to start from.
    setMinimumWidth(460);

    // El cambio se guarda en el momento del clic, aunque luego se salga de otro modo.
    connect(chkAviso, &QCheckBox::clicked, this,
            [](bool marcada) { GuardarMostrarAvisoBeta(!marcada); });
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAvisoVersionBeta::showEvent(QShowEvent *evento)
{
    // The base class runs first, so the dialog is already shown before it is measured.
    QDialog::showEvent(evento);
    // Los párrafos partidos en líneas piden más alto del que el tamaño inicial calcula (en una
    // pantalla baja, además, se recorta a dos tercios de ella): se toma el que piden con el
    // ancho que tiene.
    QLayout *disposicion = layout();
    // Forces the layout to compute its geometry now, so the measurement below matches the current
    // widgets.
    disposicion->activate();
    // With wrapped labels the height is computed for the present width. A narrower dialog breaks
    // the text into more lines and gets a larger value.
    const int alto = disposicion->hasHeightForWidth() ? disposicion->totalHeightForWidth(width())
                                                      : disposicion->totalSizeHint().height();
    // Also set as the minimum, so the user cannot shrink the dialog below its text.
    setMinimumHeight(alto);
    // The dialog only grows here; one that is already taller keeps its height.
    if (height() < alto)
        resize(width(), alto);
}
