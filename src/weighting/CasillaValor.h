#pragma once

#include <QLineEdit>

// Casilla que flota sobre la celda que se edita en las rejillas de pesos. Los caracteres pasan
// por el filtro numérico; Esc, Intro y las flechas se avisan a la ventana, que confirma o
// descarta; las teclas de edición (Supr, Inicio, Fin, retroceso) funcionan siempre, sea cual sea
// el separador decimal.
class CasillaValor : public QLineEdit {
    Q_OBJECT

public:
    explicit CasillaValor(QWidget *parent = nullptr);

signals:
    void Escape();
    void Intro();
    // Qt::Key_Left, Key_Up, Key_Right o Key_Down.
    void Flecha(int tecla);
    void FocoPerdido();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
};
