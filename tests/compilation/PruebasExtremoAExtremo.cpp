// Un modelo entero hecho por el usuario desde un programa vacío: Nuevo, los árboles en sus
// editores, el resumen, los permisos, la ponderación, las funciones de valor, Compilar y el
// compilado ".zvc" que se vuelve a leer con todo lo que se escribió.
#include "ApoyoVentanas.h"
#include "CarpetaTemporal.h"
#include "ServiciosGuionados.h"

#include "compilation/frmCompilacion.h"
#include "model/ArchivoModelo.h"
#include "report/frmResumen.h"
#include "shell/ComandosModelo.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmEjes.h"
#include "shell/frmPrincipal.h"
#include "shell/frmPropiedades.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"
#include "trees/frmNuevaEtapa.h"
#include "trees/frmRequerimientos.h"
#include "valuefunctions/ControlesFuncionValor.h"
#include "valuefunctions/frmFuncionValor.h"
#include "weighting/CasillaValor.h"
#include "weighting/RejillaPesos.h"
#include "weighting/frmPesos.h"
#include "weighting/frmPonderacion.h"
#include "weighting/frmPreguntarPonderacion.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

// Lets GoogleTest print QString values as their UTF-8 text in the messages of failed EXPECT_EQ and
// ASSERT_EQ checks, instead of raw bytes.
inline void PrintTo(const QString &texto, std::ostream *salida) { *salida << texto.toStdString(); }

