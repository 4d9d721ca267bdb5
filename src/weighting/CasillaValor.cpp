/*
 * A hidden, centred line edit that turns Escape, Enter and the arrow keys into signals and filters
 * printable keys through FiltrarTeclaNumerica. It also reports focus loss after the normal
 * handling.
 */
#include "CasillaValor.h"

#include "shell/EntradaNumerica.h"

#include <QApplication>
#include <QKeyEvent>

CasillaValor::CasillaValor(QWidget *parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("txtValor"));
    setAlignment(Qt::AlignCenter);
    setFrame(true);
    hide();
}

void CasillaValor::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Escape:
        evento->accept();
        emit Escape();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        evento->accept();
        emit Intro();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        evento->accept();
        emit Flecha(evento->key());
        return;
    default:
        break;
    }
    const QString texto = evento->text();
    // Only single printable characters typed without Ctrl or Alt are filtered. Shortcuts and
    // control keys still reach QLineEdit.
    if (texto.size() == 1 && texto.at(0).isPrint()
        && !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const ResultadoTecla r = FiltrarTeclaNumerica(text(), texto.at(0));
        // A null key means the filter rejects the character. The event is consumed so it is not
        // inserted, with a beep only if the filter asks for one.
        if (r.tecla.isNull()) {
            if (r.pitido)
                QApplication::beep();
            evento->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(evento);
}

void CasillaValor::focusOutEvent(QFocusEvent *evento)
{
    // The base handler runs first, so the edit finishes its own focus-out before FocoPerdido
    // listeners react.
    QLineEdit::focusOutEvent(evento);
    emit FocoPerdido();
}
