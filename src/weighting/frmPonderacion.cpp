/*
 * Shows the requirements tree as a read-only weighting grid in an MDI child, through a table model
 * over a RejillaPonderacion built from Modelo. Cells whose node has no weight are pink. A click
 * highlights that cell's branch block, and a double click on a complete group opens frmPesos for
 * it and then rewrites the group's cells from the saved weights. Model notifications arriving
 * through Refrescar reload the grid. When the model has no requirements, the window empties
 * itself, closes on a queued call and passes the refusal on. Grid rows count from 1 and view rows
 * from 0.
 */
#include "frmPonderacion.h"

#include "model/Registros.h"
#include "platform/Mensajes.h"
#include "shell/AjustarFuentes.h"
#include "shell/AreaLibre.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/Pasos.h"
#include "shell/frmPrincipal.h"
#include "DelegadoCelda.h"
#include "frmPesos.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTableView>

#include <cmath>

namespace {

// Cell backgrounds: white, pink for a missing weight, dark blue for the highlighted branch.
const QColor kBlanco(0xFF, 0xFF, 0xFF);
const QColor kRosa(0xFF, 0xC0, 0xC0);
const QColor kAzulResaltado(0x00, 0x00, 0x80);
// Minimum row height in twips, which is 21 pixels at 96 dpi.
constexpr int kAltoMinimoFila = 315;

double PuntosPorPulgada()
{
    const QScreen *pantalla = QGuiApplication::primaryScreen();
    // Falls back to 96 dpi when there is no screen.
    return pantalla ? pantalla->logicalDotsPerInch() : 96.0;
}

// Converts twips to pixels at 1440 twips per inch, rounded; 240 twips at 96 dpi give 16 pixels.
int Pixeles(int twips) { return static_cast<int>(std::lround(twips * PuntosPorPulgada() / 1440.0)); }

// The inverse of Pixeles, at the same dots per inch.
int TwipsDe(int pixeles) { return static_cast<int>(std::lround(pixeles * 1440.0 / PuntosPorPulgada())); }

QString TituloPonderacion() { return QStringLiteral("ORVEX TRAZALVO: Ponderación"); }

} // namespace

// Modelo de la rejilla para la vista de tabla: textos de la rejilla y colores de cada celda.
class ModeloVistaPonderacion final : public QAbstractTableModel {
public:
    // Each cell keeps one byte of background and one of ink, both indexed by Indice.
    enum Fondo : unsigned char { Blanco, Rosa, Resaltado };
    enum Tinta : unsigned char { Propia, Clara, Normal };

    explicit ModeloVistaPonderacion(QObject *padre) : QAbstractTableModel(padre) {}

    // Must be called whenever the grid is replaced. It keeps only a pointer, so the grid must
    // outlive the model, and it resizes both arrays to rows times columns, resetting them to white
    // with the cell's own ink.
    void Reiniciar(const RejillaPonderacion *rejilla)
    {
        beginResetModel();
        m_rejilla = rejilla;
        const size_t celdas = static_cast<size_t>(rejilla->Filas()) * static_cast<size_t>(rejilla->Columnas);
        m_fondo.assign(celdas, Blanco);
        m_tinta.assign(celdas, Propia);
        endResetModel();
    }

    // Fila de la rejilla, desde 1.
    void Pintar(int fila, int columna, Fondo fondo, Tinta tinta)
    {
        const size_t i = Indice(fila, columna);
        m_fondo[i] = fondo;
        m_tinta[i] = tinta;
    }
    // Pintar and PintarFondo only change the arrays; the view repaints after Cambiado.
    void PintarFondo(int fila, int columna, Fondo fondo) { m_fondo[Indice(fila, columna)] = fondo; }

    // Avisa a la vista de que cambiaron las celdas de un bloque.
    void Cambiado(int filaInicial, int filaFinal, int columnaInicial, int columnaFinal)
    {
        // Converts grid rows, counted from 1, to view rows, counted from 0; columns count from 0
        // in both.
        emit dataChanged(index(filaInicial - 1, columnaInicial), index(filaFinal - 1, columnaFinal));
    }

