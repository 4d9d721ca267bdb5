/*
 * Edits the value function of one indicator from the requirements editor, or, with FVOptativos,
 * the working copy of an optional sub-indicator. AbrirDesdeRequerimientos records the editor, the
 * node and the tree's Vaciados count, loads the data with Form_Load and shows the window
 * application-modal without blocking its caller. The type combo, the optional checkbox and the tab
 * bar decide which stacked page is visible. eventFilter confirms parameters, limits and interval
 * cells on Enter or focus loss, and DibujarGrafica redraws from the box texts. Aceptar validates
 * and writes back only if DatoEditado still finds the same node; any other close asks before
 * discarding.
 */
#include "frmFuncionValor.h"

#include "ControlesFuncionValor.h"
#include "DibujoFuncion.h"
#include "IntervalosEscalon.h"
#include "PanelOptativos.h"
#include "ReglasLimites.h"
#include "TitulosFuncionValor.h"
#include "frmAvisoFuncionValor.h"

#include "platform/Mensajes.h"
#include "shell/Pantalla.h"
#include "shell/TeclaIntro.h"
#include "shell/TextoArchivo.h"
#include "shell/frmPrincipal.h"
#include "trees/DatosNodos.h"
#include "trees/frmRequerimientos.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Texts of the three combo entries in index order, so ElegirTipo(0) means Continua; the handlers
// compare currentText against these.
const QString kContinua = QStringLiteral("Continua");
const QString kEscalon = QStringLiteral("Escalón");
const QString kPuntuacion = QStringLiteral("Puntuación");

// Fondo de las páginas y marcos del editor.
const QString kEstiloFondo = QStringLiteral("background-color: rgb(187, 213, 221);");

} // namespace

// With WA_DeleteOnClose every close that goes through also schedules deletion, so no pointer to
// the window may be kept past it.
frmFuncionValor::frmFuncionValor(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFuncionValor"));
    setAttribute(Qt::WA_DeleteOnClose);
    CrearControles();
    Conectar();
}

frmFuncionValor::~frmFuncionValor() = default;

void frmFuncionValor::AbrirDesdeRequerimientos()
{
    frmRequerimientos *editor = VentanaCargada<frmRequerimientos>();
    // Does nothing without a loaded requirements editor, or while a window with this Id is
    // registered as loaded, so no second one is opened from here.
    if (!editor || Registro().Cargada(Id))
        return;
    // El nombre es el del indicador resaltado en el árbol, cuyo dato acaba de fijar el editor.
    const Nodo nodo = editor->Arbol().Seleccionado();
    // The selected node may have no data; then nothing opens.
    const DatosNodo *dato = editor->Editor.Dato(nodo);
    if (!dato)
        return;
    // Parent is the main window when there is one, otherwise the requirements editor.
    QWidget *padre = VentanaPrincipal() ? static_cast<QWidget *>(VentanaPrincipal()) : editor;
    auto *ventana = new frmFuncionValor(padre);
    ventana->Indicador = editor->Arbol().Texto(nodo);
    ventana->m_editor = editor;
    ventana->m_nodo = nodo;
    // Stored for DatoEditado: a different count later makes it refuse m_nodo.
    ventana->m_vaciados = editor->Arbol().Vaciados();
    // Filled before AnunciarCargada and show, so the window is complete before it is registered or
    // visible.
    ventana->Form_Load(dato->FuncionValor);
    ventana->AnunciarCargada(Id);
    // Modal para todo el programa; quien la abre sigue sin esperar a que se cierre.
    ventana->setWindowModality(Qt::ApplicationModal);
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
    // Focus starts on the type combo; Form_Activate then moves it to txtMin or txtMax when
    // ErrorLimites reports a problem.
    ventana->cbbTipoFuncionPrimaria->setFocus();
    ventana->Form_Activate();
}

DatosNodo *frmFuncionValor::DatoEditado() const
{
    // Null when the editor pointer yields null, when it is no longer the loaded frmRequerimientos,
    // or when its Vaciados count differs from the one recorded at opening; otherwise whatever Dato
    // returns for m_nodo, which can itself be null.
    frmRequerimientos *editor = m_editor.data();
    if (!editor || VentanaCargada<frmRequerimientos>() != editor || editor->Arbol().Vaciados() != m_vaciados)
        return nullptr;
    return editor->Editor.Dato(m_nodo);
}

bool frmFuncionValor::EditaDentroDe(const frmRequerimientos *editor, Nodo nodo) const
{
    // True only outside optional mode, for the same editor, while DatoEditado still resolves and
    // Contiene(nodo, m_nodo) holds; only then does PedidaDeNuevo stay silent.
    return !FVOptativos && editor && editor == m_editor.data() && DatoEditado()
           && m_editor->Arbol().Contiene(nodo, m_nodo);
}

