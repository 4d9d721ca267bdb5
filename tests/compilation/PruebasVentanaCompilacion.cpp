#include "CarpetaTemporal.h"
#include "ModelosComprobacion.h"
#include "ServiciosGuionados.h"
#include "VentanaFalsa.h"

#include "compilation/frmCompilacion.h"
#include "model/ArchivoModelo.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmEjes.h"
#include "shell/frmPrincipal.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/Pantalla.h"
#include "trees/PanelNivel.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"
#include "trees/frmRequerimientos.h"
#include "valuefunctions/frmFuncionValor.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using R = Mensajes::Respuesta;

class VentanaCompilacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        Modelo = ModeloLimpio();
        principal = std::make_unique<frmPrincipal>();
        principal->show();
        principal->Etapa = QStringLiteral("Informe");
    }
    void TearDown() override
    {
        // Lo que quede abierto se cierra sin preguntas.
        if (VentanaCargada<frmRequerimientos>())
            VentanaCargada<frmRequerimientos>()->Editor.SinCambios = true;
        delete VentanaCargada<frmComponentes>();
        principal->mdiArea->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
        EXPECT_EQ(VentanaCargada<frmCompilacion>(), nullptr);
        PrepararModeloVacio(Modelo);
        Modelo.Modificado = false;
        Modelo.Compilado = false;
    }

    // Abre la ventana como la orden Compilar; un modelo con errores recibe su mensaje.
    frmCompilacion *Abrir()
    {
        if (!servicios.mensajes.RespuestasPendientes())
            servicios.mensajes.Responder(R::Aceptar);
        frmCompilacion *v = frmCompilacion::Cargar();
        QApplication::processEvents();
        return v;
    }

    int FilaCon(frmCompilacion *v, const QString &clave)
    {
        return static_cast<int>(v->lstClaves().indexOf(clave));
    }

    void DobleClic(frmCompilacion *v, int fila)
    {
        ASSERT_GE(fila, 0);
        QTreeWidgetItem *e = v->lstErrores->topLevelItem(fila);
        ASSERT_NE(e, nullptr);
        v->lstErrores->scrollToItem(e);
        const QPoint punto = v->lstErrores->visualItemRect(e).center();
        QTest::mouseClick(v->lstErrores->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(v->lstErrores->viewport(), Qt::LeftButton, {}, punto);
        QApplication::processEvents();
    }

    // Hay un nombre abierto para editarlo en el sitio.
    static bool Editando(QTreeWidget *arbol)
    {
        for (QLineEdit *l : arbol->findChildren<QLineEdit *>()) {
            if (l->isVisible())
                return true;
        }
        return false;
    }

    QString ClaveSeleccionadaRequerimientos()
    {
        frmRequerimientos *r = VentanaCargada<frmRequerimientos>();
        return r ? r->Arbol().Clave(r->Arbol().Seleccionado()) : QString();
    }

    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba servicios;
    std::unique_ptr<frmPrincipal> principal;
};

} // namespace

TEST_F(VentanaCompilacion, MuestraLaListaConIconosYClavesYDiceQueHayErrores)
{
    Modelo.NumEtapas = Num(0);
    Modelo.Requerimientos[1].Criterios[1].Indicadores[2].FuncionValor = DatosFuncionValor{};
    frmCompilacion *v = Abrir();
    ASSERT_EQ(VentanaCargada<frmCompilacion>(), v);
    EXPECT_TRUE(v->Cargado);
    EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Compilación y comprobación de errores"));
    EXPECT_TRUE(principal->lblMenu[8]->font().bold());

    const ResultadoComprobacion esperado = ComprobarModelo(Modelo);
    ASSERT_EQ(v->lstErrores->topLevelItemCount(), esperado.Lineas.size());
    ASSERT_EQ(v->lstClaves().size(), esperado.Lineas.size());
    for (int i = 0; i < esperado.Lineas.size(); ++i) {
        const LineaComprobacion &l = esperado.Lineas[i];
        QTreeWidgetItem *e = v->lstErrores->topLevelItem(i);
        EXPECT_EQ(e->text(0), l.Texto);
        EXPECT_EQ(v->lstClaves()[i], l.Clave);
        EXPECT_EQ(!e->icon(0).isNull(), l.Tipo == TipoLinea::Error || l.Tipo == TipoLinea::Aviso) << i;
    }
    EXPECT_EQ(v->lstErrores->topLevelItem(0)->text(0), QStringLiteral("AVISOS TOTALES: 1"));
    EXPECT_EQ(v->lstErrores->topLevelItem(1)->text(0), QStringLiteral("ERRORES TOTALES: 1"));
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QString::fromUtf8("ORVEX TRAZALVO: compilación incorrecta"));

    // Compilar con la ventana abierta la sustituye por otra con la lista rehecha.
    Modelo.Requerimientos[1].Criterios[1].Indicadores[2].FuncionValor = Continua();
    frmCompilacion *otra = Abrir();
    EXPECT_EQ(VentanaCargada<frmCompilacion>(), otra);
    EXPECT_EQ(otra->NumErrores(), 0);
    EXPECT_EQ(otra->lstErrores->topLevelItem(1)->text(0), QStringLiteral("ERRORES TOTALES: 0"));

    QTest::mouseClick(otra->cmdCerrar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmCompilacion>(), nullptr);
    EXPECT_FALSE(principal->lblMenu[8]->font().bold());
}

