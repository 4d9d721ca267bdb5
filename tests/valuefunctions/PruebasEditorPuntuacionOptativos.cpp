/*
 * Drives the value-function editor through simulated mouse clicks and key presses in GoogleTest
 * fixtures. It covers the scoring (Puntuación) grids, the optional-indicator (optativos) panel
 * with its second editor window, step (Escalón) functions, and exporting and importing .fva
 * templates. EditorCompleto extends EditorFuncion with helpers that click grid cells and type into
 * the cell's edit box, answer confirmation dialogs from a polling timer, and switch `ventana`
 * between the main editor and the optional-indicator window, which it keeps in principal_. Most
 * tests edit through the UI and then call AceptarGuardarYReabrir, comparing the reloaded data with
 * what was typed. Answers to message boxes and file dialogs are queued on servicios before the
 * click that needs them.
 */
#include "ApoyoEditorFuncion.h"

#include "shell/ComandosModelo.h"
#include "shell/RegistroVentanas.h"
#include "valuefunctions/ControlesFuncionValor.h"
#include "valuefunctions/PanelOptativos.h"
#include "valuefunctions/PanelPuntuacion.h"
#include "valuefunctions/PlantillaFuncionValor.h"
#include "valuefunctions/PintorDibujo.h"
#include "valuefunctions/frmConfirmacion.h"
#include "platform/Entorno.h"
#include "platform/ServiciosQt.h"
#include "compilation/Comprobacion.h"
#include "report/ContenidoInforme.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using R = Mensajes::Respuesta;

namespace {

// Records a non-fatal failure that shows the value's text when it does not read as a number. The
// comparison that uses the returned value still runs, so one bad field does not hide the rest.
double Num(const ValorOpcional &v)
{
    bool ok = false;
    const double n = v.Numero(&ok);
    EXPECT_TRUE(ok) << v.Texto().toStdString();
    return n;
}

// Counts strongly blue pixels: blue above 200 with red and green below 80. Pure blue (0,0,255)
// counts; (100,100,255) does not. The tests use the count as a lower bound (more than 20 or 50)
// that shows a curve was drawn, never as an exact figure.
int Azules(const QImage &imagen)
{
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 80 && c.green() < 80)
                ++n;
        }
    return n;
}

// Adds grid, arrow, confirmation and second-window helpers to EditorFuncion. Every helper acts on
// whatever `ventana` points to at the time, so AbrirOptativo and AceptarOptativo must be called in
// pairs to restore the main editor.
class EditorCompleto : public EditorFuncion {
protected:
    // Clic en la celda (fila desde 1), el texto escrito en su cuadro y Intro.
    void Celda(QTableWidget *g, QLineEdit *cuadro, int fila, int columna, const QString &texto)
    {
        // fila is 1-based and becomes fila - 1 for the model index, while columna is passed
        // through as a 0-based column. Celda(g, c, 1, 0, ...) therefore edits the first column of
        // the first row.
        const QRect r = g->visualRect(g->model()->index(fila - 1, columna));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        // The click must open the edit box. A fatal assertion here only returns from this helper,
        // and the calling test carries on.
        ASSERT_FALSE(cuadro->isHidden());
        // An empty text presses Delete instead of typing, which clears the cell; the test that
        // passes QString() expects the cell to end up empty.
        if (texto.isEmpty()) {
            QTest::keyClick(cuadro, Qt::Key_Delete);
        } else {
            QTest::keyClicks(cuadro, texto);
        }
        // Return commits the value. The box must close even when the value is rejected: the "abc"
        // and "5000" cases pass this check and leave the cell unchanged.
        QTest::keyClick(cuadro, Qt::Key_Return);
        ASSERT_TRUE(cuadro->isHidden());
    }
    static QString Texto(const QTableWidget *g, int fila, int columna)
    {
        // Returns an empty string for a cell that has no item yet.
        const QTableWidgetItem *item = g->item(fila - 1, columna);
        return item ? item->text() : QString();
    }
    static void Flecha(Flechas *f, bool arriba, int veces = 1)
    {
        // Each click moves the count by one.
        for (int i = 0; i < veces; ++i)
            QTest::mouseClick(arriba ? f->cmdArriba : f->cmdAbajo, Qt::LeftButton);
    }
    // The confirmation dialog runs modally and blocks the test, so only a timer firing inside its
    // event loop can click it. This helper must be called before the action that asks the
    // question, once for each question expected.
    void ContestarConfirmacion(bool aceptar)
    {
        // The timer is parented to ventana so it is deleted along with that window.
        auto *temporizador = new QTimer(ventana);
        temporizador->setInterval(5);
        QObject::connect(temporizador, &QTimer::timeout, ventana, [=] {
            // Ticks that find no frmConfirmacion, including ticks where some other modal is
            // active, do nothing. The first tick that finds one stops the timer so it answers only
            // once.
            auto *d = qobject_cast<frmConfirmacion *>(QApplication::activeModalWidget());
            if (!d)
                return;
            temporizador->stop();
            QTest::mouseClick(aceptar ? d->cmdAceptar : d->cmdCancelar, Qt::LeftButton);
        });
        temporizador->start();
    }
    void PestanaElementos()
    {
        // Tab index 1 is the second tab. The scoring panel must be visible afterwards, or the
        // later grid clicks would miss.
        QTabBar *t = ventana->tspSeleccion;
        QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(1).center());
        ASSERT_TRUE(ventana->panelPuntuacion->isVisible());
    }
    // Acepta el editor y el de requerimientos, guarda el modelo y lo vuelve a leer.
    void AceptarGuardarYReabrir(const QString &nombre)
    {
        // The function editor must close on accept. If it does not, the texts of the messages it
        // showed are printed.
        Clic(ventana->cmdAceptar);
        ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr) << Textos().join(u'|').toStdString();
        Clic(requerimientos->cmdAceptar);
        const QString ruta = carpeta.Raiz() + u'/' + nombre;
        // The path is set on the model so the menu's Guardar writes into the test folder. The file
        // must exist before it is reopened.
        Modelo.RutaArchivo = ruta;
        principal->mnuGuardar->trigger();
        ASSERT_TRUE(QFile::exists(ruta));
        AbrirComoElPrograma(ruta);
    }
    // Intervalos [0,5) → 0 y [5,10] → 1 escritos en la rejilla de la ventana actual.
    void DosIntervalos()
    {
        // Two clicks up give the two rows. Columns 1 to 3 are from, to and value: "=0" to "<5" is
        // [0,5) with value 0, and "=5" to "=10" is [5,10] with value 1.
        Flecha(ventana->updIntervalos, true, 2);
        Celda(ventana->grdIntervalos, ventana->txtValor, 1, 1, QStringLiteral("=0"));
        Celda(ventana->grdIntervalos, ventana->txtValor, 1, 2, QStringLiteral("<5"));
        Celda(ventana->grdIntervalos, ventana->txtValor, 1, 3, QStringLiteral("0"));
        Celda(ventana->grdIntervalos, ventana->txtValor, 2, 1, QStringLiteral("=5"));
        Celda(ventana->grdIntervalos, ventana->txtValor, 2, 2, QStringLiteral("=10"));
        Celda(ventana->grdIntervalos, ventana->txtValor, 2, 3, QStringLiteral("1"));
    }
    // Doble clic en la miniatura: abre la segunda ventana, que pasa a ser "ventana".
    frmFuncionValor *AbrirOptativo(int fila)
    {
        // Keeps the main editor so AceptarOptativo can restore it once `ventana` points at the
        // second window.
        principal_ = ventana;
        QTableWidget *g = ventana->panelOptativos->grdOptativos;
        // The click selects the row and opens its edit box. Esc closes the box without a change,
        // so the row stays current for the double-click.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(fila - 1, 0)).center());
        QTest::keyClick(ventana->panelOptativos->txtValorOpt, Qt::Key_Escape);
        EXPECT_EQ(g->currentRow(), fila - 1);
        // A double-click on the miniature opens the second window for the current row.
        QTest::mouseDClick(ventana->panelOptativos->pctGraficaOptativos, Qt::LeftButton);
        frmFuncionValor *segunda = nullptr;
        // Picks a visible child editor with FVOptativos set. If more than one matches, the last
        // one found wins.
        for (frmFuncionValor *v : ventana->findChildren<frmFuncionValor *>())
            if (v->FVOptativos && v->isVisible())
                segunda = v;
        EXPECT_NE(segunda, nullptr);
        if (segunda) {
            ventana = segunda;
            // Activating the second window sends later key presses and focusWidget() lookups to
            // it.
            QApplication::setActiveWindow(segunda);
            QApplication::processEvents();
        }
        return segunda;
    }
    // Acepta la segunda ventana y vuelve a la primera.
    void AceptarOptativo()
    {
        // Accepting closes the window through a deferred delete, and QPointer becomes null once it
        // is gone. processEvents alone does not run deferred deletes here, so up to 50 rounds send
        // them explicitly.
        QPointer<frmFuncionValor> segunda = ventana;
        Clic(segunda->cmdAceptar);
        for (int i = 0; i < 50 && !segunda.isNull(); ++i) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(segunda.isNull()) << Textos().join(u'|').toStdString();
        // Points the helpers back at the main editor.
        ventana = principal_;
        QApplication::setActiveWindow(ventana);
        QApplication::processEvents();
    }
    frmFuncionValor *principal_ = nullptr;
};

} // namespace

