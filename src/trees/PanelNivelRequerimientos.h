#pragma once

#include "ArbolNodos.h"

#include <QComboBox>
#include <QFrame>

class ContadorNivel;
class QLabel;
struct ContenidoNivel;
struct DisposicionNivel;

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

// Panel de un nivel del editor de requerimientos: título, lista de un grupo de hermanos,
// contador y cifra. Sin borde; la ventana coloca sus controles.
class PanelNivelRequerimientos : public QFrame {
    Q_OBJECT

public:
    PanelNivelRequerimientos(int nivel, QWidget *parent = nullptr);

    QLabel *lblNodo;
    ComboNivel *cbbNodos;
    ContadorNivel *updNodos;
    QLabel *lblCantidad;
    QLabel *lblNumNodos;

    int Nivel() const { return m_nivel; }
    // Título que cada refresco da al panel (no se dibuja: el panel no tiene borde).
    QString Titulo() const { return m_titulo; }
    // Pone lo calculado sin que cuente como hecho por el usuario.
    void Mostrar(const ContenidoNivel &contenido);
    // Nodo de la entrada que la lista muestra, o SinNodo.
    Nodo NodoMostrado() const;
    void Colocar(const DisposicionNivel &disposicion);

signals:
    // El usuario cambió el texto de la lista.
    void NombreEscrito(const QString &texto);
    // El usuario eligió una entrada de la lista abierta.
    void EntradaElegida();
    void IntroPulsado();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void updNodos_Change(int valor);

    int m_nivel;
    QString m_titulo;
};
