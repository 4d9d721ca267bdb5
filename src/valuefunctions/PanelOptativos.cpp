// Subindicadores optativos del editor de funciones de valor: el panel, los ganchos de la ventana
// que lo crean, lo cargan y lo guardan, y la segunda ventana (FVOptativos) que edita la función
// continua o escalón de un optativo sobre su copia de trabajo.
#include "PanelOptativos.h"

#include "ControlesFuncionValor.h"
#include "CurvaValor.h"
#include "DibujoFuncion.h"
#include "IntervalosEscalon.h"
#include "SubindicadoresOptativos.h"
#include "frmConfirmacion.h"
#include "frmFuncionValor.h"

#include "platform/Mensajes.h"
#include "shell/Medidas.h"
#include "shell/TextoArchivo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// These are the background for the row being edited or entered and the background for every other
// row; Colorear swaps between them.
const QColor kCeldaActual(255, 192, 192);
const QColor kCeldaNormal(255, 255, 255);

// Reads column 0 only, the table's single column. A cell with no item reads as an empty string.
QString TextoCelda(const QTableWidget *rejilla, int fila)
{
    const QTableWidgetItem *item = rejilla->item(fila, 0);
    return item ? item->text() : QString();
}

// Creates the item on demand, so setText and setBackground never act on a missing cell.
QTableWidgetItem *Celda(QTableWidget *rejilla, int fila)
{
    QTableWidgetItem *item = rejilla->item(fila, 0);
    if (!item) {
        item = new QTableWidgetItem;
        rejilla->setItem(fila, 0, item);
    }
    return item;
}

} // namespace

