/*
 * Tests how the main window's navigation reacts to menus, toolbar buttons, the side menu and the
 * public commands. They cover template import and export (requirements, components, stages), the
 * subcriteria switch, going back from the axes step, and the disabling of controls whose windows
 * are not registered. Each test builds a fresh main window with NavegacionPrincipal installed and
 * works on the global Modelo. The scripted services `s` answer file dialogs and messages in the
 * order they were queued, and GuionModales closes modal windows when they appear. The helpers
 * below fill Modelo with components or one weighted requirement tree.
 */
#include "ApoyoVentanas.h"
#include "CarpetaTemporal.h"
#include "ServiciosGuionados.h"
#include "VentanaFalsa.h"

#include "model/ArchivoModelo.h"
#include "platform/Entorno.h"
#include "shell/Configuracion.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmEjes.h"
#include "shell/frmPrincipal.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"
#include "trees/frmRequerimientos.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using R = Mensajes::Respuesta;

class PruebasNavegacionVentanas : public PruebaVentanasLimpia {
protected:
    void SetUp() override
    {
        principal = std::make_unique<frmPrincipal>();
        // Instalar returns the navigation object. It is kept so tests can call Retroceder, Aceptar
        // and the click handlers directly.
        navegacion = NavegacionPrincipal::Instalar(principal.get());
        principal->show();
    }

    void TearDown() override
    {
        // Los editores con cambios preguntarían al cerrarse con la ventana.
        if (VentanaCargada<frmComponentes>())
            delete VentanaCargada<frmComponentes>();
        CerrarPrincipal();
    }

    // La ventana principal se destruye sin ventanas hijas: al destruirse no debe recibir
    // avisos de activación de las que aún tuviera.
    void CerrarPrincipal()
    {
        // A test may already have called this before rebuilding the window, and after the reset
        // principal is null.
        if (!principal)
            return;
        principal->mdiArea->closeAllSubWindows();
        // Runs the deferred deletions of the closed subwindows before the main window itself is
        // reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
    }

    // Entra en el paso de los ejes como lo deja un modelo nuevo.
    void EntrarEnEjes()
    {
        principal->pctPrincipal->show();
        frmEjes::Cargar();
        // The step is set through the navigation, so the controls take the state of the axes step.
        navegacion->EstablecerEtapa(QStringLiteral("Ejes"));
        principal->EscribirEstado(QStringLiteral("Posición: ejes"));
    }

    frmEtapas *AbrirListaEtapas()
    {
        // The list is built and added as an MDI child directly, without going through the
        // navigation's openers.
        auto *etapas = new frmEtapas;
        principal->AñadirVentanaHija(etapas);
        return etapas;
    }

    frmComponentes *AbrirEditorComponentes()
    {
        auto *componentes = new frmComponentes;
        principal->AñadirVentanaHija(componentes);
        return componentes;
    }

    CarpetaProgramaTemporal programa;
    ServiciosDePrueba s;
    std::unique_ptr<frmPrincipal> principal;
    NavegacionPrincipal *navegacion = nullptr;
    GuionModales guion;
};

void PonerComponentes(DatosModelo &m, const QStringList &nombres)
{
    // Builds a 1-based component list whose keys follow position. For example, {"Muro",
    // "Cubierta"} gives [1] Co1/Muro and [2] Co2/Cubierta, with NumComponentes 2 and no
    // subcomponents.
    m.NumComponentes = ValorOpcional::DeNumero(nombres.size());
    m.Componentes.Dimensionar(static_cast<int>(nombres.size()));
    for (int i = 1; i <= nombres.size(); ++i) {
        m.Componentes[i].Clave = QStringLiteral("Co%1").arg(i);
        m.Componentes[i].Nombre = nombres[i - 1];
        m.Componentes[i].NumSubcomponentes = 0;
    }
}