    QColor ColorFondo(int fila, int columna) const
    {
        switch (m_fondo[Indice(fila, columna)]) {
        case Rosa: return kRosa;
        case Resaltado: return kAzulResaltado;
        default: return kBlanco;
        }
    }

    QColor ColorTexto(int fila, int columna) const
    {
        const QPalette paleta = QApplication::palette();
        switch (m_tinta[Indice(fila, columna)]) {
        // Light ink, the palette's Base colour, is used on the dark highlight.
        case Clara: return paleta.color(QPalette::Base);
        case Normal: return paleta.color(QPalette::ButtonText);
        default: return paleta.color(QPalette::Text);
        }
    }

    int rowCount(const QModelIndex &padre = {}) const override
    {
        // Without a grid the model is empty; as a flat table it has no child rows.
        return padre.isValid() || !m_rejilla ? 0 : m_rejilla->Filas();
    }
    int columnCount(const QModelIndex &padre = {}) const override
    {
        return padre.isValid() || !m_rejilla ? 0 : m_rejilla->Columnas;
    }

    QVariant data(const QModelIndex &indice, int rol) const override
    {
        if (!indice.isValid() || !m_rejilla)
            return {};
        // View row 0 is grid row 1.
        const int fila = indice.row() + 1;
        switch (rol) {
        case Qt::DisplayRole:
            return m_rejilla->Texto(fila, indice.column());
        case Qt::BackgroundRole:
            return ColorFondo(fila, indice.column());
        case Qt::ForegroundRole:
            return ColorTexto(fila, indice.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        default:
            return {};
        }
    }

    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override
    {
        if (orientacion != Qt::Horizontal || !m_rejilla)
            return {};
        if (rol == Qt::DisplayRole)
            return m_rejilla->Cabeceras.value(seccion);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &indice) const override
    {
        // Cells can be clicked, but not selected or edited.
        return indice.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

private:
    size_t Indice(int fila, int columna) const
    {
        // Cells are stored row by row from grid row 1; with 4 columns, cell (2,3) is at 1*4+3 = 7.
        return static_cast<size_t>(fila - 1) * static_cast<size_t>(m_rejilla->Columnas)
               + static_cast<size_t>(columna);
    }

    const RejillaPonderacion *m_rejilla = nullptr;
    std::vector<unsigned char> m_fondo;
    std::vector<unsigned char> m_tinta;
};

// Opens the modal weights editor for a group and returns true if the user saved.
bool AbrirEditorPesos(QWidget *padre, int R, int C, int S) { return frmPesos::Editar(padre, R, C, S); }

frmPonderacion::frmPonderacion(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPonderacion"));
    // Qt deletes the window when it closes, and the destructor then announces it as closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ponderación"));

    grdRequerimientos = new QTableView(this);
    grdRequerimientos->setObjectName(QStringLiteral("grdRequerimientos"));
    grdRequerimientos->setSelectionMode(QAbstractItemView::NoSelection);
    grdRequerimientos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRequerimientos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdRequerimientos->setWordWrap(true);
    // La celda actual conserva el color que dice si su nodo tiene peso.
    grdRequerimientos->setItemDelegate(new DelegadoCelda(grdRequerimientos));
    grdRequerimientos->verticalHeader()->hide();
    grdRequerimientos->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRequerimientos->verticalHeader()->setMinimumSectionSize(Pixeles(kAltoMinimoFila));
    grdRequerimientos->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRequerimientos->horizontalHeader()->setHighlightSections(false);
    grdRequerimientos->horizontalHeader()->setSectionsClickable(false);
    m_modelo = new ModeloVistaPonderacion(this);
    // Starts with one all-zero row entry, the same shape ArbolCambiado leaves when the model is
    // emptied, so the model has a grid before Form_Load.
    m_rejilla.FilasPonderacion.push_back({0, 0, 0, 0});
    m_modelo->Reiniciar(&m_rejilla);
    grdRequerimientos->setModel(m_modelo);

    // View signals give rows from 0, while the handlers take grid rows from 1.
    connect(grdRequerimientos, &QTableView::clicked, this, [this](const QModelIndex &i) {
        grdRequerimientos_Click(i.row() + 1, i.column());
    });
    connect(grdRequerimientos, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        grdRequerimientos_DblClick(i.row() + 1, i.column());
    });
}

frmPonderacion::~frmPonderacion() { AnunciarCerrada(); }

void frmPonderacion::Refrescar(ParteModelo parte)
{
    switch (parte) {
    case ParteModelo::Requerimientos:
    case ParteModelo::Todo:
        ArbolCambiado();
        break;
    case ParteModelo::Pesos:
        // Los pesos que se guardan desde esta misma ventana se escriben en su grupo al volver
        // el editor; los que llegan de otro sitio rehacen la rejilla.
        if (!m_ponderando)
            ArbolCambiado();
        break;
    case ParteModelo::Componentes:
    case ParteModelo::Etapas:
    case ParteModelo::Propiedades:
        break;
    }
}

void frmPonderacion::RechazarModeloVacio()
{
    // The steps navigation handles the refusal when it exists; otherwise this class asks the
    // question itself.
    if (frmPrincipal *principal = VentanaPrincipal()) {
        if (NavegacionPrincipal *navegacion = NavegacionPrincipal::De(principal)) {
            navegacion->Pasos().RechazarPonderacionVacia();
            return;
        }
    }
    PreguntarPonderacionVacia();
}

frmPonderacion *frmPonderacion::Abrir()
{
    // Only one instance is opened; an already loaded window is returned as it is.
    if (frmPonderacion *cargada = VentanaCargada<frmPonderacion>())
        return cargada;
    if (ModeloSinRequerimientos(Modelo)) {
        RechazarModeloVacio();
        return nullptr;
    }
    auto *ponderacion = new frmPonderacion;
    // Cargado is set before Form_Load and stays true until closeEvent. ArbolCambiado and the
    // double-click handler both check it.
    ponderacion->Cargado = true;
    if (frmPrincipal *principal = VentanaPrincipal()) {
        principal->pctFondo->hide();
        // The main window's menu entry 6 shows as open while this window is loaded; closeEvent
        // sets it back.
        principal->EstablecerAspectoMenu(6, AspectoMenu::Abierto);
        QMdiSubWindow *marco = principal->AñadirVentanaHija(ponderacion);
        marco->showNormal();
        SeguirAreaLibre(ponderacion);
    } else {
        ponderacion->show();
    }
    // Fonts are adjusted before Form_Load builds and sizes the grid.
    ponderacion->AjustarControles();
    ponderacion->Form_Load();
    ponderacion->AnunciarCargada(Id);
    if (frmPrincipal *principal = VentanaPrincipal())
        principal->EscribirEstado(TextoPosicion(principal->Etapa));
    return ponderacion;
}

void frmPonderacion::Form_Load()
{
    m_rejilla = LlenarRejillaPonderacion(Modelo);
    // El bloque recordado era de la rejilla anterior.
    m_rama.reset();
    m_modelo->Reiniciar(&m_rejilla);
    grdRequerimientos->clearSpans();
    // Each merged stretch spans its rows in a single column; FilaInicial-1 converts to view rows.
    for (const TramoCombinado &t : TramosCombinados(m_rejilla))
        grdRequerimientos->setSpan(t.FilaInicial - 1, t.Columna, t.Filas, 1);
    // The pink marks come after Reiniciar, which resets every cell to white.
    MarcarPesosVacios();
    Form_Resize();
}

void frmPonderacion::ArbolCambiado()
{
    // Notifications are ignored until Abrir loads the window, and again after it closes.
    if (!Cargado)
        return;
    if (!ModeloSinRequerimientos(Modelo)) {
        Form_Load();
        return;
    }
    // Sin requerimientos la rejilla no puede describir el modelo: se vacía ya, y la ventana se
    // cierra y pregunta cuando haya terminado lo que la ha avisado (por ejemplo, el "Aceptar"
    // del editor de requerimientos).
    m_rejilla = RejillaPonderacion{};
    m_rejilla.FilasPonderacion.push_back({0, 0, 0, 0});
    m_rama.reset();
    m_modelo->Reiniciar(&m_rejilla);
    grdRequerimientos->clearSpans();
    // Varios avisos seguidos dejan una sola pregunta pendiente.
    if (m_cierrePendiente)
        return;
    m_cierrePendiente = true;
    // The queued call runs after the current notification returns and checks the model again. If
    // requirements have come back, it reloads; otherwise it closes the MDI frame, or the window
    // itself, and then refuses the empty model.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_cierrePendiente = false;
            if (!ModeloSinRequerimientos(Modelo)) {
                Form_Load();
                return;
            }
            if (auto *marco = qobject_cast<QMdiSubWindow *>(parentWidget()))
                marco->close();
            else
                close();
            RechazarModeloVacio();
        },
        Qt::QueuedConnection);
}

