#include "frmRequerimientos.h"

#include "CambiosSecciones.h"
#include "DisposicionRequerimientos.h"
#include "NivelesRequerimientos.h"
#include "ImagenesNodo.h"
#include "PanelNivel.h"
#include "VistaArbol.h"
#include "VistasModelo.h"
#include "platform/Mensajes.h"
#include "shell/TeclaIntro.h"
#include "shell/AjustarFuentes.h"
#include "shell/Configuracion.h"
#include "shell/Pantalla.h"
#include "shell/RotulosLegibles.h"
#include "shell/TextoArchivo.h"
#include "shell/frmPrincipal.h"
#include "valuefunctions/frmFuncionValor.h"
#include "weighting/GrupoPesos.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextDocument>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

const QString kTipoArrastre = QStringLiteral("application/x-trazalvo-requerimiento");
const QString kRotuloFuncion = QStringLiteral("Función de valor / Indicadores optativos");

QRect Rect(const CajaTwips &c) { return Twips(c.x, c.y, c.ancho, c.alto); }

// Quita la altura fija que AjustarFuentes da a etiquetas y cuadros de texto cuyo alto decide la
// disposición.
void LiberarAltura(QWidget *w)
{
    w->setMinimumHeight(0);
    w->setMaximumHeight(QWIDGETSIZE_MAX);
}

} // namespace

frmRequerimientos::frmRequerimientos(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRequerimientos"));
    setWindowTitle(QStringLiteral("Configuración del árbol de requerimientos"));
    Cargado = true;
    AnunciarCargada(Id);
    CrearControles();

    if (frmPrincipal *p = VentanaPrincipal()) {
        if (p->pctFondo)
            p->pctFondo->hide();
        p->EstablecerAspectoMenu(1, AspectoMenu::Abierto);
    }
    fmeNodos[2]->setVisible(Modelo.PermitirSubcriterios);
    AjustarControles();

    Editor.ActualizarCombos = [this](Nodo nodo) { ActualizarCombos(nodo); };
    Editor.Cargar(Modelo);
    // La vista se crea con el árbol ya lleno: un árbol grande se vuelca de una vez.
    m_vista = std::make_unique<VistaArbol>(Editor.tvwArbol, tvwArbol);
    m_vista->EstablecerImagenes(ImagenesNodo());
    m_vista->Reconstruir();
    TomarInstantanea();

    connect(cmdAceptar, &QPushButton::clicked, this, &frmRequerimientos::cmdAceptar_Click);
    IntroPulsaBotones(this);
    connect(cmdFuncion, &QPushButton::clicked, this, &frmRequerimientos::cmdFuncion_Click);
    connect(tvwArbol, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *actual) {
        // Sólo llega lo que hace el usuario: los cambios desde el código van con señales bloqueadas.
        const Nodo nodo = m_vista->NodoDe(actual);
        Editor.tvwArbol.Seleccionar(nodo);
        Editor.nodo_seleccionado = nodo;
        ActualizarCombos(nodo);
    });
    connect(tvwArbol, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem *elemento) { tvwArbol_AfterLabelEdit(elemento); });
    for (int nivel = 1; nivel <= 4; ++nivel) {
        PanelNivel *panel = Panel(nivel);
        connect(panel, &PanelNivel::NombreEscrito, this,
                [this, nivel](const QString &texto) { cbbNodos_Change(nivel, texto); });
        connect(panel, &PanelNivel::EntradaElegida, this, [this, nivel] { cbbNodos_Click(nivel); });
        connect(panel, &PanelNivel::IntroPulsado, this, [this] { tvwArbol->setFocus(); });
        connect(panel->updNodos, &ContadorNivel::ArribaPulsado, this, [this, nivel] { updNodos_UpClick(nivel); });
        connect(panel->updNodos, &ContadorNivel::AbajoPulsado, this, [this, nivel] { updNodos_DownClick(nivel); });
    }
    connect(txtDescripcion, &QPlainTextEdit::textChanged, this, &frmRequerimientos::txtDescripcion_Change);
    ConectarMenus();
}

