#pragma once

#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolBar;
class QWidget;

// Aspecto de una entrada del menú lateral: el color y la negrita dicen si la parte está hecha,
// por hacer o abierta.
enum class AspectoMenu {
    Normal,    // color del texto de los botones, sin negrita
    Abierto,   // color del texto de los botones, en negrita: su ventana está abierta
    Pendiente, // rojo (255, 0, 0) y negrita: la parte está por hacer
    Negro,     // negro, sin negrita
};

// Ventana principal multidocumento: menús, barra de herramientas, menú lateral, botones de paso
// y barra de estado. Las ventanas de trabajo se abren dentro de ella como ventanas hijas.
// Hay una sola instancia, la principal del registro de ventanas mientras vive; al crearse da de
// alta en el registro las ventanas del programa y al destruirse las quita.
class frmPrincipal : public QMainWindow {
    Q_OBJECT

public:
    explicit frmPrincipal(QWidget *parent = nullptr);
    ~frmPrincipal() override;

    // Paso actual del diseño: "Ejes", "Resumen", "Ponderacion" o "Informe"; vacío al principio.
    QString Etapa;
    // Si el editor de funciones de valor muestra su aviso al abrirse; dura lo que la ejecución.
    bool AvisarFuncionValor = true;

    // Zona de las ventanas hijas.
    QMdiArea *mdiArea = nullptr;
    // Mete una ventana en la zona multidocumento (y en la lista de "Ve&ntana") y la muestra.
    // Antes de que se vea, `disponer` da a su marco el tamaño o el sitio que la ventana pide; la
    // ventana se abre siempre entera en el área libre: movida hacia dentro lo que sobresalga y
    // recortada a ella si es mayor, sin bajar de lo mínimo que necesita.
    QMdiSubWindow *AñadirVentanaHija(QWidget *ventana,
                                     const std::function<void(QMdiSubWindow *)> &disponer = {});
    // Área libre para las ventanas hijas, en píxeles.
    QSize TamañoInterior() const;

    // Panel lateral (oculto hasta que haya un modelo) y fondo con sus dibujos.
    QWidget *pctPrincipal = nullptr;
    QWidget *pctFondo = nullptr;

    // Las nueve etiquetas del menú lateral, de la 0 a la 8.
    QList<QLabel *> lblMenu;
    void EstablecerAspectoMenu(int indice, AspectoMenu aspecto);

    QStatusBar *stbEstado = nullptr;
    // Texto del primer panel de la barra de estado.
    void EscribirEstado(const QString &texto);
    QString TextoEstado() const;

    QToolBar *tlbPrincipal = nullptr;
    // Botón de la barra de herramientas contando desde 1 (los separadores cuentan); nulo fuera
    // de 1..15. El 5 existe pero nunca se muestra, para que los índices 8 a 13 no cambien.
    QAction *BotonBarra(int indice) const;

    QPushButton *cmdContinuar = nullptr;
    QPushButton *cmdRetroceder = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *imgLogo = nullptr;

    // Menús de la barra ("&Archivo", "&Modelo", "Ve&ntana", "Ay&uda"), sus submenús y los dos
    // menús emergentes de los editores de árbol, que no están en la barra.
    QMenu *mnuArchivo = nullptr;
    QMenu *mnuModelo = nullptr;
    QMenu *mnuImportar = nullptr;
    QMenu *mnuExportar = nullptr;
    QMenu *mnuArbolR = nullptr;
    QMenu *mnuArbolC = nullptr;
    QMenu *mnuVentana = nullptr;
    QMenu *mnuAyuda = nullptr;

    // "&Archivo"
    QAction *mnuNuevo = nullptr;
    QAction *mnuAbrir = nullptr;
    QAction *separador0_1 = nullptr;
    QAction *mnuGuardar = nullptr;
    QAction *mnuGuardarComo = nullptr;
    QAction *separador0_3 = nullptr;
    QAction *mnuVista = nullptr;
    QAction *mnuImprimir = nullptr;
    QAction *separador0_0 = nullptr;
    QAction *mnuPreferencias = nullptr;
    QAction *separador0_2 = nullptr;
    QAction *mnuSalir = nullptr;