namespace {

using R = Mensajes::Respuesta;

// Reads the number held in a ValorOpcional. If it is not numeric, a non-fatal failure showing the
// stored text is recorded, but the value is still returned so the caller's own comparison also
// runs and reports.
double Num(const ValorOpcional &v)
{
    bool ok = false;
    const double n = v.Numero(&ok);
    EXPECT_TRUE(ok) << v.Texto().toStdString();
    return n;
}

// Each test gets a fresh main window with navigation installed on it. Scripted modal handling, a
// temporary program folder and explicit teardown make sure no window or dialog outlives the test.
class ExtremoAExtremo : public PruebaVentanasLimpia {
protected:
    void SetUp() override
    {
        // The window is created before Instalar so that navigation binds to this instance. It is
        // then sized and shown so that the item rectangles, grid cells and popup menus the helpers
        // click on are real and visible.
        principal = std::make_unique<frmPrincipal>();
        NavegacionPrincipal::Instalar(principal.get());
        principal->resize(1100, 800);
        principal->show();
        // El aviso de la gráfica sin datos de un indicador nuevo no forma parte de este recorrido.
        principal->AvisarFuncionValor = false;
    }
    void TearDown() override
    {
        // A value-function editor still open here means the test stopped partway. A Yes reply is
        // queued first so that any prompt raised by closing it gets an answer.
        if (auto *v = VentanaCargada<frmFuncionValor>()) {
            s().mensajes.Responder(R::Si);
            v->close();
        }
        // Marking the requirements editor as unchanged lets it close without stopping on unsaved
        // edits.
        if (VentanaCargada<frmRequerimientos>())
            VentanaCargada<frmRequerimientos>()->Editor.SinCambios = true;
        principal->mdiArea->closeAllSubWindows();
        // Objects scheduled with deleteLater are flushed before the main window is destroyed. They
        // are flushed again afterwards for those its destruction schedules, so nothing leaks into
        // the next test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shortcut to the scripted message and file-dialog services. Their queued answers reply, in
    // order, to the prompts the application raises.
    ServiciosDePrueba &s() { return estado.servicios; }

    // Continue moves the main window to its next stage, which the test reads back through Etapa.
    void Continuar() { QTest::mouseClick(principal->cmdContinuar, Qt::LeftButton); }

    // Clic derecho sobre un elemento de un árbol y una orden de su menú emergente.
    void Orden(QTreeWidget *t, QTreeWidgetItem *elemento, QMenu *menu, QAction *accion)
    {
        // With no item, the click lands near the bottom-left of the viewport, below any rows. The
        // menu then opens for the tree itself, which is how the first top-level component is
        // added.
        const QPoint punto = elemento ? t->visualItemRect(elemento).center()
                                      : QPoint(5, t->viewport()->height() - 3);
        QTest::mouseClick(t->viewport(), Qt::RightButton, {}, punto);
        // These assertions confirm that the menu opened and offered the action for this item. A
        // failed ASSERT here returns from the helper only, and the test body carries on.
        ASSERT_TRUE(menu->isVisible());
        ASSERT_TRUE(accion->isVisible());
        ASSERT_TRUE(accion->isEnabled());
        // The menu is hidden before the action runs, as choosing an entry would do, so it does not
        // cover the next clicks.
        menu->hide();
        accion->trigger();
    }

    // "Renombrar" en el menú emergente y el nombre tecleado en la edición en el sitio.
    void Renombrar(QTreeWidget *t, QTreeWidgetItem *elemento, QMenu *menu, QAction *accion,
                   const QString &nombre)
    {
        Orden(t, elemento, menu, accion);
        QLineEdit *edicion = nullptr;
        // Finds the in-place editor that Rename opened inside the viewport. If several line edits
        // are visible, the last one found is used.
        for (QLineEdit *e : t->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                edicion = e;
        ASSERT_NE(edicion, nullptr);
        // Selecting everything first makes the typed name replace the default text instead of
        // being appended to it.
        edicion->selectAll();
        QTest::keyClicks(edicion, nombre);
        QTest::keyClick(edicion, Qt::Key_Return);
        // Return commits the edit. Processing events lets the commit reach the item before its
        // text is checked.
        QApplication::processEvents();
        ASSERT_EQ(elemento->text(0), nombre);
    }

    void Escribir(frmFuncionValor *f, QLineEdit *caja, const QString &texto)
    {
        // Selecting all and pressing Delete empties the box, so typing replaces whatever value the
        // editor showed.
        caja->setFocus();
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Delete);
        QTest::keyClicks(caja, texto);
        // Salir de la caja confirma el valor.
        f->cbbTipoFuncionPrimaria->setFocus();
        QApplication::processEvents();
    }

    // Elige el indicador en el árbol del editor, pulsa el botón de su función de valor y escribe
    // una función continua.
    void FuncionContinua(QTreeWidgetItem *indicador, const QString &unidad, const QString &maximo,
                         const QString &c, const QString &k, const QString &p)
    {
        frmRequerimientos *r = VentanaCargada<frmRequerimientos>();
        QTreeWidget *t = r->tvwArbol;
        // Scrolling first keeps the item's rectangle inside the viewport. Clicking it selects the
        // indicator, which is what enables the function button.
        t->scrollToItem(indicador);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(indicador).center());
        ASSERT_TRUE(r->cmdFuncion->isEnabled());
        QTest::mouseClick(r->cmdFuncion, Qt::LeftButton);
        frmFuncionValor *f = VentanaCargada<frmFuncionValor>();
        ASSERT_NE(f, nullptr);
        // Making the editor the active window sends the following key presses to it rather than to
        // the main window.
        QApplication::setActiveWindow(f);
        QComboBox *tipo = f->cbbTipoFuncionPrimaria;
        const int continua = tipo->findText(QStringLiteral("Continua"));
        ASSERT_GE(continua, 0);
        tipo->setFocus();
        // Home, plus a forced index 0 if that did not work, gives a known start. Down is then
        // pressed once per position, so if "Continua" is at index 2, two presses reach it through
        // the keyboard as a user would.
        QTest::keyClick(tipo, Qt::Key_Home);
        if (tipo->currentIndex() != 0)
            tipo->setCurrentIndex(0);
        for (int i = 0; i < continua; ++i)
            QTest::keyClick(tipo, Qt::Key_Down);
        ASSERT_EQ(tipo->currentText(), QStringLiteral("Continua"));
        // Fields are filled in the form's order: units, minimum reference (always 0 here), maximum
        // reference, then C, K and P, which are checked again after reloading the compiled file.
        Escribir(f, f->txtUnidades, unidad);
        Escribir(f, f->txtMinRef, QStringLiteral("0"));
        Escribir(f, f->txtMaxRef, maximo);
        Escribir(f, f->txtC, c);
        Escribir(f, f->txtK, k);
        Escribir(f, f->txtP, p);
        QTest::mouseClick(f->cmdAceptar, Qt::LeftButton);
        QApplication::processEvents();
        // The editor being gone after Accept shows that it took the values and closed instead of
        // staying open over them.
        ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    }

