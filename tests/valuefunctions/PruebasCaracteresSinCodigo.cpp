#include "ApoyoEditorFuncion.h"

#include "platform/ServiciosQt.h"

#include "shell/ComandosPrincipal.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmConfigEjes.h"
#include "shell/frmPropiedades.h"
#include "trees/PanelNivel.h"
#include "trees/frmEtapas.h"
#include "trees/frmNuevaEtapa.h"
#include "valuefunctions/ControlesFuncionValor.h"
#include "valuefunctions/PanelOptativos.h"
#include "valuefunctions/PanelPuntuacion.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

using R = Mensajes::Respuesta;

namespace {

// Los dos avisos de escribir "ab", una "β" y "c", y de pegar después " CO₂ def".
const QStringList kAvisos{
    QStringLiteral("El carácter \"β\" (U+03B2) no se puede guardar en los archivos del modelo y no se ha escrito."),
    QStringLiteral("El carácter \"₂\" (U+2082) no se puede guardar en los archivos del modelo y no se ha escrito."),
};
// Lo que queda en la caja: lo aceptado, tal como se escribió.
const QString kQueda = QStringLiteral("abc CO def");

class CajasDeTexto : public EditorFuncion {
protected:
    // Una pulsación con su texto, como la de una tecla que escribe un carácter que no está en el
    // teclado (una distribución griega, un método de entrada).
    static void TeclaConTexto(QWidget *caja, const QString &texto)
    {
        QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, texto, Qt::NoModifier);
    }

    // Los avisos salen cuando la edición termina: se deja correr el bucle de eventos hasta que
    // estén (sin reloj: unas vueltas bastan para un temporizador de 0).
    void EsperarAvisos(qsizetype n)
    {
        for (int i = 0; i < 50 && servicios.mensajes.Pedidos().size() < n; ++i)
            QApplication::processEvents();
        ASSERT_EQ(servicios.mensajes.Pedidos().size(), n);
    }

    // Quien recibe las teclas de la caja: la caja, o quien le tiene el foco (el desplegable de
    // una caja de desplegable), como con el teclado de verdad.
    static QWidget *Receptor(QWidget *caja) { return caja->focusProxy() ? caja->focusProxy() : caja; }

