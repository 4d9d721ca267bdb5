#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Diálogo modal de las siete propiedades descriptivas del modelo. Escribe directamente en el
// modelo al aceptar.
class frmPropiedades : public QDialog {
    Q_OBJECT

public:
    explicit frmPropiedades(QWidget *parent = nullptr);

    // Las siete filas: txtInfo[0..5] son cuadros de una línea y txtInfo[6] la descripción.
    QList<QWidget *> txtInfo;
    QList<QLabel *> lblInfo;
    QLabel *imgLogo;
    QPushButton *cmdAceptar;
    QPushButton *cmdCancelar;

    // Texto de la fila k.
    QString TextoFila(int k) const;
    void PonerTextoFila(int k, const QString &texto);

public slots:
    void AjustarControles();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

private:
    QPlainTextEdit *Descripcion() const;
};
