/*
 * Editing window for the components tree, with components on the first level and subcomponents
 * beneath them. It works on `Edicion`. A `VistaArbol` shows `Edicion.Arbol` in `tvwArbol`, and a
 * hidden second view shows `Edicion.Copia`. Two `PanelNivel` panels show the node chosen through
 * `ActualizarCombos`; their counters add or remove nodes and their combos select or rename. Mouse,
 * drag and key events reach the tree through `eventFilter`, which routes them to the `tvwArbol_*`
 * handlers; those keep `m_nodoSeleccionado` and `m_nivelSeleccionado` current before any edit
 * runs. `LlamaLlenarComponentes` writes the tree into `Modelo` and sets `m_sinCambios`, so only a
 * close without that copy asks before discarding.
 */
#include "frmComponentes.h"

#include "CambiosSecciones.h"
#include "EnlacePrincipal.h"
#include "ImagenesNodo.h"
#include "PanelNivel.h"
#include "VistaArbol.h"
#include "VistasModelo.h"
#include "model/Registros.h"
#include "platform/Mensajes.h"
#include "shell/TeclaIntro.h"
#include "shell/TextoArchivo.h"
#include "shell/frmPrincipal.h"
#include "shell/Pantalla.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

namespace {

// Marks drags started by this window, so the drag and drop handlers leave other payloads to the
// default handling. The payload carries the node number, but the drop handler uses
// `m_nodoSeleccionado` rather than reading it back.
const QString kTipoArrastre = QStringLiteral("application/x-trazalvo-componente");

// Nodo que muestra la lista de un panel, si aún está en el árbol.
Nodo NodoDelPanel(const ArbolNodos &arbol, const PanelNivel *panel)
{
    // The panel may still hold a node that has since been removed. Returning `SinNodo` then lets
    // callers skip selecting or renaming it.
    const Nodo nodo = panel->NodoMostrado();
    return arbol.Existe(nodo) ? nodo : SinNodo;
}

} // namespace

