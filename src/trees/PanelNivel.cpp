/*
 * Builds one level panel of the requirement editor: an editable combo of the level's nodes, a
 * count label and a two-arrow counter. Mostrar loads a ContenidoNivel with signals blocked, so
 * only user actions come out as signals: typed text, a chosen entry, Enter and the arrows. Colocar
 * places each widget at its twip box. With Marco::Sin the constructor builds no layout, so Colocar
 * alone positions the children.
 */
#include "PanelNivel.h"

#include "ContenidoNivel.h"
#include "DisposicionRequerimientos.h"
#include "shell/Pantalla.h"
#include "shell/TextoArchivo.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QRect Rect(const CajaTwips &c) { return Twips(c.x, c.y, c.ancho, c.alto); }

} // namespace

// The counter keeps its own value, clamped to minimum() and maximum(). Its two auto-repeating
// arrows are stacked with no gap.
ContadorNivel::ContadorNivel(QWidget *parent) : QWidget(parent)
{
    auto *capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    cmdArriba = new QToolButton(this);
    cmdArriba->setObjectName(QStringLiteral("cmdArriba"));
    cmdArriba->setArrowType(Qt::UpArrow);
    cmdAbajo = new QToolButton(this);
    cmdAbajo->setObjectName(QStringLiteral("cmdAbajo"));
    cmdAbajo->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {cmdArriba, cmdAbajo}) {
        b->setAutoRepeat(true);
        b->setFixedSize(18, 12);
        capa->addWidget(b);
    }
    connect(cmdArriba, &QToolButton::clicked, this, &ContadorNivel::PulsarArriba);
    connect(cmdAbajo, &QToolButton::clicked, this, &ContadorNivel::PulsarAbajo);
}

void ContadorNivel::setValue(int valor)
{
    // valueChanged fires only when the clamped value really differs from the current one.
    valor = std::clamp(valor, minimum(), maximum());
    if (valor == m_valor)
        return;
    m_valor = valor;
    emit valueChanged(valor);
}

void ContadorNivel::PulsarArriba()
{
    // Disabled or at the bound, a click does nothing. ArribaPulsado comes after valueChanged, so
    // its listeners already see the new value.
    if (!isEnabled() || m_valor >= maximum())
        return;
    setValue(m_valor + 1);
    emit ArribaPulsado();
}

void ContadorNivel::PulsarAbajo()
{
    if (!isEnabled() || m_valor <= minimum())
        return;
    setValue(m_valor - 1);
    emit AbajoPulsado();
}

void ComboNivel::showPopup()
{
    // Tags the next activation as following a list the user opened. cbbNodos_Click checks this tag
    // and sets it back to "Auto".
    Etiqueta = QStringLiteral("Usuario");
    QComboBox::showPopup();
}

PanelNivel::PanelNivel(int nivel, const QString &etiqueta, Marco marco, QWidget *parent)
    : QGroupBox(parent), m_nivel(nivel), m_marco(marco), m_titulo(etiqueta)
{
    const QString sufijo = QString::number(nivel);
    setObjectName(QStringLiteral("fmeNodos") + sufijo);
    if (m_marco == Marco::Con)
        setTitle(m_titulo);
    setAccessibleName(m_titulo);

    lblNodo = new QLabel(etiqueta, this);
    lblNodo->setObjectName(QStringLiteral("lblNodo") + sufijo);
    cbbNodos = new ComboNivel(this);
    cbbNodos->setObjectName(QStringLiteral("cbbNodos") + sufijo);
    cbbNodos->setEditable(true);
    cbbNodos->setInsertPolicy(QComboBox::NoInsert);
    cbbNodos->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Sin autocompletar: el texto escrito es exactamente el nombre nuevo.
    cbbNodos->setCompleter(nullptr);
    // Read-only until Mostrar makes the level writable.
    cbbNodos->lineEdit()->setReadOnly(true);
    LimitarACodigoArchivo(cbbNodos->lineEdit());
    // Both the combo and its line edit are filtered, so Enter is caught whichever of them has
    // focus.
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

    if (m_marco == Marco::Con) {
        lblNumNodos->setFixedWidth(Twips(735));
        auto *capa = new QVBoxLayout(this);
        capa->addWidget(lblNodo);
        capa->addWidget(cbbNodos);
        auto *fila = new QHBoxLayout;
        fila->addWidget(lblCantidad);
        fila->addWidget(lblNumNodos);
        fila->addWidget(updNodos);
        fila->addStretch();
        capa->addLayout(fila);
        capa->addStretch();
    }

    connect(updNodos, &ContadorNivel::valueChanged, this, &PanelNivel::updNodos_Change);
    // Sólo lo que el usuario teclea renombra; elegir una entrada de la lista no.
    connect(cbbNodos->lineEdit(), &QLineEdit::textEdited, this, &PanelNivel::NombreEscrito);
    connect(cbbNodos, &QComboBox::activated, this, &PanelNivel::cbbNodos_Click);
}

