// La ventana del informe final dentro de la ventana principal: entrada en el paso, paneles,
// refrescos, impresión por el diálogo guionado y vuelta atrás.
#include "CarpetaTemporal.h"
#include "LectorPdf.h"
#include "ModeloInforme.h"
#include "ServiciosGuionados.h"
#include "VentanaFalsa.h"

#include "model/Registros.h"
#include "platform/DialogoImpresion.h"
#include "report/frmInforme.h"
#include "shell/ComandosPrincipal.h"
#include "shell/Configuracion.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/frmEjes.h"
#include "shell/frmPrincipal.h"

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
