#pragma once

#include "EdicionPesos.h"
#include "shell/RegistroVentanas.h"

#include <QDialog>
#include <QPoint>

class CasillaValor;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class RejillaPesos;

// "Matriz de pesos": ventana modal que pondera un grupo de hermanos del árbol de
// requerimientos por AHP (matriz de Saaty) o por puntuación directa, una rejilla a la vista
// cada vez. "Aceptar" escribe en el modelo las filas de la matriz, la razón, las puntuaciones,
// los pesos del método elegido y el método (EdicionPesos).
class frmPesos : public QDialog, public VentanaRegistrada {
    Q_OBJECT

public:
    // Está cargada mientras se muestra; no se abre por el registro, porque necesita un grupo.
    static constexpr IdVentana Id = IdVentana::Pesos;
    QWidget *Widget() override { return this; }

    // Pondera el grupo elegido por R, C y S (posiciones desde 1, o -1; véase SeleccionGrupo)
    // en una ventana modal sobre padre. Devuelve verdadero si "Aceptar" guardó los pesos en el
    // modelo; falso si el usuario canceló o el grupo no existe (entonces no se abre nada).
    static bool Editar(QWidget *padre, int R, int C, int S);

    explicit frmPesos(QWidget *parent = nullptr);
    ~frmPesos() override;

    // Grupo que se pondera; quien abre la ventana los pone antes de los inicializadores.
    int R = -1;
    int C = -1;
    int S = -1;
    int I = -1;

    // Leen el grupo del modelo y llenan cada rejilla.
    bool InicializarRejillaDirecto();
    void LlenarPorcentajesDirecto();
    void InicializarRejillaSaaty();

    // Abre la casilla sobre la celda actual de la rejilla visible: con el texto de la celda
    // seleccionado si el código es de 0 a 32 (el clic envía 32), o con sólo ese carácter.
    void Editar(int KeyAscii);
    // Reparte el tamaño de una rejilla entre sus filas y columnas.
    static void FormatearRejilla(RejillaPesos *rejilla);
    Q_INVOKABLE void AjustarControles() {}
    void Form_Resize();

    EdicionPesos Edicion;

    RejillaPesos *grdSaaty;
    RejillaPesos *grdDirecto;
    QGroupBox *fmePonderado;
    QRadioButton *optDirecto;
    QRadioButton *optSaaty;
    QLabel *lblConsistencia;
    QLabel *lblCR;
    QPushButton *cmdConsistencia;
    QCheckBox *chkPermitirCambios;
    QPushButton *cmdAceptar;
    QPushButton *cmdCancelar;
    QLabel *imgLogo;
    CasillaValor *txtValor;
    QTimer *tmrIntermitencia;

    // Reloj del parpadeo: el segundo actual (0 a 59). Las pruebas ponen uno propio.
    using FuncionSegundo = int (*)();
    static FuncionSegundo SegundoActual;
    static int SegundoDelSistema();

    // Verdadero tras guardar con "Aceptar".
    bool Guardado() const { return m_guardado; }

public slots:
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdConsistencia_Click();

protected:
    void closeEvent(QCloseEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void reject() override;

private:
    RejillaPesos *RejillaVisible() const;
    bool DirectoVisible() const;
    void SituarTxtValor();
    void ConfirmarDirecto();
    void ConfirmarSaaty();
    void Confirmar();
    void Descartar();
    void MoverConFlecha(int tecla);
    void AvisarRechazo(bool directo, ResultadoEntrada resultado);
    void MostrarMatriz();
    void RefrescarRazon();
    void CambiarMetodo();
    void AbrirSelector();
    void tmrIntermitencia_Timer();
    // Pregunta de la descarga: falso si el usuario decide quedarse.
    bool PreguntarAlDescargar();
    void Cerrar(bool preguntar);
    void TrasGuardar();

    // Celda y rejilla sobre las que se abrió la casilla: a ellas va lo que se confirme.
    QPoint m_celdaEditada{-1, -1};
    bool m_editandoDirecto = false;
    bool m_confirmando = false;
    bool m_guardado = false;
    bool m_cerrando = false;
    int m_segundoRecordado = -1;
};