// --- Puntuación -------------------------------------------------------------------------------------

TEST_F(EditorCompleto, PuntuacionConDosBooleanosYDosNumericosSeGuardaYSeReabreIgual)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Puntuación"));
    PestanaElementos();
    PanelPuntuacion *p = ventana->panelPuntuacion;
    // A new scoring function starts with zero booleans, and the grid shows the " -" filler. Column
    // 4 of the numeric grid is the score at the minimum.
    EXPECT_EQ(p->lblBooleanos->text(), QStringLiteral("0"));
    EXPECT_EQ(Texto(p->grdBooleanos, 1, 3), QStringLiteral(" -"));
    EXPECT_EQ(p->grdNumericos->horizontalHeaderItem(4)->text(), QStringLiteral("Puntuación del Mínimo"));

    // Sin recuento no se abre ninguna celda.
    servicios.mensajes.Responder(R::Aceptar);
    // With a count of 0, clicking a cell shows one message, using the answer queued just before,
    // and opens no edit box.
    QTest::mouseClick(p->grdBooleanos->viewport(), Qt::LeftButton, {},
                      p->grdBooleanos->visualRect(p->grdBooleanos->model()->index(0, 1)).center());
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Introduzca primero el número de elementos booleanos deseado.")});
    EXPECT_EQ(Titulos(), QStringList{QStringLiteral("ORVEX TRAZALVO")});
    EXPECT_TRUE(p->txtValorB->isHidden());
    servicios.mensajes.Olvidar();

    // Two clicks up on each counter give two boolean rows and two numeric rows. Numeric column 0
    // holds the row number ("2" on row 2), and the description column starts empty.
    Flecha(p->updBooleanos, true, 2);
    Flecha(p->updNumericos, true, 2);
    EXPECT_EQ(p->grdBooleanos->rowCount(), 2);
    EXPECT_EQ(Texto(p->grdNumericos, 2, 0), QStringLiteral("2"));
    EXPECT_TRUE(Texto(p->grdNumericos, 1, 1).isEmpty());
    Celda(p->grdBooleanos, p->txtValorB, 1, 1, QStringLiteral("Tiene rampa"));
    // Boolean columns are description, NO score and SI score. Row 1, "Tiene rampa" with "0" and
    // "10", reloads as no = 0 and si = 10 in esperados.
    Celda(p->grdBooleanos, p->txtValorB, 1, 2, QStringLiteral("0"));
    Celda(p->grdBooleanos, p->txtValorB, 1, 3, QStringLiteral("10"));
    Celda(p->grdBooleanos, p->txtValorB, 2, 1, QStringLiteral("Tiene ascensor"));
    Celda(p->grdBooleanos, p->txtValorB, 2, 2, QStringLiteral("-5"));
    Celda(p->grdBooleanos, p->txtValorB, 2, 3, QStringLiteral("2.50"));
    // Numeric columns 1 to 5 are name, minimum, maximum, NO score and SI score. "Pendiente" with
    // 0, 12, 10 and 0.000001 reloads as minimo 0, maximo 12, no 10 and si 1e-6.
    const char *numericos[2][5] = {{"Ancho", "0.8", "1.2", "0", "10"}, {"Pendiente", "0", "12", "10", "0.000001"}};
    for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 5; ++c)
            Celda(p->grdNumericos, p->txtValorN, f + 1, c + 1, QString::fromUtf8(numericos[f][c]));
    // The value typed as "2.50" is shown normalised as "2.5".
    EXPECT_EQ(Texto(p->grdBooleanos, 2, 3), QStringLiteral("2.5"));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();

    // Letras, o un número que el archivo no puede guardar, no entran: la celda queda como estaba.
    servicios.mensajes.Responder(R::Aceptar);
    servicios.mensajes.Responder(R::Aceptar);
    // Both rejections give the same error text and title, one for each queued answer, and the
    // cells keep their earlier "0" and "10".
    Celda(p->grdNumericos, p->txtValorN, 1, 4, QStringLiteral("abc"));
    Celda(p->grdBooleanos, p->txtValorB, 1, 3, QStringLiteral("5000"));
    EXPECT_EQ(Textos(), QStringList(2, QStringLiteral("Debe introducir un numero válido.")));
    EXPECT_EQ(Titulos(), QStringList(2, QStringLiteral("ORVEX TRAZALVO: error")));
    EXPECT_EQ(Texto(p->grdNumericos, 1, 4), QStringLiteral("0"));
    EXPECT_EQ(Texto(p->grdBooleanos, 1, 3), QStringLiteral("10"));
    servicios.mensajes.Olvidar();

    AceptarGuardarYReabrir(QStringLiteral("puntuacion.zvm"));
    const DatosFuncionValor &f = FuncionDelModelo();
    EXPECT_EQ(f.Tipo, fPuntuacion);
    // Reloaded elements form one list indexed from 1: the two booleans first in grid order, then
    // the two numerics.
    ASSERT_EQ(f.Elementos.Tamano(), 4);
    const struct {
        qint32 tipo;
        const char *nombre;
        double minimo, maximo, no, si;
    } esperados[] = {{pBooleana, "Tiene rampa", 0, 0, 0, 10},
                     {pBooleana, "Tiene ascensor", 0, 0, -5, 2.5},
                     {pNumerica, "Ancho", 0.8, 1.2, 0, 10},
                     {pNumerica, "Pendiente", 0, 12, 10, 0.000001}};
    for (int i = 1; i <= 4; ++i) {
        const DatosElementoPuntuacion &e = f.Elementos[i];
        const auto &x = esperados[i - 1];
        EXPECT_EQ(e.Tipo, x.tipo) << i;
        EXPECT_EQ(e.Nombre, QString::fromUtf8(x.nombre));
        if (x.tipo == pNumerica) {
            EXPECT_NEAR(Num(e.Minimo), x.minimo, 1e-9);
            EXPECT_NEAR(Num(e.Maximo), x.maximo, 1e-9);
        } else {
            // A boolean element leaves its minimum unassigned; only numeric elements are checked
            // for a minimum and maximum.
            EXPECT_TRUE(e.Minimo.NoAsignado());
        }
        EXPECT_NEAR(Num(e.ValorNo), x.no, 1e-9);
        EXPECT_NEAR(Num(e.ValorSi), x.si, 1e-9);
    }

    // Opens the editors again on the reloaded model. Both counters, the names and the values must
    // come back into the grids.
    requerimientos = frmRequerimientos::Abrir();
    ASSERT_NE(PulsarFuncion(), nullptr);
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentText(), QStringLiteral("Puntuación"));
    PestanaElementos();
    p = ventana->panelPuntuacion;
    EXPECT_EQ(p->lblBooleanos->text(), QStringLiteral("2"));
    EXPECT_EQ(p->lblNumericos->text(), QStringLiteral("2"));
    EXPECT_EQ(Texto(p->grdNumericos, 2, 1), QStringLiteral("Pendiente"));
    // The SI score stored from "0.000001" is shown in the grid as "1e-06".
    EXPECT_EQ(Texto(p->grdNumericos, 2, 5), QStringLiteral("1e-06"));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
}

