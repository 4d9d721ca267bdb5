// Elementos de puntuación del editor de funciones de valor: la página con sus dos rejillas y los
// ganchos de la ventana que la crean, la cargan y la guardan.
#include "PanelPuntuacion.h"

#include "ControlesFuncionValor.h"
#include "ElementosPuntuacion.h"
#include "IntervalosEscalon.h"
#include "frmFuncionValor.h"

#include "platform/Mensajes.h"
#include "shell/TextoArchivo.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Anchos en píxeles de las columnas fijas (400, 1450, 1050 y 1500 twips).
int Ancho(int twips) { return twips / 15; }

// Creates the item when the cell has none, then sets its text.
void EscribirCelda(QTableWidget *rejilla, int fila, int columna, const QString &texto)
{
    QTableWidgetItem *item = rejilla->item(fila, columna);
    if (!item) {
        item = new QTableWidgetItem;
        rejilla->setItem(fila, columna, item);
    }
    item->setText(texto);
}

} // namespace

// m_b holds the boolean table and m_n the numeric one. CrearMarco fills each record's widget
// pointers, which are then copied into the public members, named, formatted and emptied.
PanelPuntuacion::PanelPuntuacion(frmFuncionValor *ventana, QWidget *parent)
    : QWidget(parent), m_ventana(ventana)
{
    setObjectName(QStringLiteral("panelPuntuacion"));
    auto *columna = new QVBoxLayout(this);
    // The four widget pointers stay null until CrearMarco sets them; the last two fields are the
    // column count and whether the table is the boolean one.
    m_b = {nullptr, nullptr, nullptr, nullptr, ColumnasBooleanos, true};
    m_n = {nullptr, nullptr, nullptr, nullptr, ColumnasNumericos, false};
    columna->addWidget(CrearMarco(m_b, QStringLiteral("Elementos booleanos (Sí/No o Cierto/Falso)"),
                                  QStringLiteral("Número de elementos de puntuación booleanos")),
                       1);
    columna->addWidget(CrearMarco(m_n, QStringLiteral("Elementos númericos"),
                                  QStringLiteral("Número de elementos de puntuación numéricos")),
                       1);
    grdBooleanos = m_b.grd;
    lblBooleanos = m_b.lbl;
    updBooleanos = m_b.upd;
    txtValorB = m_b.txt;
    grdNumericos = m_n.grd;
    lblNumericos = m_n.lbl;
    updNumericos = m_n.upd;
    txtValorN = m_n.txt;
    grdBooleanos->setObjectName(QStringLiteral("grdBooleanos"));
    lblBooleanos->setObjectName(QStringLiteral("lblBooleanos"));
    updBooleanos->setObjectName(QStringLiteral("updBooleanos"));
    txtValorB->setObjectName(QStringLiteral("txtValorB"));
    grdNumericos->setObjectName(QStringLiteral("grdNumericos"));
    lblNumericos->setObjectName(QStringLiteral("lblNumericos"));
    updNumericos->setObjectName(QStringLiteral("updNumericos"));
    txtValorN->setObjectName(QStringLiteral("txtValorN"));
    PrepararRejilla(m_b);
    PrepararRejilla(m_n);
    Vaciar();
}

