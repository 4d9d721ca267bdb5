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

// Aplica un ajuste de los controles del paso en la ventana principal: es la única vía por la
// que otras ventanas cambian los botones de paso, los elementos del menú "&Modelo" ligados al
// paso y los botones 8 a 13 de la barra. Sin ventana principal no hace nada.
void AplicarAjustePaso(const AjustePaso &ajuste);
// Cambia el paso actual ("Ejes", "Resumen", "Ponderacion", "Informe") y vuelve a mirar qué
// controles tienen ya su ventana. No escribe la barra de estado.
void EstablecerEtapaPaso(const QString &etapa);

// Une la ventana principal con la navegación por pasos y atiende sus menús y su barra de
// herramientas. Vive como hija de la ventana principal; hay una por ventana. Las ventanas de los
// pasos las conoce sólo a través del registro de ventanas (RegistroVentanas.h).
class NavegacionPrincipal final : public QObject, public InterfazPasos {
    Q_OBJECT

public:
    // Crea la navegación de la ventana y conecta sus menús, barra y menú lateral.
    static NavegacionPrincipal *Instalar(frmPrincipal *principal);
    // La navegación de la ventana, o nula si no se instaló.
    static NavegacionPrincipal *De(const frmPrincipal *principal);
    ~NavegacionPrincipal() override;

    NavegacionPasos &Pasos() { return m_pasos; }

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
    // Estado que los pasos dieron a los botones de paso, antes de mirar si su ventana existe.
    bool m_continuarPaso = true;
    bool m_retrocederPaso = false;
    // Cada compuerta apagada mantiene apagadas sus acciones aunque alguien las encienda; al
    // encenderse, cada acción recupera el último estado que se le dio.
    QActionGroup *m_compuertaContinuar = nullptr;
    QActionGroup *m_compuertaRetroceder = nullptr;
    QActionGroup *m_compuertaCompilar = nullptr;
    QActionGroup *m_compuertaImprimir = nullptr;
    // Órdenes sobre el modelo (guardarlo, los botones de la barra que abren un editor): apagadas
    // mientras no haya uno.
    QActionGroup *m_compuertaModelo = nullptr;
};
