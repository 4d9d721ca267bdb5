/*
 * Builds the modal Saaty-scale chooser: a framed panel with the row and column headings, then one
 * radio button and one text label per scale option, laid out in two columns. "Aceptar" starts
 * disabled and becomes enabled once any option is checked. Preseleccionar can check an option in
 * advance. An event filter on every option and label makes a click on the text check its option,
 * and a double click on either accept straight away. Eleccion keeps the accepted index, or -1
 * after cancelling.
 */
#include "frmSaaty.h"

#include "EscalaSaaty.h"
#include "shell/Pantalla.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

frmSaaty::frmSaaty(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSaaty"));
    setWindowTitle(QStringLiteral("Selección del parámetro SAATY"));
    setModal(true);
    setFixedSize(Twips(11415, 6285));

    auto *marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("fmeSaaty"));
    marco->setGeometry(Twips(120, 120, 11175, 5175));

    // Every label is created inside the group box, so its geometry is relative to the box and not
    // to the dialog.
    auto etiqueta = [marco](const char *nombre, const QString &texto, const QRect &sitio) {
        auto *l = new QLabel(texto, marco);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setGeometry(sitio);
        return l;
    };
    lblFila = etiqueta("lblFila", QStringLiteral("Label1"), Twips(120, 240, 10215, 255));
    QFont negrita = lblFila->font();
    negrita.setBold(true);
    lblFila->setFont(negrita);
    etiqueta("lblMas", QStringLiteral("...más importante que..."), Twips(120, 720, 4935, 255));
    lblMasColumna = etiqueta("lblMasColumna", QStringLiteral("Label1"), Twips(120, 1200, 4935, 255));
    etiqueta("lblMenos", QStringLiteral("...menos importante que..."), Twips(5400, 720, 5655, 255));
    lblMenosColumna =
        etiqueta("lblMenosColumna", QStringLiteral("Label1"), Twips(5400, 1200, 5655, 255));
    lblMasColumna->setFont(negrita);
    lblMenosColumna->setFont(negrita);

    auto linea = [marco](const QRect &sitio, QFrame::Shape forma) {
        auto *l = new QFrame(marco);
        l->setFrameShape(forma);
        l->setFrameShadow(QFrame::Sunken);
        l->setGeometry(sitio);
    };
    linea(Twips(120, 600, 10935, 60), QFrame::HLine);
    linea(Twips(120, 1620, 10935, 60), QFrame::HLine);
    linea(Twips(5160, 720, 60, 4335), QFrame::VLine);

    for (int k = 0; k < kOpcionesSaaty; ++k) {
        // The first nine options fill the left column and the rest fill the right one; for
        // example, k = 10 gives fila 1, top 1800 + 360 = 2160, in the right column.
        const int fila = k < 9 ? k : k - 9;
        const int arriba = 1800 + 360 * fila;
        const bool izquierda = k < 9;
        auto *opcion = new QRadioButton(TituloOpcionSaaty(k), marco);
        opcion->setObjectName(QStringLiteral("optPeso%1").arg(k));
        opcion->setGeometry(izquierda ? Twips(120, arriba, 700, 255) : Twips(5400, arriba, 1020, 255));
        opcion->installEventFilter(this);
        // This only ever enables the button, never disables it: the radios share one parent and
        // are auto-exclusive, so once one is checked some option always stays checked.
        connect(opcion, &QRadioButton::toggled, this, [this](bool marcada) {
            if (marcada)
                cmdAceptar->setEnabled(true);
        });
        optPeso.append(opcion);

        auto *texto = new QLabel(EtiquetaOpcionSaaty(k), marco);
        texto->setObjectName(QStringLiteral("lblPeso%1").arg(k));
        texto->setGeometry(izquierda ? Twips(840, arriba, 4215, 255) : Twips(6480, arriba, 4575, 255));
        texto->installEventFilter(this);
        lblPeso.append(texto);
    }

    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(Twips(7680, 5520, 1695, 495));
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(Twips(9600, 5520, 1695, 495));
    cmdAceptar->setEnabled(false);
    cmdAceptar->setDefault(true);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmSaaty::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmSaaty::cmdCancelar_Click);
}

void frmSaaty::Preseleccionar(int k)
{
    // An out-of-range k, including -1, checks nothing, and any option already checked stays
    // checked.
    if (k >= 0 && k < optPeso.size())
        optPeso.at(k)->setChecked(true);
    // The button is enabled from the actual state, so it also covers an option that was checked
    // before this call.
    cmdAceptar->setEnabled(Marcada() >= 0);
}

int frmSaaty::Marcada() const
{
    // The radios are exclusive, so at most one can match; the first one checked is returned.
    for (int k = 0; k < optPeso.size(); ++k) {
        if (optPeso.at(k)->isChecked())
            return k;
    }
    return -1;
}

void frmSaaty::cmdAceptar_Click()
{
    // Sin opción elegida no hay valor que escribir: un juicio existente no se sustituye.
    const int k = Marcada();
    if (k < 0)
        return;
    m_eleccion = k;
    accept();
}

void frmSaaty::cmdCancelar_Click()
{
    // Cancelling resets the choice so that Eleccion reports -1 even if an option had been accepted
    // earlier.
    m_eleccion = -1;
    reject();
}

bool frmSaaty::eventFilter(QObject *objeto, QEvent *evento)
{
    const auto tipo = evento->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(objeto, evento);
    // A failed cast gives null, which is not in the list, so indexOf returns -1 and the object is
    // then looked up among the labels.
    int k = optPeso.indexOf(qobject_cast<QRadioButton *>(objeto));
    const bool esEtiqueta = k < 0;
    if (esEtiqueta)
        k = lblPeso.indexOf(qobject_cast<QLabel *>(objeto));
    // Objects that are neither an option nor its label go to the base filter unchanged.
    if (k < 0)
        return QDialog::eventFilter(objeto, evento);
    // Un clic en el texto marca su opción; un doble clic en el texto o en la opción acepta.
    if (tipo == QEvent::MouseButtonPress) {
        if (esEtiqueta)
            optPeso.at(k)->setChecked(true);
        // The press still reaches the widget, so a radio button keeps its normal click behaviour.
        return QDialog::eventFilter(objeto, evento);
    }
    // The option is checked before accepting, so Marcada is never -1 and cmdAceptar_Click always
    // accepts here; returning true swallows the double click.
    optPeso.at(k)->setChecked(true);
    cmdAceptar_Click();
    return true;
}
