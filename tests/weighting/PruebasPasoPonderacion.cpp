// El recorrido del usuario por los ejes, el resumen, los permisos y la ponderación, con la
// ventana principal, sus botones de paso y sus menús.
#include "CarpetaTemporal.h"
#include "ServiciosGuionados.h"

#include "platform/DialogoImpresion.h"
#include "report/frmInforme.h"
#include "report/frmResumen.h"
#include "shell/Configuracion.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmEjes.h"
#include "shell/frmPrincipal.h"
#include "shell/frmPropiedades.h"
#include "trees/frmRequerimientos.h"
#include "weighting/CasillaValor.h"
#include "weighting/RejillaPesos.h"
#include "weighting/frmPesos.h"
#include "weighting/frmPonderacion.h"
#include "weighting/frmPreguntarPonderacion.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Lets gtest print QString values in failure messages as UTF-8 text instead of raw bytes.
inline void PrintTo(const QString &texto, std::ostream *salida) { *salida << texto.toStdString(); }

namespace {

using R = Mensajes::Respuesta;

// Background colours the tests expect. Pink marks cells whose group has not been weighted yet.
// Navy marks a just-weighted group while it stays selected. White marks a weighted group once the
// selection moves away.
const QColor kRosa(255, 192, 192);
const QColor kBlanco(255, 255, 255);
const QColor kAzul(0, 0, 128);

// fila is 1-based and columna is 0-based, so CentroCelda(g, 3, 0) targets model row 2, column 0.
// scrollTo brings the cell into view first, so the centre is a clickable point in viewport
// coordinates.
QPoint CentroCelda(QTableView *g, int fila, int columna)
{
    const QModelIndex i = g->model()->index(fila - 1, columna);
    g->scrollTo(i);
    return g->visualRect(i).center();
}

// Each test gets a fresh main window and reset global Configuracion and Modelo. Every timer hangs
// off contexto, so destroying contexto stops any scripted dialog action that has not fired yet.
class PasoPonderacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        Configuracion = DatosConfiguracion{};
        Modelo = DatosModelo{};
        principal = std::make_unique<frmPrincipal>();
        NavegacionPrincipal::Instalar(principal.get());
        principal->resize(1100, 800);
        principal->show();
        contexto = std::make_unique<QObject>();
        // Un diálogo modal que nadie contesta haría esperar a la prueba para siempre.
        auto *vigia = new QTimer(contexto.get());
        // Every 3 s, any modal still open is reported as a failure and closed. Closing it ends the
        // modal's nested event loop, so the blocked test call can return.
        vigia->setInterval(3000);
        QObject::connect(vigia, &QTimer::timeout, contexto.get(), [] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "Diálogo modal sin contestar: " << modal->objectName().toStdString();
                modal->close();
            }
        });
        vigia->start();
    }
    void TearDown() override
    {
        // Timers go first so no scripted action fires while windows are being torn down.
        contexto.reset();
        if (VentanaCargada<frmRequerimientos>())
            VentanaCargada<frmRequerimientos>()->Editor.SinCambios = true;
        // The editor is marked SinCambios before this point, so closing all subwindows runs with
        // the tree counted as unchanged.
        principal->mdiArea->closeAllSubWindows();
        // Flushing deferred deletes before and after destroying principal deletes the closed
        // subwindows, then whatever its own destruction queued, all before the next test starts.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Every answer queued with Responder must have been used by a message.
        EXPECT_EQ(s.mensajes.RespuestasPendientes(), 0);
        Modelo = DatosModelo{};
    }

    // Actúa sobre el próximo diálogo modal en cuanto aparece.
    void AlAbrirseModal(std::function<void(QWidget *)> accion)
    {
        // Must be called before the call that opens the dialog, because that call blocks inside
        // the modal's event loop. The timer polls every 5 ms. It stops and schedules its own
        // deletion before running accion, so the action runs once even if accion opens another
        // modal.
        auto *reloj = new QTimer(contexto.get());
        reloj->setInterval(5);
        QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, accion] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                reloj->stop();
                reloj->deleteLater();
                accion(modal);
            }
        });
        reloj->start();
    }

    void Nuevo()
    {
        // Row 0 of the properties dialog receives the name, and the resumen later shows it as
        // "Modelo puente".
        AlAbrirseModal([](QWidget *modal) {
            auto *propiedades = qobject_cast<frmPropiedades *>(modal);
            ASSERT_NE(propiedades, nullptr);
            propiedades->PonerTextoFila(0, QStringLiteral("Puente"));
            propiedades->cmdAceptar->click();
        });
        principal->mnuNuevo->trigger();
        ASSERT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    }

    // Clic derecho sobre un elemento del árbol del editor y una orden de su menú.
    void Orden(QTreeWidgetItem *elemento, QAction *accion)
    {
        QTreeWidget *t = VentanaCargada<frmRequerimientos>()->tvwArbol;
        // A right-click at the centre of the item opens the tree's context menu. The order is
        // checked as visible there, and the popup is hidden before the action is triggered
        // directly.
        QTest::mouseClick(t->viewport(), Qt::RightButton, {}, t->visualItemRect(elemento).center());
        ASSERT_TRUE(accion->isVisible());
        principal->mnuArbolR->hide();
        accion->trigger();
    }

    // Dos requerimientos: R1 con el criterio C1 de dos indicadores y R2 con un criterio de uno.
    void ConstruirArbol()
    {
        // The requirements editor opens from the ejes window. Adding orders on the root creates R1
        // and R2, and each gets one criterion.
        QTest::mouseClick(VentanaCargada<frmEjes>()->cmdRequerimientos, Qt::LeftButton);
        ASSERT_NE(VentanaCargada<frmRequerimientos>(), nullptr);
        QTreeWidget *t = VentanaCargada<frmRequerimientos>()->tvwArbol;
        QTreeWidgetItem *raiz = t->topLevelItem(0);
        Orden(raiz, principal->mnuAñadirR);
        Orden(raiz, principal->mnuAñadirR);
        for (int r = 0; r < 2; ++r)
            Orden(raiz->child(r), principal->mnuAñadirC);
        // Indicators are added to the criterion's item, so C1 of R1 ends with two and R2's
        // criterion with one.
        Orden(raiz->child(0)->child(0), principal->mnuAñadirI);
        Orden(raiz->child(0)->child(0), principal->mnuAñadirI);
        Orden(raiz->child(1)->child(0), principal->mnuAñadirI);
        ASSERT_EQ(raiz->child(0)->child(0)->childCount(), 2);
    }

    void Continuar() { QTest::mouseClick(principal->cmdContinuar, Qt::LeftButton); }
    void Retroceder() { QTest::mouseClick(principal->cmdRetroceder, Qt::LeftButton); }

    // Continuar desde el resumen contestando el diálogo de permisos.
    void ContinuarConPermiso(bool marcar)
    {
        // The dialog's text and its default focus on Aceptar are checked. The box is clicked only
        // when its state differs from marcar, so it ends as requested whatever state it starts in.
        AlAbrirseModal([marcar](QWidget *modal) {
            auto *dialogo = qobject_cast<frmPreguntarPonderacion *>(modal);
            ASSERT_NE(dialogo, nullptr);
            EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Permisos del usuario"));
            EXPECT_EQ(dialogo->chkVerPesos->text(),
                      QStringLiteral("Permitir al usuario ver características significativas del "
                                     "árbol de requerimientos (funciones de valor, pesos...)"));
            EXPECT_EQ(dialogo->focusWidget(), dialogo->cmdAceptar);
            if (dialogo->chkVerPesos->isChecked() != marcar)
                QTest::mouseClick(dialogo->chkVerPesos, Qt::LeftButton);
            QTest::mouseClick(dialogo->cmdAceptar, Qt::LeftButton);
        });
        Continuar();
    }

    // Temporary program folder; the printed PDF is written under it.
    CarpetaProgramaTemporal carpeta;
    // Scripted services. s.mensajes records each message request and replies with queued answers.
    ServiciosDePrueba s;
    std::unique_ptr<frmPrincipal> principal;
    std::unique_ptr<QObject> contexto;
};

