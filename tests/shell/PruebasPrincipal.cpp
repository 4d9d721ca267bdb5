/*
 * Tests for the main window frmPrincipal: its entry in the window registry, its starting state,
 * menus, toolbar, side-menu labels and their layout for each font size, its minimum size, controls
 * anchored to the bottom edge, its MDI child windows, the Window menu, the side-menu click signal,
 * closing, and destruction with children still open. The Principal_ fixture owns one frmPrincipal
 * for each test and adds children through Hija. PrincipalDestruida has no window of its own, so a
 * test can destroy one at a chosen moment. Rotulos turns a menu into comparable text, and
 * VentanaTerca records whether a child was ever asked to close.
 */
#include "ApoyoShell.h"
#include "shell/Pantalla.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>
#include <QCloseEvent>

#include <memory>

using Mensajes::Respuesta;

namespace {

// Rótulos de un menú en orden; "-" para un separador, y entre corchetes lo que está oculto.
QStringList Rotulos(const QMenu *menu)
{
    QStringList r;
    for (const QAction *a : menu->actions()) {
        QString t = a->isSeparator() ? QStringLiteral("-") : a->text();
        // The bracket is added after a separator has become "-", so a hidden separator reads
        // "[-]", as in the Ayuda menu expectation.
        if (!a->isVisible())
            t = u'[' + t + u']';
        r << t;
    }
    return r;
}

// Ventana hija que cuenta las veces que se le pide cerrarse y puede negarse.
class VentanaTerca : public QWidget {
public:
    // While this is false every close request is ignored; tests set it to true before they end so
    // that any later close is accepted.
    bool dejarCerrar = false;
    // Counts every closeEvent, accepted or ignored; an expected 0 shows the main window never
    // asked this child to close.
    int peticionesCierre = 0;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        ++peticionesCierre;
        if (dejarCerrar)
            e->accept();
        else
            e->ignore();
    }
};

// Uses the Active WindowText colour, the one the side-menu aspect checks compare.
QColor ColorActivo(const QLabel *lbl) { return lbl->palette().color(QPalette::Active, QPalette::WindowText); }

// The PruebaShell base is built before the principal member and destroyed after it, so the window
// always lives inside the shell setup.
class Principal_ : public PruebaShell {
protected:
    // Each child gets a fixed 200x100 size before it is added; tests reach its MDI frame through
    // parentWidget().
    QWidget *Hija(const QString &nombre, const QString &titulo)
    {
        auto *w = new QWidget;
        w->setObjectName(nombre);
        w->setWindowTitle(titulo);
        w->resize(200, 100);
        principal.AñadirVentanaHija(w);
        return w;
    }

    frmPrincipal principal;
};

// Sin ventana principal propia: la prueba decide cuándo se destruye.
class PrincipalDestruida : public PruebaShell {};

} // namespace

TEST_F(Principal_, SeApuntaEnElRegistroYSeCargaConSuEstadoInicial)
{
    // The registry must point at this very window, not at a copy or at another instance.
    EXPECT_EQ(VentanaPrincipal(), &principal);
    EXPECT_EQ(principal.windowTitle(), QStringLiteral("ORVEX TRAZALVO"));
    EXPECT_TRUE(principal.AvisarFuncionValor);
    EXPECT_TRUE(principal.Etapa.isEmpty());
    EXPECT_TRUE(principal.pctPrincipal->isHidden());
    EXPECT_FALSE(principal.pctFondo->isHidden());
    EXPECT_TRUE(principal.TextoEstado().isEmpty());
    EXPECT_FALSE(principal.cmdRetroceder->isEnabled());
    EXPECT_TRUE(principal.cmdContinuar->isEnabled());
    EXPECT_EQ(principal.cmdRetroceder->text(), QStringLiteral("Retroceder"));
    EXPECT_EQ(principal.cmdContinuar->text(), QStringLiteral("Continuar"));
    EXPECT_EQ(principal.palette().color(QPalette::Window), QColor(187, 213, 221));
    EXPECT_EQ(principal.pctFondo->palette().color(QPalette::Window), QColor(187, 213, 221));
    // Each of these five image labels must exist and carry a non-null pixmap.
    for (const char *nombre : {"Image1", "imgLogo", "Image4", "Image5", "Image6"}) {
        const auto *img = principal.findChild<QLabel *>(QString::fromLatin1(nombre));
        ASSERT_NE(img, nullptr) << nombre;
        EXPECT_FALSE(img->pixmap().isNull()) << nombre;
    }
    // Round trip: text written to the status area is read back unchanged.
    principal.EscribirEstado(QStringLiteral("Posición: ejes"));
    EXPECT_EQ(principal.TextoEstado(), QStringLiteral("Posición: ejes"));
}