TEST_F(EditorCompleto, CeldasDeElementosEscapeFlechasYRecuentoQueBaja)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Puntuación"));
    PestanaElementos();
    PanelPuntuacion *p = ventana->panelPuntuacion;
    // Three boolean rows. Row 3 gets a description so the later count reduction has data it could
    // lose, and row 1 gets a NO score of 4.
    Flecha(p->updBooleanos, true, 3);
    Celda(p->grdBooleanos, p->txtValorB, 3, 1, QStringLiteral("Tercero"));
    Celda(p->grdBooleanos, p->txtValorB, 1, 2, QStringLiteral("4"));

    // Esc no confirma; vaciar una puntuación la deja vacía.
    QTableWidget *g = p->grdBooleanos;
    // Esc after typing "9" discards it. The cell keeps "4", and the current cell stays at row 0,
    // column 2.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 2)).center());
    QTest::keyClicks(p->txtValorB, QStringLiteral("9"));
    QTest::keyClick(p->txtValorB, Qt::Key_Escape);
    EXPECT_EQ(Texto(g, 1, 2), QStringLiteral("4"));
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(g->currentColumn(), 2);
    // Deleting the text leaves the score empty rather than setting it to 0.
    Celda(g, p->txtValorB, 1, 2, QString());
    EXPECT_TRUE(Texto(g, 1, 2).isEmpty());

    // La flecha derecha confirma y pasa a la columna siguiente; en la última se queda.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 2)).center());
    QTest::keyClicks(p->txtValorB, QStringLiteral("7"));
    // Right in the edit box commits "7" and moves to column 3, the last one. Key 8 pressed on the
    // grid opens the box with "8", and Right there commits it but stays in column 3.
    QTest::keyClick(p->txtValorB, Qt::Key_Right);
    EXPECT_EQ(Texto(g, 2, 2), QStringLiteral("7"));
    EXPECT_EQ(g->currentColumn(), 3);
    QTest::keyClick(g, Qt::Key_8);
    QTest::keyClick(p->txtValorB, Qt::Key_Right);
    EXPECT_EQ(Texto(g, 2, 3), QStringLiteral("8"));
    EXPECT_EQ(g->currentColumn(), 3);

    // Bajar de 3 a 2 pregunta: cancelar lo deja todo, aceptar quita la fila 3.
    ContestarConfirmacion(false);
    Flecha(p->updBooleanos, false);
    EXPECT_EQ(p->lblBooleanos->text(), QStringLiteral("3"));
    EXPECT_EQ(Texto(g, 3, 1), QStringLiteral("Tercero"));
    ContestarConfirmacion(true);
    Flecha(p->updBooleanos, false);
    EXPECT_EQ(p->lblBooleanos->text(), QStringLiteral("2"));
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
}