    // Vacía la caja con Ctrl+A y Supr, escribe "ab", "β" y "c" y pega " CO₂ def" con Ctrl+V.
    // Cada carácter rechazado da su aviso.
    void TeclearYPegar(QWidget *caja)
    {
        QWidget *teclas = Receptor(caja);
        servicios.mensajes.Olvidar();
        caja->setFocus();
        // Lo que la ventana hace al entrar el foco en la caja va antes de la primera tecla.
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        QTest::keyClick(teclas, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(teclas, Qt::Key_Delete);
        QTest::keyClicks(teclas, QStringLiteral("ab"));
        servicios.mensajes.Responder(R::Aceptar);
        TeclaConTexto(teclas, QStringLiteral("β"));
        QTest::keyClicks(teclas, QStringLiteral("c"));
        EsperarAvisos(1);
        servicios.mensajes.Responder(R::Aceptar);
        QGuiApplication::clipboard()->setText(QStringLiteral(" CO₂ def"));
        QTest::keyClick(teclas, Qt::Key_V, Qt::ControlModifier);
        EsperarAvisos(2);
    }

    // Texto, posición del cursor y texto seleccionado de la caja, para comparar el estado entero.
    static std::string Estado(QWidget *caja)
    {
        if (auto *linea = qobject_cast<QLineEdit *>(caja))
            return QStringLiteral("%1|%2|%3")
                .arg(linea->text())
                .arg(linea->cursorPosition())
                .arg(linea->selectedText())
                .toStdString();
        const QTextCursor cursor = static_cast<QPlainTextEdit *>(caja)->textCursor();
        return QStringLiteral("%1|%2|%3")
            .arg(static_cast<QPlainTextEdit *>(caja)->toPlainText())
            .arg(cursor.position())
            .arg(cursor.selectedText())
            .toStdString();
    }

    // Lo pegado es un solo paso de deshacer y lo tecleado antes sigue en la historia: Ctrl+Z
    // vuelve a "abc" (lo tecleado, sin la "β"), sin ningún aviso más; rehacer vuelve a lo
    // aceptado, sin lo rechazado.
    void DeshacerYRehacer(QWidget *caja)
    {
        QTest::keyClick(Receptor(caja), Qt::Key_Z, Qt::ControlModifier);
        const std::string deshecho = Estado(caja);
        QTest::keyClick(Receptor(caja), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        const std::string rehecho = Estado(caja);
        // Deshecho, "abc" con el cursor tras sus 3 caracteres; rehecho, lo aceptado, sea cual sea
        // el sitio en que cada caja deja el cursor al rehacer.
        EXPECT_EQ(deshecho + " / " + rehecho.substr(0, rehecho.find('|')), "abc|3| / abc CO def");
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
    }

    // Con el cuadro de aviso de verdad, que se lleva el foco y lo devuelve al cerrarse: se
    // escribe "ab" y una "β" en la caja, se pulsa Aceptar en el aviso y, ya de vuelta, "c". La
    // caja sigue abierta y con el foco, con el cursor donde habría ido la "β" y nada
    // seleccionado, de modo que la "c" va detrás de lo escrito.
    void TeclearConAvisoDeVerdad(QWidget *cajaAbierta)
    {
        const QPointer<QWidget> caja(cajaAbierta);
        ServicioMensajesQt real;
        Mensajes::Instalar(&real);
        QStringList avisos;
        {
            // Sólo los cuadros de aviso: un diálogo modal que ya estaba abierto no es asunto suyo.
            GuionModales guion([&](QWidget *modal) {
                if (auto *cuadro = qobject_cast<QMessageBox *>(modal)) {
                    avisos << cuadro->text();
                    QTest::mouseClick(cuadro->buttons().constFirst(), Qt::LeftButton);
                }
            });
            QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(caja, Qt::Key_Delete);
            QTest::keyClicks(caja, QStringLiteral("ab"));
            TeclaConTexto(caja, QStringLiteral("β"));
            // Plazos largos: sólo se agotan si el aviso no sale o no se cierra, también con la
            // máquina muy cargada.
            constexpr int kPlazo = 30000;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !avisos.isEmpty() && !qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); },
                kPlazo));
            // Sin gestor de ventanas nadie devuelve la actividad a la ventana de la caja cuando
            // el aviso se cierra: la devuelve la prueba, como haría él.
            if (caja)
                caja->window()->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([&] { return caja && caja->hasFocus(); }, kPlazo));
            // Lo que la ventana haga al volver el foco, que lo haga antes de mirar.
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
        }
        Mensajes::Instalar(&servicios.mensajes);
        EXPECT_EQ(avisos.join(u'|').toStdString(), kAvisos[0].toStdString());
        ASSERT_FALSE(caja.isNull()) << "la caja se cerró con el aviso";
        const auto conFoco = [&caja] {
            return Estado(caja) + (caja->isVisible() && caja->hasFocus() ? "|con foco" : "|sin foco");
        };
        EXPECT_EQ(conFoco(), "ab|2||con foco");
        QTest::keyClicks(caja, QStringLiteral("c"));
        EXPECT_EQ(conFoco(), "abc|3||con foco");
    }

    // Los avisos pedidos desde TeclearYPegar, con su título, icono y botón.
    void ComprobarAvisos()
    {
        EXPECT_EQ(Textos().join(u'|').toStdString(), kAvisos.join(u'|').toStdString());
        for (const Mensajes::Peticion &p : servicios.mensajes.Pedidos()) {
            EXPECT_EQ(p.titulo, QStringLiteral("ORVEX TRAZALVO: carácter no válido"));
            EXPECT_EQ(p.icono, Mensajes::Icono::Exclamacion);
            EXPECT_EQ(p.botones, Mensajes::Botones::Aceptar);
        }
        servicios.mensajes.Olvidar();
    }

    // Clic en la celda de una rejilla del editor de funciones: abre su cuadro flotante.
    static QLineEdit *AbrirCelda(QTableWidget *g, QLineEdit *cuadro, int fila, int columna)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(fila, columna)).center());
        EXPECT_FALSE(cuadro->isHidden());
        return cuadro;
    }

    // F2 sobre el nodo del árbol del editor de requerimientos: la caja de edición en el sitio.
    QLineEdit *RenombrarEnElSitio(const QString &nodo)
    {
        QTreeWidget *arbol = requerimientos->tvwArbol;
        const QList<QTreeWidgetItem *> hallados = arbol->findItems(nodo, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(hallados.size(), 1);
        if (hallados.isEmpty())
            return nullptr;
        QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(hallados.first()).center());
        QTest::keyClick(arbol, Qt::Key_F2);
        for (QLineEdit *l : arbol->findChildren<QLineEdit *>())
            if (l->isVisible())
                return l;
        ADD_FAILURE() << "sin caja de edición";
        return nullptr;
    }

    // Un caso: abre la caja, escribe y pega en ella, la confirma y lee lo que quedó guardado.
    struct Caso {
        const char *nombre;
        std::function<QWidget *()> abrir;
        std::function<void(QWidget *)> confirmar;
        std::function<QString()> guardado;
    };

    void Probar(const Caso &c)
    {
        SCOPED_TRACE(c.nombre);
        QWidget *caja = c.abrir();
        ASSERT_NE(caja, nullptr);
        TeclearYPegar(caja);
        // Tras los avisos el cursor sigue tras lo pegado, sin nada seleccionado.
        EXPECT_EQ(Estado(caja), "abc CO def|10|");
        ComprobarAvisos();
        DeshacerYRehacer(caja);
        c.confirmar(caja);
        QApplication::processEvents();
        EXPECT_EQ(c.guardado().toStdString(), kQueda.toStdString());
        EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
    }
};

} // namespace

