/*
 * Asks the analyst, before weighting, whether the user edition may show value functions and
 * weights, and then moves the program on to the weighting view. The static Mostrar builds the
 * dialog on the stack over the main window and runs it modally. The check box starts from
 * Modelo.PermitirVerPesos. Only "Aceptar" acts on the answer: it hands it to the main window's
 * step navigation, or, with no main window, stores it in the model itself and opens
 * frmPonderacion.
 */
#include "frmPreguntarPonderacion.h"

#include "model/Registros.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/Pantalla.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"
#include "frmPonderacion.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// Dibujo de adorno: una balanza de dos platos.
QPixmap DibujoBalanza(const QSize &tamaño)
{
    // The pixmap is cleared to transparent so that only the pen strokes show over the label's
    // background.
    QPixmap dibujo(tamaño);
    dibujo.fill(Qt::transparent);
    QPainter pintor(&dibujo);
    pintor.setRenderHint(QPainter::Antialiasing);
    QPen pluma(QColor(40, 70, 110));
    pluma.setWidth(3);
    pintor.setPen(pluma);
    const qreal w = tamaño.width();
    const qreal h = tamaño.height();
    pintor.drawLine(QPointF(w / 2, h * 0.15), QPointF(w / 2, h * 0.85));
    pintor.drawLine(QPointF(w * 0.3, h * 0.85), QPointF(w * 0.7, h * 0.85));
    pintor.drawLine(QPointF(w * 0.15, h * 0.25), QPointF(w * 0.85, h * 0.25));
    // Qt angles are in sixteenths of a degree, so each arc starts at 180° and sweeps 180° through
    // the bottom, drawing a pan that opens upward.
    pintor.drawArc(QRectF(w * 0.02, h * 0.35, w * 0.28, h * 0.2), 180 * 16, 180 * 16);
    pintor.drawArc(QRectF(w * 0.70, h * 0.35, w * 0.28, h * 0.2), 180 * 16, 180 * 16);
    return dibujo;
}

} // namespace

frmPreguntarPonderacion::frmPreguntarPonderacion(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPreguntarPonderacion"));
    setWindowTitle(QStringLiteral("Permisos del usuario"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(Twips(120, 240, 1215, 1215));
    // The drawing is sized from the label, so setGeometry must come before this line.
    Image2->setPixmap(DibujoBalanza(Image2->size()));

    chkVerPesos = new QCheckBox(
        QStringLiteral("Permitir al usuario ver características significativas del árbol de "
                       "requerimientos (funciones de valor, pesos...)"),
        this);
    chkVerPesos->setObjectName(QStringLiteral("chkVerPesos"));
    // El texto va en una línea: el diálogo es tan ancho como él.
    chkVerPesos->adjustSize();
    chkVerPesos->move(Twips(1560), Twips(600));

    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    // The check box's right edge plus a margin sets the dialog width, so the text never wraps or
    // gets clipped.
    const int ancho = chkVerPesos->x() + chkVerPesos->width() + Twips(240);
    setFixedSize(ancho, Twips(2160));
    // The button is centred horizontally: (ancho - its width) / 2.
    cmdAceptar->setGeometry((ancho - Twips(1455)) / 2, Twips(1440), Twips(1455), Twips(495));
    cmdAceptar->setDefault(true);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmPreguntarPonderacion::cmdAceptar_Click);

    // Loading the current permission means that accepting without touching the box keeps the
    // model's value.
    chkVerPesos->setChecked(Modelo.PermitirVerPesos);
    Cargado = true;
}

frmPreguntarPonderacion::~frmPreguntarPonderacion() { Cargado = false; }

void frmPreguntarPonderacion::Mostrar()
{
    // The dialog lives on the stack, so it is destroyed when exec returns.
    frmPreguntarPonderacion dialogo(VentanaPrincipal());
    dialogo.exec();
}

void frmPreguntarPonderacion::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // The base handler runs first; focus then lands on "Aceptar" every time the dialog is shown.
    cmdAceptar->setFocus();
}

void frmPreguntarPonderacion::cmdAceptar_Click()
{
    const bool permitir = chkVerPesos->isChecked();
    NavegacionPrincipal *navegacion = NavegacionPrincipal::De(VentanaPrincipal());
    if (navegacion) {
        // With navigation present, storing the permission and moving to the next step are left to
        // Pasos().AceptarPermisos.
        navegacion->Pasos().AceptarPermisos(permitir);
    } else {
        // Sin ventana principal sólo queda guardar el permiso y abrir la vista.
        if (Modelo.PermitirVerPesos != permitir) {
            // The model is flagged as modified only when the value actually changes.
            Modelo.PermitirVerPesos = permitir;
            Modelo.Modificado = true;
        }
        frmPonderacion::Abrir();
    }
    // This is cleared before accept so the flag is already false while the dialog closes.
    Cargado = false;
    accept();
}