frmComponentes::frmComponentes(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmComponentes"));
    // An accepted close destroys the window, so the destructor runs right after `closeEvent` lets
    // it go.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Configuración del árbol de opciones"));
    setMinimumSize(Twips(kAnchoMinimoComponentes), Twips(kAltoMinimoComponentes));
    resize(Twips(9300), Twips(6300));
    AnunciarCargada(Id);

    tvwArbol = new QTreeWidget(this);
    tvwArbol->setObjectName(QStringLiteral("tvwArbol"));
    tvwArbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvwArbol->setItemDelegate(new DelegadoTextoArchivo(tvwArbol));
    tvwArbol->setSelectionMode(QAbstractItemView::SingleSelection);
    // Drops go to the viewport. The filter is installed on both widgets: the tree itself gets key
    // and context-menu events, while the viewport gets mouse and drag events.
    tvwArbol->viewport()->setAcceptDrops(true);
    tvwArbol->installEventFilter(this);
    tvwArbol->viewport()->installEventFilter(this);
    // Hidden view of the copy buffer, kept in step by `m_vistaCopia`.
    tvwCopia = new QTreeWidget(this);
    tvwCopia->setObjectName(QStringLiteral("tvwCopia"));
    tvwCopia->hide();

    fmeNodos[0] = new PanelNivel(1, QStringLiteral("Componentes"), PanelNivel::Marco::Con, this);
    fmeNodos[0]->lblNodo->setObjectName(QStringLiteral("Label5"));
    fmeNodos[1] = new PanelNivel(2, QStringLiteral("Subcomponentes"), PanelNivel::Marco::Con, this);
    fmeNodos[1]->lblNodo->setObjectName(QStringLiteral("Label3"));

    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setAutoDefault(false);
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    const QPixmap logo(QStringLiteral(":/shell/logo.png"));
    if (!logo.isNull())
        imgLogo->setPixmap(logo.scaled(Twips(900), Twips(900), Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation));

    // Each lambda captures the panel index, so the same handlers serve both levels: index 0 is
    // components and index 1 is subcomponents.
    for (int i = 0; i < 2; ++i) {
        PanelNivel *p = fmeNodos[static_cast<size_t>(i)];
        connect(p->updNodos, &ContadorNivel::ArribaPulsado, this, [this, i] { updNodos_UpClick(i); });
        connect(p->updNodos, &ContadorNivel::AbajoPulsado, this, [this, i] { updNodos_DownClick(i); });
        connect(p, &PanelNivel::NombreEscrito, this,
                [this, i](const QString &texto) { cbbNodos_Change(i, texto); });
        connect(p, &PanelNivel::EntradaElegida, this, [this, i] { cbbNodos_Click(i); });
        // Enter in a panel hands focus back to the tree, so the arrow keys keep driving the
        // selection.
        connect(p, &PanelNivel::IntroPulsado, this, [this] { tvwArbol->setFocus(); });
    }
    connect(cmdAceptar, &QPushButton::clicked, this, &frmComponentes::cmdAceptar_Click);
    IntroPulsaBotones(this);
    // La selección que el usuario mueve en el control pasa al árbol de trabajo.
    connect(tvwArbol, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *actual) {
        // The view does not exist yet while the controls are being built, so selection changes are
        // ignored until it is created.
        if (m_vista)
            Edicion.Arbol.Seleccionar(m_vista->NodoDe(actual));
    });
    // Every item change is treated as the end of an in-place rename and applied to the editor's
    // selected node.
    connect(tvwArbol, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem *elemento, int) { tvwArbol_AfterLabelEdit(elemento->text(0)); });

    // Carga.
    OcultarFondoPrincipal();
    MarcarMenuLateral(kMenuComponentes, MarcaMenu::Abierto);
    // The views are created before `Cargar` fills the trees, so they pick up every node it adds.
    m_vista = std::make_unique<VistaArbol>(Edicion.Arbol, tvwArbol);
    m_vista->EstablecerImagenes(ImagenesComponentes());
    m_vistaCopia = std::make_unique<VistaArbol>(Edicion.Copia, tvwCopia);
    m_vistaCopia->EstablecerImagenes(ImagenesComponentes());
    move(0, 0);
    Edicion.Cargar(Modelo);
    // With an empty tree both combos stay disabled until a counter's up button adds a node and
    // re-enables them.
    if (Edicion.Arbol.Cantidad() > 0) {
        Edicion.Arbol.Seleccionar(Edicion.Arbol.Primero());
        ActualizarCombos(Edicion.Arbol.Primero());
    } else {
        ActualizarCombos(SinNodo);
        for (PanelNivel *p : fmeNodos)
            p->cbbNodos->setEnabled(false);
    }
    // Until the tree is copied to the model, closing asks before discarding.
    m_sinCambios = false;
    ConectarMenu();
    Form_Resize();
}

frmComponentes::~frmComponentes()
{
    // Los controles aún vivos no deben avisar a un editor a medio destruir.
    disconnect(tvwArbol, nullptr, this, nullptr);
    // Las vistas dejan de observar los árboles antes de que los controles desaparezcan.
    m_vista.reset();
    m_vistaCopia.reset();
    AnunciarCerrada();
}

// Without a main window no menu action is connected. The connections made here are undone in
// `closeEvent`.
void frmComponentes::ConectarMenu()
{
    frmPrincipal *p = VentanaPrincipal();
    if (!p)
        return;
    connect(p->mnuAñadirComp, &QAction::triggered, this,
            [this] { AñadirComponente(EdicionComponentes::NombreComponente()); });
    connect(p->mnuAñadirSc, &QAction::triggered, this,
            [this] { AñadirSubcomponente(EdicionComponentes::NombreSubcomponente()); });
    connect(p->mnuInsertarAntesC, &QAction::triggered, this, &frmComponentes::InsertarAntes);
    connect(p->mnuInsertarDespuesC, &QAction::triggered, this, &frmComponentes::InsertarDespues);
    connect(p->mnuEliminarC, &QAction::triggered, this, &frmComponentes::Eliminar);
    connect(p->mnuCopiarC, &QAction::triggered, this, &frmComponentes::Copiar);
    connect(p->mnuPegarC, &QAction::triggered, this, &frmComponentes::Pegar);
    connect(p->mnuRenombrarC, &QAction::triggered, this, &frmComponentes::Renombrar);
}

