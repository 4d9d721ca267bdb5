/*
 * Makes Return and keypad Enter click the focused push button. It uses an event filter whose
 * parent is the button, so the filter is deleted along with the button.
 */
#include "TeclaIntro.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

class FiltroIntro : public QObject {
public:
    explicit FiltroIntro(QPushButton *boton) : QObject(boton), m_boton(boton) {}

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto == m_boton && evento->type() == QEvent::KeyPress) {
            const auto *tecla = static_cast<QKeyEvent *>(evento);
            // Keypad Enter carries KeypadModifier. Masking it out lets both keys match, while Ctrl
            // or any other real modifier makes the key pass through.
            const Qt::KeyboardModifiers resto = tecla->modifiers() & ~Qt::KeypadModifier;
            if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
                && resto == Qt::NoModifier) {
                if (m_boton->isEnabled())
                    m_boton->click();
                // The key is consumed even when the button is disabled, so it never reaches other
                // handlers.
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QPushButton *m_boton;
};

} // namespace

void IntroPulsaBoton(QPushButton *boton)
{
    if (boton)
        boton->installEventFilter(new FiltroIntro(boton));
}

void IntroPulsaBotones(QWidget *ventana)
{
    if (!ventana)
        return;
    for (QPushButton *boton : ventana->findChildren<QPushButton *>())
        IntroPulsaBoton(boton);
}