TEST_F(CajasDeTexto, EditorDeFuncionUnidadElementoDePuntuacionEIndicadorOptativo)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    const auto intro = [](QWidget *caja) { QTest::keyClick(caja, Qt::Key_Return); };
    const Caso casos[] = {
        {"unidad", [&] { return ventana->txtUnidades; }, [&](QWidget *caja) { Salir(static_cast<QLineEdit *>(caja)); },
         [&] { return ventana->txtUnidades->text(); }},
        {"indicador optativo",
         [&]() -> QWidget * {
             Clic(ventana->chkOptativos);
             PanelOptativos *o = ventana->panelOptativos;
             return AbrirCelda(o->grdOptativos, o->txtValorOpt, 0, 0);
         },
         intro, [&] { return ventana->panelOptativos->grdOptativos->item(0, 0)->text(); }},
    };
    for (const Caso &c : casos)
        Probar(c);
}

TEST_F(CajasDeTexto, ElementoDePuntuacion)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    ElegirTipo(QStringLiteral("Puntuación"));
    QTabBar *pestañas = ventana->tspSeleccion;
    QTest::mouseClick(pestañas, Qt::LeftButton, {}, pestañas->tabRect(1).center());
    PanelPuntuacion *p = ventana->panelPuntuacion;
    ASSERT_TRUE(p->isVisible());
    QTest::mouseClick(p->updBooleanos->cmdArriba, Qt::LeftButton);
    QTest::mouseClick(p->updNumericos->cmdArriba, Qt::LeftButton);
    const auto intro = [](QWidget *caja) { QTest::keyClick(caja, Qt::Key_Return); };
    const Caso casos[] = {
        {"elemento booleano", [&] { return AbrirCelda(p->grdBooleanos, p->txtValorB, 0, 1); }, intro,
         [&] { return p->grdBooleanos->item(0, 1)->text(); }},
        {"elemento numérico", [&] { return AbrirCelda(p->grdNumericos, p->txtValorN, 0, 1); }, intro,
         [&] { return p->grdNumericos->item(0, 1)->text(); }},
    };
    for (const Caso &c : casos)
        Probar(c);
}

