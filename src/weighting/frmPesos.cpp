/*
 * Runs the modal weights dialog for one group of siblings. The static Editar loads the group into
 * the EdicionPesos member, fills the direct-score grid and the AHP matrix grid from it, and shows
 * only the grid of the checked method. A single floating CasillaValor edits one cell at a time,
 * and Confirmar passes its text to EdicionPesos for the grid where editing began, then redraws
 * from what EdicionPesos reports. Double-clicking an AHP cell opens the frmSaaty selector while a
 * timer blinks that cell, and the perfect-consistency button hands the prepared matrix to
 * frmConsistencia. Aceptar saves through EdicionPesos, notifies other windows and closes;
 * cancelling or closing asks before discarding.
 */
#include "frmPesos.h"

#include "CasillaValor.h"
#include "EscalaSaaty.h"
#include "RejillaPesos.h"
#include "frmConsistencia.h"
#include "frmSaaty.h"
#include "platform/Entorno.h"
#include "platform/Mensajes.h"
#include "shell/AreaLibre.h"
#include "shell/TeclaIntro.h"
#include "shell/Pantalla.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"
#include "trees/frmRequerimientos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTime>
#include <QTimer>

namespace {

// Tamaño de la ventana al abrirse y mínimo, en twips, sin el marco.
constexpr int kAnchoInicial = 9750;
constexpr int kAltoInicial = 6825;
constexpr int kAnchoMinimo = 7880;
constexpr int kAltoMinimo = 4550;

// Title shared by every rejection message of the edit box.
const char *const kTituloPonderacion = "ORVEX TRAZALVO: Ponderación";

} // namespace

// The blink clock starts as the system clock; the blink timer only compares successive readings of
// it.
frmPesos::FuncionSegundo frmPesos::SegundoActual = &frmPesos::SegundoDelSistema;

// Returns the seconds field of the local time, 0 to 59, so two readings differ once per second.
int frmPesos::SegundoDelSistema()
{
    return QTime::currentTime().second();
}

// The dialog lives on the stack for the whole modal session. The three loaders must run in this
// order, because InicializarRejillaDirecto is where Edicion reads the group from the model, and
// the other two read Edicion.
bool frmPesos::Editar(QWidget *padre, int R, int C, int S)
{
    frmPesos ventana(padre);
    ventana.R = R;
    ventana.C = C;
    ventana.S = S;
    // A group that Edicion cannot load ends here with false, before anything is shown.
    if (!ventana.InicializarRejillaDirecto())
        return false;
    ventana.LlenarPorcentajesDirecto();
    ventana.InicializarRejillaSaaty();
    // Checking a radio button switches grids through the optSaaty toggled connection. Both buttons
    // sit in fmePonderado, so checking optDirecto unchecks optSaaty and fires that signal too.
    if (ventana.Edicion.MetodoInicial() == cPuntuacionDirecta)
        ventana.optDirecto->setChecked(true);
    else
        ventana.optSaaty->setChecked(true);
    // Como al cargarse: la ventana principal ordena sus ventanas hijas en cascada.
    if (frmPrincipal *principal = VentanaPrincipal())
        OrganizarEnCascada(principal->mdiArea);
    // Se abre en la esquina de arriba a la izquierda de la pantalla.
    const QScreen *pantalla = padre ? padre->screen() : QGuiApplication::primaryScreen();
    if (pantalla)
        ventana.move(pantalla->availableGeometry().topLeft());
    // The window is announced as loaded only while exec runs.
    ventana.AnunciarCargada(Id);
    ventana.exec();
    ventana.AnunciarCerrada();
    // True only when cmdAceptar_Click saved; every other way out leaves m_guardado false.
    return ventana.Guardado();
}