// Una tecla escrita sobre la rejilla abre la celda con ella sola y el cursor detrás: las teclas
// siguientes van después, no la sustituyen. Se llega a la celda como lo hace el usuario: clic en
// otra, Esc y flechas de la rejilla, o la flecha del cuadro que confirma y pasa a la siguiente.
TEST_F(EditorCompleto, LaPrimeraTeclaSobreLaRejillaNoSePierde)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Puntuación"));
    PestanaElementos();
    PanelPuntuacion *p = ventana->panelPuntuacion;
    Flecha(p->updBooleanos, true, 2);
    Flecha(p->updNumericos, true, 2);
    // Clicks a cell given a 1-based row and a 0-based column.
    const auto clic = [](QTableWidget *g, int fila, int columna) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(fila - 1, columna)).center());
    };
    // Cada tecla va a donde esté el foco, como al teclear.
    const auto teclear = [](const QString &texto) {
        // Each character is sent on its own to the widget that has focus at that moment. The first
        // key typed on the grid moves focus into the edit box, and the following keys must go
        // there.
        for (const QChar c : texto)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    };
    const auto tecla = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };

    // Booleanos: clic en la descripción, Esc, dos veces a la derecha y "15": la puntuación del SI.
    clic(p->grdBooleanos, 1, 1);
    // Esc closes the box opened by the click and leaves the grid at column 1. Two Right presses
    // reach column 3, the SI score.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_Right);
    tecla(Qt::Key_Right);
    EXPECT_EQ(p->grdBooleanos->currentColumn(), 3);
    teclear(QStringLiteral("15"));
    tecla(Qt::Key_Return);
    // Abajo en la rejilla y el enunciado de la fila 2, escrito sobre la rejilla.
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Left);
    tecla(Qt::Key_Left);
    teclear(QStringLiteral("Tiene rampa"));
    tecla(Qt::Key_Return);

    // Numéricos: "5" en el mínimo, la flecha derecha del cuadro confirma y pasa al máximo, que
    // recibe "10" tecleado sobre la rejilla.
    clic(p->grdNumericos, 1, 2);
    teclear(QStringLiteral("5"));
    tecla(Qt::Key_Right);
    EXPECT_EQ(p->grdNumericos->currentColumn(), 3);
    teclear(QStringLiteral("10"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();

    const QStringList celdas{Texto(p->grdBooleanos, 1, 3), Texto(p->grdBooleanos, 2, 1),
                             Texto(p->grdNumericos, 1, 2), Texto(p->grdNumericos, 1, 3)};
    EXPECT_EQ(celdas, (QStringList{"15", "Tiene rampa", "5", "10"}));

    // Lo tecleado llega al archivo y vuelve al reabrirlo.
    Celda(p->grdBooleanos, p->txtValorB, 1, 1, QStringLiteral("Tiene ascensor"));
    Celda(p->grdNumericos, p->txtValorN, 1, 1, QStringLiteral("Ancho"));
    AceptarGuardarYReabrir(QStringLiteral("teclas.zvm"));
    const DatosFuncionValor &f = FuncionDelModelo();
    ASSERT_EQ(f.Elementos.Tamano(), 4);
    // Element 1 is boolean row 1, element 2 is boolean row 2 and element 3 is numeric row 1.
    const QStringList leidos{f.Elementos[1].ValorSi.Texto(), f.Elementos[2].Nombre, f.Elementos[3].Minimo.Texto(),
                             f.Elementos[3].Maximo.Texto()};
    EXPECT_EQ(leidos, (QStringList{"15", "Tiene rampa", "5", "10"}));

    // Optativos: clic en la primera descripción, Esc, abajo y el nombre tecleado sobre la rejilla.
    requerimientos = frmRequerimientos::Abrir();
    ASSERT_NE(PulsarFuncion(), nullptr);
    // Checking the box turns the function into optional indicators. Esc after the click leaves
    // focus on the grid, and Down moves to row 2 before the name is typed.
    Clic(ventana->chkOptativos);
    PanelOptativos *o = ventana->panelOptativos;
    clic(o->grdOptativos, 1, 0);
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_Down);
    EXPECT_EQ(o->grdOptativos->currentRow(), 1);
    teclear(QStringLiteral("Ruido"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(Texto(o->grdOptativos, 2, 0), QStringLiteral("Ruido"));
}

// Una escalón con su mejor valor dentro, [0,3) → 0, [3,7) → 1, [7,10] → 0: el punto de máxima
// satisfacción es 3, donde R(x) vale 1, no el final del recorrido (R(10) = 0). La gráfica viva,
// el archivo, el informe y la compilación dicen lo mismo.
TEST_F(EditorCompleto, EscalonConElMejorValorDentroTieneSusPuntosDondeLosAlcanza)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Escalón"));
    EscribirYSalir(ventana->txtUnidades, QStringLiteral("m"));
    // The lower and upper limits are "<0" and ">10".
    EscribirYSalir(ventana->txtMin, QStringLiteral("<0"));
    EscribirYSalir(ventana->txtMax, QStringLiteral(">10"));
    Flecha(ventana->updIntervalos, true, 3);
    // Rows [0,3) → 0, [3,7) → 1, [7,10] → 0. The minimum reference is 0, where R is 0. The maximum
    // reference is 3, the first point where R reaches 1, not 10, where R is back at 0.
    const char *filas[3][3] = {{"=0", "<3", "0"}, {"=3", "<7", "1"}, {"=7", "=10", "0"}};
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c)
            Celda(ventana->grdIntervalos, ventana->txtValor, f + 1, c + 1, QString::fromLatin1(filas[f][c]));
    EXPECT_EQ(ventana->txtMinRef->text(), QStringLiteral("0"));
    EXPECT_EQ(ventana->txtMaxRef->text(), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(ventana->XMin, 0.0);
    EXPECT_DOUBLE_EQ(ventana->XMax, 3.0);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();

    AceptarGuardarYReabrir(QStringLiteral("escalon_dentro.zvm"));
    const DatosFuncionValor &f = FuncionDelModelo();
    EXPECT_EQ(f.ReferenciaMinima.Texto(), QStringLiteral("0"));
    EXPECT_EQ(f.ReferenciaMaxima.Texto(), QStringLiteral("3"));
    // The report lines end in "\n" so that "= 3" cannot match a longer number.
    const QString informe = TextoPlano(ComponerInforme(Modelo));
    EXPECT_TRUE(informe.contains(QStringLiteral("Punto de mínima satisfacción = 0\n"))) << informe.toStdString();
    EXPECT_TRUE(informe.contains(QStringLiteral("Punto de máxima satisfacción = 3\n"))) << informe.toStdString();
    // No check line may carry a key starting with the FunVal error prefix.
    const ResultadoComprobacion comprobacion = ComprobarModelo(Modelo);
    for (const LineaComprobacion &linea : comprobacion.Lineas)
        EXPECT_FALSE(linea.Clave.startsWith(QLatin1String(TiposErrorCompilacion::FunVal)))
            << linea.Texto.toStdString();
}

// --- Optativos --------------------------------------------------------------------------------------

TEST_F(EditorCompleto, OptativosConUnaContinuaYDosEscalonesSeGuardanYSeReabrenIgual)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    Clic(ventana->chkOptativos);
    PanelOptativos *o = ventana->panelOptativos;
    ASSERT_TRUE(o->isVisible());
    // Turning optionals on shows 2 optional indicators with 1 selectable.
    EXPECT_EQ(o->lblOptativos->text(), QStringLiteral("2"));
    EXPECT_EQ(o->lblSeleccionables->text(), QStringLiteral("1"));
    // One click up gives 3 optionals. Selectables go from 1 to 2, and the remaining two clicks are
    // ignored because the cap is the total minus one.
    Flecha(o->updOptativos, true);
    Flecha(o->updSeleccionables, true, 3); // no pasa de 3 − 1
    EXPECT_EQ(o->lblSeleccionables->text(), QStringLiteral("2"));
    const QStringList nombres{QStringLiteral("Ruido"), QStringLiteral("Humedad"), QStringLiteral("Luz")};
    for (int f = 1; f <= 3; ++f)
        Celda(o->grdOptativos, o->txtValorOpt, f, 0, nombres[f - 1]);

    // Optativo 1: continua.
    frmFuncionValor *segunda = AbrirOptativo(1);
    ASSERT_NE(segunda, nullptr);
    // The second window's title is the main title plus the suffix with the row number.
    EXPECT_EQ(segunda->windowTitle().toStdString(),
              (principal_->windowTitle() + QStringLiteral(" - Función del indicador optativo 1")).toStdString());
    EXPECT_EQ(principal_->windowTitle(), QStringLiteral("Definición de la función de valor - [Longitud]"));
    // The second window's type list offers only two types.
    EXPECT_EQ(segunda->cbbTipoFuncionPrimaria->count(), 2);
    EscribirYSalir(segunda->txtUnidades, QStringLiteral("dB"));
    EscribirYSalir(segunda->txtMinRef, QStringLiteral("0"));
    EscribirYSalir(segunda->txtMaxRef, QStringLiteral("100"));
    EscribirYSalir(segunda->txtC, QStringLiteral("50"));
    EscribirYSalir(segunda->txtK, QStringLiteral("0.5"));
    EscribirYSalir(segunda->txtP, QStringLiteral("2"));
    AceptarOptativo();
    // Accepting the second window writes row 1's function into FuncionesOptativas, indexed from 1,
    // before the main editor is accepted.
    EXPECT_EQ(FuncionesOptativas[1].Tipo, fContinua);
    EXPECT_EQ(FuncionesOptativas[1].C.Texto().toStdString(), "50");
    // The miniature must show a curve both when drawn directly at 360 × 220 and in the panel's own
    // image.
    EXPECT_GT(Azules(ImagenDeDibujo(DibujarMiniatura(FuncionesOptativas[1]), QSize(360, 220))), 50);
    EXPECT_GT(Azules(o->pctGraficaOptativos->Imagen()), 50);

    // Optativos 2 y 3: escalones con sus límites.
    for (int f = 2; f <= 3; ++f) {
        ASSERT_NE(AbrirOptativo(f), nullptr);
        ElegirTipo(QStringLiteral("Escalón"));
        EscribirYSalir(ventana->txtMin, QStringLiteral("<0"));
        EscribirYSalir(ventana->txtMax, QStringLiteral(">10"));
        DosIntervalos();
        AceptarOptativo();
        EXPECT_GT(Azules(o->pctGraficaOptativos->Imagen()), 20) << f;
    }
    // Volver a la fila 1 dibuja otra vez su continua.
    QTest::mouseClick(o->grdOptativos->viewport(), Qt::LeftButton, {},
                      o->grdOptativos->visualRect(o->grdOptativos->model()->index(0, 0)).center());
    QTest::keyClick(o->txtValorOpt, Qt::Key_Escape);
    EXPECT_GT(Azules(o->pctGraficaOptativos->Imagen()), 50);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();

    AceptarGuardarYReabrir(QStringLiteral("optativos.zvm"));
    const DatosFuncionValor &f = FuncionDelModelo();
    EXPECT_EQ(f.Tipo, fOptativos);
    // The selectable count of 2 is saved with the three named optionals.
    EXPECT_EQ(f.NumSeleccionables, 2);
    ASSERT_EQ(f.Optativos.Tamano(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(f.Optativos[i].Nombre, nombres[i - 1]);
    // Each optional's function sits in Optativos[i].Funcion. The continuous one keeps its unit and
    // its values for C, K and P.
    const DatosFuncionOptativa &c = f.Optativos[1].Funcion;
    EXPECT_EQ(c.Tipo, fContinua);
    EXPECT_EQ(c.Unidad, QStringLiteral("dB"));
    EXPECT_DOUBLE_EQ(Num(c.ReferenciaMaxima), 100.0);
    EXPECT_DOUBLE_EQ(Num(c.C), 50.0);
    EXPECT_DOUBLE_EQ(Num(c.K), 0.5);
    EXPECT_DOUBLE_EQ(Num(c.P), 2.0);
    for (int i = 2; i <= 3; ++i) {
        const DatosFuncionOptativa &e = f.Optativos[i].Funcion;
        EXPECT_EQ(e.Tipo, fEscalon);
        // The limit and the interval ends are kept as the text typed, such as ">10", "<5" and
        // "=5".
        EXPECT_EQ(e.LimiteSuperior.Texto(), QStringLiteral(">10"));
        ASSERT_EQ(e.Intervalos.Tamano(), 2);
        EXPECT_EQ(e.Intervalos[1].Hasta.Texto(), QStringLiteral("<5"));
        EXPECT_EQ(e.Intervalos[2].Desde.Texto(), QStringLiteral("=5"));
        EXPECT_DOUBLE_EQ(Num(e.Intervalos[2].Valor), 1.0);
    }

    // Reabierto, un escalón se abre como escalón con sus intervalos.
    requerimientos = frmRequerimientos::Abrir();
    ASSERT_NE(PulsarFuncion(), nullptr);
    EXPECT_TRUE(ventana->chkOptativos->isChecked());
    EXPECT_EQ(ventana->panelOptativos->lblSeleccionables->text(), QStringLiteral("2"));
    EXPECT_EQ(Texto(ventana->panelOptativos->grdOptativos, 3, 0), QStringLiteral("Luz"));
    // Reopening row 3 must show its step type with both intervals, the second ending at "=10".
    ASSERT_NE(AbrirOptativo(3), nullptr);
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentText(), QStringLiteral("Escalón"));
    EXPECT_EQ(ventana->lblIntervalos->text(), QStringLiteral("2"));
    EXPECT_EQ(Texto(ventana->grdIntervalos, 2, 2), QStringLiteral("=10"));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
}

TEST_F(EditorCompleto, OptativoSinDescripcionNoSeAceptaYSeleccionablesBajanConElTotal)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    Clic(ventana->chkOptativos);
    PanelOptativos *o = ventana->panelOptativos;
    // Three optionals with 2 selectable. Lowering the total to 2, after confirmation, pulls the
    // selectables down to 1 and trims FuncionesOptativas to an upper index of 2.
    Flecha(o->updOptativos, true);
    Flecha(o->updSeleccionables, true);
    EXPECT_EQ(o->lblSeleccionables->text(), QStringLiteral("2"));
    ContestarConfirmacion(true);
    Flecha(o->updOptativos, false);
    EXPECT_EQ(o->lblOptativos->text(), QStringLiteral("2"));
    EXPECT_EQ(o->lblSeleccionables->text(), QStringLiteral("1"));
    EXPECT_EQ(FuncionesOptativas.Superior(), 2);

    // Only row 1 is named. Accept is refused with a message naming optional 2, the editor stays
    // open, and row 2 (index 1) becomes current.
    Celda(o->grdOptativos, o->txtValorOpt, 1, 0, QStringLiteral("Uno"));
    servicios.mensajes.Responder(R::Aceptar);
    Clic(ventana->cmdAceptar);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Introduzca la descripción del indicador optativo 2.")});
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), ventana);
    EXPECT_EQ(o->grdOptativos->currentRow(), 1);
    servicios.mensajes.Olvidar();
    Celda(o->grdOptativos, o->txtValorOpt, 2, 0, QStringLiteral("Dos"));
    Clic(ventana->cmdAceptar);
    // Once row 2 is named, accept closes the editor. The node function then has 2 optionals and 1
    // selectable.
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    EXPECT_EQ(FuncionDelNodo().Optativos.Tamano(), 2);
    EXPECT_EQ(FuncionDelNodo().NumSeleccionables, 1);

    // Con el total a 0 la tabla queda con su relleno y no se abre.
    ASSERT_NE(PulsarFuncion(), nullptr);
    o = ventana->panelOptativos;
    // Each step down asks for confirmation. Going from 2 to 0 leaves the " -" filler and 0
    // selectables.
    for (int i = 0; i < 2; ++i) {
        ContestarConfirmacion(true);
        Flecha(o->updOptativos, false);
    }
    EXPECT_EQ(Texto(o->grdOptativos, 1, 0), QStringLiteral(" -"));
    EXPECT_EQ(o->lblSeleccionables->text(), QStringLiteral("0"));
    servicios.mensajes.Responder(R::Aceptar);
    // With no optionals, a double-click on the miniature shows a message instead of opening a
    // second window.
    QTest::mouseDClick(o->pctGraficaOptativos, Qt::LeftButton);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Introduzca primero el número de elementos optativos deseado.")});
}