TEST_F(CajasDeTexto, EditorDeRequerimientosPropiedadesEjesYEtapas)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    Clic(ventana->cmdAceptar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr) << Textos().join(u'|').toStdString();
    std::unique_ptr<frmPropiedades> propiedades;
    const auto intro = [](QWidget *caja) { QTest::keyClick(caja, Qt::Key_Return); };
    const auto aceptarPropiedades = [&](QWidget *) { QTest::mouseClick(propiedades->cmdAceptar, Qt::LeftButton); };
    const auto abrirPropiedades = [&](int fila) {
        propiedades = std::make_unique<frmPropiedades>(principal.get());
        propiedades->show();
        return propiedades->txtInfo[fila];
    };
    const auto nombreDelIndicador = [&] {
        return requerimientos->tvwArbol->findItems(kQueda, Qt::MatchExactly | Qt::MatchRecursive).size() == 1
                   ? kQueda
                   : QStringLiteral("no está en el árbol");
    };
    const Caso casos[] = {
        {"nombre en el árbol con F2", [&] { return RenombrarEnElSitio(QStringLiteral("Longitud")); }, intro,
         nombreDelIndicador},
        {"nombre en el panel de su nivel",
         [&]() -> QWidget * {
             QLineEdit *caja = requerimientos->fmeNodos[3]->cbbNodos->lineEdit();
             EXPECT_FALSE(caja->isReadOnly());
             return caja;
         },
         [&](QWidget *) { requerimientos->tvwArbol->setFocus(); }, nombreDelIndicador},
        {"descripción del nodo", [&] { return requerimientos->txtDescripcion; },
         [&](QWidget *) { requerimientos->tvwArbol->setFocus(); },
         [&] {
             Clic(requerimientos->cmdAceptar);
             return Modelo.Requerimientos[1].Criterios[1].Indicadores[1].Descripcion;
         }},
        {"propiedades, versión", [&] { return abrirPropiedades(5); }, aceptarPropiedades,
         [] { return Modelo.NumeroVersion; }},
        {"propiedades, descripción", [&] { return abrirPropiedades(6); }, aceptarPropiedades,
         [] { return Modelo.Descripcion; }},
        {"nombre de un eje",
         [] {
             frmConfigEjes *ejes = frmConfigEjes::Mostrar();
             return ejes->txtEjeX;
         },
         [](QWidget *) { QTest::mouseClick(frmConfigEjes::Abierto()->cmdAceptar, Qt::LeftButton); },
         [] { return Modelo.Ejes.EjeX; }},
    };
    for (const Caso &c : casos)
        Probar(c);
}

TEST_F(CajasDeTexto, NombreDeUnaEtapaNueva)
{
    PrepararModeloVacio(Modelo);
    QPointer<frmEtapas> etapas = new frmEtapas;
    etapas->show();
    bool escrito = false;
    QTimer::singleShot(0, etapas.data(), [&] {
        auto *dialogo = qobject_cast<frmNuevaEtapa *>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        TeclearYPegar(dialogo->txtDenominacion);
        EXPECT_EQ(Estado(dialogo->txtDenominacion), "abc CO def|10|");
        ComprobarAvisos();
        DeshacerYRehacer(dialogo->txtDenominacion);
        QTest::mouseClick(dialogo->cmdAceptar, Qt::LeftButton);
        escrito = true;
        if (dialogo->isVisible())
            dialogo->reject();
    });
    QTest::mouseClick(etapas->cmdAgregar, Qt::LeftButton);
    EXPECT_TRUE(escrito);
    EXPECT_EQ(etapas->EtapasEnLista().join(u'|').toStdString(), kQueda.toStdString());
    delete etapas.data();
}