void frmFuncionValor::PedidaDeNuevo(const frmRequerimientos *editor, Nodo nodo)
{
    // Otro indicador no sustituye al abierto: lo escrito aquí sin aceptar se perdería, y el
    // usuario sólo ha pedido editar otro. Acepta o cancela éste y después abre el otro.
    if (!EditaDentroDe(editor, nodo)) {
        Mensajes::Mostrar(QStringLiteral("Está abierta la función de valor del indicador %1. Acéptela o "
                                         "cancélela antes de editar la de otro indicador.")
                              .arg(Indicador),
                          Mensajes::Botones::Aceptar, Mensajes::Icono::Informacion, TitulosFuncionValor::General);
    }
    // Whether or not the message was shown, the open window is un-minimized and brought forward so
    // it can be finished.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

bool frmFuncionValor::Cerrar()
{
    // close() can be refused by closeEvent when the user answers No; the result is true only when
    // the registry no longer lists this window under Id, which is what AnunciarCerrada leaves
    // after a close that went through.
    close();
    return !Registro().Cargada(Id) || Registro().Ventana(Id) != this;
}

// ---- Controles ------------------------------------------------------------------------------

void frmFuncionValor::CrearControles()
{
    // A stacked zone on top with tabs and pages, and below it one row with the type, the optional
    // checkbox and the buttons.
    auto *columna = new QVBoxLayout(this);

    // Pestañas y páginas, con el panel de optativos por encima de todo.
    auto *zona = new CapasSuperpuestas(this);
    zona->setObjectName(QStringLiteral("zonaPaginas"));
    auto *conPestanas = new QWidget(zona);
    conPestanas->setObjectName(QStringLiteral("conPestanas"));
    auto *columnaPestanas = new QVBoxLayout(conPestanas);
    columnaPestanas->setContentsMargins(0, 0, 0, 0);
    columnaPestanas->setSpacing(0);
    tspSeleccion = new QTabBar(conPestanas);
    tspSeleccion->setObjectName(QStringLiteral("tspSeleccion"));
    tspSeleccion->addTab(QStringLiteral("Función de valor"));
    tspSeleccion->addTab(QStringLiteral("Elementos de puntuación"));
    columnaPestanas->addWidget(tspSeleccion);
    // The pages share one space; which one shows is decided by the type, tab and optional
    // handlers.
    auto *paginas = new CapasSuperpuestas(conPestanas);
    paginas->setObjectName(QStringLiteral("paginas"));
    columnaPestanas->addWidget(paginas, 1);

    pctTablas = new QWidget(paginas);
    pctTablas->setObjectName(QStringLiteral("pctTablas"));
    pctTablas->setAutoFillBackground(true);
    pctTablas->setStyleSheet(QStringLiteral("#pctTablas {") + kEstiloFondo + QStringLiteral("}"));
    pctError = new QWidget(paginas);
    pctError->setObjectName(QStringLiteral("pctError"));
    pctError->setStyleSheet(QStringLiteral("#pctError {") + kEstiloFondo + QStringLiteral("}"));
    pctError->setAttribute(Qt::WA_StyledBackground);
    auto *columnaError = new QVBoxLayout(pctError);
    lblError = new QLabel(QStringLiteral("El tipo de función seleccionado no tiene opciones en los "
                                         "elementos de puntuación."),
                          pctError);
    lblError->setObjectName(QStringLiteral("lblError"));
    lblError->setAlignment(Qt::AlignCenter);
    lblError->setWordWrap(true);
    columnaError->addWidget(lblError);
    // The graph page is built without a parent and then moved into the stack.
    pctFondoGrafica = CrearPaginaGrafica();
    pctFondoGrafica->setParent(paginas);
    // Orden de apilado, de abajo arriba: tablas, aviso, gráfica.
    pctTablas->lower();
    pctFondoGrafica->raise();
    // Only the graph page starts visible.
    pctTablas->hide();
    pctError->hide();

    // A sibling of the tabbed widget inside zona, so when shown it hides the tabs as well as the
    // pages.
    pctOptativos = new QWidget(zona);
    pctOptativos->setObjectName(QStringLiteral("pctOptativos"));
    pctOptativos->setStyleSheet(QStringLiteral("#pctOptativos {") + kEstiloFondo + QStringLiteral("}"));
    pctOptativos->setAttribute(Qt::WA_StyledBackground);
    pctOptativos->raise();
    pctOptativos->hide();
    columna->addWidget(zona, 1);

    // Fila inferior.
    auto *fila = new QHBoxLayout;
    cbbTipoFuncionPrimaria = new QComboBox(this);
    cbbTipoFuncionPrimaria->setObjectName(QStringLiteral("cbbTipoFuncionPrimaria"));
    cbbTipoFuncionPrimaria->addItems({kContinua, kEscalon, kPuntuacion});
    // Index −1 means no type yet: ElegirPrimeraSiNinguna tests for it and
    // cbbTipoFuncionPrimaria_Click ignores the empty text.
    cbbTipoFuncionPrimaria->setCurrentIndex(-1);
    cbbTipoFuncionPrimaria->setMinimumWidth(140);
    chkOptativos = new QCheckBox(QStringLiteral("I. Optativos"), this);
    chkOptativos->setObjectName(QStringLiteral("chkOptativos"));
    cmdCargar = new QPushButton(QStringLiteral("Cargar"), this);
    cmdCargar->setObjectName(QStringLiteral("cmdCargar"));
    cmdGuardar = new QPushButton(QStringLiteral("Guardar"), this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    // No default or auto-default button, so Enter in a box is not turned into a press of Aceptar;
    // Enter is handled by IntroPulsaBoton and the event filter instead.
    for (QPushButton *b : {cmdCargar, cmdGuardar, cmdCancelar, cmdAceptar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    fila->addWidget(cbbTipoFuncionPrimaria);
    fila->addWidget(chkOptativos);
    fila->addStretch(1);
    fila->addWidget(cmdCargar);
    fila->addWidget(cmdGuardar);
    fila->addSpacing(24);
    fila->addWidget(cmdCancelar);
    fila->addWidget(cmdAceptar);
    columna->addLayout(fila);

    CrearPanelPuntuacion();
    CrearPanelOptativos();
    resize(TamañoQueCabe(QSize(980, 640)));
}

QWidget *frmFuncionValor::CrearPaginaGrafica()
{
    // Parentless; CrearControles reparents it into the page stack.
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("pctFondoGrafica"));
    pagina->setStyleSheet(QStringLiteral("#pctFondoGrafica {") + kEstiloFondo + QStringLiteral("}"));
    pagina->setAttribute(Qt::WA_StyledBackground);
    auto *rejilla = new QGridLayout(pagina);

    // Puntos de satisfacción.
    auto *fmePuntos = new QGroupBox(QStringLiteral("Límites de la función de valor"), pagina);
    fmePuntos->setObjectName(QStringLiteral("fmeLimitesFuncion"));
    auto *gp = new QGridLayout(fmePuntos);
    auto *lblPuntoMin = new QLabel(QStringLiteral("Punto de mínima satisfacción"), fmePuntos);
    auto *lblPuntoMax = new QLabel(QStringLiteral("Punto de máxima satisfacción"), fmePuntos);
    txtMinRef = new QLineEdit(fmePuntos);
    txtMinRef->setObjectName(QStringLiteral("txtMinRef"));
    txtMaxRef = new QLineEdit(fmePuntos);
    txtMaxRef->setObjectName(QStringLiteral("txtMaxRef"));
    chkAjustarMinRef = new QCheckBox(QStringLiteral("Ajustar a las alternativas"), fmePuntos);
    chkAjustarMinRef->setObjectName(QStringLiteral("chkAjustarMinRef"));
    chkAjustarMaxRef = new QCheckBox(QStringLiteral("Ajustar a las alternativas"), fmePuntos);
    chkAjustarMaxRef->setObjectName(QStringLiteral("chkAjustarMaxRef"));
    chkMinRefUsuario = new QCheckBox(QStringLiteral("Permitir cambios al usuario"), fmePuntos);
    chkMinRefUsuario->setObjectName(QStringLiteral("chkMinRefUsuario"));
    // The four "allow changes" boxes start checked.
    chkMinRefUsuario->setChecked(true);
    chkMaxRefUsuario = new QCheckBox(QStringLiteral("Permitir cambios al usuario"), fmePuntos);
    chkMaxRefUsuario->setObjectName(QStringLiteral("chkMaxRefUsuario"));
    chkMaxRefUsuario->setChecked(true);
    lblMinRef = new QLabel(fmePuntos);
    lblMinRef->setObjectName(QStringLiteral("lblMinRef"));
    lblMaxRef = new QLabel(fmePuntos);
    lblMaxRef->setObjectName(QStringLiteral("lblMaxRef"));
    // Through the event filter, a mouse release on either label shows its explanatory message.
    for (QLabel *l : {lblMinRef, lblMaxRef}) {
        l->setMinimumWidth(120);
        l->installEventFilter(this);
    }
    gp->addWidget(lblPuntoMin, 0, 0);
    gp->addWidget(txtMinRef, 0, 1);
    gp->addWidget(lblMinRef, 0, 2);
    gp->addWidget(chkAjustarMinRef, 1, 0);
    gp->addWidget(chkMinRefUsuario, 1, 1);
    gp->addWidget(lblPuntoMax, 2, 0);
    gp->addWidget(txtMaxRef, 2, 1);
    gp->addWidget(lblMaxRef, 2, 2);
    gp->addWidget(chkAjustarMaxRef, 3, 0);
    gp->addWidget(chkMaxRefUsuario, 3, 1);
    rejilla->addWidget(fmePuntos, 0, 0);

    // Rango de validez.
    auto *fmeRango = new QGroupBox(QStringLiteral("Rango de validez del indicador"), pagina);
    fmeRango->setObjectName(QStringLiteral("fmeRangoValidez"));
    auto *gr = new QGridLayout(fmeRango);
    txtMin = new QLineEdit(fmeRango);
    txtMin->setObjectName(QStringLiteral("txtMin"));
    txtMax = new QLineEdit(fmeRango);
    txtMax->setObjectName(QStringLiteral("txtMax"));
    chkMinUsuario = new QCheckBox(QStringLiteral("Permitir cambios al usuario"), fmeRango);
    chkMinUsuario->setObjectName(QStringLiteral("chkMinUsuario"));
    chkMinUsuario->setChecked(true);
    chkMaxUsuario = new QCheckBox(QStringLiteral("Permitir cambios al usuario"), fmeRango);
    chkMaxUsuario->setObjectName(QStringLiteral("chkMaxUsuario"));
    chkMaxUsuario->setChecked(true);
    gr->addWidget(new QLabel(QStringLiteral("Límite inferior ......."), fmeRango), 0, 0);
    gr->addWidget(txtMin, 0, 1);
    gr->addWidget(chkMinUsuario, 0, 2);
    gr->addWidget(new QLabel(QStringLiteral("Límite superior ......."), fmeRango), 1, 0);
    gr->addWidget(txtMax, 1, 1);
    gr->addWidget(chkMaxUsuario, 1, 2);
    rejilla->addWidget(fmeRango, 1, 0);

    auto *fmeUnidad = new QGroupBox(QStringLiteral("Unidad aceptada"), pagina);
    fmeUnidad->setObjectName(QStringLiteral("fmeUnidad"));
    auto *gu = new QHBoxLayout(fmeUnidad);
    txtUnidades = new QLineEdit(fmeUnidad);
    txtUnidades->setObjectName(QStringLiteral("txtUnidades"));
    LimitarACodigoArchivo(txtUnidades);
    gu->addWidget(txtUnidades);
    rejilla->addWidget(fmeUnidad, 2, 0);

    // Parámetros de la continua o de la escalón, en el mismo sitio.
    auto *sitio = new CapasSuperpuestas(pagina);
    sitio->setObjectName(QStringLiteral("sitioParametros"));
    fmeContinua = CrearMarcoContinua(sitio);
    fmeEscalon = CrearMarcoEscalon(sitio);
    // Both parameter frames share sitio; the escalón one starts hidden and
    // cbbTipoFuncionPrimaria_Click swaps them.
    fmeEscalon->hide();
    rejilla->addWidget(sitio, 3, 0, 1, 2);

    auto *fmeGrafica = new QGroupBox(QStringLiteral("Representación gráfica a escala real"), pagina);
    fmeGrafica->setObjectName(QStringLiteral("fmeGrafica"));
    auto *gg = new QVBoxLayout(fmeGrafica);
    pctGrafica = new GraficaFuncion(fmeGrafica);
    pctGrafica->setObjectName(QStringLiteral("pctGrafica"));
    gg->addWidget(pctGrafica);
    // The graph spans rows 0 to 2 of column 1; column 1 and row 3 take the spare space.
    rejilla->addWidget(fmeGrafica, 0, 1, 3, 1);
    rejilla->setColumnStretch(1, 1);
    rejilla->setRowStretch(3, 1);
    return pagina;
}

QGroupBox *frmFuncionValor::CrearMarcoContinua(QWidget *padre)
{
    auto *marco = new QGroupBox(QStringLiteral("Parámetros de la función contínua"), padre);
    marco->setObjectName(QStringLiteral("fmeContinua"));
    auto *g = new QGridLayout(marco);
    // Builds one parameter row whose names are composed from nombre, so "C" gives txtC, updC and
    // lblLimitesC; the box starts at "0.00" and gets the event filter that confirms it.
    auto fila = [&](int r, QLineEdit *&caja, Flechas *&flechas, QLabel *&etiqueta, const char *nombre,
                    const QString &textoEtiqueta) {
        caja = new QLineEdit(QStringLiteral("0.00"), marco);
        caja->setObjectName(QString::fromLatin1("txt") + QString::fromLatin1(nombre));
        caja->setMaximumWidth(110);
        caja->installEventFilter(this);
        flechas = new Flechas(marco);
        flechas->setObjectName(QString::fromLatin1("upd") + QString::fromLatin1(nombre));
        etiqueta = new QLabel(textoEtiqueta, marco);
        etiqueta->setObjectName(QString::fromLatin1("lblLimites") + QString::fromLatin1(nombre));
        g->addWidget(new QLabel(QString::fromLatin1(nombre) + QStringLiteral(" ="), marco), r, 0);
        g->addWidget(caja, r, 1);
        g->addWidget(flechas, r, 2);
        g->addWidget(etiqueta, r, 3);
    };
    fila(0, txtC, updC, lblLimitesC, "C", TextoLimitesCInicial());
    fila(1, txtK, updK, lblLimitesK, "K", TextoLimitesK());
    fila(2, txtP, updP, lblLimitesP, "P", TextoLimitesP());
    auto *formas = new QHBoxLayout;
    // One tool button per predefined form, its icon drawn by DibujoFormaPredefinida and its
    // tooltip the Nombre of FormaDeIndice(i, 0, 100); its position in cmdFuncion equals i, which
    // eventFilter uses to index m_marcaForma.
    for (int i = 0; i < NumeroFormasPredefinidas; ++i) {
        auto *boton = new QToolButton(marco);
        boton->setObjectName(QStringLiteral("cmdFuncion%1").arg(i));
        boton->setIcon(QIcon(QPixmap::fromImage(DibujoFormaPredefinida(i))));
        boton->setIconSize(QSize(100, 40));
        boton->setToolTip(FormaDeIndice(i, 0.0, 100.0).Nombre);
        boton->installEventFilter(this);
        connect(boton, &QToolButton::clicked, this, [this, i] { cmdFuncion_Click(i); });
        formas->addWidget(boton);
        cmdFuncion.append(boton);
    }
    formas->addStretch(1);
    g->addLayout(formas, 3, 0, 1, 4);
    g->setColumnStretch(3, 1);
    return marco;
}

QGroupBox *frmFuncionValor::CrearMarcoEscalon(QWidget *padre)
{
    auto *marco = new QGroupBox(QStringLiteral("Parámetros de la función escalón"), padre);
    marco->setObjectName(QStringLiteral("fmeEscalon"));
    auto *columna = new QVBoxLayout(marco);
    auto *fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Nº de intervalos"), marco));
    lblIntervalos = new QLabel(QStringLiteral("0"), marco);
    lblIntervalos->setObjectName(QStringLiteral("lblIntervalos"));
    lblIntervalos->setMinimumWidth(40);
    lblIntervalos->setFrameShape(QFrame::Panel);
    lblIntervalos->setFrameShadow(QFrame::Sunken);
    updIntervalos = new Flechas(marco);
    updIntervalos->setObjectName(QStringLiteral("updIntervalos"));
    fila->addWidget(lblIntervalos);
    fila->addWidget(updIntervalos);
    fila->addStretch(1);
    columna->addLayout(fila);
    grdIntervalos = new QTableWidget(marco);
    grdIntervalos->setObjectName(QStringLiteral("grdIntervalos"));
    grdIntervalos->installEventFilter(this);
    columna->addWidget(grdIntervalos, 1);
    // The cell editor sits on the grid's viewport, hidden until Editar places it over a cell;
    // losing focus commits it through grdIntervalos_LeaveCell.
    txtValor = new QLineEdit(grdIntervalos->viewport());
    txtValor->setObjectName(QStringLiteral("txtValor"));
    txtValor->hide();
    txtValor->installEventFilter(this);
    return marco;
}

void frmFuncionValor::PrepararRejillas()
{
    QTableWidget *g = grdIntervalos;
    // clear() also drops the header labels, which are set again below; editing and selection are
    // off because values are typed only into txtValor.
    g->clear();
    g->setColumnCount(4);
    g->setHorizontalHeaderLabels({QStringLiteral("Id"), QStringLiteral("Desde..."),
                                  QStringLiteral("... hasta ..."), QStringLiteral("Valor R(x)")});
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setColumnWidth(0, 40);
    for (int c = 1; c < 4; ++c)
        g->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    // Starts with no rows and the counter label at 0.
    g->setRowCount(0);
    DejarRelleno(g);
    g->setCurrentCell(-1, -1);
    lblIntervalos->setText(QStringLiteral("0"));
}

void frmFuncionValor::Conectar()
{
    connect(cmdAceptar, &QPushButton::clicked, this, &frmFuncionValor::cmdAceptar_Click);
    IntroPulsaBoton(cmdCancelar);
    IntroPulsaBoton(cmdAceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmFuncionValor::cmdCancelar_Click);
    connect(cmdCargar, &QPushButton::clicked, this, &frmFuncionValor::cmdCargar_Click);
    connect(cmdGuardar, &QPushButton::clicked, this, &frmFuncionValor::cmdGuardar_Click);
    // activated fires only on a user choice, not on setCurrentIndex, so code that sets the type
    // goes through ElegirTipo, which calls the handler itself.
    connect(cbbTipoFuncionPrimaria, &QComboBox::activated, this,
            &frmFuncionValor::cbbTipoFuncionPrimaria_Click);
    // toggled also fires on a programmatic setChecked, which MarcarOptativos relies on.
    connect(chkOptativos, &QCheckBox::toggled, this, &frmFuncionValor::chkOptativos_Click);
    connect(tspSeleccion, &QTabBar::currentChanged, this, &frmFuncionValor::tspSeleccion_Click);

    // Un cambio de unidad o de límite elige "Continua" si no hay tipo.
    for (QLineEdit *caja : {txtUnidades, txtMin, txtMax, txtMinRef, txtMaxRef})
        connect(caja, &QLineEdit::textChanged, this, [this] { ElegirPrimeraSiNinguna(); });
    // The filter gives these boxes select-all on focus and their rule on focus loss or Enter.
    for (QLineEdit *caja : {txtMin, txtMax, txtMinRef, txtMaxRef})
        caja->installEventFilter(this);

    // Un parámetro se comprueba al confirmarlo, nunca tecla a tecla: un número a medio escribir
    // puede quedar aún fuera de las cotas ("5" camino de "50" con C entre 20 y 80) y recortarlo
    // haría imposible teclear el valor. Mientras tanto la gráfica sigue a lo tecleado si ya es
    // un número dentro de las cotas, sin el aviso de que faltan datos, que llega al confirmar.
    for (const Parametro p : {Parametro::C, Parametro::K, Parametro::P})
        connect(Caja(p), &QLineEdit::textEdited, this, [this, p](const QString &texto) {
            ElegirPrimeraSiNinguna();
            // Redraws without the missing-data warning; an unreadable or out-of-bounds value
            // leaves the graph as it was.
            double valor = 0.0;
            if (LeerCajaNumero(texto, &valor) == LecturaCaja::Numero
                && LimitarParametro(p, valor, m_limites) == valor)
                DibujarGrafica(false);
        });
    // The arrow buttons and the Up/Down keys handled in eventFilter share PulsarFlechaParametro.
    connect(updC, &Flechas::ArribaPulsado, this, [this] { PulsarFlechaParametro(Parametro::C, true); });
    connect(updC, &Flechas::AbajoPulsado, this, [this] { PulsarFlechaParametro(Parametro::C, false); });
    connect(updK, &Flechas::ArribaPulsado, this, [this] { PulsarFlechaParametro(Parametro::K, true); });
    connect(updK, &Flechas::AbajoPulsado, this, [this] { PulsarFlechaParametro(Parametro::K, false); });
    connect(updP, &Flechas::ArribaPulsado, this, [this] { PulsarFlechaParametro(Parametro::P, true); });
    connect(updP, &Flechas::AbajoPulsado, this, [this] { PulsarFlechaParametro(Parametro::P, false); });

    connect(chkMinRefUsuario, &QCheckBox::toggled, this, [this] { chkRefUsuario_Click(false); });
    connect(chkMaxRefUsuario, &QCheckBox::toggled, this, [this] { chkRefUsuario_Click(true); });
    connect(chkAjustarMinRef, &QCheckBox::toggled, this, [this] { chkAjustarRef_Click(false); });
    connect(chkAjustarMaxRef, &QCheckBox::toggled, this, [this] { chkAjustarRef_Click(true); });

    connect(updIntervalos, &Flechas::ArribaPulsado, this, [this] { PulsarFlechaIntervalos(true); });
    connect(updIntervalos, &Flechas::AbajoPulsado, this, [this] { PulsarFlechaIntervalos(false); });
    // Column 0 holds the Id and is not editable; a click or double-click in columns 1 to 3 opens
    // txtValor over the cell.
    connect(grdIntervalos, &QTableWidget::cellClicked, this, [this](int, int columna) {
        if (columna >= 1)
            Editar(grdIntervalos, txtValor, u' ');
    });
    connect(grdIntervalos, &QTableWidget::cellDoubleClicked, this,
            [this](int, int columna) {
                if (columna >= 1)
                    Editar(grdIntervalos, txtValor, u' ');
            });
}

// ---- Carga y activación ---------------------------------------------------------------------

void frmFuncionValor::Form_Load(const DatosFuncionValor &funcion)
{
    // m_cargando silences the missing-data warning of DibujarGrafica while the controls are being
    // filled.
    m_cargando = true;
    m_aceptado = false;
    move(0, 0);
    // Saved so Cancelar can put the model's modified flag back.
    ModificadoAlAbrir = Modelo.Modificado;
    // Each load asks again before intervals are reduced, whatever was ticked in an earlier
    // session.
    ConfirmarReduccionIntervalos = true;
    setWindowTitle(QStringLiteral("Definición de la función de valor - [") + Indicador + QStringLiteral("]"));
    PrepararRejillas();
    m_funcionesCargadas = {funcion};
    // In optional mode the controls come from the optional's working copy instead of funcion.
    if (!FVOptativos) {
        // Copias de trabajo de los optativos: tres registros en blanco (0 a 2).
        FuncionesOptativas.DimensionarDesde(0, 2);
        CargarFuncionEnControles(funcion);
        ActualizarLimitesParametros();
    } else {
        CargarOptativaEnControles();
    }
    m_cargando = false;
}

void frmFuncionValor::Form_Activate()
{
    // Saves and restores m_cargando, so a call made during loading stays quiet and one made later
    // leaves the flag as it found it.
    const bool antes = m_cargando;
    m_cargando = true;
    // In optional mode the working copy is reloaded on every activation.
    if (FVOptativos)
        CargarOptativaEnControles();
    const QString tipo = cbbTipoFuncionPrimaria->currentText();
    // A lower-limit error takes precedence; the upper limit is checked only if the lower one
    // passes.
    if (ErrorLimites(tipo, QStringLiteral("MIN"))) {
        txtMin->setFocus();
        txtMin->selectAll();
    } else if (ErrorLimites(tipo, QStringLiteral("MAX"))) {
        txtMax->setFocus();
        txtMax->selectAll();
    }
    m_cargando = antes;
}

void frmFuncionValor::TrasVentanaAnidada() { Form_Activate(); }

// ---- Tipo, optativos y pestañas ---------------------------------------------------------------

void frmFuncionValor::ElegirTipo(int indice)
{
    {
        // The blocker keeps the combo from signalling while the index is set, so the handler below
        // runs exactly once.
        const QSignalBlocker bloqueo(cbbTipoFuncionPrimaria);
        cbbTipoFuncionPrimaria->setCurrentIndex(indice);
    }
    cbbTipoFuncionPrimaria_Click();
}

void frmFuncionValor::ElegirPrimeraSiNinguna()
{
    if (cbbTipoFuncionPrimaria->currentIndex() < 0)
        ElegirTipo(0);
}

void frmFuncionValor::MarcarOptativos(bool marcada)
{
    // La casilla avisa de cada cambio de estado; si no cambia no hay nada que hacer.
    chkOptativos->setChecked(marcada);
}

void frmFuncionValor::SeleccionarPestana(int indice)
{
    // Sólo un cambio de pestaña lanza su manejo.
    tspSeleccion->setCurrentIndex(indice);
}

void frmFuncionValor::cbbTipoFuncionPrimaria_Click()
{
    const QString tipo = cbbTipoFuncionPrimaria->currentText();
    const bool segunda = tspSeleccion->currentIndex() == 1;
    // Continua and Escalón show the graph page with the matching parameter frame and return to tab
    // 0; the points boxes are shown only for Continua.
    if (tipo == kContinua || tipo == kEscalon) {
        const bool continua = tipo == kContinua;
        pctFondoGrafica->show();
        pctTablas->hide();
        fmeContinua->setVisible(continua);
        fmeEscalon->setVisible(!continua);
        pctOptativos->hide();
        txtMinRef->setVisible(continua);
        txtMaxRef->setVisible(continua);
        SeleccionarPestana(0);
    } else if (tipo == kPuntuacion) {
        pctFondoGrafica->setVisible(!segunda);
        pctTablas->setVisible(segunda);
        pctError->hide();
        fmeContinua->show();
        fmeEscalon->hide();
        pctOptativos->hide();
        txtMinRef->show();
        txtMaxRef->show();
    } else {
        return;
    }
    // Al cambiar de un tipo a otro, las etiquetas de los puntos y la gráfica pasan a ser las del
    // tipo elegido: las listas de intervalos de valor 0 y 1 y los escalones en una escalón; nada
    // y la curva en los demás. La primera elección de una continua (sin tipo antes) no tiene nada
    // viejo que quitar, y dibujarla sin puntos sólo daría el aviso de la gráfica sin datos.
    const QString anterior = std::exchange(m_tipoMostrado, tipo);
    // E.g. a first pick of Escalón has anterior empty and goes on to derive its points and draw; a
    // first pick of Continua or Puntuación returns here; Escalón to Continua clears both point
    // labels and redraws.
    if (anterior == tipo || (anterior.isEmpty() && tipo != kEscalon))
        return;
    if (tipo == kEscalon) {
        ActualizarPuntosReferencia();
        DerivarPuntosEscalon();
    } else {
        lblMinRef->clear();
        lblMaxRef->clear();
    }
    DibujarGrafica();
}

void frmFuncionValor::chkOptativos_Click()
{
    // Checked: the type, Cargar and Guardar are locked and pctOptativos covers the pages.
    // Unchecked: both pages are shown, then the type handler hides the one that does not belong.
    const bool marcada = chkOptativos->isChecked();
    cbbTipoFuncionPrimaria->setEnabled(!marcada);
    cmdCargar->setEnabled(!marcada);
    cmdGuardar->setEnabled(!marcada);
    pctFondoGrafica->setVisible(!marcada);
    pctTablas->setVisible(!marcada);
    pctOptativos->setVisible(marcada);
    // Tab 0 in both cases; tspSeleccion_Click runs only if the tab actually changes.
    SeleccionarPestana(0);
    if (!marcada)
        cbbTipoFuncionPrimaria_Click();
}

void frmFuncionValor::tspSeleccion_Click()
{
    // Tab 1 shows the scoring tables only for Puntuación; any other type, including none, gets the
    // error page.
    if (tspSeleccion->currentIndex() == 0) {
        pctFondoGrafica->show();
        pctError->hide();
        pctTablas->hide();
        return;
    }
    pctFondoGrafica->hide();
    if (cbbTipoFuncionPrimaria->currentText() == kPuntuacion)
        pctTablas->show();
    else
        pctError->show();
}

// ---- Aceptar, Cancelar y cierre -----------------------------------------------------------

void frmFuncionValor::cmdAceptar_Click()
{
    // Lo tecleado en un parámetro y aún sin confirmar se confirma antes de leer las cajas.
    ConfirmarParametrosPendientes();
    const QString tipo = cbbTipoFuncionPrimaria->currentText();
    // An empty scoring function is saved as Continua only after confirmation: Cancelar leaves the
    // window open, Aceptar switches the combo to index 0 and shows its page.
    const bool vacia = PuntuacionVacia();
    if (tipo == kPuntuacion && vacia) {
        Mensajes::Peticion p;
        p.titulo = TitulosFuncionValor::OrvexError;
        p.texto = QStringLiteral("La función definida como función de puntuación, no tiene elementos "
                                 "numéricos ni booleanos. Se guardará cómo función contínua.");
        p.icono = Mensajes::Icono::Pregunta;
        p.botones = Mensajes::Botones::AceptarCancelar;
        if (Mensajes::Actual()->Mostrar(p) != Mensajes::Respuesta::Aceptar)
            return;
        ElegirTipo(0);
    }
    // If either check fails, acceptance stops here and the window stays open.
    if (ErrorMinMax() || ErrorListaIntervalos())
        return;
    // Incomplete optional descriptions block acceptance only when the panel is in use and this
    // window is not itself an optional's editor.
    if (!FVOptativos && chkOptativos->isChecked() && !panelOptativos->DescripcionesCompletas())
        return;
    if (FVOptativos) {
        // Optional mode writes only the working copy; no node data is touched.
        GuardarControlesEnOptativa();
    } else {
        // La función va sólo al indicador para el que se abrió la ventana. Lo que lo quita o lo
        // sustituye cierra antes la ventana; si aun así ya no está, se dice y no se escribe en
        // ningún otro.
        DatosNodo *dato = DatoEditado();
        if (!dato) {
            Mensajes::Peticion p;
            p.titulo = TitulosFuncionValor::OrvexError;
            p.texto = QStringLiteral("El indicador ") + Indicador
                      + QStringLiteral(" ya no está en el árbol de requerimientos. La función no se ha "
                                       "guardado.");
            p.icono = Mensajes::Icono::Critico;
            p.botones = Mensajes::Botones::Aceptar;
            Mensajes::Actual()->Mostrar(p);
            return;
        }
        GuardarControlesEnFuncion(dato->FuncionValor);
        // El editor de requerimientos tiene ahora algo que copiar al modelo: cerrarlo sin
        // aceptar debe preguntar.
        m_editor->Editor.SinCambios = false;
    }
    // m_aceptado lets closeEvent close without asking.
    Modelo.Modificado = true;
    m_aceptado = true;
    close();
}

void frmFuncionValor::cmdCancelar_Click()
{
    // Restores the flag saved in Form_Load; the close that follows still asks before discarding.
    Modelo.Modificado = ModificadoAlAbrir;
    close();
}

void frmFuncionValor::reject()
{
    // Esc cierra como el botón de cierre: con la pregunta.
    close();
}

void frmFuncionValor::closeEvent(QCloseEvent *evento)
{
    // Only an accepted close skips the question; any answer other than Sí ignores the event, so
    // the window stays open and registered.
    if (!m_aceptado) {
        Mensajes::Peticion p;
        p.titulo = TitulosFuncionValor::Orvex;
        p.texto = QStringLiteral("Se perderán los últimos valores introducidos. Está seguro que quiere "
                                 "cerrar la ventana?");
        p.icono = Mensajes::Icono::Pregunta;
        p.botones = Mensajes::Botones::SiNo;
        if (Mensajes::Actual()->Mostrar(p) != Mensajes::Respuesta::Si) {
            evento->ignore();
            return;
        }
    }
    // Unregisters the window, which is what Cerrar checks afterwards.
    AnunciarCerrada();
    // QDialog::closeEvent volvería a pedir el cierre con reject() y, al estar ya cerrándose, lo
    // daría por ignorado: la ventana seguiría a la vista (y modal) tras aceptar. Cerrándose, el
    // foco que sale de una caja ya no lanza su regla.
    m_enRegla = true;
    evento->accept();
}

// ---- Gráfica ----------------------------------------------------------------------------------

void frmFuncionValor::DibujarGrafica(bool avisarSinDatos)
{
    // Gathers the box texts, the adjust checkboxes, the interval rows and the labels of the last
    // drawing into one input for DibujarGraficaEditor.
    EntradaGraficaEditor e;
    e.MinRef = txtMinRef->text();
    e.MaxRef = txtMaxRef->text();
    e.AjustarMinRef = chkAjustarMinRef->isChecked();
    e.AjustarMaxRef = chkAjustarMaxRef->isChecked();
    e.Unidad = txtUnidades->text();
    e.Escalon = cbbTipoFuncionPrimaria->currentText() == kEscalon;
    // Una escalón oculta los puntos de satisfacción: sin ellos no le faltan datos, se dibuja sobre
    // el rango de 0 a 100 como cuando falta un punto.
    if (e.Escalon && e.MinRef.isEmpty() && e.MaxRef.isEmpty())
        e.AjustarMinRef = e.AjustarMaxRef = true;
    e.C = txtC->text();
    e.K = txtK->text();
    e.P = txtP->text();
    e.NumIntervalos = lblIntervalos->text();
    e.Filas = FilasIntervalos();
    e.lblMinimoActual = lblMinimo;
    e.lblMaximoActual = lblMaximo;
    const GraficaEditor g = DibujarGraficaEditor(e);
    // Without data the warning is offered, silenced while loading or when avisarSinDatos is false,
    // and the partial drawing is still shown.
    if (!g.HayDatos) {
        const bool callar = m_cargando || !avisarSinDatos;
        // Computed before the warning opens, because its checkbox can clear AvisarFuncionValor
        // while it is up; when it was shown, TrasVentanaAnidada reruns Form_Activate to put the
        // focus back.
        const bool avisa = !callar && VentanaPrincipal() && VentanaPrincipal()->AvisarFuncionValor;
        frmAvisoFuncionValor::AvisarFaltaDeDatos(this, callar);
        pctGrafica->Mostrar(g.Dibujo);
        if (avisa)
            TrasVentanaAnidada();
        return;
    }
    // With data, the range and labels are kept and fed back as lblMinimoActual and lblMaximoActual
    // on the next drawing.
    XMin = g.XMin;
    XMax = g.XMax;
    lblMinimo = g.lblMinimo;
    lblMaximo = g.lblMaximo;
    // C is kept as a distance from XMin: text 30 with XMin 10 gives 20, unreadable text gives 0.
    // An escalón leaves C, K and P unchanged.
    if (!e.Escalon) {
        bool okC = false;
        const double c = InterpretarNumero(e.C, &okC);
        C = okC ? std::abs(c - XMin) : 0.0;
        K = InterpretarNumero(e.K);
        P = InterpretarNumero(e.P);
    }
    pctGrafica->Mostrar(g.Dibujo);
}

// ---- Teclado, foco y clics ---------------------------------------------------------------

bool frmFuncionValor::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    // Botones de forma: una tecla o un botón del ratón los deja listos para el clic.
    for (int i = 0; i < cmdFuncion.size(); ++i) {
        // A press or key on a form button marks it in m_marcaForma before its clicked signal runs
        // cmdFuncion_Click.
        if (objeto == cmdFuncion[i] && (tipo == QEvent::MouseButtonPress || tipo == QEvent::KeyPress))
            m_marcaForma[i] = QStringLiteral("Usuario");
    }
    // The release is consumed after the label's message is shown.
    if (objeto == lblMinRef && tipo == QEvent::MouseButtonRelease) {
        Mensajes::Actual()->Mostrar(MensajeEtiquetaMinRef());
        return true;
    }
    if (objeto == lblMaxRef && tipo == QEvent::MouseButtonRelease) {
        Mensajes::Actual()->Mostrar(MensajeEtiquetaMaxRef());
        return true;
    }

    const Parametro parametros[] = {Parametro::C, Parametro::K, Parametro::P};
    for (Parametro p : parametros) {
        // Parameter boxes: focus loss confirms with true unless m_enRegla is set; Enter confirms
        // with false and is consumed; Up and Down step the value like the arrows.
        if (objeto != Caja(p))
            continue;
        if (tipo == QEvent::FocusOut && !m_enRegla) {
            // Una ventana que se abre encima (el aviso de la gráfica, un mensaje, un menú) no saca
            // de la caja: al cerrarse se vuelve a ella con lo tecleado, que se confirma después.
            const Qt::FocusReason razon = static_cast<QFocusEvent *>(evento)->reason();
            if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
                ConfirmarParametro(p, true);
        } else if (tipo == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                ConfirmarParametro(p, false);
                return true;
            }
            if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
                PulsarFlechaParametro(p, tecla == Qt::Key_Up);
                return true;
            }
        }
        return QDialog::eventFilter(objeto, evento);
    }

    // Limit and point boxes select their text on focus in and apply their rule on focus loss
    // (unless m_enRegla is set) or on Enter, which is consumed.
    const bool esLimite = objeto == txtMin || objeto == txtMax;
    const bool esPunto = objeto == txtMinRef || objeto == txtMaxRef;
    if (esLimite || esPunto) {
        if (tipo == QEvent::FocusIn) {
            auto *caja = static_cast<QLineEdit *>(objeto);
            caja->selectAll();
        } else if (tipo == QEvent::FocusOut && !m_enRegla) {
            if (esLimite)
                ReglaLimiteAlSalir(objeto == txtMax);
            else
                ConfirmarPunto(objeto == txtMaxRef);
        } else if (tipo == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                if (esLimite)
                    ReglaLimiteAlSalir(objeto == txtMax);
                else
                    ConfirmarPunto(objeto == txtMaxRef);
                return true;
            }
        }
        return QDialog::eventFilter(objeto, evento);
    }

    if (objeto == txtValor) {
        // The cell editor commits on focus loss unless m_validandoFlecha is set; its keys go to
        // TeclaCuadroIntervalo, whose result decides whether they are consumed.
        if (tipo == QEvent::FocusOut && !m_validandoFlecha)
            grdIntervalos_LeaveCell();
        else if (tipo == QEvent::KeyPress)
            return TeclaCuadroIntervalo(static_cast<QKeyEvent *>(evento)->key());
        return QDialog::eventFilter(objeto, evento);
    }
    if (objeto == grdIntervalos) {
        // The grid gaining focus commits any edit still open; its keys go to
        // TeclaRejillaIntervalos.
        if (tipo == QEvent::FocusIn)
            grdIntervalos_LeaveCell();
        else if (tipo == QEvent::KeyPress)
            return TeclaRejillaIntervalos(static_cast<QKeyEvent *>(evento));
    }
    // Everything else gets the default handling.
    return QDialog::eventFilter(objeto, evento);
}