TEST_F(Principal_, MenusConSusRotulosEnOrden)
{
    QStringList barra;
    // Same bracket convention as Rotulos; "[&Modelo]" means the Modelo menu starts hidden.
    for (const QAction *a : principal.menuBar()->actions())
        barra << (a->isVisible() ? a->text() : u'[' + a->text() + u']');
    EXPECT_EQ(barra, (QStringList{"&Archivo", "[&Modelo]", "Ve&ntana", "Ay&uda"}));

    EXPECT_EQ(Rotulos(principal.mnuArchivo),
              (QStringList{"&Nuevo", "&Abrir", "-", "Gua&rdar", "Guar&dar como...", "-",
                           "[&Vista preliminar]", "&Imprimir", "-", "Pre&ferencias", "-",
                           "&Salir"}));
    EXPECT_EQ(Rotulos(principal.mnuModelo),
              (QStringList{"I&mportar", "E&xportar", "-", "Permitir &subcriterios", "-",
                           "Confi&guración de ejes", "-", "Re&querimientos", "Co&mponentes",
                           "E&tapas", "-", "Compilar", "-", "&Propiedades"}));
    // Importar and Exportar are expected to hold the same three entries.
    const QStringList plantillas{"Arbol de &requerimientos", "Arbol de c&omponentes",
                                 "&Etapas del ciclo de vida"};
    EXPECT_EQ(Rotulos(principal.mnuImportar), plantillas);
    EXPECT_EQ(Rotulos(principal.mnuExportar), plantillas);
    // The first expected label keeps its trailing space, and the comparison is exact, so it must
    // match character for character.
    EXPECT_EQ(Rotulos(principal.mnuArbolR),
              (QStringList{"Inse&rtar antes... ", "Inser&tar después...", "&Eliminar", "-",
                           "Añadir &requerimiento", "Añadir &criterio", "Añadir &subcriterio",
                           "Añadir &indicador", "-", "Co&piar", "Pe&gar", "-", "&Renombrar"}));
    EXPECT_EQ(Rotulos(principal.mnuArbolC),
              (QStringList{"Inse&rtar antes... ", "Inser&tar después...", "&Eliminar", "-",
                           "Añadir &componente", "Añadir &subcomponente", "-", "Co&piar",
                           "Pe&gar", "-", "&Renombrar"}));
    EXPECT_EQ(Rotulos(principal.mnuVentana), QStringList{"&Organizar"});
    EXPECT_EQ(Rotulos(principal.mnuAyuda),
              (QStringList{"[&Manual de uso]", "[-]", "&Acerca de..."}));

    EXPECT_EQ(principal.mnuArbolR->title(), QStringLiteral("&Arbol"));
    EXPECT_EQ(principal.mnuArbolC->title(), QStringLiteral("&ArbolComp"));
    EXPECT_FALSE(principal.mnuPegar->isEnabled());
    EXPECT_TRUE(principal.mnuPegarC->isEnabled());
    EXPECT_TRUE(principal.mnuPermitirSubcriterios->isCheckable());
    EXPECT_FALSE(principal.mnuPermitirSubcriterios->isChecked());
    // Ninguna orden tiene atajo de teclado, y cada una se encuentra por su nombre.
    for (QAction *a : principal.findChildren<QAction *>()) {
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
    }
    // fromUtf8 because "mnuAñadirI" contains a non-ASCII letter.
    for (const char *nombre : {"mnuNuevo", "mnuGuardarComo", "mnuPermitirSubcriterios", "mnuAñadirI",
                               "mnuRenombrarC", "mnuOrganizar", "mnuAcercaDe", "sepArbolR2"})
        EXPECT_NE(principal.findChild<QAction *>(QString::fromUtf8(nombre)), nullptr) << nombre;
}