void PanelNivel::cbbNodos_Click()
{
    // With m_soloListaAbierta set, only an activation that follows showPopup gets through, and
    // each opening lets one through.
    if (m_soloListaAbierta) {
        if (cbbNodos->Etiqueta != QLatin1String("Usuario"))
            return;
        cbbNodos->Etiqueta = QStringLiteral("Auto");
    }
    emit EntradaElegida();
}

void PanelNivel::updNodos_Change(int valor)
{
    // El -1 de pulsar abajo en un nivel vacío no se muestra: la cifra se queda en 0.
    if (valor >= 0)
        lblNumNodos->setText(QString::number(valor));
}

void PanelNivel::Mostrar(const ContenidoNivel &contenido)
{
    // Blocking both widgets keeps the refill from being taken as a user choice or a rename.
    const QSignalBlocker bloqueo(cbbNodos);
    const QSignalBlocker bloqueoTexto(cbbNodos->lineEdit());
    cbbNodos->clear();
    for (int k = 0; k < contenido.Cantidad(); ++k)
        cbbNodos->addItem(contenido.nombres.at(k), QVariant::fromValue<int>(contenido.nodos.at(k)));
    cbbNodos->setCurrentIndex(contenido.mostrado);
    // With no entry shown, the edit text is cleared as well as the index.
    if (contenido.mostrado < 0)
        cbbNodos->setEditText(QString());
    cbbNodos->lineEdit()->setReadOnly(!contenido.escribible);
    cbbNodos->setEnabled(contenido.listaHabilitada);
    updNodos->setEnabled(contenido.contadorHabilitado);
    updNodos->setValue(contenido.Cantidad());
    // setValue emits nothing when the count is unchanged, so the label is set directly. A new
    // count of 3 would otherwise still show the old 3 only by chance.
    updNodos_Change(contenido.Cantidad());
    m_titulo = contenido.titulo;
    if (m_marco == Marco::Con)
        setTitle(m_titulo);
    setAccessibleName(m_titulo);
}

Nodo PanelNivel::NodoMostrado() const
{
    const int indice = cbbNodos->currentIndex();
    // The item data is the node id that Mostrar stored. With no current entry the result is
    // SinNodo.
    return indice >= 0 ? cbbNodos->itemData(indice).toInt() : SinNodo;
}

void PanelNivel::Colocar(const DisposicionNivel &d)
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
    // The lower arrow takes the odd pixel: a height of 25 gives 12 above and 13 below.
    updNodos->cmdAbajo->setFixedSize(contador.width(), contador.height() - mitad);
}

void PanelNivel::paintEvent(QPaintEvent *evento)
{
    // Sin marco el panel es sólo un contenedor: ni borde ni título.
    if (m_marco == Marco::Con)
        QGroupBox::paintEvent(evento);
}

bool PanelNivel::eventFilter(QObject *objeto, QEvent *evento)
{
    // Returning true keeps the combo from handling the same Enter itself.
    if ((objeto == cbbNodos || objeto == cbbNodos->lineEdit()) && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            emit IntroPulsado();
            return true;
        }
    }
    return QGroupBox::eventFilter(objeto, evento);
}
