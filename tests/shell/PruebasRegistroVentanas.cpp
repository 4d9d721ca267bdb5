// El registro de ventanas visto desde la ventana principal, con un resumen, una ponderación y un
// informe imitados: refrescos tras aceptar los editores, cierre con Nuevo y Abrir, y una sola
// respuesta a "cargada" para los pasos y las órdenes.
#include "ApoyoShell.h"
#include "VentanaFalsa.h"

#include "model/ArchivoModelo.h"
#include "model/Registros.h"
#include "platform/Entorno.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/frmEjes.h"
#include "shell/frmPrincipal.h"
#include "shell/frmPropiedades.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"
#include "trees/frmRequerimientos.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Turns the count stored in a ValorOpcional into text, which the fake views write into the log
// after the editor name.
QString Cuenta(const ValorOpcional &recuento) { return QString::number(recuento.Cuenta()); }

// The window is created in SetUp instead of as a member, so TearDown can close its children before
// destroying it.
class Registro_ : public PruebaShell {
protected:
    void SetUp() override
    {
        principal = std::make_unique<frmPrincipal>();
        // Kept so its Cargada answers can be compared with those of the registry.
        navegacion = NavegacionPrincipal::De(principal.get());
        principal->show();
    }

    void TearDown() override
    {
        // Subwindows are closed and deferred deletes flushed before the window is destroyed, then
        // flushed again after. The last two checks fail any test that queued a message or dialog
        // answer that was never used.
        principal->mdiArea->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(s.mensajes.RespuestasPendientes(), 0);
        EXPECT_EQ(s.dialogos.RespuestasPendientes(), 0);
    }

    // Puts the window in the axes step: side panel shown, Ejes open and Etapa set to "Ejes".
    void EntrarEnEjes()
    {
        principal->pctPrincipal->show();
        Registro().Abrir(IdVentana::Ejes);
        principal->Etapa = QStringLiteral("Ejes");
    }

    // Registra las vistas imitadas; cada una anota al refrescarse el recuento que lee del modelo.
    void RegistrarVistas(const Lectura &lectura = {})
    {
        // The three fakes share one diario, so its order shows the order in which they were
        // refreshed or closed.
        RegistrarFalsa(IdVentana::Resumen, QStringLiteral("Resumen"), diario, lectura);
        RegistrarFalsa(IdVentana::Ponderacion, QStringLiteral("Ponderacion"), diario, lectura);
        RegistrarFalsa(IdVentana::Informe, QStringLiteral("Informe"), diario, lectura);
    }

    void AbrirVistas(std::initializer_list<IdVentana> vistas)
    {
        for (IdVentana id : vistas)
            Registro().Abrir(id);
        // Opening writes to the log as well; clearing it leaves only what the test itself
        // triggers.
        diario->clear();
    }

    // Guarda el modelo actual en un archivo para volver a abrirlo.
    QString ArchivoModelo()
    {
        const QString ruta = Entorno::CarpetaProyectos() + QStringLiteral("/modelo.zvm");
        // GuardarModelo works on a local copy, so Modelo stays as it was whatever the call does to
        // its argument.
        DatosModelo copia = Modelo;
        EXPECT_TRUE(GuardarModelo(copia, ruta));
        return ruta;
    }

    static void CerrarPorSuMarco(IdVentana id)
    {
        // Closes the MDI frame as a user would; the cast result is used unchecked, so the window
        // must live in a subwindow.
        QWidget *ventana = Registro().Ventana(id)->Widget();
        qobject_cast<QMdiSubWindow *>(ventana->parentWidget())->close();
    }

    std::unique_ptr<frmPrincipal> principal;
    NavegacionPrincipal *navegacion = nullptr;
    // Shared log of the fake views, cleared between phases.
    Diario diario = NuevoDiario();
};

} // namespace

