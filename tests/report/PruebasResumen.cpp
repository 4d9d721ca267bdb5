// Resumen del proyecto: disposición, contenido con claves y refrescos mientras está abierto.
#include "ServiciosGuionados.h"

#include "report/frmResumen.h"
#include "report/frmResumenDisposicion.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"
#include "trees/ImagenesNodo.h"
#include "trees/frmRequerimientos.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

// Tests the project summary window and its layout. DisponerResumen is checked as a pure function
// against fixed twip values. A fixture fills the global Modelo with a small bridge model, shows a
// frmPrincipal with navigation installed, and opens frmResumen to check its keyed tree texts,
// icons, read-only trees, refreshes and MDI frame geometry. TearDown closes every subwindow and
// flushes deferred deletes, so each test starts with no summary loaded and an empty model. PrintTo
// lets gtest print QString values as text in failure messages.
inline void PrintTo(const QString &texto, std::ostream *salida) { *salida << texto.toStdString(); }

namespace {

TEST(DisposicionResumen, InteriorDeDoceMilPorOchoMil)
{
    const DisposicionResumen d = DisponerResumen(12000, 8000);
    // The requirements column is the interior width over 1.85: 12000 / 1.85 ≈ 6486.49. The
    // right-hand frames start after a 120 margin on each side (120 + 6486.5 + 120 = 6726.5) and
    // take the rest minus 120 (12000 − 6726.5 − 120 = 5153.5). The equality check uses the
    // unrounded quotient.
    const double columna = 12000 / 1.85; // unos 6486,5
    EXPECT_NEAR(d.fmeRequerimientos.Ancho, 6486.5, 0.1);
    EXPECT_EQ(d.fmeRequerimientos, (RectanguloTwips{120, 120, columna, 7745}));
    EXPECT_NEAR(d.fmeEtapas.Izquierda, 6726.5, 0.1);
    EXPECT_NEAR(d.fmeEtapas.Ancho, 5153.5, 0.1);
    EXPECT_EQ(d.fmeEtapas.Arriba, 4855);
    EXPECT_EQ(d.fmeEtapas.Alto, 3015);
    EXPECT_NEAR(d.fmeComponentes.Izquierda, 6726.5, 0.1);
    EXPECT_EQ(d.fmeComponentes.Arriba, 120);
    EXPECT_NEAR(d.fmeComponentes.Ancho, 5153.5, 0.1);
    // Components run from 120 to 4745; stages start 110 below at 4855 and end at 7870, 130 above
    // the 8000 interior height.
    EXPECT_EQ(d.fmeComponentes.Alto, 4625);
    // Each tree or list is 545 twips narrower than its frame: 6486.5 − 545 = 5941.5 and 5153.5 −
    // 545 = 4608.5.
    EXPECT_NEAR(d.tvwRequerimientos.Ancho, 5941.5, 0.1);
    EXPECT_EQ(d.tvwRequerimientos.Alto, 6830);
    EXPECT_NEAR(d.tvwComponentes.Ancho, 4608.5, 0.1);
    EXPECT_EQ(d.tvwComponentes.Alto, 3710);
    EXPECT_NEAR(d.lstEtapas.Ancho, 4608.5, 0.1);
    EXPECT_EQ(d.lstEtapas.Alto, 2130);
    EXPECT_EQ(d.tvwComponentes.Izquierda, 240);
    EXPECT_EQ(d.lstEtapas.Arriba, 600);
}

// Modelo Puente: R1 y R2 (con C1R2, ponderado), el componente Co2 con tres opciones y dos etapas.
void PonerModelo()
{
    // Resets the shared model first so data left by another test cannot leak into the expected
    // tree texts.
    PrepararModeloVacio(Modelo);
    Modelo.Nombre = QStringLiteral("Puente");
    Modelo.NumRequerimientos = ValorOpcional::DeNumero(2);
    // Entries are addressed from 1 up to the dimensioned count, so Dimensionar(2) makes indices 1
    // and 2 valid.
    Modelo.Requerimientos.Dimensionar(2);
    Modelo.Requerimientos[1].Nombre = QStringLiteral("Seguridad");
    DatosRequerimiento &r2 = Modelo.Requerimientos[2];
    r2.Nombre = QStringLiteral("Coste");
    r2.Peso = ValorOpcional::DeNumero(40);
    r2.NumCriterios = ValorOpcional::DeNumero(1);
    r2.Criterios.Dimensionar(1);
    r2.Criterios[1].Nombre = QStringLiteral("Obra");
    r2.Criterios[1].Peso = ValorOpcional::DeNumero(100);
    Modelo.NumComponentes = ValorOpcional::DeNumero(2);
    Modelo.Componentes.Dimensionar(2);
    Modelo.Componentes[1].Nombre = QStringLiteral("Tablero");
    DatosComponente &co2 = Modelo.Componentes[2];
    co2.Nombre = QStringLiteral("Pilas");
    co2.NumSubcomponentes = 3;
    // The three options become the keys Sc1Co2 to Sc3Co2 checked in the components tree.
    co2.Subcomponentes.Dimensionar(3);
    for (int k = 1; k <= 3; ++k)
        co2.Subcomponentes[k].Nombre = QStringLiteral("Opción %1").arg(k);
    Modelo.NumEtapas = ValorOpcional::DeNumero(2);
    Modelo.Etapas.Dimensionar(2);
    Modelo.Etapas[1] = QStringLiteral("Proyecto");
    Modelo.Etapas[2] = QStringLiteral("Obra");
}

// Flattens an item's subtree in pre-order, parent before children, using column 0. For the bridge
// model this gives the root, R1, R2 and then C1R2.
QStringList Textos(const QTreeWidgetItem *e)
{
    QStringList t{e->text(0)};
    for (int i = 0; i < e->childCount(); ++i)
        t += Textos(e->child(i));
    return t;
}

QStringList Textos(const QTreeWidget *arbol)
{
    QStringList t;
    for (int i = 0; i < arbol->topLevelItemCount(); ++i)
        t += Textos(arbol->topLevelItem(i));
    return t;
}

// The fixture needs the model to be in place before the main window is created and shown with
// navigation installed.
class VentanaResumen : public ::testing::Test {
protected:
    void SetUp() override
    {
        PonerModelo();
        principal = std::make_unique<frmPrincipal>();
        NavegacionPrincipal::Instalar(principal.get());
        principal->resize(1100, 800);
        principal->show();
    }
    void TearDown() override
    {
        // Flags any open requirements editor as having no changes before the subwindows are
        // closed.
        if (VentanaCargada<frmRequerimientos>())
            VentanaCargada<frmRequerimientos>()->Editor.SinCambios = true;
        principal->mdiArea->closeAllSubWindows();
        // Closed windows are deleted later, so the posted deferred deletes are flushed both after
        // closing and after destroying the main window. Only then can the check find no loaded
        // summary.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(VentanaCargada<frmResumen>(), nullptr);
        PrepararModeloVacio(Modelo);
    }

