#pragma once

#include <QDialog>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QShowEvent;
class QVBoxLayout;

// Forma común de los avisos modales del programa: el dibujo de aviso a la izquierda y, en una
// columna, lo que dice cada aviso, la casilla "No volver a mostrar esta ventana." y, en una fila
// a la derecha, "Aceptar" y los botones que el aviso añada. Cada aviso pone sus textos con
// Añadir y decide qué hace la casilla.
class DialogoAviso : public QDialog {
    Q_OBJECT

public:
    QCheckBox *chkAviso = nullptr;
    QPushButton *cmdAceptar = nullptr;

public slots:
    void AjustarControles() {}

protected:
    DialogoAviso(const QString &nombre, int anchoMinimo, QWidget *parent);
    void showEvent(QShowEvent *evento) override;

    // Pone un control en la columna, debajo de los anteriores y encima de la casilla.
    void Añadir(QWidget *control);
    // Un texto que se parte en líneas, con su nombre de objeto.
    QLabel *AñadirTexto(const char *nombre, const QString &texto);
    // El logotipo del programa, pequeño y centrado.
    void AñadirLogo();
    // Un botón a la derecha de los anteriores de la fila de "Aceptar".
    QPushButton *AñadirBoton(const char *nombre, const QString &texto);

private:
    QVBoxLayout *m_columna = nullptr;
    QHBoxLayout *m_botones = nullptr;
};