// --- Plantillas -------------------------------------------------------------------------------------

TEST_F(EditorCompleto, EscalonExportadoEImportadoEnOtroIndicadorQuedaIgual)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Escalón"));
    EscribirYSalir(ventana->txtUnidades, QStringLiteral("m"));
    EscribirYSalir(ventana->txtMin, QStringLiteral("=0"));
    EscribirYSalir(ventana->txtMax, QStringLiteral("=10"));
    DosIntervalos();
    EXPECT_GT(PixelesAzules(), 20);
    const QString ruta = carpeta.Raiz() + QStringLiteral("/escalon.fva");
    // The queued path answers the save dialog, and the dialog must be asked with the .fva template
    // filter.
    servicios.dialogos.Responder(ruta);
    Clic(ventana->cmdGuardar);
    ASSERT_TRUE(QFile::exists(ruta));
    EXPECT_EQ(servicios.dialogos.Ultimo().filtro, QStringLiteral("Plantillas de función de valor (*.fva)|*.fva"));
    DatosFuncionValor plantilla;
    // The template is read back from disk so the imported result is compared with the file's own
    // form.
    ASSERT_TRUE(CargarFuncionValor(plantilla, ruta));
    // Cancel asks before discarding, and Si closes the editor without keeping the step.
    servicios.mensajes.Responder(R::Si);
    Clic(ventana->cmdCancelar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    Clic(requerimientos->cmdAceptar);
    servicios.mensajes.Olvidar();

    // Otro indicador, con su propia continua.
    DatosFuncionValor otra;
    // A second indicator with its own continuous function: references 0 and 10, C = 4, K = 1 and P
    // = 2.
    otra.Identificador = QStringLiteral("I1C1R1");
    otra.Tipo = fContinua;
    otra.ReferenciaMinima = ValorOpcional::DeNumero(0);
    otra.ReferenciaMaxima = ValorOpcional::DeNumero(10);
    otra.C = ValorOpcional::DeNumero(4);
    otra.K = ValorOpcional::DeNumero(1);
    otra.P = ValorOpcional::DeNumero(2);
    ASSERT_NE(AbrirCon(otra), nullptr);
    servicios.dialogos.Responder(ruta);
    Clic(ventana->cmdCargar);
    // The load dialog must open in the test folder, where the template was saved.
    EXPECT_EQ(servicios.dialogos.Ultimo().carpetaInicial, carpeta.Raiz());
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentText(), QStringLiteral("Escalón"));
    EXPECT_GT(PixelesAzules(), 20);
    // La escalón no toca C, K ni P: quedan los del indicador.
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("4"));
    EXPECT_EQ(ventana->txtK->text(), QStringLiteral("1"));
    AceptarGuardarYReabrir(QStringLiteral("importada.zvm"));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();

    const DatosFuncionValor &f = FuncionDelModelo();
    // The identifier comes from the indicator; everything else matches the template. The reference
    // points are compared only by whether each one is set.
    EXPECT_EQ(f.Identificador, QStringLiteral("I1C1R1"));
    EXPECT_EQ(f.Tipo, plantilla.Tipo);
    EXPECT_EQ(f.Unidad, plantilla.Unidad);
    EXPECT_EQ(f.LimiteInferior.Texto(), plantilla.LimiteInferior.Texto());
    EXPECT_EQ(f.LimiteSuperior.Texto(), plantilla.LimiteSuperior.Texto());
    EXPECT_EQ(f.ReferenciaMinima.Asignado(), plantilla.ReferenciaMinima.Asignado());
    EXPECT_EQ(f.ReferenciaMaxima.Asignado(), plantilla.ReferenciaMaxima.Asignado());
    ASSERT_EQ(f.Intervalos.Tamano(), plantilla.Intervalos.Tamano());
    for (int i = 1; i <= f.Intervalos.Tamano(); ++i) {
        EXPECT_EQ(f.Intervalos[i].Desde.Texto(), plantilla.Intervalos[i].Desde.Texto());
        EXPECT_EQ(f.Intervalos[i].Hasta.Texto(), plantilla.Intervalos[i].Hasta.Texto());
        EXPECT_NEAR(Num(f.Intervalos[i].Valor), Num(plantilla.Intervalos[i].Valor), 1e-6);
    }
}