void frmRequerimientos::CrearControles()
{
    // Los controles van en un contenido que nunca es menor que el tamaño mínimo: donde la ventana
    // no puede tener ese tamaño (un área libre más pequeña, la ventana maximizada en una pantalla
    // baja) se desplaza en lugar de apretarse.
    m_desplazamiento = new QScrollArea(this);
    m_desplazamiento->setObjectName(QStringLiteral("desplazamiento"));
    m_desplazamiento->setFrameShape(QFrame::NoFrame);
    m_desplazamiento->setWidgetResizable(false);
    m_desplazamiento->setFocusPolicy(Qt::NoFocus);
    m_desplazamiento->viewport()->setAutoFillBackground(false);
    auto *contenido = new QWidget;
    contenido->setObjectName(QStringLiteral("contenido"));
    m_desplazamiento->setWidget(contenido);
    m_contenido = contenido;

    tvwArbol = new QTreeWidget(contenido);
    tvwArbol->setObjectName(QStringLiteral("tvwArbol"));
    tvwArbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvwArbol->setItemDelegate(new DelegadoTextoArchivo(tvwArbol));
    tvwArbol->setSelectionMode(QAbstractItemView::SingleSelection);
    tvwArbol->viewport()->setAcceptDrops(true);
    tvwArbol->viewport()->installEventFilter(this);
    tvwArbol->installEventFilter(this);

    for (int nivel = 1; nivel <= 4; ++nivel) {
        auto *panel = new PanelNivel(nivel, TituloNivel(nivel), PanelNivel::Marco::Sin, contenido);
        panel->EleccionSoloConListaAbierta(true);
        fmeNodos.append(panel);
    }
    cmdFuncion = new QPushButton(kRotuloFuncion, fmeNodos[3]);
    cmdFuncion->setObjectName(QStringLiteral("cmdFuncion"));
    cmdFuncion->setEnabled(false);

    fmeDescripcion = new QFrame(contenido);
    fmeDescripcion->setObjectName(QStringLiteral("fmeDescripcion"));
    fmeDescripcion->setFrameShape(QFrame::NoFrame);
    lblDescripcion = new QLabel(QStringLiteral("Descripción"), fmeDescripcion);
    lblDescripcion->setObjectName(QStringLiteral("lblDescripcion"));
    txtDescripcion = new QPlainTextEdit(fmeDescripcion);
    txtDescripcion->setObjectName(QStringLiteral("txtDescripcion"));
    LimitarACodigoArchivo(txtDescripcion);

    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), contenido);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    m_pie = new QWidget(this);
    m_pie->setObjectName(QStringLiteral("pie"));
    m_pie->hide();
    imgLogo = new QLabel(contenido);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/shell/logo.png")));
}

frmRequerimientos::~frmRequerimientos()
{
    AnunciarCerrada();
}

frmRequerimientos *frmRequerimientos::Abrir()
{
    if (frmRequerimientos *abierto = VentanaCargada<frmRequerimientos>()) {
        if (auto *marco = qobject_cast<QMdiSubWindow *>(abierto->parentWidget()))
            marco->mdiArea()->setActiveSubWindow(marco);
        abierto->tvwArbol->setFocus();
        return abierto;
    }
    frmPrincipal *p = VentanaPrincipal();
    auto *editor = new frmRequerimientos;
    if (!p) {
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->show();
        return editor;
    }
    p->AñadirVentanaHija(editor, [](QMdiSubWindow *marco) { marco->move(0, 0); });
    return editor;
}

void frmRequerimientos::ConectarMenus()
{
    frmPrincipal *p = VentanaPrincipal();
    if (!p)
        return;
    connect(p->mnuAñadirR, &QAction::triggered, this, [this] { AñadirRequerimiento(QStringLiteral("Requerimiento")); });
    connect(p->mnuAñadirC, &QAction::triggered, this, [this] { AñadirCriterio(QStringLiteral("Criterio")); });
    connect(p->mnuAñadirS, &QAction::triggered, this, [this] { AñadirSubcriterio(QStringLiteral("Subcriterio")); });
    connect(p->mnuAñadirI, &QAction::triggered, this, [this] { AñadirIndicador(QStringLiteral("Indicador")); });
    connect(p->mnuInsertarAntes, &QAction::triggered, this, &frmRequerimientos::InsertarAntes);
    connect(p->mnuInsertarDespues, &QAction::triggered, this, &frmRequerimientos::InsertarDespues);
    connect(p->mnuEliminar, &QAction::triggered, this, &frmRequerimientos::Eliminar);
    connect(p->mnuCopiar, &QAction::triggered, this, &frmRequerimientos::Copiar);
    connect(p->mnuPegar, &QAction::triggered, this, &frmRequerimientos::Pegar);
    connect(p->mnuRenombrar, &QAction::triggered, this, &frmRequerimientos::Renombrar);
    // La ventana principal cambia el modelo primero; el editor se pone al día después.
    connect(p->mnuPermitirSubcriterios, &QAction::triggered, this,
            &frmRequerimientos::SeguirSubcriterios, Qt::QueuedConnection);
    if (p->mnuImportarR)
        connect(p->mnuImportarR, &QAction::triggered, this, &frmRequerimientos::SeguirImportacion,
                Qt::QueuedConnection);
}

void frmRequerimientos::ColorearMenuLateral()
{
    if (frmPrincipal *p = VentanaPrincipal())
        p->EstablecerAspectoMenu(1, Arbol().Cantidad() > 1 ? AspectoMenu::Normal : AspectoMenu::Pendiente);
}

void frmRequerimientos::TomarInstantanea()
{
    m_numInstantanea = Modelo.NumRequerimientos;
    m_instantanea = Modelo.Requerimientos;
}

