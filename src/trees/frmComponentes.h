#pragma once

#include "shell/RegistroVentanas.h"
#include "ArbolNodos.h"
#include "EdicionComponentes.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class PanelNivel;
class VistaArbol;

// Editor del árbol de componentes: componentes en el primer nivel y sus subcomponentes debajo.
// Trabaja sobre su propio árbol y lo copia al modelo al aceptar, o cuando la ventana principal
// o la compilación lo piden. Cerrarlo de otro modo pregunta antes de descartar los cambios.
class frmComponentes : public QWidget, public VentanaRegistrada {
    Q_OBJECT

public:
    static constexpr IdVentana Id = IdVentana::Componentes;
    // VentanaRegistrada
    QWidget *Widget() override { return this; }
    void Aceptar() override { cmdAceptar_Click(); }
    void CopiarAlModelo() override { LlamaLlenarComponentes(); }

    explicit frmComponentes(QWidget *parent = nullptr);
    ~frmComponentes() override;

    // El árbol de trabajo, la memoria de copiar y pegar y el número de la próxima clave.
    EdicionComponentes Edicion;
    ArbolNodos &Arbol() { return Edicion.Arbol; }
    int MaxKey() const { return Edicion.MaxKey; }

    QTreeWidget *tvwArbol;
    QTreeWidget *tvwCopia;
    std::array<PanelNivel *, 2> fmeNodos{};
    QPushButton *cmdAceptar;
    QLabel *imgLogo;

    // Cierra la ventana como lo haría el usuario; devuelve falso si contestó que no quiere
    // descartar los cambios y la ventana sigue abierta. Las órdenes que sustituyen el modelo
    // deben detenerse entonces.
    bool Cerrar() override;

    // Vuelve a llenar el árbol desde el modelo (tras importar una plantilla) y los paneles con
    // el primer nodo; las claves nuevas que vengan después no chocan con las rellenadas.
    void RellenarDesdeModelo();

    // Manejadores del árbol, públicos para poder conducirlos sin ratón.
    void tvwArbol_MouseDown(const QPoint &punto);
    void tvwArbol_MouseUp(const QPoint &punto, Qt::MouseButton boton, const QPoint &global);
    void tvwArbol_DragStart(Nodo nodo);
    void tvwArbol_DragOver(const QPoint &punto);
    void tvwArbol_DragDrop();
    void tvwArbol_KeyUp(int tecla);
    void tvwArbol_AfterLabelEdit(const QString &texto);
    // Nodo resaltado como destino mientras se arrastra, o SinNodo.
    Nodo Resaltado() const;

public slots:
    void cmdAceptar_Click();
    void LlamaLlenarComponentes();
    void GuardarArbol();
    void ActualizarCombos(Nodo nodo_test);
    void AjustarControles() {}

    void AñadirComponente(const QString &Nombre);
    void AñadirSubcomponente(const QString &Nombre);
    void InsertarAntes();
    void InsertarDespues();
    void Eliminar();
    void Copiar();
    void Pegar();
    // Empieza a editar en el sitio el nombre del nodo seleccionado.
    void Renombrar();

protected:
    void closeEvent(QCloseEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Form_Resize();
    void ConectarMenu();
    void MostrarMenu(const QPoint &global);
    void MarcarMenu();
    void EmpezarArrastre();
    void updNodos_UpClick(int indice);
    void updNodos_DownClick(int indice);
    void cbbNodos_Change(int indice, const QString &texto);
    void cbbNodos_Click(int indice);

    std::unique_ptr<VistaArbol> m_vista;
    std::unique_ptr<VistaArbol> m_vistaCopia;
    bool m_sinCambios = false;
    Nodo m_nodoSeleccionado = SinNodo;
    int m_nivelSeleccionado = 0;
    Nodo m_nodoDestino = SinNodo;
    QPoint m_puntoPulsado;
};