// Places the table across three grid rows on the left and, on the right, the two count rows above
// the miniature. Preparar then sets the starting state.
PanelOptativos::PanelOptativos(frmFuncionValor *ventana, QWidget *parent)
    : QWidget(parent), m_ventana(ventana)
{
    setObjectName(QStringLiteral("panelOptativos"));
    auto *rejilla = new QGridLayout(this);

    grdOptativos = new QTableWidget(this);
    grdOptativos->setObjectName(QStringLiteral("grdOptativos"));
    grdOptativos->setColumnCount(1);
    grdOptativos->setHorizontalHeaderLabels({QStringLiteral("Descripción del indicador optativo")});
    grdOptativos->verticalHeader()->hide();
    grdOptativos->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdOptativos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOptativos->setSelectionMode(QAbstractItemView::NoSelection);
    // Sin esto, ocultar el cuadro flotante pasaría el foco con un Tab que mueve la celda actual.
    grdOptativos->setTabKeyNavigation(false);
    // The table, the floating box and the miniature all send their events to eventFilter.
    grdOptativos->installEventFilter(this);
    // The box is a child of the viewport so that Editar can lay it over a cell. It stays hidden
    // until a cell is opened.
    txtValorOpt = new QLineEdit(grdOptativos->viewport());
    txtValorOpt->setObjectName(QStringLiteral("txtValorOpt"));
    txtValorOpt->hide();
    LimitarACodigoArchivo(txtValorOpt);
    txtValorOpt->installEventFilter(this);
    rejilla->addWidget(grdOptativos, 0, 0, 3, 1);

    // Builds one count row: a caption, a sunken label that holds the count as text, and arrows.
    // The label and the arrows come back through the reference parameters.
    auto recuento = [this](const QString &rotulo, QLabel *&etiqueta, Flechas *&flechas, const char *lbl,
                           const char *upd) {
        auto *fila = new QHBoxLayout;
        fila->addWidget(new QLabel(rotulo, this));
        etiqueta = new QLabel(this);
        etiqueta->setObjectName(QString::fromLatin1(lbl));
        etiqueta->setMinimumWidth(40);
        etiqueta->setFrameShape(QFrame::Panel);
        etiqueta->setFrameShadow(QFrame::Sunken);
        flechas = new Flechas(this);
        flechas->setObjectName(QString::fromLatin1(upd));
        fila->addWidget(etiqueta);
        fila->addWidget(flechas);
        fila->addStretch(1);
        return fila;
    };
    rejilla->addLayout(recuento(QStringLiteral("Nº de indicadores optativos totales"), lblOptativos,
                                updOptativos, "lblOptativos", "updOptativos"),
                       0, 1);
    rejilla->addLayout(recuento(QStringLiteral("Nº de indicadores seleccionables"), lblSeleccionables,
                                updSeleccionables, "lblSeleccionables", "updSeleccionables"),
                       1, 1);
    auto *columna = new QVBoxLayout;
    pctGraficaOptativos = new GraficaFuncion(this);
    pctGraficaOptativos->setObjectName(QStringLiteral("pctGraficaOptativos"));
    pctGraficaOptativos->installEventFilter(this);
    pctGraficaOptativos->Mostrar(DibujarMiniatura(DatosFuncionOptativa{}));
    auto *ayuda = new QLabel(QStringLiteral("Para crear o modificar la función de valor de un indicador, "
                                            "haga doble click sobre la gráfica"),
                             this);
    ayuda->setObjectName(QStringLiteral("lblAyudaOptativos"));
    ayuda->setWordWrap(true);
    columna->addWidget(pctGraficaOptativos, 1);
    columna->addWidget(ayuda);
    rejilla->addLayout(columna, 2, 1);
    rejilla->setColumnStretch(0, 1);
    rejilla->setColumnStretch(1, 1);
    rejilla->setRowStretch(2, 1);

    connect(updOptativos, &Flechas::ArribaPulsado, this, [this] { PulsarFlechaTotal(true); });
    connect(updOptativos, &Flechas::AbajoPulsado, this, [this] { PulsarFlechaTotal(false); });
    connect(updSeleccionables, &Flechas::ArribaPulsado, this, [this] { PulsarFlechaSeleccionables(true); });
    connect(updSeleccionables, &Flechas::AbajoPulsado, this, [this] { PulsarFlechaSeleccionables(false); });
    // A click opens the clicked cell with a null key, which Abrir turns into a space.
    connect(grdOptativos, &QTableWidget::cellClicked, this, [this] { Abrir(QChar()); });
    // The order matters. The pending text is written to the row being left before that row loses
    // its colour, and only then is the new row highlighted and drawn.
    connect(grdOptativos, &QTableWidget::currentCellChanged, this,
            [this](int fila, int, int anterior) {
                Confirmar();
                Colorear(anterior, false);
                EntrarCelda(fila);
            });
    Preparar();
}

// The counts exist only as label text; text that isn't a number reads as 0.
int PanelOptativos::Total() const { return lblOptativos->text().toInt(); }
int PanelOptativos::Seleccionables() const { return lblSeleccionables->text().toInt(); }

// The filler row is exactly one row whose text, trimmed, is a single dash.
bool PanelOptativos::MuestraRelleno() const
{
    return grdOptativos->rowCount() == 1 && TextoCelda(grdOptativos, 0).trimmed() == QStringLiteral("-");
}

// Row numbers here start at 1. With no current row, or with a total of 0 as under the filler row,
// the result is 0.
int PanelOptativos::FilaActual() const
{
    const int fila = grdOptativos->currentRow();
    return fila >= 0 && Total() > 0 ? fila + 1 : 0;
}

// Sets two empty rows, counts 2 and 1, and no current cell; the working copies are not touched.
void PanelOptativos::Preparar()
{
    txtValorOpt->hide();
    grdOptativos->setRowCount(2);
    for (int f = 0; f < 2; ++f)
        Celda(grdOptativos, f)->setText(QString());
    grdOptativos->setCurrentCell(-1, -1);
    lblOptativos->setText(QStringLiteral("2"));
    lblSeleccionables->setText(QStringLiteral("1"));
}

