#pragma once

#include "Pasos.h"
#include "Plantillas.h"

#include <QObject>

class frmPrincipal;
class QAction;
class QActionGroup;

// Órdenes de plantillas sobre un modelo, con las carpetas recordadas en la configuración.
ResultadoPlantilla ImportarRequerimientos(DatosModelo &modelo);
ResultadoPlantilla ImportarComponentes(DatosModelo &modelo);
ResultadoPlantilla ImportarEtapas(DatosModelo &modelo);
ResultadoPlantilla ExportarRequerimientos(const DatosModelo &modelo);
ResultadoPlantilla ExportarComponentes(const DatosModelo &modelo);
ResultadoPlantilla ExportarEtapas(const DatosModelo &modelo);

// Une la ventana principal con la navegación por pasos y atiende sus menús y su barra de
// herramientas. Vive como hija de la ventana principal; hay una por ventana.
class NavegacionPrincipal final : public QObject, public InterfazPasos {
    Q_OBJECT

public:
    // Crea la navegación de la ventana y conecta sus menús, barra y menú lateral.
    static NavegacionPrincipal *Instalar(frmPrincipal *principal);
    // La navegación de la ventana, o nula si no se instaló.
    static NavegacionPrincipal *De(const frmPrincipal *principal);
    ~NavegacionPrincipal() override;

    NavegacionPasos &Pasos() { return m_pasos; }

    // Ventanas que forman parte ya del programa; las pruebas pueden quitar o poner alguna.
    void EstablecerExiste(VentanaPaso ventana, bool existe);
    // Apaga los controles cuya orden necesita una ventana que falta y devuelve a los demás el
    // estado que les dio el paso. Corre tras cada cambio de paso.
    void AplicarDisponibilidad();

    // InterfazPasos
    QString Etapa() const override;
    void EstablecerEtapa(const QString &etapa) override;
    bool Existe(VentanaPaso ventana) const override;
    bool Cargada(VentanaPaso ventana) const override;
    void Abrir(VentanaPaso ventana) override;
    void Cerrar(VentanaPaso ventana) override;
    void Aceptar(VentanaPaso editor) override;
    void AbrirEditor(VentanaPaso editor) override;
    bool PreguntarPonderacion() override;
    void Compilar() override;
    void Aplicar(const AjustePaso &ajuste) override;
    void HabilitarImportar(bool habilitado) override;
    void OcultarPanelLateral() override;
    void OcultarFondo() override;
    void EscribirEstado(const QString &texto) override;

public slots:
    void Continuar();
    void Retroceder();
    void lblMenu_Click(int indice);

    void mnuImportarR_Click();
    void mnuImportarComp_Click();
    void mnuImportarEtapas_Click();
    void mnuExportarR_Click();
    void mnuExportarComp_Click();
    void mnuExportarEtapas_Click();
    void mnuPermitirSubcriterios_Click();
    void tlbPrincipal_ButtonClick(QAction *boton);

private:
    explicit NavegacionPrincipal(frmPrincipal *principal);
    void Conectar();
    void CrearCompuertas();

    frmPrincipal *m_principal;
    NavegacionPasos m_pasos;
    bool m_existen[9];
    // Estado que los pasos dieron a los botones de paso, antes de mirar si su ventana existe.
    bool m_continuarPaso = true;
    bool m_retrocederPaso = false;
    // Cada compuerta apagada mantiene apagadas sus acciones aunque alguien las encienda; al
    // encenderse, cada acción recupera el último estado que se le dio.
    QActionGroup *m_compuertaContinuar = nullptr;
    QActionGroup *m_compuertaRetroceder = nullptr;
    QActionGroup *m_compuertaCompilar = nullptr;
    QActionGroup *m_compuertaImprimir = nullptr;
};
