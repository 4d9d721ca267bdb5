#pragma once

#include "DibujoFuncion.h"
#include "ReglasParametros.h"

#include "model/Registros.h"
#include "shell/RegistroVentanas.h"
#include "trees/ArbolNodos.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

class CapasSuperpuestas;
class Flechas;
class PanelOptativos;
class PanelPuntuacion;
class GraficaFuncion;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableWidget;
class QToolButton;
class frmRequerimientos;
struct DatosNodo;

// Editor de la función de valor de un indicador. Lo abre el botón de función de valor del
// editor de requerimientos sobre el indicador seleccionado (modal) o una línea "FunVal" de la
// lista de la comprobación (sin modal); trabaja sobre los controles y sólo al aceptar escribe la
// función en el dato de ese indicador (y marca el modelo y el editor de requerimientos como
// cambiados). El indicador se guarda por su nodo, nunca por su posición: lo que lo quita o
// sustituye en el editor de requerimientos cierra antes esta ventana, con su pregunta. La
// función llega al modelo cuando el editor de requerimientos copia su árbol.
//
// Lo escrito en los cuadros se comprueba al confirmarlo (al salir del cuadro, con Intro o con
// las flechas), no tecla a tecla. Lo que escribe el propio programa en un cuadro pasa por la
// misma regla al momento, como si lo confirmase el usuario; mientras se carga no hay mensajes.
//
// Las partes de puntuación, de subindicadores optativos y de plantillas se completan en sus
// propios archivos a través de los ganchos declarados al final.
class frmFuncionValor : public QDialog, public VentanaRegistrada {
    Q_OBJECT

public:
    static constexpr IdVentana Id = IdVentana::FuncionValor;
    QWidget *Widget() override { return this; }
    // Cierra como el usuario: con la pregunta si hay valores sin aceptar.
    bool Cerrar() override;

    // Abre el editor, modal, sobre el indicador seleccionado del editor de requerimientos
    // cargado, con el dato de su nodo (que ese editor acaba de darle si no lo tenía).
    static void AbrirDesdeRequerimientos();
    // Si la ventana edita la función de un indicador del árbol de ese editor que está en el
    // subárbol del nodo (el propio nodo o uno de sus descendientes).
    bool EditaDentroDe(const frmRequerimientos *editor, Nodo nodo) const;
    // El botón de función de valor del editor de requerimientos pulsado sobre el indicador nodo
    // con esta ventana ya abierta: la trae al frente y, si edita otro indicador, dice cuál.
    void PedidaDeNuevo(const frmRequerimientos *editor, Nodo nodo);

    explicit frmFuncionValor(QWidget *parent = nullptr);
    ~frmFuncionValor() override;

    // Variables públicas.
    bool ConfirmarReduccionIntervalos = true;
    bool AceptarReduccionIntervalos = false;
    QString Indicador;
    double C = 0.0;
    double K = 0.0;
    double P = 0.0;
    double XMin = 0.0;
    double XMax = 0.0;
    bool FVOptativos = false;

    // Carga (Form_Load) sobre una función y activación (Form_Activate).
    void Form_Load(const DatosFuncionValor &funcion);
    void Form_Activate();

    // --- Controles ---
    QComboBox *cbbTipoFuncionPrimaria;
    QCheckBox *chkOptativos;
    QPushButton *cmdCargar;
    QPushButton *cmdGuardar;
    QPushButton *cmdCancelar;
    QPushButton *cmdAceptar;
    QTabBar *tspSeleccion;
    QWidget *pctFondoGrafica;
    QWidget *pctTablas;   // página de los elementos de puntuación (se llena en su archivo)
    QWidget *pctError;
    QWidget *pctOptativos; // panel de subindicadores optativos (se llena en su archivo)
    QLabel *lblError;

    // Límites de validez y puntos de satisfacción.
    QLineEdit *txtMin;
    QLineEdit *txtMax;
    QCheckBox *chkMinUsuario;
    QCheckBox *chkMaxUsuario;
    QLineEdit *txtMinRef;
    QLineEdit *txtMaxRef;
    QCheckBox *chkAjustarMinRef;
    QCheckBox *chkAjustarMaxRef;
    QCheckBox *chkMinRefUsuario;
    QCheckBox *chkMaxRefUsuario;
    QLabel *lblMinRef;
    QLabel *lblMaxRef;
    QLineEdit *txtUnidades;