void PanelOptativos::Cargar(const DatosFuncionValor &funcion)
{
    // The box is hidden first, so clearing the current cell below, which runs Confirmar through
    // currentCellChanged, writes no pending text into rows about to be replaced.
    txtValorOpt->hide();
    const EstadoOptativos e = OptativosDeFuncion(funcion);
    grdOptativos->setCurrentCell(-1, -1);
    // No optionals gives one filler row and a total of 0. For example, three descriptions with 2
    // selectable give three rows and the labels 3 and 2.
    if (e.Descripciones.isEmpty()) {
        grdOptativos->setRowCount(1);
        Celda(grdOptativos, 0)->setText(TextoFilaRelleno);
    } else {
        grdOptativos->setRowCount(static_cast<int>(e.Descripciones.size()));
        for (int f = 0; f < e.Descripciones.size(); ++f)
            Celda(grdOptativos, f)->setText(e.Descripciones[f]);
    }
    // Every row loses any highlight left from before.
    for (int f = 0; f < grdOptativos->rowCount(); ++f)
        Celda(grdOptativos, f)->setBackground(kCeldaNormal);
    lblOptativos->setText(QString::number(e.Descripciones.size()));
    lblSeleccionables->setText(QString::number(e.Seleccionables));
    FuncionesOptativas = e.Copias;
    pctGraficaOptativos->Mostrar(DibujarMiniatura(DatosFuncionOptativa{}));
}

// Commits the pending edit first. With a total of 0 the filler row is not saved, and an empty
// description list is passed on.
void PanelOptativos::Guardar(DatosFuncionValor &funcion)
{
    Confirmar();
    QStringList descripciones;
    if (Total() > 0)
        for (int f = 0; f < grdOptativos->rowCount(); ++f)
            descripciones.append(TextoCelda(grdOptativos, f));
    GuardarOptativosEnFuncion(funcion, descripciones, Seleccionables(), FuncionesOptativas);
}

bool PanelOptativos::DescripcionesCompletas()
{
    Confirmar();
    if (Total() < 1)
        return true;
    QStringList descripciones;
    for (int f = 0; f < grdOptativos->rowCount(); ++f)
        descripciones.append(TextoCelda(grdOptativos, f));
    // The result is used as a 1-based row number, with 0 meaning no description is empty.
    // Otherwise the table moves to that row and takes focus.
    const int vacia = PrimeraDescripcionVacia(descripciones);
    if (vacia == 0)
        return true;
    Mensajes::Actual()->Mostrar(MensajeFaltaDescripcion(vacia));
    grdOptativos->setCurrentCell(vacia - 1, 0);
    grdOptativos->setFocus();
    return false;
}

void PanelOptativos::DibujarFila(int fila)
{

    // fila counts from 1. A row out of range or without a working copy leaves the miniature as it
    // was.
    if (fila >= 1 && fila <= Total() && FuncionesOptativas.Contiene(fila))
        pctGraficaOptativos->Mostrar(DibujarMiniatura(FuncionesOptativas[fila]));
}

// ---- Recuentos ----------------------------------------------------------------------------------

void PanelOptativos::PulsarFlechaTotal(bool arriba)
{
    const int actual = Total();
    // The value is clamped to MinimoRecuento..MaximoRecuento, so a press at either end changes
    // nothing and CambiarTotal is not called.
    const int nuevo = std::clamp(actual + (arriba ? 1 : -1), MinimoRecuento, MaximoRecuento);
    if (nuevo != actual)
        CambiarTotal(nuevo);
}

void PanelOptativos::PulsarFlechaSeleccionables(bool arriba)
{
    const int actual = Seleccionables();
    // The value stays between 0 and MaximoSeleccionables of the current total.
    const int nuevo = std::clamp(actual + (arriba ? 1 : -1), 0, MaximoSeleccionables(Total()));
    if (nuevo != actual)
        lblSeleccionables->setText(QString::number(nuevo));
}

