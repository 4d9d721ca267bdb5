#include "frmRequerimientos.h"

#include "VistaArbol.h"
#include "VistasModelo.h"
#include "platform/Mensajes.h"
#include "shell/Ventanas.h"
#include "shell/frmPrincipal.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Los ocho dibujos de nodo: el índice k de la lista de imágenes es el dibujo k.
QList<QIcon> ImagenesNodo()
{
    struct Dibujo {
        QColor color;
        QChar letra;
    };
    const Dibujo dibujos[8] = {{QColor(0, 90, 170), u'R'},  {QColor(0, 130, 60), u'C'},
                               {QColor(200, 110, 0), u'S'}, {QColor(120, 40, 150), u'I'},
                               {QColor(90, 90, 90), u'M'},  {QColor(0, 130, 130), u'P'},
                               {QColor(150, 120, 0), u'A'}, {QColor(160, 30, 30), u'E'}};
    QList<QIcon> imagenes;
    for (const Dibujo &d : dibujos) {
        QPixmap mapa(16, 16);
        mapa.fill(Qt::transparent);
        QPainter pintor(&mapa);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setBrush(d.color);
        pintor.setPen(Qt::NoPen);
        pintor.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
        pintor.setPen(Qt::white);
        QFont fuente = pintor.font();
        fuente.setPixelSize(11);
        fuente.setBold(true);
        pintor.setFont(fuente);
        pintor.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(d.letra));
        pintor.end();
        imagenes.append(QIcon(mapa));
    }
    return imagenes;
}

const char *const kTitulosNiveles[4] = {"Requerimientos", "Criterios", "Subcriterios", "Indicadores"};

} // namespace

frmRequerimientos::frmRequerimientos(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRequerimientos"));
    setWindowTitle(QStringLiteral("Configuración del árbol de requerimientos"));
    Cargado = true;
    Ventanas::Requerimientos = this;

    tvwArbol = new QTreeWidget(this);
    tvwArbol->setObjectName(QStringLiteral("tvwArbol"));
    tvwArbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvwArbol->viewport()->installEventFilter(this);
    tvwArbol->installEventFilter(this);

    auto *columna = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("fmeNodos%1").arg(i + 1));
        auto *capa = new QVBoxLayout(panel);
        auto *titulo = new QLabel(QString::fromUtf8(kTitulosNiveles[i]), panel);
        titulo->setObjectName(QStringLiteral("lblNodo%1").arg(i + 1));
        capa->addWidget(titulo);
        fmeNodos.append(panel);
        columna->addWidget(panel);
    }
    cmdFuncion = new QPushButton(QStringLiteral("Función de valor / Indicadores optativos"), fmeNodos[3]);
    cmdFuncion->setObjectName(QStringLiteral("cmdFuncion"));
    cmdFuncion->setEnabled(false);
    fmeNodos[3]->layout()->addWidget(cmdFuncion);
    columna->addStretch(1);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    columna->addWidget(cmdAceptar, 0, Qt::AlignRight);

    auto *capa = new QHBoxLayout(this);
    capa->addWidget(tvwArbol, 1);
    capa->addLayout(columna);

    if (frmPrincipal *p = Ventanas::Principal) {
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
    ConectarMenus();
}

frmRequerimientos::~frmRequerimientos()
{
    if (Ventanas::Requerimientos == this)
        Ventanas::Requerimientos = nullptr;
}

frmRequerimientos *frmRequerimientos::Abrir()
{
    if (frmRequerimientos *abierto = Ventanas::Requerimientos) {
        if (auto *marco = qobject_cast<QMdiSubWindow *>(abierto->parentWidget()))
            marco->mdiArea()->setActiveSubWindow(marco);
        abierto->tvwArbol->setFocus();
        return abierto;
    }
    frmPrincipal *p = Ventanas::Principal;
    auto *editor = new frmRequerimientos;
    if (!p) {
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->show();
        return editor;
    }
    QMdiSubWindow *marco = p->AñadirVentanaHija(editor);
    marco->move(0, 0);
    return editor;
}

void frmRequerimientos::ConectarMenus()
{
    frmPrincipal *p = Ventanas::Principal;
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
    if (frmPrincipal *p = Ventanas::Principal)
        p->EstablecerAspectoMenu(1, Arbol().Cantidad() > 1 ? AspectoMenu::Normal : AspectoMenu::Pendiente);
}

void frmRequerimientos::TomarInstantanea()
{
    m_numInstantanea = Modelo.NumRequerimientos;
    m_instantanea = Modelo.Requerimientos;
}

void frmRequerimientos::SeguirSubcriterios()
{
    if (!Modelo.PermitirSubcriterios)
        EliminarSubcriteriosDelNodo(Arbol().Primero());
    fmeNodos[2]->setVisible(Modelo.PermitirSubcriterios);
    AjustarControles();
}