void frmPonderacion::AjustarControles() { AjustarFuentes(this); }

void frmPonderacion::Form_Resize()
{
    // Leaves 120 twips on each side and 300 in total height around the grid. CalcularDisposicion
    // works in twips and counts the header as one extra row.
    const int ancho = std::max(0, width() - Pixeles(240));
    const int alto = std::max(0, height() - Pixeles(300));
    grdRequerimientos->setGeometry(Pixeles(120), Pixeles(120), ancho, alto);
    const DisposicionPonderacion d = CalcularDisposicion(TwipsDe(ancho), TwipsDe(alto),
                                                         m_rejilla.Columnas, m_rejilla.Filas() + 1);
    grdRequerimientos->setVerticalScrollBarPolicy(d.BarraVertical ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < m_rejilla.Columnas; ++c) {
        // The last column takes its own width, AnchoUltima.
        const int twips = c == m_rejilla.Columnas - 1 ? d.AnchoUltima : d.AnchoColumna;
        grdRequerimientos->setColumnWidth(c, std::max(0, Pixeles(twips)));
    }
    // Rows are never lower than 315 twips, and the header uses the same height.
    const int altoFila = std::max(Pixeles(kAltoMinimoFila), Pixeles(d.AltoFila));
    grdRequerimientos->verticalHeader()->setDefaultSectionSize(altoFila);
    grdRequerimientos->horizontalHeader()->setFixedHeight(altoFila);
}

