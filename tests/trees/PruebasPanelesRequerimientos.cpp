#include "ModelosPrueba.h"
#include "ApoyoVentanas.h"
#include "ServiciosGuionados.h"
#include "CarpetaTemporal.h"
#include "model/ArchivoModelo.h"
#include "shell/Configuracion.h"
#include "shell/Pantalla.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"
#include "trees/DisposicionRequerimientos.h"
#include "trees/PanelNivel.h"
#include "trees/frmRequerimientos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTextCursor>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using R = Mensajes::Respuesta;

// El editor abierto sobre un modelo de dos requerimientos de tres criterios con dos indicadores.
class PanelesVentana : public PruebaVentanasLimpia {
protected:
    void SetUp() override
    {
        Modelo = ModeloRegular(2, 3, 2);
        principal = std::make_unique<frmPrincipal>();
        principal->show();
        editor = frmRequerimientos::Abrir();
        ASSERT_EQ(VentanaCargada<frmRequerimientos>(), editor);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (VentanaCargada<frmRequerimientos>())
            VentanaCargada<frmRequerimientos>()->Editor.SinCambios = true;
        principal->mdiArea->closeAllSubWindows();
        QApplication::processEvents();
        principal.reset();
    }

    ArbolNodos &Arbol() { return editor->Arbol(); }
    // Nodos por el nombre que les da el modelo de prueba ("R2", "R2C3", "R2C3I1").
    Nodo N(const QString &nombre)
    {
        for (int i = 1; i <= Arbol().Cantidad(); ++i) {
            if (Arbol().Texto(Arbol().EnPosicion(i)) == nombre)
                return Arbol().EnPosicion(i);
        }
        return SinNodo;
    }
    PanelNivel *P(int nivel) { return editor->fmeNodos[nivel - 1]; }
    QStringList Entradas(int nivel)
    {
        QStringList e;
        for (int k = 0; k < P(nivel)->cbbNodos->count(); ++k)
            e << P(nivel)->cbbNodos->itemText(k);
        return e;
    }
    QPoint Centro(Nodo nodo)
    {
        QTreeWidgetItem *e = editor->Elemento(nodo);
        editor->tvwArbol->scrollToItem(e);
        return editor->tvwArbol->visualItemRect(e).center();
    }
    void Clic(Nodo nodo) { QTest::mouseClick(editor->tvwArbol->viewport(), Qt::LeftButton, {}, Centro(nodo)); }
    void Escribir(int nivel, const QString &texto)
    {
        QLineEdit *linea = P(nivel)->cbbNodos->lineEdit();
        linea->selectAll();
        QTest::keyClicks(linea, texto);
    }
    const DatosNodo &Dato(const QString &nombre) { return *editor->Editor.Dato(N(nombre)); }
    // F2 sobre el árbol y la edición en el sitio que abre, con su texto seleccionado.
    QLineEdit *EditarConF2()
    {
        QTest::keyClick(editor->tvwArbol, Qt::Key_F2);
        QLineEdit *edicion = nullptr;
        for (QLineEdit *l : editor->tvwArbol->findChildren<QLineEdit *>()) {
            if (l->isVisible())
                edicion = l;
        }
        EXPECT_NE(edicion, nullptr);
        if (edicion)
            edicion->selectAll();
        return edicion;
    }

    ServiciosDePrueba servicios;
    std::unique_ptr<frmPrincipal> principal;
    frmRequerimientos *editor = nullptr;
};

} // namespace