    // Declared before principal, so it is constructed first and destroyed after the main window.
    ServiciosDePrueba s;
    std::unique_ptr<frmPrincipal> principal;
};

TEST_F(VentanaResumen, MuestraLosArbolesConSusClavesYLasEtapas)
{
    frmResumen *r = frmResumen::Abrir();
    ASSERT_EQ(VentanaCargada<frmResumen>(), r);
    EXPECT_TRUE(r->Cargado);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Resumen del proyecto"));
    EXPECT_EQ(r->Label5->text(), QStringLiteral("Arbol de requerimientos"));
    EXPECT_EQ(r->Label1->text(), QStringLiteral("Arbol de componentes"));
    EXPECT_EQ(r->Label2->text(), QStringLiteral("Etapas del ciclo de vida"));
    // Opening the summary hides the background picture and bolds menu label 4; closing it undoes
    // both.
    EXPECT_FALSE(principal->pctFondo->isVisible());
    EXPECT_TRUE(principal->lblMenu[4]->font().bold());

    // Sin pesos ni parámetros, todo desplegado.
    EXPECT_EQ(Textos(r->tvwRequerimientos),
              QStringList({QStringLiteral("Modelo puente"), QStringLiteral("(R1) Seguridad"),
                           QStringLiteral("(R2) Coste"), QStringLiteral("(C1R2) Obra")}));
    // child(1) is R2, the only requirement with a criterion, so this checks that branches open
    // expanded.
    EXPECT_TRUE(r->tvwRequerimientos->topLevelItem(0)->child(1)->isExpanded());
    EXPECT_EQ(Textos(r->tvwComponentes),
              QStringList({QStringLiteral("(Co1) Tablero"), QStringLiteral("(Co2) Pilas"),
                           QStringLiteral("(Sc1Co2) Opción 1"), QStringLiteral("(Sc2Co2) Opción 2"),
                           QStringLiteral("(Sc3Co2) Opción 3")}));
    ASSERT_EQ(r->lstEtapas->count(), 2);
    EXPECT_EQ(r->lstEtapas->item(1)->text(), QStringLiteral("Obra"));

    // Sólo para leer: un doble clic no edita el nombre.
    QTreeWidgetItem *r1 = r->tvwRequerimientos->topLevelItem(0)->child(0);
    // Double-clicks the centre of R1's rectangle. If editing started, a QLineEdit child would
    // appear in the tree.
    QTest::mouseDClick(r->tvwRequerimientos->viewport(), Qt::LeftButton, {},
                       r->tvwRequerimientos->visualItemRect(r1).center());
    EXPECT_EQ(r->tvwRequerimientos->findChild<QLineEdit *>(), nullptr);

    principal->mdiArea->closeAllSubWindows();
    // Events are processed so the close reaches the window registry before the checks.
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmResumen>(), nullptr);
    EXPECT_FALSE(principal->lblMenu[4]->font().bold());
    EXPECT_TRUE(principal->pctFondo->isVisible());
}