QWidget *PanelPuntuacion::CrearMarco(Rejilla &r, const QString &titulo, const QString &rotulo)
{
    auto *marco = new QGroupBox(titulo, this);
    marco->setObjectName(r.booleanos ? QStringLiteral("fmeBooleanos") : QStringLiteral("fmeNumericos"));
    auto *columna = new QVBoxLayout(marco);
    auto *fila = new QHBoxLayout;
    fila->addWidget(new QLabel(rotulo, marco));
    r.lbl = new QLabel(QStringLiteral("0"), marco);
    r.lbl->setMinimumWidth(40);
    r.lbl->setFrameShape(QFrame::Panel);
    r.lbl->setFrameShadow(QFrame::Sunken);
    r.upd = new Flechas(marco);
    fila->addWidget(r.lbl);
    fila->addWidget(r.upd);
    fila->addStretch(1);
    columna->addLayout(fila);
    r.grd = new QTableWidget(marco);
    columna->addWidget(r.grd, 1);
    r.txt = new QLineEdit(r.grd->viewport());
    r.txt->hide();
    LimitarACodigoArchivo(r.txt);
    r.grd->installEventFilter(this);
    r.txt->installEventFilter(this);

    // p points at m_b or m_n, members of this panel, so the pointer stays valid for as long as the
    // connections exist.
    Rejilla *p = &r;
    connect(r.upd, &Flechas::ArribaPulsado, this, [this, p] { PulsarFlecha(*p, true); });
    connect(r.upd, &Flechas::AbajoPulsado, this, [this, p] { PulsarFlecha(*p, false); });
    connect(r.grd, &QTableWidget::cellClicked, this, [this, p] { Abrir(*p, u' '); });
    connect(r.grd, &QTableWidget::cellDoubleClicked, this, [this, p] { Abrir(*p, u' '); });
    // Dejar la celda confirma lo escrito en ella.
    connect(r.grd, &QTableWidget::currentCellChanged, this, [this, p] { Confirmar(*p); });
    return marco;
}

void PanelPuntuacion::PrepararRejilla(Rejilla &r)
{
    QTableWidget *g = r.grd;
    g->setColumnCount(r.columnas);
    g->setHorizontalHeaderLabels(r.booleanos ? CabecerasBooleanos() : CabecerasNumericos());
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    // Sin esto, ocultar el cuadro flotante pasaría el foco con un Tab que mueve la celda actual.
    g->setTabKeyNavigation(false);
    // Column 0 is fixed at 400 twips, which is 26 pixels after the integer division in Ancho.
    // Column 1 takes the remaining width.
    g->setColumnWidth(0, Ancho(400));
    g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // These are widths for columns 2 onward, one per column: anchos[c - 2] needs columnas - 2
    // entries.
    const QList<int> anchos = r.booleanos ? QList<int>{1450, 1450} : QList<int>{1050, 1050, 1500, 1500};
    // Las cabeceras se parten en renglones dentro de su alto; una columna nunca es más estrecha
    // que la palabra más larga de su cabecera, y el alto crece si la letra no cabe en el previsto:
    // "Puntuación para el NO" y "Puntuación para el SI" se leen enteras con cualquier letra.
    QHeaderView *cabecera = g->horizontalHeader();
    cabecera->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    cabecera->setTextElideMode(Qt::ElideNone);
    const QFontMetrics letra(cabecera->font());
    // Padding is both header margins plus 8 pixels. A 1450-twip column starts at 96 pixels and
    // widens to the longest word of its heading plus this padding.
    const int relleno = 2 * cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera) + 8;
    const QStringList textos = r.booleanos ? CabecerasBooleanos() : CabecerasNumericos();
    // The header is at least 600 twips, 40 pixels, tall.
    int alto = Ancho(600);
    for (int c = 2; c < r.columnas; ++c) {
        int ancho = Ancho(anchos[c - 2]);
        for (const QString &palabra : textos[c].split(u' ', Qt::SkipEmptyParts))
            ancho = std::max(ancho, letra.horizontalAdvance(palabra) + relleno);
        g->setColumnWidth(c, ancho);
        // The 10000-pixel height leaves room for any wrap, so the returned rectangle gives the
        // true wrapped height at the column's text width.
        const QRect ocupado = letra.boundingRect(QRect(0, 0, ancho - relleno, 10000),
                                                 Qt::AlignCenter | Qt::TextWordWrap, textos[c]);
        alto = std::max(alto, ocupado.height() + relleno);
    }
    cabecera->setFixedHeight(alto);
}

// The count is the label's text; anything that isn't a number reads as 0.
int PanelPuntuacion::Recuento(const Rejilla &r) { return r.lbl->text().toInt(); }
int PanelPuntuacion::Booleanos() const { return Recuento(m_b); }
int PanelPuntuacion::Numericos() const { return Recuento(m_n); }