TEST_F(PasoPonderacion, DeLosEjesALaPonderacionYVuelta)
{
    Nuevo();
    // At Ejes, import is available and Retroceder is off, since there is no earlier step.
    EXPECT_TRUE(principal->mnuImportar->menuAction()->isEnabled());
    EXPECT_FALSE(principal->cmdRetroceder->isEnabled());
    ConstruirArbol();

    // Continuar acepta el editor y abre el resumen con las claves.
    Continuar();
    EXPECT_EQ(principal->Etapa, QStringLiteral("Resumen"));
    EXPECT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
    ASSERT_NE(VentanaCargada<frmResumen>(), nullptr);
    QTreeWidgetItem *raiz = VentanaCargada<frmResumen>()->tvwRequerimientos->topLevelItem(0);
    EXPECT_EQ(raiz->text(0), QStringLiteral("Modelo puente"));
    EXPECT_EQ(raiz->child(1)->text(0), QStringLiteral("(R2) Requerimiento"));
    // Keys nest from the innermost level: I2C1R1 is the second indicator of criterion 1 of
    // requirement 1.
    EXPECT_EQ(raiz->child(0)->child(0)->child(1)->text(0), QStringLiteral("(I2C1R1) Indicador"));
    EXPECT_TRUE(principal->cmdRetroceder->isEnabled());

    // Continuar pregunta los permisos; marcar y aceptar abre la ponderación.
    Modelo.Modificado = false;
    ContinuarConPermiso(true);
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ponderacion"));
    EXPECT_EQ(principal->TextoEstado(), QStringLiteral("Posición: ponderacion"));
    EXPECT_TRUE(Modelo.PermitirVerPesos);
    EXPECT_TRUE(Modelo.Modificado);
    EXPECT_EQ(VentanaCargada<frmResumen>(), nullptr);
    ASSERT_NE(VentanaCargada<frmPonderacion>(), nullptr);
    EXPECT_FALSE(principal->mnuImportar->menuAction()->isEnabled());
    frmPonderacion *v = VentanaCargada<frmPonderacion>();
    QTableView *g = v->grdRequerimientos;
    // Three rows, because R1's criterion has two indicators and R2's has one. R1's cell spans two
    // rows, so R2 starts at row 3 in TextoCelda's 1-based rows.
    ASSERT_EQ(g->model()->rowCount(), 3);
    ASSERT_EQ(g->model()->columnCount(), 3);
    EXPECT_EQ(g->rowSpan(0, 0), 2);
    EXPECT_EQ(v->TextoCelda(3, 1), QStringLiteral("(R2C1) Criterio"));
    EXPECT_EQ(v->FondoCelda(1, 0), kRosa);
    EXPECT_EQ(v->FondoCelda(3, 2), kRosa);

    // Doble clic en los requerimientos: el editor de pesos pondera el grupo (R1 tres veces más
    // importante que R2) y las celdas muestran los pesos nuevos, aún resaltadas.
    const QPoint celda = CentroCelda(g, 3, 0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celda);
    AlAbrirseModal([](QWidget *modal) {
        auto *pesos = qobject_cast<frmPesos *>(modal);
        ASSERT_NE(pesos, nullptr);
        // Por matriz de Saaty.
        QTest::mouseClick(pesos->optSaaty, Qt::LeftButton, {}, QPoint(6, pesos->optSaaty->height() / 2));
        RejillaPesos *m = pesos->grdSaaty;
        QTest::mouseClick(m->viewport(), Qt::LeftButton, {},
                          m->visualItemRect(m->item(1, 2)).center());
        // A pairwise entry of 3 between the two requirements gives weights of 3/(3+1) = 75 % and
        // 1/(3+1) = 25 %.
        QTest::keyClicks(m, QStringLiteral("3"));
        // Return in txtValor commits the typed entry before Aceptar is pressed.
        QTest::keyClick(pesos->txtValor, Qt::Key_Return);
        QTest::mouseClick(pesos->cmdAceptar, Qt::LeftButton);
    });
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, celda);
    EXPECT_TRUE(v->PesosActualizados);
    EXPECT_EQ(v->TextoCelda(1, 0), QStringLiteral("(R1) Requerimiento\nPeso: 75.00 %"));
    EXPECT_EQ(v->TextoCelda(3, 0), QStringLiteral("(R2) Requerimiento\nPeso: 25.00 %"));
    EXPECT_EQ(v->FondoCelda(3, 0), kAzul);
    // Moving the selection removes the navy highlight. R2's criterion cell stays pink because its
    // own group has not been weighted.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CentroCelda(g, 1, 2));
    EXPECT_EQ(v->FondoCelda(1, 0), kBlanco);
    EXPECT_EQ(v->FondoCelda(3, 0), kBlanco);
    EXPECT_EQ(v->FondoCelda(3, 1), kRosa);

    // Retroceder dos veces lleva a los ejes como un paso normal; Continuar vuelve al resumen.
    Retroceder();
    EXPECT_EQ(principal->Etapa, QStringLiteral("Resumen"));
    EXPECT_TRUE(principal->mnuImportar->menuAction()->isEnabled());
    Retroceder();
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    EXPECT_NE(VentanaCargada<frmEjes>(), nullptr);
    EXPECT_TRUE(principal->mnuRequerimientos->isEnabled());
    EXPECT_FALSE(principal->cmdRetroceder->isEnabled());
    Continuar();
    EXPECT_EQ(principal->Etapa, QStringLiteral("Resumen"));
    EXPECT_NE(VentanaCargada<frmResumen>(), nullptr);

    // Lo que se cambió pide guardarse antes de un modelo nuevo.
    s.mensajes.Olvidar();
    // Olvidar clears earlier requests. The queued Cancelar answers the save question, so the new
    // model is abandoned and the stage stays at Resumen.
    s.mensajes.Responder(R::Cancelar);
    principal->mnuNuevo->trigger();
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto, QStringLiteral("Desea guardar el modelo activo?"));
    EXPECT_EQ(principal->Etapa, QStringLiteral("Resumen"));
}

