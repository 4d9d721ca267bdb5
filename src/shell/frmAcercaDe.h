#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Acerca de: el módulo, la versión del programa y el aviso de derechos.
class frmAcercaDe : public QDialog {
    Q_OBJECT

public:
    explicit frmAcercaDe(QWidget *parent = nullptr);

    QLabel *lblModulo = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDisclaimer = nullptr;
    QPushButton *cmdAceptar = nullptr;

public slots:
    void AjustarControles() {}
};
