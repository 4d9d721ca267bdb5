#pragma once

#include "shell/RegistroVentanas.h"
#include "trees/ArbolNodos.h"

#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QListWidget;
class QTreeWidget;
class VistaArbol;

// Resumen del proyecto, la ventana del paso "Resumen": el árbol de requerimientos, el de
// componentes y las etapas del ciclo de vida, con las claves de los nodos y sólo para leer.
// Ocupa el área libre de la ventana principal. Los editores, las importaciones y la apertura
// de un modelo vuelven a llenar sus vistas mientras está cargada.
class frmResumen : public QWidget, public VentanaRegistrada {
    Q_OBJECT

public:
    static constexpr IdVentana Id = IdVentana::Resumen;
    // VentanaRegistrada
    QWidget *Widget() override { return this; }
    // Cada parte del modelo rehace la vista que la muestra; otro modelo entero, las tres.
    void Refrescar(ParteModelo parte) override;

    explicit frmResumen(QWidget *parent = nullptr);
    ~frmResumen() override;

    // Carga la ventana dentro de la ventana principal, o devuelve la que ya está cargada.
    static frmResumen *Abrir();

    bool Cargado = false;

    QFrame *fmeRequerimientos;
    QLabel *Label5;
    QTreeWidget *tvwRequerimientos;
    QFrame *fmeComponentes;
    QLabel *Label1;
    QTreeWidget *tvwComponentes;
    QFrame *fmeEtapas;
    QLabel *Label2;
    QListWidget *lstEtapas;

    // Vuelven a llenar cada vista desde el modelo, igual que al abrir; no la disponen de nuevo.
    void RellenarRequerimientos();
    void RellenarComponentes();
    void RellenarEtapas();
    void Rellenar();

    void Form_Resize();

public slots:
    // La preferencia de tamaño de letra no cambia esta ventana.
    void AjustarControles() {}

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    ArbolNodos m_arbolRequerimientos;
    ArbolNodos m_arbolComponentes;
    std::unique_ptr<VistaArbol> m_vistaRequerimientos;
    std::unique_ptr<VistaArbol> m_vistaComponentes;
};