void frmRequerimientos::SeguirSubcriterios()
{
    if (!Modelo.PermitirSubcriterios) {
        // El modelo ya subió sus indicadores; el árbol hace lo mismo con los suyos.
        Editor.SubcriteriosQuitadosDelModelo();
        EliminarSubcriteriosDelNodo(Arbol().Primero());
    }
    fmeNodos[2]->setVisible(Modelo.PermitirSubcriterios);
    AjustarControles();
}

void frmRequerimientos::SeguirImportacion()
{
    if (!(Modelo.NumRequerimientos == m_numInstantanea) || !(Modelo.Requerimientos == m_instantanea))
        RecargarDesdeModelo();
}

void frmRequerimientos::PonderacionGuardada(const SeleccionGrupo &grupo)
{
    Editor.TomarPonderacion(Modelo, grupo);
    // La instantánea sigue siendo el modelo tal como el editor lo conoce: una importación se
    // sigue notando, y unos pesos nuevos no se confunden con ella.
    const std::vector<CabeceraNodo *> conocidos = HijosDelGrupo(m_numInstantanea, m_instantanea, grupo);
    const std::vector<CabeceraNodo *> guardados = HijosDelGrupo(Modelo, grupo);
    if (conocidos.size() == guardados.size()) {
        for (size_t i = 0; i < conocidos.size(); ++i)
            CopiarPonderacion(*guardados[i], *conocidos[i]);
    }
}

void frmRequerimientos::RecargarDesdeModelo()
{
    m_vista->Desconectar();
    Editor.Cargar(Modelo);
    m_vista->Reconstruir();
    fmeNodos[2]->setVisible(Modelo.PermitirSubcriterios);
    TomarInstantanea();
    ActualizarCombos(Arbol().Primero());
}

// ---- Ciclo de vida -------------------------------------------------------------------------

void frmRequerimientos::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    tvwArbol->setFocus();
}

void frmRequerimientos::closeEvent(QCloseEvent *evento)
{
    // La pregunta de este editor va primero: un No no debe costar lo escrito en el editor de
    // funciones. Sólo un cierre que sigue adelante cierra el editor de funciones abierto sobre
    // estos datos de nodo, con su propia pregunta; si se niega, este editor tampoco se cierra.
    if (!Editor.SinCambios) {
        const auto respuesta = Mensajes::Mostrar(
            QStringLiteral("Está seguro que quiere descartar los cambios realizados en el árbol de requerimientos?"),
            Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta,
            QStringLiteral("ORVEX TRAZALVO: cerrar requerimientos"));
        if (respuesta != Mensajes::Respuesta::Si) {
            evento->ignore();
            return;
        }
    }
    if (Registro().Cargada(IdVentana::FuncionValor) && !Registro().Cerrar(IdVentana::FuncionValor)) {
        evento->ignore();
        return;
    }
    Cargado = false;
    ColorearMenuLateral();
    AnunciarCerrada();
    evento->accept();
}

void frmRequerimientos::cmdAceptar_Click()
{
    ColorearMenuLateral();
    LlamaLlenarRequerimientos();
    // El resumen, la ponderación y el informe cargados vuelven a leer el modelo, en ese orden.
    Registro().Refrescar(ParteModelo::Requerimientos);
    if (auto *marco = qobject_cast<QMdiSubWindow *>(parentWidget()))
        marco->close();
    else
        close();
}

void frmRequerimientos::cmdFuncion_Click()
{
    // Sin editor de funciones de valor registrado el botón está deshabilitado. La función es la
    // del indicador resaltado en el árbol (el que eligió una lista de nivel o el que acaba de
    // añadir un contador), nunca la de otro nodo.
    const Nodo nodo = Arbol().Seleccionado();
    if (!Arbol().Existe(nodo) || TipoNodo(Arbol(), nodo) != tnIndicador
        || !Registro().Registrada(IdVentana::FuncionValor))
        return;
    // Un editor de funciones ya abierto (desde la lista de la comprobación) no se sustituye; se
    // mira antes de dar dato al nodo, que vaciaría los pesos de su grupo para nada.
    if (Registro().Cargada(IdVentana::FuncionValor)) {
        if (frmFuncionValor *abierto = VentanaCargada<frmFuncionValor>())
            abierto->PedidaDeNuevo(this, nodo);
        return;
    }
    // El editor de funciones lee y escribe el dato del nodo seleccionado de este editor, y de él
    // toma el nombre del indicador.
    if (!Editor.Dato(nodo))
        Editor.CrearDatoNodo(nodo);
    Registro().Abrir(IdVentana::FuncionValor);
}

