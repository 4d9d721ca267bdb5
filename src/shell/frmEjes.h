#pragma once

#include "RegistroVentanas.h"

#include <QWidget>

class QLabel;
class QPushButton;

// Pantalla de los ejes, la ventana del primer paso: tres botones con los nombres de los ejes
// del modelo abren la lista de etapas y los dos editores de árbol. Ventana hija sin borde que
// ocupa toda el área libre de la ventana principal.
class frmEjes : public QWidget, public VentanaRegistrada {
    Q_OBJECT

public:
    static constexpr IdVentana Id = IdVentana::Ejes;
    // VentanaRegistrada
    QWidget *Widget() override { return this; }

    explicit frmEjes(QWidget *parent = nullptr);
    ~frmEjes() override;

    // Crea la pantalla dentro de la ventana principal, o la devuelve si ya está cargada.
    static frmEjes *Cargar();

    QWidget *pctFondo;
    QLabel *imgEjes;
    QPushButton *cmdRequerimientos;
    QPushButton *cmdTiempo;
    QPushButton *cmdComponentes;
    QPushButton *cmdEjes;

    // Los tres editores se abren desde aquí y desde la ventana principal en cualquier paso,
    // esté o no cargada la pantalla.
    static void AbrirRequerimientos();
    static void AbrirComponentes();
    static void AbrirEtapas();

    // Pone en los tres botones los nombres de los ejes del modelo.
    void PonerNombresEjes();

public slots:
    void AjustarControles();

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CentrarFondo();
    // Texto de ayuda del control bajo el ratón; nulo si no cambia la barra de estado.
    QString AyudaDe(QObject *control) const;
};
