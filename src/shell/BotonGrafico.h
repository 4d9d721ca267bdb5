#pragma once

#include <QPushButton>

// Botón con el dibujo encima del rótulo, como los botones de paso del panel lateral.
class BotonGrafico : public QPushButton {
    Q_OBJECT

public:
    BotonGrafico(const QIcon &icono, const QString &texto, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *evento) override;
};