// De principio a fin: lo que el usuario escribe con caracteres ajenos se guarda sin ellos, el
// archivo se vuelve a abrir igual y se compara campo a campo.
TEST_F(CajasDeTexto, LoAceptadoSeGuardaYSeReabreIgual)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    // Una unidad con "µ" y "³", que sí caben, y una "β" en medio que no.
    servicios.mensajes.Responder(R::Aceptar);
    Escribir(ventana->txtUnidades, QStringLiteral("µg/"));
    TeclaConTexto(ventana->txtUnidades, QStringLiteral("β"));
    QTest::keyClicks(ventana->txtUnidades, QStringLiteral("m³"));
    Salir(ventana->txtUnidades);
    EsperarAvisos(1);
    EXPECT_EQ(ventana->txtUnidades->text().toStdString(), "µg/m³");
    servicios.mensajes.Olvidar();
    Clic(ventana->cmdAceptar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr) << Textos().join(u'|').toStdString();

    // El indicador se renombra pegando "Emisiones de CO₂".
    QLineEdit *caja = RenombrarEnElSitio(QStringLiteral("Longitud"));
    ASSERT_NE(caja, nullptr);
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    servicios.mensajes.Responder(R::Aceptar);
    QGuiApplication::clipboard()->setText(QStringLiteral("Emisiones de CO₂"));
    QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(caja, Qt::Key_Return);
    EsperarAvisos(1);
    servicios.mensajes.Olvidar();

    // En su descripción se teclea "abc", se pega " CO₂ def" y Ctrl+Z deshace lo pegado.
    QPlainTextEdit *descripcion = requerimientos->txtDescripcion;
    descripcion->setFocus();
    QTest::keyClick(descripcion, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(descripcion, Qt::Key_Delete);
    QTest::keyClicks(descripcion, QStringLiteral("abc"));
    servicios.mensajes.Responder(R::Aceptar);
    QGuiApplication::clipboard()->setText(QStringLiteral(" CO₂ def"));
    QTest::keyClick(descripcion, Qt::Key_V, Qt::ControlModifier);
    EsperarAvisos(1);
    QTest::keyClick(descripcion, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(descripcion->toPlainText().toStdString(), "abc");
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    EXPECT_EQ(servicios.mensajes.Pedidos().size(), 1) << Textos().join(u'|').toStdString();
    servicios.mensajes.Olvidar();
    Clic(requerimientos->cmdAceptar);

    // Y la versión del modelo en "Propiedades".
    {
        frmPropiedades propiedades(principal.get());
        propiedades.show();
        QLineEdit *version = static_cast<QLineEdit *>(propiedades.txtInfo[5]);
        version->setFocus();
        QTest::keyClicks(version, QStringLiteral("1."));
        servicios.mensajes.Responder(R::Aceptar);
        TeclaConTexto(version, QStringLiteral("β"));
        QTest::keyClicks(version, QStringLiteral("0"));
        EsperarAvisos(1);
        servicios.mensajes.Olvidar();
        QTest::mouseClick(propiedades.cmdAceptar, Qt::LeftButton);
    }

    const QString ruta = carpeta.Raiz() + QStringLiteral("/caracteres.zvm");
    Modelo.RutaArchivo = ruta;
    principal->mnuGuardar->trigger();
    ASSERT_TRUE(QFile::exists(ruta));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
    AbrirComoElPrograma(ruta);
    const DatosIndicador &indicador = Modelo.Requerimientos[1].Criterios[1].Indicadores[1];
    const QStringList campos{indicador.Nombre, indicador.Descripcion, indicador.FuncionValor.Unidad,
                             Modelo.NumeroVersion};
    EXPECT_EQ(campos.join(u'|').toStdString(), "Emisiones de CO|abc|µg/m³|1.0");
}

// Un texto de varias líneas pegado con tramos seguidos de caracteres ajenos (uno fuera del plano
// básico): se quitan todos, el aviso los nombra una vez cada uno y el resto queda con sus saltos.
TEST_F(CajasDeTexto, DescripcionPegadaConVariosCaracteresAjenos)
{
    frmPropiedades propiedades(principal.get());
    propiedades.show();
    auto *descripcion = static_cast<QPlainTextEdit *>(propiedades.txtInfo[6]);
    descripcion->setFocus();
    QTest::keyClicks(descripcion, QStringLiteral("A"));
    TeclaConTexto(descripcion, QStringLiteral("ñ"));
    QTest::keyClicks(descripcion, QStringLiteral("o: "));
    QGuiApplication::clipboard()->setText(QStringLiteral("αβγ😀 y\nωfin α"));
    servicios.mensajes.Responder(R::Aceptar);
    QTest::keyClick(descripcion, Qt::Key_V, Qt::ControlModifier);
    EsperarAvisos(1);
    EXPECT_EQ(descripcion->toPlainText().toStdString(), "Año:  y\nfin ");
    // El cursor queda tras lo pegado: 5 caracteres escritos y 7 aceptados de lo pegado.
    EXPECT_EQ(descripcion->textCursor().position(), 12);
    EXPECT_EQ(Textos().join(u'|').toStdString(),
              "Los caracteres \"α\" (U+03B1), \"β\" (U+03B2), \"γ\" (U+03B3), \"😀\" (U+1F600) y \"ω\" (U+03C9) "
              "no se pueden guardar en los archivos del modelo y no se han escrito.");
    servicios.mensajes.Olvidar();
    QTest::mouseClick(propiedades.cmdAceptar, Qt::LeftButton);
    // El modelo la recibe como la devolverá el archivo, sin el blanco del final.
    EXPECT_EQ(Modelo.Descripcion.toStdString(), "Año:  y\nfin");
}

// El aviso de verdad se lleva el foco y lo devuelve. La caja que al perder el foco confirma y se
// cierra (una celda de rejilla) sigue abierta, y las que al recibirlo seleccionan su texto (un
// eje, el nombre de una etapa nueva) no lo seleccionan: la tecla siguiente no borra lo escrito.
TEST_F(CajasDeTexto, TrasElAvisoLaCeldaDeLaRejillaSigueAbierta)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    Clic(ventana->chkOptativos);
    PanelOptativos *o = ventana->panelOptativos;
    TeclearConAvisoDeVerdad(AbrirCelda(o->grdOptativos, o->txtValorOpt, 0, 0));
    QTest::keyClick(o->txtValorOpt, Qt::Key_Return);
    EXPECT_EQ(o->grdOptativos->item(0, 0)->text().toStdString(), "abc");
}