TEST_F(EditorCompleto, PlantillaCorruptaDaUnMensajeYDejaElEditorComoEstaba)
{
    // Snapshots the editor's controls before the load so that any change at all is detected.
    const DatosFuncionValor continua = Continua(QStringLiteral("kg"), 10, 5);
    ASSERT_NE(AbrirCon(continua), nullptr);
    DatosFuncionValor antes;
    ventana->GuardarControlesEnFuncion(antes);

    const QString ruta = carpeta.Raiz() + QStringLiteral("/rota.fva");
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    // Writes a file the loader must reject, so the editor has to report an error and leave the
    // controls alone.
    archivo.write("FUN__TIP = fPuntuacion\r\n\xff\xfe basura\r\n");
    archivo.close();
    servicios.dialogos.Responder(ruta);
    servicios.mensajes.Responder(R::Aceptar);
    Clic(ventana->cmdCargar);
    // Exactly one message, with the controls and the Continua type unchanged.
    EXPECT_EQ(servicios.mensajes.Pedidos().size(), 1);
    DatosFuncionValor despues;
    ventana->GuardarControlesEnFuncion(despues);
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentText(), QStringLiteral("Continua"));
}

TEST_F(EditorCompleto, LaSegundaVentanaRechazaUnaPlantillaDePuntuacion)
{
    // A scoring template with one boolean element, saved to disk.
    DatosFuncionValor puntos;
    puntos.Tipo = fPuntuacion;
    DatosElementoPuntuacion e;
    e.Nombre = QStringLiteral("b");
    puntos.Elementos.Anadir(e);
    const QString ruta = carpeta.Raiz() + QStringLiteral("/puntos.fva");
    ASSERT_TRUE(GuardarFuncionValor(puntos, ruta));

    // Two optionals with 1 selectable. Row 2 is a step with the single interval [0,1] → 1.
    DatosFuncionValor optativos;
    optativos.Tipo = fOptativos;
    optativos.NumSeleccionables = 1;
    optativos.Optativos.Dimensionar(2);
    optativos.Optativos[1].Nombre = QStringLiteral("A");
    optativos.Optativos[2].Nombre = QStringLiteral("B");
    optativos.Optativos[2].Funcion.Tipo = fEscalon;
    optativos.Optativos[2].Funcion.Intervalos.Anadir(
        {ValorOpcional::DeTexto(QStringLiteral("=0")), ValorOpcional::DeTexto(QStringLiteral("=1")),
         ValorOpcional::DeNumero(1)});
    ASSERT_NE(AbrirCon(optativos), nullptr);
    // A copy taken before the second window opens, so that both the refused load and the cancel
    // can be shown to leave the optionals unchanged.
    const ListaBase1<DatosFuncionOptativa> copias = FuncionesOptativas;
    ASSERT_NE(AbrirOptativo(2), nullptr);
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentText(), QStringLiteral("Escalón"));
    servicios.dialogos.Responder(ruta);
    servicios.mensajes.Responder(R::Aceptar);
    // In the second window, a scoring template is refused with its own message. The step type and
    // its one interval stay, and the main editor still has optionals checked.
    Clic(ventana->cmdCargar);
    EXPECT_EQ(Textos(), QStringList{MensajePlantillaNoOptativa().texto});
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentText(), QStringLiteral("Escalón"));
    EXPECT_EQ(ventana->lblIntervalos->text(), QStringLiteral("1"));
    EXPECT_EQ(FuncionesOptativas, copias);
    EXPECT_TRUE(principal_->chkOptativos->isChecked());
    servicios.mensajes.Olvidar();
    // Cancel asks, and Si closes the second window. QTRY_VERIFY waits until the window is deleted.
    servicios.mensajes.Responder(R::Si);
    QPointer<frmFuncionValor> segunda = ventana;
    Clic(ventana->cmdCancelar);
    QTRY_VERIFY(segunda.isNull());
    ventana = principal_;
    EXPECT_EQ(FuncionesOptativas, copias);
}