TEST_F(PanelesVentana, SeleccionarUnCriterioMuestraSuCamino)
{
    // Al abrir, la raíz: paneles vacíos, sólo el contador de requerimientos encendido.
    for (int nivel = 1; nivel <= 4; ++nivel) {
        EXPECT_EQ(P(nivel)->cbbNodos->count(), 0);
        EXPECT_EQ(P(nivel)->lblNumNodos->text(), QStringLiteral("0"));
        EXPECT_EQ(P(nivel)->updNodos->isEnabled(), nivel == 1);
    }
    EXPECT_TRUE(P(1)->cbbNodos->isEnabled());
    EXPECT_EQ(P(1)->Titulo(), QStringLiteral("Requerimientos"));

    Clic(N("R2C2"));
    EXPECT_EQ(Arbol().Seleccionado(), N("R2C2"));
    EXPECT_EQ(Entradas(1), QStringList({"R1", "R2"}));
    EXPECT_EQ(P(1)->cbbNodos->currentText(), QStringLiteral("R2"));
    EXPECT_EQ(Entradas(2), QStringList({"R2C1", "R2C2", "R2C3"}));
    EXPECT_EQ(P(2)->cbbNodos->currentText(), QStringLiteral("R2C2"));
    EXPECT_EQ(P(2)->NodoMostrado(), N("R2C2"));
    EXPECT_EQ(Entradas(3), QStringList());
    EXPECT_EQ(Entradas(4), QStringList({"R2C2I1", "R2C2I2"}));
    EXPECT_EQ(P(4)->cbbNodos->currentText(), QStringLiteral("R2C2I1"));
    const QStringList cifras{P(1)->lblNumNodos->text(), P(2)->lblNumNodos->text(), P(3)->lblNumNodos->text(),
                             P(4)->lblNumNodos->text()};
    EXPECT_EQ(cifras, QStringList({"2", "3", "0", "2"}));
    EXPECT_EQ(P(1)->Titulo(), QStringLiteral("Requerimiento 2"));
    EXPECT_EQ(P(2)->Titulo(), QStringLiteral("Criterios del requerimiento 2"));
    EXPECT_EQ(P(3)->Titulo(), QStringLiteral("Subcriterios"));
    EXPECT_EQ(P(4)->Titulo(), QStringLiteral("Indicadores del criterio 2"));
    EXPECT_TRUE(P(3)->cbbNodos->lineEdit()->isReadOnly());
    EXPECT_FALSE(P(2)->cbbNodos->lineEdit()->isReadOnly());
    EXPECT_FALSE(editor->cmdFuncion->isEnabled());
    EXPECT_EQ(editor->txtDescripcion->toPlainText(), QStringLiteral("Descripción de R2C2"));

    // Con las flechas del teclado los paneles siguen al nodo.
    editor->tvwArbol->setFocus();
    QTest::keyClick(editor->tvwArbol, Qt::Key_Down);
    EXPECT_EQ(Arbol().Seleccionado(), N("R2C2I1"));
    EXPECT_EQ(editor->Editor.TipoNodoSeleccionado, 4);
    // En un indicador el botón de la función de valor se ofrece; sin editor de funciones de
    // valor registrado, no.
    EXPECT_TRUE(editor->cmdFuncion->isEnabled());
    Registro().Quitar(IdVentana::FuncionValor);
    editor->ActualizarCombos(Arbol().Seleccionado());
    EXPECT_FALSE(editor->cmdFuncion->isEnabled());
    EXPECT_EQ(P(4)->Titulo(), QStringLiteral("Indicadores del criterio 2"));
}

TEST_F(PanelesVentana, EscribirEnUnPanelRenombraSoloElNodoMostrado)
{
    Clic(N("R2C2I1"));
    // Teclear en el panel de requerimientos renombra R2 letra a letra y lo selecciona.
    Escribir(1, QStringLiteral("Coste"));
    const Nodo r2 = N("Coste");
    ASSERT_NE(r2, SinNodo);
    EXPECT_EQ(Arbol().Seleccionado(), r2);
    EXPECT_EQ(editor->Elemento(r2)->text(0), QStringLiteral("Coste"));
    EXPECT_EQ(P(4)->cbbNodos->currentText(), QStringLiteral("R2C2I1"));   // los paneles no se rehacen
    EXPECT_FALSE(editor->SinCambios());

    // Con la lista cerrada, la flecha cambia la entrada que se ve sin elegirla en el árbol; lo
    // que se escriba después va al nodo que se ve, R1.
    QTest::keyClick(P(1)->cbbNodos, Qt::Key_Up);
    EXPECT_EQ(P(1)->cbbNodos->currentText(), QStringLiteral("R1"));
    EXPECT_EQ(Arbol().Seleccionado(), r2);
    Escribir(1, QStringLiteral("Plazo"));
    EXPECT_EQ(Arbol().Texto(r2), QStringLiteral("Coste"));
    EXPECT_NE(N("Plazo"), SinNodo);

    // Un nombre vacío no se acepta.
    P(1)->cbbNodos->lineEdit()->selectAll();
    QTest::keyClick(P(1)->cbbNodos->lineEdit(), Qt::Key_Backspace);
    EXPECT_NE(N("Plazo"), SinNodo);

    // La descripción va al nodo que el cuadro muestra, aunque la selección se haya movido.
    EXPECT_EQ(editor->NodoDescripcion(), N("R2C2I1"));
    editor->txtDescripcion->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->txtDescripcion, QStringLiteral("!"));
    EXPECT_EQ(Dato("R2C2I1").Descripcion, QStringLiteral("Descripción de R2C2I1!"));
    EXPECT_EQ(Dato("Plazo").Descripcion, QStringLiteral("Descripción de R1"));

    // Un nodo que ya no está no recibe nada, ni el nombre ni la descripción.
    const int etiqueta = Arbol().Etiqueta(N("R2C2I1"));
    const QStringList antes = NombresHijos(Arbol(), N("Coste"));
    Arbol().Quitar(N("R2C2"));
    Escribir(2, QStringLiteral("Fantasma"));
    EXPECT_EQ(N("Fantasma"), SinNodo);
    EXPECT_EQ(NombresHijos(Arbol(), N("Coste")), QStringList({antes.at(0), antes.at(2)}));
    QTest::keyClicks(editor->txtDescripcion, QStringLiteral("?"));
    EXPECT_EQ(DatosNodos[etiqueta].Descripcion, QStringLiteral("Descripción de R2C2I1!"));
}

