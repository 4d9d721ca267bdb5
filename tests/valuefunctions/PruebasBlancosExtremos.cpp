// Los blancos de los extremos de un texto que va al archivo: el archivo no los devuelve al
// abrirlo, así que cada ventana acepta el texto ya sin ellos. Lo que muestra después es lo que
// dará el archivo, y guardar, abrir y volver a guardar escribe los mismos bytes.
#include "ApoyoEditorFuncion.h"

#include "shell/frmConfigEjes.h"
#include "shell/frmPropiedades.h"
#include "valuefunctions/ControlesFuncionValor.h"
#include "valuefunctions/PanelOptativos.h"
#include "valuefunctions/PanelPuntuacion.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

using R = Mensajes::Respuesta;

namespace {

class BlancosDeLosExtremos : public EditorFuncion {
protected:
    void SetUp() override
    {
        EditorFuncion::SetUp();
        PonerModeloDeUnIndicador(FuncionNueva());
        DatosModelo &m = Modelo;
        DatosRequerimiento &req = m.Requerimientos[1];
        DatosCriterio &cri = req.Criterios[1];
        // Cada nodo, único en su grupo, se compara sólo consigo mismo.
        for (CabeceraNodo *nodo : {static_cast<CabeceraNodo *>(&req), static_cast<CabeceraNodo *>(&cri),
                                   static_cast<CabeceraNodo *>(&cri.Indicadores[1])}) {
            nodo->FilaSaaty.Dimensionar(1);
            nodo->FilaSaaty[1] = ValorOpcional::DeNumero(1);
        }
        m.Modificado = false;
    }

    DatosIndicador &Indicador() { return Modelo.Requerimientos[1].Criterios[1].Indicadores[1]; }

    // Vacía la caja y escribe el texto tecla a tecla; un salto de línea es la tecla Intro.
    static void Teclear(QWidget *caja, const QString &texto)
    {
        caja->setFocus();
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(caja, Qt::Key_Delete);
        const QStringList lineas = texto.split(u'\n');
        for (qsizetype i = 0; i < lineas.size(); ++i) {
            if (i > 0)
                QTest::keyClick(caja, Qt::Key_Return);
            // Una letra fuera del ASCII llega como la pulsación de una tecla que la escribe.
            for (const QChar c : lineas[i]) {
                if (c.unicode() < 0x80)
                    QTest::keyClick(caja, static_cast<char>(c.unicode()));
                else
                    QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    // "Propiedades" desde el menú: la acción actúa sobre el diálogo modal abierto. El guion vive
    // sólo mientras tanto: el editor de funciones, modal para el programa, no es cosa suya.
    void EnPropiedades(const std::function<void(frmPropiedades *)> &accion)
    {
        bool atendido = false;
        GuionModales guion;
        guion.Al([&](QWidget *modal) {
            auto *dialogo = qobject_cast<frmPropiedades *>(modal);
            ASSERT_NE(dialogo, nullptr);
            atendido = true;
            accion(dialogo);
            if (dialogo->isVisible())
                dialogo->reject();
        });
        principal->mnuPropiedades->trigger();
        EXPECT_TRUE(atendido);
    }

    // Editor de requerimientos desde el menú, con el indicador elegido en el árbol.
    frmRequerimientos *AbrirRequerimientos()
    {
        principal->mnuRequerimientos->trigger();
        QApplication::processEvents();
        requerimientos = VentanaCargada<frmRequerimientos>();
        EXPECT_NE(requerimientos, nullptr);
        if (!requerimientos)
            return nullptr;
        return ElegirIndicador() ? requerimientos : nullptr;
    }

    // El editor de funciones del indicador, abierto con el botón del editor de requerimientos.
    frmFuncionValor *AbrirFuncion()
    {
        if (!AbrirRequerimientos())
            return nullptr;
        return PulsarBotonFuncion();
    }

    // "Aceptar" en el editor de funciones y luego en el de requerimientos: la función llega al
    // modelo.
    void AceptarFuncion()
    {
        Clic(ventana->cmdAceptar);
        ASSERT_EQ(VentanaCargada<frmFuncionValor>(), nullptr) << Textos().join(u'|').toStdString();
        ventana = nullptr;
        Clic(requerimientos->cmdAceptar);
        QApplication::processEvents();
        ASSERT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
        requerimientos = nullptr;
    }

    // Lee algo del editor de funciones y lo cierra sin tocar nada.
    QString VerEnFuncion(const std::function<QString()> &leer)
    {
        if (!AbrirFuncion())
            return QStringLiteral("sin editor");
        const QString visto = leer();
        // Cancelar pregunta siempre si se pierde lo escrito; no es parte de lo que se prueba.
        servicios.mensajes.Responder(R::Si);
        Clic(ventana->cmdCancelar);
        ++m_preguntasAlCerrar;
        ventana = nullptr;
        Clic(requerimientos->cmdAceptar);
        QApplication::processEvents();
        requerimientos = nullptr;
        return visto;
    }

    // Clic en la celda de una rejilla del editor de funciones: abre su cuadro flotante.
    static QLineEdit *AbrirCelda(QTableWidget *g, QLineEdit *cuadro, int fila, int columna)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(fila, columna)).center());
        EXPECT_FALSE(cuadro->isHidden());
        return cuadro;
    }

