/*
 * Interface tests for the component and stage editors shown as child windows of the main window.
 * The fixture creates and shows frmPrincipal, opens editors with AñadirVentanaHija, drives the
 * component tree with real mouse and key events, and picks entries of the shared popup mnuArbolC.
 * Message boxes go through ServiciosDePrueba: Responder queues the answer to the next question,
 * and Pedidos records every question asked. Results are read from the global Modelo and from the
 * side-menu labels, whose bold and red state reflects each editor.
 */
#include "ApoyoVentanas.h"
#include "ServiciosGuionados.h"
#include "model/Registros.h"
#include "shell/ComandosPrincipal.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using Mensajes::Respuesta;

namespace {

// Los editores dentro de la ventana principal: menú lateral, menú emergente y cierre del marco.
class EditoresEnPrincipal : public PruebaVentanasLimpia {
protected:
    // The main window is shown so that isVisible checks on the popup and its actions can pass.
    void SetUp() override
    {
        principal = std::make_unique<frmPrincipal>();
        principal->show();
    }
    void TearDown() override
    {
        // Lo que quede abierto se descarta contestando que sí.
        if (VentanaCargada<frmComponentes>())
            s.mensajes.Responder(Respuesta::Si);
        principal->mdiArea->closeAllSubWindows();
        // Pending events run here so the closed children are gone before the main window is
        // destroyed and the checks below run.
        QApplication::processEvents();
        principal.reset();
        EXPECT_EQ(VentanaCargada<frmComponentes>(), nullptr);
        EXPECT_EQ(VentanaCargada<frmEtapas>(), nullptr);
    }
    // Hands a new editor to the main window and processes pending events before returning it.
    frmComponentes *AbrirComponentes()
    {
        auto *v = new frmComponentes;
        principal->AñadirVentanaHija(v);
        QApplication::processEvents();
        return v;
    }
    // Nombres de las entradas visibles del menú emergente de componentes, en su orden.
    QStringList Visibles() const
    {
        QStringList v;
        for (const QAction *a : principal->mnuArbolC->actions())
            if (a->isVisible())
                v << a->objectName();
        return v;
    }
    // In these tests index 2 is the components entry and index 3 the stages entry. Red means the
    // label's text colour is exactly RGB 255, 0, 0.
    bool Negrita(int i) const { return principal->lblMenu[i]->font().bold(); }
    bool Rojo(int i) const
    {
        return principal->lblMenu[i]->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
    }
    // Clic derecho sobre un nodo o sobre el espacio vacío del árbol.
    void MenuEn(frmComponentes *v, Nodo nodo)
    {
        QTreeWidget *t = v->tvwArbol;
        // The default point is 5 pixels in and 3 above the bottom of the viewport. That spot is
        // empty space as long as the few nodes in these tests don't fill the tree.
        QPoint punto(5, t->viewport()->height() - 3);
        if (nodo != SinNodo) {
            QTreeWidgetItem *e = nullptr;
            // Finds the item by its text and takes the first match, so the node must be the first
            // in visual order with that label.
            for (QTreeWidgetItemIterator it(t); *it && !e; ++it) {
                if ((*it)->text(0) == v->Arbol().Texto(nodo))
                    e = *it;
            }
            ASSERT_NE(e, nullptr);
            punto = t->visualItemRect(e).center();
        }
        // The click must both open the popup and select the node, or clear the selection on empty
        // space. The asserts stop the test if either fails.
        QTest::mouseClick(t->viewport(), Qt::RightButton, {}, punto);
        ASSERT_EQ(v->Arbol().Seleccionado(), nodo);
        ASSERT_TRUE(principal->mnuArbolC->isVisible());
    }
    void Elegir(QAction *accion)
    {
        ASSERT_TRUE(accion->isVisible());
        ASSERT_TRUE(accion->isEnabled());
        // The popup is hidden before the action runs, as a real pick would close it.
        principal->mnuArbolC->hide();
        accion->trigger();
    }

    ServiciosDePrueba s;
    std::unique_ptr<frmPrincipal> principal;
};

} // namespace