TEST_F(PanelesVentana, ElegirEnLaListaAbiertaSeleccionaEnElArbol)
{
    Clic(N("R1C3"));
    P(2)->cbbNodos->showPopup();
    EXPECT_EQ(P(2)->cbbNodos->Etiqueta, QStringLiteral("Usuario"));
    // En la lista abierta, el usuario sube a la primera entrada y la elige con Intro.
    QAbstractItemView *lista = P(2)->cbbNodos->view();
    ASSERT_TRUE(lista->isVisible());
    QTest::keyClick(lista, Qt::Key_Home);
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(P(2)->cbbNodos->Etiqueta, QStringLiteral("Auto"));
    EXPECT_EQ(Arbol().Seleccionado(), N("R1C1"));
    // Los paneles no se rehacen con la elección.
    EXPECT_EQ(P(4)->cbbNodos->currentText(), QStringLiteral("R1C3I1"));
}

// El botón de la función de valor sigue al nodo resaltado en el árbol, también cuando lo elige
// una lista de nivel y los paneles siguen mostrando el camino de antes.
TEST_F(PanelesVentana, ElBotonDeLaFuncionSigueAlNodoElegidoEnUnaLista)
{
    const auto elegir = [this](int nivel, int fila) {
        P(nivel)->cbbNodos->showPopup();
        QAbstractItemView *lista = P(nivel)->cbbNodos->view();
        ASSERT_TRUE(lista->isVisible());
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < fila; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Return);
        ASSERT_FALSE(lista->isVisible());
    };
    struct Paso {
        const char *que;
        int nivel;
        int fila;
        const char *resaltado;
    };
    const Paso pasos[] = {
        {"un criterio", 2, 0, "R1C1"},
        {"un indicador", 4, 1, "R1C3I2"},
        {"un requerimiento", 1, 1, "R2"},
        {"otra vez un indicador", 4, 0, "R1C3I1"},
    };
    Clic(N("R1C3I1"));
    EXPECT_TRUE(editor->cmdFuncion->isEnabled());
    for (const Paso &p : pasos) {
        SCOPED_TRACE(p.que);
        elegir(p.nivel, p.fila);
        EXPECT_EQ(Arbol().Seleccionado(), N(QString::fromLatin1(p.resaltado)));
        EXPECT_EQ(editor->cmdFuncion->isEnabled(), p.nivel == 4);
        // Los paneles no se rehacen con la elección.
        EXPECT_EQ(P(4)->cbbNodos->count(), 2);
    }
    // Escribir el nombre de un requerimiento también lo resalta: el botón se apaga.
    Escribir(1, QStringLiteral("Coste"));
    EXPECT_EQ(Arbol().Seleccionado(), N("Coste"));
    EXPECT_FALSE(editor->cmdFuncion->isEnabled());
}

