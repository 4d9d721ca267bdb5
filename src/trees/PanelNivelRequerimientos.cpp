/*
 * Builds and drives one level panel of the requirements editor. The constructor creates the title
 * label, editable combo, counter and count label, names each after the level number, and wires
 * user actions to the panel's signals. Mostrar fills the controls from a computed ContenidoNivel
 * with signals blocked, so nothing it sets is reported as a user action. NodoMostrado reads back
 * the node stored in the current entry, and Colocar applies the boxes of a DisposicionNivel. The
 * combo's Etiqueta, set by showPopup and reset by the activated handler, decides whether a chosen
 * entry counts.
 */
#include "PanelNivelRequerimientos.h"

#include "DisposicionRequerimientos.h"
#include "NivelesRequerimientos.h"
#include "PanelNivel.h"
#include "shell/Pantalla.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

QRect Rect(const CajaTwips &c) { return Twips(c.x, c.y, c.ancho, c.alto); }

} // namespace

void ComboNivel::showPopup()
{
    // Marks the next activation as the user's. The activated handler in the panel constructor only
    // emits EntradaElegida while Etiqueta holds this value.
    Etiqueta = QStringLiteral("Usuario");
    QComboBox::showPopup();
}

PanelNivelRequerimientos::PanelNivelRequerimientos(int nivel, QWidget *parent)
    : QFrame(parent), m_nivel(nivel), m_titulo(TituloNivel(nivel))
{
    const QString sufijo = QString::number(nivel);
    setObjectName(QStringLiteral("fmeNodos") + sufijo);
    setFrameShape(QFrame::NoFrame);
    setAccessibleName(m_titulo);

    lblNodo = new QLabel(TituloNivel(nivel), this);
    lblNodo->setObjectName(QStringLiteral("lblNodo") + sufijo);
    cbbNodos = new ComboNivel(this);
    cbbNodos->setObjectName(QStringLiteral("cbbNodos") + sufijo);
    cbbNodos->setEditable(true);
    cbbNodos->setInsertPolicy(QComboBox::NoInsert);
    // Sin autocompletar: el texto escrito es exactamente el nombre nuevo.
    cbbNodos->setCompleter(nullptr);
    // The edit line starts read-only; Mostrar later sets it from the content's escribible flag.
    cbbNodos->lineEdit()->setReadOnly(true);
    // Both the combo and its line edit are filtered because a key press can reach either one,
    // depending on which has focus.
    cbbNodos->installEventFilter(this);
    cbbNodos->lineEdit()->installEventFilter(this);
    updNodos = new ContadorNivel(this);
    updNodos->setObjectName(QStringLiteral("updNodos") + sufijo);
    lblCantidad = new QLabel(QStringLiteral("Cantidad"), this);
    lblCantidad->setObjectName(QStringLiteral("lblCantidad") + sufijo);
    lblCantidad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNumNodos = new QLabel(QStringLiteral("0"), this);
    lblNumNodos->setObjectName(QStringLiteral("lblNumNodos") + sufijo);
    lblNumNodos->setAlignment(Qt::AlignCenter);
    lblNumNodos->setAutoFillBackground(true);
    QPalette paleta = lblNumNodos->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    lblNumNodos->setPalette(paleta);

    connect(updNodos, &ContadorNivel::valueChanged, this, &PanelNivelRequerimientos::updNodos_Change);
    connect(cbbNodos->lineEdit(), &QLineEdit::textEdited, this, &PanelNivelRequerimientos::NombreEscrito);
    // Etiqueta goes back to "Auto" before the emit, so a later activation without reopening the
    // list is ignored.
    connect(cbbNodos, &QComboBox::activated, this, [this] {
        // Sólo cuenta la elección en la lista que el usuario abrió.
        if (cbbNodos->Etiqueta != QLatin1String("Usuario"))
            return;
        cbbNodos->Etiqueta = QStringLiteral("Auto");
        emit EntradaElegida();
    });
}

void PanelNivelRequerimientos::updNodos_Change(int valor)
{
    // El -1 de pulsar abajo en un nivel vacío no se muestra: la cifra se queda en 0.
    if (valor >= 0)
        lblNumNodos->setText(QString::number(valor));
}

void PanelNivelRequerimientos::Mostrar(const ContenidoNivel &contenido)
{
    // Blocking the combo and its line edit keeps clear, addItem and setEditText from reaching
    // NombreEscrito or EntradaElegida.
    const QSignalBlocker bloqueo(cbbNodos);
    const QSignalBlocker bloqueoTexto(cbbNodos->lineEdit());
    cbbNodos->clear();
    // Each entry stores its node as an int in its data, which NodoMostrado reads back. Cantidad
    // bounds the walk over both nombres and nodos.
    for (int k = 0; k < contenido.Cantidad(); ++k)
        cbbNodos->addItem(contenido.nombres.at(k), QVariant::fromValue<int>(contenido.nodos.at(k)));
    cbbNodos->setCurrentIndex(contenido.mostrado);
    // A negative mostrado leaves no current entry, and the edit text is emptied to match.
    if (contenido.mostrado < 0)
        cbbNodos->setEditText(QString());
    cbbNodos->lineEdit()->setReadOnly(!contenido.escribible);
    cbbNodos->setEnabled(contenido.listaHabilitada);
    updNodos->setEnabled(contenido.contadorHabilitado);
    updNodos->setValue(contenido.Cantidad());
    // The direct call keeps lblNumNodos equal to the count whether or not setValue emits
    // valueChanged.
    updNodos_Change(contenido.Cantidad());
    m_titulo = contenido.titulo;
    setAccessibleName(m_titulo);
}

Nodo PanelNivelRequerimientos::NodoMostrado() const
{
    const int indice = cbbNodos->currentIndex();
    // Index -1, as left by Mostrar with a negative mostrado, gives SinNodo.
    return indice >= 0 ? cbbNodos->itemData(indice).toInt() : SinNodo;
}

void PanelNivelRequerimientos::Colocar(const DisposicionNivel &d)
{
    setGeometry(Rect(d.panel));
    lblNodo->setGeometry(Rect(d.lblNodo));
    lblCantidad->setGeometry(Rect(d.lblCantidad));
    lblNumNodos->setGeometry(Rect(d.lblNumNodos));
    cbbNodos->setGeometry(Rect(d.cbbNodos));
    const QRect contador = Rect(d.updNodos);
    updNodos->setGeometry(contador);
    // Las dos flechas se reparten la altura de la cifra.
    const int mitad = contador.height() / 2;
    updNodos->cmdArriba->setFixedSize(contador.width(), mitad);
    updNodos->cmdAbajo->setFixedSize(contador.width(), contador.height() - mitad);
}

bool PanelNivelRequerimientos::eventFilter(QObject *objeto, QEvent *evento)
{
    if ((objeto == cbbNodos || objeto == cbbNodos->lineEdit()) && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            emit IntroPulsado();
            // Returning true consumes the key, so the combo does not act on it as well.
            return true;
        }
    }
    return QFrame::eventFilter(objeto, evento);
}