TEST_F(EditoresEnPrincipal, ElTecladoAbreElMenuDelNodoYPulsaAceptar)
{
    frmComponentes *v = AbrirComponentes();
    MenuEn(v, SinNodo);
    Elegir(principal->mnuAñadirComp);
    const Nodo motor = v->Arbol().Seleccionado();
    QTreeWidget *t = v->tvwArbol;
    t->setFocus();
    // La tecla de menú y Mayúsculas+F10 abren el menú del componente elegido, junto a él.
    for (const auto &[tecla, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                      std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        SCOPED_TRACE(tecla);
        QTest::keyClick(t, tecla, mods);
        ASSERT_TRUE(principal->mnuArbolC->isVisible());
        EXPECT_EQ(v->Arbol().Seleccionado(), motor);
        EXPECT_EQ(principal->mnuEliminarC->text(), QStringLiteral("&Eliminar componente"));
        const QRect caja = t->visualItemRect(t->currentItem());
        const QRect nodo(t->viewport()->mapToGlobal(caja.topLeft()), caja.size());
        // For both keys, the popup's top-left corner must fall inside the selected item's
        // rectangle mapped to screen coordinates.
        EXPECT_TRUE(nodo.contains(principal->mnuArbolC->pos()));
        principal->mnuArbolC->hide();
    }
    // Intro sobre "Aceptar" con el foco lo pulsa: el editor guarda y se cierra.
    v->cmdAceptar->setFocus();
    QTest::keyClick(v->cmdAceptar, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmComponentes>(), nullptr);
    EXPECT_EQ(Modelo.NumComponentes.Numero(), 1);
}

TEST_F(EditoresEnPrincipal, ElUsuarioConstruyeLosComponentesConElMenuEmergente)
{
    frmComponentes *v = AbrirComponentes();
    // While the editor is open, the background picture is hidden and the components entry (index
    // 2) is bold but not red.
    EXPECT_FALSE(principal->pctFondo->isVisible());
    EXPECT_TRUE(Negrita(2));
    EXPECT_FALSE(Rojo(2));

    MenuEn(v, SinNodo);
    frmPrincipal &p = *principal;
    EXPECT_EQ(Visibles(), (QStringList{"mnuAñadirComp", "mnuPegarC"}));
    EXPECT_FALSE(p.mnuPegarC->isEnabled());
    Elegir(p.mnuAñadirComp);
    const Nodo motor = v->Arbol().Seleccionado();
    EXPECT_EQ(v->Arbol().Clave(motor), QStringLiteral("Co1"));
    // Adding a node marks the global model modified at once, before anything is saved.
    EXPECT_TRUE(Modelo.Modificado);

    MenuEn(v, motor);
    EXPECT_EQ(p.mnuEliminarC->text(), QStringLiteral("&Eliminar componente"));
    EXPECT_EQ(Visibles(), (QStringList{"mnuInsertarAntesC", "mnuInsertarDespuesC", "mnuEliminarC",
                                       "sepArbolC1", "mnuAñadirSc", "sepArbolC2", "mnuCopiarC",
                                       "mnuPegarC", "sepArbolC3", "mnuRenombrarC"}));
    Elegir(p.mnuAñadirSc);
    const Nodo bloque = v->Arbol().Seleccionado();
    EXPECT_EQ(v->Arbol().Padre(bloque), motor);
    EXPECT_EQ(v->Arbol().Texto(bloque), QStringLiteral("Subcomponente"));

    MenuEn(v, bloque);
    EXPECT_EQ(p.mnuEliminarC->text(), QStringLiteral("&Eliminar subcomponente"));
    EXPECT_EQ(Visibles(), (QStringList{"mnuInsertarAntesC", "mnuInsertarDespuesC", "mnuEliminarC",
                                       "sepArbolC2", "mnuCopiarC", "mnuPegarC", "sepArbolC3",
                                       "mnuRenombrarC"}));
    Elegir(p.mnuCopiarC);
    EXPECT_TRUE(p.mnuPegarC->isEnabled());
    // Un subcomponente copiado no se pega sobre otro subcomponente ni en el primer nivel.
    MenuEn(v, bloque);
    EXPECT_FALSE(p.mnuPegarC->isEnabled());
    MenuEn(v, SinNodo);
    EXPECT_FALSE(p.mnuPegarC->isEnabled());
    MenuEn(v, motor);
    // Pasting onto the component gives it a second child.
    Elegir(p.mnuPegarC);
    EXPECT_EQ(v->Arbol().NumHijos(motor), 2);

    MenuEn(v, motor);
    // Inserting after the component adds a second top-level node, while the selection stays on the
    // component.
    Elegir(p.mnuInsertarDespuesC);
    EXPECT_EQ(v->Arbol().Hijos(SinNodo).size(), 2u);
    EXPECT_EQ(v->Arbol().Seleccionado(), motor);

    // Aceptar saves and closes without asking anything. The entry loses bold and red, and the
    // second subcomponent is stored under key Sc2Co1.
    QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmComponentes>(), nullptr);
    EXPECT_TRUE(principal->mdiArea->subWindowList().isEmpty());
    EXPECT_FALSE(Negrita(2));
    EXPECT_FALSE(Rojo(2));
    EXPECT_EQ(Modelo.NumComponentes, ValorOpcional::DeNumero(2));
    EXPECT_EQ(Modelo.Componentes[1].Nombre, QStringLiteral("Componente"));
    EXPECT_EQ(Modelo.Componentes[1].NumSubcomponentes, 2);
    EXPECT_EQ(Modelo.Componentes[1].Subcomponentes[2].Clave, QStringLiteral("Sc2Co1"));
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

TEST_F(EditoresEnPrincipal, CerrarElMarcoPreguntaYConNoLaOrdenSeDetiene)
{
    frmComponentes *v = AbrirComponentes();
    QMdiSubWindow *marco = principal->mdiArea->subWindowList().value(0);
    ASSERT_NE(marco, nullptr);
    // With No queued, closing the frame is refused and the editor stays open.
    s.mensajes.Responder(Respuesta::No);
    EXPECT_FALSE(marco->close());
    EXPECT_EQ(VentanaCargada<frmComponentes>(), v);
    EXPECT_TRUE(Negrita(2));
    // Descartar un árbol vacío deja la entrada en rojo aunque el modelo no cambie.
    s.mensajes.Responder(Respuesta::Si);
    EXPECT_TRUE(v->Cerrar());
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmComponentes>(), nullptr);
    EXPECT_TRUE(Rojo(2));
    EXPECT_TRUE(Negrita(2));
    // Discarding stores count 0, unlike GuardarArbol on an empty tree, which stores -1. Each of
    // the two close attempts asked one question.
    EXPECT_EQ(Modelo.NumComponentes, ValorOpcional::DeNumero(0));
    EXPECT_EQ(s.mensajes.Pedidos().size(), 2);
}