// Un requerimiento con un criterio y dos indicadores, ponderado.
void PonerRequerimientos(DatosModelo &m)
{
    // Builds a 1-based row of n values that are all 1. The requirement and criterion get length 1
    // because each is alone on its level, and the indicators get length 2 because there are two of
    // them.
    auto fila = [](int n) {
        ListaBase1<ValorOpcional> f;
        f.Dimensionar(n);
        for (int i = 1; i <= n; ++i)
            f[i] = ValorOpcional::DeNumero(1);
        return f;
    };
    m.NumRequerimientos = ValorOpcional::DeNumero(1);
    m.Requerimientos.Dimensionar(1);
    DatosRequerimiento &r = m.Requerimientos[1];
    r.Codigo = QStringLiteral("R1");
    r.Nombre = QStringLiteral("Calidad");
    r.FilaSaaty = fila(1);
    r.Peso = ValorOpcional::DeNumero(100);
    r.NumCriterios = ValorOpcional::DeNumero(1);
    r.Criterios.Dimensionar(1);
    DatosCriterio &c = r.Criterios[1];
    c.Codigo = QStringLiteral("C1R1");
    c.Nombre = QStringLiteral("Acabados");
    c.FilaSaaty = fila(1);
    c.Peso = ValorOpcional::DeNumero(100);
    c.NumSubcriterios = ValorOpcional::DeNumero(0);
    // Two indicators with weight 50 each, coded I1C1R1 and I2C1R1, directly under the criterion,
    // which has 0 subcriteria.
    c.NumIndicadores = ValorOpcional::DeNumero(2);
    c.Indicadores.Dimensionar(2);
    for (int i = 1; i <= 2; ++i) {
        DatosIndicador &ind = c.Indicadores[i];
        ind.Codigo = QStringLiteral("I%1C1R1").arg(i);
        ind.Nombre = QStringLiteral("Indicador %1").arg(i);
        ind.FilaSaaty = fila(2);
        ind.Peso = ValorOpcional::DeNumero(50);
    }
}

} // namespace