void PanelOptativos::CambiarTotal(int n)
{
    // Commits the pending edit before any rows can disappear. The label shows n before the
    // decision, which compares n with the current row count r.
    Confirmar();
    const int r = grdOptativos->rowCount();
    lblOptativos->setText(QString::number(n));
    switch (DecidirRecuento(n, r, m_ventana->ConfirmarReduccionIntervalos)) {
    case AccionRecuento::Preguntar: {
        frmConfirmacion confirmacion(m_ventana, m_ventana->ConfirmarReduccionIntervalos,
                                     m_ventana->AceptarReduccionIntervalos);
        confirmacion.exec();
        m_ventana->Form_Activate();
        // After the dialog, AceptarReduccionIntervalos decides: true cuts the rows to n, and false
        // puts r back in the label and keeps the rows.
        if (m_ventana->AceptarReduccionIntervalos)
            grdOptativos->setRowCount(n);
        else
            lblOptativos->setText(QString::number(r));
        break;
    }
    case AccionRecuento::Recortar:
        grdOptativos->setRowCount(n);
        break;
    case AccionRecuento::Ampliar:
        // Going from the filler row to a total of 1 reuses the single row as optional 1, and the
        // row count stays 1.
        if (MuestraRelleno()) {
            // La fila de relleno pasa a ser el optativo 1, con una descripción de un blanco.
            Celda(grdOptativos, 0)->setText(QStringLiteral(" "));
        } else {
            // New rows get empty descriptions; for example, going from 2 to 3 adds the row at
            // index 2.
            const int antes = grdOptativos->rowCount();
            grdOptativos->setRowCount(n);
            for (int f = antes; f < n; ++f)
                Celda(grdOptativos, f)->setText(QString());
        }
        break;
    }
    // A total reduced to 0 leaves the table with the filler row instead of no rows at all.
    if (Total() == 0 && grdOptativos->rowCount() == 0) {
        grdOptativos->setRowCount(1);
        Celda(grdOptativos, 0)->setText(TextoFilaRelleno);
    }
    // The working copies follow the final total, which after a refused reduction is r.
    RedimensionarCopias(FuncionesOptativas, Total());
    AjustarSeleccionables();
}

void PanelOptativos::AjustarSeleccionables()
{
    // Nunca tantos seleccionables como optativos: al bajar el total bajan con él.
    const int ajustado = ::AjustarSeleccionables(Seleccionables(), Total());
    if (ajustado != Seleccionables())
        lblSeleccionables->setText(QString::number(ajustado));
}

// ---- Celdas -------------------------------------------------------------------------------------

void PanelOptativos::Colorear(int fila, bool actual)
{
    // Rows outside the table are ignored, including the -1 that currentCellChanged gives when
    // there was no previous cell.
    if (fila >= 0 && fila < grdOptativos->rowCount())
        Celda(grdOptativos, fila)->setBackground(actual ? kCeldaActual : kCeldaNormal);
}

void PanelOptativos::EntrarCelda(int fila)
{
    // Only a row with a working copy is highlighted and drawn. fila is 0-based and the copies are
    // 1-based.
    if (fila < 0 || Total() < 1 || !FuncionesOptativas.Contiene(fila + 1))
        return;
    Colorear(fila, true);
    DibujarFila(fila + 1);
}

void PanelOptativos::Abrir(QChar tecla)
{
    // With a total of 0, as under the filler row, no cell opens.
    if (Total() == 0) {
        Mensajes::Actual()->Mostrar(MensajeSinOptativos());
        return;
    }
    const int fila = grdOptativos->currentRow();
    if (fila < 0)
        return;
    Colorear(fila, true);
    // The row is remembered so Confirmar writes back to the row where typing began, even after the
    // current cell has moved.
    m_fila = fila;
    m_ventana->Editar(grdOptativos, txtValorOpt, tecla.isNull() ? QChar(u' ') : tecla);
    DibujarFila(fila + 1);
}

