// Intervalos de la función escalón en el editor: la rejilla con su recuento, el cuadro flotante
// de edición de celdas (común a las rejillas del editor) y la confirmación de cada celda. Las
// comprobaciones están en IntervalosEscalon.h y ComprobacionIntervalos.h.
#include "frmFuncionValor.h"

#include "ComprobacionIntervalos.h"
#include "ControlesFuncionValor.h"
#include "IntervalosEscalon.h"
#include "frmConfirmacion.h"

#include "model/ValorOpcional.h"
#include "platform/Mensajes.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Returns the item at a cell, creating and installing an empty one if there is none, so callers
// can set text on any cell, including rows just added by setRowCount.
QTableWidgetItem *Celda(QTableWidget *rejilla, int fila, int columna)
{
    QTableWidgetItem *item = rejilla->item(fila, columna);
    if (!item) {
        item = new QTableWidgetItem;
        rejilla->setItem(fila, columna, item);
    }
    return item;
}

// Reads a cell without creating an item; a cell with no item reads as an empty string, so a const
// grid is never altered.
QString TextoCelda(const QTableWidget *rejilla, int fila, int columna)
{
    const QTableWidgetItem *item = rejilla->item(fila, columna);
    return item ? item->text() : QString();
}

} // namespace

// ---- Rejillas en general ----------------------------------------------------------------------

QList<QStringList> frmFuncionValor::FilasRejilla(const QTableWidget *rejilla)
{
    // Rows include column 0, the number column, in the shape AplicarRecuento works on; a filler
    // row is read as it is shown.
    QList<QStringList> filas;
    for (int f = 0; f < rejilla->rowCount(); ++f) {
        QStringList fila;
        for (int c = 0; c < rejilla->columnCount(); ++c)
            fila.append(TextoCelda(rejilla, f, c));
        filas.append(fila);
    }
    return filas;
}

// The row count follows the list, trimming or adding rows; a row shorter than the grid clears its
// remaining cells, and entries beyond columnCount are ignored.
void frmFuncionValor::EscribirFilasRejilla(QTableWidget *rejilla, const QList<QStringList> &filas)
{
    rejilla->setRowCount(static_cast<int>(filas.size()));
    for (int f = 0; f < filas.size(); ++f)
        for (int c = 0; c < rejilla->columnCount(); ++c)
            Celda(rejilla, f, c)->setText(c < filas[f].size() ? filas[f][c] : QString());
}

// Puts " -" in every column and disables the grid, the same state AplicarRecuento reports with
// false.
void frmFuncionValor::DejarRelleno(QTableWidget *rejilla)
{
    QStringList relleno;
    for (int c = 0; c < rejilla->columnCount(); ++c)
        relleno.append(TextoFilaRelleno);
    EscribirFilasRejilla(rejilla, {relleno});
    rejilla->setEnabled(false);
}

bool frmFuncionValor::MuestraRelleno(const QTableWidget *rejilla)
{
    // A grid counts as filler when it has exactly one row whose number cell, trimmed, is "-".
    return rejilla->rowCount() == 1 && TextoCelda(rejilla, 0, 0).trimmed() == QStringLiteral("-");
}

bool frmFuncionValor::PreguntarReduccion()
{
    // The answer is read back from AceptarReduccionIntervalos once the modal box closes;
    // TrasVentanaAnidada runs before that read.
    frmConfirmacion confirmacion(this, ConfirmarReduccionIntervalos, AceptarReduccionIntervalos);
    confirmacion.exec();
    TrasVentanaAnidada();
    return AceptarReduccionIntervalos;
}

void frmFuncionValor::CambiarRecuento(QTableWidget *rejilla, QLabel *etiqueta, int n)
{
    // The label shows the clamped value, so 1500 is displayed and applied as 1000.
    n = std::clamp(n, MinimoRecuento, MaximoRecuento);
    etiqueta->setText(QString::number(n));
    QList<QStringList> filas = FilasRejilla(rejilla);
    // The filler row counts as a data row: on a filler grid r is 1, so n = 0 trims (or asks) and n
    // = 1 replaces the filler with an empty row numbered 1.
    const int r = static_cast<int>(filas.size());
    bool habilitada = rejilla->isEnabled();
    switch (DecidirRecuento(n, r, ConfirmarReduccionIntervalos)) {
    case AccionRecuento::Preguntar:
        if (PreguntarReduccion()) {
            habilitada = AplicarRecuento(filas, n, rejilla->columnCount());
        } else {
            // Se repone el recuento anterior: se conservan y se renumeran todas las filas.
            etiqueta->setText(QString::number(r));
            // Example: 3 rows, the count typed as 1, and the question cancelled; the label goes
            // back to 3 and all three rows are kept and renumbered 1..3.
            habilitada = AplicarRecuento(filas, r, rejilla->columnCount());
        }
        break;
    case AccionRecuento::Recortar:
    case AccionRecuento::Ampliar:
        habilitada = AplicarRecuento(filas, n, rejilla->columnCount());
        break;
    }
    EscribirFilasRejilla(rejilla, filas);
    rejilla->setEnabled(habilitada);
    // Other grids share this routine; only the intervals grid feeds the reference lists, the
    // derived points and the plot.
    if (rejilla == grdIntervalos) {
        ActualizarPuntosReferencia();
        DerivarPuntosEscalon();
        DibujarGrafica();
    }
}