TEST_F(VentanaResumen, AceptarElEditorRellenaElArbolSinMoverLaVentana)
{
    frmResumen *r = frmResumen::Abrir();
    QApplication::processEvents();
    // Taken after processing events so the frame geometry has settled before the editor opens.
    const QRect antes = r->fmeRequerimientos->geometry();
    frmRequerimientos *editor = frmRequerimientos::Abrir();
    QApplication::processEvents();
    // El usuario añade un requerimiento desde el menú de la raíz y acepta.
    editor->Editor.tvwArbol.Seleccionar(editor->Arbol().Primero());
    editor->Editor.nodo_seleccionado = editor->Arbol().Primero();
    principal->mnuAñadirR->trigger();
    QTest::mouseClick(editor->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
    const QStringList textos = Textos(r->tvwRequerimientos);
    // The four earlier texts plus the new R3.
    ASSERT_EQ(textos.size(), 5);
    EXPECT_EQ(textos.last(), QStringLiteral("(R3) Requerimiento"));
    EXPECT_EQ(r->fmeRequerimientos->geometry(), antes);

    // La apertura de un modelo con el resumen abierto rellena sus tres vistas.
    Modelo.NumEtapas = ValorOpcional::DeNumero(1);
    // A full refresh of the summary reloads the stage list from NumEtapas, which is now 1.
    Registro().Refrescar(IdVentana::Resumen, ParteModelo::Todo);
    EXPECT_EQ(r->lstEtapas->count(), 1);
}

TEST_F(VentanaResumen, LosComponentesLlevanLosDibujosDeRequerimientoYCriterio)
{
    frmResumen *r = frmResumen::Abrir();
    ASSERT_NE(r, nullptr);
    // Icons are compared through their 16×16 renderings.
    auto imagen = [](const QIcon &icono) { return icono.pixmap(16, 16).toImage(); };
    QTreeWidgetItem *raiz = r->tvwRequerimientos->topLevelItem(0);
    QTreeWidgetItem *coste = raiz->child(1);
    ASSERT_EQ(coste->text(0), QStringLiteral("(R2) Coste"));
    QTreeWidgetItem *pilas = r->tvwComponentes->topLevelItem(1);
    ASSERT_EQ(pilas->text(0), QStringLiteral("(Co2) Pilas"));
    // Componente como requerimiento y opción como criterio, y los dos distintos.
    EXPECT_EQ(imagen(pilas->icon(0)), imagen(coste->icon(0)));
    EXPECT_EQ(imagen(pilas->child(0)->icon(0)), imagen(coste->child(0)->icon(0)));
    // Co1 has no options and takes the first node image; the third option of Co2 takes the second.
    EXPECT_EQ(imagen(r->tvwComponentes->topLevelItem(0)->icon(0)), imagen(ImagenesNodo().at(0)));
    EXPECT_EQ(imagen(pilas->child(2)->icon(0)), imagen(ImagenesNodo().at(1)));
    EXPECT_NE(imagen(pilas->icon(0)), imagen(pilas->child(0)->icon(0)));
}

TEST_F(VentanaResumen, OrganizarLasVentanasLaDejaLlenandoElArea)
{
    frmResumen *r = frmResumen::Abrir();
    ASSERT_NE(r, nullptr);
    frmRequerimientos::Abrir();
    QApplication::processEvents();
    // The form's parent widget is its MDI frame.
    auto *marco = qobject_cast<QMdiSubWindow *>(r->parentWidget());
    ASSERT_NE(marco, nullptr);
    principal->mdiArea->setActiveSubWindow(marco);
    // Abajo a la izquierda del área se ve el árbol de requerimientos del resumen, con su fondo.
    const auto llena = [this, r, marco] {
        QApplication::processEvents();
        const QSize area = principal->TamañoInterior();
        const QImage imagen = principal->mdiArea->viewport()->grab().toImage();
        const QPoint punto(area.width() / 4, area.height() * 9 / 10);
        EXPECT_EQ(marco->geometry(), QRect(QPoint(0, 0), area));
        return imagen.pixelColor(punto * imagen.devicePixelRatio())
               == r->tvwRequerimientos->palette().color(QPalette::Base);
    };
    ASSERT_TRUE(llena());
    principal->mnuOrganizar->trigger();
    EXPECT_TRUE(llena());
    // Organizar is tried again from the maximized state, which must also end with the frame
    // filling the area.
    marco->showMaximized();
    QApplication::processEvents();
    principal->mnuOrganizar->trigger();
    EXPECT_TRUE(llena());
}

} // namespace