void frmRequerimientos::LlamaLlenarRequerimientos()
{
    // La instantánea es la sección tal como el editor la cargó o la escribió: si lo que copia
    // ahora difiere, el modelo ha cambiado y Nuevo, Abrir y Salir deben preguntar.
    Editor.LlenarRequerimientos(Modelo);
    if (!MismosRequerimientos(Modelo.NumRequerimientos, Modelo.Requerimientos, m_numInstantanea,
                              m_instantanea))
        Modelo.Modificado = true;
    Editor.SinCambios = true;
    TomarInstantanea();
}

void frmRequerimientos::CopiarAlModelo()
{
    LlamaLlenarRequerimientos();
    // La rejilla de ponderación debe describir siempre el árbol del modelo.
    Registro().Refrescar(IdVentana::Ponderacion, ParteModelo::Requerimientos);
}

void frmRequerimientos::GuardarArbol()
{
    if (Arbol().Cantidad() > 0) {
        if (frmPrincipal *p = VentanaPrincipal())
            p->EstablecerAspectoMenu(1, AspectoMenu::Normal);
    }
    CopiarAlModelo();
}

void frmRequerimientos::ActualizarCombos(Nodo nodo_test)
{
    if (!Arbol().Existe(nodo_test))
        nodo_test = SinNodo;
    const ContenidoPaneles contenido = CalcularPanelesRequerimientos(Arbol(), nodo_test, Modelo.PermitirSubcriterios);
    for (int i = 0; i < 4; ++i)
        fmeNodos[i]->Mostrar(contenido.niveles[static_cast<size_t>(i)]);
    cmdFuncion->setEnabled(contenido.funcionHabilitada
                          && Registro().Registrada(IdVentana::FuncionValor));

    m_nodoDescripcion = nodo_test;
    const DatosNodo *dato = nodo_test != SinNodo ? Editor.Dato(nodo_test) : nullptr;
    const QSignalBlocker bloqueo(txtDescripcion);
    txtDescripcion->setPlainText(dato ? dato->Descripcion : QString());
    // Sin nodo no hay dónde guardar lo escrito: el cuadro no lo admite.
    txtDescripcion->setReadOnly(nodo_test == SinNodo);
}

PanelNivel *frmRequerimientos::Panel(int nivel) const
{
    return nivel >= 1 && nivel <= 4 ? fmeNodos[nivel - 1] : nullptr;
}

void frmRequerimientos::cbbNodos_Change(int nivel, const QString &texto)
{
    const PanelNivel *panel = Panel(nivel);
    if (!panel)
        return;
    // Sólo el nodo que la lista muestra, y sólo si aún existe, toma el nombre.
    const Nodo nodo = panel->NodoMostrado();
    if (!Arbol().Existe(nodo))
        return;
    ResaltarDesdeLista(nodo);
    // Un nombre vacío no se acepta: el nodo conserva el último que tuvo.
    if (texto.trimmed().isEmpty())
        return;
    const QString nombre = RecortarNombre(texto);
    if (nombre != Arbol().Texto(nodo))
        Editor.SinCambios = false;
    Arbol().CambiarTexto(nodo, nombre);
}

void frmRequerimientos::cbbNodos_Click(int nivel)
{
    const PanelNivel *panel = Panel(nivel);
    if (!panel)
        return;
    const Nodo nodo = panel->NodoMostrado();
    if (Arbol().Existe(nodo))
        ResaltarDesdeLista(nodo);
    tvwArbol->setFocus();
}

void frmRequerimientos::ResaltarDesdeLista(Nodo nodo)
{
    Arbol().Seleccionar(nodo);
    // Los paneles siguen mostrando el camino de antes; el botón de la función sigue al nodo
    // resaltado, que es sobre el que actuaría.
    cmdFuncion->setEnabled(TipoNodo(Arbol(), nodo) == tnIndicador
                           && Registro().Registrada(IdVentana::FuncionValor));
}

void frmRequerimientos::updNodos_UpClick(int nivel)
{
    switch (nivel) {
    case 1:
        AñadirRequerimiento(QStringLiteral("Requerimiento"));
        break;
    case 2:
        AñadirCriterio(QStringLiteral("Criterio"));
        break;
    case 3:
        AñadirSubcriterio(QStringLiteral("Subcriterio"));
        break;
    case 4:
        AñadirIndicador(QStringLiteral("Indicador"));
        break;
    default:
        return;
    }
    Panel(nivel)->cbbNodos->setEnabled(true);
    tvwArbol->setFocus();
}

void frmRequerimientos::updNodos_DownClick(int nivel)
{
    PanelNivel *panel = Panel(nivel);
    if (!panel)
        return;
    if (panel->updNodos->value() >= 0) {
        // Se borra el nodo que muestra el panel, no el seleccionado en el árbol.
        const Nodo nodo = panel->NodoMostrado();
        if (Arbol().Existe(nodo)) {
            Arbol().Seleccionar(nodo);
            Eliminar();
        }
    }
    if (panel->lblNumNodos->text() == QLatin1String("0"))
        panel->cbbNodos->setEnabled(false);
    tvwArbol->setFocus();
}

