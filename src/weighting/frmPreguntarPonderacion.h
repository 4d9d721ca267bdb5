#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// Permisos del usuario: antes de ponderar, el analista decide si la edición de usuario podrá
// enseñar las funciones de valor y los pesos. "Aceptar" guarda la respuesta en el modelo y
// hace el paso a la vista de ponderación; cerrar el diálogo de otro modo no cambia nada.
class frmPreguntarPonderacion : public QDialog {
    Q_OBJECT

public:
    explicit frmPreguntarPonderacion(QWidget *parent = nullptr);
    ~frmPreguntarPonderacion() override;

    // Muestra el diálogo, modal, sobre la ventana principal.
    static void Mostrar();

    bool Cargado = false;

    QCheckBox *chkVerPesos;
    QPushButton *cmdAceptar;
    QLabel *Image2;

public slots:
    void cmdAceptar_Click();
    // La preferencia de tamaño de letra no cambia este diálogo.
    void AjustarControles() {}

protected:
    void showEvent(QShowEvent *evento) override;
};