// Un nombre escrito con blancos delante o detrás se acepta sin ellos, como lo leería el archivo:
// lo que se guarda es lo que se vuelve a abrir.
TEST_F(PanelesVentana, LosNombresSeAceptanSinBlancosEnLosExtremos)
{
    CarpetaProgramaTemporal carpeta;
    Clic(N("R2C2I1"));
    Escribir(1, QStringLiteral("  Coste total  "));
    EXPECT_EQ(Arbol().Texto(Arbol().Seleccionado()), QStringLiteral("Coste total"));
    EXPECT_EQ(editor->Elemento(Arbol().Seleccionado())->text(0), QStringLiteral("Coste total"));

    // En el árbol, con F2.
    Clic(N("R1C2"));
    editor->tvwArbol->setFocus();
    QLineEdit *edicion = EditarConF2();
    ASSERT_NE(edicion, nullptr);
    QTest::keyClicks(edicion, QStringLiteral(" Plazo "));
    QTest::keyClick(edicion, Qt::Key_Return);
    QApplication::processEvents();
    const Nodo plazo = N("Plazo");
    ASSERT_NE(plazo, SinNodo);
    EXPECT_EQ(editor->Elemento(plazo)->text(0), QStringLiteral("Plazo"));

    // Aceptar, guardar y volver a abrir: los mismos nombres.
    QTest::mouseClick(editor->cmdAceptar, Qt::LeftButton);
    const QString ruta = carpeta.Raiz() + QStringLiteral("/nombres.zvm");
    Modelo.RutaArchivo = ruta;
    ASSERT_TRUE(GuardarModelo(Modelo, ruta));
    const QStringList guardados{Modelo.Requerimientos[2].Nombre, Modelo.Requerimientos[1].Criterios[2].Nombre};
    EXPECT_EQ(guardados, (QStringList{"Coste total", "Plazo"}));
    DatosModelo leido;
    PrepararModeloVacio(leido);
    ASSERT_EQ(CargarModelo(leido, ruta), ResultadoCarga::Correcto);
    const QStringList leidos{leido.Requerimientos[2].Nombre, leido.Requerimientos[1].Criterios[2].Nombre};
    EXPECT_EQ(leidos, guardados);
}

TEST_F(PanelesVentana, LosContadoresAnadenYBorranElNodoMostrado)
{
    Clic(N("R1C1I2"));
    // Arriba en criterios añade un criterio al requerimiento del indicador.
    QTest::mouseClick(P(2)->updNodos->cmdArriba, Qt::LeftButton);
    EXPECT_EQ(NombresHijos(Arbol(), N("R1")), QStringList({"R1C1", "R1C2", "R1C3", "Criterio"}));
    EXPECT_EQ(Arbol().Texto(Arbol().Seleccionado()), QStringLiteral("Criterio"));
    EXPECT_EQ(P(2)->lblNumNodos->text(), QStringLiteral("4"));
    EXPECT_EQ(P(2)->cbbNodos->currentText(), QStringLiteral("Criterio"));
    EXPECT_TRUE(P(2)->cbbNodos->isEnabled());

    // Abajo en criterios borra el criterio que muestra el panel, no el nodo seleccionado; con
    // hijos pregunta antes.
    Clic(N("R1C2I1"));
    servicios.mensajes.Responder(R::Si);
    QTest::mouseClick(P(2)->updNodos->cmdAbajo, Qt::LeftButton);
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: eliminar nodo"));
    EXPECT_EQ(NombresHijos(Arbol(), N("R1")), QStringList({"R1C1", "R1C3", "Criterio"}));
    EXPECT_EQ(P(2)->lblNumNodos->text(), QStringLiteral("3"));

    // Abajo en un nivel vacío no borra nada: el contador queda en -1, la cifra en 0 y la lista apagada.
    Clic(N("Criterio"));
    const int antes = Arbol().Cantidad();
    QTest::mouseClick(P(4)->updNodos->cmdAbajo, Qt::LeftButton);
    EXPECT_EQ(Arbol().Cantidad(), antes);
    EXPECT_EQ(P(4)->updNodos->value(), -1);
    EXPECT_EQ(P(4)->lblNumNodos->text(), QStringLiteral("0"));
    EXPECT_FALSE(P(4)->cbbNodos->isEnabled());
    EXPECT_EQ(servicios.mensajes.Pedidos().size(), 1);
}

TEST_F(PanelesVentana, PegarEInsertarRehacenLosPaneles)
{
    Clic(N("R1C1"));
    editor->InsertarDespues();
    EXPECT_EQ(Arbol().Seleccionado(), N("R1C1"));
    EXPECT_EQ(Entradas(2), QStringList({"R1C1", "Criterio", "R1C2", "R1C3"}));
    editor->Copiar();
    Clic(N("R2"));
    editor->Pegar();
    EXPECT_EQ(Entradas(2), QStringList({"R2C1", "R2C2", "R2C3", "R1C1"}));
    // Tras el cambio de claves del pegado, el panel sigue nombrando los nodos que muestra.
    Escribir(2, QStringLiteral("Primero"));
    const std::vector<Nodo> hijos = Arbol().Hijos(N("R2"));
    ASSERT_FALSE(hijos.empty());
    EXPECT_EQ(Arbol().Texto(hijos.front()), QStringLiteral("Primero"));
}

