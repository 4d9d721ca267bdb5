/*
 * Support for the value-function editor tests. SetUp shows the main window over an emptied model,
 * and TearDown closes every window again. The opening helpers build a model with one requirement,
 * one criterion and one indicator, all at index 1. They open the requirements editor, click the
 * indicator in its tree and press the function button, leaving the open editors in
 * `requerimientos` and `ventana`. The other helpers type into boxes, choose a type with the
 * keyboard, or read back the model, the node data, the graph pixels and the recorded messages.
 * `CamposFuncion` turns a function into one text line per field, so two functions can be compared.
 */
#include "ApoyoEditorFuncion.h"

#include "shell/NavegacionPrincipal.h"
#include "shell/RegistroVentanas.h"
#include "valuefunctions/ControlesFuncionValor.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

void EditorFuncion::SetUp()
{
    // The model is emptied before the main window is built, so the window starts over a blank
    // model.
    PrepararModeloVacio(Modelo);
    principal = std::make_unique<frmPrincipal>();
    principal->show();
    // El modelo del indicador está abierto en los ejes: se puede guardar.
    EstablecerEtapaPaso(QStringLiteral("Ejes"));
    // El aviso de la gráfica sin datos es una ventana modal; sólo la prueba del aviso lo deja.
    principal->AvisarFuncionValor = false;
}

void EditorFuncion::TearDown()
{
    // Messages recorded by the test are dropped before any answers are queued for closing.
    servicios.mensajes.Olvidar();
    if (auto *v = VentanaCargada<frmFuncionValor>()) {
        // The `Si` answer is queued before the close, so any confirmation the editor asks while
        // closing is answered without waiting.
        servicios.mensajes.Responder(Mensajes::Respuesta::Si);
        v->close();
        QApplication::processEvents();
    }
    if (auto *r = VentanaCargada<frmRequerimientos>())
        r->Editor.SinCambios = true;
    principal->mdiArea->closeAllSubWindows();
    QApplication::processEvents();
    // The main window is destroyed only after its subwindows have closed and their events have
    // run.
    principal.reset();
    QApplication::processEvents();
}

DatosFuncionValor FuncionNueva()
{
    DatosFuncionValor f;
    f.Tipo = fNinguna;
    return f;
}

// For example, Continua("m", 100, 50) gives references 0 to 100 with C 50, K 1 and P 2, all
// assigned.
DatosFuncionValor Continua(const QString &unidad, double maxima, double c)
{
    DatosFuncionValor f;
    f.Tipo = fContinua;
    f.Unidad = unidad;
    f.ReferenciaMinima = ValorOpcional::DeNumero(0);
    f.ReferenciaMaxima = ValorOpcional::DeNumero(maxima);
    f.C = ValorOpcional::DeNumero(c);
    f.K = ValorOpcional::DeNumero(1);
    f.P = ValorOpcional::DeNumero(2);
    return f;
}

void EditorFuncion::PonerModeloDeUnIndicador(const DatosFuncionValor &funcion)
{
    DatosModelo &m = Modelo;
    m.Nombre = QStringLiteral("Prueba");
    m.NumRequerimientos = ValorOpcional::DeNumero(1);
    // The collections are 1-based: Dimensionar(1) makes index 1 valid, which FuncionDelModelo also
    // reads.
    m.Requerimientos.Dimensionar(1);
    DatosRequerimiento &req = m.Requerimientos[1];
    req.Nombre = QStringLiteral("Seguridad");
    req.NumCriterios = ValorOpcional::DeNumero(1);
    req.Criterios.Dimensionar(1);
    DatosCriterio &cri = req.Criterios[1];
    cri.Nombre = QStringLiteral("Estructura");
    cri.NumIndicadores = ValorOpcional::DeNumero(1);
    cri.NumSubcriterios = ValorOpcional::DeNumero(0);
    cri.Indicadores.Dimensionar(1);
    DatosIndicador &ind = cri.Indicadores[1];
    ind.Nombre = QStringLiteral("Longitud");
    ind.FuncionValor = funcion;
    // The model is left with no pending changes, so later checks of Modificado only see what the
    // test does.
    m.Modificado = false;
}

