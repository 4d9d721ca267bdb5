// Cada ventana que se abre dentro de la ventana principal se abre entera en su área de
// documentos: el marco dentro del área y cada botón a la vista, sean cuales sean las ventanas ya
// abiertas (en estado normal o maximizadas) y el tamaño de letra. Se abren como lo hace el
// usuario, con el ratón en la barra, el menú lateral o el menú "Modelo", con la ventana principal
// maximizada como la deja el arranque. El mismo archivo se pasa en una pantalla de 1024 × 600
// (pruebas_ventanas_en_area_1024x600) y en una de 1366 × 768 (pruebas_ventanas_en_area_1366x768).
#include "ApoyoShell.h"

#include "shell/Configuracion.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"
#include "trees/frmRequerimientos.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <cctype>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace {

using R = Mensajes::Respuesta;

// Lo que hace el usuario, siempre con el ratón.
enum class Paso {
    Nada,
    RequerimientosBarra,    // botón 11
    ComponentesBarra,       // botón 12
    EtapasBarra,            // botón 13
    CompilarBarra,          // botón 15
    CompilarMenuLateral,    // entrada 8, "Compilación"
    CompilarMenuModelo,     // "&Modelo" > "Compilar"
    ResumenMenuLateral,     // entrada 4
    PonderacionMenuLateral, // entrada 6
    ContinuarBarra,         // botón 9
    MaximizarActiva,        // doble clic en la barra de título de la ventana activa
    RestaurarActiva,        // otro doble clic en ella, maximizada
};

struct Caso {
    const char *nombre;
    std::vector<Paso> antes; // lo que ya está abierto, en este orden
    Paso abrir;              // la orden que abre (o restaura) la ventana que se mira
    IdVentana ventana;
};

const Caso kCasos[] = {
    {"ejes al abrir el modelo", {}, Paso::Nada, IdVentana::Ejes},
    {"compilacion sola", {}, Paso::CompilarMenuLateral, IdVentana::Compilacion},
    {"compilacion junto a requerimientos, menu lateral", {Paso::RequerimientosBarra},
     Paso::CompilarMenuLateral, IdVentana::Compilacion},
    {"compilacion junto a requerimientos, barra", {Paso::RequerimientosBarra}, Paso::CompilarBarra,
     IdVentana::Compilacion},
    {"compilacion junto a requerimientos, menu Modelo", {Paso::RequerimientosBarra},
     Paso::CompilarMenuModelo, IdVentana::Compilacion},
    {"compilacion otra vez junto a requerimientos", {Paso::RequerimientosBarra, Paso::CompilarBarra},
     Paso::CompilarMenuLateral, IdVentana::Compilacion},
    {"compilacion con requerimientos maximizado", {Paso::RequerimientosBarra, Paso::MaximizarActiva},
     Paso::CompilarMenuLateral, IdVentana::Compilacion},
    {"compilacion abierta maximizada y restaurada",
     {Paso::RequerimientosBarra, Paso::MaximizarActiva, Paso::CompilarBarra}, Paso::RestaurarActiva,
     IdVentana::Compilacion},
    {"compilacion junto a componentes y etapas", {Paso::ComponentesBarra, Paso::EtapasBarra},
     Paso::CompilarBarra, IdVentana::Compilacion},
    {"compilacion sobre el resumen", {Paso::ResumenMenuLateral}, Paso::CompilarBarra,
     IdVentana::Compilacion},
    {"requerimientos junto a la compilacion", {Paso::CompilarBarra}, Paso::RequerimientosBarra,
     IdVentana::Requerimientos},
    {"componentes junto a requerimientos", {Paso::RequerimientosBarra}, Paso::ComponentesBarra,
     IdVentana::Componentes},
    {"componentes con la compilacion maximizada", {Paso::CompilarBarra, Paso::MaximizarActiva},
     Paso::ComponentesBarra, IdVentana::Componentes},
    {"etapas junto a los dos editores", {Paso::RequerimientosBarra, Paso::ComponentesBarra},
     Paso::EtapasBarra, IdVentana::Etapas},
    {"resumen con los editores abiertos", {Paso::RequerimientosBarra, Paso::ComponentesBarra},
     Paso::ResumenMenuLateral, IdVentana::Resumen},
    {"ponderacion con la compilacion abierta", {Paso::CompilarBarra}, Paso::PonderacionMenuLateral,
     IdVentana::Ponderacion},
    {"informe tras la ponderacion", {Paso::PonderacionMenuLateral}, Paso::ContinuarBarra,
     IdVentana::Informe},
};

// Tamaño de letra y caso.
using Parametro = std::tuple<int, int>;

// El programa con la ventana principal maximizada y un modelo abierto, en el paso de los ejes.
class ModeloAbierto : public PruebaShell {
protected:
    virtual int TamañoLetra() const { return 0; }