void PanelOptativos::Confirmar()
{
    // The row is uncoloured even when the box is already hidden. The text is written only if the
    // box was visible, the row still exists and the total is above 0. m_fila is never reset here.
    if (m_fila >= 0)
        Colorear(m_fila, false);
    if (txtValorOpt->isHidden())
        return;
    txtValorOpt->hide();
    if (m_fila >= 0 && m_fila < grdOptativos->rowCount() && Total() > 0)
        Celda(grdOptativos, m_fila)->setText(txtValorOpt->text());
}

bool PanelOptativos::TeclaCuadro(int tecla)
{
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        grdOptativos->setFocus();
        Confirmar();
        return true;
    // Escape hides the box and discards the typed text.
    case Qt::Key_Escape:
        txtValorOpt->hide();
        grdOptativos->setFocus();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int fila = m_fila;
        grdOptativos->setFocus();
        Confirmar();
        // Lets queued events, such as the focus change, run before the current cell moves. Left
        // and Right only commit, since the table has one column.
        QApplication::processEvents();
        if (tecla == Qt::Key_Up && fila > 0)
            grdOptativos->setCurrentCell(fila - 1, 0);
        else if (tecla == Qt::Key_Down && fila < grdOptativos->rowCount() - 1)
            grdOptativos->setCurrentCell(fila + 1, 0);
        return true;
    }
    default:
        return false;
    }
}

void PanelOptativos::DobleClicMiniatura()
{
    if (Total() == 0) {
        Mensajes::Actual()->Mostrar(MensajeSinOptativos());
        return;
    }
    // Opening a function needs a selected row as well as at least one optional.
    if (FilaActual() == 0) {
        Mensajes::Actual()->Mostrar(MensajeSeleccioneIndicador());
        return;
    }
    Confirmar();
    m_ventana->AbrirFuncionOptativa();
}

