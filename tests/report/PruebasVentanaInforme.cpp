// La ventana del informe final dentro de la ventana principal: entrada en el paso, paneles,
// refrescos, impresión por el diálogo guionado y vuelta atrás.
#include "ApoyoVentanas.h"
#include "CarpetaTemporal.h"
#include "LectorPdf.h"
#include "ModeloInforme.h"
#include "ServiciosGuionados.h"
#include "VentanaFalsa.h"

#include "model/ArchivoModelo.h"
#include "model/Registros.h"
#include "platform/DialogoImpresion.h"
#include "report/frmInforme.h"
#include "shell/ComandosPrincipal.h"
#include "shell/Configuracion.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/frmEjes.h"
#include "shell/frmPrincipal.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"
#include "trees/frmRequerimientos.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

class VentanaInforme : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        Configuracion = DatosConfiguracion();
        PrepararModeloVacio(Modelo);
        Modelo.Compilado = false;
        Modelo.Modificado = false;
        principal = std::make_unique<frmPrincipal>();
        navegacion = NavegacionPrincipal::Instalar(principal.get());
        principal->resize(1000, 760);
        principal->show();
        // Los pasos anteriores se dan por existentes sin ventana.
        for (IdVentana id : {IdVentana::Resumen, IdVentana::PreguntarPonderacion, IdVentana::Ponderacion})
            RegistrarSinVentana(id);
    }

    void TearDown() override
    {
        principal->mdiArea->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
        PrepararModeloVacio(Modelo);
        QLocale::setDefault(QLocale::c());
    }

    // Deja el programa en la ponderación con el modelo de muestra.
    void EnPonderacion()
    {
        Modelo = ModeloMuestraInforme();
        principal->pctPrincipal->show();
        frmEjes::Cargar();
        EstablecerEtapaPaso(QStringLiteral("Ponderacion"));
    }

    void Clic(QPushButton *boton)
    {
        ASSERT_TRUE(boton->isEnabled()) << boton->objectName().toStdString();
        QTest::mouseClick(boton, Qt::LeftButton);
    }

    void ClicBarra(int indice)
    {
        QWidget *boton = principal->tlbPrincipal->widgetForAction(principal->BotonBarra(indice));
        ASSERT_NE(boton, nullptr);
        ASSERT_TRUE(boton->isEnabled());
        QTest::mouseClick(boton, Qt::LeftButton);
    }

    QString TextoPdf(const QString &archivo)
    {
        QString error;
        const QStringList palabras = PalabrasPdf(LeerPdf(archivo, &error));
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return palabras.join(QLatin1Char(' '));
    }

    CarpetaProgramaTemporal programa;
    ServiciosDePrueba s;
    DialogoImpresionGuionado impresion;
    std::unique_ptr<frmPrincipal> principal;
    NavegacionPrincipal *navegacion = nullptr;
};

} // namespace