// La comprobación ve lo que muestran los editores abiertos, la lista de etapas incluida.
TEST_F(VentanaCompilacion, LaComprobacionCopiaLosEditoresAbiertos)
{
    Modelo.NumEtapas = Num(0);
    Modelo.Etapas.Liberar();
    frmEjes::AbrirEtapas();
    ASSERT_NE(VentanaCargada<frmEtapas>(), nullptr);
    VentanaCargada<frmEtapas>()->AgregarEtapa(QStringLiteral("Uso"));
    frmEjes::AbrirRequerimientos();
    frmRequerimientos *r = VentanaCargada<frmRequerimientos>();
    ASSERT_NE(r, nullptr);
    const Nodo c1 = r->Arbol().Buscar(QStringLiteral("C1R1"));
    r->Arbol().Seleccionar(c1);
    r->Editor.nodo_seleccionado = c1;
    r->AñadirIndicador(QStringLiteral("Nuevo"));

    frmCompilacion *v = Abrir();
    EXPECT_EQ(FilaCon(v, QStringLiteral("SinEta")), -1);
    EXPECT_EQ(Modelo.Etapas[1], QStringLiteral("Uso"));
    // El indicador nuevo, sin peso ni función, está en la lista.
    EXPECT_GE(FilaCon(v, QStringLiteral("FunVal I3C1R1")), 0);
    EXPECT_GE(FilaCon(v, QStringLiteral("PesNul I3C1R1")), 0);
}

// Sin errores: la pregunta, el diálogo y el compilado, que deja el modelo compilado sin tocar
// sus cambios pendientes. "Guardar" escribe el informe.
TEST_F(VentanaCompilacion, CompiladoYGuardarInforme)
{
    Modelo.Modificado = true;
    Modelo.RutaArchivo = carpeta.Raiz() + QStringLiteral("/puente.zvm");
    servicios.mensajes.Responder(R::Si);
    servicios.dialogos.Responder(carpeta.Raiz() + QStringLiteral("/puente"));
    servicios.mensajes.Responder(R::Aceptar);
    frmCompilacion *v = Abrir();
    EXPECT_TRUE(Modelo.Compilado);
    EXPECT_TRUE(Modelo.Modificado);
    EXPECT_TRUE(QFile::exists(carpeta.Raiz() + QStringLiteral("/puente.zvc")));
    EXPECT_EQ(servicios.dialogos.Ultimo().nombreArchivo, carpeta.Raiz() + QStringLiteral("/puente.zvc"));

    servicios.dialogos.Responder(carpeta.Raiz() + QStringLiteral("/lista"));
    QTest::mouseClick(v->cmdGuardar, Qt::LeftButton);
    const QByteArray informe = LeerBytes(carpeta.Raiz() + QStringLiteral("/lista.log"));
    EXPECT_TRUE(informe.startsWith("COMPILACION. INFORME DE ERRORES.\r\nmodelo: Puente\r\n"));
    EXPECT_EQ(informe.count("\r\n"), v->lstErrores->topLevelItemCount() + 5);
}