    void SetUp() override
    {
        Configuracion.TamañoFuente = TamañoLetra();
        principal = std::make_unique<frmPrincipal>();
        // Como en el arranque: maximizada en la pantalla.
        principal->showMaximized();
        QApplication::processEvents();
        // Abrir un modelo con el botón de la barra y el diálogo de archivo contestado.
        s.dialogos.Responder(QStringLiteral(TRAZALVO_DATOS_PRUEBA "/modelo/completo.zvm"));
        PulsarBarra(2);
        QApplication::processEvents();
        ASSERT_EQ(principal->Etapa, QStringLiteral("Ejes"));
        s.mensajes.Olvidar();
    }

    void TearDown() override
    {
        // Lo que quede abierto se cierra sin preguntas.
        if (auto *r = VentanaCargada<frmRequerimientos>())
            r->Editor.SinCambios = true;
        delete VentanaCargada<frmComponentes>();
        delete VentanaCargada<frmEtapas>();
        principal->mdiArea->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
    }

    void PulsarBarra(int indice)
    {
        QWidget *boton = principal->tlbPrincipal->widgetForAction(principal->BotonBarra(indice));
        ASSERT_NE(boton, nullptr) << indice;
        ASSERT_TRUE(boton->isEnabled()) << indice;
        QTest::mouseClick(boton, Qt::LeftButton);
    }

    void PulsarMenuLateral(int entrada)
    {
        QLabel *etiqueta = principal->lblMenu[entrada];
        ASSERT_TRUE(etiqueta->isVisible() && etiqueta->isEnabled()) << entrada;
        QTest::mouseClick(etiqueta, Qt::LeftButton);
    }

    void ElegirDelMenu(QMenu *menu, QAction *entrada)
    {
        QMenuBar *barra = principal->menuBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        ASSERT_TRUE(entrada->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entrada).center());
    }

    // Maximizada, los botones de su barra de título pasan a la esquina de la barra de menús.
    void RestaurarActiva()
    {
        QMdiSubWindow *marco = principal->mdiArea->activeSubWindow();
        ASSERT_NE(marco, nullptr);
        ASSERT_TRUE(marco->isMaximized());
        QWidget *botones = principal->menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_NE(botones, nullptr);
        QStyleOptionComplex opcion;
        opcion.initFrom(botones);
        opcion.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        const QRect restaurar =
            botones->style()->subControlRect(QStyle::CC_MdiControls, &opcion, QStyle::SC_MdiNormalButton, botones);
        QTest::mouseClick(botones, Qt::LeftButton, {}, restaurar.center());
        QApplication::processEvents();
        ASSERT_FALSE(marco->isMaximized());
    }

    void DobleClicEnElTitulo(bool maximizada)
    {
        QMdiSubWindow *marco = principal->mdiArea->activeSubWindow();
        ASSERT_NE(marco, nullptr);
        const int titulo = marco->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, marco);
        // El marco sabe qué hay bajo el puntero cuando éste se mueve sobre él; un movimiento al
        // punto donde ya estaba (el de la prueba anterior) no llega como tal.
        const QPoint barra(marco->width() / 3, titulo / 2);
        QTest::mouseMove(marco, barra + QPoint(10, 0));
        QTest::mouseMove(marco, barra);
        QTest::mouseDClick(marco, Qt::LeftButton, {}, barra);
        QApplication::processEvents();
        ASSERT_EQ(marco->isMaximized(), maximizada);
    }

    void Pulsar(Paso paso)
    {
        switch (paso) {
        case Paso::Nada: break;
        case Paso::RequerimientosBarra: PulsarBarra(11); break;
        case Paso::ComponentesBarra: PulsarBarra(12); break;
        case Paso::EtapasBarra: PulsarBarra(13); break;
        case Paso::CompilarBarra:
            // El modelo no tiene errores: la oferta de escribir el compilado se rechaza.
            s.mensajes.Responder(R::No);
            PulsarBarra(15);
            break;
        case Paso::CompilarMenuLateral:
            s.mensajes.Responder(R::No);
            PulsarMenuLateral(8);
            break;
        case Paso::CompilarMenuModelo:
            s.mensajes.Responder(R::No);
            ElegirDelMenu(principal->mnuModelo, principal->mnuCompilar);
            break;
        case Paso::ResumenMenuLateral: PulsarMenuLateral(4); break;
        case Paso::PonderacionMenuLateral: PulsarMenuLateral(6); break;
        case Paso::ContinuarBarra: PulsarBarra(9); break;
        case Paso::MaximizarActiva: DobleClicEnElTitulo(true); break;
        case Paso::RestaurarActiva: RestaurarActiva(); break;
        }
        QApplication::processEvents();
        EXPECT_EQ(s.mensajes.RespuestasPendientes(), 0);
    }

    std::unique_ptr<frmPrincipal> principal;
};