    // "&Modelo"
    QAction *mnuImportarR = nullptr;
    QAction *mnuImportarComp = nullptr;
    QAction *mnuImportarEtapas = nullptr;
    QAction *mnuExportarR = nullptr;
    QAction *mnuExportarComp = nullptr;
    QAction *mnuExportarEtapas = nullptr;
    QAction *mnuSeparadorProyecto0 = nullptr;
    QAction *mnuPermitirSubcriterios = nullptr;
    QAction *mnuSeparadorProyecto2 = nullptr;
    QAction *mnuConfiguracionEjes = nullptr;
    QAction *mnuSeparadorProyecto1 = nullptr;
    QAction *mnuRequerimientos = nullptr;
    QAction *mnuComponentes = nullptr;
    QAction *mnuEtapas = nullptr;
    QAction *mnuSeparadorProyecto3 = nullptr;
    QAction *mnuCompilar = nullptr;
    QAction *mnuSeparadorProyecto4 = nullptr;
    QAction *mnuPropiedades = nullptr;

    // "&Arbol" (emergente del editor de requerimientos)
    QAction *mnuInsertarAntes = nullptr;
    QAction *mnuInsertarDespues = nullptr;
    QAction *mnuEliminar = nullptr;
    QAction *sepArbolR1 = nullptr;
    QAction *mnuAñadirR = nullptr;
    QAction *mnuAñadirC = nullptr;
    QAction *mnuAñadirS = nullptr;
    QAction *mnuAñadirI = nullptr;
    QAction *sepArbolR2 = nullptr;
    QAction *mnuCopiar = nullptr;
    QAction *mnuPegar = nullptr;
    QAction *sepArbolR3 = nullptr;
    QAction *mnuRenombrar = nullptr;

    // "&ArbolComp" (emergente del editor de componentes)
    QAction *mnuInsertarAntesC = nullptr;
    QAction *mnuInsertarDespuesC = nullptr;
    QAction *mnuEliminarC = nullptr;
    QAction *sepArbolC1 = nullptr;
    QAction *mnuAñadirComp = nullptr;
    QAction *mnuAñadirSc = nullptr;
    QAction *sepArbolC2 = nullptr;
    QAction *mnuCopiarC = nullptr;
    QAction *mnuPegarC = nullptr;
    QAction *sepArbolC3 = nullptr;
    QAction *mnuRenombrarC = nullptr;

    // "Ve&ntana"
    QAction *mnuOrganizar = nullptr;

    // "Ay&uda"
    QAction *mnuManual = nullptr;
    QAction *separadorAyuda_0 = nullptr;
    QAction *mnuAcercaDe = nullptr;

public slots:
    // Vuelve a disponer la ventana para el tamaño de letra de la configuración.
    void AjustarControles();

    // Órdenes del modelo y de los pasos; sus cuerpos están en frmPrincipalComandos.cpp.
    void Nuevo();
    void Abrir();
    void Guardar();
    void Compilar();
    void Imprimir();
    void Continuar();
    void Retroceder();

    // Ajusta las ventanas de paso abiertas en estado normal al área libre.
    void AjustarVentanasHijas();

signals:
    // Clic en una etiqueta del menú lateral (índice 0..8).
    void ClicMenuLateral(int indice);
    // El cierre se ha aceptado: el programa debe terminar ya.
    void Terminar();

protected:
    void showEvent(QShowEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // Nunca por debajo del tamaño de diseño, salvo en una pantalla que no da para tanto: allí
    // el mínimo deja que la ventana, con su marco, quepa en el área libre.
    void AjustarMinimoAPantalla();
    void CrearMenus();
    void CrearBarra();
    void CrearPanelLateral();
    void CrearFondo();
    void ColocarPanelLateral();
    void ActualizarMenuVentana();
    // Guardado que pide la respuesta Sí al cerrar; devuelve si el programa puede terminar.
    bool GuardarAlSalir();

    QList<QAction *> m_botones;
    QLabel *m_panelEstado = nullptr;
    QList<QAction *> m_accionesVentanas;
    // Alturas actuales de las etiquetas del menú lateral, en twips.
    QList<int> m_alturasMenu;
    // Posición de cada entrada del menú lateral con sitio de sobra, en píxeles; en un panel bajo
    // las líneas libres entre grupos se recogen.
    QList<int> m_arribaMenu;
};
