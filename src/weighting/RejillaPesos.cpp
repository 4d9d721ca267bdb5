/*
 * Wraps a QTableWidget to give the weight windows a read-only grid: row 0 and column 0 are fixed
 * header items, and data cells start at 1. Dimensionar creates one item per cell. The text,
 * background and tooltip setters do nothing on a missing item, so they only take effect after
 * Dimensionar has run. Formatear then shares the widget's size among the rows and columns. Keys,
 * clicks on the current cell and focus become signals, and the owning window does all the editing.
 */
#include "RejillaPesos.h"

#include "DelegadoCelda.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <cmath>

RejillaPesos::RejillaPesos(QWidget *parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(true);
    setTabKeyNavigation(false);
    // La celda actual se ve por su marco; su color (el de la diagonal, el del total o el del
    // parpadeo) se ve siempre.
    setItemDelegate(new DelegadoCelda(this));

    // A click emits only when it lands on the current cell, because the window reads the position
    // back through Fila and Columna.
    connect(this, &QTableWidget::cellClicked, this, [this](int fila, int columna) {
        if (fila == Fila() && columna == Columna())
            emit CeldaPulsada();
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int fila, int columna) {
        if (fila == Fila() && columna == Columna())
            emit CeldaDobleClic();
    });
}

void RejillaPesos::Dimensionar(int filas, int columnas)
{
    // clearContents deletes the old items before the new counts are set, so no item from the
    // previous size survives.
    clearContents();
    setRowCount(filas);
    setColumnCount(columnas);
    for (int f = 0; f < filas; ++f) {
        for (int c = 0; c < columnas; ++c) {
            auto *celda = new QTableWidgetItem;
            celda->setTextAlignment(Qt::AlignCenter);
            celda->setForeground(QColor(Qt::black));
            // Every cell in row 0 or column 0 is a header, so each header item is created with no
            // flags.
            if (EsCabecera(f, c)) {
                // Fija: ni se selecciona ni puede ser la celda actual.
                celda->setFlags(Qt::NoItemFlags);
                celda->setBackground(ColoresPesos::Cabecera);
            } else {
                celda->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                celda->setBackground(ColoresPesos::Blanco);
            }
            setItem(f, c, celda);
        }
    }
}

QTableWidgetItem *RejillaPesos::Celda(int fila, int columna) const
{
    return item(fila, columna);
}

QString RejillaPesos::Texto(int fila, int columna) const
{
    const QTableWidgetItem *celda = Celda(fila, columna);
    // A cell with no item reads as empty text and its background reads as an invalid QColor.
    return celda ? celda->text() : QString();
}

void RejillaPesos::PonerTexto(int fila, int columna, const QString &texto)
{
    if (QTableWidgetItem *celda = Celda(fila, columna))
        celda->setText(texto);
}

QColor RejillaPesos::Fondo(int fila, int columna) const
{
    const QTableWidgetItem *celda = Celda(fila, columna);
    return celda ? celda->background().color() : QColor();
}

void RejillaPesos::PonerFondo(int fila, int columna, const QColor &color)
{
    if (QTableWidgetItem *celda = Celda(fila, columna))
        celda->setBackground(color);
}

void RejillaPesos::PonerAyuda(int fila, int columna, const QString &texto)
{
    if (QTableWidgetItem *celda = Celda(fila, columna))
        celda->setToolTip(texto);
}

void RejillaPesos::SituarCelda(int fila, int columna)
{
    // Out-of-range positions are ignored, so Formatear can restore a saved position after resizing
    // without checking it first.
    if (fila < 0 || fila >= rowCount() || columna < 0 || columna >= columnCount())
        return;
    setCurrentCell(fila, columna);
}

QRect RejillaPesos::RectanguloCelda(int fila, int columna) const
{
    const QTableWidgetItem *celda = Celda(fila, columna);
    if (!celda)
        return {};
    // visualItemRect is in viewport coordinates, so shifting it by the viewport's top-left corner
    // inside the grid gives coordinates of the grid itself.
    return visualItemRect(celda).translated(viewport()->geometry().topLeft());
}

void RejillaPesos::Formatear()
{
    const int filas = rowCount();
    const int columnas = columnCount();
    if (filas < 1 || columnas < 1)
        return;
    // The current cell is read before the sizes change and set again at the end, so reformatting
    // keeps it.
    const int fila = Fila();
    const int columna = Columna();
    // El reparto deja un pequeño margen como el del borde de la rejilla.
    const int alto = std::max(1, static_cast<int>(std::lround((height() - 7) / double(filas))));
    const int ancho = std::max(1, static_cast<int>(std::lround((width() - 7) / double(columnas))));
    for (int f = 0; f < filas; ++f)
        setRowHeight(f, alto);
    for (int c = 0; c < columnas; ++c)
        setColumnWidth(c, ancho);
    // A scroll bar is allowed only when the shared sizes exceed the viewport by more than the same
    // 7-pixel margin.
    setHorizontalScrollBarPolicy(ancho * columnas > viewport()->width() + 7 ? Qt::ScrollBarAsNeeded
                                                                           : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(alto * filas > viewport()->height() + 7 ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
    if (fila >= 0 && columna >= 0)
        SituarCelda(fila, columna);
}

void RejillaPesos::keyPressEvent(QKeyEvent *evento)
{
    // Return and Enter are sent as 13 and Backspace as 8. They are accepted so the table does not
    // also handle them.
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit TeclaEscrita(13);
        evento->accept();
        return;
    case Qt::Key_Backspace:
        emit TeclaEscrita(8);
        evento->accept();
        return;
    default:
        break;
    }
    const QString texto = evento->text();
    // Any single printable character typed without Ctrl or Alt is sent as its UTF-16 code. Other
    // keys, such as the arrows, fall through to the table's normal navigation.
    if (texto.size() == 1 && texto.at(0).isPrint()
        && !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        emit TeclaEscrita(texto.at(0).unicode());
        evento->accept();
        return;
    }
    QTableWidget::keyPressEvent(evento);
}

void RejillaPesos::focusInEvent(QFocusEvent *evento)
{
    // The base class runs first so that focus is already in place when listeners react to
    // FocoRecibido.
    QTableWidget::focusInEvent(evento);
    emit FocoRecibido();
}