bool PanelOptativos::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    // Losing focus commits the box. Its key presses go to TeclaCuadro, which consumes Return,
    // Enter, Escape and the arrows.
    if (objeto == txtValorOpt) {
        if (tipo == QEvent::FocusOut)
            Confirmar();
        else if (tipo == QEvent::KeyPress)
            return TeclaCuadro(static_cast<QKeyEvent *>(evento)->key());
        return false;
    }
    if (objeto == grdOptativos) {
        // Focus coming back to the table commits any open edit.
        if (tipo == QEvent::FocusIn) {
            Confirmar();
        } else if (tipo == QEvent::KeyPress) {
            auto *tecla = static_cast<QKeyEvent *>(evento);
            const QString texto = tecla->text();
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                // Return or Enter opens the cell with character 13. A printable key opens it with
                // that character, so it becomes the first one typed. Other keys reach the table.
                Abrir(QChar(13));
                return true;
            }
            if (texto.size() == 1 && texto.at(0).isPrint()) {
                Abrir(texto.at(0));
                return true;
            }
        }
        return false;
    }
    // Double-clicking the miniature opens the optional's function editor.
    if (objeto == pctGraficaOptativos && tipo == QEvent::MouseButtonDblClick) {
        DobleClicMiniatura();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---- Ganchos de la ventana ----------------------------------------------------------------------

void frmFuncionValor::CrearPanelOptativos()
{
    // The panel fills pctOptativos with no margins.
    auto *columna = new QVBoxLayout(pctOptativos);
    columna->setContentsMargins(0, 0, 0, 0);
    panelOptativos = new PanelOptativos(this, pctOptativos);
    columna->addWidget(panelOptativos);
}

void frmFuncionValor::CargarOptativosEnControles(const DatosFuncionValor &funcion)
{
    panelOptativos->Cargar(funcion);
}

void frmFuncionValor::GuardarOptativosEnFuncion(DatosFuncionValor &funcion)
{
    panelOptativos->Guardar(funcion);
}

void frmFuncionValor::AbrirFuncionOptativa()
{
    // Only a 1-based row with a working copy opens a second window.
    const int fila = panelOptativos->FilaActual();
    if (fila < 1 || !FuncionesOptativas.Contiene(fila))
        return;
    // The second window is parented to this one, and GuardarControlesEnOptativa finds this window
    // again through parentWidget to redraw the miniature.
    auto *segunda = new frmFuncionValor(this);
    segunda->FVOptativos = true;
    segunda->FilaOptativa = fila;
    // Es más pequeña que el editor (se le da su tamaño tras cargarla): la gráfica y las etiquetas
    // de los puntos ceden ancho desde el principio, antes de que nada mida la ventana.
    segunda->pctGrafica->setMinimumWidth(200);
    for (QLabel *etiqueta : {segunda->lblMinRef, segunda->lblMaxRef})
        etiqueta->setMinimumWidth(40);
    segunda->Indicador = Indicador;
    // La lista de tipos se restringe antes de cargar, así una escalón se abre como escalón.
    {
        // Signals are blocked while the list is replaced, so clearing and refilling it fires no
        // type-change handling.
        const QSignalBlocker bloqueo(segunda->cbbTipoFuncionPrimaria);
        segunda->cbbTipoFuncionPrimaria->clear();
        segunda->cbbTipoFuncionPrimaria->addItems({QStringLiteral("Continua"), QStringLiteral("Escalón")});
    }
    segunda->ElegirTipo(0);
    // La segunda ventana no tiene optativos propios: no debe tocar las copias de esta.
    segunda->chkOptativos->hide();
    segunda->tspSeleccion->hide();
    segunda->Form_Load(ConvertirFuncionOptativa(FuncionesOptativas[fila]));
    segunda->setWindowTitle(windowTitle() + QStringLiteral(" - Función del indicador optativo ")
                            + QString::number(fila));
    // Sin pestañas ni optativos, la ventana es más pequeña que el editor (11880 × 8665 twips): la
    // página de la gráfica arriba y, al pie, la lista de tipos a la izquierda y los cuatro botones.
    const double ppp = segunda->logicalDpiX();
    // A twip is 1/1440 of an inch, so at 96 dpi 11880 × 8665 twips is about 792 × 578 pixels.
    segunda->resize(PixelesDeTwips(11880, ppp), PixelesDeTwips(8665, ppp));
    // Being application modal, the second window blocks the opener until it closes.
    segunda->setWindowModality(Qt::ApplicationModal);
    segunda->show();
    segunda->raise();
    segunda->activateWindow();
    segunda->Form_Activate();
}

void frmFuncionValor::CargarOptativaEnControles()
{
    // Se carga una sola vez, al abrirse: volver de un cuadro anidado no borra lo escrito.
    if (m_optativaCargada || !FuncionesOptativas.Contiene(FilaOptativa))
        return;
    // The flag is set before loading, so any later call, such as on returning from a nested
    // dialog, loads nothing.
    m_optativaCargada = true;
    CargarFuncionEnControles(ConvertirFuncionOptativa(FuncionesOptativas[FilaOptativa]));
    ActualizarLimitesParametros();
}

void frmFuncionValor::GuardarControlesEnOptativa()
{
    if (!FuncionesOptativas.Contiene(FilaOptativa))
        return;
    // Starts from the stored copy, so GuardarControlesEnFuncion writes the controls over the
    // optional's own function before it is converted back into the copy.
    DatosFuncionValor editada = ConvertirFuncionOptativa(FuncionesOptativas[FilaOptativa]);
    GuardarControlesEnFuncion(editada);
    GuardarFuncionEnOptativa(editada, FuncionesOptativas[FilaOptativa]);
    // La miniatura de la primera ventana muestra ya la función aceptada.
    if (auto *abridor = qobject_cast<frmFuncionValor *>(parentWidget()))
        abridor->panelOptativos->DibujarFila(FilaOptativa);
}
