#pragma once

#include "RegistroVentanas.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

// Elección inicial: empezar un modelo nuevo o abrir uno existente.
class frmInicio : public QDialog, public VentanaRegistrada {
    Q_OBJECT

public:
    static constexpr IdVentana Id = IdVentana::Inicio;
    // VentanaRegistrada
    QWidget *Widget() override { return this; }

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
