#pragma once

#include <QDialog>

class EdicionPesos;
class QLabel;
class QPushButton;
class RejillaPesos;

// "Matriz con consistencia perfecta": muestra la matriz perfectamente consistente con la
// primera fila de la que se edita, con sus pesos, y deja adoptarla en su lugar.
class frmConsistencia : public QDialog {
    Q_OBJECT

public:
    // La matriz consistente ya está preparada en edicion (EdicionPesos::PrepararConsistente).
    explicit frmConsistencia(EdicionPesos &edicion, QWidget *parent = nullptr);

    RejillaPesos *grdSaaty;
    QPushButton *cmdAceptar;
    QPushButton *cmdCancelar;
    QLabel *imgLogo;

    Q_INVOKABLE void AjustarControles() {}

public slots:
    void cmdAceptar_Click();
    void cmdCancelar_Click();

private:
    EdicionPesos &m_edicion;
};