    // Gráfica viva.
    GraficaFuncion *pctGrafica;
    QString lblMinimo = TextoDisenoMinimo;
    QString lblMaximo = TextoDisenoMaximo;

    // Parámetros de la continua.
    QGroupBox *fmeContinua;
    QLineEdit *txtC;
    QLineEdit *txtK;
    QLineEdit *txtP;
    Flechas *updC;
    Flechas *updK;
    Flechas *updP;
    QLabel *lblLimitesC;
    QLabel *lblLimitesK;
    QLabel *lblLimitesP;
    QList<QToolButton *> cmdFuncion;

    // Intervalos de la escalón.
    QGroupBox *fmeEscalon;
    QTableWidget *grdIntervalos;
    QLabel *lblIntervalos;
    Flechas *updIntervalos;
    QLineEdit *txtValor;

    // --- Procedimientos públicos ---
    // Comprueba un límite de validez ("MIN" o "MAX") con el tipo dado; muestra el fallo, vacía el
    // límite y devuelve verdadero si lo hay.
    bool ErrorLimites(const QString &tipoFuncion, const QString &limite);
    // Verdadero (tras su mensaje) si una función escalón no llega a 0 y a 1.
    bool ErrorMinMax();
    // Verdadero (tras su mensaje, con el foco en el intervalo) si la lista entera de intervalos
    // de una función escalón no es correcta: solapes, huecos, intervalos al revés o incompletos y
    // límites que no encajan, aunque cada celda pasara su comprobación al escribirla.
    bool ErrorListaIntervalos();
    // Abre el cuadro flotante de edición sobre la celda actual de una rejilla: con la tecla
    // escrita si es imprimible, o con el texto de la celda, entero seleccionado.
    void Editar(QTableWidget *rejilla, QLineEdit *Edit, QChar KeyAscii);
    // Regla del recuento de una rejilla del editor: el recuento pasa a n (0 a 1000); al bajar
    // pregunta antes con frmConfirmacion (mientras ConfirmarReduccionIntervalos) y, si se cancela,
    // repone el recuento anterior. Vale para todas las rejillas con recuento.
    void CambiarRecuento(QTableWidget *rejilla, QLabel *etiqueta, int n);
    // Filas de datos de una rejilla (celdas desde la columna 0) y su escritura.
    static QList<QStringList> FilasRejilla(const QTableWidget *rejilla);
    static void EscribirFilasRejilla(QTableWidget *rejilla, const QList<QStringList> &filas);
    // Deja una rejilla sin filas de datos: la fila de relleno " -" y deshabilitada.
    static void DejarRelleno(QTableWidget *rejilla);
    static bool MuestraRelleno(const QTableWidget *rejilla);
    void ActualizarPuntosReferencia();
    // En una escalón, los puntos de satisfacción pasan a ser los que imponen sus intervalos
    // (PuntosDeEscalones), y con ellos el rango de la gráfica; sin intervalos legibles quedan
    // como estaban.
    void DerivarPuntosEscalon();
    // Sin avisarSinDatos, una gráfica sin datos no abre su aviso (mientras se teclea).
    void DibujarGrafica(bool avisarSinDatos = true);
    bool PuntuacionVacia() const;

    // Intercambio entre la función y los controles.
    void CargarFuncionEnControles(const DatosFuncionValor &funcion);
    void GuardarControlesEnFuncion(DatosFuncionValor &funcion);

    // Eligen una entrada de la lista de tipos o marcan la casilla de optativos desde el programa,
    // con su manejo, como si lo hiciera el usuario.
    void ElegirTipo(int indice);
    void MarcarOptativos(bool marcada);

public slots:
    void AjustarControles() {}
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cbbTipoFuncionPrimaria_Click();
    void chkOptativos_Click();
    void tspSeleccion_Click();

protected:
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CrearControles();
    QWidget *CrearPaginaGrafica();
    QGroupBox *CrearMarcoContinua(QWidget *padre);
    QGroupBox *CrearMarcoEscalon(QWidget *padre);
    void Conectar();
    void PrepararRejillas();
    void ElegirPrimeraSiNinguna();
    void SeleccionarPestana(int indice);
    // Muestra un aviso anidado (que no es un cuadro de mensaje) y después la activación.
    void TrasVentanaAnidada();