frmFuncionValor *EditorFuncion::AbrirCon(const DatosFuncionValor &funcion)
{
    PonerModeloDeUnIndicador(funcion);
    return AbrirEditores();
}

frmFuncionValor *EditorFuncion::AbrirEditores()
{
    requerimientos = frmRequerimientos::Abrir();
    EXPECT_NE(requerimientos, nullptr);
    if (!requerimientos)
        return nullptr;
    // Processing events lets the newly opened editor settle before its tree is clicked.
    QApplication::processEvents();
    return PulsarFuncion();
}

bool EditorFuncion::ElegirIndicador(const QString &indicador)
{
    QTreeWidget *arbol = requerimientos->tvwArbol;
    // The name must match exactly one item anywhere in the tree; zero or several matches fail the
    // test and click nothing.
    const QList<QTreeWidgetItem *> hallados = arbol->findItems(indicador, Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(hallados.size(), 1) << indicador.toStdString();
    if (hallados.size() != 1)
        return false;
    // Scrolling first puts the item on screen, so the center of its rectangle lies inside the
    // viewport where the click lands.
    arbol->scrollToItem(hallados.first());
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(hallados.first()).center());
    return true;
}

frmFuncionValor *EditorFuncion::PulsarFuncion(const QString &indicador)
{
    if (!ElegirIndicador(indicador))
        return nullptr;
    return PulsarBotonFuncion();
}

frmFuncionValor *EditorFuncion::PulsarBotonFuncion()
{
    EXPECT_TRUE(requerimientos->cmdFuncion->isEnabled());
    QTest::mouseClick(requerimientos->cmdFuncion, Qt::LeftButton);
    // The editor is looked up among the loaded windows after the click, and it is made active so
    // that later key events reach it.
    ventana = VentanaCargada<frmFuncionValor>();
    EXPECT_NE(ventana, nullptr);
    if (ventana) {
        QApplication::setActiveWindow(ventana);
        QApplication::processEvents();
    }
    return ventana;
}

void EditorFuncion::Escribir(QLineEdit *caja, const QString &texto)
{
    // Selecting everything and pressing Delete empties the box first, so the typed text replaces
    // the old text instead of being added to it.
    caja->setFocus();
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Delete);
    QTest::keyClicks(caja, texto);
}

void EditorFuncion::EscribirYSalir(QLineEdit *caja, const QString &texto)
{
    Escribir(caja, texto);
    Salir(caja);
}

void EditorFuncion::Salir(QLineEdit *caja)
{
    // El foco pasa a la lista de tipos, que no tiene regla propia al recibirlo.
    caja->setFocus();
    ventana->cbbTipoFuncionPrimaria->setFocus();
    QApplication::processEvents();
}

void EditorFuncion::Clic(QWidget *w)
{
    ASSERT_TRUE(w->isEnabled());
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QApplication::processEvents();
}

// For example, if the text is at index 2, the helper presses Home and then Down twice. If Home
// does not reach index 0, the index is set directly.
void EditorFuncion::ElegirTipo(const QString &texto)
{
    QComboBox *lista = ventana->cbbTipoFuncionPrimaria;
    const int indice = lista->findText(texto);
    ASSERT_GE(indice, 0);
    lista->setFocus();
    // Elegir con el teclado desde la lista cerrada: Inicio y flechas abajo.
    QTest::keyClick(lista, Qt::Key_Home);
    if (lista->currentIndex() != 0)
        lista->setCurrentIndex(0);
    for (int i = 0; i < indice; ++i)
        QTest::keyClick(lista, Qt::Key_Down);
    ASSERT_EQ(lista->currentText(), texto);
}

