#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// Aviso de versión en desarrollo que se muestra al arrancar mientras la configuración lo pida.
class frmAvisoVersionBeta : public QDialog {
    Q_OBJECT

public:
    explicit frmAvisoVersionBeta(QWidget *parent = nullptr);

    QCheckBox *chkAviso = nullptr;
    QPushButton *cmdAceptar = nullptr;

public slots:
    void AjustarControles() {}

protected:
    void showEvent(QShowEvent *evento) override;
};