void PanelPuntuacion::Vaciar()
{
    for (Rejilla *r : {&m_b, &m_n}) {
        // The box is hidden first so no pending text reaches the table being reset. Each table is
        // left with its filler row and a count of 0.
        r->txt->hide();
        frmFuncionValor::DejarRelleno(r->grd);
        // Con la fila de relleno la rejilla sigue atendiendo al clic, que pide antes un recuento.
        r->grd->setEnabled(true);
        r->grd->setCurrentCell(-1, -1);
        r->lbl->setText(QStringLiteral("0"));
    }
}

void PanelPuntuacion::Cargar(const ListaBase1<DatosElementoPuntuacion> &elementos)
{
    Vaciar();
    const FilasElementos filas = FilasDeElementos(elementos);
    for (auto [r, lista] : {std::pair{&m_b, &filas.Booleanos}, std::pair{&m_n, &filas.Numericos}}) {
        frmFuncionValor::EscribirFilasRejilla(r->grd, *lista);
        // A table left showing only its filler row counts 0; otherwise the count is the number of
        // rows in the list.
        r->lbl->setText(frmFuncionValor::MuestraRelleno(r->grd) ? QStringLiteral("0")
                                                               : QString::number(lista->size()));
    }
}

ListaBase1<DatosElementoPuntuacion> PanelPuntuacion::Elementos()
{
    // Both pending edits are committed first, so text still being typed is included in the result.
    Confirmar(m_b);
    Confirmar(m_n);
    return ElementosDeFilas(frmFuncionValor::FilasRejilla(grdBooleanos), Booleanos(),
                            frmFuncionValor::FilasRejilla(grdNumericos), Numericos());
}

// ---- Recuentos ----------------------------------------------------------------------------------

void PanelPuntuacion::PulsarFlecha(Rejilla &r, bool arriba)
{
    const int actual = Recuento(r);
    // The value is clamped to MinimoRecuento..MaximoRecuento, so a press at either end does
    // nothing.
    const int nuevo = std::clamp(actual + (arriba ? 1 : -1), MinimoRecuento, MaximoRecuento);
    if (nuevo != actual)
        CambiarRecuento(r, nuevo);
}

void PanelPuntuacion::CambiarRecuento(Rejilla &r, int n)
{
    // Commits the pending edit before the window changes the rows. The table is enabled again
    // afterwards, whatever the new count.
    Confirmar(r);
    m_ventana->CambiarRecuento(r.grd, r.lbl, n);
    r.grd->setEnabled(true);
}

// ---- Celdas -------------------------------------------------------------------------------------

void PanelPuntuacion::Abrir(Rejilla &r, QChar tecla)
{
    // A count of 0, as under the filler row, shows a message and opens nothing.
    if (Recuento(r) == 0) {
        Mensajes::Actual()->Mostrar(r.booleanos ? MensajeSinBooleanos() : MensajeSinNumericos());
        return;
    }
    // Column 0 never opens, and neither does a table without a current row.
    if (r.grd->currentColumn() < 1 || r.grd->currentRow() < 0)
        return;
    // The row and column are remembered so Confirmar writes to the cell where typing began.
    r.fila = r.grd->currentRow();
    r.columna = r.grd->currentColumn();
    m_ventana->Editar(r.grd, r.txt, tecla);
}

void PanelPuntuacion::Confirmar(Rejilla &r)
{
    if (r.txt->isHidden())
        return;
    // Se oculta antes de cualquier mensaje: los cambios de foco que provoca no confirman otra vez.
    r.txt->hide();
    // With a count of 0, or a stored cell no longer in the table, the typed text is dropped
    // without a message.
    if (Recuento(r) == 0 || r.fila < 0 || r.fila >= r.grd->rowCount() || r.columna < 1)
        return;
    // ConfirmarCeldaElemento judges the text by column. A rejected value brings a message and the
    // cell keeps its old text. An accepted one is written as celda.Texto, which may differ from
    // what was typed.
    const CeldaElemento celda = ConfirmarCeldaElemento(r.columna, r.txt->text());
    if (!celda.Aceptada) {
        Mensajes::Actual()->Mostrar(MensajeNumeroNoValido());
        return;
    }
    EscribirCelda(r.grd, r.fila, r.columna, celda.Texto);
}