TEST_F(PanelesVentana, ArrastrarUnCriterioAOtroRequerimiento)
{
    editor->tvwArbol_DragStart(N("R1C1"));
    editor->ArrastrarSobre(N("R2C1"));
    EXPECT_EQ(editor->Resaltado(), SinNodo);   // un criterio no va dentro de otro
    editor->ArrastrarSobre(N("R2"));
    EXPECT_EQ(editor->Resaltado(), N("R2"));
    EXPECT_EQ(editor->Elemento(N("R2"))->background(0), editor->palette().brush(QPalette::Highlight));

    servicios.mensajes.Responder(R::Si);
    editor->tvwArbol_DragDrop();
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: mover nodo"));
    EXPECT_TRUE(servicios.mensajes.Ultimo().texto.contains(QStringLiteral("\n- R1\n- R2\n\n")));
    EXPECT_EQ(editor->Resaltado(), SinNodo);
    EXPECT_EQ(NombresHijos(Arbol(), N("R2")), QStringList({"R2C1", "R2C2", "R2C3", "R1C1"}));
    EXPECT_EQ(editor->Elemento(N("R1C1"))->parent(), editor->Elemento(N("R2")));
    // Los dos grupos quedan sin pesos y con filas de su tamaño nuevo.
    for (auto [criterios, tamaño] : {std::pair{QStringList{"R1C2", "R1C3"}, 2},
                                     {QStringList{"R2C1", "R2C2", "R2C3", "R1C1"}, 4}}) {
        for (const QString &c : criterios) {
            const DatosNodo &d = Dato(c);
            EXPECT_TRUE(d.Peso.NoAsignado() && d.PuntuacionDirecta.NoAsignado()) << c.toStdString();
            EXPECT_EQ(d.FilaSaaty.Tamano(), tamaño) << c.toStdString();
        }
    }
    EXPECT_TRUE(Dato("R1C1I1").Peso.Asignado());
    // Los paneles muestran el nodo en su sitio nuevo.
    EXPECT_EQ(P(1)->cbbNodos->currentText(), QStringLiteral("R2"));
    EXPECT_EQ(Entradas(2), QStringList({"R2C1", "R2C2", "R2C3", "R1C1"}));

    // Sobre su propio padre: ni pregunta ni cambio de orden ni pesos vaciados.
    servicios.mensajes.Olvidar();
    const double peso = Dato("R1").Peso.Numero();
    editor->tvwArbol_DragStart(N("R2C1"));
    editor->ArrastrarSobre(N("R2"));
    editor->tvwArbol_DragDrop();
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(NombresHijos(Arbol(), N("R2")), QStringList({"R2C1", "R2C2", "R2C3", "R1C1"}));
    EXPECT_EQ(Dato("R1").Peso.Numero(), peso);

    // La raíz no se arrastra a ninguna parte; soltar sin marca no cambia nada.
    editor->tvwArbol_DragStart(Arbol().Primero());
    for (const char *n : {"R1", "R2C1", "R1C2I1"}) {
        editor->ArrastrarSobre(N(QString::fromUtf8(n)));
        EXPECT_EQ(editor->Resaltado(), SinNodo);
    }
    editor->tvwArbol_DragDrop();
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
}

TEST_F(PanelesVentana, SoltarConEventosDelControl)
{
    // El arrastre lo empieza el editor; el control recibe los eventos de pasar por encima y soltar.
    QWidget *vista = editor->tvwArbol->viewport();
    const Nodo indicador = N("R1C1I1");
    editor->tvwArbol_DragStart(indicador);
    QMimeData datos;
    datos.setData(QStringLiteral("application/x-trazalvo-requerimiento"), QByteArray::number(indicador));
    const QPoint sobre = Centro(N("R2C3"));
    QDragEnterEvent entrar(sobre, Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vista, &entrar);
    QDragMoveEvent mover(sobre, Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vista, &mover);
    EXPECT_TRUE(mover.isAccepted());
    EXPECT_EQ(editor->Resaltado(), N("R2C3"));
    servicios.mensajes.Responder(R::Si);
    QDropEvent soltar(QPointF(sobre), Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vista, &soltar);
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(Arbol().Padre(indicador), N("R2C3"));
    EXPECT_EQ(NombresHijos(Arbol(), N("R1C1")), QStringList({"R1C1I2"}));
}