TEST_F(PasoPonderacion, DeLaPonderacionAlInformeSeImprimeYVuelve)
{
    // El recorrido entero con las ventanas de verdad: ejes, resumen, permisos, ponderación e
    // informe; se imprime por el diálogo guionado a un PDF y se vuelve atrás.
    DialogoImpresionGuionado impresion;
    Nuevo();
    ConstruirArbol();
    Continuar();
    ASSERT_EQ(principal->Etapa, QStringLiteral("Resumen"));
    ContinuarConPermiso(true);
    ASSERT_EQ(principal->Etapa, QStringLiteral("Ponderacion"));
    ASSERT_NE(VentanaCargada<frmPonderacion>(), nullptr);

    // Continuing from ponderación opens the informe and unloads the ponderación window.
    ASSERT_TRUE(principal->cmdContinuar->isEnabled());
    Continuar();
    ASSERT_EQ(principal->Etapa, QStringLiteral("Informe"));
    frmInforme *informe = VentanaCargada<frmInforme>();
    ASSERT_NE(informe, nullptr);
    EXPECT_EQ(VentanaCargada<frmPonderacion>(), nullptr);
    EXPECT_TRUE(informe->rtfRequerimientos->toPlainText().contains(QStringLiteral("(I2C1R1)")));

    const QString pdf = carpeta.Raiz() + QStringLiteral("/informe.pdf");
    // Queues an accept that prints to this PDF path.
    impresion.Aceptar(pdf);
    QWidget *imprimir = principal->tlbPrincipal->widgetForAction(principal->BotonBarra(6));
    ASSERT_NE(imprimir, nullptr);
    ASSERT_TRUE(imprimir->isEnabled());
    // Clicking toolbar button 6 must send exactly one print request, show no message and leave a
    // non-empty file. The informe window stays the same one.
    QTest::mouseClick(imprimir, Qt::LeftButton);
    ASSERT_EQ(impresion.Pedidos().size(), 1);
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(VentanaCargada<frmInforme>(), informe);

    Retroceder();
    // Polls until the registry reports the informe unloaded, because the window is not removed at
    // once.
    QTRY_VERIFY(!Registro().Cargada(IdVentana::Informe));
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ponderacion"));
    EXPECT_NE(VentanaCargada<frmPonderacion>(), nullptr);
}