TEST_F(VentanaInforme, EntraEnElInformeLoImprimeYVuelveAtras)
{
    // De los ejes al resumen con el botón; la ponderación, que pasa por el diálogo de permisos,
    // se pone con la navegación.
    Modelo = ModeloMuestraInforme();
    principal->pctPrincipal->show();
    frmEjes::Cargar();
    EstablecerEtapaPaso(QStringLiteral("Ejes"));
    Clic(principal->cmdContinuar);
    ASSERT_EQ(principal->Etapa, QStringLiteral("Resumen"));
    EstablecerEtapaPaso(QStringLiteral("Ponderacion"));
    Clic(principal->cmdContinuar);

    ASSERT_EQ(principal->Etapa, QStringLiteral("Informe"));
    frmInforme *informe = VentanaCargada<frmInforme>();
    ASSERT_NE(informe, nullptr);
    EXPECT_EQ(informe->windowTitle(), QStringLiteral("Informe final"));
    EXPECT_FALSE(principal->pctFondo->isVisible());
    EXPECT_TRUE(informe->rtfPropiedades->toPlainText().startsWith(
        QStringLiteral("Denominación: planta piloto\nVersión: 2\n")));
    EXPECT_TRUE(informe->rtfRequerimientos->toPlainText().contains(
        QStringLiteral("(C1R1)  45,00% - Ambiental\n")));
    EXPECT_TRUE(informe->rtfComponentes->toPlainText().contains(QStringLiteral("(Op2Co1) Hormigón")));
    EXPECT_TRUE(informe->rtfEtapas->toPlainText().contains(QStringLiteral("Obra")));
    EXPECT_TRUE(informe->InformeCompleto().toPlainText().startsWith(QStringLiteral("PLANTA PILOTO (V.2)\n")));

    // Disposición: los requerimientos toman cuatro séptimos del ancho; las etapas, abajo a la
    // derecha con su alto; los componentes, entre las propiedades y las etapas.
    const int W = informe->width();
    const int H = informe->height();
    EXPECT_EQ(informe->fmeRequerimientos->width(), static_cast<int>(W / 1.75));
    EXPECT_EQ(informe->fmeEtapas->geometry().left(), informe->fmeComponentes->geometry().left());
    EXPECT_GT(informe->fmeEtapas->geometry().top(), informe->fmeComponentes->geometry().bottom());
    EXPECT_LT(informe->fmeEtapas->geometry().bottom(), H);
    EXPECT_GT(informe->fmeEtapas->geometry().bottom(), H - 20);

    // Imprimir desde la barra, con el diálogo contestado: el informe entero en un PDF.
    const QString pdf = programa.Raiz() + QStringLiteral("/informe.pdf");
    impresion.Aceptar(pdf);
    ClicBarra(6);
    ASSERT_EQ(impresion.Pedidos().size(), 1);
    EXPECT_FALSE(impresion.Pedidos().first().ofrecerIntervalo);
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("PLANTA PILOTO (V.2) Descripción del modelo")));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("Etapas del ciclo de vida Diseño Obra")));
    EXPECT_EQ(VentanaCargada<frmInforme>(), informe);

    // Atrás: el informe se cierra y se vuelve a la ponderación.
    Clic(principal->cmdRetroceder);
    QTRY_VERIFY(!Registro().Cargada(IdVentana::Informe));
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ponderacion"));
}

TEST_F(VentanaInforme, SeRehaceConCadaRefrescoAlEntrarYAntesDeImprimir)
{
    EnPonderacion();
    Clic(principal->cmdContinuar);
    frmInforme *informe = VentanaCargada<frmInforme>();
    ASSERT_NE(informe, nullptr);

    // Aceptar la lista de etapas rehace todos los paneles, no sólo el de las etapas.
    Modelo.Etapas[2] = QStringLiteral("Montaje");
    Modelo.Nombre = QStringLiteral("otra planta");
    Registro().Refrescar(ParteModelo::Etapas);
    EXPECT_EQ(informe->rtfEtapas->toPlainText().remove(QChar::ObjectReplacementCharacter),
              QStringLiteral("Diseño\nMontaje\n"));
    EXPECT_TRUE(informe->rtfPropiedades->toPlainText().startsWith(
        QStringLiteral("Denominación: otra planta\n")));
    EXPECT_TRUE(informe->InformeCompleto().toPlainText().startsWith(QStringLiteral("OTRA PLANTA (V.2)\n")));

    // Un peso cambiado sin refresco (la ponderación con el informe detrás) sale al imprimir.
    Modelo.Requerimientos[1].Criterios[1].Peso = ValorOpcional::DeNumero(40);
    const QString pdf = programa.Raiz() + QStringLiteral("/pesos.pdf");
    impresion.Aceptar(pdf);
    ASSERT_TRUE(ComandosPrincipal::Imprimir(*principal));
    EXPECT_TRUE(TextoPdf(pdf).contains(QStringLiteral("(C1R1) 40,00% - Ambiental")));

    // Volver a entrar en el paso con el informe cargado lo rehace.
    Modelo.Etapas[1] = QStringLiteral("Proyecto");
    EstablecerEtapaPaso(QStringLiteral("Ponderacion"));
    Clic(principal->cmdContinuar);
    ASSERT_EQ(principal->Etapa, QStringLiteral("Informe"));
    EXPECT_EQ(VentanaCargada<frmInforme>(), informe);
    EXPECT_TRUE(informe->rtfEtapas->toPlainText().contains(QStringLiteral("Proyecto")));
}