void frmRequerimientos::SeguirImportacion()
{
    if (!(Modelo.NumRequerimientos == m_numInstantanea) || !(Modelo.Requerimientos == m_instantanea))
        RecargarDesdeModelo();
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
    Cargado = false;
    ColorearMenuLateral();
    if (Ventanas::Requerimientos == this)
        Ventanas::Requerimientos = nullptr;
    evento->accept();
}

void frmRequerimientos::cmdAceptar_Click()
{
    ColorearMenuLateral();
    Editor.LlenarRequerimientos(Modelo);
    Editor.SinCambios = true;
    TomarInstantanea();
    emit ArbolAceptado();
    if (auto *marco = qobject_cast<QMdiSubWindow *>(parentWidget()))
        marco->close();
    else
        close();
}

void frmRequerimientos::cmdFuncion_Click()
{
    // El editor de funciones de valor aún no forma parte del programa: el botón no hace nada.
}

void frmRequerimientos::LlamaLlenarRequerimientos()
{
    Editor.LlenarRequerimientos(Modelo);
    Editor.SinCambios = true;
    TomarInstantanea();
}

void frmRequerimientos::GuardarArbol()
{
    if (Arbol().Cantidad() > 0) {
        if (frmPrincipal *p = Ventanas::Principal)
            p->EstablecerAspectoMenu(1, AspectoMenu::Normal);
    }
    LlamaLlenarRequerimientos();
}

void frmRequerimientos::ActualizarCombos(Nodo nodo_test)
{
    // Los paneles de nivel se llenan aquí; por ahora sólo muestran su título.
    Q_UNUSED(nodo_test);
}

void frmRequerimientos::AjustarControles()
{
    if (layout())
        layout()->invalidate();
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
void frmRequerimientos::Eliminar() { Editor.Eliminar(); }
void frmRequerimientos::Pegar() { Editor.Pegar(); }
void frmRequerimientos::Reordenar() { Editor.Reordenar(); }

void frmRequerimientos::Copiar()
{
    if (Editor.Copiar() && Ventanas::Principal)
        Ventanas::Principal->mnuPegar->setEnabled(true);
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
    Arbol().Seleccionar(nodo);
    ActualizarCombos(nodo);
    if (boton != Qt::RightButton || !Ventanas::Principal)
        return;
    PrepararMenuArbol(nodo);
    Ventanas::Principal->mnuArbolR->popup(global);
}

void frmRequerimientos::PrepararMenuArbol(Nodo nodo)
{
    frmPrincipal *p = Ventanas::Principal;
    if (!p)
        return;
    const int tipo = TipoNodo(Arbol(), nodo);
    const bool rama = tipo >= tnRequerimiento && tipo <= tnIndicador;
    const bool algo = tipo != tnNinguno;
    p->mnuInsertarAntes->setVisible(rama);
    p->mnuInsertarDespues->setVisible(rama);
    p->mnuEliminar->setVisible(rama);
    p->sepArbolR1->setVisible(rama && tipo != tnIndicador);
    p->mnuAñadirR->setVisible(tipo == tnNinguno || tipo == tnModelo);
    p->mnuAñadirC->setVisible(tipo == tnRequerimiento);
    p->mnuAñadirS->setVisible(tipo == tnCriterio && Modelo.PermitirSubcriterios && !Editor.TieneIndicadores(nodo));
    p->mnuAñadirI->setVisible((tipo == tnCriterio && !Editor.TieneSubcriterios(nodo)) || tipo == tnSubcriterio);
    p->sepArbolR2->setVisible(algo);
    p->mnuCopiar->setVisible(algo);
    p->mnuPegar->setVisible(true);
    p->sepArbolR3->setVisible(algo);
    p->mnuRenombrar->setVisible(algo);
    if (rama) {
        static const char *const kEliminar[4] = {"&Eliminar requerimiento", "&Eliminar criterio",
                                                 "&Eliminar subcriterio", "&Eliminar indicador"};
        p->mnuEliminar->setText(QString::fromUtf8(kEliminar[tipo - 1]));
    }
    p->mnuPegar->setEnabled(Editor.PuedePegarEn(nodo));
}

void frmRequerimientos::tvwArbol_KeyUp(int tecla)
{
    switch (tecla) {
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
    if (nodo == SinNodo)
        return;
    const QString texto = elemento->text(0);
    if (texto != Arbol().Texto(nodo))
        Editor.SinCambios = false;
    Arbol().CambiarTexto(nodo, texto);
    ActualizarCombos(nodo);
    tvwArbol->setFocus();
}

bool frmRequerimientos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == tvwArbol->viewport()) {
        if (evento->type() == QEvent::MouseButtonPress) {
            tvwArbol_MouseDown(static_cast<QMouseEvent *>(evento)->position().toPoint());
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            auto *raton = static_cast<QMouseEvent *>(evento);
            tvwArbol_MouseUp(raton->position().toPoint(), raton->button(), raton->globalPosition().toPoint());
        }
    } else if (objeto == tvwArbol) {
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