frmPesos::frmPesos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPesos"));
    setWindowTitle(QStringLiteral("Matriz de pesos"));
    setModal(true);

    grdSaaty = new RejillaPesos(this);
    grdSaaty->setObjectName(QStringLiteral("grdSaaty"));
    grdDirecto = new RejillaPesos(this);
    grdDirecto->setObjectName(QStringLiteral("grdDirecto"));

    fmePonderado = new QGroupBox(QStringLiteral("Método de ponderado"), this);
    fmePonderado->setObjectName(QStringLiteral("fmePonderado"));
    optDirecto = new QRadioButton(QStringLiteral("Directo"), fmePonderado);
    optDirecto->setObjectName(QStringLiteral("optDirecto"));
    optDirecto->setGeometry(Twips(240, 360, 2535, 255));
    optSaaty = new QRadioButton(QStringLiteral("AHP (SAATY)"), fmePonderado);
    optSaaty->setObjectName(QStringLiteral("optSaaty"));
    optSaaty->setGeometry(Twips(240, 720, 2535, 255));

    lblConsistencia = new QLabel(QStringLiteral("Indice de consistencia..................."), this);
    lblConsistencia->setObjectName(QStringLiteral("lblConsistencia"));
    lblCR = new QLabel(this);
    lblCR->setObjectName(QStringLiteral("lblCR"));
    lblCR->setAlignment(Qt::AlignCenter);
    lblCR->setAutoFillBackground(true);
    lblCR->setFrameShape(QFrame::Panel);
    lblCR->setFrameShadow(QFrame::Sunken);
    cmdConsistencia = new QPushButton(QStringLiteral("Consistencia perfecta"), this);
    cmdConsistencia->setObjectName(QStringLiteral("cmdConsistencia"));
    chkPermitirCambios = new QCheckBox(QStringLiteral("Permitir cambios al usuario"), this);
    chkPermitirCambios->setObjectName(QStringLiteral("chkPermitirCambios"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    // Intro pertenece a la casilla y a la rejilla: ningún botón lo toma por defecto.
    for (QPushButton *b : {cmdConsistencia, cmdCancelar, cmdAceptar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/shell/logo.png")));
    imgLogo->setScaledContents(true);

    txtValor = new CasillaValor(this);
    // The timer fires every 50 ms, but tmrIntermitencia_Timer toggles the cell only when the
    // second changes, so the cell blinks about once a second.
    tmrIntermitencia = new QTimer(this);
    tmrIntermitencia->setObjectName(QStringLiteral("tmrIntermitencia"));
    tmrIntermitencia->setInterval(50);

    connect(optSaaty, &QRadioButton::toggled, this, &frmPesos::CambiarMetodo);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmPesos::cmdAceptar_Click);
    IntroPulsaBoton(cmdCancelar);
    IntroPulsaBoton(cmdAceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmPesos::cmdCancelar_Click);
    connect(cmdConsistencia, &QPushButton::clicked, this, &frmPesos::cmdConsistencia_Click);
    connect(tmrIntermitencia, &QTimer::timeout, this, &frmPesos::tmrIntermitencia_Timer);

    connect(txtValor, &CasillaValor::Escape, this, &frmPesos::Descartar);
    // Intro commits the box. A rejected value leaves the box shown, so focus goes back to the grid
    // only when the value was accepted.
    connect(txtValor, &CasillaValor::Intro, this, [this] {
        Confirmar();
        if (txtValor->isHidden())
            RejillaVisible()->setFocus();
    });
    connect(txtValor, &CasillaValor::Flecha, this, &frmPesos::MoverConFlecha);
    // Losing focus also commits, which is why ConfirmarDirecto and ConfirmarSaaty guard against
    // being re-entered.
    connect(txtValor, &CasillaValor::FocoPerdido, this, &frmPesos::Confirmar);

    // Typing in either grid opens the box with that key. Focusing a grid or moving its current
    // cell commits whatever the box still holds.
    for (RejillaPesos *g : {grdSaaty, grdDirecto}) {
        connect(g, &RejillaPesos::TeclaEscrita, this, qOverload<int>(&frmPesos::Editar));
        connect(g, &RejillaPesos::FocoRecibido, this, &frmPesos::Confirmar);
        connect(g, &QTableWidget::currentCellChanged, this, &frmPesos::Confirmar);
    }
    // A single click on the direct grid opens the box with code 32, which starts from the cell
    // text selected. The AHP grid is edited by typing, or through the selector on a double click.
    connect(grdDirecto, &RejillaPesos::CeldaPulsada, this, [this] { Editar(32); });
    connect(grdSaaty, &RejillaPesos::CeldaDobleClic, this, &frmPesos::AbrirSelector);

    // Como al cargarse: primero "Directo" y después "AHP (SAATY)", que queda elegido.
    optDirecto->setChecked(true);
    optSaaty->setChecked(true);
    CambiarMetodo();

    // Form_Resize is called directly so every control has a geometry before any resize event
    // arrives.
    setMinimumSize(Twips(kAnchoMinimo, kAltoMinimo));
    resize(Twips(kAnchoInicial, kAltoInicial));
    Form_Resize();
}

frmPesos::~frmPesos() = default;

// ---- Rejillas --------------------------------------------------------------------------------

bool frmPesos::InicializarRejillaDirecto()
{
    // Edicion.Cargar must succeed before N, Nombre or any text is read. For n items the grid has a
    // header row, n item rows and a TOTAL row, each with three columns; 3 items give 5 rows.
    if (!Edicion.Cargar(Modelo, {R, C, S}))
        return false;
    const int n = Edicion.N();
    grdDirecto->Dimensionar(n + 2, 3);
    grdDirecto->PonerTexto(0, 0, QStringLiteral("DIRECTO"));
    grdDirecto->PonerTexto(0, 1, QStringLiteral("Puntuación"));
    grdDirecto->PonerTexto(0, 2, QStringLiteral("Peso (%)"));
    for (int i = 1; i <= n; ++i) {
        grdDirecto->PonerTexto(i, 0, Edicion.Nombre(i));
        grdDirecto->PonerAyuda(i, 0, Edicion.Nombre(i));
        grdDirecto->PonerTexto(i, 1, Edicion.TextoPuntuacion(i));
    }
    grdDirecto->PonerTexto(n + 1, 0, QStringLiteral("TOTAL"));
    // The weights column and the total row are pale yellow, and Editar never opens the box on
    // them.
    for (int i = 1; i <= n + 1; ++i)
        grdDirecto->PonerFondo(i, 2, ColoresPesos::AmarilloClaro);
    grdDirecto->PonerFondo(n + 1, 1, ColoresPesos::AmarilloClaro);
    FormatearRejilla(grdDirecto);
    // The current cell starts on the total score cell.
    grdDirecto->SituarCelda(n + 1, 1);
    SituarTxtValor();
    return true;
}

void frmPesos::LlenarPorcentajesDirecto()
{
    // Edicion recomputes the percentages from the current scores; only their texts are copied
    // here, including those of total row n+1.
    Edicion.LlenarPorcentajesDirecto();
    const int n = Edicion.N();
    for (int i = 1; i <= n; ++i)
        grdDirecto->PonerTexto(i, 2, Edicion.TextoPorcentaje(i));
    grdDirecto->PonerTexto(n + 1, 1, Edicion.TextoTotalPuntos());
    grdDirecto->PonerTexto(n + 1, 2, Edicion.TextoTotalPorcentaje());
}

void frmPesos::InicializarRejillaSaaty()
{
    const int n = Edicion.N();
    // n items give n+1 rows and n+2 columns: a header row and column, the n by n matrix in columns
    // 1 to n, and the weights in column n+1. For example, n=3 gives 4 by 5.
    grdSaaty->Dimensionar(n + 1, n + 2);
    grdSaaty->PonerTexto(0, 0, QStringLiteral("AHP"));
    for (int i = 1; i <= n; ++i) {
        grdSaaty->PonerTexto(0, i, Edicion.Nombre(i));
        grdSaaty->PonerAyuda(0, i, Edicion.Nombre(i));
        grdSaaty->PonerTexto(i, 0, Edicion.Nombre(i));
        grdSaaty->PonerAyuda(i, 0, Edicion.Nombre(i));
        // Editar and AbrirSelector refuse the diagonal and the weights column, which are shaded.
        grdSaaty->PonerFondo(i, i, ColoresPesos::AmarilloClaro);
        grdSaaty->PonerFondo(i, n + 1, ColoresPesos::AmarilloClaro);
    }
    grdSaaty->PonerTexto(0, n + 1, QStringLiteral("Peso (%)"));
    MostrarMatriz();
    FormatearRejilla(grdSaaty);
    // The current cell starts at row 1, column 2, the first cell above the diagonal.
    grdSaaty->SituarCelda(1, 2);
}

// La rejilla AHP muestra siempre el estado de la matriz: sus celdas, los pesos que daría y la razón.
void frmPesos::MostrarMatriz()
{
    // Rewrites every matrix cell and weight from Edicion, then the ratio label, so the grid always
    // matches the data after any change.
    const int n = Edicion.N();
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            grdSaaty->PonerTexto(i, j, Edicion.TextoCeldaSaaty(i, j));
        grdSaaty->PonerTexto(i, n + 1, Edicion.TextoPesoSaaty(i));
    }
    RefrescarRazon();
}

void frmPesos::RefrescarRazon()
{
    lblCR->setText(Edicion.TextoRazon());
    // Acceptable keeps the pale yellow default; not consistent is red and perfect is green.
    QColor fondo = ColoresPesos::AmarilloClaro;
    switch (Edicion.Color()) {
    case ColorRazon::NoConsistente:
        fondo = ColoresPesos::Rojo;
        break;
    case ColorRazon::Perfecta:
        fondo = ColoresPesos::Verde;
        break;
    case ColorRazon::Aceptable:
        break;
    }
    // The colour is set on the Window role, which shows because the label fills its own
    // background.
    QPalette paleta = lblCR->palette();
    paleta.setColor(QPalette::Window, fondo);
    lblCR->setPalette(paleta);
}

void frmPesos::FormatearRejilla(RejillaPesos *rejilla)
{
    if (rejilla)
        rejilla->Formatear();
}

RejillaPesos *frmPesos::RejillaVisible() const
{
    // Only one grid is shown at a time, so the visibility of the direct grid decides which one it
    // is.
    return DirectoVisible() ? grdDirecto : grdSaaty;
}

bool frmPesos::DirectoVisible() const
{
    return !grdDirecto->isHidden();
}

void frmPesos::CambiarMetodo()
{
    // Lo pendiente en la casilla va a la rejilla en que se escribió, antes de ocultarla.
    Confirmar();
    if (!txtValor->isHidden())
        txtValor->hide();
    // The consistency button, its label and the ratio exist only for AHP, so they follow the
    // method.
    const bool saaty = optSaaty->isChecked();
    grdDirecto->setHidden(saaty);
    grdSaaty->setVisible(saaty);
    cmdConsistencia->setVisible(saaty);
    lblConsistencia->setVisible(saaty);
    lblCR->setVisible(saaty);
}

// ---- Casilla de edición ----------------------------------------------------------------------

void frmPesos::Editar(int KeyAscii)
{
    // In the direct grid only the score column is editable, rows 1 to n, since Filas()-1 is the
    // total row. In the AHP grid, cells from row 1 and columns 1 to n are editable, except the
    // diagonal. With n=3, AHP cell (2,3) opens, but (2,2) and (2,4) do not.
    RejillaPesos *g = RejillaVisible();
    const int fila = g->Fila();
    const int columna = g->Columna();
    const bool editable = DirectoVisible()
                              ? columna == 1 && fila >= 1 && fila < g->Filas() - 1
                              : columna > 0 && columna < g->Columnas() - 1 && fila >= 1
                                    && fila != columna;
    if (!editable)
        return;
    // Remembers the cell and the grid, so a later commit writes there even if the current cell or
    // the visible grid has changed.
    m_celdaEditada = QPoint(columna, fila);
    m_editandoDirecto = DirectoVisible();
    SituarTxtValor();
    // Codes 0 to 32 start from the cell text, selected so it can be overwritten. Any other key
    // starts the text with that character, with the cursor after it.
    if (KeyAscii >= 0 && KeyAscii <= 32) {
        txtValor->setText(g->Texto(fila, columna));
        txtValor->selectAll();
    } else {
        txtValor->setText(QString(QChar(KeyAscii)));
        txtValor->deselect();
        txtValor->setCursorPosition(txtValor->text().size());
    }
    txtValor->show();
    txtValor->raise();
    txtValor->setFocus();
}

void frmPesos::SituarTxtValor()
{
    RejillaPesos *g = RejillaVisible();
    // A null rectangle leaves the box where it is.
    const QRect celda = g->RectanguloCelda(g->Fila(), g->Columna());
    if (celda.isNull())
        return;
    // The box is at least 270 twips high or as high as its size hint, centred vertically on the
    // cell, and 60 twips narrower than the cell but never under 1 pixel wide. The grid's position
    // is added to the cell's position because the box is a child of the dialog.
    const int alto = std::max(Twips(270), txtValor->sizeHint().height());
    const QPoint origen = g->geometry().topLeft() + celda.topLeft();
    txtValor->setGeometry(origen.x(), origen.y() + celda.height() / 2 - alto / 2,
                          std::max(1, celda.width() - Twips(60)), alto);
}

void frmPesos::Confirmar()
{
    // Routes by the grid where editing began, not the visible one. This matters when CambiarMetodo
    // commits just before swapping grids.
    if (m_editandoDirecto)
        ConfirmarDirecto();
    else
        ConfirmarSaaty();
}

void frmPesos::ConfirmarDirecto()
{
    // With the box closed there is nothing to commit. m_confirmando blocks nested commits, such as
    // FocoPerdido or currentCellChanged signals that fire while the rejection message is showing.
    if (txtValor->isHidden() || m_confirmando)
        return;
    const int fila = m_celdaEditada.y();
    if (fila < 1)
        return;
    m_confirmando = true;
    const ResultadoEntrada r = Edicion.EscribirPuntuacion(fila, txtValor->text());
    // A rejected score keeps the box open and empty on the same cell, so the user can retype the
    // value or leave it blank.
    if (r == ResultadoEntrada::Rechazado) {
        AvisarRechazo(true, r);
        txtValor->clear();
        txtValor->setFocus();
        m_confirmando = false;
        return;
    }
    txtValor->hide();
    // NoNumero closes the box without touching the grid. Any other result writes the formatted
    // score and refreshes the percentages and totals.
    if (r != ResultadoEntrada::NoNumero) {
        grdDirecto->PonerTexto(fila, 1, Edicion.TextoPuntuacion(fila));
        LlenarPorcentajesDirecto();
    }
    m_confirmando = false;
}

void frmPesos::ConfirmarSaaty()
{
    if (txtValor->isHidden() || m_confirmando)
        return;
    const int fila = m_celdaEditada.y();
    const int columna = m_celdaEditada.x();
    // Header cells and the weights column are never written.
    if (fila < 1 || columna < 1 || columna >= grdSaaty->Columnas() - 1)
        return;
    m_confirmando = true;
    const ResultadoEntrada r = Edicion.EscribirSaaty(fila, columna, txtValor->text());
    // Unlike in the direct grid, out-of-range values are rejected here too, with their own
    // message.
    if (r == ResultadoEntrada::Rechazado || r == ResultadoEntrada::FueraDeIntervalo) {
        AvisarRechazo(false, r);
        txtValor->clear();
        txtValor->setFocus();
        m_confirmando = false;
        return;
    }
    txtValor->hide();
    if (r != ResultadoEntrada::NoNumero) {
        // Redraws the whole matrix, the weights and the ratio, then puts the current cell back on
        // the edited one.
        MostrarMatriz();
        grdSaaty->SituarCelda(fila, columna);
    }
    m_confirmando = false;
}

// Millonésima más pequeña que se guarda, con el separador decimal del sistema.
static QString TextoMinimo()
{
    // With a comma as the separator this reads 0,000001; all range messages use this same text.
    return QStringLiteral("0") + Entorno::SeparadorDecimalSistema() + QStringLiteral("000001");
}

void frmPesos::AvisarRechazo(bool directo, ResultadoEntrada resultado)
{
    // The direct message covers every rejection in one sentence. The AHP messages tell an
    // out-of-range value apart from a zero or negative one.
    QString primera;
    if (directo)
        primera = QStringLiteral("El valor introducido no puede ser negativo, ni mayor que 1000000, "
                                 "ni menor que %1 salvo que sea cero.")
                      .arg(TextoMinimo());
    else if (resultado == ResultadoEntrada::FueraDeIntervalo)
        primera = QStringLiteral("El valor introducido debe estar entre %1 y 1000000.").arg(TextoMinimo());
    else
        primera = QStringLiteral("El valor introducido no puede ser cero ni negativo.");
    // Each message ends with the hint that a blank box leaves the cell as it is.
    Mensajes::Mostrar(primera + QStringLiteral("\nSi no quiere introducir ahora un nuevo valor, deje la casilla en blanco."),
                      Mensajes::Botones::Aceptar, Mensajes::Icono::Informacion,
                      QString::fromUtf8(kTituloPonderacion));
}

void frmPesos::Descartar()
{
    // Escape drops the typed text without writing anything.
    txtValor->hide();
    RejillaVisible()->setFocus();
}

void frmPesos::MoverConFlecha(int tecla)
{
    // Commits before moving, as the other ways of leaving the box do.
    Confirmar();
    // Un valor rechazado deja la casilla abierta sobre su celda: no se mueve nada.
    if (!txtValor->isHidden())
        return;
    RejillaPesos *g = RejillaVisible();
    g->setFocus();
    int fila = g->Fila();
    int columna = g->Columna();
    // Left stops at column 1 and up at row 1, so the header row and column are never entered; down
    // stops at the last row. In the direct grid this keeps sideways moves on the score column,
    // while down can reach the TOTAL row.
    switch (tecla) {
    case Qt::Key_Left:
        if (columna > 1)
            --columna;
        break;
    case Qt::Key_Up:
        if (fila > 1)
            --fila;
        break;
    case Qt::Key_Right:
        // Nunca entra en la columna de pesos.
        if (columna < g->Columnas() - 2)
            ++columna;
        break;
    case Qt::Key_Down:
        if (fila < g->Filas() - 1)
            ++fila;
        break;
    default:
        break;
    }
    g->SituarCelda(fila, columna);
}

// ---- Selector de Saaty y parpadeo ------------------------------------------------------------

void frmPesos::AbrirSelector()
{
    // Only off-diagonal matrix cells open the selector; header, diagonal and weights cells are
    // ignored.
    const int fila = grdSaaty->Fila();
    const int columna = grdSaaty->Columna();
    if (fila < 1 || columna < 1 || fila == columna || columna >= grdSaaty->Columnas() - 1)
        return;
    frmSaaty selector(this);
    // The selector shows the row item and the column item in upper case, and starts on the option
    // that matches the cell's current text.
    selector.lblFila->setText(grdSaaty->Texto(fila, 0).toUpper());
    selector.lblMasColumna->setText(grdSaaty->Texto(0, columna).toUpper());
    selector.lblMenosColumna->setText(grdSaaty->Texto(0, columna).toUpper());
    grdSaaty->SituarCelda(fila, columna);
    selector.Preseleccionar(OpcionPreseleccionada(grdSaaty->Texto(fila, columna)));
    selector.Fila = fila;
    selector.Columna = columna;

    // El selector se abre donde no tapa la celda, que parpadea mientras está abierto.
    const QRect rectangulo = grdSaaty->visualItemRect(grdSaaty->item(fila, columna));
    // The cell is mapped to screen coordinates. The dialog's frame thickness is added to the
    // selector's size, so the whole outer window is fitted into the available screen area.
    const QRect celda(grdSaaty->viewport()->mapToGlobal(rectangulo.topLeft()), rectangulo.size());
    const QSize marco = frameGeometry().size() - geometry().size();
    if (const QScreen *pantalla = screen())
        selector.move(LugarDelSelector(celda, selector.size() + marco, pantalla->availableGeometry()));

    // Seeding the remembered second makes the first toggle wait for the next change of second.
    m_segundoRecordado = SegundoActual();
    tmrIntermitencia->start();
    selector.exec();
    // Se cierre como se cierre, el parpadeo se detiene y la celda queda blanca.
    tmrIntermitencia->stop();
    grdSaaty->PonerFondo(grdSaaty->Fila(), grdSaaty->Columna(), ColoresPesos::Blanco);

    // A negative Eleccion means nothing was chosen and Edicion gets no new value. Either way, the
    // matrix is recalculated and redrawn.
    if (selector.Eleccion() >= 0)
        Edicion.ElegirSaaty(selector.Fila, selector.Columna, selector.Eleccion());
    Edicion.RecalcularSaaty();
    MostrarMatriz();
    grdSaaty->SituarCelda(fila, columna);
}

void frmPesos::tmrIntermitencia_Timer()
{
    // Runs every 50 ms and returns at once until the second changes, then flips the current cell
    // between white and the blink colour. For example, readings 12, 12, 13 give one toggle, at 13.
    const int segundo = SegundoActual();
    if (segundo == m_segundoRecordado)
        return;
    m_segundoRecordado = segundo;
    const int fila = grdSaaty->Fila();
    const int columna = grdSaaty->Columna();
    const bool encendida = grdSaaty->Fondo(fila, columna) == ColoresPesos::Intermitente;
    grdSaaty->PonerFondo(fila, columna,
                         encendida ? ColoresPesos::Blanco : ColoresPesos::Intermitente);
}

// ---- Consistencia perfecta -------------------------------------------------------------------

void frmPesos::cmdConsistencia_Click()
{
    // Pending text is committed first, so the prepared matrix starts from what the user sees.
    Confirmar();
    const int fila = grdSaaty->Fila();
    const int columna = grdSaaty->Columna();
    // PrepararConsistente builds the matrix from the first row and fails if a value there is zero
    // or empty.
    if (!Edicion.PrepararConsistente()) {
        Mensajes::Mostrar(
            QStringLiteral("Al menos uno de los valores de la primera fila es cero o está vacío. "
                           "No es posible calcular la consistencia perfecta!!"),
            Mensajes::Botones::Aceptar, Mensajes::Icono::Informacion,
            QStringLiteral("ORVEX TRAZALVO: consistencia perfecta"));
        grdSaaty->SituarCelda(fila, columna);
        return;
    }
    // Una primera fila con valores muy distintos da cocientes que los archivos no pueden
    // guardar: esa matriz no se ofrece, y la que se edita sigue como está.
    if (!Edicion.ConsistenteGuardable()) {
        Mensajes::Mostrar(
            QStringLiteral("La matriz con consistencia perfecta que sale de la primera fila tiene "
                           "valores menores que %1 o mayores que 1000000, que no se pueden guardar. "
                           "La matriz de pesos no cambia.")
                .arg(TextoMinimo()),
            Mensajes::Botones::Aceptar, Mensajes::Icono::Informacion,
            QStringLiteral("ORVEX TRAZALVO: consistencia perfecta"));
        grdSaaty->SituarCelda(fila, columna);
        return;
    }
    // frmConsistencia works on this same Edicion and may replace its matrix.
    frmConsistencia ventana(Edicion, this);
    ventana.exec();
    // Adoptada o no, la razón vuelve a describir la matriz que se edita.
    Edicion.RecalcularSaaty();
    MostrarMatriz();
    grdSaaty->SituarCelda(fila, columna);
}

// ---- Aceptar, cancelar y cerrar --------------------------------------------------------------

void frmPesos::cmdAceptar_Click()
{
    // Lo que quede en la casilla se confirma antes; si se rechaza, la ventana sigue abierta.
    Confirmar();
    if (!txtValor->isHidden())
        return;
    // The question depends on the checked method. A Yes to NoConsistente returns to editing, and
    // DirectoIncompleto returns to editing unless the answer is Yes.
    const qint32 elegido = optSaaty->isChecked() ? cMatrizSaaty : cPuntuacionDirecta;
    switch (Edicion.PreguntaAlAceptar(elegido)) {
    case PreguntaAceptar::NoConsistente:
        if (Mensajes::Mostrar(QStringLiteral("La matriz de pesos NO es consistente. Desea modificarla?"),
                              Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta,
                              QStringLiteral("ORVEX TRAZALVO: matriz NO consistente"))
            == Mensajes::Respuesta::Si)
            return;
        break;
    case PreguntaAceptar::DirectoIncompleto:
        if (Mensajes::Mostrar(QStringLiteral("La matriz de ponderación en modo directo no está "
                                             "completa. Desea continuar?"),
                              Mensajes::Botones::SiNo, Mensajes::Icono::Ninguno,
                              QStringLiteral("ORVEX TRAZALVO"))
            != Mensajes::Respuesta::Si)
            return;
        break;
    case PreguntaAceptar::Ninguna:
        break;
    }
    const qint32 metodo = DirectoVisible() ? cPuntuacionDirecta : cMatrizSaaty;
    // A failed save leaves the dialog open and m_guardado false.
    if (!Edicion.Guardar(Modelo, metodo))
        return;
    m_guardado = true;
    TrasGuardar();
    // Lo guardado no se pierde: cerrar no pregunta nada más.
    Cerrar(false);
}

void frmPesos::TrasGuardar()
{
    // El editor de requerimientos abierto guarda su propia copia de los pesos: se le da la
    // nueva para que su próxima copia al modelo no la pise.
    if (frmRequerimientos *editor = VentanaCargada<frmRequerimientos>())
        editor->PonderacionGuardada(Edicion.Grupo());
    // La vista de ponderación, el resumen y el informe vuelven a leer los pesos.
    Registro().Refrescar(ParteModelo::Pesos);
}

// Asks once here; Cerrar(true) may then add the question about changes to the hidden method.
void frmPesos::cmdCancelar_Click()
{
    if (Mensajes::Mostrar(QStringLiteral("Se perderán los últimos datos introducidos. Desea continuar?"),
                          Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta,
                          QStringLiteral("ORVEX TRAZALVO: cerrar matriz de pesos"))
        != Mensajes::Respuesta::Si)
        return;
    Cerrar(true);
}

// Only the method not on screen can lose data. With the direct grid visible, a modified AHP matrix
// triggers the question, and the other way round. With nothing modified it returns true without
// asking.
bool frmPesos::PreguntarAlDescargar()
{
    QString texto;
    if (DirectoVisible() && Edicion.SaatyModificado)
        texto = QStringLiteral("La matriz de pesos AHP ha sido modificada y se perderán los valores "
                               "introducidos.\nDesea continuar?");
    else if (!DirectoVisible() && Edicion.DirectoModificado)
        texto = QStringLiteral("La matriz de introducción directa de pesos ha sido modificada y se "
                               "perderán sus valores.\nDesea continuar?");
    else
        return true;
    return Mensajes::Mostrar(texto, Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta,
                             QStringLiteral("ORVEX TRAZALVO: matriz de pesos"))
           == Mensajes::Respuesta::Si;
}

// m_cerrando makes a later closeEvent accept without asking. done ends the exec in Editar, with
// Accepted only after a save.
void frmPesos::Cerrar(bool preguntar)
{
    if (preguntar && !PreguntarAlDescargar())
        return;
    m_cerrando = true;
    tmrIntermitencia->stop();
    done(m_guardado ? QDialog::Accepted : QDialog::Rejected);
}

void frmPesos::reject()
{
    // Esc fuera de la casilla es "Cancelar", con su pregunta.
    cmdCancelar_Click();
}

// Closing from the title bar asks the same unload question. On Yes the event is still ignored and
// Cerrar ends the dialog through done, so exec always returns the same way.
void frmPesos::closeEvent(QCloseEvent *evento)
{
    if (m_cerrando) {
        evento->accept();
        return;
    }
    if (!PreguntarAlDescargar()) {
        evento->ignore();
        return;
    }
    evento->ignore();
    Cerrar(false);
}

// ---- Disposición -----------------------------------------------------------------------------

void frmPesos::resizeEvent(QResizeEvent *evento)
{
    QDialog::resizeEvent(evento);
    Form_Resize();
}

void frmPesos::Form_Resize()
{
    // Nothing is laid out while the window is minimized.
    if (isMinimized())
        return;
    // Medidas en píxeles a partir de las de diseño, contra el área de la ventana.
    const int W = std::max(width(), Twips(kAnchoMinimo));
    const int H = std::max(height(), Twips(kAltoMinimo));
    // La columna de la derecha se ensancha, a costa de las rejillas, si el rótulo del índice
    // con sus puntos y la razón no caben en ella con la letra en uso.
    const int anchoRazon = Twips(915);
    const int anchoColumna = std::max(Twips(2895), lblConsistencia->sizeHint().width() + Twips(60) + anchoRazon);
    // At the initial size, W=9750 twips and a 2895-twip column give izquierda=6720. The grid then
    // starts at x=120 and is 6495 twips wide, leaving 105 twips before the right-hand column.
    const int izquierda = W - Twips(135) - anchoColumna;
    const QRect rejilla(Twips(120), Twips(120), std::max(1, izquierda - Twips(225)), H - Twips(330));
    // Both grids take the same rectangle, since only one is shown.
    grdSaaty->setGeometry(rejilla);
    grdDirecto->setGeometry(rejilla);
    FormatearRejilla(grdDirecto);
    FormatearRejilla(grdSaaty);
    if (!txtValor->isHidden())
        SituarTxtValor();

    fmePonderado->setGeometry(izquierda, Twips(120), anchoColumna, Twips(1095));
    lblConsistencia->setGeometry(izquierda, Twips(1440), anchoColumna - anchoRazon, Twips(255));
    lblCR->setGeometry(W - Twips(135) - anchoRazon, Twips(1440), anchoRazon, Twips(255));
    cmdConsistencia->setGeometry(izquierda, Twips(1920), anchoColumna, Twips(495));
    // The lower controls are placed from the bottom edge, so they follow the window's height.
    chkPermitirCambios->setGeometry(izquierda, H - Twips(2025), anchoColumna, Twips(255));
    imgLogo->setGeometry(izquierda, H - Twips(945), Twips(735), Twips(735));
    cmdCancelar->setGeometry(W - Twips(1830), H - Twips(1305), Twips(1695), Twips(495));
    cmdAceptar->setGeometry(W - Twips(1830), H - Twips(705), Twips(1695), Twips(495));
}