TEST_F(VentanaInforme, ElPortapapelesQuedaComoEstaba)
{
    QImage imagen(8, 8, QImage::Format_RGB32);
    imagen.fill(QColor(10, 200, 30));
    QApplication::clipboard()->setImage(imagen);
    EnPonderacion();
    Clic(principal->cmdContinuar);
    ASSERT_NE(VentanaCargada<frmInforme>(), nullptr);
    Registro().Refrescar(ParteModelo::Todo);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), imagen);
}

TEST_F(VentanaInforme, UnaImpresionFallidaCierraElInformeQueAbrioYLoDice)
{
    Modelo = ModeloMuestraInforme();
    impresion.Aceptar(QString());
    s.mensajes.Responder(Mensajes::Respuesta::Aceptar);
    EXPECT_FALSE(ComandosPrincipal::Imprimir(*principal));
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_TRUE(s.mensajes.Ultimo().texto.startsWith(QStringLiteral("Error 482 al realizar la impresión.\n")));
    EXPECT_TRUE(s.mensajes.Ultimo().texto.endsWith(
        QStringLiteral("\nSe ha cerrado el informe abierto para imprimir.")));
    EXPECT_FALSE(Registro().Cargada(IdVentana::Informe));

    // Con éxito tampoco deja la ventana que abrió para imprimir.
    const QString pdf = programa.Raiz() + QStringLiteral("/bien.pdf");
    impresion.Aceptar(pdf);
    EXPECT_TRUE(ComandosPrincipal::Imprimir(*principal));
    EXPECT_TRUE(QFileInfo::exists(pdf));
    QTRY_VERIFY(!Registro().Cargada(IdVentana::Informe));
}

// Imprimir desde los ejes carga el informe sólo para imprimir; al descargarlo, la ventana de los
// ejes vuelve a verse como estaba, no tapada por el fondo de la ventana principal.
TEST_F(VentanaInforme, ImprimirDesdeLosEjesDejaLaVentanaDelPasoALaVista)
{
    Modelo = ModeloMuestraInforme();
    principal->pctPrincipal->show();
    frmEjes *ejes = frmEjes::Cargar();
    ASSERT_NE(ejes, nullptr);
    EstablecerEtapaPaso(QStringLiteral("Ejes"));
    principal->pctFondo->hide();
    auto *marco = qobject_cast<QMdiSubWindow *>(ejes->parentWidget());
    ASSERT_NE(marco, nullptr);
    principal->mdiArea->setActiveSubWindow(marco);
    ASSERT_TRUE(ejes->isVisible());

    for (const bool falla : {false, true}) {
        SCOPED_TRACE(falla ? "con fallo" : "bien");
        if (falla) {
            impresion.Aceptar(QString());
            s.mensajes.Responder(Mensajes::Respuesta::Aceptar);
        } else {
            impresion.Aceptar(programa.Raiz() + QStringLiteral("/ejes.pdf"));
        }
        EXPECT_NE(ComandosPrincipal::Imprimir(*principal), falla);
        QTRY_VERIFY(!Registro().Cargada(IdVentana::Informe));
        EXPECT_TRUE(principal->pctFondo->isHidden());
        EXPECT_TRUE(ejes->isVisible());
        EXPECT_EQ(principal->mdiArea->activeSubWindow(), marco);
        EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    }
}