TEST_F(Principal_, BarraDeQuinceBotonesConElQuintoOculto)
{
    struct Boton {
        // A null descripcion marks a separator slot; its ayuda is null too and is never read.
        const char *descripcion; // nulo: separador
        const char *ayuda;
    };
    const Boton botones[15] = {
        {"Nuevo", "Nuevo proyecto"},
        {"Abrir", "Abrir proyecto"},
        {"Guardar", "Guardar proyecto"},
        {nullptr, nullptr},
        {"Vista", "Vista preliminar"},
        {"Imprimir", "Imprimir"},
        {nullptr, nullptr},
        {"Retroceder", "Retroceder"},
        {"Continuar", "Continuar"},
        {nullptr, nullptr},
        {"Requerimientos", "Configurar árbol de requerimientos"},
        {"Alternativas", "Configurar árbol de componentes"},
        {"Tiempo", "Selección de ciclo de vida"},
        {nullptr, nullptr},
        {"Compilar", "Compilar proyecto"},
    };
    // Fifteen actions in total, four of them separators.
    EXPECT_EQ(principal.tlbPrincipal->actions().size(), 15);
    // BotonBarra counts from 1: 0 and 16 return null, and i from 1 to 15 maps to actions().at(i -
    // 1).
    EXPECT_EQ(principal.BotonBarra(0), nullptr);
    EXPECT_EQ(principal.BotonBarra(16), nullptr);
    for (int i = 1; i <= 15; ++i) {
        SCOPED_TRACE(i);
        QAction *a = principal.BotonBarra(i);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(principal.tlbPrincipal->actions().at(i - 1), a);
        const Boton &b = botones[i - 1];
        if (!b.descripcion) {
            EXPECT_TRUE(a->isSeparator());
            continue;
        }
        EXPECT_EQ(a->text(), QString::fromUtf8(b.descripcion));
        EXPECT_EQ(a->toolTip(), QString::fromUtf8(b.ayuda));
        EXPECT_FALSE(a->icon().isNull());
        // Only slot 5, Vista, is hidden.
        EXPECT_EQ(a->isVisible(), i != 5);
        // Retroceder empieza apagado; guardar y los tres editores, mientras no haya modelo.
        // Imprimir y compilar están encendidos: el programa tiene el informe y la ventana de
        // comprobación.
        if (i != 5) {
            // Disabled slots are 3 (Guardar), 8 (Retroceder) and 11 to 13 (the three editors). For
            // i = 12, (12 < 11 || 12 > 13) is false, so disabled is expected; for i = 15 it is
            // true. Separators never reach this line because of the continue.
            EXPECT_EQ(a->isEnabled(), i != 3 && i != 8 && (i < 11 || i > 13));
        }
    }
    EXPECT_EQ(principal.tlbPrincipal->iconSize(), QSize(32, 32));
}