const DatosFuncionValor &EditorFuncion::FuncionDelModelo() const
{
    return Modelo.Requerimientos[1].Criterios[1].Indicadores[1].FuncionValor;
}

DatosFuncionValor &EditorFuncion::FuncionDelNodo()
{
    // The selected node's label is the key into DatosNodos, and the reference returned lets tests
    // change the node's function.
    const Nodo nodo = requerimientos->Editor.nodo_seleccionado;
    return DatosNodos[requerimientos->Arbol().Etiqueta(nodo)].FuncionValor;
}

int EditorFuncion::PixelesAzules() const
{
    const QImage imagen = ventana->pctGrafica->Imagen();
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            // A pixel of (0,0,255) is counted, but one of (100,100,255) is not, because its red
            // and green are 80 or more.
            if (c.blue() > 200 && c.red() < 80 && c.green() < 80)
                ++n;
        }
    return n;
}

QStringList EditorFuncion::Titulos() const
{
    QStringList t;
    for (const Mensajes::Peticion &p : servicios.mensajes.Pedidos())
        t.append(p.titulo);
    return t;
}

QStringList EditorFuncion::Textos() const
{
    QStringList t;
    for (const Mensajes::Peticion &p : servicios.mensajes.Pedidos())
        t.append(p.texto);
    return t;
}

DatosFuncionValor ComoEnArchivo(const DatosFuncionValor &funcion, const QString &carpeta)
{
    // The function is saved to funcion.fva in the given folder and read back. The read value is
    // returned even if saving or loading failed, and those failures are reported through EXPECT.
    const QString ruta = carpeta + QStringLiteral("/funcion.fva");
    EXPECT_TRUE(GuardarFuncionValor(funcion, ruta));
    DatosFuncionValor leida;
    EXPECT_TRUE(CargarFuncionValor(leida, ruta));
    return leida;
}

QStringList CamposFuncion(const DatosFuncionValor &f)
{
    // Unassigned values get a "~" in front of their text, so an unassigned field never compares
    // equal to an assigned one with the same text.
    const auto v = [](const ValorOpcional &x) { return (x.Asignado() ? QStringLiteral("") : QStringLiteral("~")) + x.Texto(); };
    QStringList c{QStringLiteral("Tipo=%1").arg(f.Tipo), QStringLiteral("Unidad=") + f.Unidad,
                  QStringLiteral("LimiteInferior=") + v(f.LimiteInferior),
                  QStringLiteral("LimiteSuperior=") + v(f.LimiteSuperior),
                  QStringLiteral("ReferenciaMinima=") + v(f.ReferenciaMinima),
                  QStringLiteral("ReferenciaMaxima=") + v(f.ReferenciaMaxima), QStringLiteral("C=") + v(f.C),
                  QStringLiteral("K=") + v(f.K), QStringLiteral("P=") + v(f.P),
                  QStringLiteral("NumSeleccionables=%1").arg(f.NumSeleccionables)};
    // Intervals and elements each give one line from 1 to Tamano, while the optional indicators
    // add only their count.
    for (int i = 1; i <= f.Intervalos.Tamano(); ++i)
        c.append(QStringLiteral("Intervalo%1=").arg(i) + v(f.Intervalos[i].Desde) + u'|' + v(f.Intervalos[i].Hasta)
                 + u'|' + v(f.Intervalos[i].Valor));
    for (int i = 1; i <= f.Elementos.Tamano(); ++i) {
        const DatosElementoPuntuacion &e = f.Elementos[i];
        c.append(QStringLiteral("Elemento%1=%2|").arg(i).arg(e.Tipo) + e.Nombre + u'|' + v(e.Minimo) + u'|'
                 + v(e.Maximo) + u'|' + v(e.ValorNo) + u'|' + v(e.ValorSi));
    }
    c.append(QStringLiteral("Optativos=%1").arg(f.Optativos.Tamano()));
    return c;
}