TEST_F(PruebasNavegacionVentanas, ExportarNuevoModeloEImportarDevuelveElMismoArbol)
{
    PonerRequerimientos(Modelo);
    // A copy taken before export, used to compare indicator names and codes after the round trip.
    const DatosModelo original = Modelo;
    const QString ruta = Entorno::CarpetaModelos() + QStringLiteral("/arbol.req");

    // The queued answer makes the export file dialog return this path.
    s.dialogos.Responder(ruta);
    principal->mnuExportarR->trigger();
    ASSERT_TRUE(QFile::exists(ruta));
    EXPECT_EQ(s.dialogos.Ultimo().titulo, QStringLiteral("Exportar requerimientos"));

    // Empties the model, so only the import can bring the tree back.
    PrepararModeloVacio(Modelo);
    ASSERT_EQ(Modelo.NumRequerimientos.Cuenta(), 0);
    principal->EstablecerAspectoMenu(1, AspectoMenu::Pendiente);

    s.dialogos.Responder(ruta);
    principal->mnuImportarR->trigger();
    EXPECT_EQ(s.dialogos.Ultimo().titulo, QStringLiteral("Importar requerimientos"));
    // The import dialog opens in the models folder, where the export wrote the file.
    EXPECT_EQ(s.dialogos.Ultimo().carpetaInicial, Entorno::CarpetaModelos());

    ASSERT_EQ(Modelo.NumRequerimientos.Cuenta(), 1);
    const DatosRequerimiento &r = Modelo.Requerimientos[1];
    EXPECT_EQ(r.Nombre, QStringLiteral("Calidad"));
    ASSERT_EQ(r.NumCriterios.Cuenta(), 1);
    const DatosCriterio &c = r.Criterios[1];
    EXPECT_EQ(c.Nombre, QStringLiteral("Acabados"));
    ASSERT_EQ(c.NumIndicadores.Cuenta(), 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(c.Indicadores[i].Nombre, original.Requerimientos[1].Criterios[1].Indicadores[i].Nombre);
        EXPECT_EQ(c.Indicadores[i].Codigo, original.Requerimientos[1].Criterios[1].Indicadores[i].Codigo);
        EXPECT_DOUBLE_EQ(c.Indicadores[i].Peso.Numero(), 50.0);
    }
    // The imported tree has no subcriteria, so the switch stays off.
    EXPECT_FALSE(principal->mnuPermitirSubcriterios->isChecked());
    // El editor se abre con el árbol importado: la raíz y los cuatro nodos.
    ASSERT_NE(VentanaCargada<frmRequerimientos>(), nullptr);
    // 5 = root + requirement + criterion + two indicators.
    EXPECT_EQ(VentanaCargada<frmRequerimientos>()->Arbol().Cantidad(), 5);
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

TEST_F(PruebasNavegacionVentanas, UnCmpDanadoDejaLosComponentesComoEstaban)
{
    // Una plantilla buena a la que le falta su final.
    PonerComponentes(Modelo, {QStringLiteral("Muro"), QStringLiteral("Cubierta")});
    const QString buena = Entorno::CarpetaModelos() + QStringLiteral("/buena.cmp");
    ASSERT_TRUE(GuardarComponentes(Modelo, buena));
    // Sin su primera línea (la cabecera de la sección) no es una plantilla de componentes.
    QByteArray bytes = LeerBytes(buena);
    // Removes everything up to and including the first blank line. The +4 skips the CRLF CRLF
    // separator itself.
    bytes.remove(0, bytes.indexOf("\r\n\r\n") + 4);
    const QString danada = Entorno::CarpetaModelos() + QStringLiteral("/dañada.cmp");
    EscribirBytes(danada, bytes);

    PonerComponentes(Modelo, {QStringLiteral("Puerta")});
    // Snapshot taken after loading a different one-component model. A failed import must leave
    // Modelo exactly like this.
    const DatosModelo antes = Modelo;
    frmComponentes *editor = AbrirEditorComponentes();
    const int nodos = editor->tvwArbol->topLevelItemCount();
    // Marks entry 2 as pending so its red text can be checked afterwards.
    principal->EstablecerAspectoMenu(2, AspectoMenu::Pendiente);

    s.dialogos.Responder(danada);
    s.mensajes.Responder(R::Aceptar);
    principal->mnuImportarComp->trigger();

    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().icono, Mensajes::Icono::Critico);
    EXPECT_EQ(Modelo, antes);
    EXPECT_EQ(VentanaCargada<frmComponentes>(), editor);
    EXPECT_EQ(editor->tvwArbol->topLevelItemCount(), nodos);
    EXPECT_EQ(principal->lblMenu[2]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(PruebasNavegacionVentanas, LaCarpetaDeCadaClaseSeOfreceTrasReiniciar)
{
    PonerComponentes(Modelo, {QStringLiteral("Muro")});
    Modelo.NumEtapas = ValorOpcional::DeNumero(1);
    Modelo.Etapas.Dimensionar(1);
    Modelo.Etapas[1] = QStringLiteral("Obra");
    PonerRequerimientos(Modelo);

    struct Clase {
        // Pointers to members let one loop export and import each class through its own menu
        // actions.
        QAction *frmPrincipal::*exportar;
        QAction *frmPrincipal::*importar;
        QString carpeta;
        QString archivo;
    };
    const QString raiz = programa.Raiz();
    const QList<Clase> clases = {
        {&frmPrincipal::mnuExportarR, &frmPrincipal::mnuImportarR, raiz + QStringLiteral("/req"),
         QStringLiteral("/a.req")},
        {&frmPrincipal::mnuExportarComp, &frmPrincipal::mnuImportarComp,
         raiz + QStringLiteral("/cmp"), QStringLiteral("/a.cmp")},
        {&frmPrincipal::mnuExportarEtapas, &frmPrincipal::mnuImportarEtapas,
         raiz + QStringLiteral("/tpa"), QStringLiteral("/a.tpa")},
    };
    for (const Clase &c : clases) {
        ASSERT_TRUE(QDir().mkpath(c.carpeta));
        s.dialogos.Responder(c.carpeta + c.archivo);
        (principal.get()->*c.exportar)->trigger();
        ASSERT_TRUE(QFile::exists(c.carpeta + c.archivo));
    }

    // Reinicio: la configuración se lee de nuevo de "Config.ini".
    CerrarPrincipal();
    // Resets the configuration to its defaults and then reads it again, so the folders offered can
    // only come from what was saved.
    Configuracion = DatosConfiguracion();
    LeerConfiguracion();
    principal = std::make_unique<frmPrincipal>();
    NavegacionPrincipal::Instalar(principal.get());

    for (const Clase &c : clases) {
        // Cancelling means the import only opens its dialog, and that dialog records the starting
        // folder.
        s.dialogos.Cancelar();
        (principal.get()->*c.importar)->trigger();
        EXPECT_EQ(s.dialogos.Ultimo().carpetaInicial, c.carpeta);
    }
}

TEST_F(PruebasNavegacionVentanas, ImportarCanceladoNoRefrescaNada)
{
    Modelo.NumEtapas = ValorOpcional::DeNumero(1);
    Modelo.Etapas.Dimensionar(1);
    Modelo.Etapas[1] = QStringLiteral("Obra");
    frmEtapas *etapas = AbrirListaEtapas();
    // "Uso" exists only in the open list. Modelo.NumEtapas stays 1, which shows that the list was
    // not written back.
    etapas->AgregarEtapa(QStringLiteral("Uso"));
    principal->EstablecerAspectoMenu(3, AspectoMenu::Abierto);
    // Font recorded before import, so the check can show that a cancelled import leaves the
    // entry's boldness as it was.
    const QFont antes = principal->lblMenu[3]->font();

    s.dialogos.Cancelar();
    principal->mnuImportarEtapas->trigger();

    EXPECT_EQ(etapas->EtapasEnLista(), (QStringList{QStringLiteral("Obra"), QStringLiteral("Uso")}));
    EXPECT_EQ(principal->lblMenu[3]->font().bold(), antes.bold());
    EXPECT_EQ(Modelo.NumEtapas.Cuenta(), 1);
}

TEST_F(PruebasNavegacionVentanas, ImportarEtapasRellenaLaListaAbierta)
{
    DatosModelo plantilla;
    PrepararModeloVacio(plantilla);
    plantilla.NumEtapas = ValorOpcional::DeNumero(2);
    plantilla.Etapas.Dimensionar(2);
    plantilla.Etapas[1] = QStringLiteral("Diseño");
    plantilla.Etapas[2] = QStringLiteral("Obra");
    const QString ruta = Entorno::CarpetaModelos() + QStringLiteral("/etapas.tpa");
    ASSERT_TRUE(GuardarEtapas(plantilla, ruta));

    frmEtapas *etapas = AbrirListaEtapas();
    // A pending entry loses its bold once the import succeeds.
    principal->EstablecerAspectoMenu(3, AspectoMenu::Pendiente);
    s.dialogos.Responder(ruta);
    principal->mnuImportarEtapas->trigger();

    EXPECT_EQ(Modelo.NumEtapas.Cuenta(), 2);
    EXPECT_EQ(etapas->EtapasEnLista(),
              (QStringList{QStringLiteral("Diseño"), QStringLiteral("Obra")}));
    EXPECT_FALSE(principal->lblMenu[3]->font().bold());
}

TEST_F(PruebasNavegacionVentanas, InterruptorDeSubcriterios)
{
    const QString recomendacion =
        QStringLiteral("Se recomienda un máximo de tres niveles en el árbol de requerimientos.\r"
                       "Está seguro de querer usar subcriterios?");
    QAction *interruptor = principal->mnuPermitirSubcriterios;

    // Encender y contestar No: nada cambia.
    s.mensajes.Responder(R::No);
    interruptor->trigger();
    EXPECT_EQ(s.mensajes.Ultimo().texto, recomendacion);
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: permitir subcriterios"));
    EXPECT_FALSE(interruptor->isChecked());
    EXPECT_FALSE(Modelo.PermitirSubcriterios);

    // Encender y contestar Sí.
    s.mensajes.Responder(R::Si);
    interruptor->trigger();
    EXPECT_TRUE(interruptor->isChecked());
    EXPECT_TRUE(Modelo.PermitirSubcriterios);

    // Apagar sin subcriterios no pregunta.
    s.mensajes.Olvidar();
    interruptor->trigger();
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    EXPECT_FALSE(interruptor->isChecked());
    EXPECT_FALSE(Modelo.PermitirSubcriterios);

    // Con subcriterios pregunta; No deja marca, permiso y árbol como estaban.
    PonerRequerimientos(Modelo);
    DatosCriterio &c = Modelo.Requerimientos[1].Criterios[1];
    // Moves the two indicators under a new subcriterion and leaves the criterion with none.
    c.NumSubcriterios = ValorOpcional::DeNumero(1);
    c.Subcriterios.Dimensionar(1);
    c.Subcriterios[1].Nombre = QStringLiteral("Sub");
    c.Subcriterios[1].NumIndicadores = c.NumIndicadores;
    c.Subcriterios[1].Indicadores = c.Indicadores;
    c.NumIndicadores = ValorOpcional::DeNumero(0);
    c.Indicadores.Dimensionar(0);
    Modelo.PermitirSubcriterios = true;
    // The switch is still unchecked although the permission is set. This trigger checks it after a
    // "Sí" to the recommendation.
    s.mensajes.Responder(R::Si);
    interruptor->trigger();
    ASSERT_TRUE(interruptor->isChecked());
    // Snapshot used to prove that answering No to the deletion question changes nothing.
    const DatosModelo conSubcriterios = Modelo;

    s.mensajes.Responder(R::No);
    interruptor->trigger();
    EXPECT_EQ(s.mensajes.Ultimo().texto,
              QStringLiteral("Existen subcriterios en el modelo actual que serán eliminados. "
                             "Desea continuar?"));
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: eliminar subcriterios"));
    EXPECT_TRUE(interruptor->isChecked());
    EXPECT_EQ(Modelo, conSubcriterios);

    // Sí: los indicadores suben a su criterio.
    s.mensajes.Responder(R::Si);
    // "Sí" removes the subcriterion. Its two indicators move back to the criterion, giving a count
    // of 2.
    interruptor->trigger();
    EXPECT_FALSE(interruptor->isChecked());
    EXPECT_FALSE(Modelo.PermitirSubcriterios);
    const DatosCriterio &despues = Modelo.Requerimientos[1].Criterios[1];
    EXPECT_EQ(despues.NumSubcriterios.Cuenta(), 0);
    EXPECT_EQ(despues.NumIndicadores.Cuenta(), 2);
}

TEST_F(PruebasNavegacionVentanas, RetrocederDesdeEjesGuardaLaListaAbiertaYOcultaElPanel)
{
    EntrarEnEjes();
    frmEtapas *etapas = AbrirListaEtapas();
    etapas->AgregarEtapa(QStringLiteral("Demolición"));

    // Going back from the axes closes the open list and the axes screen, and the list's contents
    // are written to the model first.
    navegacion->Retroceder();

    EXPECT_EQ(VentanaCargada<frmEtapas>(), nullptr);
    EXPECT_EQ(VentanaCargada<frmEjes>(), nullptr);
    ASSERT_EQ(Modelo.NumEtapas.Cuenta(), 1);
    EXPECT_EQ(Modelo.Etapas[1], QStringLiteral("Demolición"));
    EXPECT_FALSE(principal->pctPrincipal->isVisible());
    // The step name is still "Ejes". Only the panel and the controls change.
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    EXPECT_EQ(principal->TextoEstado(), QStringLiteral("Posición: ejes"));
    // Ajuste de la vuelta atrás: todo apagado y los botones de los editores a la vista.
    EXPECT_FALSE(principal->mnuRequerimientos->isEnabled());
    EXPECT_FALSE(principal->cmdContinuar->isEnabled());
    EXPECT_FALSE(principal->BotonBarra(8)->isEnabled());
    EXPECT_FALSE(principal->BotonBarra(9)->isEnabled());
    EXPECT_TRUE(principal->BotonBarra(11)->isVisible());
}

TEST_F(PruebasNavegacionVentanas, LoQueNecesitaVentanasQueFaltanQuedaApagado)
{
    // El programa tiene ya estas ventanas: se quitan para ver la falta.
    for (IdVentana v : {IdVentana::Resumen, IdVentana::PreguntarPonderacion, IdVentana::Ponderacion,
                        IdVentana::Informe, IdVentana::Compilacion})
        Registro().Quitar(v);
    EntrarEnEjes();
    // Sets entry 8 to the open state, whose bold must survive even though the entry is disabled.
    principal->EstablecerAspectoMenu(8, AspectoMenu::Abierto);
    // Sin informe ni ventana de comprobación: imprimir y compilar, apagados en menú y barra.
    for (QAction *accion : {principal->mnuCompilar, principal->BotonBarra(15),
                            principal->mnuImprimir, principal->BotonBarra(6)}) {
        SCOPED_TRACE(accion->objectName().toStdString());
        EXPECT_FALSE(accion->isEnabled());
        accion->trigger();
    }
    EXPECT_TRUE(principal->lblMenu[8]->font().bold());
    // Sin resumen no se puede continuar, y las entradas sin ventana se ven apagadas.
    EXPECT_FALSE(principal->cmdContinuar->isEnabled());
    EXPECT_FALSE(principal->BotonBarra(9)->isEnabled());
    // Only entries 4, 6 and 8 are disabled. For example, i=5 is enabled and i=6 is not.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(principal->lblMenu[i]->isEnabled(), i != 4 && i != 6 && i != 8) << i;

    // Ni el botón, ni la barra ni el menú lateral mueven el paso mientras falte su ventana:
    // el usuario no llega (están apagados) y, llamadas de todos modos, las órdenes no hacen nada.
    QTest::mouseClick(principal->cmdContinuar, Qt::LeftButton);
    // Tries every route, both the disabled controls and the public commands. None of them may
    // change the step, the screen or the status text.
    for (int entrada : {4, 6, 8})
        QTest::mouseClick(principal->lblMenu[entrada], Qt::LeftButton);
    principal->BotonBarra(9)->trigger();
    navegacion->Continuar();
    for (int entrada : {4, 6, 8})
        navegacion->lblMenu_Click(entrada);
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    EXPECT_NE(VentanaCargada<frmEjes>(), nullptr);
    EXPECT_EQ(principal->TextoEstado(), QStringLiteral("Posición: ejes"));
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());

    // Los nuevos estados del paso no encienden lo que sigue sin ventana.
    navegacion->Retroceder();
    // Closes the modal that Nuevo may show, so the call returns to the test.
    guion.Al(GuionModales::Cerrar);
    principal->Nuevo();
    ASSERT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    EXPECT_FALSE(principal->BotonBarra(9)->isEnabled());
    EXPECT_FALSE(principal->mnuCompilar->isEnabled());

    // Cuando la ventana llega, cada control recupera el estado que le dio el paso.
    RegistrarSinVentana(IdVentana::Compilacion);
    EXPECT_TRUE(principal->mnuCompilar->isEnabled());
    EXPECT_TRUE(principal->BotonBarra(15)->isEnabled());
    EXPECT_TRUE(principal->lblMenu[8]->isEnabled());
    RegistrarSinVentana(IdVentana::Informe);
    EXPECT_TRUE(principal->mnuImprimir->isEnabled());
    EXPECT_TRUE(principal->BotonBarra(6)->isEnabled());
}

TEST_F(PruebasNavegacionVentanas, BotonesBarraYOrdenesPublicasMuevenUnSoloPaso)
{
    // Registers every id from 0 up to the numeric value of VentanaPaso::Compilacion, so no step is
    // held back by a missing window.
    for (int v = 0; v <= static_cast<int>(VentanaPaso::Compilacion); ++v)
        RegistrarSinVentana(static_cast<IdVentana>(v));
    PonerRequerimientos(Modelo);
    EntrarEnEjes();
    // With a requirement tree present, continuing from the axes step reaches the summary.
    principal->Continuar();
    ASSERT_EQ(principal->Etapa, QStringLiteral("Resumen"));
    ASSERT_TRUE(principal->cmdRetroceder->isEnabled());

    // Desde el informe, un paso atrás lleva a la ponderación; dos llevarían al resumen.
    const QList<std::pair<const char *, std::function<void()>>> vias = {
        {"cmdRetroceder", [&] { QTest::mouseClick(principal->cmdRetroceder, Qt::LeftButton); }},
        {"barra Retroceder", [&] { principal->BotonBarra(8)->trigger(); }},
        {"Retroceder", [&] { principal->Retroceder(); }},
    };
    for (const auto &[nombre, via] : vias) {
        SCOPED_TRACE(nombre);
        // Each route starts from "Informe". One step back has to land on "Ponderacion", while two
        // steps would reach the summary.
        principal->Etapa = QStringLiteral("Informe");
        via();
        EXPECT_EQ(principal->Etapa, QStringLiteral("Ponderacion"));
        EXPECT_EQ(principal->TextoEstado(), QStringLiteral("Posición: ponderacion"));
    }
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

TEST_F(PruebasNavegacionVentanas, OrganizarYBarraDesconocida)
{
    EntrarEnEjes();
    AbrirListaEtapas();
    principal->mnuOrganizar->trigger();
    // El botón oculto "Vista" no hace nada.
    navegacion->tlbPrincipal_ButtonClick(principal->BotonBarra(5));
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

TEST_F(PruebasNavegacionVentanas, RetrocederDesdeEjesNoDescartaLosComponentesEditados)
{
    EntrarEnEjes();
    frmComponentes *editor = AbrirEditorComponentes();
    editor->AñadirComponente(QStringLiteral("Muro"));

    // Going back passes the editor's new tree to the model instead of asking whether to discard
    // it.
    navegacion->Retroceder();

    // Sin la pregunta de descartar: el árbol pasa al modelo.
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(VentanaCargada<frmComponentes>(), nullptr);
    ASSERT_EQ(Modelo.NumComponentes.Cuenta(), 1);
    EXPECT_EQ(Modelo.Componentes[1].Nombre, QStringLiteral("Muro"));
}

TEST_F(PruebasNavegacionVentanas, ImportarComponentesAbreElEditorOLoRellena)
{
    DatosModelo plantilla;
    PrepararModeloVacio(plantilla);
    PonerComponentes(plantilla, {QStringLiteral("Muro"), QStringLiteral("Cubierta")});
    const QString ruta = Entorno::CarpetaModelos() + QStringLiteral("/c.cmp");
    ASSERT_TRUE(GuardarComponentes(plantilla, ruta));
    principal->EstablecerAspectoMenu(2, AspectoMenu::Pendiente);

    // Sin editor abierto, la importación lo abre lleno.
    s.dialogos.Responder(ruta);
    principal->mnuImportarComp->trigger();
    ASSERT_NE(VentanaCargada<frmComponentes>(), nullptr);
    EXPECT_EQ(VentanaCargada<frmComponentes>()->tvwArbol->topLevelItemCount(), 2);
    EXPECT_EQ(Modelo.NumComponentes.Cuenta(), 2);
    // A successful import takes the side entry out of the red pending colour.
    EXPECT_NE(principal->lblMenu[2]->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // Con el editor abierto, lo rellena desde el modelo.
    PonerComponentes(plantilla, {QStringLiteral("Puerta")});
    ASSERT_TRUE(GuardarComponentes(plantilla, ruta));
    s.dialogos.Responder(ruta);
    principal->mnuImportarComp->trigger();
    EXPECT_EQ(VentanaCargada<frmComponentes>()->tvwArbol->topLevelItemCount(), 1);
    EXPECT_EQ(Modelo.Componentes[1].Nombre, QStringLiteral("Puerta"));
}

TEST_F(PruebasNavegacionVentanas, MenusBarraYMenuLateralAbrenLosEditores)
{
    EntrarEnEjes();
    struct Fila {
        const char *nombre;
        std::function<void()> orden;
        std::function<bool()> abierto;
    };
    const auto req = [] { return VentanaCargada<frmRequerimientos>() != nullptr; };
    const auto comp = [] { return VentanaCargada<frmComponentes>() != nullptr; };
    const auto etap = [] { return VentanaCargada<frmEtapas>() != nullptr; };
    const QList<Fila> filas = {
        {"mnuRequerimientos", [&] { principal->mnuRequerimientos->trigger(); }, req},
        {"mnuComponentes", [&] { principal->mnuComponentes->trigger(); }, comp},
        {"mnuEtapas", [&] { principal->mnuEtapas->trigger(); }, etap},
        {"barra Requerimientos", [&] { principal->BotonBarra(11)->trigger(); }, req},
        {"barra Alternativas", [&] { principal->BotonBarra(12)->trigger(); }, comp},
        {"barra Tiempo", [&] { principal->BotonBarra(13)->trigger(); }, etap},
        {"lateral 1", [&] { QTest::mouseClick(principal->lblMenu[1], Qt::LeftButton); }, req},
        {"lateral 2", [&] { QTest::mouseClick(principal->lblMenu[2], Qt::LeftButton); }, comp},
        {"lateral 3", [&] { QTest::mouseClick(principal->lblMenu[3], Qt::LeftButton); }, etap},
    };
    for (const Fila &f : filas) {
        SCOPED_TRACE(f.nombre);
        f.orden();
        EXPECT_TRUE(f.abierto());
        EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));
        // Se aceptan para que la fila siguiente empiece sin editores.
        for (VentanaPaso v : {VentanaPaso::Requerimientos, VentanaPaso::Componentes,
                              VentanaPaso::Etapas})
            navegacion->Aceptar(v);
        // Runs the deferred deletions so VentanaCargada reports the closed editors as gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(f.abierto());
    }
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

TEST_F(PruebasNavegacionVentanas, RetrocederDesdeEjesNoDescartaLosRequerimientosEditados)
{
    EntrarEnEjes();
    principal->mnuRequerimientos->trigger();
    ASSERT_NE(VentanaCargada<frmRequerimientos>(), nullptr);
    VentanaCargada<frmRequerimientos>()->AñadirRequerimiento(QStringLiteral("Seguridad"));

    navegacion->Retroceder();

    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
    ASSERT_EQ(Modelo.NumRequerimientos.Cuenta(), 1);
    EXPECT_EQ(Modelo.Requerimientos[1].Nombre, QStringLiteral("Seguridad"));
}

TEST_F(PruebasNavegacionVentanas, ArchivoYBarraLlevanALasOrdenesDelModelo)
{
    // Con un modelo nuevo, cada orden se detiene en su diálogo de archivo, que se cancela.
    EntrarEnEjes();
    struct Fila {
        const char *nombre;
        std::function<void()> orden;
        QString titulo;
    };
    const QList<Fila> filas = {
        {"mnuAbrir", [&] { principal->mnuAbrir->trigger(); }, QStringLiteral("Abrir modelo")},
        {"barra Abrir", [&] { principal->BotonBarra(2)->trigger(); },
         QStringLiteral("Abrir modelo")},
        {"mnuGuardarComo", [&] { principal->mnuGuardarComo->trigger(); },
         QStringLiteral("Guardar modelo como...")},
        {"mnuGuardar", [&] { principal->mnuGuardar->trigger(); },
         QStringLiteral("Guardar modelo como...")},
        {"barra Guardar", [&] { principal->BotonBarra(3)->trigger(); },
         QStringLiteral("Guardar modelo como...")},
    };
    for (const Fila &f : filas) {
        SCOPED_TRACE(f.nombre);
        // Counting before and after proves that each order opens exactly one file dialog.
        const qsizetype antes = s.dialogos.Pedidos().size();
        s.dialogos.Cancelar();
        f.orden();
        ASSERT_EQ(s.dialogos.Pedidos().size(), antes + 1);
        EXPECT_EQ(s.dialogos.Ultimo().titulo, f.titulo);
    }
}

TEST_F(PruebasNavegacionVentanas, SalirPreguntaComoElCierreDeLaVentana)
{
    // Cancelling the save question leaves the program running and the window visible.
    s.mensajes.Responder(R::Cancelar);
    principal->mnuSalir->trigger();
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto,
              QStringLiteral("Desea guardar los cambios realizados en el modelo actual?"));
    EXPECT_TRUE(principal->isVisible());
}

TEST_F(PruebasNavegacionVentanas, AcercaDePreferenciasYPropiedadesSonModales)
{
    const QList<std::pair<QAction *, const char *>> filas = {
        {principal->mnuAcercaDe, "frmAcercaDe"},
        {principal->mnuPreferencias, "frmPreferencias"},
        {principal->mnuPropiedades, "frmPropiedades"},
    };
    for (const auto &[accion, clase] : filas) {
        SCOPED_TRACE(clase);
        QString vista;
        // The handler records the class of the modal that appears and closes it. Pendientes 0
        // shows that a modal appeared and was consumed.
        guion.Al([&vista](QWidget *modal) {
            vista = QString::fromLatin1(modal->metaObject()->className());
            GuionModales::Cerrar(modal);
        });
        accion->trigger();
        EXPECT_EQ(guion.Pendientes(), 0);
        EXPECT_EQ(vista, QLatin1String(clase));
    }
}