TEST_F(CajasDeTexto, TrasElAvisoElEjeNoSeleccionaSuNombre)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    Clic(ventana->cmdAceptar);
    ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr) << Textos().join(u'|').toStdString();
    frmConfigEjes *ejes = frmConfigEjes::Mostrar();
    ejes->txtEjeX->setFocus(Qt::TabFocusReason);
    TeclearConAvisoDeVerdad(ejes->txtEjeX);
    QTest::mouseClick(ejes->cmdAceptar, Qt::LeftButton);
    EXPECT_EQ(Modelo.Ejes.EjeX.toStdString(), "abc");
}

TEST_F(CajasDeTexto, TrasElAvisoLaEtapaNuevaNoSeleccionaSuNombre)
{
    PrepararModeloVacio(Modelo);
    QPointer<frmEtapas> etapas = new frmEtapas;
    etapas->show();
    GuionModales guion;
    guion.Al([&](QWidget *modal) {
        auto *dialogo = qobject_cast<frmNuevaEtapa *>(modal);
        ASSERT_NE(dialogo, nullptr);
        TeclearConAvisoDeVerdad(dialogo->txtDenominacion);
        QTest::mouseClick(dialogo->cmdAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(etapas->cmdAgregar, Qt::LeftButton);
    EXPECT_EQ(etapas->EtapasEnLista().join(u'|').toStdString(), "abc");
    delete etapas.data();
}

// Cada forma de pegar, en una caja de una línea y en una de varias: " CO₂ def" entra sin la "₂"
// tras el "abc" tecleado, un aviso la nombra, y un Ctrl+Z deshace lo pegado entero, sin aviso.
TEST_F(CajasDeTexto, CadaFormaDePegarDejaFueraLoQueNoCabe)
{
    frmPropiedades propiedades(principal.get());
    propiedades.show();
    const QString pegado = QStringLiteral(" CO₂ def");
    // Donde cae lo arrastrado o se pulsa el menú: la superficie de la caja.
    const auto superficie = [](QWidget *caja) -> QWidget * {
        auto *texto = qobject_cast<QPlainTextEdit *>(caja);
        return texto ? texto->viewport() : caja;
    };
    // El sitio del cursor, tras lo tecleado, en la superficie.
    const auto alFinal = [](QWidget *caja) {
        if (auto *texto = qobject_cast<QPlainTextEdit *>(caja))
            return texto->cursorRect().center();
        return caja->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    };
    struct Forma {
        const char *nombre;
        std::function<void(QWidget *)> pegar;
    };
    const Forma formas[] = {
        {"Mayús+Insert",
         [&](QWidget *caja) {
             QGuiApplication::clipboard()->setText(pegado);
             QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"Pegar del menú de la caja",
         [&](QWidget *caja) {
             QGuiApplication::clipboard()->setText(pegado);
             QWidget *donde = superficie(caja);
             QContextMenuEvent menu(QContextMenuEvent::Mouse, alFinal(caja), donde->mapToGlobal(alFinal(caja)));
             QApplication::sendEvent(donde, &menu);
             auto *abierto = qobject_cast<QMenu *>(QApplication::activePopupWidget());
             ASSERT_NE(abierto, nullptr);
             const QString atajo = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
             QAction *pegar = nullptr;
             for (QAction *a : abierto->actions())
                 if (a->text().endsWith(atajo))
                     pegar = a;
             ASSERT_NE(pegar, nullptr);
             QTest::mouseClick(abierto, Qt::LeftButton, {}, abierto->actionGeometry(pegar).center());
         }},
        {"soltar lo arrastrado",
         [&](QWidget *caja) {
             // Lo que entrega el sistema al arrastrar: entrar, moverse y soltar.
             QMimeData datos;
             datos.setText(pegado);
             const QPoint donde = alFinal(caja);
             QDragEnterEvent entrar(donde, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(superficie(caja), &entrar);
             QDragMoveEvent mover(donde, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(superficie(caja), &mover);
             QDropEvent soltar(donde, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(superficie(caja), &soltar);
             EXPECT_TRUE(soltar.isAccepted());
         }},
        {"método de entrada",
         [&](QWidget *caja) {
             QInputMethodEvent entrada;
             entrada.setCommitString(pegado);
             QApplication::sendEvent(caja, &entrada);
         }},
    };
    for (int fila : {5, 6}) {
        QWidget *caja = propiedades.txtInfo[fila];
        for (const Forma &f : formas) {
            SCOPED_TRACE(std::string(fila == 5 ? "una línea, " : "varias líneas, ") + f.nombre);
            servicios.mensajes.Olvidar();
            caja->setFocus();
            QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(caja, Qt::Key_Delete);
            QTest::keyClicks(caja, QStringLiteral("abc"));
            // Un ir y volver del cursor aparta lo tecleado de lo que venga después.
            QTest::keyClick(caja, Qt::Key_Left);
            QTest::keyClick(caja, Qt::Key_Right);
            servicios.mensajes.Responder(R::Aceptar);
            f.pegar(caja);
            EsperarAvisos(1);
            EXPECT_EQ(Estado(caja), "abc CO def|10|");
            EXPECT_EQ(Textos().join(u'|').toStdString(), kAvisos[1].toStdString());
            servicios.mensajes.Olvidar();
            QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(Estado(caja), "abc|3|");
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
        }
    }
}