TEST_F(Registro_, AceptarCadaEditorRefrescaLasVistasCargadasTrasEscribirElModelo)
{
    struct Caso {
        IdVentana editor;
        std::initializer_list<IdVentana> vistas;
        QStringList esperado;
    };
    // Cada vista anota el recuento que lee: ya es el que el editor escribió.
    const Caso casos[] = {
        {IdVentana::Requerimientos,
         {IdVentana::Resumen, IdVentana::Ponderacion, IdVentana::Informe},
         {QStringLiteral("Resumen refresca requerimientos 1"),
          QStringLiteral("Ponderacion refresca requerimientos 1"),
          QStringLiteral("Informe refresca requerimientos 1")}},
        {IdVentana::Componentes,
         {IdVentana::Resumen, IdVentana::Informe},
         {QStringLiteral("Resumen refresca componentes 1"),
          QStringLiteral("Informe refresca componentes 1")}},
        {IdVentana::Etapas,
         {IdVentana::Resumen, IdVentana::Informe},
         {QStringLiteral("Resumen refresca etapas 1"), QStringLiteral("Informe refresca etapas 1")}},
    };
    EntrarEnEjes();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.editor));
        // Each case starts from an empty model, and the reader picks the count of the tree being
        // edited, so a log ending in "1" shows the view read the model after the single item was
        // written.
        PrepararModeloVacio(Modelo);
        RegistrarVistas([&caso] {
            switch (caso.editor) {
            case IdVentana::Requerimientos: return Cuenta(Modelo.NumRequerimientos);
            case IdVentana::Componentes: return Cuenta(Modelo.NumComponentes);
            default: return Cuenta(Modelo.NumEtapas);
            }
        });
        AbrirVistas(caso.vistas);

        Registro().Mostrar(caso.editor);
        QWidget *editor = Registro().Ventana(caso.editor)->Widget();
        // Each editor type has its own add method; the cast that succeeds chooses which one is
        // called.
        if (auto *r = qobject_cast<frmRequerimientos *>(editor))
            r->AñadirRequerimiento(QStringLiteral("Seguridad"));
        else if (auto *c = qobject_cast<frmComponentes *>(editor))
            c->AñadirComponente(QStringLiteral("Muro"));
        else if (auto *e = qobject_cast<frmEtapas *>(editor))
            e->AgregarEtapa(QStringLiteral("Obra"));
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("cmdAceptar")),
                          Qt::LeftButton);

        EXPECT_EQ(*diario, caso.esperado);
        // Accepting must unload the editor.
        EXPECT_FALSE(Registro().Cargada(caso.editor));
        // The views are closed so the next case starts with none loaded; ASSERT stops at the first
        // one that will not close.
        for (IdVentana vista : caso.vistas)
            ASSERT_TRUE(Registro().Cerrar(vista));
    }
}

TEST_F(Registro_, ContinuarDesdeLosEjesAceptaLosEditoresAntesDeAbrirElResumen)
{
    RegistrarVistas();
    EntrarEnEjes();
    AbrirVistas({IdVentana::Informe});
    Registro().Mostrar(IdVentana::Componentes);
    VentanaCargada<frmComponentes>()->AñadirComponente(QStringLiteral("Muro"));

    // Continuar from the axes step; the expected log puts the report refresh before the summary
    // opens.
    QTest::mouseClick(principal->cmdContinuar, Qt::LeftButton);

    // El informe abierto detrás se refresca con el editor; el resumen se abre ya con el modelo.
    EXPECT_EQ(*diario, (QStringList{QStringLiteral("Informe refresca componentes"),
                                    QStringLiteral("Resumen se abre")}));
    EXPECT_EQ(Modelo.NumComponentes.Cuenta(), 1);
    EXPECT_EQ(principal->Etapa, QStringLiteral("Resumen"));
}

TEST_F(Registro_, NuevoCierraLasVistasYAbrirCierraTodoMenosElResumenQueRehace)
{
    RegistrarVistas();
    const QString ruta = ArchivoModelo();

    // Nuevo cierra el resumen y el informe.
    AbrirVistas({IdVentana::Resumen, IdVentana::Informe});
    // Nuevo brings up frmPropiedades; this handler accepts it and leaves any other modal as it is.
    ConductorModal propiedades([](QWidget *modal) {
        if (auto *dialogo = qobject_cast<frmPropiedades *>(modal))
            dialogo->cmdAceptar->click();
    });
    principal->mnuNuevo->trigger();
    EXPECT_EQ(*diario, (QStringList{QStringLiteral("Resumen se cierra"),
                                    QStringLiteral("Informe se cierra")}));
    EXPECT_FALSE(Registro().Cargada(IdVentana::Resumen));
    EXPECT_FALSE(Registro().Cargada(IdVentana::Informe));
    ASSERT_TRUE(Registro().Cargada(IdVentana::Ejes));

    // Abrir con el resumen cargado cierra el informe y los ejes, rehace el resumen y deja el paso.
    AbrirVistas({IdVentana::Resumen, IdVentana::Informe});
    principal->Etapa = QStringLiteral("Resumen");
    // The open-file dialog receives the saved path, consuming this queued answer.
    s.dialogos.Responder(ruta);
    principal->mnuAbrir->trigger();
    EXPECT_EQ(*diario, (QStringList{QStringLiteral("Informe se cierra"),
                                    QStringLiteral("Resumen refresca todo")}));
    EXPECT_TRUE(Registro().Cargada(IdVentana::Resumen));
    EXPECT_FALSE(Registro().Cargada(IdVentana::Ejes));
    EXPECT_EQ(principal->Etapa, QStringLiteral("Resumen"));

    // Sin el resumen, Abrir vuelve a los ejes.
    CerrarPorSuMarco(IdVentana::Resumen);
    diario->clear();
    // The modified flag is cleared, and no message answer is queued for this second Abrir.
    Modelo.Modificado = false;
    s.dialogos.Responder(ruta);
    principal->mnuAbrir->trigger();
    // With no view loaded nothing is logged, and Abrir returns to the axes step.
    EXPECT_TRUE(diario->isEmpty());
    EXPECT_TRUE(Registro().Cargada(IdVentana::Ejes));
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));
}

