#pragma once

#include <QWidget>

// Ventana de presentación: sin borde ni botones, sólo los rótulos sobre los dibujos.
// El arranque la muestra, la oculta y la descarga.
class frmSplash : public QWidget {
    Q_OBJECT

public:
    explicit frmSplash(QWidget *parent = nullptr);

public slots:
    void AjustarControles() {}
};
