#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// Aviso que muestra la gráfica del editor de funciones de valor cuando le faltan datos. Su casilla
// "No volver a mostrar esta ventana." cambia frmPrincipal::AvisarFuncionValor en cada clic, para
// el resto de la ejecución; no se guarda.
class frmAvisoFuncionValor : public QDialog {
    Q_OBJECT

public:
    explicit frmAvisoFuncionValor(QWidget *parent = nullptr);

    QCheckBox *chkAviso = nullptr;
    QPushButton *cmdAceptar = nullptr;

public slots:
    void AjustarControles() {}
};