TEST_F(EditoresEnPrincipal, NoADescartarDetieneLaOrdenNuevo)
{
    // The model starts with one component, Motor, which the editor loads, so after adding Ruedas
    // the tree has two top-level nodes.
    Modelo.NumComponentes = ValorOpcional::DeNumero(1);
    Modelo.Componentes[1].Nombre = QStringLiteral("Motor");
    frmComponentes *v = AbrirComponentes();
    v->AñadirComponente(QStringLiteral("Ruedas"));
    // Sin nada que guardar, la única pregunta es la del editor.
    Modelo.Modificado = false;
    s.mensajes.Responder(Respuesta::No);
    // The editor's question is answered No, so Nuevo stops. The model keeps its single component
    // and the editor stays open with its tree.
    ComandosPrincipal::Nuevo(*principal);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: cerrar componentes"));
    EXPECT_EQ(VentanaCargada<frmComponentes>(), v);
    EXPECT_EQ(Modelo.NumComponentes, ValorOpcional::DeNumero(1));
    EXPECT_EQ(Modelo.Componentes[1].Nombre, QStringLiteral("Motor"));
    EXPECT_EQ(v->Arbol().Hijos(SinNodo).size(), 2u);
}

TEST_F(EditoresEnPrincipal, GuardarArbolMarcaHechoSinCerrar)
{
    frmComponentes *v = AbrirComponentes();
    // Saving an empty tree stores -1 and keeps the entry bold. With one component, saving stores
    // 1, clears bold and leaves the editor open.
    v->GuardarArbol();
    EXPECT_TRUE(Negrita(2));
    EXPECT_EQ(Modelo.NumComponentes, ValorOpcional::DeNumero(-1));
    v->AñadirComponente(QStringLiteral("Motor"));
    v->GuardarArbol();
    EXPECT_FALSE(Negrita(2));
    EXPECT_EQ(Modelo.NumComponentes, ValorOpcional::DeNumero(1));
    EXPECT_EQ(VentanaCargada<frmComponentes>(), v);
}

TEST_F(EditoresEnPrincipal, ListaDeEtapasMarcaSuEntradaDelMenuLateral)
{
    auto *v = new frmEtapas;
    principal->AñadirVentanaHija(v);
    EXPECT_TRUE(Negrita(3));
    // Accepting an empty stage list closes the editor and leaves its entry (index 3) red and bold.
    QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmEtapas>(), nullptr);
    EXPECT_TRUE(principal->mdiArea->subWindowList().isEmpty());
    EXPECT_TRUE(Rojo(3));
    EXPECT_TRUE(Negrita(3));

    v = new frmEtapas;
    principal->AñadirVentanaHija(v);
    v->AgregarEtapa(QStringLiteral("Uso"));
    // With one stage added, accepting clears both marks and stores a stage count of 1.
    QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(Rojo(3));
    EXPECT_FALSE(Negrita(3));
    EXPECT_EQ(Modelo.NumEtapas, ValorOpcional::DeNumero(1));
}