void frmRequerimientos::txtDescripcion_Change()
{
    const Nodo nodo = m_nodoDescripcion;
    if (!Arbol().Existe(nodo))
        return;
    if (!Editor.Dato(nodo))
        Editor.CrearDatoNodo(nodo);
    if (DatosNodo *dato = Editor.Dato(nodo)) {
        dato->Descripcion = txtDescripcion->toPlainText();
        Editor.SinCambios = false;
    }
}

// ---- Disposición ---------------------------------------------------------------------------

void frmRequerimientos::AjustarControles()
{
    AjustarFuentes(this);
    LiberarAltura(txtDescripcion);
    LiberarAltura(imgLogo);
    // Con otra letra o con el nivel de subcriterios a la vista, el mínimo puede haber crecido.
    Form_Resize();
}

void frmRequerimientos::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    Form_Resize();
}

QWidget *frmRequerimientos::Marco()
{
    if (auto *marco = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return marco;
    return this;
}

void frmRequerimientos::Form_Resize()
{
    QWidget *marco = Marco();
    if (!(marco->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        // El mínimo crece con la letra y los paneles a la vista, para que la descripción no
        // desaparezca.
        // El mínimo por sí solo: la disposición pedida para una ventana de tamaño nulo.
        EntradaDisposicionRequerimientos e = EntradaDisposicion();
        e.ancho = e.alto = 0;
        const DisposicionRequerimientos d = DisponerRequerimientos(e);
        QSize minimo = Twips(d.ancho, d.alto);
        // Nunca más que el área libre de la ventana principal: lo que no quepa se desplaza.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(marco); sub && sub->mdiArea()) {
            const QSize area = sub->mdiArea()->viewport()->size();
            // Si el alto no cabe, la barra de desplazamiento vertical pide su ancho además.
            if (minimo.height() > area.height())
                minimo.rwidth() += m_desplazamiento->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            minimo = minimo.boundedTo(area);
        }
        if (marco->height() < minimo.height() || marco->width() < minimo.width()) {
            // Se coloca enseguida con el tamaño corregido: al abrirse, el marco cambia el de la
            // ventana sin que llegue otro aviso de cambio de tamaño.
            marco->resize(marco->size().expandedTo(minimo));
        }
    }
    Disponer();
}

EntradaDisposicionRequerimientos frmRequerimientos::EntradaDisposicion()
{
    QWidget *marco = Marco();
    EntradaDisposicionRequerimientos e;
    // Los controles siguen el tamaño propio: el marco de la ventana principal es más ancho y más
    // alto, y contra él los paneles quedarían tapados por el borde derecho.
    e.ancho = TwipsDePixeles(width());
    e.alto = TwipsDePixeles(height());
    if (marco != this) {
        e.margenAncho = TwipsDePixeles(marco->width() - width());
        e.margenAlto = TwipsDePixeles(marco->height() - height());
    }
    const Qt::WindowStates estado = marco->windowState();
    e.estado = estado & Qt::WindowMinimized   ? EstadoVentana::Minimizada
               : estado & Qt::WindowMaximized ? EstadoVentana::Maximizada
                                              : EstadoVentana::Normal;
    e.tamañoFuente = Configuracion.TamañoFuente;
    e.altoCombo = TwipsDePixeles(fmeNodos[0]->cbbNodos->sizeHint().height());
    // Una letra que pide etiquetas más altas que las de diseño hace bajar lo que va debajo.
    const int altoLinea = AltoUnaLinea(fmeNodos[0]->lblNodo);
    if (altoLinea > Twips(AltoEtiqueta(e.tamañoFuente)))
        e.altoEtiqueta = TwipsDePixeles(altoLinea);
    e.subcriteriosVisibles = !fmeNodos[2]->isHidden();
    // Tres líneas de la descripción siempre a la vista, con su marco y sus márgenes.
    const QFontMetrics fm(txtDescripcion->font());
    const int margenDocumento = static_cast<int>(std::ceil(txtDescripcion->document()->documentMargin()));
    e.altoVisibleDescripcion =
        TwipsDePixeles(3 * fm.lineSpacing() + 2 * txtDescripcion->frameWidth() + 2 * margenDocumento);
    // Un rótulo que va en dos líneas pide un botón más alto: las dos líneas, su marco y un
    // margen arriba y abajo.
    if (FuncionEnDosLineas()) {
        const QFontMetrics fmBoton(cmdFuncion->font());
        e.altoFuncion = std::max(600, TwipsDePixeles(fmBoton.height() + fmBoton.lineSpacing() + 12));
    }
    return e;
}

bool frmRequerimientos::FuncionEnDosLineas() const
{
    return AnchoBotonParaRotulo(cmdFuncion, kRotuloFuncion) > Twips(kAnchoBotonFuncion);
}

void frmRequerimientos::Disponer()
{
    // El rótulo del botón de la función de valor se parte tras la barra si no cabe entero en
    // el ancho de diseño con la letra actual.
    cmdFuncion->setText(FuncionEnDosLineas() ? QStringLiteral("Función de valor /\nIndicadores optativos")
                                             : kRotuloFuncion);
    EntradaDisposicionRequerimientos e = EntradaDisposicion();
    if (e.estado == EstadoVentana::Minimizada)
        return;
    // El contenido se dispone como en estado normal: también maximizada conserva el mínimo.
    e.estado = EstadoVentana::Normal;
    const DisposicionRequerimientos d = DisponerRequerimientos(e);
    // Un píxel de diferencia es redondeo de la conversión a twips, no falta de sitio.
    const QSize minimo = Twips(d.ancho - e.margenAncho, d.alto - e.margenAlto);
    const int barra = m_desplazamiento->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Si el contenido no cabe, lo que se desplaza deja debajo sitio para el pie.
    const bool enPie = minimo.height() > height() + 1 || minimo.width() > width() + 1;
    const int altoPie = enPie ? Twips(std::max(615, e.altoFuncion) + 2 * 120) : 0;
    QSize tamaño(width(), height() - altoPie);
    const bool bajo = minimo.height() > tamaño.height() + 1;
    if (bajo) {
        // La barra vertical quita su ancho al contenido.
        tamaño.setHeight(minimo.height());
        tamaño.rwidth() -= barra;
    }
    if (minimo.width() > tamaño.width() + 1) {
        tamaño.setWidth(minimo.width());
        if (!bajo) {
            tamaño.rheight() -= barra;
            tamaño.setHeight(std::max(tamaño.height(), minimo.height()));
        }
    }
    m_desplazamiento->setGeometry(0, 0, width(), height() - altoPie);
    m_contenido->resize(tamaño);
    // Los controles se colocan contra el contenido tal cual, que ya tiene al menos el mínimo.
    e.ancho = TwipsDePixeles(tamaño.width());
    e.alto = TwipsDePixeles(tamaño.height());
    e.margenAncho = e.margenAlto = 0;
    e.estado = EstadoVentana::Maximizada;
    Colocar(DisponerRequerimientos(e));
    ColocarPie(enPie, altoPie);
}

void frmRequerimientos::ColocarPie(bool enPie, int altoPie)
{
    const auto mover = [](QWidget *w, QWidget *padre) {
        if (w->parentWidget() == padre)
            return;
        w->setParent(padre);
        w->show();
    };
    mover(cmdFuncion, enPie ? m_pie : fmeNodos[3]);
    mover(cmdAceptar, enPie ? m_pie : m_contenido);
    m_pie->setVisible(enPie);
    if (!enPie)
        return;
    // "Aceptar" en su sitio de siempre respecto al borde derecho; la función de valor, a su izquierda.
    m_pie->setGeometry(0, height() - altoPie, width(), altoPie);
    cmdAceptar->move(std::max(0, width() - Twips(465) - cmdAceptar->width()), (altoPie - cmdAceptar->height()) / 2);
    cmdFuncion->move(std::max(0, cmdAceptar->x() - Twips(240) - cmdFuncion->width()),
                     (altoPie - cmdFuncion->height()) / 2);
}

void frmRequerimientos::Colocar(const DisposicionRequerimientos &d)
{
    tvwArbol->setGeometry(Rect(d.tvwArbol));
    for (int i = 0; i < 4; ++i)
        fmeNodos[i]->Colocar(d.niveles[static_cast<size_t>(i)]);
    cmdFuncion->setGeometry(Rect(d.cmdFuncion));
    fmeDescripcion->setGeometry(Rect(d.fmeDescripcion));
    lblDescripcion->setGeometry(Rect(d.lblDescripcion));
    txtDescripcion->setGeometry(Rect(d.txtDescripcion));
    cmdAceptar->setGeometry(Rect(d.cmdAceptar));
    imgLogo->setGeometry(Rect(d.imgLogo));
}

void frmRequerimientos::EliminarSubcriteriosDelNodo(Nodo nodo_test)
{
    Editor.EliminarSubcriteriosDelNodo(nodo_test);
}

// ---- Órdenes de edición --------------------------------------------------------------------

void frmRequerimientos::AñadirRequerimiento(const QString &Nombre) { Editor.AñadirRequerimiento(Nombre); }
void frmRequerimientos::AñadirCriterio(const QString &Nombre) { Editor.AñadirCriterio(Nombre); }
void frmRequerimientos::AñadirSubcriterio(const QString &Nombre) { Editor.AñadirSubcriterio(Nombre); }
void frmRequerimientos::AñadirIndicador(const QString &Nombre) { Editor.AñadirIndicador(Nombre); }
void frmRequerimientos::InsertarAntes() { Editor.InsertarAntes(); }
void frmRequerimientos::InsertarDespues() { Editor.InsertarDespues(); }
void frmRequerimientos::Eliminar()
{
    // Un editor de funciones abierto sobre el nodo que se borra o sobre uno de sus descendientes
    // se cierra sólo si el borrado sigue adelante (tras la pregunta de los subnodos), con su
    // propia pregunta; si se niega, no se borra nada, como con un No a la de los subnodos, y lo
    // escrito en él sigue allí.
    const Nodo nodo = Arbol().Seleccionado();
    Editor.Eliminar([this, nodo] { return CerrarFuncionDentroDe(nodo); });
}

bool frmRequerimientos::CerrarFuncionDentroDe(Nodo nodo)
{
    const frmFuncionValor *funcion = VentanaCargada<frmFuncionValor>();
    return !funcion || !funcion->EditaDentroDe(this, nodo) || Registro().Cerrar(IdVentana::FuncionValor);
}

void frmRequerimientos::Pegar() { Editor.Pegar(); }

void frmRequerimientos::Reordenar()
{
    Editor.Reordenar();
    ActualizarCombos(Arbol().Seleccionado());
}

void frmRequerimientos::Copiar()
{
    if (Editor.Copiar() && VentanaPrincipal())
        VentanaPrincipal()->mnuPegar->setEnabled(true);
}

QTreeWidgetItem *frmRequerimientos::Elemento(Nodo nodo) const { return m_vista->Elemento(nodo); }

void frmRequerimientos::Renombrar()
{
    if (QTreeWidgetItem *e = m_vista->Elemento(Arbol().Seleccionado()))
        tvwArbol->editItem(e, 0);
}

// ---- Árbol ---------------------------------------------------------------------------------

void frmRequerimientos::tvwArbol_MouseDown(const QPoint &punto)
{
    Editor.nodo_seleccionado = m_vista->NodoEn(punto);
}

void frmRequerimientos::tvwArbol_MouseUp(const QPoint &punto, Qt::MouseButton boton, const QPoint &global)
{
    const Nodo nodo = m_vista->NodoEn(punto);
    Editor.nodo_seleccionado = nodo;
    Editor.TipoNodoSeleccionado = TipoNodo(Arbol(), nodo);
    Arbol().Seleccionar(nodo);
    ActualizarCombos(nodo);
    if (boton != Qt::RightButton || !VentanaPrincipal())
        return;
    PrepararMenuArbol(nodo);
    VentanaPrincipal()->mnuArbolR->popup(global);
}

void frmRequerimientos::PrepararMenuArbol(Nodo nodo)
{
    frmPrincipal *p = VentanaPrincipal();
    if (!p)
        return;
    const EstadoMenuRequerimientos m =
        MenuRequerimientos(TipoNodo(Arbol(), nodo), Modelo.PermitirSubcriterios, Editor.TieneIndicadores(nodo),
                           Editor.TieneSubcriterios(nodo), Editor.TipoCopiado());
    p->mnuInsertarAntes->setVisible(m.InsertarAntes);
    p->mnuInsertarDespues->setVisible(m.InsertarDespues);
    p->mnuEliminar->setVisible(m.Eliminar);
    if (!m.TextoEliminar.isEmpty())
        p->mnuEliminar->setText(m.TextoEliminar);
    p->sepArbolR1->setVisible(m.Separador1);
    p->mnuAñadirR->setVisible(m.AñadirRequerimiento);
    p->mnuAñadirC->setVisible(m.AñadirCriterio);
    p->mnuAñadirS->setVisible(m.AñadirSubcriterio);
    p->mnuAñadirI->setVisible(m.AñadirIndicador);
    p->sepArbolR2->setVisible(m.Separador2);
    p->mnuCopiar->setVisible(m.Copiar);
    p->mnuPegar->setVisible(m.Pegar);
    p->mnuPegar->setEnabled(m.PegarHabilitado);
    p->sepArbolR3->setVisible(m.Separador3);
    p->mnuRenombrar->setVisible(m.Renombrar);
}

void frmRequerimientos::tvwArbol_KeyUp(int tecla)
{
    switch (tecla) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        Editor.nodo_seleccionado = Arbol().Seleccionado();
        Editor.TipoNodoSeleccionado = TipoNodo(Arbol(), Editor.nodo_seleccionado);
        ActualizarCombos(Editor.nodo_seleccionado);
        break;
    case Qt::Key_Delete:
        Eliminar();
        break;
    case Qt::Key_F2:
        Renombrar();
        break;
    default:
        break;
    }
}

