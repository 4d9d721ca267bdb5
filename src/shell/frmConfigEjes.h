#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Diálogo no modal en que el usuario da nombre a los tres ejes del modelo. Hay como mucho uno
// abierto; se cierra cuando el modelo que muestra deja de ser el de la ventana principal.
class frmConfigEjes : public QDialog {
    Q_OBJECT

public:
    explicit frmConfigEjes(QWidget *parent = nullptr);
    ~frmConfigEjes() override;

    // Muestra el diálogo, o lo trae delante si ya estaba abierto.
    static frmConfigEjes *Mostrar();
    // El diálogo abierto, o nulo.
    static frmConfigEjes *Abierto();
    // Cierra el diálogo abierto sin guardar nada.
    static void Cerrar();

    QLineEdit *txtEjeX;
    QLineEdit *txtEjeY;
    QLineEdit *txtEjeZ;
    QLabel *lblEjeX;
    QLabel *lblEjeY;
    QLabel *lblEjeZ;
    QLabel *imgEjes;
    QPushButton *cmdAceptar;
    QPushButton *cmdCancelar;

public slots:
    // El diálogo conserva la letra con que está diseñado.
    void AjustarControles() {}
    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
