/*
 * Supplies three small widgets and an image helper for the value-function editor. Flechas stacks
 * two arrow buttons and re-emits their clicks as its own signals. GraficaFuncion stores a
 * DibujoFuncion and hands it to the shared painter, both when Qt repaints and when an image is
 * requested. CapasSuperpuestas stretches every child widget over its whole rectangle so the
 * children overlap, and reports the largest child hint as its own. DibujoFormaPredefinida renders
 * a preset curve shape into a 100 × 40 thumbnail.
 */
#include "ControlesFuncionValor.h"

#include "CurvaValor.h"
#include "PintorDibujo.h"
#include "ReglasParametros.h"

#include <QChildEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

Flechas::Flechas(QWidget *parent) : QWidget(parent)
{
    // Zero margins and spacing keep the two 18 × 12 buttons flush, so the column is 24 pixels tall
    // in all.
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    cmdArriba = new QToolButton(this);
    cmdArriba->setObjectName(QStringLiteral("cmdArriba"));
    cmdArriba->setArrowType(Qt::UpArrow);
    cmdArriba->setAutoRepeat(true);
    // Clicking an arrow does not take keyboard focus, and auto-repeat makes a held button emit
    // clicked again and again.
    cmdArriba->setFocusPolicy(Qt::NoFocus);
    cmdAbajo = new QToolButton(this);
    cmdAbajo->setObjectName(QStringLiteral("cmdAbajo"));
    cmdAbajo->setArrowType(Qt::DownArrow);
    cmdAbajo->setAutoRepeat(true);
    cmdAbajo->setFocusPolicy(Qt::NoFocus);
    for (QToolButton *b : {cmdArriba, cmdAbajo})
        b->setFixedSize(18, 12);
    columna->addWidget(cmdArriba);
    columna->addWidget(cmdAbajo);
    // Clicks are only forwarded as ArribaPulsado and AbajoPulsado; the widget itself changes no
    // value.
    connect(cmdArriba, &QToolButton::clicked, this, &Flechas::ArribaPulsado);
    connect(cmdAbajo, &QToolButton::clicked, this, &Flechas::AbajoPulsado);
}

GraficaFuncion::GraficaFuncion(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(360, 220);
    // Qt does not erase the background before paintEvent, so the widget relies on PintarDibujo
    // covering the whole rectangle with the drawing's background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraficaFuncion::Mostrar(const DibujoFuncion &dibujo)
{
    // update() only schedules a repaint; the stored drawing is what paintEvent and Imagen use
    // later.
    m_dibujo = dibujo;
    update();
}

QImage GraficaFuncion::Imagen() const { return ImagenDeDibujo(m_dibujo, size()); }

void GraficaFuncion::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    PintarDibujo(pintor, m_dibujo, rect());
}

CapasSuperpuestas::CapasSuperpuestas(QWidget *parent) : QWidget(parent) {}

QSize CapasSuperpuestas::sizeHint() const
{
    // All children share one rectangle, so the hint is the largest width and the largest height
    // among them; children of 100×30 and 60×50 give 100×50.
    QSize s(0, 0);
    for (QObject *o : children())
        if (auto *w = qobject_cast<QWidget *>(o))
            s = s.expandedTo(w->sizeHint());
    return s;
}

QSize CapasSuperpuestas::minimumSizeHint() const
{
    QSize s(0, 0);
    for (QObject *o : children())
        if (auto *w = qobject_cast<QWidget *>(o))
            s = s.expandedTo(w->minimumSizeHint());
    return s;
}

void CapasSuperpuestas::resizeEvent(QResizeEvent *) { Colocar(); }

void CapasSuperpuestas::childEvent(QChildEvent *evento)
{
    QWidget::childEvent(evento);
    // Only an added child needs placing straight away.
    if (evento->added())
        Colocar();
}

void CapasSuperpuestas::Colocar()
{
    // Every child widget gets the full rect, so the children overlap; raise(), show() and hide()
    // decide what is seen.
    for (QObject *o : children())
        if (auto *w = qobject_cast<QWidget *>(o))
            w->setGeometry(rect());
}

QImage DibujoFormaPredefinida(int indice)
{
    QImage imagen(100, 40, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    // The preset is built over a nominal range of 0 to 100, so x runs from 0 to 100 in curve
    // units.
    const FormaPredefinida forma = FormaDeIndice(indice, 0.0, 100.0);
    const CurvaValor curva = PrepararCurva(0.0, 100.0, forma.C, forma.K, forma.P);
    // A curve that cannot be drawn leaves the image plain white, with no axes.
    if (!curva.Dibujable())
        return imagen;
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(Qt::black, 1));
    pintor.drawLine(4, 36, 96, 36);
    pintor.drawLine(4, 36, 4, 3);
    QPainterPath camino;
    // 51 samples at x = 0, 2, …, 100. Pixel x = 4 + x·0.92 maps 0→4 and 100→96. Pixel y = 36 −
    // V·32 maps V = 0 to the axis at 36 and V = 1 to 4.
    for (int i = 0; i <= 50; ++i) {
        const double x = i * 2.0;
        const QPointF p(4.0 + x * 0.92, 36.0 - curva.Valor(x) * 32.0);
        if (i == 0)
            camino.moveTo(p);
        else
            camino.lineTo(p);
    }
    pintor.setPen(QPen(QColor(0, 0, 255), 2));
    pintor.drawPath(camino);
    return imagen;
}