namespace {

// Modelo con un problema de cada tipo que lleva a un nodo: sin etapas, opciones "Hormigón" y
// "hormigón", criterios "Obra" y "OBRA", un indicador sin función y otro sin peso, y un
// segundo requerimiento con un solo criterio y sus pesos sin poner.
void ModeloConProblemas()
{
    Modelo.NumEtapas = Num(0);
    Modelo.Componentes[1].Subcomponentes[2].Nombre = QString::fromUtf8("hormigón");
    Modelo.Componentes[1].Subcomponentes[1].Nombre = QString::fromUtf8("Hormigón");
    DatosRequerimiento &r1 = Modelo.Requerimientos[1];
    r1.Criterios[2].Nombre = QStringLiteral("OBRA");
    r1.Criterios[1].Indicadores[1].FuncionValor = DatosFuncionValor{};
    r1.Criterios[1].Indicadores[2].Peso = ValorOpcional();
    DatosRequerimiento r2 = Requerimiento(QStringLiteral("Otro"), {Criterio(QStringLiteral("A"), {Indicador(QStringLiteral("x")), Indicador(QStringLiteral("y"))})});
    r2.Criterios[1].Peso = ValorOpcional();
    PonerGrupo(Modelo.NumRequerimientos, Modelo.Requerimientos, {DatosRequerimiento(r1), r2});
}

} // namespace

