#pragma once

#include "RejillaPonderacion.h"
#include "shell/RegistroVentanas.h"

#include <QWidget>

#include <optional>

class QTableView;
class ModeloVistaPonderacion;

// Vista de ponderación, la ventana del paso "Ponderacion": el árbol de requerimientos del
// modelo en una rejilla con el peso de cada nodo. Las celdas sin peso y las de ramas
// incompletas van en rosa; un clic resalta el grupo de hermanos del nodo y un doble clic abre
// el editor de pesos sobre ese grupo y escribe después sus pesos nuevos en la rejilla.
class frmPonderacion : public QWidget, public VentanaRegistrada {
    Q_OBJECT

public:
    static constexpr IdVentana Id = IdVentana::Ponderacion;
    // VentanaRegistrada
    QWidget *Widget() override { return this; }
    // Un cambio del árbol de requerimientos (o de todo el modelo) vuelve a llenar la rejilla.
    void Refrescar(ParteModelo parte) override;

    explicit frmPonderacion(QWidget *parent = nullptr);
    ~frmPonderacion() override;

    // Carga la vista dentro de la ventana principal, o devuelve la que ya está cargada. Con el
    // modelo vacío no se carga: pregunta si volver al diseño, lleva el programa al paso elegido
    // y devuelve nulo.
    static frmPonderacion *Abrir();

    // La pregunta del modelo vacío y el paso al que lleva su respuesta.
    static void RechazarModeloVacio();

    bool Cargado = false;
    // Si el editor de pesos guardó los pesos del grupo la última vez que se abrió.
    bool PesosActualizados = false;

    QTableView *grdRequerimientos;

    // Llena, marca y dispone la rejilla desde el modelo; olvida el bloque resaltado.
    void Form_Load();
    void Form_Resize();
    // Se llama por su nombre cuando cambia el tamaño de letra (Preferencias).
    Q_INVOKABLE void AjustarControles();
    // El árbol del modelo ha cambiado de forma: la rejilla se vuelve a llenar. Si se ha quedado
    // sin requerimientos, la ventana se cierra y pregunta cuando termine lo que esté en curso.
    void ArbolCambiado();

    // Clic y doble clic en una celda; filas desde 1 (la 0 es la cabecera).
    void grdRequerimientos_Click(int fila, int columna);
    void grdRequerimientos_DblClick(int fila, int columna);

    const RejillaPonderacion &Rejilla() const { return m_rejilla; }
    std::optional<BloqueRama> RamaResaltada() const { return m_rama; }
    // Lo que muestra una celda de datos: su texto y sus colores.
    QString TextoCelda(int fila, int columna) const;
    QColor FondoCelda(int fila, int columna) const;
    QColor TextoColorCelda(int fila, int columna) const;

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void MarcarPesosVacios();
    void DesmarcarRama();
    bool SeleccionarRama(int fila, int columna);

    RejillaPonderacion m_rejilla;
    ModeloVistaPonderacion *m_modelo;
    // Bloque resaltado, si lo hay.
    std::optional<BloqueRama> m_rama;
    // Mientras el editor de pesos está abierto desde el doble clic.
    bool m_ponderando = false;
    // Cierre por modelo vacío ya pedido y aún sin hacer.
    bool m_cierrePendiente = false;
};

// Abre el editor de pesos sobre el grupo de hermanos hijo de (R, C, S) y devuelve si guardó sus
// pesos en el modelo.
bool AbrirEditorPesos(QWidget *padre, int R, int C, int S);