// --- Plantillas, cabeceras y segunda ventana ----------------------------------------------------------

TEST_F(EditorCompleto, PlantillaConCKPVaciosSeImportaSinMensajesYQuedaIgual)
{
    // Una continua a medio hacer: sin C, K ni P.
    DatosFuncionValor media;
    // A continuous function without C, K or P is saved, then read back so it is compared in the
    // form the loader produces.
    media.Tipo = fContinua;
    media.Unidad = QStringLiteral("lux");
    media.LimiteInferior = ValorOpcional::DeTexto(QStringLiteral("=0"));
    media.ReferenciaMinima = ValorOpcional::DeNumero(100);
    media.ReferenciaMaxima = ValorOpcional::DeNumero(500);
    const QString ruta = carpeta.Raiz() + QStringLiteral("/media.fva");
    ASSERT_TRUE(GuardarFuncionValor(media, ruta));
    DatosFuncionValor plantilla;
    ASSERT_TRUE(CargarFuncionValor(plantilla, ruta));

    const DatosFuncionValor otra = Continua(QStringLiteral("m"), 100, 30);
    ASSERT_NE(AbrirCon(otra), nullptr);
    servicios.mensajes.Olvidar();
    servicios.dialogos.Responder(ruta);
    // Loading gives no message. C, K and P are left empty instead of keeping the indicator's
    // values, unlike the step import, which leaves them as they were.
    Clic(ventana->cmdCargar);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
    EXPECT_TRUE(ventana->txtC->text().isEmpty());
    EXPECT_TRUE(ventana->txtK->text().isEmpty());
    EXPECT_TRUE(ventana->txtP->text().isEmpty());
    AceptarGuardarYReabrir(QStringLiteral("media.zvm"));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
    EXPECT_EQ(CamposFuncion(FuncionDelModelo()), CamposFuncion(plantilla));
}

TEST_F(EditorCompleto, GuardarPlantillaSinExtensionLeAnadeFva)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EscribirYSalir(ventana->txtUnidades, QStringLiteral("m"));
    struct Caso {
        QString escrito, escrita;
    };
    // A bare name gets ".fva", a name ending in a dot gets only "fva", and a name with another
    // extension is kept as typed.
    const Caso casos[] = {
        {QStringLiteral("/sin"), QStringLiteral("/sin.fva")},
        {QStringLiteral("/punto."), QStringLiteral("/punto.fva")},
        {QStringLiteral("/otra.txt"), QStringLiteral("/otra.txt")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.escrito.toStdString());
        servicios.dialogos.Responder(carpeta.Raiz() + c.escrito);
        Clic(ventana->cmdGuardar);
        EXPECT_TRUE(QFile::exists(carpeta.Raiz() + c.escrita));
        DatosFuncionValor leida;
        EXPECT_TRUE(CargarFuncionValor(leida, carpeta.Raiz() + c.escrita));
        EXPECT_EQ(leida.Unidad, QStringLiteral("m"));
    }
    // No file is created under the name as typed when ".fva" was added.
    EXPECT_FALSE(QFile::exists(carpeta.Raiz() + QStringLiteral("/sin")));

    // Si el nombre completado ya existe, se pregunta antes de reemplazarlo; No lo deja como estaba
    // y vuelve al diálogo, donde se elige otro nombre, que recibe la plantilla.
    const QByteArray antes = LeerBytes(carpeta.Raiz() + QStringLiteral("/sin.fva"));
    ASSERT_FALSE(antes.isEmpty());
    EscribirYSalir(ventana->txtUnidades, QStringLiteral("km"));
    servicios.mensajes.Olvidar();
    servicios.dialogos.Olvidar();
    // The first dialog answer, "/sin", becomes the existing "/sin.fva". The question is answered
    // No, the dialog is asked again, and "/nueva" receives the template as "/nueva.fva".
    servicios.mensajes.Responder(R::No);
    servicios.dialogos.Responder(carpeta.Raiz() + QStringLiteral("/sin"));
    servicios.dialogos.Responder(carpeta.Raiz() + QStringLiteral("/nueva"));
    Clic(ventana->cmdGuardar);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("El archivo ") + carpeta.Raiz()
                                    + QStringLiteral("/sin.fva ya existe.\nDesea reemplazarlo?")});
    EXPECT_EQ(Titulos(), QStringList{QStringLiteral("Exportar función de valor")});
    ASSERT_EQ(servicios.dialogos.Pedidos().size(), 2);
    for (const Dialogos::PeticionArchivo &p : servicios.dialogos.Pedidos()) {
        EXPECT_EQ(p.titulo, QStringLiteral("Exportar función de valor"));
        EXPECT_EQ(p.tipo, Dialogos::TipoArchivo::Guardar);
    }
    // Both dialog answers are used, and the existing file keeps its bytes.
    EXPECT_EQ(servicios.dialogos.RespuestasPendientes(), 0);
    EXPECT_EQ(LeerBytes(carpeta.Raiz() + QStringLiteral("/sin.fva")), antes);
    DatosFuncionValor nueva;
    ASSERT_TRUE(CargarFuncionValor(nueva, carpeta.Raiz() + QStringLiteral("/nueva.fva")));
    EXPECT_EQ(nueva.Unidad, QStringLiteral("km"));

    // Sí reemplaza el archivo completado.
    servicios.mensajes.Olvidar();
    // With Si the completed file is replaced, after exactly one question.
    servicios.mensajes.Responder(R::Si);
    servicios.dialogos.Responder(carpeta.Raiz() + QStringLiteral("/sin"));
    Clic(ventana->cmdGuardar);
    DatosFuncionValor reemplazada;
    ASSERT_TRUE(CargarFuncionValor(reemplazada, carpeta.Raiz() + QStringLiteral("/sin.fva")));
    EXPECT_EQ(reemplazada.Unidad, QStringLiteral("km"));
    EXPECT_EQ(servicios.mensajes.Pedidos().size(), 1);
}