    static QString Celda(const QTableWidget *g, int fila, int columna)
    {
        const QTableWidgetItem *item = g->item(fila, columna);
        return item ? item->text() : QStringLiteral("sin celda");
    }

    // Un caso: teclea el texto en su ventana y la acepta; lee lo que la ventana muestra al
    // volver a abrirse, y el campo del modelo.
    struct Caso {
        const char *nombre;
        QString tecleado;
        QString esperado;
        std::function<void(const QString &)> teclearYAceptar;
        std::function<QString()> mostrado;
        std::function<QString()> guardado;
    };

    void Probar(const Caso &c)
    {
        SCOPED_TRACE(c.nombre);
        servicios.mensajes.Olvidar();
        c.teclearYAceptar(c.tecleado);
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_TRUE(Modelo.Modificado);
        EXPECT_EQ(c.guardado().toStdString(), c.esperado.toStdString()) << "modelo tras aceptar";
        EXPECT_EQ(c.mostrado().toStdString(), c.esperado.toStdString()) << "ventana tras aceptar";

        // Guardar, abrir y guardar otra vez, con las órdenes del menú.
        const QString ruta = carpeta.Raiz() + QStringLiteral("/blancos.zvm");
        QFile::remove(ruta);
        Modelo.RutaArchivo = ruta;
        principal->mnuGuardar->trigger();
        ASSERT_TRUE(QFile::exists(ruta)) << Textos().join(u'|').toStdString();
        const QByteArray primera = Plano(ruta);
        servicios.dialogos.Responder(ruta);
        principal->mnuAbrir->trigger();
        QApplication::processEvents();
        ASSERT_EQ(Modelo.RutaArchivo, ruta);
        ASSERT_FALSE(Modelo.Modificado);
        EXPECT_EQ(c.guardado().toStdString(), c.esperado.toStdString()) << "modelo abierto";
        EXPECT_EQ(c.mostrado().toStdString(), c.esperado.toStdString()) << "ventana tras abrir";
        principal->mnuGuardar->trigger();
        EXPECT_EQ(PrimeraDiferencia(Plano(ruta), primera), "");
        QStringList avisos = Textos();
        EXPECT_EQ(avisos.removeAll(kPreguntaAlCerrar), m_preguntasAlCerrar);
        EXPECT_EQ(avisos.join(u'|').toStdString(), "");
        m_preguntasAlCerrar = 0;
    }

    const QString kPreguntaAlCerrar =
        QStringLiteral("Se perderán los últimos valores introducidos. Está seguro que quiere cerrar la ventana?");
    int m_preguntasAlCerrar = 0;
};

} // namespace

