#include "ModelosPrueba.h"
#include "ApoyoVentanas.h"
#include "ServiciosGuionados.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"
#include "trees/PanelNivel.h"
#include "trees/VistasModelo.h"
#include "trees/frmRequerimientos.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using R = Mensajes::Respuesta;

class VentanaRequerimientos : public PruebaVentanasLimpia {
protected:
    void SetUp() override
    {
        principal = std::make_unique<frmPrincipal>();
        principal->show();
        editor = frmRequerimientos::Abrir();
        ASSERT_EQ(VentanaCargada<frmRequerimientos>(), editor);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Lo que quede sin cerrar se descarta sin preguntas.
        if (VentanaCargada<frmRequerimientos>())
            VentanaCargada<frmRequerimientos>()->Editor.SinCambios = true;
        // Las ventanas hijas se cierran antes que la principal, que al destruirse no las espera.
        principal->mdiArea->closeAllSubWindows();
        QApplication::processEvents();
        principal.reset();
        EXPECT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
    }

    ArbolNodos &Arbol() { return editor->Arbol(); }
    Nodo Hijo(Nodo padre, int i) { return Arbol().Hijos(padre).at(static_cast<size_t>(i)); }
    Nodo Raiz() { return Arbol().Primero(); }

    // Clic derecho sobre un nodo (o sobre el espacio vacío del árbol) y el menú que se abre.
    void MenuEn(Nodo nodo)
    {
        QTreeWidget *t = editor->tvwArbol;
        QPoint punto(5, t->viewport()->height() - 3);
        if (nodo != SinNodo) {
            QTreeWidgetItem *e = editor->Elemento(nodo);
            ASSERT_NE(e, nullptr);
            t->scrollToItem(e);
            punto = t->visualItemRect(e).center();
        }
        QTest::mouseClick(t->viewport(), Qt::RightButton, {}, punto);
        ASSERT_EQ(Arbol().Seleccionado(), nodo);
        ASSERT_TRUE(principal->mnuArbolR->isVisible());
    }
    void Elegir(QAction *accion)
    {
        ASSERT_TRUE(accion->isVisible());
        ASSERT_TRUE(accion->isEnabled());
        principal->mnuArbolR->hide();
        accion->trigger();
    }

    ServiciosDePrueba servicios;
    std::unique_ptr<frmPrincipal> principal;
    frmRequerimientos *editor = nullptr;
};

} // namespace

TEST_F(VentanaRequerimientos, AbreConLaRaizSolaSeleccionada)
{
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Configuración del árbol de requerimientos"));
    EXPECT_TRUE(editor->Cargado);
    EXPECT_FALSE(principal->pctFondo->isVisible());
    EXPECT_TRUE(principal->lblMenu[1]->font().bold());
    ASSERT_EQ(editor->tvwArbol->topLevelItemCount(), 1);
    EXPECT_EQ(editor->tvwArbol->currentItem()->text(0), QStringLiteral("Modelo "));
    EXPECT_FALSE(editor->fmeNodos[2]->isVisible());
    EXPECT_FALSE(editor->cmdFuncion->isEnabled());
}

