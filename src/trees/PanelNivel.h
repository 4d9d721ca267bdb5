#pragma once

#include "ArbolNodos.h"

#include <QComboBox>
#include <QGroupBox>

class QLabel;
class QToolButton;
struct ContenidoNivel;
struct DisposicionNivel;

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

// Lista de nombres de un panel de nivel. Cada entrada guarda en sus datos el nodo que nombra, de
// modo que la entrada que se ve y su nodo nunca se separan. Etiqueta vale "Usuario" desde que
// el usuario abre la lista hasta que se atiende su elección ("Auto").
class ComboNivel : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;
    QString Etiqueta;
    void showPopup() override;
};

// Panel de un nivel de un editor de árbol: título, lista de un grupo de hermanos, contador y
// cifra. Los nombres de los controles llevan el número del nivel: fmeNodos1, cbbNodos1…
// Con marco, el panel dibuja su título y dispone él mismo sus controles; sin marco no dibuja
// nada y la ventana los coloca con Colocar.
class PanelNivel : public QGroupBox {
    Q_OBJECT

public:
    enum class Marco { Con, Sin };
    PanelNivel(int nivel, const QString &etiqueta, Marco marco, QWidget *parent = nullptr);

    QLabel *lblNodo;
    ComboNivel *cbbNodos;
    ContadorNivel *updNodos;
    QLabel *lblCantidad;
    QLabel *lblNumNodos;

    int Nivel() const { return m_nivel; }
    // Título que cada refresco da al panel; sin marco no se dibuja.
    QString Titulo() const { return m_titulo; }
    // Con verdadero, elegir una entrada sólo cuenta si el usuario abrió antes la lista.
    void EleccionSoloConListaAbierta(bool soloAbierta) { m_soloListaAbierta = soloAbierta; }
    // Pone lo calculado sin que cuente como hecho por el usuario.
    void Mostrar(const ContenidoNivel &contenido);
    // Nodo de la entrada que la lista muestra, o SinNodo.
    Nodo NodoMostrado() const;
    void Colocar(const DisposicionNivel &disposicion);

signals:
    // El usuario cambió el texto de la lista.
    void NombreEscrito(const QString &texto);
    // El usuario eligió una entrada de la lista.
    void EntradaElegida();
    void IntroPulsado();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;

private:
    void updNodos_Change(int valor);
    void cbbNodos_Click();

    int m_nivel;
    Marco m_marco;
    QString m_titulo;
    bool m_soloListaAbierta = false;
};