// The side menu mark is Done when the tree has nodes and Pending when it is empty.
void frmComponentes::MarcarMenu()
{
    MarcarMenuLateral(kMenuComponentes,
                      Edicion.Arbol.Cantidad() > 0 ? MarcaMenu::Hecho : MarcaMenu::Pendiente);
}

// ---- Intercambio con el modelo y cierre ----

void frmComponentes::cmdAceptar_Click()
{
    // After the copy `m_sinCambios` is true, so the close below does not ask for confirmation.
    MarcarMenu();
    LlamaLlenarComponentes();
    // El resumen, la ponderación y el informe cargados vuelven a leer el modelo, en ese orden.
    Registro().Refrescar(ParteModelo::Componentes);
    CerrarVentanaHija(this);
}

void frmComponentes::LlamaLlenarComponentes()
{
    // Lo que el editor deja en el modelo es un cambio del modelo si difiere de lo que había.
    const ValorOpcional numAntes = Modelo.NumComponentes;
    const auto antes = Modelo.Componentes;
    LlenarComponentes(Edicion.Arbol, Modelo);
    if (!MismosComponentes(Modelo.NumComponentes, Modelo.Componentes, numAntes, antes))
        Modelo.Modificado = true;
    // Lo copiado ya está en el modelo (también cuando lo copia un guardado): cerrar el editor
    // no tiene nada que descartar.
    m_sinCambios = true;
}

// An empty tree leaves the side menu mark as it was instead of setting it to Pending.
void frmComponentes::GuardarArbol()
{
    if (Edicion.Arbol.Cantidad() > 0)
        MarcarMenuLateral(kMenuComponentes, MarcaMenu::Hecho);
    LlamaLlenarComponentes();
}

// Returns `false` when the user refuses to discard in `closeEvent`, which ignores the close event.
bool frmComponentes::Cerrar() { return CerrarVentanaHija(this); }

void frmComponentes::RellenarDesdeModelo()
{
    // The keys are not shown in the node texts. The panels are rebuilt from the first node, and
    // `m_sinCambios` is left as it was.
    LlenarArbolComponentes(Edicion.Arbol, Modelo, false);
    ActualizarCombos(Edicion.Arbol.Primero());
}

void frmComponentes::closeEvent(QCloseEvent *evento)
{
    // Skipped after `LlamaLlenarComponentes`, since nothing remains to discard.
    if (!m_sinCambios) {
        const auto respuesta = Mensajes::Mostrar(
            QStringLiteral("Está seguro que quiere descartar los cambios realizados en el árbol de "
                           "componentes?"),
            Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta,
            QStringLiteral("ORVEX TRAZALVO: cerrar componentes"));
        if (respuesta != Mensajes::Respuesta::Si) {
            // Ignoring the event keeps the window open and makes `Cerrar` report failure.
            evento->ignore();
            return;
        }
    }
    MarcarMenu();
    // Cerrado, aunque aún no destruido, ya no atiende el menú emergente de la ventana principal.
    if (frmPrincipal *p = VentanaPrincipal()) {
        // Drops every connection from the popup menu's actions to this window.
        for (QAction *accion : p->mnuArbolC->actions())
            disconnect(accion, nullptr, this, nullptr);
    }
    AnunciarCerrada();
    evento->accept();
}

// ---- Paneles de nivel ----

void frmComponentes::ActualizarCombos(Nodo nodo_test)
{
    // `CalcularPaneles` derives the contents of both level panels from one node; the panels then
    // show that data in order.
    const auto datos = CalcularPaneles(Edicion.Arbol, nodo_test);
    for (size_t i = 0; i < 2; ++i)
        fmeNodos[i]->Mostrar(datos[i]);
}