void frmFuncionValor::Editar(QTableWidget *rejilla, QLineEdit *Edit, QChar KeyAscii)
{
    const int fila = rejilla->currentRow();
    const int columna = rejilla->currentColumn();
    if (fila < 0 || columna < 0)
        return;
    // A printable character above space starts the box with just that character and the caret
    // after it; Enter (13), Backspace (8) or a space open it with the cell's current text
    // selected.
    if (KeyAscii.unicode() > 32 && KeyAscii.isPrint()) {
        Edit->setText(QString(KeyAscii));
        Edit->setCursorPosition(1);
    } else {
        Edit->setText(TextoCelda(rejilla, fila, columna));
        Edit->selectAll();
    }
    const QRect celda = rejilla->visualRect(rejilla->model()->index(fila, columna));
    // The box sits over the cell's visible rectangle, inset by one pixel on each side.
    Edit->setGeometry(celda.adjusted(1, 1, -1, -1));
    Edit->show();
    Edit->raise();
    Edit->setFocus();
}

// ---- Rejilla de intervalos --------------------------------------------------------------------

QList<CeldasIntervalo> frmFuncionValor::FilasIntervalos() const
{
    QList<CeldasIntervalo> filas;
    // Columns 1 to 3 only; the number column is left out.
    for (int f = 0; f < grdIntervalos->rowCount(); ++f)
        filas.append({TextoCelda(grdIntervalos, f, 1), TextoCelda(grdIntervalos, f, 2),
                      TextoCelda(grdIntervalos, f, 3)});
    return filas;
}

void frmFuncionValor::PulsarFlechaIntervalos(bool arriba)
{
    // Text that is not a number reads as 0; at 0 going down or at 1000 going up the clamp keeps
    // the value and nothing changes.
    const int actual = lblIntervalos->text().toInt();
    const int nuevo = std::clamp(actual + (arriba ? 1 : -1), MinimoRecuento, MaximoRecuento);
    if (nuevo != actual)
        CambiarRecuento(grdIntervalos, lblIntervalos, nuevo);
}

void frmFuncionValor::grdIntervalos_LeaveCell()
{
    // Once the box is hidden, later focus changes return here without confirming anything again.
    if (txtValor->isHidden())
        return;
    const int fila = grdIntervalos->currentRow();
    const int columna = grdIntervalos->currentColumn();
    const QString texto = txtValor->text();
    // Se oculta antes de cualquier mensaje: los cambios de foco que estos provocan no vuelven a
    // confirmar la misma celda.
    txtValor->hide();
    if (fila < 0)
        return;
    if (columna == 1 || columna == 2) {
        // ValidarCeldaIntervalo receives 1-based interval numbers, hence fila + 1; on failure two
        // messages are shown and the cell keeps its old text.
        const FalloCelda fallo = ValidarCeldaIntervalo(FilasIntervalos(), fila + 1, columna, texto,
                                                       txtMin->text(), txtMax->text());
        if (fallo != FalloCelda::Ninguno) {
            Mensajes::Actual()->Mostrar(MensajeFalloCelda(fallo));
            Mensajes::Actual()->Mostrar(MensajeValorAnterior());
        } else {
            Celda(grdIntervalos, fila, columna)->setText(texto);
        }
    } else if (columna == 3) {
        bool ok = false;
        const double valor = InterpretarNumero(texto, &ok);
        if (ok) {
            // Only a number within 0..1 is stored, rewritten in the general format; an
            // out-of-range number leaves the cell unchanged and returns focus to the grid.
            if (valor < 0.0 || valor > 1.0) {
                Mensajes::Actual()->Mostrar(MensajeValorRFueraDeRango());
                grdIntervalos->setFocus();
            } else {
                Celda(grdIntervalos, fila, columna)->setText(TextoDeNumero(valor));
            }
            ActualizarPuntosReferencia();
        } else {
            Mensajes::Actual()->Mostrar(MensajeValorRNoNumerico());
        }
    }
    // The points are derived and the plot redrawn after every confirmation, rejected ones
    // included.
    DerivarPuntosEscalon();
    DibujarGrafica();
}