class VentanasEnElArea : public ModeloAbierto, public ::testing::WithParamInterface<Parametro> {
protected:
    int TamañoLetra() const override { return std::get<0>(GetParam()); }
};

// Los botones de la ventana que no se ven enteros dentro del área de documentos: recortados por
// el área o por lo que los contiene. Los de un contenido que se desplaza no cuentan.
QStringList BotonesCortados(QWidget *ventana, QWidget *area)
{
    QStringList cortados;
    for (QPushButton *boton : ventana->findChildren<QPushButton *>()) {
        if (!boton->isVisibleTo(ventana))
            continue;
        bool desplazable = false;
        QRect visto(boton->mapTo(area, QPoint(0, 0)), boton->size());
        for (QWidget *p = boton->parentWidget(); p; p = p->parentWidget()) {
            if (auto *zona = qobject_cast<QAbstractScrollArea *>(p->parentWidget()))
                desplazable = desplazable || (zona->viewport() == p && p != area);
            visto &= QRect(p->mapTo(area, QPoint(0, 0)), p->size());
            if (p == area)
                break;
        }
        if (!desplazable && visto.size() != boton->size())
            cortados << (boton->text().isEmpty() ? boton->objectName() : boton->text());
    }
    return cortados;
}

std::string NombreDelCaso(const ::testing::TestParamInfo<Parametro> &info)
{
    static const char *const tamaños[] = {"Pequena", "Mediana", "Grande"};
    std::string nombre = std::string(tamaños[std::get<0>(info.param)]) + "_";
    for (const char *c = kCasos[std::get<1>(info.param)].nombre; *c; ++c)
        nombre += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return nombre;
}

} // namespace

TEST_P(VentanasEnElArea, SeAbreEnteraEnElArea)
{
    const Caso &caso = kCasos[std::get<1>(GetParam())];
    for (Paso paso : caso.antes) {
        Pulsar(paso);
        ASSERT_FALSE(HasFatalFailure());
    }
    Pulsar(caso.abrir);
    VentanaRegistrada *abierta = Registro().Ventana(caso.ventana);
    ASSERT_NE(abierta, nullptr);
    QWidget *ventana = abierta->Widget();
    auto *marco = qobject_cast<QMdiSubWindow *>(ventana->parentWidget());
    ASSERT_NE(marco, nullptr);
    ASSERT_TRUE(marco->isVisible());

    QWidget *area = principal->mdiArea->viewport();
    const QRect dentro(QPoint(0, 0), area->size());
    const QRect ocupa = marco->frameGeometry();
    EXPECT_TRUE(dentro.contains(ocupa))
        << ocupa.x() << "," << ocupa.y() << " " << ocupa.width() << "x" << ocupa.height() << " en un área de "
        << dentro.width() << "x" << dentro.height();
    EXPECT_EQ(BotonesCortados(ventana, area).join(QStringLiteral(", ")).toStdString(), "");
    // La lista de comprobación tiene sus dos botones, que así se han mirado.
    if (caso.ventana == IdVentana::Compilacion) {
        QStringList textos;
        for (QPushButton *b : ventana->findChildren<QPushButton *>())
            textos << b->text();
        EXPECT_TRUE(textos.contains(QStringLiteral("Cerrar")));
        EXPECT_TRUE(textos.contains(QStringLiteral("Guardar")));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, VentanasEnElArea,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Range(0, static_cast<int>(std::size(kCasos)))),
                         NombreDelCaso);

// Compilar otra vez con el editor abierto junto a la lista: al cerrarse la lista vieja pasa al
// frente la ventana que estaba activa antes que ella, el editor, y no la pantalla de ejes, que
// lo taparía entero.
TEST_F(ModeloAbierto, CompilarOtraVezDejaElEditorALaVista)
{
    Pulsar(Paso::RequerimientosBarra);
    Pulsar(Paso::CompilarBarra);
    Pulsar(Paso::CompilarBarra);
    auto *editor = VentanaCargada<frmRequerimientos>();
    ASSERT_NE(editor, nullptr);
    auto *marco = qobject_cast<QMdiSubWindow *>(editor->parentWidget());
    ASSERT_NE(marco, nullptr);
    // Lo que se ve en el centro de su árbol y en su botón "Aceptar" es del editor.
    QWidget *area = principal->mdiArea->viewport();
    for (QWidget *w : {static_cast<QWidget *>(editor->tvwArbol), static_cast<QWidget *>(editor->cmdAceptar)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        QWidget *encima = area->childAt(w->mapTo(area, w->rect().center()));
        ASSERT_NE(encima, nullptr);
        EXPECT_TRUE(encima == marco || marco->isAncestorOf(encima))
            << encima->objectName().toStdString() << " de "
            << (encima->window() ? encima->window()->objectName().toStdString() : "");
    }
}
