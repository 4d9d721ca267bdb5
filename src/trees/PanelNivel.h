#pragma once

#include <QGroupBox>

class QComboBox;
class QLabel;
class QToolButton;
struct PanelNivelDatos;

// Contador de un nivel: un valor de -1 a 1000 que sólo cambian sus dos flechas. Avisa del
// nuevo valor y, después, de qué flecha se pulsó.
class ContadorNivel : public QWidget {
    Q_OBJECT

public:
    explicit ContadorNivel(QWidget *parent = nullptr);

    int value() const { return m_valor; }
    void setValue(int valor);
    int minimum() const { return -1; }
    int maximum() const { return 1000; }

    // Lo mismo que pulsar cada flecha.
    void PulsarArriba();
    void PulsarAbajo();

    QToolButton *cmdArriba;
    QToolButton *cmdAbajo;

signals:
    void valueChanged(int valor);
    void ArribaPulsado();
    void AbajoPulsado();

private:
    int m_valor = 0;
};

// Panel de un nivel del árbol junto al editor: lista editable con los nombres de un grupo de
// hermanos, lista oculta con sus claves en el mismo orden, el contador y su cifra.
// Los nombres de los controles llevan el índice del panel: cbbNodos1, cbbNodosAux1, updNodos1…
class PanelNivel : public QGroupBox {
    Q_OBJECT

public:
    PanelNivel(int indice, const QString &etiqueta, QWidget *parent = nullptr);

    QLabel *lblNivel;
    QComboBox *cbbNodos;
    QComboBox *cbbNodosAux;
    ContadorNivel *updNodos;
    QLabel *lblCantidad;
    QLabel *lblNumNodos;

    int Indice() const { return m_indice; }
    // Pone el contenido calculado sin disparar los manejadores del usuario.
    void Mostrar(const PanelNivelDatos &datos);
    // Clave del nodo que muestra la lista (la entrada visible de la lista oculta).
    QString ClaveMostrada() const;

signals:
    // El usuario escribió en la lista: el nodo mostrado debe tomar este nombre.
    void NombreEscrito(const QString &texto);
    // El usuario eligió una entrada de la lista.
    void EntradaElegida(int posicion);
    // Intro en la lista.
    void IntroPulsado();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void updNodos_Change(int valor);

    int m_indice;
};