void frmPonderacion::MarcarPesosVacios()
{
    // Every cell is repainted white or pink depending on whether its node lacks a weight; one
    // dataChanged then covers the whole grid.
    for (int f = 1; f <= m_rejilla.Filas(); ++f) {
        for (int c = 0; c < m_rejilla.Columnas; ++c) {
            m_modelo->PintarFondo(f, c, CeldaSinPeso(Modelo, m_rejilla, f, c)
                                            ? ModeloVistaPonderacion::Rosa
                                            : ModeloVistaPonderacion::Blanco);
        }
    }
    // With no rows there are no valid indexes to report.
    if (m_rejilla.Filas() > 0)
        m_modelo->Cambiado(1, m_rejilla.Filas(), 0, m_rejilla.Columnas - 1);
}

void frmPonderacion::DesmarcarRama()
{
    if (!m_rama)
        return;
    // Cada celda recupera el color de su propio nodo, no el del primero del bloque.
    const BloqueRama b = *m_rama;
    for (int f = b.FilaInicial; f <= b.FilaFinal; ++f) {
        for (int c = b.ColumnaInicial; c <= b.ColumnaFinal; ++c) {
            // Positions in the block that are not cells are skipped.
            if (!m_rejilla.EsCelda(f, c))
                continue;
            // Ink goes back to Normal, the palette's button text, after the highlight's light ink.
            m_modelo->Pintar(f, c,
                             CeldaSinPeso(Modelo, m_rejilla, f, c) ? ModeloVistaPonderacion::Rosa
                                                                   : ModeloVistaPonderacion::Blanco,
                             ModeloVistaPonderacion::Normal);
        }
    }
    m_modelo->Cambiado(b.FilaInicial, b.FilaFinal, b.ColumnaInicial, b.ColumnaFinal);
}

