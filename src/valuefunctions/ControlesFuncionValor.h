#pragma once

#include "DibujoFuncion.h"

#include <QImage>
#include <QWidget>

class QToolButton;

// Controles pequeños del editor de funciones de valor que Qt no trae tal cual.

// Flechas arriba y abajo sueltas: no cambian nada por sí mismas, sólo avisan de qué flecha se
// pulsó. Los recuentos de las rejillas y los parámetros de la curva las usan.
class Flechas : public QWidget {
    Q_OBJECT

public:
    explicit Flechas(QWidget *parent = nullptr);

    QToolButton *cmdArriba;
    QToolButton *cmdAbajo;

signals:
    void ArribaPulsado();
    void AbajoPulsado();
};

// Caja de dibujo de la gráfica viva: pinta un dibujo de función (DibujoFuncion) a su tamaño.
class GraficaFuncion : public QWidget {
    Q_OBJECT

public:
    explicit GraficaFuncion(QWidget *parent = nullptr);

    void Mostrar(const DibujoFuncion &dibujo);
    const DibujoFuncion &Dibujo() const { return m_dibujo; }
    // Lo que se ve, pintado en una imagen del tamaño de la caja.
    QImage Imagen() const;

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    DibujoFuncion m_dibujo;
};

// Capas que ocupan el mismo rectángulo, unas encima de otras: el orden de apilado lo da raise()
// y cada capa se muestra u oculta por su cuenta, de modo que pueden verse varias a la vez.
class CapasSuperpuestas : public QWidget {
    Q_OBJECT

public:
    explicit CapasSuperpuestas(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void childEvent(QChildEvent *evento) override;

private:
    void Colocar();
};

// Dibujo de 100 × 40 píxeles de una forma predefinida de la curva (índice 0 a 3).
QImage DibujoFormaPredefinida(int indice);