TEST_F(PasoPonderacion, CerrarLosPermisosSinAceptarDejaElResumen)
{
    Nuevo();
    ConstruirArbol();
    Continuar();
    Modelo.Modificado = false;
    // The box is ticked, then the dialog is closed without Aceptar, so neither PermitirVerPesos
    // nor Modificado may change.
    AlAbrirseModal([](QWidget *modal) {
        auto *dialogo = qobject_cast<frmPreguntarPonderacion *>(modal);
        ASSERT_NE(dialogo, nullptr);
        QTest::mouseClick(dialogo->chkVerPesos, Qt::LeftButton);
        dialogo->close();
    });
    Continuar();
    EXPECT_EQ(principal->Etapa, QStringLiteral("Resumen"));
    EXPECT_NE(VentanaCargada<frmResumen>(), nullptr);
    EXPECT_EQ(VentanaCargada<frmPonderacion>(), nullptr);
    EXPECT_FALSE(Modelo.PermitirVerPesos);
    EXPECT_FALSE(Modelo.Modificado);
    EXPECT_TRUE(principal->mnuImportar->menuAction()->isEnabled());
    EXPECT_TRUE(principal->cmdRetroceder->isEnabled());

    // Aceptar sin cambiar la casilla no cuenta como cambio del modelo.
    ContinuarConPermiso(false);
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ponderacion"));
    EXPECT_FALSE(Modelo.Modificado);
}

TEST_F(PasoPonderacion, PermisosSobreUnModeloVacioDejanLosEjesComoUnPasoNormal)
{
    Nuevo();
    // The tree is left empty, so after the permissions dialog one message appears under the
    // "Ponderación" title.
    Continuar();
    ASSERT_EQ(principal->Etapa, QStringLiteral("Resumen"));
    // Answering Si to that message sends the user back to Ejes with the requirements editor open
    // and the resumen closed. The buttons then stand as on a normal first step: Retroceder off and
    // Continuar on.
    s.mensajes.Responder(R::Si);
    ContinuarConPermiso(false);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: Ponderación"));
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    EXPECT_EQ(principal->TextoEstado(), QStringLiteral("Posición: ejes"));
    EXPECT_NE(VentanaCargada<frmEjes>(), nullptr);
    EXPECT_NE(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_EQ(VentanaCargada<frmResumen>(), nullptr);
    EXPECT_TRUE(principal->mnuEtapas->isEnabled());
    EXPECT_TRUE(principal->mnuImportar->menuAction()->isEnabled());
    EXPECT_FALSE(principal->cmdRetroceder->isEnabled());
    EXPECT_TRUE(principal->cmdContinuar->isEnabled());
}

} // namespace
