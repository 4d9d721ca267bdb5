#pragma once

#include "shell/DialogoAviso.h"

class QLabel;
class QPushButton;

// Confirmación antes de quitar filas al bajar un recuento del editor de funciones de valor. La
// casilla "No volver a mostrar esta ventana." cambia al momento el "confirmar" del editor que la
// abrió (mientras dure ese editor); los botones dejan su respuesta en "aceptar".
class frmConfirmacion : public DialogoAviso {
    Q_OBJECT

public:
    frmConfirmacion(QWidget *editor, bool &confirmar, bool &aceptar);

    QLabel *lblTexto;
    QPushButton *cmdCancelar;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    bool &m_confirmar;
    bool &m_aceptar;
};
