#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// Elección inicial: empezar un modelo nuevo o abrir uno existente.
class frmInicio : public QDialog {
    Q_OBJECT

public:
    explicit frmInicio(QWidget *parent = nullptr);
    ~frmInicio() override;

    // Verdadero mientras la ventana está cargada.
    bool Cargado = false;

    QPushButton *cmdNuevo = nullptr;
    QPushButton *cmdExistente = nullptr;
    QCheckBox *chkNoMostrar = nullptr;

public slots:
    void AjustarControles() {}

protected:
    void showEvent(QShowEvent *evento) override;

public slots:
    // Cerrar la ventana la descarga: deja de contar como cargada.
    void done(int resultado) override;
};