void frmRequerimientos::tvwArbol_AfterLabelEdit(QTreeWidgetItem *elemento)
{
    const Nodo nodo = m_vista->NodoDe(elemento);
    if (!Arbol().Existe(nodo))
        return;
    const QString texto = elemento->text(0);
    if (texto.trimmed().isEmpty()) {
        // Un nombre vacío se rechaza: el elemento vuelve a mostrar el que tenía.
        const QSignalBlocker bloqueo(tvwArbol);
        elemento->setText(0, Arbol().Texto(nodo));
    } else {
        const QString nombre = RecortarNombre(texto);
        if (nombre != Arbol().Texto(nodo))
            Editor.SinCambios = false;
        Arbol().CambiarTexto(nodo, nombre);
        const QSignalBlocker bloqueo(tvwArbol);
        elemento->setText(0, nombre);
    }
    ActualizarCombos(nodo);
    tvwArbol->setFocus();
}

// ---- Arrastrar y soltar --------------------------------------------------------------------

void frmRequerimientos::tvwArbol_DragStart(Nodo nodo)
{
    Editor.nodo_seleccionado = nodo;
    Editor.TipoNodoSeleccionado = TipoNodo(Arbol(), nodo);
    m_candidato = SinNodo;
    m_arrastrando = true;
    m_vista->ResaltarDestino(SinNodo);
}

