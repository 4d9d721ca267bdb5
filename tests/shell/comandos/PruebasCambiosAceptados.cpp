// Lo que el usuario acepta en un editor o importa no se pierde sin pregunta: el modelo queda
// cambiado y Nuevo pregunta; lo que un guardado ya tomó de un editor no se pregunta otra vez;
// quitar los subcriterios pregunta también por los que sólo tiene el editor; y sin modelo, la
// barra no abre editores sobre nada ni guarda nada.
#include "CarpetaTemporal.h"
#include "ServiciosGuionados.h"
#include "model/ArchivoModelo.h"
#include "platform/Entorno.h"
#include "shell/ComandosPrincipal.h"
#include "shell/Configuracion.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"
#include "shell/frmPropiedades.h"
#include "trees/PanelNivel.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"
#include "trees/frmRequerimientos.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using Mensajes::Respuesta;

namespace {

class CambiosAceptados : public ::testing::Test {
protected:
    void SetUp() override
    {
        Configuracion = DatosConfiguracion{};
        Modelo = DatosModelo{};
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1000, 800);
        principal->show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        if (VentanaCargada<frmRequerimientos>())
            VentanaCargada<frmRequerimientos>()->Editor.SinCambios = true;
        principal->mdiArea->closeAllSubWindows();
        QApplication::processEvents();
        principal.reset();
        EXPECT_EQ(s.mensajes.RespuestasPendientes(), 0);
        Modelo = DatosModelo{};
    }

    // Pulsa un botón de la barra como lo haría el usuario.
    void PulsarBarra(int indice)
    {
        QWidget *boton = principal->tlbPrincipal->widgetForAction(principal->BotonBarra(indice));
        ASSERT_NE(boton, nullptr);
        QTest::mouseClick(boton, Qt::LeftButton);
    }

    // "Nuevo" desde la barra, con el diálogo de propiedades aceptado tal como viene.
    void NuevoDesdeBarra()
    {
        QObject contexto;
        QTimer reloj;
        reloj.setInterval(5);
        QObject::connect(&reloj, &QTimer::timeout, &contexto, [&reloj] {
            if (auto *propiedades = qobject_cast<frmPropiedades *>(QApplication::activeModalWidget())) {
                reloj.stop();
                QTest::mouseClick(propiedades->cmdAceptar, Qt::LeftButton);
            }
        });
        reloj.start();
        PulsarBarra(1);
    }

    // Clic derecho sobre un nodo del editor y la orden elegida de su menú.
    void OrdenDelMenu(frmRequerimientos *editor, Nodo nodo, QAction *orden)
    {
        QTreeWidget *arbol = editor->tvwArbol;
        QTreeWidgetItem *elemento = editor->Elemento(nodo);
        ASSERT_NE(elemento, nullptr);
        arbol->scrollToItem(elemento);
        QTest::mouseClick(arbol->viewport(), Qt::RightButton, {},
                          arbol->visualItemRect(elemento).center());
        ASSERT_TRUE(principal->mnuArbolR->isVisible());
        ASSERT_TRUE(orden->isVisible());
        principal->mnuArbolR->hide();
        orden->trigger();
    }

    frmRequerimientos *AbrirRequerimientos()
    {
        PulsarBarra(11);
        return VentanaCargada<frmRequerimientos>();
    }

    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba s;
    std::unique_ptr<frmPrincipal> principal;
};

} // namespace