void frmComponentes::cbbNodos_Change(int indice, const QString &texto)
{
    // Renames the node shown by the panel while the user types, selecting it first so the tree
    // follows the panel.
    const Nodo nodo = NodoDelPanel(Edicion.Arbol, fmeNodos[static_cast<size_t>(indice)]);
    if (nodo == SinNodo)
        return;
    Edicion.Arbol.Seleccionar(nodo);
    Edicion.Arbol.CambiarTexto(nodo, RecortarNombre(texto));
}

void frmComponentes::cbbNodos_Click(int indice)
{
    const Nodo nodo = NodoDelPanel(Edicion.Arbol, fmeNodos[static_cast<size_t>(indice)]);
    if (nodo != SinNodo)
        Edicion.Arbol.Seleccionar(nodo);
    tvwArbol->setFocus();
}

void frmComponentes::updNodos_UpClick(int indice)
{
    // Index 0 adds a top-level component. Index 1 adds a subcomponent under the current selection,
    // which may add nothing.
    if (indice == 0)
        AñadirComponente(EdicionComponentes::NombreComponente());
    else
        AñadirSubcomponente(EdicionComponentes::NombreSubcomponente());
    fmeNodos[static_cast<size_t>(indice)]->cbbNodos->setEnabled(true);
    Modelo.Modificado = true;
    tvwArbol->setFocus();
}

void frmComponentes::updNodos_DownClick(int indice)
{
    PanelNivel *p = fmeNodos[static_cast<size_t>(indice)];
    // Runs only when the counter value is not negative.
    if (p->updNodos->value() + 1 > 0) {
        const Nodo nodo = NodoDelPanel(Edicion.Arbol, p);
        // Sin un nodo que quitar no se elimina lo que estuviera seleccionado en otro nivel.
        if (nodo != SinNodo) {
            Edicion.Arbol.Seleccionar(nodo);
            Eliminar();
        }
    }
    // `Eliminar` has already refreshed the panels, so a count of "0" means this level is empty and
    // its combo is disabled.
    if (p->lblNumNodos->text() == QLatin1String("0"))
        p->cbbNodos->setEnabled(false);
    Modelo.Modificado = true;
    tvwArbol->setFocus();
}

// ---- Órdenes de edición ----

void frmComponentes::AñadirComponente(const QString &Nombre)
{
    const Nodo nuevo = Edicion.AñadirComponente(Nombre);
    Modelo.Modificado = true;
    // The panels are rebuilt around the new node, so they show its level.
    ActualizarCombos(nuevo);
}

void frmComponentes::AñadirSubcomponente(const QString &Nombre)
{
    // Records the selection that the new subcomponent is added under. A `SinNodo` result leaves
    // the model flag and the panels untouched.
    m_nodoSeleccionado = Edicion.Arbol.Seleccionado();
    const Nodo nuevo = Edicion.AñadirSubcomponente(Nombre);
    if (nuevo == SinNodo)
        return;
    Modelo.Modificado = true;
    ActualizarCombos(nuevo);
}

void frmComponentes::InsertarAntes()
{
    m_nodoSeleccionado = Edicion.Arbol.Seleccionado();
    // `true` inserts before the selection and `false` inserts after it. The model is marked
    // modified only when a node was created.
    if (Edicion.Insertar(true) != SinNodo)
        Modelo.Modificado = true;
}

void frmComponentes::InsertarDespues()
{
    m_nodoSeleccionado = Edicion.Arbol.Seleccionado();
    if (Edicion.Insertar(false) != SinNodo)
        Modelo.Modificado = true;
}