    // El editor de funciones es modal pero no detiene la prueba: el guion lo deja pasar; cualquier
    // otro diálogo necesita su acción preparada.
    GuionModales guion{[](QWidget *modal) {
        // Any modal with no prepared action is reported as a failure and closed, so the test
        // cannot hang waiting for it.
        if (!qobject_cast<frmFuncionValor *>(modal)) {
            ADD_FAILURE() << "Diálogo modal sin guion: " << modal->objectName().toStdString();
            GuionModales::Cerrar(modal);
        }
    }};
    // Temporary program folder. Its root is where the compiled file is saved and read back.
    CarpetaProgramaTemporal carpeta;
    // Held in a unique_ptr so that TearDown decides exactly when the main window is destroyed,
    // between the two event flushes.
    std::unique_ptr<frmPrincipal> principal;
};

} // namespace

TEST_F(ExtremoAExtremo, DelProgramaVacioAlCompiladoQueGuardaTodoLoEscrito)
{
    // Nuevo: las propiedades con el nombre del modelo.
    guion.Al([](QWidget *modal) {
        auto *propiedades = qobject_cast<frmPropiedades *>(modal);
        ASSERT_NE(propiedades, nullptr);
        // Row 0 of the properties receives the model name, which the reloaded model must return as
        // Nombre.
        propiedades->PonerTextoFila(0, QStringLiteral("Puente"));
        QTest::mouseClick(propiedades->cmdAceptar, Qt::LeftButton);
    });
    // New opens the properties modal. After it is accepted, the window is in the axes stage with
    // its form loaded.
    principal->mnuNuevo->trigger();
    ASSERT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    ASSERT_NE(VentanaCargada<frmEjes>(), nullptr);

    // Requerimientos: R1 "Seguridad" con el criterio "Estructura" y los indicadores "Longitud" y
    // "Peso propio", cada uno con su función continua.
    QTest::mouseClick(VentanaCargada<frmEjes>()->cmdRequerimientos, Qt::LeftButton);
    frmRequerimientos *req = VentanaCargada<frmRequerimientos>();
    ASSERT_NE(req, nullptr);
    QTreeWidget *t = req->tvwArbol;
    QMenu *menuR = principal->mnuArbolR;
    QTreeWidgetItem *raiz = t->topLevelItem(0);
    // Adding on the root creates the first requirement. A criterion is added under it, then two
    // indicators under the criterion, each renamed right after the count confirms it exists.
    Orden(t, raiz, menuR, principal->mnuAñadirR);
    ASSERT_EQ(raiz->childCount(), 1);
    Renombrar(t, raiz->child(0), menuR, principal->mnuRenombrar, QStringLiteral("Seguridad"));
    Orden(t, raiz->child(0), menuR, principal->mnuAñadirC);
    QTreeWidgetItem *criterio = raiz->child(0)->child(0);
    Renombrar(t, criterio, menuR, principal->mnuRenombrar, QStringLiteral("Estructura"));
    // Both indicators are added before any renaming, so child 0 and child 1 follow the order of
    // addition: Longitud first, Peso propio second.
    Orden(t, criterio, menuR, principal->mnuAñadirI);
    Orden(t, criterio, menuR, principal->mnuAñadirI);
    ASSERT_EQ(criterio->childCount(), 2);
    Renombrar(t, criterio->child(0), menuR, principal->mnuRenombrar, QStringLiteral("Longitud"));
    Renombrar(t, criterio->child(1), menuR, principal->mnuRenombrar, QStringLiteral("Peso propio"));
    // Longitud: km, maximum 10, C 5, K 0.5, P 2. Peso propio: t, maximum 200, C 80, K 0.25, P 3.
    // These are the same numbers expected in the compiled file.
    FuncionContinua(criterio->child(0), QStringLiteral("km"), QStringLiteral("10"),
                    QStringLiteral("5"), QStringLiteral("0.5"), QStringLiteral("2"));
    FuncionContinua(criterio->child(1), QStringLiteral("t"), QStringLiteral("200"),
                    QStringLiteral("80"), QStringLiteral("0.25"), QStringLiteral("3"));
    QTest::mouseClick(req->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);

    // Componentes: "Motor" con el subcomponente "Bloque".
    ASSERT_NE(VentanaCargada<frmEjes>(), nullptr);
    QTest::mouseClick(VentanaCargada<frmEjes>()->cmdComponentes, Qt::LeftButton);
    frmComponentes *comp = VentanaCargada<frmComponentes>();
    ASSERT_NE(comp, nullptr);
    QTreeWidget *tc = comp->tvwArbol;
    QMenu *menuC = principal->mnuArbolC;
    // A click on empty space gives the top-level Add component action. Renaming uses the component
    // menu's own rename action.
    Orden(tc, nullptr, menuC, principal->mnuAñadirComp);
    ASSERT_EQ(tc->topLevelItemCount(), 1);
    Renombrar(tc, tc->topLevelItem(0), menuC, principal->mnuRenombrarC, QStringLiteral("Motor"));
    Orden(tc, tc->topLevelItem(0), menuC, principal->mnuAñadirSc);
    ASSERT_EQ(tc->topLevelItem(0)->childCount(), 1);
    Renombrar(tc, tc->topLevelItem(0)->child(0), menuC, principal->mnuRenombrarC,
              QStringLiteral("Bloque"));
    QTest::mouseClick(comp->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(VentanaCargada<frmComponentes>(), nullptr);

    // Etapas: "Uso", escrita en el diálogo de etapa nueva.
    ASSERT_NE(VentanaCargada<frmEjes>(), nullptr);
    QTest::mouseClick(VentanaCargada<frmEjes>()->cmdTiempo, Qt::LeftButton);
    frmEtapas *etapas = VentanaCargada<frmEtapas>();
    ASSERT_NE(etapas, nullptr);
    guion.Al([](QWidget *modal) {
        auto *d = qobject_cast<frmNuevaEtapa *>(modal);
        ASSERT_NE(d, nullptr);
        // Return in the name field accepts the new-stage dialog that the Add button opens.
        QTest::keyClicks(d->txtDenominacion, QStringLiteral("Uso"));
        QTest::keyClick(d->txtDenominacion, Qt::Key_Return);
    });
    QTest::mouseClick(etapas->cmdAgregar, Qt::LeftButton);
    QTest::mouseClick(etapas->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(VentanaCargada<frmEtapas>(), nullptr);

    // Continuar: el resumen; Continuar otra vez: los permisos, marcados, y la ponderación.
    Continuar();
    ASSERT_EQ(principal->Etapa, QStringLiteral("Resumen"));
    ASSERT_NE(VentanaCargada<frmResumen>(), nullptr);
    guion.Al([](QWidget *modal) {
        auto *d = qobject_cast<frmPreguntarPonderacion *>(modal);
        ASSERT_NE(d, nullptr);
        // The checkbox is clicked only if unchecked, since a click would otherwise clear it.
        // Leaving it checked is what makes the reloaded model allow viewing weights.
        if (!d->chkVerPesos->isChecked())
            QTest::mouseClick(d->chkVerPesos, Qt::LeftButton);
        QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
    });
    Continuar();
    ASSERT_EQ(principal->Etapa, QStringLiteral("Ponderacion"));
    frmPonderacion *pond = VentanaCargada<frmPonderacion>();
    ASSERT_NE(pond, nullptr);
    QTableView *g = pond->grdRequerimientos;
    // Columns 0 and 1 hold the single requirement and criterion. Column 2 holds the two
    // indicators.
    ASSERT_EQ(g->model()->rowCount(), 2);
    ASSERT_EQ(g->model()->columnCount(), 3);

    // Cada grupo se pondera con doble clic y el editor de pesos. Los de un solo elemento
    // (requerimiento y criterio) reciben una puntuación directa; en los indicadores, "Longitud" es tres
    // veces más importante que "Peso propio": 3/4 y 1/4.
    const auto celda = [g](int fila, int columna) {
        const QModelIndex i = g->model()->index(fila, columna);
        // Scrolling before taking the rectangle keeps the click inside the visible viewport.
        g->scrollTo(i);
        return g->visualRect(i).center();
    };
    for (int columna = 0; columna < 2; ++columna) {
        SCOPED_TRACE(columna);
        guion.Al([](QWidget *modal) {
            auto *pesos = qobject_cast<frmPesos *>(modal);
            ASSERT_NE(pesos, nullptr);
            // Clicking at x = 6, half the button's height, lands on the radio indicator at its
            // left edge.
            QTest::mouseClick(pesos->optDirecto, Qt::LeftButton, {}, QPoint(6, pesos->optDirecto->height() / 2));
            RejillaPesos *d = pesos->grdDirecto;
            // The score is typed into the value box after selecting a cell of the direct grid.
            // Return enters it before Accept.
            QTest::mouseClick(d->viewport(), Qt::LeftButton, {}, d->visualItemRect(d->item(1, 1)).center());
            QTest::keyClicks(pesos->txtValor, QStringLiteral("1"));
            QTest::keyClick(pesos->txtValor, Qt::Key_Return);
            QTest::mouseClick(pesos->cmdAceptar, Qt::LeftButton);
        });
        // The single click selects the cell and the double click opens the weights editor.
        // QTRY_COMPARE then waits until the queued handler has run.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celda(0, columna));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, celda(0, columna));
        QTRY_COMPARE(guion.Pendientes(), 0);
    }
    guion.Al([](QWidget *modal) {
        auto *pesos = qobject_cast<frmPesos *>(modal);
        ASSERT_NE(pesos, nullptr);
        QTest::mouseClick(pesos->optSaaty, Qt::LeftButton, {}, QPoint(6, pesos->optSaaty->height() / 2));
        RejillaPesos *m = pesos->grdSaaty;
        // Cell (1,2) compares the first indicator with the second. Entering 3 gives the matrix
        // [[1,3],[1/3,1]], whose weights are 3/4 and 1/4, shown as 75.00 % and 25.00 %.
        QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, m->visualItemRect(m->item(1, 2)).center());
        QTest::keyClicks(m, QStringLiteral("3"));
        QTest::keyClick(pesos->txtValor, Qt::Key_Return);
        QTest::mouseClick(pesos->cmdAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celda(1, 2));
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, celda(1, 2));
    QTRY_COMPARE(guion.Pendientes(), 0);
    EXPECT_EQ(pond->TextoCelda(1, 2), QStringLiteral("(R1C1I1) Longitud\nPeso: 75.00 %"));
    EXPECT_EQ(pond->TextoCelda(2, 2), QStringLiteral("(R1C1I2) Peso propio\nPeso: 25.00 %"));

    // Compilar: la pregunta, el diálogo de guardar con el nombre escrito y el aviso final.
    const QString ruta = carpeta.Raiz() + QStringLiteral("/puente.zvc");
    // Old answers are dropped. Then Yes for the question, the file name without extension for the
    // save dialog, and Accept for the final notice are queued in the order the prompts appear.
    s().mensajes.Olvidar();
    s().mensajes.Responder(R::Si);
    // The name is given without ".zvc". The file that must exist afterwards has that extension
    // added.
    s().dialogos.Responder(carpeta.Raiz() + QStringLiteral("/puente"));
    s().mensajes.Responder(R::Aceptar);
    principal->mnuCompilar->trigger();
    QApplication::processEvents();
    // No answers left means every expected prompt actually appeared.
    EXPECT_EQ(s().mensajes.RespuestasPendientes(), 0);
    ASSERT_NE(VentanaCargada<frmCompilacion>(), nullptr);
    EXPECT_TRUE(Modelo.Compilado);
    ASSERT_TRUE(QFile::exists(ruta));

    // El compilado, leído de nuevo, tiene todo lo que se escribió.
    DatosModelo leido = ComandosModelo::ModeloParaLeer();
    ASSERT_EQ(CargarModelo(leido, ruta), ResultadoCarga::Correcto);
    EXPECT_EQ(leido.Nombre, QStringLiteral("Puente"));
    EXPECT_TRUE(leido.PermitirVerPesos);
    ASSERT_DOUBLE_EQ(Num(leido.NumRequerimientos), 1);
    // Collections in the read model are indexed from 1.
    const DatosRequerimiento &r1 = leido.Requerimientos[1];
    EXPECT_EQ(r1.Nombre, QStringLiteral("Seguridad"));
    // Los pesos se guardan en tanto por ciento.
    EXPECT_NEAR(Num(r1.Peso), 100.0, 1e-9);
    ASSERT_DOUBLE_EQ(Num(r1.NumCriterios), 1);
    const DatosCriterio &c1 = r1.Criterios[1];
    EXPECT_EQ(c1.Nombre, QStringLiteral("Estructura"));
    EXPECT_NEAR(Num(c1.Peso), 100.0, 1e-9);
    ASSERT_DOUBLE_EQ(Num(c1.NumIndicadores), 2);
    struct Esperado {
        const char *nombre;
        double peso;
        const char *unidad;
        double maximo, c, k, p;
    };
    const Esperado esperados[] = {{"Longitud", 75, "km", 10, 5, 0.5, 2},
                                  {"Peso propio", 25, "t", 200, 80, 0.25, 3}};
    // The loop runs over indices 1 and 2 of the 1-based indicators, and esperados is read at i -
    // 1.
    for (int i = 1; i <= 2; ++i) {
        const Esperado &e = esperados[i - 1];
        SCOPED_TRACE(e.nombre);
        const DatosIndicador &ind = c1.Indicadores[i];
        EXPECT_EQ(ind.Nombre, QString::fromUtf8(e.nombre));
        EXPECT_NEAR(Num(ind.Peso), e.peso, 1e-9);
        const DatosFuncionValor &f = ind.FuncionValor;
        // The type must be continuous, matching the "Continua" choice made in the editor.
        EXPECT_EQ(f.Tipo, fContinua);
        EXPECT_EQ(f.Unidad, QString::fromUtf8(e.unidad));
        EXPECT_DOUBLE_EQ(Num(f.ReferenciaMinima), 0.0);
        EXPECT_DOUBLE_EQ(Num(f.ReferenciaMaxima), e.maximo);
        EXPECT_DOUBLE_EQ(Num(f.C), e.c);
        EXPECT_DOUBLE_EQ(Num(f.K), e.k);
        EXPECT_DOUBLE_EQ(Num(f.P), e.p);
    }
    ASSERT_DOUBLE_EQ(Num(leido.NumComponentes), 1);
    EXPECT_EQ(leido.Componentes[1].Nombre, QStringLiteral("Motor"));
    ASSERT_EQ(leido.Componentes[1].NumSubcomponentes, 1);
    EXPECT_EQ(leido.Componentes[1].Subcomponentes[1].Nombre, QStringLiteral("Bloque"));
    ASSERT_DOUBLE_EQ(Num(leido.NumEtapas), 1);
    // The single stage holds the name typed in the new-stage dialog.
    EXPECT_EQ(leido.Etapas[1], QStringLiteral("Uso"));
}
