#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QRadioButton;

// "Selección del parámetro SAATY": elige en palabras el valor de una celda de la matriz, de
// "Extremadamente más importante" (9) a "Extremadamente menos importante" (1/9). "Aceptar"
// deja la opción elegida; el editor de pesos la escribe en la celda y su recíproco en el espejo.
class frmSaaty : public QDialog {
    Q_OBJECT

public:
    explicit frmSaaty(QWidget *parent = nullptr);

    // Celda que se elige (fila y columna de la matriz, desde 1).
    int Fila = 0;
    int Columna = 0;

    // Marca la opción k al abrirse; -1 no marca ninguna y "Aceptar" espera a que se elija una.
    void Preseleccionar(int k);
    // Opción aceptada, o -1 si se canceló.
    int Eleccion() const { return m_eleccion; }
    // Opción marcada ahora, o -1.
    int Marcada() const;

    QLabel *lblFila;
    QLabel *lblMasColumna;
    QLabel *lblMenosColumna;
    QList<QRadioButton *> optPeso;
    QList<QLabel *> lblPeso;
    QPushButton *cmdAceptar;
    QPushButton *cmdCancelar;

    Q_INVOKABLE void AjustarControles() {}

public slots:
    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    int m_eleccion = -1;
};
