/*
 * A non-modal dialog for naming the three axes of Modelo. A file-scope QPointer holds the single
 * instance: the constructor sets it, Mostrar creates a dialog only when it is empty, and Cerrar
 * and the destructor clear it. The boxes are filled from Modelo.Ejes on creation. Accepting, by
 * button or by Return in any box, writes the names back through TextoComoSeLee, refreshes a loaded
 * frmEjes, marks the model modified and closes. An event filter selects a box's whole text when it
 * gains focus other than by mouse.
 */
#include "frmConfigEjes.h"

#include "Pantalla.h"
#include "RegistroVentanas.h"
#include "TextoArchivo.h"
#include "frmEjes.h"
#include "frmPrincipal.h"
#include "model/TextoLeido.h"
#include "model/Registros.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// QPointer becomes null by itself when the dialog is deleted on close.
QPointer<frmConfigEjes> abierto;

// Draws three lines from a shared origin on a transparent background. For an 80×80 label the
// origin is (36, 48).
QPixmap DibujoEjes(const QSize &tamaño)
{
    QPixmap dibujo(tamaño);
    dibujo.fill(Qt::transparent);
    QPainter pintor(&dibujo);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(40, 70, 110), 3));
    const QPointF o(tamaño.width() * 0.45, tamaño.height() * 0.6);
    pintor.drawLine(o, QPointF(tamaño.width() * 0.45, tamaño.height() * 0.05));
    pintor.drawLine(o, QPointF(tamaño.width() * 0.95, tamaño.height() * 0.6));
    pintor.drawLine(o, QPointF(tamaño.width() * 0.05, tamaño.height() * 0.95));
    return dibujo;
}

} // namespace

frmConfigEjes::frmConfigEjes(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConfigEjes"));
    // Closing deletes the dialog, and the destructor then clears abierto.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Configuración de ejes"));
    setFixedSize(Twips(5400, 2520));

    imgEjes = new QLabel(this);
    imgEjes->setObjectName(QStringLiteral("imgEjes"));
    imgEjes->setGeometry(Twips(240, 240, 1215, 1215));
    // The pixmap is sized from the label, so setGeometry must come before it.
    imgEjes->setPixmap(DibujoEjes(imgEjes->size()));

    // The lambda takes references to the member pointers, so it fills the fields directly.
    auto fila = [this](QLabel *&etiqueta, QLineEdit *&caja, const char *nombre, const char *texto,
                       int arriba) {
        etiqueta = new QLabel(QString::fromUtf8(texto), this);
        etiqueta->setObjectName(QStringLiteral("lbl") + QLatin1String(nombre));
        etiqueta->setGeometry(Twips(1680, arriba + 60, 735, 255));
        caja = new QLineEdit(this);
        caja->setObjectName(QStringLiteral("txt") + QLatin1String(nombre));
        caja->setGeometry(Twips(2400, arriba, 2760, 315));
        LimitarACodigoArchivo(caja);
        caja->installEventFilter(this);
        connect(caja, &QLineEdit::returnPressed, this, &frmConfigEjes::cmdAceptar_Click);
    };
    fila(lblEjeX, txtEjeX, "EjeX", "Eje X", 240);
    fila(lblEjeY, txtEjeY, "EjeY", "Eje Y", 660);
    fila(lblEjeZ, txtEjeZ, "EjeZ", "Eje Z", 1080);

    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(Twips(1920, 1680, 1575, 495));
    // Neither button is auto-default. Return in a box accepts only through its returnPressed
    // connection.
    cmdCancelar->setAutoDefault(false);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(Twips(3600, 1680, 1575, 495));
    cmdAceptar->setAutoDefault(false);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmConfigEjes::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmConfigEjes::cmdCancelar_Click);

    // The boxes are filled only at creation; Mostrar on an open dialog keeps the user's edits.
    txtEjeX->setText(Modelo.Ejes.EjeX);
    txtEjeY->setText(Modelo.Ejes.EjeY);
    txtEjeZ->setText(Modelo.Ejes.EjeZ);
    abierto = this;
}

frmConfigEjes::~frmConfigEjes()
{
    // The check guards against clearing the pointer if Cerrar has already done so.
    if (abierto == this)
        abierto = nullptr;
}

frmConfigEjes *frmConfigEjes::Abierto() { return abierto.data(); }

frmConfigEjes *frmConfigEjes::Mostrar()
{
    // The constructor stores itself in abierto, so data() below is never null.
    if (!abierto)
        new frmConfigEjes(VentanaPrincipal());
    frmConfigEjes *dialogo = abierto.data();
    dialogo->show();
    dialogo->raise();
    dialogo->activateWindow();
    return dialogo;
}

void frmConfigEjes::Cerrar()
{
    if (frmConfigEjes *dialogo = abierto.data()) {
        // Se olvida ya, aunque el borrado espere al bucle de eventos.
        abierto = nullptr;
        dialogo->close();
    }
}

void frmConfigEjes::cmdAceptar_Click()
{
    // Los nombres van al modelo como los devolverá el archivo al abrirlo.
    Modelo.Ejes.EjeX = TextoComoSeLee(txtEjeX->text());
    Modelo.Ejes.EjeY = TextoComoSeLee(txtEjeY->text());
    Modelo.Ejes.EjeZ = TextoComoSeLee(txtEjeZ->text());
    // Con la pantalla de ejes cerrada sólo se guardan los nombres: la pantalla los toma al abrirse.
    if (frmEjes *ejes = VentanaCargada<frmEjes>())
        ejes->PonerNombresEjes();
    // The model is marked modified even when no name changed.
    Modelo.Modificado = true;
    // Closing through Cerrar clears abierto before the deferred delete.
    Cerrar();
}

// Cancelling leaves the model untouched and discards the typed names.
void frmConfigEjes::cmdCancelar_Click() { Cerrar(); }

bool frmConfigEjes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn) {
        auto *caja = qobject_cast<QLineEdit *>(objeto);
        // Con el teclado, o al abrirse, la caja entra con el cursor al principio y todo su texto
        // seleccionado. Con el ratón manda el clic, que coloca el cursor donde se pulsó.
        if (caja && static_cast<QFocusEvent *>(evento)->reason() != Qt::MouseFocusReason) {
            // Tras el foco Qt coloca el cursor a su modo; la selección se hace justo después.
            QTimer::singleShot(0, caja, [caja] {
                if (caja->hasFocus())
                    caja->setSelection(caja->text().length(), -caja->text().length());
            });
        }
    }
    // The event is not consumed, so the box still handles its own focus change.
    return QDialog::eventFilter(objeto, evento);
}