// El informe se abre por arriba: cada panel muestra el principio de lo suyo, también el que no
// cabe. Mientras se escribe, el puntero es el de espera, y después vuelve el de antes.
TEST_F(VentanaInforme, SeAbrePorArribaConElPunteroDeEsperaMientrasSeEscribe)
{
    EnPonderacion();
    Modelo = ModeloConEtapas(150);
    Clic(principal->cmdContinuar);
    frmInforme *informe = VentanaCargada<frmInforme>();
    ASSERT_NE(informe, nullptr);
    QApplication::processEvents();
    for (QTextEdit *panel : {informe->rtfPropiedades, informe->rtfRequerimientos, informe->rtfComponentes,
                             informe->rtfEtapas}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        EXPECT_EQ(panel->verticalScrollBar()->value(), 0);
        EXPECT_EQ(panel->textCursor().position(), 0);
    }
    ASSERT_GT(informe->rtfEtapas->verticalScrollBar()->maximum(), 0);
    // La primera línea a la vista es la primera etapa.
    QTextCursor arriba = informe->rtfEtapas->cursorForPosition(QPoint(4, 4));
    arriba.movePosition(QTextCursor::StartOfLine);
    arriba.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    EXPECT_EQ(arriba.selectedText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("Etapa 1"));

    QList<int> punteros;
    QObject::connect(informe->rtfEtapas->document(), &QTextDocument::contentsChanged, informe, [&punteros] {
        punteros << (QGuiApplication::overrideCursor() ? int(QGuiApplication::overrideCursor()->shape()) : -1);
    });
    Registro().Refrescar(ParteModelo::Todo);
    ASSERT_FALSE(punteros.isEmpty());
    EXPECT_EQ(punteros.count(int(Qt::WaitCursor)), punteros.size());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(informe->rtfEtapas->verticalScrollBar()->value(), 0);
}

// En una ventana principal baja (la de una pantalla de 1024 × 600), cada panel del informe abre
// mostrando su primera línea arriba del todo, y lo mismo tras un refresco con la ventana a la
// vista: ningún panel empieza desplazado hacia abajo.
TEST_F(VentanaInforme, CadaPanelSeVePorSuPrimeraLinea)
{
    EnPonderacion();
    AbrirComoElPrograma(QStringLiteral(TRAZALVO_DATOS_PRUEBA "/modelo/completo.zvm"));
    principal->resize(833, 552);
    QApplication::processEvents();
    Clic(principal->cmdContinuar);
    frmInforme *informe = VentanaCargada<frmInforme>();
    ASSERT_NE(informe, nullptr);
    // La línea del documento que se ve en lo alto de cada panel, por su número: 0 es la primera.
    const auto arriba = [informe] {
        QApplication::processEvents();
        QStringList lineas;
        for (QTextEdit *panel : {informe->rtfPropiedades, informe->rtfRequerimientos,
                                 informe->rtfComponentes, informe->rtfEtapas}) {
            const QTextCursor c = panel->cursorForPosition(QPoint(2, 2));
            int numero = c.block().layout()->lineForTextPosition(c.positionInBlock()).lineNumber();
            for (QTextBlock b = c.block().previous(); b.isValid(); b = b.previous())
                numero += b.layout()->lineCount();
            lineas << QStringLiteral("%1 %2 %3")
                          .arg(panel->objectName())
                          .arg(numero)
                          .arg(panel->verticalScrollBar()->value());
        }
        return lineas.join(QStringLiteral(", ")).toStdString();
    };
    const std::string primeras =
        "rtfPropiedades 0 0, rtfRequerimientos 0 0, rtfComponentes 0 0, rtfEtapas 0 0";
    EXPECT_EQ(arriba(), primeras);
    // El árbol de requerimientos no cabe en su panel: se puede desplazar.
    ASSERT_GT(informe->rtfRequerimientos->verticalScrollBar()->maximum(), 0);

    informe->rtfRequerimientos->verticalScrollBar()->setValue(40);
    Registro().Refrescar(ParteModelo::Todo);
    EXPECT_EQ(arriba(), primeras);
}

// El informe llena el área libre también después de "Ventana › Organizar", maximizado o no.
TEST_F(VentanaInforme, OrganizarLoDejaLlenandoElArea)
{
    EnPonderacion();
    Clic(principal->cmdContinuar);
    frmInforme *informe = VentanaCargada<frmInforme>();
    ASSERT_NE(informe, nullptr);
    auto *marco = qobject_cast<QMdiSubWindow *>(informe->parentWidget());
    ASSERT_NE(marco, nullptr);
    QApplication::processEvents();
    const QRect area(QPoint(0, 0), principal->TamañoInterior());
    EXPECT_EQ(marco->geometry(), area);
    for (const bool maximizada : {false, true}) {
        SCOPED_TRACE(maximizada ? "maximizada" : "normal");
        if (maximizada)
            marco->showMaximized();
        principal->mnuOrganizar->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(marco->isMaximized());
        EXPECT_EQ(marco->geometry(), area);
    }
}