bool frmPonderacion::SeleccionarRama(int fila, int columna)
{
    // With no block the branch is incomplete: the user is told, nothing is painted, and m_rama
    // keeps its previous value.
    const std::optional<BloqueRama> bloque = BloqueDeCelda(m_rejilla, fila, columna);
    if (!bloque) {
        Mensajes::Mostrar(QStringLiteral("Esta rama del árbol no está completa. Solucione el problema "
                                         "en la ventana de diseño del árbol de requerimientos."),
                          Mensajes::Botones::Aceptar, Mensajes::Icono::Informacion,
                          TituloPonderacion());
        return false;
    }
    for (int f = bloque->FilaInicial; f <= bloque->FilaFinal; ++f) {
        for (int c = bloque->ColumnaInicial; c <= bloque->ColumnaFinal; ++c)
            m_modelo->Pintar(f, c, ModeloVistaPonderacion::Resaltado, ModeloVistaPonderacion::Clara);
    }
    m_modelo->Cambiado(bloque->FilaInicial, bloque->FilaFinal, bloque->ColumnaInicial,
                       bloque->ColumnaFinal);
    // Remembered for DesmarcarRama and for the double-click comparison.
    m_rama = bloque;
    return true;
}

void frmPonderacion::grdRequerimientos_Click(int fila, int columna)
{
    // Clicks outside the grid's cells do nothing; otherwise the old highlight is cleared before
    // the new one is painted.
    if (!m_rejilla.EsCelda(fila, columna))
        return;
    DesmarcarRama();
    SeleccionarRama(fila, columna);
}

void frmPonderacion::grdRequerimientos_DblClick(int fila, int columna)
{
    // Sólo un grupo completo se pondera; el clic que precede al doble clic ya avisó si no lo es.
    const std::optional<GrupoPonderacion> grupo = GrupoDeCelda(m_rejilla, fila, columna);
    if (!grupo)
        return;
    // Highlights again only when the group's block is not the one already highlighted.
    if (m_rama != grupo->Bloque) {
        DesmarcarRama();
        SeleccionarRama(fila, columna);
    }
    PesosActualizados = false;
    // m_ponderando makes Refrescar skip rebuilding the grid when frmPesos announces its own save,
    // so grupo still describes this grid afterwards.
    m_ponderando = true;
    PesosActualizados = AbrirEditorPesos(this, grupo->R, grupo->C, grupo->S);
    m_ponderando = false;
    // There is nothing to do if the user cancelled, or if the window was closed while the editor
    // was open.
    if (!PesosActualizados || !Cargado)
        return;
    Modelo.Modificado = true;
    // Las celdas del grupo muestran los pesos nuevos y siguen resaltadas hasta el próximo clic.
    ReescribirGrupo(m_rejilla, Modelo, *grupo);
    m_modelo->Cambiado(grupo->Bloque.FilaInicial, grupo->Bloque.FilaFinal,
                       grupo->Bloque.ColumnaFinal, grupo->Bloque.ColumnaFinal);
}

QString frmPonderacion::TextoCelda(int fila, int columna) const
{
    return m_rejilla.Texto(fila, columna);
}

QColor frmPonderacion::FondoCelda(int fila, int columna) const
{
    // Positions that are not cells return an invalid colour.
    return m_rejilla.EsCelda(fila, columna) ? m_modelo->ColorFondo(fila, columna) : QColor();
}

QColor frmPonderacion::TextoColorCelda(int fila, int columna) const
{
    return m_rejilla.EsCelda(fila, columna) ? m_modelo->ColorTexto(fila, columna) : QColor();
}

void frmPonderacion::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    Form_Resize();
}

void frmPonderacion::closeEvent(QCloseEvent *evento)
{
    // Restores the main window's background and menu entry, and clears Cargado so later
    // notifications and the double-click handler leave this window alone.
    if (frmPrincipal *principal = VentanaPrincipal()) {
        principal->pctFondo->show();
        principal->EstablecerAspectoMenu(6, AspectoMenu::Negro);
    }
    Cargado = false;
    AnunciarCerrada();
    evento->accept();
}