TEST_F(Principal_, MenuLateralConSusRotulosYAspectos)
{
    const char *rotulos[9] = {"Definición del sistema", "Requerimientos", "Componentes",
                              "Ciclo de vida", "Resumen", "Ponderación de elementos del árbol",
                              "Pesos", "Control", "Compilación"};
    // Taken from the window palette, so the expected colour follows the platform style instead of
    // a fixed value.
    const QColor textoBoton = principal.palette().color(QPalette::ButtonText);
    struct Aspecto {
        QColor color;
        bool negrita;
        bool subrayado;
    };
    const QColor rojo(255, 0, 0);
    // Three patterns: ButtonText bold underlined for 0, 5 and 7; red bold for 1, 2, 3 and 6; black
    // plain for 4 and 8.
    const Aspecto aspectos[9] = {{textoBoton, true, true}, {rojo, true, false}, {rojo, true, false},
                                 {rojo, true, false},      {Qt::black, false, false},
                                 {textoBoton, true, true}, {rojo, true, false},
                                 {textoBoton, true, true}, {Qt::black, false, false}};
    // ASSERT so the loop below never indexes past a shorter list.
    ASSERT_EQ(principal.lblMenu.size(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const QLabel *lbl = principal.lblMenu[i];
        EXPECT_EQ(lbl->text(), QString::fromUtf8(rotulos[i]));
        EXPECT_EQ(lbl->parentWidget(), principal.pctPrincipal);
        EXPECT_EQ(ColorActivo(lbl), aspectos[i].color);
        // Todas las entradas tienen ya su ventana: ninguna se ve apagada.
        EXPECT_TRUE(lbl->isEnabled());
        EXPECT_EQ(lbl->font().bold(), aspectos[i].negrita);
        EXPECT_EQ(lbl->font().underline(), aspectos[i].subrayado);
        EXPECT_EQ(lbl->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(lbl->font().pointSize(), 8);
    }

    // Each AspectoMenu value is checked on one label: Abierto gives ButtonText bold, Normal drops
    // the bold, Pendiente gives red bold, Negro gives black without bold.
    principal.EstablecerAspectoMenu(1, AspectoMenu::Abierto);
    EXPECT_EQ(ColorActivo(principal.lblMenu[1]), textoBoton);
    EXPECT_TRUE(principal.lblMenu[1]->font().bold());
    principal.EstablecerAspectoMenu(1, AspectoMenu::Normal);
    EXPECT_FALSE(principal.lblMenu[1]->font().bold());
    principal.EstablecerAspectoMenu(4, AspectoMenu::Pendiente);
    EXPECT_EQ(ColorActivo(principal.lblMenu[4]), rojo);
    EXPECT_TRUE(principal.lblMenu[4]->font().bold());
    principal.EstablecerAspectoMenu(6, AspectoMenu::Negro);
    EXPECT_EQ(ColorActivo(principal.lblMenu[6]), QColor(Qt::black));
    EXPECT_FALSE(principal.lblMenu[6]->font().bold());
    // Fuera de la lista (antes de la primera entrada o tras la última): nada cambia.
    auto aspectos_ = [&] {
        QStringList l;
        for (const QLabel *lbl : principal.lblMenu)
            l << ColorActivo(lbl).name() + (lbl->font().bold() ? QStringLiteral(" negrita") : QString())
                     + (lbl->font().underline() ? QStringLiteral(" subrayado") : QString());
        return l;
    };
    const QStringList antes = aspectos_();
    // -1 and 9 lie just outside the valid indexes 0 to 8.
    for (int fuera : {-1, 9})
        principal.EstablecerAspectoMenu(fuera, AspectoMenu::Pendiente);
    EXPECT_EQ(aspectos_(), antes);
}

TEST_F(Principal_, ElMenuLateralSeApilaSegunElTamañoDeLetra)
{
    // Con el panel del alto de diseño, que deja sitio bajo el menú para los botones de paso.
    principal.pctPrincipal->show();
    // The window is shown and given its design size, and processEvents lets the layout run before
    // any geometry is read.
    principal.show();
    principal.resize(Twips(12500, 10650));
    QApplication::processEvents();
    // Entries 255 apart, with entry 5 510 tall: 2100 + 255 = 2355 would overlap it, so entry 5
    // starts at 2610 and entry 6 at 2610 + 510 = 3120.
    const int arriba0[9] = {1080, 1335, 1590, 1845, 2100, 2610, 3120, 3630, 3885};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(principal.lblMenu[i]->y(), Twips(arriba0[i])) << i;
        EXPECT_EQ(principal.lblMenu[i]->height(), Twips(i == 5 ? 510 : 255)) << i;
    }

    // Con la grande cada entrada mide al menos 295 (590 la de dos líneas) y más si la letra del
    // sistema lo pide para que su texto quepa; entre una y la siguiente quedan 120, y una línea
    // libre de 295 más sobre las entradas 5 y 7 (un píxel de redondeo).
    Configuracion.TamañoFuente = 2;
    principal.AjustarControles();
    EXPECT_EQ(principal.lblMenu[0]->y(), Twips(1080));
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const QLabel *lbl = principal.lblMenu[i];
        EXPECT_GE(lbl->height(), Twips(i == 5 ? 590 : 295));
        EXPECT_GE(lbl->height(), AltoDelTexto(lbl));
        EXPECT_EQ(lbl->font().pointSize(), 12);
        if (i > 0) {
            // QRect::bottom() is top + height - 1, so subtracting one more gives the empty pixels
            // between two labels.
            const int hueco = lbl->y() - principal.lblMenu[i - 1]->geometry().bottom() - 1;
            // 120 between every pair, plus 295 above entries 5 and 7; the tolerance of 1 absorbs
            // twip-to-pixel rounding.
            const int esperado = Twips(120) + (i == 5 || i == 7 ? Twips(295) : 0);
            EXPECT_NEAR(hueco, esperado, 1);
        }
    }
    // Y de vuelta a la pequeña, sin que quede nada de la grande.
    Configuracion.TamañoFuente = 0;
    principal.AjustarControles();
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(principal.lblMenu[i]->y(), Twips(arriba0[i])) << i;
}