void frmComponentes::Eliminar()
{
    m_nodoSeleccionado = Edicion.Arbol.Seleccionado();
    bool quitar = Edicion.Arbol.Existe(m_nodoSeleccionado);
    // Only a node with children needs confirmation. Answering No passes `false` to
    // `Edicion.Eliminar`.
    if (quitar && Edicion.Arbol.NumHijos(m_nodoSeleccionado) > 0) {
        quitar = Mensajes::Mostrar(QStringLiteral("El elemento selecionado tiene uno o más subnodos. "
                                                  "Está seguro que quiere eliminarlo?"),
                                   Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta,
                                   QStringLiteral("ORVEX TRAZALVO: eliminar nodo"))
                 == Mensajes::Respuesta::Si;
    }
    const Nodo vecino = Edicion.Eliminar(quitar);
    // Clears a removed node from `m_nodoSeleccionado`; otherwise a later mouse move could start a
    // drag from a node that no longer exists.
    if (!Edicion.Arbol.Existe(m_nodoSeleccionado))
        m_nodoSeleccionado = SinNodo;
    Modelo.Modificado = true;
    // The panels move to the neighbour node returned by the removal.
    ActualizarCombos(vecino);
}

void frmComponentes::Copiar()
{
    // Paste is enabled in the menu only after a copy that succeeded.
    if (!Edicion.Copiar())
        return;
    if (VentanaPrincipal())
        VentanaPrincipal()->mnuPegarC->setEnabled(true);
}

void frmComponentes::Pegar()
{
    if (!Edicion.Pegar())
        return;
    Modelo.Modificado = true;
    // Las claves se han renumerado: los paneles se rehacen para no guardar claves viejas.
    ActualizarCombos(Edicion.Arbol.Seleccionado());
}

void frmComponentes::Renombrar()
{
    // Starts editing in place even though edit triggers are off. The new name returns through
    // `itemChanged`, and nothing happens when the selection has no item.
    if (QTreeWidgetItem *e = m_vista->Elemento(Edicion.Arbol.Seleccionado()))
        tvwArbol->editItem(e, 0);
}

// ---- Ratón, teclado, arrastre y edición de nombres ----

void frmComponentes::tvwArbol_MouseDown(const QPoint &punto)
{
    // Records the node under the press, so a later move can start a drag from it. A press on empty
    // space gives `SinNodo`, and no drag starts.
    m_nodoSeleccionado = m_vista->NodoEn(punto);
}

void frmComponentes::tvwArbol_MouseUp(const QPoint &punto, Qt::MouseButton boton,
                                      const QPoint &global)
{
    // The clicked node becomes the editor's selection, level and panel subject. A click on empty
    // space selects `SinNodo`.
    m_nodoSeleccionado = m_vista->NodoEn(punto);
    Edicion.Arbol.Seleccionar(m_nodoSeleccionado);
    m_nivelSeleccionado = NivelNodo(Edicion.Arbol, m_nodoSeleccionado);
    ActualizarCombos(m_nodoSeleccionado);
    if (boton == Qt::RightButton)
        MostrarMenu(global);
}

void frmComponentes::MostrarMenu(const QPoint &global)
{
    frmPrincipal *p = VentanaPrincipal();
    if (!p)
        return;
    // `MenuComponentes` decides which entries are visible from the selected level and the level of
    // the copied content. The delete text is set only when that entry is visible.
    const EstadoMenuComponentes m = MenuComponentes(m_nivelSeleccionado, Edicion.NivelCopia());
    p->mnuInsertarAntesC->setVisible(m.InsertarAntes);
    p->mnuInsertarDespuesC->setVisible(m.InsertarDespues);
    p->mnuEliminarC->setVisible(m.Eliminar);
    if (m.Eliminar)
        p->mnuEliminarC->setText(m.TextoEliminar);
    p->sepArbolC1->setVisible(m.Separador1);
    p->mnuAñadirComp->setVisible(m.AñadirComponente);
    p->mnuAñadirSc->setVisible(m.AñadirSubcomponente);
    p->sepArbolC2->setVisible(m.Separador2);
    p->mnuCopiarC->setVisible(m.Copiar);
    p->mnuPegarC->setVisible(m.Pegar);
    p->mnuPegarC->setEnabled(m.PegarHabilitado);
    p->sepArbolC3->setVisible(m.Separador3);
    p->mnuRenombrarC->setVisible(m.Renombrar);
    // `popup` does not block, so the chosen action runs later through the connections made in
    // `ConectarMenu`.
    p->mnuArbolC->popup(global);
}

