#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class frmEtapas;

// Diálogo modal que pide el nombre de una etapa nueva y rechaza uno que la lista ya tenga.
class frmNuevaEtapa : public QDialog {
    Q_OBJECT

public:
    explicit frmNuevaEtapa(frmEtapas *etapas);

    QLabel *Label16;
    QLineEdit *txtDenominacion;
    QPushButton *cmdCancelar;
    QPushButton *cmdAceptar;

public slots:
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void AjustarControles() {}

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    frmEtapas *m_etapas;
};