TEST_F(BlancosDeLosExtremos, CadaTextoSeAceptaComoLoDevuelveElArchivo)
{
    // Qué caja de "Propiedades" lleva cada campo.
    auto propiedad = [this](int fila, QString DatosModelo::*campo, const char *nombre, const QString &tecleado,
                            const QString &esperado) {
        return Caso{
            nombre,
            tecleado,
            esperado,
            [this, fila](const QString &texto) {
                EnPropiedades([&](frmPropiedades *d) {
                    Teclear(d->txtInfo[fila], texto);
                    QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
                });
            },
            [this, fila] {
                QString visto;
                EnPropiedades([&](frmPropiedades *d) { visto = d->TextoFila(fila); });
                return visto;
            },
            [campo] { return Modelo.*campo; },
        };
    };
    const Caso casos[] = {
        propiedad(0, &DatosModelo::Nombre, "nombre del modelo", QStringLiteral("  Modelo nuevo  "),
                  QStringLiteral("Modelo nuevo")),
        propiedad(1, &DatosModelo::FechaElaboracion, "fecha de elaboración", QStringLiteral(" 14/12/2026"),
                  QStringLiteral("14/12/2026")),
        propiedad(2, &DatosModelo::Localizacion, "localización", QStringLiteral("Zaragoza   "),
                  QStringLiteral("Zaragoza")),
        propiedad(3, &DatosModelo::RealizadoPor, "realizado por", QStringLiteral("   Ana  Gil "),
                  QStringLiteral("Ana  Gil")),
        propiedad(4, &DatosModelo::Referencia, "referencia", QStringLiteral(" R-7 "), QStringLiteral("R-7")),
        propiedad(5, &DatosModelo::NumeroVersion, "versión", QStringLiteral("  1.2  "), QStringLiteral("1.2")),
        // Varias líneas: el archivo sólo quita los blancos del principio del texto y los del
        // final; los de dentro, también los que rodean cada salto, se quedan.
        propiedad(6, &DatosModelo::Descripcion, "descripción del modelo",
                  QStringLiteral("  Primera línea  \n  segunda  "), QStringLiteral("Primera línea  \n  segunda")),
        {"nombre de un eje",
         QStringLiteral("  Años "),
         QStringLiteral("Años"),
         [](const QString &texto) {
             frmConfigEjes *ejes = frmConfigEjes::Mostrar();
             Teclear(ejes->txtEjeY, texto);
             QTest::mouseClick(ejes->cmdAceptar, Qt::LeftButton);
             QApplication::processEvents();
         },
         [] {
             frmConfigEjes *ejes = frmConfigEjes::Mostrar();
             const QString visto = ejes->txtEjeY->text();
             QTest::mouseClick(ejes->cmdCancelar, Qt::LeftButton);
             QApplication::processEvents();
             return visto;
         },
         [] { return Modelo.Ejes.EjeY; }},
        {"descripción de un indicador",
         QStringLiteral(" Medida \n en metros "),
         QStringLiteral("Medida \n en metros"),
         [this](const QString &texto) {
             ASSERT_NE(AbrirRequerimientos(), nullptr);
             Teclear(requerimientos->txtDescripcion, texto);
             Clic(requerimientos->cmdAceptar);
             QApplication::processEvents();
             requerimientos = nullptr;
         },
         [this] {
             if (!AbrirRequerimientos())
                 return QStringLiteral("sin editor");
             const QString visto = requerimientos->txtDescripcion->toPlainText();
             Clic(requerimientos->cmdAceptar);
             QApplication::processEvents();
             requerimientos = nullptr;
             return visto;
         },
         [this] { return Indicador().Descripcion; }},
        {"unidad de la función",
         QStringLiteral("  m  "),
         QStringLiteral("m"),
         [this](const QString &texto) {
             ASSERT_NE(AbrirFuncion(), nullptr);
             Teclear(ventana->txtUnidades, texto);
             Salir(ventana->txtUnidades);
             AceptarFuncion();
         },
         [this] { return VerEnFuncion([this] { return ventana->txtUnidades->text(); }); },
         [this] { return Indicador().FuncionValor.Unidad; }},
        {"indicador optativo",
         QStringLiteral("   Ruido nocturno "),
         QStringLiteral("Ruido nocturno"),
         [this](const QString &texto) {
             ASSERT_NE(AbrirFuncion(), nullptr);
             Clic(ventana->chkOptativos);
             PanelOptativos *o = ventana->panelOptativos;
             Teclear(AbrirCelda(o->grdOptativos, o->txtValorOpt, 0, 0), texto);
             QTest::keyClick(o->txtValorOpt, Qt::Key_Return);
             Teclear(AbrirCelda(o->grdOptativos, o->txtValorOpt, 1, 0), QStringLiteral("Ruido diurno"));
             QTest::keyClick(o->txtValorOpt, Qt::Key_Return);
             AceptarFuncion();
         },
         [this] {
             return VerEnFuncion([this] { return Celda(ventana->panelOptativos->grdOptativos, 0, 0); });
         },
         [this] {
             const DatosFuncionValor &f = Indicador().FuncionValor;
             return f.Optativos.Contiene(1) ? f.Optativos[1].Nombre : QStringLiteral("sin optativo");
         }},
        {"elemento de puntuación",
         QStringLiteral(" Tiene rampa  "),
         QStringLiteral("Tiene rampa"),
         [this](const QString &texto) {
             ASSERT_NE(AbrirFuncion(), nullptr);
             // La función del caso anterior es de optativos: se deja de serlo.
             if (ventana->chkOptativos->isChecked())
                 Clic(ventana->chkOptativos);
             ElegirTipo(QStringLiteral("Puntuación"));
             QTabBar *pestañas = ventana->tspSeleccion;
             QTest::mouseClick(pestañas, Qt::LeftButton, {}, pestañas->tabRect(1).center());
             PanelPuntuacion *p = ventana->panelPuntuacion;
             QTest::mouseClick(p->updBooleanos->cmdArriba, Qt::LeftButton);
             Teclear(AbrirCelda(p->grdBooleanos, p->txtValorB, 0, 1), texto);
             QTest::keyClick(p->txtValorB, Qt::Key_Return);
             AceptarFuncion();
         },
         [this] { return VerEnFuncion([this] { return Celda(ventana->panelPuntuacion->grdBooleanos, 0, 1); }); },
         [this] {
             const DatosFuncionValor &f = Indicador().FuncionValor;
             return f.Elementos.Contiene(1) ? f.Elementos[1].Nombre : QStringLiteral("sin elemento");
         }},
    };
    for (const Caso &c : casos)
        Probar(c);
}