Nodo frmRequerimientos::Resaltado() const { return m_vista ? m_vista->Resaltado() : SinNodo; }

void frmRequerimientos::tvwArbol_DragOver(const QPoint &punto)
{
    ArrastrarSobre(m_vista->NodoEn(punto));
}

void frmRequerimientos::ArrastrarSobre(Nodo nodo)
{
    if (nodo == m_candidato)
        return;
    m_candidato = nodo;
    m_vista->ResaltarDestino(PuedeSoltar(Arbol(), Editor.TipoNodoSeleccionado, nodo) ? nodo : SinNodo);
}

void frmRequerimientos::tvwArbol_DragDrop()
{
    const Nodo arrastrado = Editor.nodo_seleccionado;
    const Nodo destino = m_vista->Resaltado();
    if (destino != SinNodo && Arbol().Padre(arrastrado) != SinNodo) {
        Editor.Soltar(arrastrado, destino);
        m_vista->ResaltarDestino(SinNodo);
    }
    m_candidato = SinNodo;
    m_arrastrando = false;
    ActualizarCombos(Arbol().Existe(arrastrado) ? arrastrado : SinNodo);
}

void frmRequerimientos::EmpezarArrastre()
{
    const Nodo nodo = Editor.nodo_seleccionado;
    tvwArbol_DragStart(nodo);
    auto *arrastre = new QDrag(tvwArbol);
    auto *datos = new QMimeData;
    datos->setData(kTipoArrastre, QByteArray::number(nodo));
    arrastre->setMimeData(datos);
    if (QTreeWidgetItem *e = m_vista->Elemento(nodo))
        arrastre->setPixmap(e->icon(0).pixmap(16, 16));
    arrastre->exec(Qt::MoveAction);
    // Soltado fuera del árbol: nada cambia, sólo se quita la marca.
    m_arrastrando = false;
    m_candidato = SinNodo;
    m_vista->ResaltarDestino(SinNodo);
}