TEST_F(Registro_, CargadaEsLaMismaRespuestaParaLosPasosYParaLasOrdenes)
{
    RegistrarVistas();
    const QString ruta = ArchivoModelo();
    EntrarEnEjes();
    // True whenever the step navigation and the registry give the same answer for the summary.
    const auto iguales = [this] {
        return navegacion->Cargada(VentanaPaso::Resumen) == Registro().Cargada(IdVentana::Resumen);
    };
    EXPECT_FALSE(Registro().Cargada(IdVentana::Resumen));
    EXPECT_TRUE(iguales());

    // Los pasos abren el resumen; la orden de abrir lo ve cargado y lo rehace en su sitio.
    QTest::mouseClick(principal->cmdContinuar, Qt::LeftButton);
    EXPECT_TRUE(Registro().Cargada(IdVentana::Resumen));
    EXPECT_TRUE(iguales());
    diario->clear();
    s.dialogos.Responder(ruta);
    principal->mnuAbrir->trigger();
    EXPECT_EQ(*diario, QStringList{QStringLiteral("Resumen refresca todo")});
    EXPECT_EQ(principal->Etapa, QStringLiteral("Resumen"));

    // Cerrado por el usuario, deja de estar cargado para los dos.
    CerrarPorSuMarco(IdVentana::Resumen);
    EXPECT_FALSE(Registro().Cargada(IdVentana::Resumen));
    EXPECT_TRUE(iguales());
}

TEST_F(Registro_, ConElResumenAbiertoImportarYQuitarSubcriteriosLoRehacen)
{
    DatosModelo plantilla;
    PrepararModeloVacio(plantilla);
    // Arrays are filled from index 1 after Dimensionar(1): one component "Muro" and one stage
    // "Obra".
    plantilla.NumComponentes = ValorOpcional::DeNumero(1);
    plantilla.Componentes.Dimensionar(1);
    plantilla.Componentes[1].Clave = QStringLiteral("Co1");
    plantilla.Componentes[1].Nombre = QStringLiteral("Muro");
    plantilla.Componentes[1].NumSubcomponentes = 0;
    plantilla.NumEtapas = ValorOpcional::DeNumero(1);
    plantilla.Etapas.Dimensionar(1);
    plantilla.Etapas[1] = QStringLiteral("Obra");
    const QString componentes = Entorno::CarpetaModelos() + QStringLiteral("/c.cmp");
    const QString etapas = Entorno::CarpetaModelos() + QStringLiteral("/e.tpa");
    // Template files for the two import commands; each import below consumes one queued path.
    ASSERT_TRUE(GuardarComponentes(plantilla, componentes));
    ASSERT_TRUE(GuardarEtapas(plantilla, etapas));

    RegistrarVistas();
    EntrarEnEjes();
    AbrirVistas({IdVentana::Resumen});
    s.dialogos.Responder(componentes);
    principal->mnuImportarComp->trigger();
    s.dialogos.Responder(etapas);
    principal->mnuImportarEtapas->trigger();
    // Quitar el permiso de subcriterios sin subcriterios no pregunta.
    Modelo.PermitirSubcriterios = true;
    // The action is checked first, so trigger() unchecks it and removes the permission.
    principal->mnuPermitirSubcriterios->setChecked(true);
    principal->mnuPermitirSubcriterios->trigger();

    // Three summary refreshes, in the order of the two imports and the permission change.
    EXPECT_EQ(*diario, (QStringList{QStringLiteral("Resumen refresca componentes"),
                                    QStringLiteral("Resumen refresca etapas"),
                                    QStringLiteral("Resumen refresca requerimientos")}));
    // El resumen muestra lo importado: los editores no se abren.
    EXPECT_FALSE(Registro().Cargada(IdVentana::Componentes));
    EXPECT_FALSE(Registro().Cargada(IdVentana::Etapas));
    EXPECT_EQ(Modelo.NumEtapas.Cuenta(), 1);
}

TEST_F(Registro_, AceptarLasPropiedadesRehaceElInformeCargado)
{
    // This reader returns the model name, so the log shows the text typed into the dialog.
    RegistrarVistas([] { return Modelo.Nombre; });
    AbrirVistas({IdVentana::Informe});
    ConductorModal propiedades([](QWidget *modal) {
        if (auto *dialogo = qobject_cast<frmPropiedades *>(modal)) {
            // Row 0 is set to "Casa" before Aceptar; the refreshed report must already read that
            // name.
            dialogo->PonerTextoFila(0, QStringLiteral("Casa"));
            dialogo->cmdAceptar->click();
        }
    });
    principal->mnuPropiedades->trigger();
    EXPECT_EQ(*diario, QStringList{QStringLiteral("Informe refresca propiedades Casa")});
}