// Cada tipo de clave lleva a su ventana, con el nodo elegido donde la clave nombra uno.
TEST_F(VentanaCompilacion, DobleClicLlevaALaVentanaQueArreglaElProblema)
{
    ModeloConProblemas();
    frmCompilacion *v = Abrir();

    // Una línea sin clave (el título de la primera comprobación) no cierra nada.
    frmEjes::AbrirRequerimientos();
    ASSERT_EQ(v->lstErrores->topLevelItem(3)->text(0), QStringLiteral("COMPROBACION DEL CICLO DE VIDA"));
    DobleClic(v, 3);
    EXPECT_NE(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_EQ(principal->Etapa, QStringLiteral("Informe"));

    DobleClic(v, FilaCon(v, QStringLiteral("SinEta")));
    EXPECT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_NE(VentanaCargada<frmEtapas>(), nullptr);
    EXPECT_NE(VentanaCargada<frmEjes>(), nullptr);
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    EXPECT_EQ(principal->TextoEstado(), QString::fromUtf8("Posición: ejes"));
    EXPECT_TRUE(principal->mnuRequerimientos->isEnabled());
    EXPECT_EQ(VentanaCargada<frmCompilacion>(), v);

    DobleClic(v, FilaCon(v, QStringLiteral("CmpRep Sc2Co1")));
    EXPECT_EQ(VentanaCargada<frmEtapas>(), nullptr);
    ASSERT_NE(VentanaCargada<frmComponentes>(), nullptr);
    frmComponentes *c = VentanaCargada<frmComponentes>();
    EXPECT_EQ(c->Arbol().Clave(c->Arbol().Seleccionado()), QStringLiteral("Sc2Co1"));
    EXPECT_EQ(Editando(c->tvwArbol), true);

    // El editor de componentes pregunta antes de cerrarse.
    servicios.mensajes.Responder(R::Si);
    DobleClic(v, FilaCon(v, QStringLiteral("ReqRep C2R1")));
    EXPECT_EQ(VentanaCargada<frmComponentes>(), nullptr);
    ASSERT_NE(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_EQ(ClaveSeleccionadaRequerimientos(), QStringLiteral("C2R1"));
    EXPECT_TRUE(Editando(VentanaCargada<frmRequerimientos>()->tvwArbol));

    DobleClic(v, FilaCon(v, QStringLiteral("SinHij R2")));
    ASSERT_NE(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_EQ(ClaveSeleccionadaRequerimientos(), QStringLiteral("R2"));
    EXPECT_FALSE(Editando(VentanaCargada<frmRequerimientos>()->tvwArbol));

    // "FunVal" abre el editor de funciones de valor sobre el indicador, elegido en el árbol.
    DobleClic(v, FilaCon(v, QStringLiteral("FunVal I1C1R1")));
    ASSERT_NE(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_EQ(ClaveSeleccionadaRequerimientos(), QStringLiteral("I1C1R1"));
    frmFuncionValor *funcion = VentanaCargada<frmFuncionValor>();
    ASSERT_NE(funcion, nullptr);
    EXPECT_EQ(funcion->Indicador, QStringLiteral("Plazo"));
    // La navegación siguiente lo cierra primero, con su propia pregunta.
    servicios.mensajes.Responder(R::Si);

    // "PesNul" abre la ponderación en su paso; "NoCons" cierra las ventanas de paso y no abre
    // nada, sin cambiar el paso.
    DobleClic(v, FilaCon(v, QStringLiteral("PesNul I2C1R1")));
    EXPECT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    EXPECT_TRUE(Registro().Cargada(IdVentana::Ponderacion));
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ponderacion"));
    EXPECT_EQ(principal->TextoEstado(), QString::fromUtf8("Posición: ponderacion"));
    DobleClic(v, FilaCon(v, QStringLiteral("NoCons CR2")));
    EXPECT_FALSE(Registro().Cargada(IdVentana::Ponderacion));
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ponderacion"));
    EXPECT_EQ(principal->TextoEstado(), QString::fromUtf8("Posición: ponderacion"));
    EXPECT_EQ(VentanaCargada<frmCompilacion>(), v);
}

// Las claves de existencia abren el editor de su parte.
TEST_F(VentanaCompilacion, ClavesDeExistencia)
{
    Modelo.NumComponentes = Num(-1);
    frmCompilacion *v = Abrir();
    DobleClic(v, FilaCon(v, QStringLiteral("SinCmp")));
    EXPECT_NE(VentanaCargada<frmComponentes>(), nullptr);
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));

    // La orden Compilar no deja llegar aquí un modelo vacío, pero la ventana lo comprueba igual.
    Modelo.NumRequerimientos = Num(0);
    v = Abrir();
    servicios.mensajes.Responder(R::Si);
    DobleClic(v, FilaCon(v, QStringLiteral("SinReq")));
    EXPECT_EQ(VentanaCargada<frmComponentes>(), nullptr);
    EXPECT_NE(VentanaCargada<frmRequerimientos>(), nullptr);
}

// Un nodo que ya no está se dice y no se cierra nada; la lista de etapas con cambios sin
// aceptar pregunta antes de cerrarse.
TEST_F(VentanaCompilacion, NavegacionSegura)
{
    ModeloConProblemas();
    frmCompilacion *v = Abrir();
    frmEjes::AbrirRequerimientos();
    Modelo.Requerimientos[1].Criterios[1].NumIndicadores = Num(0);
    servicios.mensajes.Responder(R::Aceptar);
    DobleClic(v, FilaCon(v, QStringLiteral("FunVal I1C1R1")));
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 2);
    EXPECT_EQ(servicios.mensajes.Ultimo().texto,
              QString::fromUtf8("El nodo I1C1R1 ya no existe en el modelo. Vuelva a compilar el modelo para actualizar la lista."));
    EXPECT_NE(VentanaCargada<frmRequerimientos>(), nullptr);

    VentanaCargada<frmRequerimientos>()->Editor.SinCambios = true;
    frmEjes::AbrirEtapas();
    frmEtapas *etapas = VentanaCargada<frmEtapas>();
    ASSERT_NE(etapas, nullptr);
    etapas->AgregarEtapa(QStringLiteral("Sin aceptar"));
    // No: la lista sigue abierta con lo escrito.
    servicios.mensajes.Responder(R::No);
    DobleClic(v, FilaCon(v, QStringLiteral("SinEta")));
    EXPECT_EQ(servicios.mensajes.Ultimo().texto,
              QString::fromUtf8("Está seguro que quiere descartar los cambios realizados en la lista de etapas?"));
    EXPECT_EQ(VentanaCargada<frmEtapas>(), etapas);
    EXPECT_EQ(etapas->EtapasEnLista(), QStringList{QStringLiteral("Sin aceptar")});
    // Sí: se cierra y vuelve a abrirse con las etapas del modelo.
    servicios.mensajes.Responder(R::Si);
    DobleClic(v, FilaCon(v, QStringLiteral("SinEta")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(VentanaCargada<frmEtapas>(), nullptr);
    EXPECT_TRUE(VentanaCargada<frmEtapas>()->EtapasEnLista().isEmpty());
    EXPECT_EQ(servicios.mensajes.RespuestasPendientes(), 0);
}

// "Compilar" se pide desde el menú, la barra, la entrada 8 del menú lateral y el final de los
// pasos; cada vez se abre una ventana nueva con la comprobación hecha de nuevo.
TEST_F(VentanaCompilacion, CompilarDesdeMenuBarraMenuLateralYFinalDeLosPasos)
{
    principal->pctPrincipal->show();
    QApplication::processEvents();
    const std::vector<std::pair<const char *, std::function<void()>>> ordenes = {
        {"menú", [&] { principal->mnuCompilar->trigger(); }},
        {"barra", [&] {
             QWidget *boton = principal->tlbPrincipal->widgetForAction(principal->BotonBarra(15));
             ASSERT_NE(boton, nullptr);
             QTest::mouseClick(boton, Qt::LeftButton);
         }},
        {"menú lateral", [&] { QTest::mouseClick(principal->lblMenu[8], Qt::LeftButton); }},
        {"continuar al final", [&] {
             principal->Etapa = QStringLiteral("Informe");
             principal->cmdContinuar->setEnabled(true);
             QTest::mouseClick(principal->cmdContinuar, Qt::LeftButton);
         }},
    };
    frmCompilacion *anterior = nullptr;
    for (const auto &[nombre, orden] : ordenes) {
        EXPECT_TRUE(principal->mnuCompilar->isEnabled()) << nombre;
        servicios.mensajes.Olvidar();
        // Pregunta final de los pasos (si la hay) y la oferta del compilado, que se rechaza.
        const bool final = QLatin1String(nombre) == QLatin1String("continuar al final");
        if (final)
            servicios.mensajes.Responder(R::Si);
        servicios.mensajes.Responder(R::No);
        orden();
        QApplication::processEvents();
        frmCompilacion *v = VentanaCargada<frmCompilacion>();
        ASSERT_NE(v, nullptr) << nombre;
        EXPECT_NE(v, anterior) << nombre;
        anterior = v;
        ASSERT_FALSE(servicios.mensajes.Pedidos().isEmpty()) << nombre;
        EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QString::fromUtf8("ORVEX TRAZALVO: compilación correcta"))
            << nombre;
        EXPECT_EQ(servicios.mensajes.RespuestasPendientes(), 0) << nombre;
    }
    EXPECT_FALSE(Modelo.Compilado);
}

// Con la ponderación y el editor de funciones en el programa (imitados): "PesNul" abre la
// ponderación en su paso, "FunVal" abre el editor de funciones sobre el dato del indicador, y
// un editor de funciones abierto que no quiere cerrarse detiene la navegación. Las ventanas de
// paso abiertas se cierran antes.
TEST_F(VentanaCompilacion, NavegacionAPonderacionYFuncionDeValor)
{
    const Diario diario = NuevoDiario();
    RegistrarFalsa(IdVentana::Resumen, QStringLiteral("Resumen"), diario);
    RegistrarFalsa(IdVentana::Ponderacion, QStringLiteral("Ponderacion"), diario);
    RegistrarFalsa(IdVentana::FuncionValor, QStringLiteral("FuncionValor"), diario);
    ModeloConProblemas();
    frmCompilacion *v = Abrir();
    Registro().Abrir(IdVentana::Resumen);

    DobleClic(v, FilaCon(v, QStringLiteral("PesNul I2C1R1")));
    EXPECT_EQ(*diario, (QStringList{QStringLiteral("Resumen se abre"), QStringLiteral("Resumen se cierra"),
                                    QStringLiteral("Ponderacion se abre")}));
    EXPECT_TRUE(Registro().Cargada(IdVentana::Ponderacion));
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ponderacion"));
    EXPECT_EQ(principal->TextoEstado(), QString::fromUtf8("Posición: ponderacion"));

    diario->clear();
    DobleClic(v, FilaCon(v, QStringLiteral("FunVal I1C1R1")));
    EXPECT_EQ(*diario, (QStringList{QStringLiteral("Ponderacion se cierra"), QStringLiteral("FuncionValor se abre")}));
    frmRequerimientos *r = VentanaCargada<frmRequerimientos>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(ClaveSeleccionadaRequerimientos(), QStringLiteral("I1C1R1"));
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));

    // El editor de funciones abierto se niega a cerrarse: nada más cambia.
    auto *funcion = dynamic_cast<VentanaFalsa *>(Registro().Ventana(IdVentana::FuncionValor));
    ASSERT_NE(funcion, nullptr);
    funcion->seNiega = true;
    diario->clear();
    DobleClic(v, FilaCon(v, QStringLiteral("ReqRep C2R1")));
    EXPECT_TRUE(diario->isEmpty());
    EXPECT_EQ(VentanaCargada<frmRequerimientos>(), r);
    EXPECT_EQ(ClaveSeleccionadaRequerimientos(), QStringLiteral("I1C1R1"));
    funcion->seNiega = false;
}

