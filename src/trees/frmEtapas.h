#pragma once

#include "shell/RegistroVentanas.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// Lista de las etapas del ciclo de vida del modelo. Trabaja sobre su propia lista y la escribe
// en el modelo al aceptar o cuando la ventana principal la confirma o guarda.
class frmEtapas : public QWidget, public VentanaRegistrada {
    Q_OBJECT

public:
    static constexpr IdVentana Id = IdVentana::Etapas;
    // VentanaRegistrada
    QWidget *Widget() override { return this; }
    void Aceptar() override { cmdAceptar_Click(); }
    void CopiarAlModelo() override { LlamaLlenarEtapas(); }

    explicit frmEtapas(QWidget *parent = nullptr);
    ~frmEtapas() override;

    QLabel *Label1;
    QListWidget *lstEtapas;
    QPushButton *cmdSubir;
    QPushButton *cmdBajar;
    QPushButton *cmdAgregar;
    QPushButton *cmdEliminar;
    QPushButton *cmdAceptar;

    // Las etapas de la lista, de arriba abajo.
    QStringList EtapasEnLista() const;
    // Rellena la lista desde el modelo, como al cargar la ventana.
    void RellenarDesdeModelo();

public slots:
    // Escribe la lista en el modelo, refresca el resumen y el informe y cierra la ventana.
    void cmdAceptar_Click();
    // Añade una etapa al final de la lista; sólo la llama el diálogo de nueva etapa.
    void AgregarEtapa(const QString &cEtapa);
    // Escribe la lista en el modelo sin cerrar la ventana.
    void LlamaLlenarEtapas();
    void AjustarControles() {}

private slots:
    void cmdAgregar_Click();
    void cmdEliminar_Click();
    void cmdSubir_Click();
    void cmdBajar_Click();
    void lstEtapas_Click();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    int FilaSeleccionada() const;
    void EliminarEtapa(int posicion);
    void Mover(int sentido);
    void PonerEtapas(const QStringList &etapas, int seleccion);
};
