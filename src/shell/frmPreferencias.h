#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

// Preferencias: tamaño de letra, idioma y los dos interruptores del arranque.
class frmPreferencias : public QDialog {
    Q_OBJECT

public:
    explicit frmPreferencias(QWidget *parent = nullptr);

    QComboBox *cbbTamañoFuente = nullptr;
    QComboBox *cbbIdioma = nullptr;
    QCheckBox *chkVersionBeta = nullptr;
    QCheckBox *chkMostrarInicio = nullptr;
    QPushButton *cmdAceptar = nullptr;
    QPushButton *cmdCancelar = nullptr;

public slots:
    void AjustarControles();
    void cmdAceptar_Click();
};

// Vuelve a disponer todas las ventanas cargadas para el tamaño de letra actual llamando a su
// AjustarControles (ranura pública o método invocable de cada ventana).
void AjustarTodasLasVentanas();