// Con el diálogo de archivos de verdad: el nombre de una plantilla que ya existe, tecleado en el
// diálogo, no hace que éste pregunte por su cuenta si reemplazarla; la única pregunta es la del
// programa, que nombra el archivo, y con Sí la plantilla se reemplaza.
TEST_F(EditorCompleto, ElDialogoDeArchivosNoPreguntaOtraVezSiReemplazarLaPlantilla)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EscribirYSalir(ventana->txtUnidades, QStringLiteral("m"));
    // En la carpeta donde se abre el diálogo, para elegirla por su nombre.
    ASSERT_TRUE(QDir().mkpath(Entorno::CarpetaModelos()));
    const QString ruta = Entorno::CarpetaModelos() + QStringLiteral("/existente.fva");
    EscribirBytes(ruta, "anterior");

    ServicioDialogosQt dialogosReales;
    Dialogos::Instalar(&dialogosReales);
    // Puts the fake dialog service back when the test leaves, even after a fatal assertion.
    const auto devolver = qScopeGuard([this] { Dialogos::Instalar(&servicios.dialogos); });
    // El editor es modal: el guion lo deja estar cada vez que vuelve a ser el de delante. Cualquier
    // otro cuadro que no sea el diálogo de archivos hace fallar la prueba y se cierra.
    GuionModales guion([](QWidget *modal) {
        if (modal->objectName() == QLatin1String("frmFuncionValor"))
            return;
        ADD_FAILURE() << "Cuadro inesperado: " << modal->metaObject()->className();
        GuionModales::Cerrar(modal);
    });
    // Waits until the editor has been seen as the front modal once before the save is clicked.
    QTRY_COMPARE(guion.Vistos(), QStringList{QStringLiteral("frmFuncionValor")});
    guion.Al([](QWidget *modal) {
        auto *dialogo = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialogo, nullptr) << modal->metaObject()->className();
        auto *nombre = dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nombre, nullptr);
        // Ctrl+A selects whatever name is already in the field, so typing replaces it.
        QTest::keyClick(nombre, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(nombre, QStringLiteral("existente.fva"));
        // La lista de nombres que el diálogo propone mientras se escribe se cierra antes de guardar.
        if (QWidget *propuestas = QApplication::activePopupWidget())
            QTest::keyClick(propuestas, Qt::Key_Escape);
        auto *botones = dialogo->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        ASSERT_NE(botones, nullptr);
        QPushButton *guardar = botones->button(QDialogButtonBox::Save);
        ASSERT_NE(guardar, nullptr);
        EXPECT_TRUE(guardar->isEnabled());
        // El clic, fuera de esta acción: un cuadro que el diálogo abriera por su cuenta lo ha de
        // ver el guion, que lo da por fallo y lo cierra.
        QTimer::singleShot(0, dialogo, [guardar] { QTest::mouseClick(guardar, Qt::LeftButton); });
    });
    servicios.mensajes.Olvidar();
    // Si answers the program's own overwrite question.
    servicios.mensajes.Responder(R::Si);
    Clic(ventana->cmdGuardar);

    // Sobre el editor, sólo el diálogo de archivos: ningún cuadro suyo de reemplazar.
    QTRY_COMPARE(guion.Vistos().size(), 3);
    EXPECT_EQ(guion.Vistos().last(), QStringLiteral("frmFuncionValor"));
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("El archivo ") + ruta
                                    + QStringLiteral(" ya existe.\nDesea reemplazarlo?")});
    // The file now holds the template with unit "m" instead of its old content.
    DatosFuncionValor leida;
    ASSERT_TRUE(CargarFuncionValor(leida, ruta));
    EXPECT_EQ(leida.Unidad, QStringLiteral("m"));
}

TEST_F(EditorCompleto, CabecerasDeLasRejillasDeElementosSeLeenEnteras)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Puntuación"));
    PestanaElementos();
    PanelPuntuacion *p = ventana->panelPuntuacion;
    for (QTableWidget *g : {p->grdBooleanos, p->grdNumericos}) {
        QHeaderView *cabecera = g->horizontalHeader();
        const QFontMetrics letra(cabecera->font());
        // Only the score columns, from column 2 on, are checked.
        for (int c = 2; c < g->columnCount(); ++c) {
            const QString texto = g->horizontalHeaderItem(c)->text();
            SCOPED_TRACE(texto.toStdString());
            // Cada palabra cabe en el ancho de la columna, y el texto partido en el alto.
            const int ancho = cabecera->sectionSize(c);
            for (const QString &palabra : texto.split(u' '))
                EXPECT_LT(letra.horizontalAdvance(palabra), ancho - 4);
            const QRect ocupado =
                letra.boundingRect(QRect(0, 0, ancho - 4, 10000), Qt::AlignCenter | Qt::TextWordWrap, texto);
            EXPECT_LE(ocupado.height(), cabecera->height());
            EXPECT_NE(cabecera->defaultAlignment().toInt() & Qt::TextWordWrap, 0);
            EXPECT_EQ(cabecera->textElideMode(), Qt::ElideNone);
        }
    }
}

TEST_F(EditorCompleto, LaSegundaVentanaTieneSuTamanoYSuMiniaturaLasEtiquetasFijas)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    Clic(ventana->chkOptativos);
    PanelOptativos *o = ventana->panelOptativos;
    QStringList etiquetas;
    for (const EtiquetaDibujo &e : o->pctGraficaOptativos->Dibujo().Etiquetas)
        etiquetas.append(e.Texto);
    // The miniature of a new optional function shows fixed axis, percentage and unit labels.
    EXPECT_EQ(etiquetas, (QStringList{"R(X)", "X", "Smin 0%", "100% Smax", "0 u", "100 u"}));

    frmFuncionValor *segunda = AbrirOptativo(1);
    ASSERT_NE(segunda, nullptr);
    // 11880 × 8665 twips a la resolución de la ventana (15 twips por píxel a 96 ppp).
    const double ppp = segunda->logicalDpiX();
    // At 1440 twips per inch and 96 dpi, 11880 × 8665 twips give 792 × 578 pixels (577.67 rounds
    // up).
    EXPECT_EQ(segunda->size(), QSize(qRound(11880 * ppp / 1440.0), qRound(8665 * ppp / 1440.0)));
    EXPECT_FALSE(segunda->tspSeleccion->isVisible());
    // Al pie, la lista de tipos a la izquierda y los cuatro botones en fila por debajo de la gráfica.
    const int pie = segunda->cbbTipoFuncionPrimaria->geometry().top();
    // The type list must start no higher than the bottom of the graph background, in window
    // coordinates.
    EXPECT_GT(pie, segunda->pctFondoGrafica->mapTo(segunda, QPoint(0, segunda->pctFondoGrafica->height())).y() - 1);
    int izquierda = segunda->cbbTipoFuncionPrimaria->geometry().right();
    // The buttons run left to right in this order, each starting after the previous one and none
    // passing the window's right edge.
    for (QPushButton *b : {segunda->cmdCargar, segunda->cmdGuardar, segunda->cmdCancelar, segunda->cmdAceptar}) {
        EXPECT_GT(b->geometry().left(), izquierda);
        EXPECT_LE(b->geometry().right(), segunda->width());
        izquierda = b->geometry().right();
    }
    // Closing asks first, and Si answers it. ventana is pointed back at the main editor.
    servicios.mensajes.Responder(R::Si);
    segunda->close();
    QApplication::processEvents();
    ventana = principal_;
}