TEST_F(Principal_, ElTamañoMinimoSeMantiene)
{
    principal.show();
    // El mínimo es el de diseño, salvo donde la pantalla no da para tanto (la de pruebas mide
    // 800 x 600): allí la ventana con su marco cabe en el área libre.
    const QSize minimo = principal.minimumSize();
    // Available screen area excluding reserved parts; the frame overhead is frameGeometry minus
    // the client size.
    const QSize libre = principal.screen()->availableGeometry().size();
    EXPECT_LE(minimo.width(), Twips(12500));
    EXPECT_LE(minimo.height(), Twips(10650));
    EXPECT_LE(principal.frameGeometry().width() - principal.width() + minimo.width(), libre.width());
    EXPECT_LE(principal.frameGeometry().height() - principal.height() + minimo.height(), libre.height());
    // En esta pantalla el mínimo no se queda en nada: sigue siendo una ventana de trabajo.
    EXPECT_GE(minimo.width(), libre.width() * 9 / 10);
    EXPECT_GE(minimo.height(), libre.height() * 8 / 10);
    // A request below the minimum size is held at the minimum by Qt, which the next two checks
    // confirm.
    principal.resize(300, 200);
    EXPECT_GE(principal.width(), minimo.width());
    EXPECT_GE(principal.height(), minimo.height());
    // A size above the minimum is applied exactly.
    principal.resize(minimo + QSize(200, 100));
    EXPECT_EQ(principal.size(), minimo + QSize(200, 100));
}

TEST_F(Principal_, LosBotonesDePasoYElLogoSiguenElBordeInferior)
{
    principal.pctPrincipal->show();
    principal.show();
    // 300 pixels taller than design, so controls anchored to the bottom must move down with the
    // panel.
    principal.resize(Twips(12500, 10650) + QSize(0, 300));
    QApplication::processEvents();
    const int alto = principal.pctPrincipal->height();
    // Both step buttons and the logo are placed at a fixed distance from the panel's bottom edge.
    EXPECT_EQ(principal.cmdContinuar->y(), alto - Twips(3135));
    EXPECT_EQ(principal.cmdRetroceder->y(), alto - Twips(3135));
    EXPECT_EQ(principal.imgLogo->y(), alto - Twips(1935));
    EXPECT_EQ(principal.pctPrincipal->width(), Twips(3060));
    // El fondo llena lo que deja el panel lateral.
    EXPECT_EQ(principal.pctFondo->width(), principal.centralWidget()->width() - Twips(3060));
}

