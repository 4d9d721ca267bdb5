#pragma once

#include "shell/RegistroVentanas.h"
#include "DisposicionRequerimientos.h"
#include "EditorRequerimientos.h"

#include <QList>
#include <QWidget>

#include <memory>

class PanelNivel;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;
class VistaArbol;

// Editor del árbol de requerimientos. Trabaja sobre su propio árbol y sus datos de nodo
// (EditorRequerimientos) y los copia al modelo al aceptar, o cuando la ventana principal o la
// compilación lo piden. Cerrarlo de otro modo tras algún cambio pregunta antes de descartarlo.
class frmRequerimientos : public QWidget, public VentanaRegistrada {
    Q_OBJECT

public:
    static constexpr IdVentana Id = IdVentana::Requerimientos;
    // VentanaRegistrada
    QWidget *Widget() override { return this; }
    void Aceptar() override { cmdAceptar_Click(); }
    // Copia el árbol al modelo y sigue abierto (antes de guardar o de comprobar).
    void CopiarAlModelo() override;

    explicit frmRequerimientos(QWidget *parent = nullptr);
    ~frmRequerimientos() override;

    // Abre el editor dentro de la ventana principal, o lo activa si ya está abierto.
    static frmRequerimientos *Abrir();

    EditorRequerimientos Editor;
    ArbolNodos &Arbol() { return Editor.tvwArbol; }
    bool Cargado = false;
    int MaxKey() const { return Editor.MaxKey; }
    Nodo nodo_seleccionado() const { return Editor.nodo_seleccionado; }
    bool SinCambios() const { return Editor.SinCambios; }

    QTreeWidget *tvwArbol;
    // Paneles de los cuatro niveles (1 a 4 en las posiciones 0 a 3); el 3 es el de subcriterios.
    QList<PanelNivel *> fmeNodos;
    QPushButton *cmdFuncion;
    QPushButton *cmdAceptar;
    QFrame *fmeDescripcion;
    QLabel *lblDescripcion;
    QPlainTextEdit *txtDescripcion;
    QLabel *imgLogo;

    // Nodo cuya descripción muestra el cuadro (SinNodo: ninguno); lo escrito va sólo a él.
    Nodo NodoDescripcion() const { return m_nodoDescripcion; }
    // Nodo marcado como destino del arrastre en curso, o SinNodo.
    Nodo Resaltado() const;

    // El editor de pesos guardó en el modelo los pesos de un grupo: el editor los toma en sus
    // datos de nodo, para que su próxima copia al modelo los conserve.
    void PonderacionGuardada(const SeleccionGrupo &grupo);

    // Vuelve a llenar el árbol y todos sus datos de nodo desde el modelo (tras importar una
    // plantilla con el editor abierto).
    void RecargarDesdeModelo();

    // Elemento del control que muestra un nodo.
    QTreeWidgetItem *Elemento(Nodo nodo) const;

    // Prepara los elementos del menú contextual para el nodo bajo el puntero (o SinNodo).
    void PrepararMenuArbol(Nodo nodo);

    // Manejadores del árbol, públicos para poder conducirlos sin ratón.
    void tvwArbol_MouseDown(const QPoint &punto);
    void tvwArbol_MouseUp(const QPoint &punto, Qt::MouseButton boton, const QPoint &global);
    void tvwArbol_KeyUp(int tecla);
    void tvwArbol_AfterLabelEdit(QTreeWidgetItem *elemento);
    // Arrastre: empieza con un nodo, pasa por encima de otros y termina al soltar.
    void tvwArbol_DragStart(Nodo nodo);
    void tvwArbol_DragOver(const QPoint &punto);
    void ArrastrarSobre(Nodo nodo);
    void tvwArbol_DragDrop();

    // Paneles de nivel (nivel 1 a 4) y descripción, como si actuase el usuario.
    void cbbNodos_Change(int nivel, const QString &texto);
    void cbbNodos_Click(int nivel);
    // Resalta en el árbol el nodo elegido en una lista de nivel, sin cambiar los paneles.
    void ResaltarDesdeLista(Nodo nodo);
    void updNodos_UpClick(int nivel);
    void updNodos_DownClick(int nivel);
    void txtDescripcion_Change();

    // Coloca los controles para el tamaño actual; en estado normal no deja la ventana por
    // debajo de su tamaño mínimo.
    void Form_Resize();

public slots:
    void cmdAceptar_Click();
    void cmdFuncion_Click();
    void LlamaLlenarRequerimientos();
    void GuardarArbol();
    void ActualizarCombos(Nodo nodo_test);
    void AjustarControles();
    void EliminarSubcriteriosDelNodo(Nodo nodo_test);

    void AñadirRequerimiento(const QString &Nombre);
    void AñadirCriterio(const QString &Nombre);
    void AñadirSubcriterio(const QString &Nombre);
    void AñadirIndicador(const QString &Nombre);
    void InsertarAntes();
    void InsertarDespues();
    void Eliminar();
    void Copiar();
    void Pegar();
    void Reordenar();
    // Empieza a editar en el sitio el nombre del nodo seleccionado.
    void Renombrar();

protected:
    void closeEvent(QCloseEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CrearControles();
    // La ventana tal como la ve el usuario: su marco en la ventana principal, o ella misma.
    QWidget *Marco();
    void Disponer();
    void Colocar(const DisposicionRequerimientos &d);
    // Lo que la disposición necesita saber de la ventana: tamaños, estado y medidas de la letra.
    EntradaDisposicionRequerimientos EntradaDisposicion();
    // Si el rótulo de la función de valor no cabe en una línea con la letra actual.
    bool FuncionEnDosLineas() const;
    void EmpezarArrastre();
    PanelNivel *Panel(int nivel) const;
    void ConectarMenus();
    void ColorearMenuLateral();
    void SeguirSubcriterios();
    void SeguirImportacion();
    void TomarInstantanea();
    // Cierra, con su pregunta, el editor de funciones abierto sobre un indicador del subárbol
    // del nodo; falso si se negó.
    bool CerrarFuncionDentroDe(Nodo nodo);

    QScrollArea *m_desplazamiento = nullptr;
    QWidget *m_contenido = nullptr;
    // Pie fijo bajo lo que se desplaza: cuando la ventana es menor que su contenido, "Aceptar" y
    // el botón de la función de valor pasan a él y siguen a la vista.
    QWidget *m_pie = nullptr;
    void ColocarPie(bool enPie, int altoPie);
    std::unique_ptr<VistaArbol> m_vista;
    Nodo m_nodoDescripcion = SinNodo;
    Nodo m_candidato = SinNodo;
    bool m_arrastrando = false;
    QPoint m_puntoPulsado;
    // Sección de requerimientos del modelo tal como el editor la cargó o la escribió, para
    // notar que una importación la ha sustituido.
    ValorOpcional m_numInstantanea;
    ListaBase1<DatosRequerimiento> m_instantanea;
};