TEST_F(VentanaInforme, ImportarUnaSeccionRehaceElInformeAbiertoYLoQueImprime)
{
    // Plantillas de las tres secciones: un árbol de requerimientos con uno solo, y los
    // componentes y las etapas de la muestra con un nombre cambiado en cada lista.
    DatosModelo otro = ModeloMuestraInforme();
    otro.NumRequerimientos = ValorOpcional::DeNumero(1);
    otro.Requerimientos.Dimensionar(1);
    otro.Requerimientos[1] = DatosRequerimiento{};
    otro.Requerimientos[1].Nombre = QStringLiteral("Durabilidad");
    otro.Requerimientos[1].FilaSaaty.Dimensionar(1);
    otro.Componentes[2].Nombre = QStringLiteral("Fachada");
    otro.Etapas[2] = QStringLiteral("Montaje");
    const QString req = programa.Raiz() + QStringLiteral("/otro.req");
    const QString cmp = programa.Raiz() + QStringLiteral("/otro.cmp");
    const QString tpa = programa.Raiz() + QStringLiteral("/otro.tpa");
    ASSERT_TRUE(GuardarRequerimientos(otro, req));
    ASSERT_TRUE(GuardarComponentes(otro, cmp));
    ASSERT_TRUE(GuardarEtapas(otro, tpa));

    EnPonderacion();
    Clic(principal->cmdContinuar);
    frmInforme *informe = VentanaCargada<frmInforme>();
    ASSERT_NE(informe, nullptr);

    struct Caso {
        const char *nombre;
        QAction *orden;
        QString archivo;
        QTextEdit *panel;
        QString antes;
        QString despues;
    };
    const Caso casos[] = {
        {"requerimientos", principal->mnuImportarR, req, informe->rtfRequerimientos,
         QStringLiteral("Sostenibilidad"), QStringLiteral("Durabilidad")},
        {"componentes", principal->mnuImportarComp, cmp, informe->rtfComponentes,
         QStringLiteral("Cubierta"), QStringLiteral("Fachada")},
        {"etapas", principal->mnuImportarEtapas, tpa, informe->rtfEtapas, QStringLiteral("Obra"),
         QStringLiteral("Montaje")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(c.panel->toPlainText().contains(c.antes));
        s.dialogos.Responder(c.archivo);
        c.orden->trigger();
        // El panel de la sección y el informe completo muestran ya lo importado.
        EXPECT_EQ(VentanaCargada<frmInforme>(), informe);
        EXPECT_FALSE(c.panel->toPlainText().contains(c.antes));
        EXPECT_TRUE(c.panel->toPlainText().contains(c.despues));
        EXPECT_TRUE(informe->InformeCompleto().toPlainText().contains(c.despues));
    }

    // Imprimir desde el informe abierto imprime el contenido importado.
    const QString pdf = programa.Raiz() + QStringLiteral("/importado.pdf");
    impresion.Aceptar(pdf);
    ClicBarra(6);
    const QString texto = TextoPdf(pdf);
    for (const char *nombre : {"Durabilidad", "Fachada", "Montaje"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(nombre))) << nombre;
    EXPECT_FALSE(texto.contains(QStringLiteral("Sostenibilidad")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Cubierta")));

    // Sin resumen, cada importación abrió el editor de su sección; se aceptan para cerrarlos.
    for (QWidget *editor : std::initializer_list<QWidget *>{VentanaCargada<frmRequerimientos>(),
                                                            VentanaCargada<frmComponentes>(),
                                                            VentanaCargada<frmEtapas>()}) {
        ASSERT_NE(editor, nullptr);
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("cmdAceptar")),
                          Qt::LeftButton);
    }
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}