TEST_F(Principal_, LasVentanasDePasoOcupanElAreaLibreYLasDemasNo)
{
    principal.show();
    QWidget *resumen = Hija(QStringLiteral("frmResumen"), QStringLiteral("Resumen"));
    QWidget *etapas = Hija(QStringLiteral("frmEtapas"), QStringLiteral("Etapas"));
    QWidget *informe = Hija(QStringLiteral("frmInforme"), QStringLiteral("Informe"));
    // The report is minimized before the resize, so it must stay out of the free-area rule.
    informe->parentWidget()->showMinimized();
    const QRect etapasAntes = etapas->parentWidget()->geometry();
    // Growing the window by 120x80 forces the free area to change; processEvents lets the frames
    // react.
    principal.resize(principal.size() + QSize(120, 80));
    QApplication::processEvents();

    // frmResumen is a step window and fills the inner area exactly; frmEtapas keeps the geometry
    // it had before.
    EXPECT_EQ(resumen->parentWidget()->geometry(), QRect(QPoint(0, 0), principal.TamañoInterior()));
    EXPECT_EQ(etapas->parentWidget()->geometry(), etapasAntes);
    EXPECT_NE(informe->parentWidget()->size(), principal.TamañoInterior());
}

TEST_F(Principal_, ElMenuVentanaListaLasVentanasHijas)
{
    principal.show();
    QWidget *a = Hija(QStringLiteral("frmUno"), QStringLiteral("Árbol de requerimientos"));
    Hija(QStringLiteral("frmDos"), QStringLiteral("Etapas del ciclo de vida"));
    // The list is expected to be filled on aboutToShow, so the signal is emitted directly instead
    // of popping the menu up.
    emit principal.mnuVentana->aboutToShow();
    EXPECT_EQ(Rotulos(principal.mnuVentana),
              (QStringList{"&Organizar", "-", "&1 Árbol de requerimientos",
                           "&2 Etapas del ciclo de vida"}));
    const QList<QAction *> acciones = principal.mnuVentana->actions();
    // Index 0 is Organizar, 1 the separator, 2 and 3 the two children; the entry for the last
    // child added is checked.
    EXPECT_TRUE(acciones.at(3)->isChecked());
    // Triggering the first child's entry must make its frame the active subwindow.
    acciones.at(2)->trigger();
    EXPECT_EQ(principal.mdiArea->activeSubWindow()->widget(), a);

    // Closing the frame and processing events removes that child; the remaining one is numbered &1
    // again.
    a->parentWidget()->close();
    QApplication::processEvents();
    emit principal.mnuVentana->aboutToShow();
    EXPECT_EQ(Rotulos(principal.mnuVentana),
              (QStringList{"&Organizar", "-", "&1 Etapas del ciclo de vida"}));
}