bool PanelPuntuacion::TeclaCuadro(Rejilla &r, int tecla)
{
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        r.grd->setFocus();
        Confirmar(r);
        return true;
    case Qt::Key_Escape:
        r.txt->hide();
        r.grd->setFocus();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        int f = r.fila;
        int c = r.columna;
        r.grd->setFocus();
        Confirmar(r);
        // Lets queued events, such as the focus change, run before the current cell moves.
        QApplication::processEvents();
        // Left stops at column 1, so column 0 is never reached. Right stops at the last column,
        // and Up and Down stop at the first and last rows.
        if (tecla == Qt::Key_Left && c >= 2)
            --c;
        else if (tecla == Qt::Key_Right && c < r.columnas - 1)
            ++c;
        else if (tecla == Qt::Key_Up && f > 0)
            --f;
        else if (tecla == Qt::Key_Down && f < r.grd->rowCount() - 1)
            ++f;
        r.grd->setCurrentCell(f, c);
        return true;
    }
    default:
        return false;
    }
}

bool PanelPuntuacion::eventFilter(QObject *objeto, QEvent *evento)
{
    // The same handling serves both records; an object that belongs to neither goes to QWidget.
    for (Rejilla *r : {&m_b, &m_n}) {
        if (objeto == r->txt) {
            // Al tomar el foco no se selecciona nada más: Editar ya dejó el texto de la celda
            // entero seleccionado o la tecla escrita con el cursor detrás, y la siguiente tecla
            // debe ir después de ésta, no sustituirla.
            if (evento->type() == QEvent::FocusOut)
                Confirmar(*r);
            else if (evento->type() == QEvent::KeyPress)
                return TeclaCuadro(*r, static_cast<QKeyEvent *>(evento)->key());
            return false;
        }
        // Focus returning to the table commits. Return or Enter opens the cell with character 13,
        // and a printable key opens it with that key. Both are consumed so the table doesn't
        // handle them too.
        if (objeto == r->grd) {
            if (evento->type() == QEvent::FocusIn) {
                Confirmar(*r);
            } else if (evento->type() == QEvent::KeyPress) {
                auto *tecla = static_cast<QKeyEvent *>(evento);
                const int k = tecla->key();
                if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                    Abrir(*r, QChar(13));
                    return true;
                }
                const QString texto = tecla->text();
                if (texto.size() == 1 && texto.at(0).isPrint()) {
                    Abrir(*r, texto.at(0));
                    return true;
                }
            }
            return false;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---- Ganchos de la ventana ----------------------------------------------------------------------

void frmFuncionValor::CrearPanelPuntuacion()
{
    // The panel fills pctTablas with no margins.
    auto *columna = new QVBoxLayout(pctTablas);
    columna->setContentsMargins(0, 0, 0, 0);
    panelPuntuacion = new PanelPuntuacion(this, pctTablas);
    columna->addWidget(panelPuntuacion);
}

void frmFuncionValor::CargarPuntuacionEnControles(const DatosFuncionValor &funcion)
{
    panelPuntuacion->Cargar(funcion.Elementos);
}

void frmFuncionValor::GuardarPuntuacionEnFuncion(DatosFuncionValor &funcion)
{
    funcion.Elementos = panelPuntuacion->Elementos();
}

bool frmFuncionValor::PuntuacionVacia() const
{
    // Emptiness is decided from the two counts alone, not from the table contents.
    return ::PuntuacionVacia(panelPuntuacion->Booleanos(), panelPuntuacion->Numericos());
}