void frmComponentes::tvwArbol_DragStart(Nodo nodo)
{
    m_nodoSeleccionado = nodo;
    m_nivelSeleccionado = NivelNodo(Edicion.Arbol, nodo);
    // Resetting the destination makes the first drag-over always evaluate the node under the
    // cursor.
    m_nodoDestino = SinNodo;
}

Nodo frmComponentes::Resaltado() const { return m_vista ? m_vista->Resaltado() : SinNodo; }

void frmComponentes::tvwArbol_DragOver(const QPoint &punto)
{
    const Nodo bajo = m_vista->NodoEn(punto);
    // The drop target is re-evaluated only when the cursor reaches a different node.
    if (bajo == m_nodoDestino)
        return;
    m_nodoDestino = bajo;
    // Only nodes that `PuedeSoltar` accepts for the dragged level are highlighted, so `Resaltado`
    // is either a valid target or `SinNodo`.
    m_vista->ResaltarDestino(Edicion.PuedeSoltar(m_nivelSeleccionado, bajo) ? bajo : SinNodo);
    Modelo.Modificado = true;
}

void frmComponentes::tvwArbol_DragDrop()
{
    // Without a highlighted target the drop moves nothing, but the destination is still reset and
    // the panels refreshed.
    if (const Nodo destino = m_vista->Resaltado(); destino != SinNodo) {
        Edicion.Soltar(m_nodoSeleccionado, destino);
        m_vista->ResaltarDestino(SinNodo);
        Modelo.Modificado = true;
    }
    m_nodoDestino = SinNodo;
    ActualizarCombos(m_nodoSeleccionado);
}

void frmComponentes::EmpezarArrastre()
{
    // Records the dragged node and its level before the drag begins.
    tvwArbol_DragStart(m_nodoSeleccionado);
    auto *arrastre = new QDrag(tvwArbol);
    auto *datos = new QMimeData;
    datos->setData(kTipoArrastre, QByteArray::number(m_nodoSeleccionado));
    arrastre->setMimeData(datos);
    const QPixmap icono(QStringLiteral(":/shell/barra/componentes.png"));
    arrastre->setPixmap(icono.isNull() ? style()->standardIcon(QStyle::SP_ArrowRight).pixmap(16, 16)
                                       : icono.scaled(24, 24, Qt::KeepAspectRatio));
    // `exec` blocks until the drag ends; drag-over and drop events arrive meanwhile through
    // `eventFilter`.
    arrastre->exec(Qt::MoveAction);
    // Clears any highlight left by a drag that ended outside a valid target.
    m_vista->ResaltarDestino(SinNodo);
}

void frmComponentes::tvwArbol_KeyUp(int tecla)
{
    switch (tecla) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // The arrow key has already moved the current item, and `currentItemChanged` has passed it
        // to `Edicion.Arbol`, so the selection is read back from there.
        m_nodoSeleccionado = Edicion.Arbol.Seleccionado();
        m_nivelSeleccionado = NivelNodo(Edicion.Arbol, m_nodoSeleccionado);
        ActualizarCombos(m_nodoSeleccionado);
        break;
    case Qt::Key_Delete:
        Eliminar();
        Modelo.Modificado = true;
        break;
    case Qt::Key_F2:
        Renombrar();
        Modelo.Modificado = true;
        break;
    default:
        break;
    }
}

void frmComponentes::tvwArbol_AfterLabelEdit(const QString &texto)
{
    Modelo.Modificado = true;
    const Nodo seleccionado = Edicion.Arbol.Seleccionado();
    // The trimmed text goes to the editor's selected node, and the panels are rebuilt so the combo
    // shows the new name.
    Edicion.Arbol.CambiarTexto(seleccionado, RecortarNombre(texto));
    ActualizarCombos(seleccionado);
    tvwArbol->setFocus();
}

