/*
 * Tests for the component-tree editor, frmComponentes. They drive it with real mouse and key
 * events through QTest, and also through its public handlers, then check the tree control, the two
 * level panels, the shared Modelo and the scripted message service. The fixture opens one shown
 * window per test and holds it in a QPointer, so a window that closes and deletes itself leaves
 * the pointer null. Replies are queued on s.mensajes before the action that asks, and the recorded
 * requests are checked afterwards. Most tests start from the two-component model: Co1
 * "Estructura", with Sc1Co1 "Pilares" and Sc2Co1 "Vigas", and Co2 "Fachada", which has no
 * children.
 */
#include "../ModelosPrueba.h"
#include "ApoyoVentanas.h"
#include "ServiciosGuionados.h"
#include "model/Registros.h"
#include "shell/RegistroVentanas.h"
#include "trees/ImagenesNodo.h"
#include "trees/PanelNivel.h"
#include "trees/frmComponentes.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QDropEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using Mensajes::Respuesta;

namespace {

class VentanaComponentes : public PruebaVentanasLimpia {
protected:
    void TearDown() override
    {
        if (ventana) {
            // Sin preguntas pendientes: se destruye sin pasar por el cierre.
            delete ventana.data();
        }
        // A window that is still registered after deletion would carry over into the next test, so
        // teardown fails on it.
        EXPECT_EQ(VentanaCargada<frmComponentes>(), nullptr);
    }
    // The window must be shown so that visibility, geometry and mouse clicks on the viewport
    // behave as they do for a user.
    frmComponentes *Abrir()
    {
        ventana = new frmComponentes;
        ventana->show();
        return ventana;
    }
    void DosComponentes() { PonerDosComponentes(Modelo); }
    // Returns the centre of the node's row in viewport coordinates. After recording a failure it
    // returns a default point, so the test goes on but its clicks land elsewhere.
    QPoint Punto(Nodo nodo) const
    {
        QTreeWidgetItem *e = ItemDe(nodo);
        if (!e) {
            ADD_FAILURE() << "El nodo " << nodo << " no está en el control";
            return {};
        }
        // Scrolling first keeps the centre inside the visible viewport, where the synthetic click
        // has to land.
        ventana->tvwArbol->scrollToItem(e);
        return ventana->tvwArbol->visualItemRect(e).center();
    }
    // Clic del usuario sobre un nodo del árbol, o sobre su espacio vacío.
    void Pulsar(Nodo nodo, Qt::MouseButton boton = Qt::LeftButton)
    {
        QTreeWidget *t = ventana->tvwArbol;
        // For SinNodo the click goes 5 pixels from the left and 3 above the bottom of the
        // viewport. The tests' trees are short enough that this point lies below the last row, and
        // the click clears the selection.
        const QPoint punto = nodo == SinNodo ? QPoint(5, t->viewport()->height() - 3) : Punto(nodo);
        QTest::mouseClick(t->viewport(), boton, {}, punto);
    }
    void Tecla(int tecla, Qt::KeyboardModifiers modificadores = {})
    {
        // Giving the tree focus first makes the key arrive as it would from a user working in the
        // tree.
        ventana->tvwArbol->setFocus();
        QTest::keyClick(ventana->tvwArbol, static_cast<Qt::Key>(tecla), modificadores);
    }
    // La edición en el sitio que está abierta, o nula.
    QLineEdit *EdicionAbierta() const
    {
        // Only a visible editor counts, because an editor that has just closed can still exist as
        // a hidden child until it is deleted.
        for (QLineEdit *e : ventana->tvwArbol->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
    // F2 sobre el seleccionado, el nombre tecleado en la edición en el sitio e Intro.
    void RenombrarConF2(const QString &nombre)
    {
        Tecla(Qt::Key_F2);
        QLineEdit *edicion = EdicionAbierta();
        ASSERT_NE(edicion, nullptr) << "F2 no abre la edición del nombre";
        // Selecting all makes the typed name replace the old one instead of being inserted into
        // it.
        edicion->selectAll();
        QTest::keyClicks(edicion, nombre);
        QTest::keyClick(edicion, Qt::Key_Return);
        // Processing events lets the committed edit reach the tree and the panels before the
        // caller checks them.
        QApplication::processEvents();
    }
    void Aceptar() { QTest::mouseClick(ventana->cmdAceptar, Qt::LeftButton); }
    // Walks every item in display order and matches on the shown text, so when two nodes share a
    // name the earliest one is returned.
    QTreeWidgetItem *ItemDe(Nodo nodo) const
    {
        QTreeWidget *t = ventana->tvwArbol;
        for (QTreeWidgetItemIterator it(t); *it; ++it) {
            if ((*it)->text(0) == ventana->Arbol().Texto(nodo))
                return *it;
        }
        return nullptr;
    }
    // Keys can change when the editor renumbers, for example after a paste or a delete, so a
    // lookup by key must be repeated after such steps.
    Nodo Clave(const char *clave) { return ventana->Arbol().Buscar(QLatin1String(clave)); }

    // Pedidos accumulates every message request made during the test, and Responder queues the
    // answer for the next one.
    ServiciosDePrueba s;
    QPointer<frmComponentes> ventana;
};

// Teclea en la lista editable de un panel sustituyendo su texto.
void Escribir(QComboBox *lista, const char *texto)
{
    lista->lineEdit()->selectAll();
    QTest::keyClicks(lista->lineEdit(), QString::fromUtf8(texto));
}

} // namespace

TEST_F(VentanaComponentes, ModeloSinComponentesAbreUnArbolVacio)
{
    frmComponentes *v = Abrir();
    EXPECT_EQ(VentanaCargada<frmComponentes>(), v);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Configuración del árbol de opciones"));
    // With no nodes loaded, the key counter starts at zero.
    EXPECT_EQ(v->MaxKey(), 0);
    EXPECT_EQ(v->tvwArbol->topLevelItemCount(), 0);
    for (PanelNivel *p : v->fmeNodos) {
        EXPECT_EQ(p->cbbNodos->count(), 0);
        EXPECT_FALSE(p->cbbNodos->isEnabled());
    }
    EXPECT_EQ(v->Arbol().Seleccionado(), SinNodo);
}

TEST_F(VentanaComponentes, CargaSeleccionaElPrimerComponenteYLlenaLosPaneles)
{
    DosComponentes();
    frmComponentes *v = Abrir();
    // Four loaded nodes put the key counter at 4.
    EXPECT_EQ(v->MaxKey(), 4);
    EXPECT_EQ(v->tvwArbol->currentItem()->text(0), QStringLiteral("Estructura"));
    PanelNivel *p1 = v->fmeNodos[0];
    PanelNivel *p2 = v->fmeNodos[1];
    EXPECT_EQ(p1->title(), QStringLiteral("Componente 1"));
    EXPECT_EQ(p2->title(), QStringLiteral("Subcomponentes del comp. 1"));
    EXPECT_EQ(p1->cbbNodos->currentText(), QStringLiteral("Estructura"));
    // Panel 1 counts the top-level components (2), and panel 2 counts the children of the shown
    // component (2).
    EXPECT_EQ(p1->lblNumNodos->text(), QStringLiteral("2"));
    EXPECT_EQ(p2->cbbNodos->currentText(), QStringLiteral("Pilares"));
    EXPECT_EQ(v->Arbol().Clave(p2->NodoMostrado()), QStringLiteral("Sc1Co1"));
    EXPECT_EQ(p2->lblNumNodos->text(), QStringLiteral("2"));

    // Pulsar en un subcomponente lleva los dos paneles a él.
    Pulsar(Clave("Sc2Co1"));
    EXPECT_EQ(v->Arbol().Seleccionado(), Clave("Sc2Co1"));
    EXPECT_EQ(p1->title(), QStringLiteral("Componente 1"));
    EXPECT_EQ(p2->cbbNodos->currentText(), QStringLiteral("Vigas"));
    // Pulsar en el segundo componente, que no tiene subcomponentes.
    Pulsar(Clave("Co2"));
    EXPECT_EQ(v->Arbol().Seleccionado(), Clave("Co2"));
    EXPECT_EQ(p1->title(), QStringLiteral("Componente 2"));
    EXPECT_EQ(p2->cbbNodos->count(), 0);
    EXPECT_EQ(p2->lblNumNodos->text(), QStringLiteral("0"));
    // Y en el espacio vacío.
    Pulsar(SinNodo);
    EXPECT_EQ(v->Arbol().Seleccionado(), SinNodo);
    EXPECT_EQ(p1->title(), QStringLiteral("Componentes"));
    EXPECT_EQ(p2->title(), QStringLiteral("Subcomponentes"));
    // Sin selección sólo el primer panel deja añadir.
    const struct {
        const char *control;
        bool encendido, esperado;
    } controles[] = {
        {"contador del panel 1", p1->updNodos->isEnabled(), true},
        {"lista del panel 1", p1->cbbNodos->isEnabled(), true},
        {"contador del panel 2", p2->updNodos->isEnabled(), false},
        {"lista del panel 2", p2->cbbNodos->isEnabled(), false},
    };
    for (const auto &c : controles)
        EXPECT_EQ(c.encendido, c.esperado) << c.control;
    // Loading, selecting and clicking never mark the model as modified.
    EXPECT_FALSE(Modelo.Modificado);
}

TEST_F(VentanaComponentes, ComponentesYSubcomponentesLlevanDibujosPropios)
{
    DosComponentes();
    frmComponentes *v = Abrir();
    const QList<QIcon> dibujos = ImagenesComponentes();
    ASSERT_EQ(dibujos.size(), 4);
    auto imagen = [](const QIcon &icono) { return icono.pixmap(16, 16).toImage(); };
    QTreeWidgetItem *estructura = v->tvwArbol->topLevelItem(0);
    EXPECT_EQ(imagen(estructura->icon(0)), imagen(dibujos.at(0)));
    EXPECT_EQ(imagen(estructura->child(0)->icon(0)), imagen(dibujos.at(1)));
    v->AñadirSubcomponente(QStringLiteral("Zapata"));
    EXPECT_EQ(imagen(estructura->child(2)->icon(0)), imagen(dibujos.at(1)));
    // Ninguno se confunde con otro ni con los dibujos del árbol de requerimientos.
    EXPECT_NE(imagen(dibujos.at(0)), imagen(dibujos.at(1)));
    for (const QIcon &requerimiento : ImagenesNodo()) {
        EXPECT_NE(imagen(dibujos.at(0)), imagen(requerimiento));
        EXPECT_NE(imagen(dibujos.at(1)), imagen(requerimiento));
    }
}

TEST_F(VentanaComponentes, ElUsuarioConstruyeElArbolYAlAceptarLoEncuentraEnElModelo)
{
    frmComponentes *v = Abrir();
    // Un componente con el contador del primer panel y su subcomponente con el del segundo.
    v->fmeNodos[0]->updNodos->PulsarArriba();
    EXPECT_EQ(v->Arbol().Clave(v->Arbol().Seleccionado()), QStringLiteral("Co1"));
    EXPECT_EQ(v->fmeNodos[0]->title(), QStringLiteral("Componente 1"));
    EXPECT_TRUE(Modelo.Modificado);
    v->fmeNodos[1]->updNodos->PulsarArriba();
    EXPECT_EQ(v->fmeNodos[1]->lblNumNodos->text(), QStringLiteral("1"));
    // Se renombra escribiendo en la lista del panel y editando en el árbol.
    Escribir(v->fmeNodos[1]->cbbNodos, "Bloque");
    Pulsar(Clave("Co1"));
    RenombrarConF2(QStringLiteral("Motor"));
    EXPECT_EQ(v->fmeNodos[0]->cbbNodos->currentText(), QStringLiteral("Motor"));
    v->AñadirComponente(QStringLiteral("Componente"));
    v->AñadirComponente(QStringLiteral("Borrar"));

    // Las claves del ejemplo: Co5, Sc9 y Co2 en el orden de la colección.
    ArbolNodos &a = v->Arbol();
    // The keys are overwritten in position order so that the renumbering after the delete can be
    // seen: Co5, Sc9, Co2 and the fifth node turn into Co1, Sc2, Co3 once "Borrar" is removed.
    a.CambiarClave(a.EnPosicion(1), QStringLiteral("Co5"));
    a.CambiarClave(a.EnPosicion(2), QStringLiteral("Sc9"));
    a.CambiarClave(a.EnPosicion(3), QStringLiteral("Co2"));
    a.Seleccionar(a.EnPosicion(4));
    v->Eliminar();  // sin hijos: no pregunta, y renumera
    EXPECT_EQ(ClavesEnOrden(a), (QStringList{QStringLiteral("Co1"), QStringLiteral("Sc2"),
                                      QStringLiteral("Co3")}));
    EXPECT_EQ(v->MaxKey(), 3);

    Aceptar();
    // Accepting asks nothing.
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(Modelo.NumComponentes, ValorOpcional::DeNumero(2));
    EXPECT_EQ(Modelo.Componentes[1].Clave, QStringLiteral("Co1"));
    EXPECT_EQ(Modelo.Componentes[1].Nombre, QStringLiteral("Motor"));
    ASSERT_EQ(Modelo.Componentes[1].NumSubcomponentes, 1);
    // The model key of a subcomponent is built from its index and its parent's key (Sc1Co1), not
    // taken from the tree's key Sc2.
    EXPECT_EQ(Modelo.Componentes[1].Subcomponentes[1].Clave, QStringLiteral("Sc1Co1"));
    EXPECT_EQ(Modelo.Componentes[1].Subcomponentes[1].Nombre, QStringLiteral("Bloque"));
    // The model numbers components by position, so the tree's Co3 is saved as Co2.
    EXPECT_EQ(Modelo.Componentes[2].Clave, QStringLiteral("Co2"));
    EXPECT_EQ(Modelo.Componentes[2].Nombre, QStringLiteral("Componente"));
    EXPECT_EQ(Modelo.Componentes[2].NumSubcomponentes, 0);
    // The window closes itself on accept, and processing events lets its deferred deletion
    // unregister it.
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmComponentes>(), nullptr);
}

TEST_F(VentanaComponentes, CerrarPreguntaSiempreYNoDejaLaVentanaAbierta)
{
    DosComponentes();
    frmComponentes *v = Abrir();
    // Aun sin cambios se pregunta.
    s.mensajes.Responder(Respuesta::No);
    // Answering No keeps the window open and registered, and Cerrar reports false.
    EXPECT_FALSE(v->Cerrar());
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    const Mensajes::Peticion &p = s.mensajes.Ultimo();
    EXPECT_EQ(p.texto, QStringLiteral("Está seguro que quiere descartar los cambios realizados en "
                                      "el árbol de componentes?"));
    EXPECT_EQ(p.titulo, QStringLiteral("ORVEX TRAZALVO: cerrar componentes"));
    EXPECT_EQ(p.botones, Mensajes::Botones::SiNo);
    EXPECT_EQ(p.icono, Mensajes::Icono::Pregunta);
    EXPECT_EQ(VentanaCargada<frmComponentes>(), v);
    EXPECT_TRUE(v->isVisible());

    // Tras un cambio, Sí descarta: el modelo conserva lo que tenía.
    Pulsar(Clave("Co2"));
    // Co2 has no children, so Delete removes it without asking; the only questions are the two
    // about closing.
    Tecla(Qt::Key_Delete);
    ASSERT_EQ(v->Arbol().Hijos(SinNodo).size(), 1u);
    s.mensajes.Responder(Respuesta::Si);
    EXPECT_TRUE(v->Cerrar());
    EXPECT_EQ(s.mensajes.Pedidos().size(), 2);
    EXPECT_EQ(VentanaCargada<frmComponentes>(), nullptr);
    // Discarding on close leaves the model's two components untouched, even though one was removed
    // in the tree.
    EXPECT_EQ(Modelo.NumComponentes.Cuenta(), 2);
    EXPECT_EQ(Modelo.Componentes[2].Nombre, QStringLiteral("Fachada"));
    QApplication::processEvents();
    // The window is deleted only once pending events run, which the QPointer then reports as null.
    EXPECT_TRUE(ventana.isNull());
}

TEST_F(VentanaComponentes, AceptarUnArbolVacioLoGuardaComoMenosUno)
{
    DosComponentes();
    frmComponentes *v = Abrir();
    // Only the first Delete asks, because it targets Co1, which has children. The second removes
    // Co2, which has none, so one queued answer is enough.
    s.mensajes.Responder(Respuesta::Si);  // el primer componente tiene subcomponentes
    Tecla(Qt::Key_Delete);
    Tecla(Qt::Key_Delete);
    EXPECT_EQ(v->Arbol().Cantidad(), 0);
    EXPECT_EQ(v->fmeNodos[0]->title(), QStringLiteral("Componentes"));
    Aceptar();
    EXPECT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(Modelo.NumComponentes, ValorOpcional::DeNumero(-1));
    // An empty tree is saved as -1 components with a single default slot at index 1.
    ASSERT_EQ(Modelo.Componentes.Superior(), 1);
    EXPECT_EQ(Modelo.Componentes[1], DatosComponente{});
}

TEST_F(VentanaComponentes, EliminarConHijosPreguntaYConNoSoloMueveLaSeleccion)
{
    DosComponentes();
    frmComponentes *v = Abrir();
    s.mensajes.Responder(Respuesta::No);
    Tecla(Qt::Key_Delete);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: eliminar nodo"));
    EXPECT_EQ(s.mensajes.Ultimo().texto,
              QStringLiteral("El elemento selecionado tiene uno o más subnodos. Está seguro que "
                             "quiere eliminarlo?"));
    // Answering No keeps all four nodes. The selection still moves to Fachada and the model is
    // still marked as modified.
    EXPECT_EQ(v->Arbol().Cantidad(), 4);
    EXPECT_EQ(v->tvwArbol->currentItem()->text(0), QStringLiteral("Fachada"));
    EXPECT_TRUE(Modelo.Modificado);
}

TEST_F(VentanaComponentes, ArrastrarUnSubcomponenteAOtroComponente)
{
    DosComponentes();
    frmComponentes *v = Abrir();
    const Nodo vigas = Clave("Sc2Co1");
    const Nodo fachada = Clave("Co2");
    v->tvwArbol_MouseDown(Punto(vigas));
    v->tvwArbol_DragStart(vigas);
    v->tvwArbol_DragOver(Punto(Clave("Sc1Co1")));
    // A subcomponent dropped on another subcomponent gets no highlight; only a component is a
    // valid target.
    EXPECT_EQ(v->Resaltado(), SinNodo);
    // The model is already marked as modified before anything is dropped.
    EXPECT_TRUE(Modelo.Modificado);
    v->tvwArbol_DragOver(Punto(fachada));
    EXPECT_EQ(v->Resaltado(), fachada);
    v->tvwArbol_DragDrop();
    EXPECT_EQ(v->Resaltado(), SinNodo);
    // The node handle stays valid after reparenting, and Vigas becomes Fachada's first child.
    EXPECT_EQ(v->Arbol().Padre(vigas), fachada);
    EXPECT_EQ(v->tvwArbol->topLevelItem(1)->child(0)->text(0), QStringLiteral("Vigas"));

    // Un componente no se suelta en ningún sitio.
    const Nodo estructura = Clave("Co1");
    v->tvwArbol_MouseDown(Punto(estructura));
    v->tvwArbol_DragStart(estructura);
    v->tvwArbol_DragOver(Punto(fachada));
    // A dragged component highlights nothing, and dropping it keeps it at the top level.
    EXPECT_EQ(v->Resaltado(), SinNodo);
    v->tvwArbol_DragDrop();
    EXPECT_EQ(v->Arbol().Padre(estructura), SinNodo);
}

TEST_F(VentanaComponentes, LosEventosDeArrastreDelControlLleganAlEditor)
{
    DosComponentes();
    frmComponentes *v = Abrir();
    const Nodo pilares = Clave("Sc1Co1");
    const Nodo fachada = Clave("Co2");
    QWidget *zona = v->tvwArbol->viewport();
    EXPECT_TRUE(zona->acceptDrops());
    v->tvwArbol_MouseDown(Punto(pilares));
    v->tvwArbol_DragStart(pilares);
    QMimeData datos;
    // The payload carries the node handle as a decimal number under the editor's own MIME type.
    datos.setData(QStringLiteral("application/x-trazalvo-componente"), QByteArray::number(pilares));
    QDragEnterEvent entrar(Punto(pilares), Qt::MoveAction, &datos, Qt::LeftButton, {});
    QApplication::sendEvent(zona, &entrar);
    EXPECT_TRUE(entrar.isAccepted());
    QDragMoveEvent mover(Punto(fachada), Qt::MoveAction, &datos, Qt::LeftButton, {});
    QApplication::sendEvent(zona, &mover);
    EXPECT_EQ(v->Resaltado(), fachada);
    QDropEvent soltar(QPointF(Punto(fachada)), Qt::MoveAction, &datos, Qt::LeftButton, {});
    QApplication::sendEvent(zona, &soltar);
    EXPECT_EQ(v->Arbol().Padre(pilares), fachada);
    EXPECT_EQ(v->Resaltado(), SinNodo);
    // Lo que no viene del editor no se acepta.
    QMimeData otro;
    otro.setText(QStringLiteral("texto"));
    QDragEnterEvent ajeno(Punto(fachada), Qt::MoveAction, &otro, Qt::LeftButton, {});
    // Ignoring the event beforehand means the final check only reflects what the viewport's
    // handler decided.
    ajeno.ignore();
    QApplication::sendEvent(zona, &ajeno);
    EXPECT_FALSE(ajeno.isAccepted());
}

TEST_F(VentanaComponentes, CopiarYPegarRehaceLosPanelesConLasClavesNuevas)
{
    DosComponentes();
    frmComponentes *v = Abrir();
    const Nodo fachada = Clave("Co2");
    Pulsar(Clave("Sc2Co1"));
    Tecla(Qt::Key_C, Qt::ControlModifier);
    // Copying fills the editor's clipboard tree at level 2 but does not mark the model as
    // modified.
    EXPECT_FALSE(Modelo.Modificado);
    ASSERT_EQ(v->Edicion.NivelCopia(), 2);
    EXPECT_EQ(v->Edicion.Copia.Texto(v->Edicion.Copia.Primero()), QStringLiteral("Vigas"));
    Pulsar(fachada);
    v->Pegar();
    EXPECT_TRUE(Modelo.Modificado);
    // After pasting, the five nodes are renumbered in position order: Co1, its two subcomponents,
    // Fachada at position 4 (so Co4), and the pasted Vigas, which brings the counter to 5.
    EXPECT_EQ(v->MaxKey(), 5);
    EXPECT_EQ(v->Arbol().Clave(fachada), QStringLiteral("Co4"));
    ASSERT_EQ(v->Arbol().NumHijos(fachada), 1);
    EXPECT_EQ(v->Arbol().Texto(v->Arbol().PrimerHijo(fachada)), QStringLiteral("Vigas"));
    // El panel ya no guarda la clave vieja (Co2): escribir en él renombra la fachada.
    EXPECT_EQ(v->Arbol().Clave(v->fmeNodos[0]->NodoMostrado()), QStringLiteral("Co4"));
    Escribir(v->fmeNodos[0]->cbbNodos, "Cubierta");
    // The panel follows the renumbered key, so typing renames Fachada and leaves Estructura alone.
    EXPECT_EQ(v->Arbol().Texto(fachada), QStringLiteral("Cubierta"));
    EXPECT_EQ(v->tvwArbol->topLevelItem(1)->text(0), QStringLiteral("Cubierta"));
    EXPECT_EQ(v->Arbol().Texto(Clave("Co1")), QStringLiteral("Estructura"));
}

TEST_F(VentanaComponentes, ElegirEnUnPanelSeleccionaSinRenombrar)
{
    DosComponentes();
    frmComponentes *v = Abrir();
    QComboBox *lista = v->fmeNodos[0]->cbbNodos;
    // El usuario elige la segunda entrada con la flecha abajo.
    lista->setFocus();
    // Arrow Down moves the list to index 1, which selects Co2 without changing any name.
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(lista->currentIndex(), 1);
    EXPECT_EQ(v->Arbol().Seleccionado(), Clave("Co2"));
    EXPECT_EQ(v->Arbol().Texto(Clave("Co1")), QStringLiteral("Estructura"));
    EXPECT_EQ(v->Arbol().Texto(Clave("Co2")), QStringLiteral("Fachada"));
    EXPECT_FALSE(Modelo.Modificado);
    // Teclear sí renombra, letra a letra, sin marcar el modelo como modificado.
    Escribir(lista, "Piel");
    EXPECT_EQ(v->Arbol().Texto(Clave("Co2")), QStringLiteral("Piel"));
    EXPECT_EQ(v->tvwArbol->topLevelItem(1)->text(0), QStringLiteral("Piel"));
    // Typing in the panel renames the node but, unlike F2, leaves the model flag unset.
    EXPECT_FALSE(Modelo.Modificado);
}

TEST_F(VentanaComponentes, ContadorAbajoQuitaElNodoDelPanelYEnCeroNoQuitaNada)
{
    DosComponentes();
    frmComponentes *v = Abrir();
    Pulsar(Clave("Co2"));
    PanelNivel *p2 = v->fmeNodos[1];
    // The flag is cleared so that only the counter step below can set it again.
    Modelo.Modificado = false;
    p2->updNodos->PulsarAbajo();
    // Stepping down with no subcomponents takes the counter to -1, removes no node and leaves the
    // count label at 0, yet still marks the model as modified.
    EXPECT_EQ(p2->updNodos->value(), -1);
    EXPECT_EQ(p2->lblNumNodos->text(), QStringLiteral("0"));
    EXPECT_FALSE(p2->cbbNodos->isEnabled());
    EXPECT_EQ(v->Arbol().Cantidad(), 4);
    EXPECT_TRUE(Modelo.Modificado);

    Pulsar(Clave("Sc2Co1"));
    // With Vigas selected, stepping down removes a subcomponent: the count falls from 4 to 3 and
    // the selection lands on Pilares.
    p2->updNodos->PulsarAbajo();
    EXPECT_EQ(v->Arbol().Cantidad(), 3);
    EXPECT_EQ(p2->lblNumNodos->text(), QStringLiteral("1"));
    EXPECT_EQ(v->Arbol().Texto(v->Arbol().Seleccionado()), QStringLiteral("Pilares"));
}

TEST_F(VentanaComponentes, TeclasSuprimirYF2MarcanModificado)
{
    DosComponentes();
    frmComponentes *v = Abrir();
    Pulsar(Clave("Co2"));
    ASSERT_FALSE(Modelo.Modificado);
    // F2 abre la edición en el sitio y ya marca el modelo; Escape la deja sin cambiar el nombre.
    Tecla(Qt::Key_F2);
    // Opening the editor with F2 marks the model as modified even when the edit is then cancelled
    // with Escape.
    EXPECT_TRUE(Modelo.Modificado);
    QLineEdit *editor = EdicionAbierta();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(EdicionAbierta(), nullptr);
    EXPECT_EQ(v->Arbol().Texto(Clave("Co2")), QStringLiteral("Fachada"));
    // La edición pone el nombre al terminar con Intro, en el árbol y en el panel.
    RenombrarConF2(QStringLiteral("Cubierta"));
    EXPECT_EQ(v->Arbol().Texto(Clave("Co2")), QStringLiteral("Cubierta"));
    EXPECT_EQ(v->tvwArbol->topLevelItem(1)->text(0), QStringLiteral("Cubierta"));
    EXPECT_EQ(v->fmeNodos[0]->cbbNodos->currentText(), QStringLiteral("Cubierta"));
    // Supr quita el seleccionado (sin hijos: sin pregunta) y marca el modelo.
    Modelo.Modificado = false;
    Tecla(Qt::Key_Delete);
    EXPECT_TRUE(Modelo.Modificado);
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(NombresHijos(v->Arbol(), SinNodo), QStringList{QStringLiteral("Estructura")});
    EXPECT_EQ(v->tvwArbol->topLevelItemCount(), 1);
    // Otras teclas no tocan nada.
    Modelo.Modificado = false;
    for (int tecla : {Qt::Key_Insert, Qt::Key_A})
        Tecla(tecla);
    EXPECT_FALSE(Modelo.Modificado);
    // Insert and A leave the three remaining nodes as they are.
    EXPECT_EQ(v->Arbol().Cantidad(), 3);
}

TEST_F(VentanaComponentes, TrasImportarUnaPlantillaLasClavesNuevasNoChocan)
{
    frmComponentes *v = Abrir();
    v->AñadirComponente(QStringLiteral("Propio"));
    // One node added to the empty tree gives key 1.
    EXPECT_EQ(v->MaxKey(), 1);
    DosComponentes();
    v->RellenarDesdeModelo();
    // Refilling from the model replaces the tree with the two-component template but keeps the
    // counter at 1. New nodes still get distinct keys: 4 loaded plus 2 added makes 6.
    EXPECT_EQ(v->MaxKey(), 1);
    EXPECT_EQ(v->tvwArbol->topLevelItemCount(), 2);
    EXPECT_EQ(v->fmeNodos[0]->cbbNodos->currentText(), QStringLiteral("Estructura"));
    v->AñadirComponente(QStringLiteral("Nuevo"));
    v->AñadirSubcomponente(QStringLiteral("Nueva pieza"));
    EXPECT_EQ(v->Arbol().Cantidad(), 6);
    EXPECT_EQ(v->tvwArbol->topLevelItemCount(), 3);
    EXPECT_EQ(v->tvwArbol->topLevelItem(2)->child(0)->text(0), QStringLiteral("Nueva pieza"));
}

TEST_F(VentanaComponentes, TamañoMinimo)
{
    frmComponentes *v = Abrir();
    // The minimum size clamps a resize below 600 by 420.
    v->resize(300, 200);
    EXPECT_GE(v->width(), 600);
    EXPECT_GE(v->height(), 420);
    v->resize(620, 420);
    // 9300 twips de ancho: el árbol acaba 60 antes de los paneles, que empiezan en 4365.
    EXPECT_EQ(v->tvwArbol->geometry(), QRect(32, 10, 255, 311));
}

// Un nombre pegado con un carácter que el archivo no puede guardar: el carácter no entra en la
// edición en el sitio, un aviso lo nombra y el resto queda como nombre del componente.
TEST_F(VentanaComponentes, F2ConUnCaracterQueElArchivoNoPuedeGuardar)
{
    DosComponentes();
    frmComponentes *v = Abrir();
    Pulsar(Clave("Co2"));
    Tecla(Qt::Key_F2);
    QLineEdit *edicion = EdicionAbierta();
    ASSERT_NE(edicion, nullptr);
    // Ctrl+A selects the old name so that the pasted text replaces it.
    QTest::keyClick(edicion, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("Fachada ventilada → norte"));
    // The answer is queued for the warning that the rejected character triggers.
    s.mensajes.Responder(Respuesta::Aceptar);
    QTest::keyClick(edicion, Qt::Key_V, Qt::ControlModifier);
    // The arrow is dropped from the pasted text, which leaves two spaces between the surrounding
    // words.
    EXPECT_EQ(edicion->text().toStdString(), "Fachada ventilada  norte");
    QTest::keyClick(edicion, Qt::Key_Return);
    // El aviso sale cuando la edición ya terminó.
    for (int i = 0; i < 50 && s.mensajes.Pedidos().isEmpty(); ++i)
        QApplication::processEvents();
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto.toStdString(),
              "El carácter \"→\" (U+2192) no se puede guardar en los archivos del modelo y no se ha escrito.");
    EXPECT_EQ(s.mensajes.Ultimo().titulo.toStdString(), "ORVEX TRAZALVO: carácter no válido");
    EXPECT_EQ(v->Arbol().Texto(Clave("Co2")).toStdString(), "Fachada ventilada  norte");
    Aceptar();
    // The shortened name is what reaches the model on accept.
    EXPECT_EQ(Modelo.Componentes[2].Nombre.toStdString(), "Fachada ventilada  norte");
}
