#include "PanelNivel.h"

#include "EdicionComponentes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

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
    valor = std::clamp(valor, minimum(), maximum());
    if (valor == m_valor)
        return;
    m_valor = valor;
    emit valueChanged(valor);
}

void ContadorNivel::PulsarArriba()
{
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

PanelNivel::PanelNivel(int indice, const QString &etiqueta, QWidget *parent)
    : QGroupBox(parent), m_indice(indice)
{
    const QString sufijo = QString::number(indice);
    setObjectName(QStringLiteral("fmeNodos") + sufijo);

    lblNivel = new QLabel(etiqueta, this);
    cbbNodos = new QComboBox(this);
    cbbNodos->setObjectName(QStringLiteral("cbbNodos") + sufijo);
    cbbNodos->setEditable(true);
    cbbNodos->setInsertPolicy(QComboBox::NoInsert);
    cbbNodos->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cbbNodos->installEventFilter(this);
    cbbNodos->lineEdit()->installEventFilter(this);
    cbbNodosAux = new QComboBox(this);
    cbbNodosAux->setObjectName(QStringLiteral("cbbNodosAux") + sufijo);
    cbbNodosAux->hide();
    updNodos = new ContadorNivel(this);
    updNodos->setObjectName(QStringLiteral("updNodos") + sufijo);
    lblCantidad = new QLabel(QStringLiteral("Cantidad"), this);
    lblNumNodos = new QLabel(QStringLiteral("0"), this);
    lblNumNodos->setObjectName(QStringLiteral("lblNumNodos") + sufijo);

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(lblNivel);
    capa->addWidget(cbbNodos);
    auto *fila = new QHBoxLayout;
    fila->addWidget(lblCantidad);
    fila->addWidget(lblNumNodos);
    fila->addWidget(updNodos);
    fila->addStretch();
    capa->addLayout(fila);
    capa->addStretch();

    connect(updNodos, &ContadorNivel::valueChanged, this, &PanelNivel::updNodos_Change);
    // Sólo lo que el usuario teclea renombra; elegir una entrada de la lista no.
    connect(cbbNodos->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &texto) {
        emit NombreEscrito(texto);
    });
    connect(cbbNodos, &QComboBox::activated, this, [this](int posicion) {
        const QSignalBlocker bloqueo(cbbNodosAux);
        cbbNodosAux->setCurrentIndex(posicion);
        emit EntradaElegida(posicion);
    });
}

void PanelNivel::updNodos_Change(int valor)
{
    // El -1 de pulsar abajo sin entradas no se muestra: la cifra se queda en 0.
    if (valor >= 0)
        lblNumNodos->setText(QString::number(valor));
}

void PanelNivel::Mostrar(const PanelNivelDatos &datos)
{
    const QSignalBlocker b1(cbbNodos);
    const QSignalBlocker b2(cbbNodosAux);
    cbbNodos->clear();
    cbbNodosAux->clear();
    cbbNodos->addItems(datos.nombres);
    cbbNodosAux->addItems(datos.claves);
    cbbNodos->setCurrentIndex(datos.mostrado);
    cbbNodosAux->setCurrentIndex(datos.mostrado);
    if (datos.mostrado < 0)
        cbbNodos->setEditText(QString());
    cbbNodos->setEnabled(datos.listaHabilitada);
    updNodos->setEnabled(datos.contadorHabilitado);
    updNodos->setValue(datos.Cantidad());
    updNodos_Change(datos.Cantidad());
    setTitle(datos.titulo);
}

QString PanelNivel::ClaveMostrada() const { return cbbNodosAux->currentText(); }

bool PanelNivel::eventFilter(QObject *objeto, QEvent *evento)
{
    if ((objeto == cbbNodos || objeto == cbbNodos->lineEdit()) && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            emit IntroPulsado();
            return true;
        }
    }
    return QGroupBox::eventFilter(objeto, evento);
}