TEST_F(CambiosAceptados, AceptarRequerimientosHaceQueNuevoPregunte)
{
    NuevoDesdeBarra();
    ASSERT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    ASSERT_FALSE(Modelo.Modificado);

    // Abrir el editor y aceptarlo sin tocar nada no cambia el modelo.
    frmRequerimientos *editor = AbrirRequerimientos();
    ASSERT_NE(editor, nullptr);
    QTest::mouseClick(editor->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(Modelo.Modificado);

    editor = AbrirRequerimientos();
    ASSERT_NE(editor, nullptr);
    OrdenDelMenu(editor, editor->Arbol().Primero(), principal->mnuAñadirR);
    QTest::mouseClick(editor->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(Modelo.NumRequerimientos.Cuenta(), 1);
    EXPECT_TRUE(Modelo.Modificado);

    // Nuevo pregunta antes de dejar el requerimiento; Cancelar lo conserva.
    s.mensajes.Responder(Respuesta::Cancelar);
    PulsarBarra(1);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto, QStringLiteral("Desea guardar el modelo activo?"));
    EXPECT_EQ(Modelo.NumRequerimientos.Cuenta(), 1);
    EXPECT_EQ(Modelo.Requerimientos[1].Nombre, QStringLiteral("Requerimiento"));

    // Guardado y vuelto a abrir, aceptar el editor sin tocar nada no inventa cambios.
    const QString ruta = Entorno::CarpetaProyectos() + QStringLiteral("/aceptado.zvm");
    s.dialogos.Responder(ruta);
    PulsarBarra(3);
    ASSERT_FALSE(Modelo.Modificado);
    s.dialogos.Responder(ruta);
    PulsarBarra(2);
    ASSERT_EQ(Modelo.RutaArchivo, ruta);
    ASSERT_FALSE(Modelo.Modificado);
    // Los tres editores, con lo que el archivo trae (recuentos leídos como texto), se aceptan
    // sin cambios.
    editor = AbrirRequerimientos();
    ASSERT_NE(editor, nullptr);
    QTest::mouseClick(editor->cmdAceptar, Qt::LeftButton);
    EXPECT_FALSE(Modelo.Modificado) << "requerimientos";
    PulsarBarra(12);
    ASSERT_NE(VentanaCargada<frmComponentes>(), nullptr);
    QTest::mouseClick(VentanaCargada<frmComponentes>()->cmdAceptar, Qt::LeftButton);
    EXPECT_FALSE(Modelo.Modificado) << "componentes";
    PulsarBarra(13);
    ASSERT_NE(VentanaCargada<frmEtapas>(), nullptr);
    QTest::mouseClick(VentanaCargada<frmEtapas>()->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(Modelo.Modificado) << "etapas";
}

TEST_F(CambiosAceptados, QuitarSubcriteriosPreguntaPorLosDelEditorAbierto)
{
    NuevoDesdeBarra();
    s.mensajes.Responder(Respuesta::Si);
    principal->mnuPermitirSubcriterios->trigger();
    ASSERT_TRUE(principal->mnuPermitirSubcriterios->isChecked());

    frmRequerimientos *editor = AbrirRequerimientos();
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    ArbolNodos &arbol = editor->Arbol();
    OrdenDelMenu(editor, arbol.Primero(), principal->mnuAñadirR);
    const Nodo requerimiento = arbol.Hijos(arbol.Primero()).at(0);
    OrdenDelMenu(editor, requerimiento, principal->mnuAñadirC);
    const Nodo criterio = arbol.Hijos(requerimiento).at(0);
    OrdenDelMenu(editor, criterio, principal->mnuAñadirS);
    ASSERT_TRUE(editor->Editor.HaySubcriterios());
    // El subcriterio sólo está en el editor; el modelo aún no tiene ninguno.
    ASSERT_EQ(Modelo.NumRequerimientos.Cuenta(), 0);

    // No: nada cambia, ni en el menú ni en el editor.
    const qsizetype antes = s.mensajes.Pedidos().size();
    s.mensajes.Responder(Respuesta::No);
    principal->mnuPermitirSubcriterios->trigger();
    QApplication::processEvents();
    ASSERT_EQ(s.mensajes.Pedidos().size(), antes + 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto,
              QStringLiteral("Existen subcriterios en el modelo actual que serán eliminados. Desea continuar?"));
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: eliminar subcriterios"));
    EXPECT_TRUE(principal->mnuPermitirSubcriterios->isChecked());
    EXPECT_TRUE(Modelo.PermitirSubcriterios);
    EXPECT_TRUE(editor->Editor.HaySubcriterios());
    EXPECT_FALSE(editor->fmeNodos[2]->isHidden());

    // Sí: el nivel se quita también del editor.
    s.mensajes.Responder(Respuesta::Si);
    principal->mnuPermitirSubcriterios->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(principal->mnuPermitirSubcriterios->isChecked());
    EXPECT_FALSE(Modelo.PermitirSubcriterios);
    EXPECT_FALSE(editor->Editor.HaySubcriterios());
    EXPECT_TRUE(editor->fmeNodos[2]->isHidden());
}

TEST_F(CambiosAceptados, SinModeloLaBarraNoAbreEditores)
{
    for (int i : {11, 12, 13}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(principal->BotonBarra(i)->isEnabled());
        PulsarBarra(i);
    }
    EXPECT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_EQ(VentanaCargada<frmComponentes>(), nullptr);
    EXPECT_EQ(VentanaCargada<frmEtapas>(), nullptr);
    EXPECT_TRUE(principal->mdiArea->subWindowList().isEmpty());
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());

    // Con un modelo nuevo, los mismos botones quedan a mano.
    NuevoDesdeBarra();
    for (int i : {11, 12, 13})
        EXPECT_TRUE(principal->BotonBarra(i)->isEnabled()) << i;
    EXPECT_NE(AbrirRequerimientos(), nullptr);
}

TEST_F(CambiosAceptados, ImportarHaceQueNuevoPregunteSiCambioElModelo)
{
    // Una plantilla de cada clase, escrita desde un modelo con su sección llena.
    DatosModelo plantilla;
    PrepararModeloVacio(plantilla);
    plantilla.NumRequerimientos = ValorOpcional::DeNumero(1);
    plantilla.Requerimientos[1].Codigo = QStringLiteral("R1");
    plantilla.Requerimientos[1].Nombre = QStringLiteral("Seguridad");
    plantilla.Requerimientos[1].FilaSaaty.Dimensionar(1);
    plantilla.NumComponentes = ValorOpcional::DeNumero(1);
    plantilla.Componentes[1].Clave = QStringLiteral("Co1");
    plantilla.Componentes[1].Nombre = QStringLiteral("Muro");
    plantilla.NumEtapas = ValorOpcional::DeNumero(1);
    plantilla.Etapas[1] = QStringLiteral("Obra");
    const QString carpetaModelos = Entorno::CarpetaModelos();
    const QString req = carpetaModelos + QStringLiteral("/p.req");
    const QString cmp = carpetaModelos + QStringLiteral("/p.cmp");
    const QString tpa = carpetaModelos + QStringLiteral("/p.tpa");
    ASSERT_TRUE(GuardarRequerimientos(plantilla, req));
    ASSERT_TRUE(GuardarComponentes(plantilla, cmp));
    ASSERT_TRUE(GuardarEtapas(plantilla, tpa));

    struct Caso {
        const char *nombre;
        QAction *orden;
        QString archivo;
        IdVentana editor;
    };
    const Caso casos[] = {
        {"requerimientos", principal->mnuImportarR, req, IdVentana::Requerimientos},
        {"componentes", principal->mnuImportarComp, cmp, IdVentana::Componentes},
        {"etapas", principal->mnuImportarEtapas, tpa, IdVentana::Etapas},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        NuevoDesdeBarra();
        ASSERT_EQ(principal->Etapa, QStringLiteral("Ejes"));
        ASSERT_FALSE(Modelo.Modificado);
        s.mensajes.Olvidar();

        // Importar cambia el modelo: Nuevo pregunta antes de dejarlo, y Cancelar lo conserva.
        // (Si no preguntara, el modelo nuevo aceptaría sus propiedades y la prueba seguiría.)
        s.dialogos.Responder(c.archivo);
        c.orden->trigger();
        EXPECT_TRUE(Modelo.Modificado);
        s.mensajes.Responder(Respuesta::Cancelar);
        NuevoDesdeBarra();
        ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
        EXPECT_EQ(s.mensajes.Ultimo().texto, QStringLiteral("Desea guardar el modelo activo?"));
        EXPECT_EQ(Modelo.NumRequerimientos.Cuenta() + Modelo.NumComponentes.Cuenta()
                      + Modelo.NumEtapas.Cuenta(),
                  1);

        // Guardado, importar lo mismo que ya tiene no es un cambio: Nuevo no pregunta.
        s.dialogos.Responder(Entorno::CarpetaProyectos() + QLatin1Char('/')
                             + QLatin1String(c.nombre) + QStringLiteral(".zvm"));
        PulsarBarra(3);
        ASSERT_FALSE(Modelo.Modificado);
        s.dialogos.Responder(c.archivo);
        c.orden->trigger();
        EXPECT_FALSE(Modelo.Modificado);

        // El editor que abrió la importación se acepta antes del Nuevo siguiente.
        VentanaRegistrada *editor = Registro().Ventana(c.editor);
        ASSERT_NE(editor, nullptr);
        QTest::mouseClick(editor->Widget()->findChild<QPushButton *>(QStringLiteral("cmdAceptar")),
                          Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(Modelo.Modificado);
        EXPECT_EQ(s.mensajes.Pedidos().size(), 1);
    }
}

TEST_F(CambiosAceptados, GuardarAlDejarElModeloTomaElEditorYNoPreguntaPorDescartarlo)
{
    NuevoDesdeBarra();
    PulsarBarra(12);
    frmComponentes *editor = VentanaCargada<frmComponentes>();
    ASSERT_NE(editor, nullptr);
    editor->AñadirComponente(QStringLiteral("Muro"));
    ASSERT_TRUE(Modelo.Modificado);
    ASSERT_EQ(Modelo.NumComponentes.Cuenta(), 0);

    // Nuevo pregunta si guardar; con Sí el guardado toma el componente del editor, y el editor,
    // sin nada que descartar, se cierra sin otra pregunta: el modelo nuevo empieza.
    const QString ruta = Entorno::CarpetaProyectos() + QStringLiteral("/con-editor.zvm");
    s.mensajes.Responder(Respuesta::Si);
    s.dialogos.Responder(ruta);
    NuevoDesdeBarra();

    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto, QStringLiteral("Desea guardar el modelo activo?"));
    EXPECT_EQ(VentanaCargada<frmComponentes>(), nullptr);
    EXPECT_EQ(Modelo.NumComponentes.Cuenta(), 0);
    EXPECT_FALSE(Modelo.Modificado);
    DatosModelo leido;
    PrepararModeloVacio(leido);
    ASSERT_EQ(CargarModelo(leido, ruta), ResultadoCarga::Correcto);
    ASSERT_EQ(leido.NumComponentes.Cuenta(), 1);
    EXPECT_EQ(leido.Componentes[1].Nombre, QStringLiteral("Muro"));
}

TEST_F(CambiosAceptados, SinModeloNoSeGuardaNada)
{
    // Sin modelo nuevo ni abierto, "Guardar" y "Guardar como" del menú y de la barra están
    // apagados, y las órdenes no piden nombre ni escriben.
    EXPECT_FALSE(principal->mnuGuardar->isEnabled());
    EXPECT_FALSE(principal->mnuGuardarComo->isEnabled());
    EXPECT_FALSE(principal->BotonBarra(3)->isEnabled());
    EXPECT_FALSE(ComandosPrincipal::Guardar(*principal));
    EXPECT_FALSE(ComandosPrincipal::GuardarComo(*principal));
    EXPECT_TRUE(s.dialogos.Pedidos().isEmpty());
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    EXPECT_TRUE(QDir(Entorno::CarpetaProyectos()).entryList(QDir::Files).isEmpty());

    // Con un modelo nuevo, se guarda.
    NuevoDesdeBarra();
    EXPECT_TRUE(principal->mnuGuardar->isEnabled());
    EXPECT_TRUE(principal->mnuGuardarComo->isEnabled());
    EXPECT_TRUE(principal->BotonBarra(3)->isEnabled());
    const QString ruta = Entorno::CarpetaProyectos() + QStringLiteral("/nuevo.zvm");
    s.dialogos.Responder(ruta);
    PulsarBarra(3);
    EXPECT_TRUE(QFile::exists(ruta));
}