TEST_F(Principal_, LosBotonesDePasoYElMenuLateralAvisan)
{
    QSignalSpy clics(&principal, &frmPrincipal::ClicMenuLateral);
    principal.pctPrincipal->show();
    principal.show();
    // Only a release at (2, 2) is sent, with no press; that alone is expected to count as a click.
    QMouseEvent soltar(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(principal.lblMenu[2], &soltar);
    ASSERT_EQ(clics.size(), 1);
    EXPECT_EQ(clics.at(0).at(0).toInt(), 2);
    // Una entrada apagada (sin su ventana en el programa) no avisa.
    Registro().Quitar(IdVentana::Compilacion);
    ASSERT_FALSE(principal.lblMenu[8]->isEnabled());
    QApplication::sendEvent(principal.lblMenu[8], &soltar);
    EXPECT_EQ(clics.size(), 1);
}

TEST_F(Principal_, CerrarPreguntaAntesQueNadaYCancelarNoCambiaNada)
{
    principal.show();
    principal.pctPrincipal->show();
    auto *terca = new VentanaTerca;
    terca->setObjectName(QStringLiteral("frmComponentes"));
    principal.AñadirVentanaHija(terca);
    QSignalSpy terminar(&principal, &frmPrincipal::Terminar);
    // The queued Cancelar answers the save question, so close() must return false.
    s.mensajes.Responder(Respuesta::Cancelar);
    EXPECT_FALSE(principal.close());

    // Exactly one question, with the text, title, buttons and icon checked below.
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    const Mensajes::Peticion &p = s.mensajes.Ultimo();
    EXPECT_EQ(p.texto, QStringLiteral("Desea guardar los cambios realizados en el modelo actual?"));
    EXPECT_EQ(p.titulo, QStringLiteral("ORVEX TRAZALVO"));
    EXPECT_EQ(p.botones, Mensajes::Botones::SiNoCancelar);
    EXPECT_EQ(p.icono, Mensajes::Icono::Pregunta);
    // Ninguna hija recibió su cierre, y el panel sigue a la vista.
    EXPECT_EQ(terca->peticionesCierre, 0);
    EXPECT_TRUE(terca->isVisible());
    EXPECT_TRUE(principal.isVisible());
    EXPECT_TRUE(principal.pctPrincipal->isVisible());
    EXPECT_EQ(terminar.size(), 0);
    // Lets the child close once the test is over.
    terca->dejarCerrar = true;
}

TEST_F(Principal_, CerrarConNoTerminaSinPedirCierreALasHijas)
{
    principal.show();
    QSignalSpy terminar(&principal, &frmPrincipal::Terminar);
    auto *terca = new VentanaTerca;
    terca->setObjectName(QStringLiteral("frmComponentes"));
    principal.AñadirVentanaHija(terca);
    Hija(QStringLiteral("frmResumen"), QStringLiteral("Resumen"));
    // With No the window closes, emits Terminar once, asks only one question and still never sends
    // a close request to terca.
    s.mensajes.Responder(Respuesta::No);
    EXPECT_TRUE(principal.close());
    EXPECT_EQ(terminar.size(), 1);
    EXPECT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(terca->peticionesCierre, 0);
    terca->dejarCerrar = true;
}

TEST_F(PrincipalDestruida, ConVentanasHijasAbiertasNoTocaLoYaDestruido)
{
    // Held by unique_ptr so the test decides exactly when the window is destroyed.
    auto principal = std::make_unique<frmPrincipal>();
    principal->show();
    for (int i = 0; i < 3; ++i) {
        auto *hija = new QWidget;
        hija->setWindowTitle(QStringLiteral("Hija %1").arg(i));
        principal->AñadirVentanaHija(hija);
    }
    auto *terca = new VentanaTerca;
    // The QPointer turns null once terca is deleted, so it shows the child went away even though
    // it ignores every close.
    const QPointer<VentanaTerca> vigilada(terca);
    principal->AñadirVentanaHija(terca);
    // Activa, el área de documentos avisa de cada cambio de ventana activa mientras se deshace.
    principal->activateWindow();
    principal->mdiArea->setActiveSubWindow(principal->mdiArea->subWindowList().constFirst());
    // Fills the Window menu with entries for the children before destruction.
    emit principal->mnuVentana->aboutToShow();
    QApplication::processEvents();
    // Al destruirse, las hijas se van sin su trámite de cierre y sin avisar a la principal.
    principal.reset();
    // Flushes objects queued with deleteLater, so any deferred work touching the destroyed window
    // runs now, inside the test.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    // After destruction the registry holds no main window and no message was requested.
    EXPECT_EQ(VentanaPrincipal(), nullptr);
    EXPECT_TRUE(vigilada.isNull());
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}