TEST_F(PanelesVentana, TeclasF2EscYSupr)
{
    Clic(N("R1C2"));
    editor->tvwArbol->setFocus();
    auto editar = [this] { return EditarConF2(); };
    // Esc deja el nombre como estaba.
    QLineEdit *edicion = editar();
    ASSERT_NE(edicion, nullptr);
    QTest::keyClicks(edicion, QStringLiteral("Otro"));
    QTest::keyClick(edicion, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(Arbol().Texto(N("R1C2")), QStringLiteral("R1C2"));
    EXPECT_EQ(editor->Elemento(N("R1C2"))->text(0), QStringLiteral("R1C2"));

    // Un nombre vacío se rechaza.
    edicion = editar();
    ASSERT_NE(edicion, nullptr);
    QTest::keyClick(edicion, Qt::Key_Backspace);
    QTest::keyClick(edicion, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Arbol().Texto(N("R1C2")), QStringLiteral("R1C2"));
    EXPECT_EQ(editor->Elemento(N("R1C2"))->text(0), QStringLiteral("R1C2"));

    // Confirmar renombra y el panel muestra el nombre nuevo enseguida.
    edicion = editar();
    ASSERT_NE(edicion, nullptr);
    QTest::keyClicks(edicion, QStringLiteral("Plazo"));
    QTest::keyClick(edicion, Qt::Key_Return);
    QApplication::processEvents();
    const Nodo plazo = N("Plazo");
    ASSERT_NE(plazo, SinNodo);
    EXPECT_EQ(Entradas(2), QStringList({"R1C1", "Plazo", "R1C3"}));

    // Supr borra el seleccionado (con hijos, tras preguntar) y los paneles pasan al vecino.
    editor->tvwArbol->setFocus();
    servicios.mensajes.Responder(R::Si);
    QTest::keyClick(editor->tvwArbol, Qt::Key_Delete);
    EXPECT_FALSE(Arbol().Existe(plazo));
    EXPECT_EQ(Arbol().Seleccionado(), N("R1C1"));
    EXPECT_EQ(Entradas(2), QStringList({"R1C1", "R1C3"}));
}

// Cada control visible cabe entero en lo que se ve de la ventana: ni el borde del marco ni el
// de la propia ventana tapan listas, contadores, descripción o "Aceptar".
void EsperarTodoVisible(frmRequerimientos *editor)
{
    // Lo que se desplaza dentro de la ventana: del tamaño de ésta, o del mínimo si el área libre
    // de la principal no le deja tanto.
    auto *zona = editor->findChild<QScrollArea *>();
    ASSERT_NE(zona, nullptr);
    QWidget *contenido = zona->widget();
    EXPECT_GE(contenido->width(), zona->viewport()->width());
    EXPECT_GE(contenido->height(), zona->viewport()->height());
    // "Aceptar" y la función de valor pueden haber pasado al pie fijo de la ventana, fuera de lo
    // que se desplaza: entonces caben en la ventana misma.
    auto dentro = [&](QWidget *w) {
        QWidget *caja = contenido->isAncestorOf(w) ? contenido : static_cast<QWidget *>(editor);
        const QRect propia = caja->rect();
        const QRect r(w->mapTo(caja, QPoint(0, 0)), w->size());
        EXPECT_TRUE(propia.contains(r)) << w->objectName().toStdString() << " " << r.x() << "," << r.y()
                                         << " " << r.width() << "x" << r.height() << " en "
                                         << propia.width() << "x" << propia.height();
    };
    dentro(editor->tvwArbol);
    for (PanelNivel *p : editor->fmeNodos) {
        if (p->isHidden())
            continue;
        dentro(p);
        for (QWidget *w : {static_cast<QWidget *>(p->cbbNodos), static_cast<QWidget *>(p->updNodos),
                           static_cast<QWidget *>(p->lblNumNodos), static_cast<QWidget *>(p->lblCantidad)})
            dentro(w);
    }
    dentro(editor->cmdFuncion);
    dentro(editor->fmeDescripcion);
    dentro(editor->cmdAceptar);
    dentro(editor->imgLogo);
}

TEST_F(PanelesVentana, DisposicionPorTamanoDeLetra)
{
    auto *marco = qobject_cast<QMdiSubWindow *>(editor->parentWidget());
    ASSERT_NE(marco, nullptr);
    // Alto de sobra para el mínimo con cualquier letra: nada se desplaza.
    marco->resize(Twips(12000), Twips(12600));
    for (int s = 0; s <= 2; ++s) {
        for (bool sub : {false, true}) {
            SCOPED_TRACE(testing::Message() << "s " << s << " subcriterios " << sub);
            Configuracion.TamañoFuente = s;
            editor->fmeNodos[2]->setVisible(sub);
            editor->AjustarControles();
            // La cuenta se hace sobre el tamaño propio del editor, menor que el de su marco.
            const int ancho = editor->width() * 15;
            const int alto = editor->height() * 15;
            ASSERT_LT(ancho, 12000);
            ASSERT_LT(alto, 12600);
            EntradaDisposicionRequerimientos e;
            e.ancho = ancho;
            e.alto = alto;
            e.margenAncho = 12000 - ancho;
            e.margenAlto = 12600 - alto;
            e.tamañoFuente = s;
            e.altoCombo = P(1)->cbbNodos->height() * 15;
            // Una letra cuya línea no cabe en la etiqueta de diseño (255, 275, 295) la agranda
            // (en el editor, lo justo para su línea y su subrayado), y lo de debajo baja lo mismo.
            const int diseño[3] = {255, 275, 295};
            const int linea = P(1)->lblNodo->height() * 15;
            EXPECT_GE(P(1)->lblNodo->height(), QFontMetrics(P(1)->lblNodo->font()).height());
            const int crece = P(1)->lblNodo->height() > Twips(diseño[s]) ? linea - diseño[s] : 0;
            if (crece > 0)
                e.altoEtiqueta = linea;
            // El botón de la función de valor crece si su rótulo va en dos líneas.
            e.altoFuncion = editor->cmdFuncion->height() * 15;
            e.subcriteriosVisibles = sub;
            const DisposicionRequerimientos d = DisponerRequerimientos(e);
            EXPECT_EQ(d.ancho, 12000);
            EXPECT_EQ(d.alto, 12600);
            auto rect = [](const CajaTwips &c) { return Twips(c.x, c.y, c.ancho, c.alto); };
            EXPECT_EQ(editor->tvwArbol->geometry(), rect(d.tvwArbol));
            for (int i = 0; i < 4; ++i) {
                const DisposicionNivel &n = d.niveles[static_cast<size_t>(i)];
                PanelNivel *p = editor->fmeNodos[i];
                EXPECT_EQ(p->geometry(), rect(n.panel)) << i;
                EXPECT_EQ(p->cbbNodos->geometry(), rect(n.cbbNodos)) << i;
                EXPECT_EQ(p->lblNumNodos->geometry(), rect(n.lblNumNodos)) << i;
                EXPECT_EQ(p->updNodos->geometry(), rect(n.updNodos)) << i;
                EXPECT_EQ(p->lblNodo->geometry(), rect(n.lblNodo)) << i;
                // La lista empieza a 495, 675 o 855 twips dentro de su panel.
                // (Con una etiqueta más alta, la de la cantidad baja y además mide más: la lista
                // baja dos veces lo que creció.)
                EXPECT_EQ(p->cbbNodos->y(), Twips(495 + 180 * s + 2 * crece));
            }
            EXPECT_EQ(editor->cmdFuncion->geometry(), rect(d.cmdFuncion));
            EXPECT_EQ(editor->fmeDescripcion->geometry(), rect(d.fmeDescripcion));
            EXPECT_EQ(editor->txtDescripcion->geometry(), rect(d.txtDescripcion));
            EXPECT_EQ(editor->cmdAceptar->geometry(), rect(d.cmdAceptar));
            EXPECT_EQ(editor->imgLogo->geometry(), rect(d.imgLogo));
            EXPECT_EQ(P(1)->lblNodo->font().pointSize(), 8 + 2 * s);
            EXPECT_EQ(P(3)->height(), sub ? P(2)->height() : 0);
            // Los paneles y la descripción terminan en el borde derecho que se ve.
            EXPECT_EQ(editor->fmeDescripcion->geometry().right() + 1, editor->width());
            EXPECT_EQ(P(1)->geometry().right() + 1, editor->width());
            EsperarTodoVisible(editor);
        }
    }
}

TEST_F(PanelesVentana, AbreSinQueNadaQuedeTapado)
{
    // Al abrirse, con cada tamaño de letra, el marco tiene al menos el tamaño mínimo y todo se ve.
    for (int s = 0; s <= 2; ++s) {
        for (bool sub : {false, true}) {
            SCOPED_TRACE(testing::Message() << "s " << s << " subcriterios " << sub);
            principal->mdiArea->closeAllSubWindows();
            QApplication::processEvents();
            ASSERT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
            Configuracion.TamañoFuente = s;
            Modelo.PermitirSubcriterios = sub;
            editor = frmRequerimientos::Abrir();
            QApplication::processEvents();
            auto *marco = qobject_cast<QMdiSubWindow *>(editor->parentWidget());
            ASSERT_NE(marco, nullptr);
            // Tan grande como el mínimo, salvo que el área libre no dé para tanto.
            const QSize area = principal->mdiArea->viewport()->size();
            EXPECT_GE(marco->width(), std::min(Twips(9000), area.width()));
            EXPECT_GE(marco->height(), std::min(Twips(9885), area.height()));
            EXPECT_LT(editor->width(), marco->width());
            EXPECT_EQ(P(3)->isHidden(), !sub);
            EXPECT_EQ(P(1)->geometry().right() + 1, P(1)->parentWidget()->width());
            EsperarTodoVisible(editor);
        }
    }
}

TEST_F(PanelesVentana, SinSitioParaElMinimoCabeYSeDesplaza)
{
    // Una ventana principal maximizada en una pantalla de 1024 × 600: su área libre es más baja
    // que el mínimo del editor (9885 twips con su marco).
    principal->resize(1024, 560);
    QApplication::processEvents();
    const QSize area = principal->mdiArea->viewport()->size();
    ASSERT_LT(area.height(), Twips(9885));
    for (int s = 0; s <= 2; ++s) {
        SCOPED_TRACE(s);
        Configuracion.TamañoFuente = s;
        editor->AjustarControles();
        auto *marco = qobject_cast<QMdiSubWindow *>(editor->parentWidget());
        ASSERT_NE(marco, nullptr);
        // Por pequeño que se pida, el marco toma el mínimo que cabe en el área libre.
        marco->resize(100, 100);
        QApplication::processEvents();
        EXPECT_EQ(marco->pos(), QPoint(0, 0));
        EXPECT_EQ(marco->height(), area.height());
        // El marco no pasa del área libre; el contenido conserva el mínimo y se desplaza.
        EXPECT_LE(marco->geometry().bottom(), area.height() - 1);
        EXPECT_LE(marco->geometry().right(), area.width() - 1);
        auto *zona = editor->findChild<QScrollArea *>();
        ASSERT_NE(zona, nullptr);
        EXPECT_GT(zona->widget()->height(), zona->viewport()->height());
        const QFontMetrics fm(editor->txtDescripcion->font());
        EXPECT_GE(editor->txtDescripcion->height(), 3 * fm.lineSpacing());
        // "Aceptar" y la función de valor no se desplazan con lo demás: quedan a la vista, bajo
        // la zona que se desplaza, sin desplazar nada.
        for (QWidget *boton : {static_cast<QWidget *>(editor->cmdAceptar), static_cast<QWidget *>(editor->cmdFuncion)}) {
            EXPECT_FALSE(zona->isAncestorOf(boton)) << boton->objectName().toStdString();
            const QRect r(boton->mapTo(editor, QPoint(0, 0)), boton->size());
            EXPECT_TRUE(editor->rect().contains(r)) << boton->objectName().toStdString();
            EXPECT_GE(r.top(), zona->geometry().bottom()) << boton->objectName().toStdString();
        }
    }
    QTest::mouseClick(editor->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
}

TEST_F(PanelesVentana, TamanoMinimoEnEstadoNormal)
{
    auto *marco = qobject_cast<QMdiSubWindow *>(editor->parentWidget());
    ASSERT_NE(marco, nullptr);
    // El mínimo es el de la ventana con su marco, tal como la ve el usuario.
    // (O el área libre de la principal, si es menor: entonces el contenido se desplaza.)
    marco->resize(Twips(8000), Twips(9000));
    QApplication::processEvents();
    // Si el alto no cabe, el ancho lleva además el de la barra de desplazamiento vertical.
    const QSize area = principal->mdiArea->viewport()->size();
    QSize esperado = Twips(9000, 9885);
    if (esperado.height() > area.height())
        esperado.rwidth() += editor->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(marco->size(), esperado.boundedTo(area));
    EXPECT_EQ(editor->tvwArbol->height(), editor->tvwArbol->parentWidget()->height() - Twips(1640));
    EsperarTodoVisible(editor);
    marco->resize(Twips(10000), Twips(12000));
    EXPECT_EQ(marco->size(), Twips(10000, 12000));
    EXPECT_EQ(editor->cmdAceptar->pos(), QPoint(editor->width() - Twips(2760), editor->height() - Twips(1245)));
    EXPECT_EQ(P(4)->x(), editor->width() - Twips(4215));
    EsperarTodoVisible(editor);
}