bool frmFuncionValor::TeclaCuadroIntervalo(int tecla)
{
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        grdIntervalos->setFocus();
        // Sin foco de ventana (otra ventana activa) el cambio de foco no llega: se confirma aquí.
        grdIntervalos_LeaveCell();
        return true;
    case Qt::Key_Escape:
        txtValor->hide();
        grdIntervalos->setFocus();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int fila = grdIntervalos->currentRow();
        const int columna = grdIntervalos->currentColumn();
        {
            // La comprobación puede mostrar su mensaje sin que la celda se confirme por debajo.
            m_validandoFlecha = true;
            // The flag stays set only while the check and its message run; on failure the box
            // keeps focus and the cell is neither confirmed nor left.
            const FalloCelda fallo = ValidarCeldaIntervalo(FilasIntervalos(), fila + 1, columna,
                                                           txtValor->text(), txtMin->text(), txtMax->text());
            if (fallo != FalloCelda::Ninguno)
                Mensajes::Actual()->Mostrar(MensajeFalloCelda(fallo));
            m_validandoFlecha = false;
            if (fallo != FalloCelda::Ninguno) {
                txtValor->setFocus();
                return true;
            }
        }
        grdIntervalos->setFocus();
        grdIntervalos_LeaveCell();
        // Pending events from the confirmation are handled before the current cell moves.
        QApplication::processEvents();
        int f = fila;
        int c = columna;
        // Moves stay inside columns 1 to 3 and existing rows: Left in column 1 or Down on the last
        // row keeps the same cell.
        if (tecla == Qt::Key_Left && c >= 2)
            --c;
        else if (tecla == Qt::Key_Right && c < 3)
            ++c;
        else if (tecla == Qt::Key_Up && f > 0)
            --f;
        else if (tecla == Qt::Key_Down && f < grdIntervalos->rowCount() - 1)
            ++f;
        grdIntervalos->setCurrentCell(f, c);
        return true;
    }
    default:
        break;
    }
    return false;
}

bool frmFuncionValor::TeclaRejillaIntervalos(QKeyEvent *tecla)
{
    const int columna = grdIntervalos->currentColumn();
    // Column 0 is not editable; false leaves the key to the grid's normal handling.
    if (columna < 1)
        return false;
    const QString texto = tecla->text();
    const int k = tecla->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        Editar(grdIntervalos, txtValor, QChar(13));
        return true;
    }
    if (k == Qt::Key_Backspace) {
        Editar(grdIntervalos, txtValor, QChar(8));
        return true;
    }
    if (texto.size() == 1 && texto.at(0).isPrint()) {
        Editar(grdIntervalos, txtValor, texto.at(0));
        return true;
    }
    return false;
}

void frmFuncionValor::ActualizarPuntosReferencia()
{
    // The lists come from the current grid text, so an edit in progress in the box is not
    // included.
    const ListasReferencia listas = ListasPuntosReferencia(FilasIntervalos());
    lblMinRef->setText(listas.Minima);
    lblMaxRef->setText(listas.Maxima);
}

bool frmFuncionValor::ErrorMinMax()
{
    // True only after it has shown the message and placed the cursor on row 0, column R(x); a
    // non-step function or an open edit box returns false without any check.
    if (cbbTipoFuncionPrimaria->currentText() != QStringLiteral("Escalón"))
        return false;
    if (!txtValor->isHidden())
        return false;
    if (!::ErrorMinMax(FilasIntervalos()))
        return false;
    Mensajes::Actual()->Mostrar(MensajeErrorMinMax());
    grdIntervalos->setCurrentCell(0, 3);
    grdIntervalos->setFocus();
    return true;
}

bool frmFuncionValor::ErrorListaIntervalos()
{
    if (cbbTipoFuncionPrimaria->currentText() != QStringLiteral("Escalón"))
        return false;
    // Only the first problem is reported; its Intervalo is 1-based and selects column 1 of that
    // row when it lies within the grid.
    const QList<ProblemaIntervalos> problemas =
        ComprobarIntervalos(FilasIntervalos(), txtMin->text(), txtMax->text());
    if (problemas.isEmpty())
        return false;
    const ProblemaIntervalos &primero = problemas.first();
    Mensajes::Actual()->Mostrar(MensajeProblemaIntervalos(primero));
    if (primero.Intervalo > 0 && primero.Intervalo <= grdIntervalos->rowCount())
        grdIntervalos->setCurrentCell(primero.Intervalo - 1, 1);
    grdIntervalos->setFocus();
    return true;
}

void frmFuncionValor::DerivarPuntosEscalon()
{
    // Skipped while loading; when the points cannot be derived, the boxes keep their previous
    // values.
    if (m_cargando || cbbTipoFuncionPrimaria->currentText() != QStringLiteral("Escalón"))
        return;
    const std::optional<PuntosSatisfaccion> puntos = PuntosDeEscalones(FilasIntervalos());
    if (!puntos)
        return;
    // Example: [0,3) → 0, [3,7) → 1, [7,10] → 0 gives 0 and 3, because the first interval yields
    // its start and the middle one its closed start.
    const QString minima = TextoDeNumero(puntos->Minima);
    const QString maxima = TextoDeNumero(puntos->Maxima);
    // Unchanged points return early, so ActualizarLimitesParametros runs only when a point
    // actually moves.
    if (txtMinRef->text() == minima && txtMaxRef->text() == maxima)
        return;
    // Las cajas están ocultas en una escalón: se escriben sin las preguntas de un punto tecleado.
    txtMinRef->setText(minima);
    txtMaxRef->setText(maxima);
    // The written values are marked unmodified and stored as the previous values, so later
    // comparisons treat them as already accepted.
    txtMinRef->setModified(false);
    txtMaxRef->setModified(false);
    MinRefAnterior = minima;
    MaxRefAnterior = maxima;
    ActualizarLimitesParametros();
}