bool frmComponentes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == tvwArbol->viewport()) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress: {
            auto *e = static_cast<QMouseEvent *>(evento);
            // The press point is kept for measuring the drag threshold.
            m_puntoPulsado = e->position().toPoint();
            tvwArbol_MouseDown(m_puntoPulsado);
            break;
        }
        case QEvent::MouseMove: {
            auto *e = static_cast<QMouseEvent *>(evento);
            // A drag starts when the left button is held, a node was under the press, and the
            // Manhattan distance reaches `startDragDistance`. For example, with a distance of 10,
            // a move of 6 right and 5 down (11) starts a drag.
            if ((e->buttons() & Qt::LeftButton) && m_nodoSeleccionado != SinNodo
                && (e->position().toPoint() - m_puntoPulsado).manhattanLength()
                       >= QApplication::startDragDistance()) {
                EmpezarArrastre();
                // Consumes the move, so the tree does not also treat it as a selection drag.
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto *e = static_cast<QMouseEvent *>(evento);
            // El control aplica antes su propia selección; después manda la del editor.
            tvwArbol->viewport()->removeEventFilter(this);
            QApplication::sendEvent(tvwArbol->viewport(), evento);
            tvwArbol->viewport()->installEventFilter(this);
            tvwArbol_MouseUp(e->position().toPoint(), e->button(),
                             e->globalPosition().toPoint());
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *e = static_cast<QDragMoveEvent *>(evento);
            // Foreign drag payloads are left to the default handling.
            if (!e->mimeData()->hasFormat(kTipoArrastre))
                return false;
            tvwArbol_DragOver(e->position().toPoint());
            e->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *e = static_cast<QDropEvent *>(evento);
            if (!e->mimeData()->hasFormat(kTipoArrastre))
                return false;
            tvwArbol_DragDrop();
            e->acceptProposedAction();
            return true;
        }
        default:
            break;
        }
    } else if (objeto == tvwArbol && EsPeticionMenuTeclado(evento)) {
        QPoint punto;
        // A keyboard menu request opens the menu at the selected item as if it were right-clicked.
        // The event is consumed even when nothing is selected.
        if (m_vista->PuntoDelSeleccionado(punto))
            tvwArbol_MouseUp(punto, Qt::RightButton, tvwArbol->viewport()->mapToGlobal(punto));
        return true;
    } else if (objeto == tvwArbol && evento->type() == QEvent::KeyPress) {
        auto *e = static_cast<QKeyEvent *>(evento);
        // The copy shortcut is taken here, before the tree handles the key.
        if (e->matches(QKeySequence::Copy)) {
            Copiar();
            return true;
        }
    } else if (objeto == tvwArbol && evento->type() == QEvent::KeyRelease) {
        auto *e = static_cast<QKeyEvent *>(evento);
        // Auto-repeat releases are skipped, so a held Delete or F2 acts once when the key is let
        // go.
        if (!e->isAutoRepeat())
            tvwArbol_KeyUp(e->key());
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---- Disposición ----

void frmComponentes::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    tvwArbol->setFocus();
}

void frmComponentes::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    Form_Resize();
}

void frmComponentes::Form_Resize()
{
    // `DisponerComponentes` is told whether the window is neither minimized nor maximized.
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    // Las medidas del diseño están en twips: se pasa el tamaño actual a esa unidad.
    const int pixelesPorPulgada = Twips(1440);
    const DisposicionComponentes d = DisponerComponentes(width() * 1440 / pixelesPorPulgada,
                                                         height() * 1440 / pixelesPorPulgada, normal);
    tvwArbol->setGeometry(Twips(d.arbol.x), Twips(d.arbol.y), Twips(d.arbol.ancho),
                          Twips(d.arbol.alto));
    // The panels have fixed tops and sizes; only their left edge comes from the layout.
    fmeNodos[0]->setGeometry(Twips(d.izquierdaPaneles), Twips(150), Twips(4455), Twips(1935));
    fmeNodos[1]->setGeometry(Twips(d.izquierdaPaneles), Twips(2250), Twips(4455), Twips(1935));
    cmdAceptar->setGeometry(Twips(d.izquierdaAceptar), Twips(d.arribaAceptar), Twips(1575),
                            Twips(495));
    imgLogo->setGeometry(Twips(480), Twips(d.arribaLogo), Twips(900), Twips(900));
}