TEST_F(VentanaRequerimientos, ElTecladoAbreElMenuDelNodoYPulsaAceptar)
{
    MenuEn(Raiz());
    Elegir(principal->mnuAñadirR);
    const Nodo r1 = Hijo(Raiz(), 0);
    QTreeWidget *t = editor->tvwArbol;
    t->setFocus();
    // La tecla de menú y Mayúsculas+F10 abren el menú del nodo elegido, junto a él.
    struct Tecla {
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        const char *nombre;
    };
    for (const Tecla &k : {Tecla{Qt::Key_Menu, Qt::NoModifier, "menú"},
                           Tecla{Qt::Key_F10, Qt::ShiftModifier, "Mayúsculas+F10"}}) {
        SCOPED_TRACE(k.nombre);
        QTest::keyClick(t, k.tecla, k.mods);
        ASSERT_TRUE(principal->mnuArbolR->isVisible());
        EXPECT_EQ(Arbol().Seleccionado(), r1);
        EXPECT_EQ(principal->mnuEliminar->text(), QStringLiteral("&Eliminar requerimiento"));
        EXPECT_TRUE(principal->mnuAñadirC->isVisible());
        const QRect caja = t->visualItemRect(editor->Elemento(r1));
        const QRect nodo(t->viewport()->mapToGlobal(caja.topLeft()), caja.size());
        EXPECT_TRUE(nodo.contains(principal->mnuArbolR->pos()));
        principal->mnuArbolR->hide();
    }
    // F10 solo no es la tecla del menú.
    QTest::keyClick(t, Qt::Key_F10);
    EXPECT_FALSE(principal->mnuArbolR->isVisible());

    // Intro sobre "Aceptar" con el foco lo pulsa: el editor guarda y se cierra.
    editor->cmdAceptar->setFocus();
    QTest::keyClick(editor->cmdAceptar, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_EQ(Modelo.NumRequerimientos.Numero(), 1);
}

TEST_F(VentanaRequerimientos, ElUsuarioConstruyeElArbolConElMenuContextual)
{
    // La raíz ofrece añadir requerimientos, copiar, pegar (sin copia, apagado) y renombrar.
    MenuEn(Raiz());
    EXPECT_FALSE(principal->mnuInsertarAntes->isVisible());
    EXPECT_FALSE(principal->mnuEliminar->isVisible());
    EXPECT_FALSE(principal->mnuPegar->isEnabled());
    Elegir(principal->mnuAñadirR);
    const Nodo r1 = Hijo(Raiz(), 0);
    EXPECT_EQ(Arbol().Texto(r1), QStringLiteral("Requerimiento"));
    EXPECT_EQ(Arbol().Seleccionado(), r1);

    MenuEn(r1);
    EXPECT_EQ(principal->mnuEliminar->text(), QStringLiteral("&Eliminar requerimiento"));
    EXPECT_FALSE(principal->mnuAñadirR->isVisible());
    Elegir(principal->mnuAñadirC);
    MenuEn(r1);
    Elegir(principal->mnuAñadirC);
    const Nodo c1 = Hijo(r1, 0);
    const Nodo c2 = Hijo(r1, 1);

    // Sin subcriterios permitidos, un criterio sólo ofrece indicadores.
    MenuEn(c1);
    EXPECT_FALSE(principal->mnuAñadirS->isVisible());
    Elegir(principal->mnuAñadirI);
    const Nodo i1 = Hijo(c1, 0);
    MenuEn(i1);
    EXPECT_FALSE(principal->sepArbolR1->isVisible());
    EXPECT_FALSE(principal->mnuAñadirI->isVisible());
    Elegir(principal->mnuInsertarDespues);
    EXPECT_EQ(Arbol().Seleccionado(), i1);
    MenuEn(c2);
    Elegir(principal->mnuInsertarAntes);
    EXPECT_EQ(Arbol().NumHijos(r1), 3);

    // Renombrar en el sitio, como lo haría el usuario.
    MenuEn(c1);
    Elegir(principal->mnuRenombrar);
    auto *edicion = editor->tvwArbol->findChild<QLineEdit *>();
    ASSERT_NE(edicion, nullptr);
    edicion->selectAll();
    QTest::keyClicks(edicion, QStringLiteral("Seguridad"));
    QTest::keyClick(edicion, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Arbol().Texto(c1), QStringLiteral("Seguridad"));

    // Copiar el criterio y pegarlo en el requerimiento.
    MenuEn(c1);
    Elegir(principal->mnuCopiar);
    MenuEn(c1);
    EXPECT_FALSE(principal->mnuPegar->isEnabled());   // un criterio no va dentro de un criterio
    principal->mnuArbolR->hide();
    MenuEn(r1);
    Elegir(principal->mnuPegar);
    ASSERT_EQ(Arbol().NumHijos(r1), 4);
    EXPECT_EQ(Arbol().NumHijos(Hijo(r1, 3)), 2);

    // Borrar el criterio del medio (sin hijos: sin pregunta) y el pegado (con hijos: pregunta).
    MenuEn(Hijo(r1, 1));
    Elegir(principal->mnuEliminar);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    servicios.mensajes.Responder(R::Si);
    MenuEn(Hijo(r1, 2));
    Elegir(principal->mnuEliminar);
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: eliminar nodo"));
    ASSERT_EQ(Arbol().NumHijos(r1), 2);

    // Copiar el requerimiento y pegarlo sobre el espacio vacío: va bajo la raíz, el último.
    MenuEn(r1);
    Elegir(principal->mnuCopiar);
    MenuEn(SinNodo);
    EXPECT_TRUE(principal->mnuAñadirR->isVisible());
    EXPECT_FALSE(principal->mnuCopiar->isVisible());
    Elegir(principal->mnuPegar);
    EXPECT_EQ(Arbol().NumHijos(Raiz()), 2);
    EXPECT_EQ(editor->tvwArbol->topLevelItemCount(), 1);
    EXPECT_EQ(editor->tvwArbol->topLevelItem(0)->childCount(), 2);

    // Aceptar escribe el árbol en el modelo y cierra sin preguntar.
    QTest::mouseClick(editor->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_EQ(servicios.mensajes.Pedidos().size(), 1);
    EXPECT_FALSE(principal->lblMenu[1]->font().bold());
    ASSERT_EQ(Modelo.NumRequerimientos.Cuenta(), 2);
    for (int r = 1; r <= 2; ++r) {
        const DatosRequerimiento &req = Modelo.Requerimientos[r];
        EXPECT_EQ(req.Nombre, QStringLiteral("Requerimiento"));
        ASSERT_EQ(req.NumCriterios.Cuenta(), 2);
        EXPECT_EQ(req.Criterios[1].Nombre, QStringLiteral("Seguridad"));
        EXPECT_EQ(req.Criterios[1].NumIndicadores.Cuenta(), 2);
        EXPECT_EQ(req.Criterios[1].Indicadores[2].Nombre, QStringLiteral("Indicador"));
        EXPECT_EQ(req.Criterios[2].NumIndicadores.Cuenta(), 0);
        EXPECT_EQ(req.Criterios[2].Codigo, QStringLiteral("R%1C2").arg(r));
    }
    // Lo aceptado es un cambio del modelo: Nuevo, Abrir y Salir preguntarán antes de perderlo.
    EXPECT_TRUE(Modelo.Modificado);
}

TEST_F(VentanaRequerimientos, CerrarConCambiosPreguntaAntesDeDescartar)
{
    auto *marco = qobject_cast<QMdiSubWindow *>(editor->parentWidget());
    ASSERT_NE(marco, nullptr);
    editor->AñadirRequerimiento(QStringLiteral("Requerimiento"));
    servicios.mensajes.Responder(R::No);
    marco->close();
    QApplication::processEvents();
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(servicios.mensajes.Ultimo().texto,
              QStringLiteral("Está seguro que quiere descartar los cambios realizados en el árbol de requerimientos?"));
    EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: cerrar requerimientos"));
    ASSERT_EQ(VentanaCargada<frmRequerimientos>(), editor);

    servicios.mensajes.Responder(R::Si);
    marco->close();
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_EQ(Modelo.NumRequerimientos.Cuenta(), 0);
    // El menú lateral queda según el árbol descartado.
    EXPECT_FALSE(principal->lblMenu[1]->font().bold());

    // Sin cambios se cierra sin preguntar; con la raíz sola queda pendiente (rojo y negrita).
    editor = frmRequerimientos::Abrir();
    servicios.mensajes.Olvidar();
    qobject_cast<QMdiSubWindow *>(editor->parentWidget())->close();
    QApplication::processEvents();
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_TRUE(principal->lblMenu[1]->font().bold());
}

TEST_F(VentanaRequerimientos, TeclasDelArbol)
{
    editor->AñadirRequerimiento(QStringLiteral("Requerimiento"));
    const Nodo r1 = Hijo(Raiz(), 0);
    editor->tvwArbol->setFocus();
    // Supr sobre la raíz no hace nada.
    Arbol().Seleccionar(Raiz());
    QTest::keyClick(editor->tvwArbol, Qt::Key_Delete);
    EXPECT_EQ(Arbol().NumHijos(Raiz()), 1);
    Arbol().Seleccionar(r1);
    QTest::keyClick(editor->tvwArbol, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(principal->mnuPegar->isEnabled());
    QTest::keyClick(editor->tvwArbol, Qt::Key_Delete);
    EXPECT_EQ(Arbol().NumHijos(Raiz()), 0);
}

TEST_F(VentanaRequerimientos, NivelDeSubcriteriosSeEnciendeYSeApaga)
{
    NavegacionPrincipal::Instalar(principal.get());
    editor->AñadirRequerimiento(QStringLiteral("Requerimiento"));
    editor->AñadirCriterio(QStringLiteral("Criterio"));
    const Nodo criterio = Arbol().Seleccionado();

    servicios.mensajes.Responder(R::Si);
    principal->mnuPermitirSubcriterios->trigger();
    QApplication::processEvents();
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: permitir subcriterios"));
    EXPECT_TRUE(Modelo.PermitirSubcriterios);
    EXPECT_TRUE(editor->fmeNodos[2]->isVisible());

    // Dos subcriterios con dos indicadores cada uno, escritos en el modelo.
    for (const char *nombre : {"S1", "S2"}) {
        Arbol().Seleccionar(criterio);
        editor->AñadirSubcriterio(QString::fromUtf8(nombre));
        const Nodo sub = Arbol().Seleccionado();
        for (int i = 1; i <= 2; ++i) {
            Arbol().Seleccionar(sub);
            editor->AñadirIndicador(QString::fromUtf8(nombre) + QStringLiteral("I%1").arg(i));
        }
    }
    editor->LlamaLlenarRequerimientos();

    // Apagar pregunta porque el modelo tiene subcriterios; No lo deja todo como estaba.
    servicios.mensajes.Olvidar();
    servicios.mensajes.Responder(R::No);
    principal->mnuPermitirSubcriterios->trigger();
    QApplication::processEvents();
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: eliminar subcriterios"));
    EXPECT_TRUE(Modelo.PermitirSubcriterios);
    EXPECT_EQ(NombresHijos(Arbol(), criterio), QStringList({"S1", "S2"}));

    // Sí sube los indicadores en su orden, en el modelo y en el editor, sin pesos en el grupo nuevo.
    servicios.mensajes.Responder(R::Si);
    principal->mnuPermitirSubcriterios->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(Modelo.PermitirSubcriterios);
    EXPECT_FALSE(principal->mnuPermitirSubcriterios->isChecked());
    EXPECT_FALSE(editor->fmeNodos[2]->isVisible());
    EXPECT_TRUE(Modelo.Modificado);
    const QStringList orden{"S1I1", "S1I2", "S2I1", "S2I2"};
    EXPECT_EQ(NombresHijos(Arbol(), criterio), orden);
    const DatosCriterio &cri = Modelo.Requerimientos[1].Criterios[1];
    ASSERT_EQ(cri.NumIndicadores.Cuenta(), 4);
    EXPECT_EQ(cri.NumSubcriterios.Cuenta(), 0);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(cri.Indicadores[k].Nombre, orden.at(k - 1));
        EXPECT_EQ(cri.Indicadores[k].FilaSaaty.Tamano(), 4);
    }
    // Al aceptar, el editor escribe el mismo orden.
    QTest::mouseClick(editor->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Modelo.Requerimientos[1].Criterios[1].Indicadores[4].Nombre, QStringLiteral("S2I2"));
}