bool frmRequerimientos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == tvwArbol->viewport()) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
            m_puntoPulsado = static_cast<QMouseEvent *>(evento)->position().toPoint();
            tvwArbol_MouseDown(m_puntoPulsado);
            break;
        case QEvent::MouseMove: {
            auto *raton = static_cast<QMouseEvent *>(evento);
            if (raton->buttons() == Qt::LeftButton && Arbol().Existe(Editor.nodo_seleccionado)
                && (raton->position().toPoint() - m_puntoPulsado).manhattanLength()
                       >= QApplication::startDragDistance()) {
                EmpezarArrastre();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto *raton = static_cast<QMouseEvent *>(evento);
            tvwArbol_MouseUp(raton->position().toPoint(), raton->button(), raton->globalPosition().toPoint());
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *e = static_cast<QDragMoveEvent *>(evento);
            if (!m_arrastrando || !e->mimeData()->hasFormat(kTipoArrastre))
                return false;
            tvwArbol_DragOver(e->position().toPoint());
            e->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *e = static_cast<QDropEvent *>(evento);
            if (!m_arrastrando || !e->mimeData()->hasFormat(kTipoArrastre))
                return false;
            tvwArbol_DragDrop();
            e->acceptProposedAction();
            return true;
        }
        default:
            break;
        }
    } else if (objeto == tvwArbol) {
        if (EsPeticionMenuTeclado(evento)) {
            QPoint punto;
            if (m_vista->PuntoDelSeleccionado(punto))
                tvwArbol_MouseUp(punto, Qt::RightButton, tvwArbol->viewport()->mapToGlobal(punto));
            return true;
        }
        if (evento->type() == QEvent::KeyPress) {
            auto *tecla = static_cast<QKeyEvent *>(evento);
            if (tecla->matches(QKeySequence::Copy)) {
                Copiar();
                return true;
            }
        } else if (evento->type() == QEvent::KeyRelease) {
            auto *tecla = static_cast<QKeyEvent *>(evento);
            if (!tecla->isAutoRepeat())
                tvwArbol_KeyUp(tecla->key());
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
