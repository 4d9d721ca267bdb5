#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// Confirmación antes de quitar filas al bajar un recuento del editor de funciones de valor. La
// casilla "No volver a mostrar esta ventana." cambia al momento el "confirmar" del editor que la
// abrió (mientras dure ese editor); los botones dejan su respuesta en "aceptar".
class frmConfirmacion : public QDialog {
    Q_OBJECT

public:
    frmConfirmacion(QWidget *editor, bool &confirmar, bool &aceptar);

    QLabel *lblTexto;
    QCheckBox *chkAviso;
    QPushButton *cmdAceptar;
    QPushButton *cmdCancelar;

public slots:
    void AjustarControles() {}

protected:
    void showEvent(QShowEvent *evento) override;

private:
    bool &m_confirmar;
    bool &m_aceptar;
};