    // Parámetros (ParametrosFuncionValor.cpp).
    QLineEdit *Caja(Parametro p) const;
    double &Ultimo(Parametro p);
    void EscribirParametro(Parametro p, const QString &texto);
    void ReglaParametro(Parametro p);
    void ConfirmarParametro(Parametro p, bool alSalir);
    void ConfirmarParametrosPendientes();
    void PulsarFlechaParametro(Parametro p, bool arriba);
    void cmdFuncion_Click(int indice);
    void ActualizarLimitesParametros();

    // Límites y puntos (LimitesFuncionValor.cpp).
    void ReglaLimiteAlSalir(bool superior);
    void EscribirPunto(bool maximo, const QString &texto);
    void ReglaCambioPunto(bool maximo);
    void ReglaPuntoAlSalir(bool maximo);
    void ConfirmarPunto(bool maximo);
    void chkRefUsuario_Click(bool maximo);
    void chkAjustarRef_Click(bool maximo);
    void MarcarCasilla(QCheckBox *casilla, bool marcada);

    // Intervalos (IntervalosFuncionValor.cpp).
    void grdIntervalos_LeaveCell();
    bool TeclaCuadroIntervalo(int tecla);
    bool TeclaRejillaIntervalos(class QKeyEvent *tecla);
    void PulsarFlechaIntervalos(bool arriba);
    bool PreguntarReduccion();

public:
    // Celdas de datos de la rejilla de intervalos, tal como se ven.
    QList<struct CeldasIntervalo> FilasIntervalos() const;

    // --- Puntuación (PanelPuntuacion.cpp), optativos (PanelOptativos.cpp) y plantillas
    // (PlantillasFuncion.cpp) ---
    PanelPuntuacion *panelPuntuacion = nullptr;
    PanelOptativos *panelOptativos = nullptr;
    // Abre, modal, la segunda ventana (FVOptativos) sobre la función del optativo actual.
    void AbrirFuncionOptativa();
    // En la segunda ventana: la fila del optativo cuya copia de trabajo edita.
    int FilaOptativa = 0;
    void CrearPanelPuntuacion();
    void CargarPuntuacionEnControles(const DatosFuncionValor &funcion);
    void GuardarPuntuacionEnFuncion(DatosFuncionValor &funcion);
    void CrearPanelOptativos();
    void CargarOptativosEnControles(const DatosFuncionValor &funcion);
    void GuardarOptativosEnFuncion(DatosFuncionValor &funcion);
    void CargarOptativaEnControles();
    void GuardarControlesEnOptativa();
    void cmdCargar_Click();
    void cmdGuardar_Click();

private:
    bool m_cargando = false;
    bool m_aceptado = false;
    bool ModificadoAlAbrir = false;
    // La segunda ventana ya cargó la copia de trabajo de su optativo.
    bool m_optativaCargada = false;
    // Indicador editado: el editor de requerimientos que abrió la ventana, su nodo en el árbol
    // de ese editor y el llenado del árbol en que se abrió (un árbol vuelto a llenar da los
    // mismos identificadores a otros nodos).
    QPointer<frmRequerimientos> m_editor;
    Nodo m_nodo = SinNodo;
    int m_vaciados = 0;
    // El dato del indicador editado, o nulo si ya no está en el árbol en que se abrió.
    DatosNodo *DatoEditado() const;
    // Las funciones que se cargaron en los controles, en orden: la del indicador al abrir y cada
    // plantilla que trajo "Cargar". Un valor que sigue mostrándose como lo dejó una de ellas (la
    // última que lo hace) se guarda como ella lo traía, con las millonésimas del archivo.
    QList<DatosFuncionValor> m_funcionesCargadas;

    LimitesParametros m_limites;
    double m_ultimo[3] = {0.0, 0.0, 0.0};
    bool m_auto[3] = {false, false, false};
    QString m_marcaForma[4];
    QString MinRefAnterior;
    QString MaxRefAnterior;
    // Una regla al salir de un cuadro está en curso: los cambios de foco que provoca no lanzan
    // otra.
    bool m_enRegla = false;
    // Tipo cuyos paneles, etiquetas y gráfica se muestran.
    QString m_tipoMostrado;
    bool m_validandoFlecha = false;
};
