#pragma once

#include "Comprobacion.h"

#include "shell/RegistroVentanas.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QMdiSubWindow;
class QTreeWidget;

// Ventana de compilación y comprobación de errores. Abrirla comprueba el modelo y muestra la
// lista; sin errores ofrece escribir el compilado. Un doble clic en una línea lleva a la ventana
// que arregla el problema; "Guardar" escribe el informe. Hay una como mucho, anotada en el
// registro de ventanas mientras está cargada.
class frmCompilacion : public QWidget, public VentanaRegistrada {
    Q_OBJECT

public:
    static constexpr IdVentana Id = IdVentana::Compilacion;
    // VentanaRegistrada
    QWidget *Widget() override { return this; }

    explicit frmCompilacion(QWidget *parent = nullptr);
    ~frmCompilacion() override;

    // Lo que hace la orden Compilar con un modelo no vacío: descarga la ventana abierta, carga
    // una nueva (que comprueba el modelo), la muestra y da el resultado.
    static frmCompilacion *Cargar();

    bool Cargado = false;

    QTreeWidget *lstErrores;
    QPushButton *cmdGuardar;
    QPushButton *cmdCerrar;
    QLabel *imgLogo;

    // La lista de claves, línea a línea junto a la lista de la ventana.
    QStringList lstClaves() const;
    int NumErrores() const { return m_resultado.NumErrores; }
    int NumAvisos() const { return m_resultado.NumAvisos; }

    // Resultado de la comprobación: el mensaje de errores o la oferta del compilado.
    void DarResultado();

public slots:
    // La comprobación: copia al modelo los editores abiertos y rehace la lista.
    void Compilar();
    void AjustarControles();
    void cmdGuardar_Click();
    void lstErrores_DblClick();

protected:
    void closeEvent(QCloseEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void MostrarLista();
    void Disponer();

    ResultadoComprobacion m_resultado;
    // Cómo quedó la ventana al irse a otra por una navegación: al volver a ella, se deja igual.
    bool m_volverComoEstaba = false;
    Qt::WindowStates m_estadoAlIrse;
    QRect m_geometriaAlIrse;
    void ApuntarComoEstaba();
    void VolverComoEstaba(QMdiSubWindow *activada);
};