// Una línea "FunVal" abre el editor de funciones de valor sobre el indicador que nombra: su
// nombre en el título y su función en las cajas, no la de otro indicador. La línea siguiente
// cierra antes el editor abierto, con su pregunta, y lo abre sobre el suyo.
TEST_F(VentanaCompilacion, FunValAbreElEditorConLaFuncionDelIndicadorDeLaLinea)
{
    // "Ruido" y "Agua" sin unidad (una línea "FunVal" cada uno) y con C y K propios; "Plazo" y
    // "Precio" tienen C 5 y K 0.5, puntos 0 y 10 y P 2 como ellos.
    DatosCriterio &uso = Modelo.Requerimientos[1].Criterios[2];
    uso.Indicadores[1].FuncionValor.Unidad.clear();
    uso.Indicadores[1].FuncionValor.C = Num(7);
    uso.Indicadores[1].FuncionValor.K = Num(0.25);
    uso.Indicadores[2].FuncionValor.Unidad.clear();
    uso.Indicadores[2].FuncionValor.C = Num(3);
    uso.Indicadores[2].FuncionValor.K = Num(0.75);
    frmCompilacion *v = Abrir();

    struct Caso {
        const char *clave;
        QStringList muestra; // título, unidad, puntos de satisfacción, C, K y P
    };
    const Caso casos[] = {
        {"FunVal I1C2R1",
         {QString::fromUtf8("Definición de la función de valor - [Ruido]"), QString(), QStringLiteral("0"),
          QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("0.25"), QStringLiteral("2")}},
        {"FunVal I2C2R1",
         {QString::fromUtf8("Definición de la función de valor - [Agua]"), QString(), QStringLiteral("0"),
          QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("0.75"), QStringLiteral("2")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.clave);
        servicios.mensajes.Olvidar();
        const bool habiaUno = VentanaCargada<frmFuncionValor>() != nullptr;
        if (habiaUno)
            servicios.mensajes.Responder(R::Si);
        DobleClic(v, FilaCon(v, QLatin1String(c.clave)));
        EXPECT_EQ(servicios.mensajes.Pedidos().size(), habiaUno ? 1 : 0);
        EXPECT_EQ(servicios.mensajes.RespuestasPendientes(), 0);
        frmFuncionValor *f = VentanaCargada<frmFuncionValor>();
        ASSERT_NE(f, nullptr);
        const QStringList muestra{f->windowTitle(), f->txtUnidades->text(), f->txtMinRef->text(),
                                  f->txtMaxRef->text(), f->txtC->text(),    f->txtK->text(),
                                  f->txtP->text()};
        EXPECT_EQ(muestra.join(QStringLiteral(" | ")).toStdString(), c.muestra.join(QStringLiteral(" | ")).toStdString());
    }
    servicios.mensajes.Responder(R::Si);
    QTest::mouseClick(VentanaCargada<frmFuncionValor>()->cmdCancelar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
}

// Abierta desde el final de los pasos, que apaga "Continuar", la navegación a los ejes no lo
// vuelve a encender.
TEST_F(VentanaCompilacion, NavegarDesdeElFinalConservaContinuarApagado)
{
    Modelo.NumEtapas = Num(0);
    principal->pctPrincipal->show();
    principal->cmdContinuar->setEnabled(true);
    // Sí a compilar al final del diseño; No a crear el compilado (sólo hay un aviso).
    servicios.mensajes.Responder(R::Si);
    servicios.mensajes.Responder(R::No);
    QTest::mouseClick(principal->cmdContinuar, Qt::LeftButton);
    frmCompilacion *v = VentanaCargada<frmCompilacion>();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(principal->cmdContinuar->isEnabled());
    EXPECT_FALSE(principal->BotonBarra(9)->isEnabled());

    DobleClic(v, FilaCon(v, QStringLiteral("SinEta")));
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    EXPECT_NE(VentanaCargada<frmEtapas>(), nullptr);
    EXPECT_FALSE(principal->cmdContinuar->isEnabled());
    EXPECT_FALSE(principal->BotonBarra(9)->isEnabled());
    EXPECT_FALSE(principal->BotonBarra(8)->isEnabled());
    EXPECT_TRUE(principal->BotonBarra(11)->isVisible());
}

namespace {

// Clic izquierdo de verdad sobre el nodo de nombre dado del editor de requerimientos.
void ClicEnNodo(frmRequerimientos *r, const QString &nombre)
{
    Nodo nodo = SinNodo;
    for (int i = 1; i <= r->Arbol().Cantidad() && nodo == SinNodo; ++i)
        if (r->Arbol().Texto(r->Arbol().EnPosicion(i)) == nombre)
            nodo = r->Arbol().EnPosicion(i);
    ASSERT_NE(nodo, SinNodo) << nombre.toStdString();
    QTreeWidgetItem *e = r->Elemento(nodo);
    ASSERT_NE(e, nullptr);
    r->tvwArbol->scrollToItem(e);
    QTest::mouseClick(r->tvwArbol->viewport(), Qt::LeftButton, {}, r->tvwArbol->visualItemRect(e).center());
    ASSERT_EQ(r->Arbol().Seleccionado(), nodo);
}

// Lo que muestran los paneles de nivel del editor de requerimientos, campo a campo.
QStringList Paneles(frmRequerimientos *r)
{
    QStringList d;
    for (PanelNivel *p : r->fmeNodos) {
        QStringList elementos;
        for (int i = 0; i < p->cbbNodos->count(); ++i)
            elementos << p->cbbNodos->itemText(i);
        d << QStringLiteral("%1: visible=%2 cantidad=%3 contador=%4 lista=[%5] actual=%6")
                 .arg(p->Titulo())
                 .arg(p->isVisible())
                 .arg(p->lblNumNodos->text())
                 .arg(p->updNodos->value())
                 .arg(elementos.join(QLatin1Char('|')), p->cbbNodos->currentText());
    }
    d << QStringLiteral("funcion=%1").arg(r->cmdFuncion->isEnabled());
    d << QStringLiteral("descripcion=") + r->txtDescripcion->toPlainText();
    return d;
}

} // namespace

// Un indicador borrado en el editor de requerimientos que sigue abierto (el usuario no quiso
// descartar sus cambios) se busca en ese árbol: no está, se dice, y no se abre el editor de
// funciones de ningún otro indicador, tampoco del que está seleccionado.
TEST_F(VentanaCompilacion, UnIndicadorBorradoEnElEditorAbiertoNoAbreOtro)
{
    ModeloConProblemas();
    Modelo.Requerimientos[1].Criterios[1].Indicadores[2].FuncionValor = DatosFuncionValor{};
    frmCompilacion *v = Abrir();
    frmEjes::AbrirRequerimientos();
    frmRequerimientos *r = VentanaCargada<frmRequerimientos>();
    ASSERT_NE(r, nullptr);
    // Se borra el último indicador del criterio ("Precio") y se elige el otro ("Plazo").
    ClicEnNodo(r, QStringLiteral("Precio"));
    QTest::keyClick(r->tvwArbol, Qt::Key_Delete);
    ASSERT_EQ(r->Arbol().Buscar(QStringLiteral("I2C1R1")), SinNodo);
    ClicEnNodo(r, QStringLiteral("Plazo"));
    const Nodo plazo = r->Arbol().Seleccionado();
    servicios.mensajes.Olvidar();

    servicios.mensajes.Responder(R::No);      // no descartar los cambios del árbol
    servicios.mensajes.Responder(R::Aceptar); // el nodo ya no existe
    DobleClic(v, FilaCon(v, QStringLiteral("FunVal I2C1R1")));
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 2);
    EXPECT_EQ(servicios.mensajes.Pedidos()[0].texto,
              QString::fromUtf8("Está seguro que quiere descartar los cambios realizados en el árbol de requerimientos?"));
    EXPECT_EQ(servicios.mensajes.Ultimo().texto,
              QString::fromUtf8("El nodo I2C1R1 ya no existe en el modelo. Vuelva a compilar el modelo para actualizar la lista."));
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    EXPECT_EQ(VentanaCargada<frmRequerimientos>(), r);
    EXPECT_EQ(r->Arbol().Seleccionado(), plazo);
}

// Desde la lista, el editor de funciones de valor no es modal: la lista sigue a mano mientras
// está abierto. Detrás, el editor de requerimientos describe el indicador en sus paneles como
// lo haría un clic sobre él.
TEST_F(VentanaCompilacion, ElEditorDeFuncionesDesdeLaListaNoEsModalYElArbolDescribeElNodo)
{
    ModeloConProblemas();
    frmCompilacion *v = Abrir();
    DobleClic(v, FilaCon(v, QStringLiteral("FunVal I1C1R1")));
    frmFuncionValor *funcion = VentanaCargada<frmFuncionValor>();
    ASSERT_NE(funcion, nullptr);
    EXPECT_EQ(funcion->Indicador, QStringLiteral("Plazo"));
    EXPECT_TRUE(funcion->isVisible());
    EXPECT_EQ(funcion->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    frmRequerimientos *r = VentanaCargada<frmRequerimientos>();
    ASSERT_NE(r, nullptr);
    const QStringList trasNavegar = Paneles(r);
    EXPECT_TRUE(r->cmdFuncion->isEnabled());
    ClicEnNodo(r, QStringLiteral("Plazo"));
    EXPECT_EQ(trasNavegar, Paneles(r));

    // La navegación siguiente lo cierra primero, con su propia pregunta.
    servicios.mensajes.Responder(R::Si);
    DobleClic(v, FilaCon(v, QStringLiteral("SinEta")));
    EXPECT_EQ(servicios.mensajes.Ultimo().texto,
              QString::fromUtf8("Se perderán los últimos valores introducidos. Está seguro que quiere cerrar la ventana?"));
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
}

// "Compilación" en el menú lateral con el editor de requerimientos maximizado: la lista se abre
// maximizada como él y llena el área de documentos entera (su estado, su marco y el área dicen
// lo mismo); con el editor en estado normal se abre normal, con su tamaño de trabajo.
TEST_F(VentanaCompilacion, SeAbreEnteraEnElEstadoDeLasDemas)
{
    principal->resize(1200, 800);
    principal->pctPrincipal->show();
    QApplication::processEvents();
    for (const bool maximizada : {true, false}) {
        SCOPED_TRACE(maximizada ? "maximizada" : "normal");
        frmRequerimientos *editor = frmRequerimientos::Abrir();
        ASSERT_NE(editor, nullptr);
        if (maximizada)
            editor->parentWidget()->showMaximized();
        QApplication::processEvents();

        // La oferta del compilado del modelo sin errores se rechaza.
        servicios.mensajes.Responder(R::No);
        QTest::mouseClick(principal->lblMenu[8], Qt::LeftButton);
        QApplication::processEvents();
        frmCompilacion *v = VentanaCargada<frmCompilacion>();
        ASSERT_NE(v, nullptr);
        auto *marco = qobject_cast<QMdiSubWindow *>(v->parentWidget());
        ASSERT_NE(marco, nullptr);
        EXPECT_EQ(principal->mdiArea->activeSubWindow(), marco);
        EXPECT_EQ(marco->isMaximized(), maximizada);
        if (maximizada) {
            EXPECT_EQ(marco->geometry(), principal->mdiArea->viewport()->rect());
        } else {
            EXPECT_GE(marco->width(), Twips(9600));
            EXPECT_GE(marco->height(), Twips(6600));
        }

        editor->Editor.SinCambios = true;
        principal->mdiArea->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Tras una navegación, volver a la lista desde el menú "Ventana" la deja como estaba: maximizada
// si lo estaba, y si no, con su sitio y su tamaño (las ventanas que abrió la navegación no se
// llevan su estado).
TEST_F(VentanaCompilacion, VolverALaListaLaDejaComoEstaba)
{
    principal->resize(1200, 800);
    ModeloConProblemas();
    for (const bool maximizada : {true, false}) {
        SCOPED_TRACE(maximizada ? "maximizada" : "normal");
        frmCompilacion *v = Abrir();
        auto *marco = qobject_cast<QMdiSubWindow *>(v->parentWidget());
        ASSERT_NE(marco, nullptr);
        if (maximizada)
            marco->showMaximized();
        else
            marco->setGeometry(90, 40, 700, 420);
        QApplication::processEvents();
        const QRect antes = marco->geometry();

        DobleClic(v, FilaCon(v, QStringLiteral("SinEta")));
        ASSERT_NE(principal->mdiArea->activeSubWindow(), marco);

        // Clic en "Ventana" de la barra de menús, y en la entrada de la lista.
        QMenuBar *barra = principal->menuBar();
        QMenu *menu = principal->mnuVentana;
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QAction *entrada = nullptr;
        for (QAction *a : menu->actions())
            if (a->text().contains(QString::fromUtf8("Compilación y comprobación de errores")))
                entrada = a;
        ASSERT_NE(entrada, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entrada).center());
        QTRY_VERIFY(!menu->isVisible());
        QApplication::processEvents();
        EXPECT_EQ(principal->mdiArea->activeSubWindow(), marco);
        EXPECT_EQ(marco->isMaximized(), maximizada);
        EXPECT_EQ(marco->geometry(), antes);
        if (maximizada) {
            EXPECT_EQ(marco->geometry().size(), principal->mdiArea->viewport()->size());
        }
        principal->mdiArea->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
