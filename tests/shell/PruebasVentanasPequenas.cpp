/*
 * Tests for the small shell windows: the about box, the beta notice, the initial choice,
 * preferences and the splash screen. Each test builds its window directly and drives it with the
 * mouse or by setting controls. The fixture writes the configuration file in Windows-1252 and
 * reloads it before a test. It also reads single keys back from disk, so checks cover what was
 * saved and not only the in-memory Configuracion. The preferences tests check that Aceptar
 * rewrites the file and sends a new font size to every loaded window, and that Cancelar changes
 * nothing.
 */
#include "ApoyoShell.h"
#include "compilation/frmCompilacion.h"
#include "model/Ini.h"
#include "platform/Codificacion.h"
#include "platform/Entorno.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/Pantalla.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmAcercaDe.h"
#include "shell/frmAvisoVersionBeta.h"
#include "shell/frmInicio.h"
#include "shell/frmPreferencias.h"
#include "shell/frmPrincipal.h"
#include "shell/frmEjes.h"
#include "shell/frmSplash.h"
#include "trees/frmRequerimientos.h"
#include "weighting/frmPonderacion.h"

#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

class Pequeñas_ : public PruebaShell {
protected:
    // Reads the key from the GENERAL section of the file at Entorno::RutaConfiguracion(), so it
    // sees only what has already been written to disk.
    QString Clave(const char *clave) const
    {
        return LeerINI(QStringLiteral("GENERAL"), QString::fromUtf8(clave), Entorno::RutaConfiguracion());
    }
    // Writes the text in Windows-1252 and then calls LeerConfiguracion, so Configuracion reflects
    // the file before the window under test is built.
    void ConfigurarArchivo(const QString &texto)
    {
        EscribirBytes(Entorno::RutaConfiguracion(), Codificacion::AWindows1252(texto));
        LeerConfiguracion();
    }
};

// Collects the non-empty texts of every QLabel under the widget, in any nesting. Tests can then
// check that a caption exists without knowing which label holds it; labels with empty text are
// skipped.
QStringList Textos(const QWidget *w)
{
    QStringList t;
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (!l->text().isEmpty())
            t << l->text();
    return t;
}

} // namespace

TEST_F(Pequeñas_, AcercaDeMuestraLaVersion)
{
    frmAcercaDe v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Acerca de ORVEX Trazalvo"));
    EXPECT_EQ(v.lblVersion->text(), QStringLiteral("Versión ") + Entorno::VersionPrograma());
    // The shown version is the three build macros joined with dots, for example 1.2.3 from major
    // 1, minor 2 and revision 3.
    EXPECT_EQ(Entorno::VersionPrograma(), QStringLiteral("%1.%2.%3")
                                              .arg(TRAZALVO_VERSION_MAYOR)
                                              .arg(TRAZALVO_VERSION_MENOR)
                                              .arg(TRAZALVO_VERSION_REVISION));
    EXPECT_EQ(v.lblModulo->text(), QStringLiteral("módulo trazalvo"));
    EXPECT_EQ(v.lblDescription->text(), QStringLiteral("Orvex"));
    EXPECT_FALSE(v.lblDisclaimer->text().isEmpty());
    EXPECT_EQ(v.cmdAceptar->text(), QStringLiteral("Aceptar"));
    v.show();
    QTest::mouseClick(v.cmdAceptar, Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
}

TEST_F(Pequeñas_, AvisoBetaGuardaSuCasillaEnCadaClic)
{
    // Starting from an empty file, the box is unchecked at first, as the check below requires.
    ConfigurarArchivo(QString());
    frmAvisoVersionBeta v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("ORVEX TRAZALVO"));
    const QStringList textos = Textos(&v);
    for (const char *t :
         {"Esta aplicación se encuentra en desarrollo, por lo que pueden aparecer errores.",
          "Se recomienda guardar los cambios con regularidad e informar de los errores a los "
          "desarrolladores a través de la web:",
          "Es conveniente tener instalada la última versión disponible y efectuar un control "
          "regular de la web para posibles actualizaciones."})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(v.chkAviso->text(), QStringLiteral("No volver a mostrar esta ventana."));
    EXPECT_FALSE(v.chkAviso->isChecked());
    v.show();

    // Each click saves at once: checking writes Falso, unchecking writes Verdadero, and the file
    // is read back after every click.
    QTest::mouseClick(v.chkAviso, Qt::LeftButton);
    EXPECT_FALSE(Configuracion.MostrarAvisoBeta);
    EXPECT_EQ(Clave("MOSTRAR_AVISO_BETA"), QStringLiteral("Falso"));
    QTest::mouseClick(v.chkAviso, Qt::LeftButton);
    EXPECT_TRUE(Configuracion.MostrarAvisoBeta);
    EXPECT_EQ(Clave("MOSTRAR_AVISO_BETA"), QStringLiteral("Verdadero"));
    // The third click leaves the box checked again, so the final key must read Falso even though
    // the window closes without a button.
    QTest::mouseClick(v.chkAviso, Qt::LeftButton);
    // Lo marcado queda guardado aunque la ventana se cierre por la cruz.
    v.close();
    EXPECT_EQ(Clave("MOSTRAR_AVISO_BETA"), QStringLiteral("Falso"));
}

TEST_F(Pequeñas_, EleccionInicialGuardaSuCasillaYSeDescargaAlCerrar)
{
    ConfigurarArchivo(QString());
    {
        // While alive and open, frmInicio reports Cargado and is the one VentanaCargada returns.
        // After close it must be unregistered, and leaving the block destroys it without
        // registering it again.
        frmInicio v;
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Iniciar ORVEX Trazalvo"));
        EXPECT_TRUE(v.Cargado);
        EXPECT_EQ(VentanaCargada<frmInicio>(), &v);
        const QStringList textos = Textos(&v);
        for (const char *t : {"NUEVO", "EXISTENTE", "INICIAR", "trazalvo"})
            EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
        EXPECT_EQ(v.chkNoMostrar->text(),
                  QStringLiteral("No mostrar este cuadro de diálogo en el futuro"));
        EXPECT_FALSE(v.chkNoMostrar->isChecked());
        v.show();
        // Accepts any of three ways Qt can report that cmdNuevo received the initial focus after
        // show.
        EXPECT_EQ(QApplication::focusWidget() == v.cmdNuevo || v.cmdNuevo->hasFocus()
                      || v.focusWidget() == v.cmdNuevo,
                  true);

        QTest::mouseClick(v.chkNoMostrar, Qt::LeftButton);
        EXPECT_FALSE(Configuracion.MostrarInicio);
        EXPECT_EQ(Clave("MOSTRAR_INICIO"), QStringLiteral("Falso"));
        QTest::mouseClick(v.chkNoMostrar, Qt::LeftButton);
        EXPECT_TRUE(Configuracion.MostrarInicio);
        EXPECT_EQ(Clave("MOSTRAR_INICIO"), QStringLiteral("Verdadero"));

        v.close();
        EXPECT_FALSE(v.Cargado);
        EXPECT_EQ(VentanaCargada<frmInicio>(), nullptr);
    }
    EXPECT_EQ(VentanaCargada<frmInicio>(), nullptr);
}

TEST_F(Pequeñas_, PreferenciasAbreConLoGuardado)
{
    // TAMAÑO_FUENTE=1 selects the second entry, Mediana, which the dialog draws at 10 points.
    ConfigurarArchivo(QStringLiteral("[GENERAL]\r\nMOSTRAR_INICIO=Falso\r\nMOSTRAR_AVISO_BETA=Verdadero\r\n"
                                     "TAMAÑO_FUENTE=1\r\n"));
    frmPreferencias v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Preferencias"));
    EXPECT_EQ(v.cbbTamañoFuente->count(), 3);
    EXPECT_EQ(v.cbbTamañoFuente->itemText(0), QStringLiteral("Pequeña"));
    EXPECT_EQ(v.cbbTamañoFuente->itemText(1), QStringLiteral("Mediana"));
    EXPECT_EQ(v.cbbTamañoFuente->itemText(2), QStringLiteral("Grande"));
    EXPECT_EQ(v.cbbTamañoFuente->currentIndex(), 1);
    EXPECT_EQ(v.cbbIdioma->count(), 1);
    EXPECT_EQ(v.cbbIdioma->currentText(), QStringLiteral("Español"));
    EXPECT_FALSE(v.chkMostrarInicio->isChecked());
    EXPECT_TRUE(v.chkVersionBeta->isChecked());
    EXPECT_EQ(v.chkVersionBeta->text(), QStringLiteral("Mostrar aviso de versión beta"));
    EXPECT_EQ(v.chkMostrarInicio->text(), QStringLiteral("Mostrar pantalla de selección inicial"));
    // El propio diálogo sigue el tamaño de letra.
    EXPECT_EQ(v.chkVersionBeta->font().pointSize(), 10);
    EXPECT_EQ(v.cmdAceptar->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(v.cmdCancelar->text(), QStringLiteral("Cancelar"));
}

TEST_F(Pequeñas_, PreferenciasAceptarReescribeYVuelveADisponerLasVentanas)
{
    ConfigurarArchivo(QStringLiteral("[GENERAL]\r\nMOSTRAR_INICIO=Verdadero\r\n"
                                     "MOSTRAR_AVISO_BETA=Verdadero\r\nTAMAÑO_FUENTE=1\r\n"));
    frmPrincipal principal;
    principal.show();
    // Before the change, size 1 gives the menu labels 10 points, matching the dialog in the
    // previous test.
    ASSERT_EQ(principal.lblMenu[1]->font().pointSize(), 10);

    frmPreferencias v(&principal);
    v.show();
    // Controls are set directly rather than clicked, because only the effect of Aceptar is under
    // test.
    v.cbbTamañoFuente->setCurrentIndex(2);
    v.chkMostrarInicio->setChecked(false);
    QTest::mouseClick(v.cmdAceptar, Qt::LeftButton);

    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(Configuracion.TamañoFuente, 2);
    EXPECT_FALSE(Configuracion.MostrarInicio);
    EXPECT_TRUE(Configuracion.MostrarAvisoBeta);
    EXPECT_EQ(Clave("TAMAÑO_FUENTE"), QStringLiteral("2"));
    EXPECT_EQ(Clave("MOSTRAR_INICIO"), QStringLiteral("Falso"));
    EXPECT_EQ(Clave("MOSTRAR_AVISO_BETA"), QStringLiteral("Verdadero"));
    // La ventana principal abierta ya tiene la letra grande y el menú apilado de nuevo.
    EXPECT_EQ(principal.lblMenu[1]->font().pointSize(), 12);
    // After relayout each menu label is at least 295 twips tall and tall enough for its text at 12
    // points. It starts 120 twips below the previous label's bottom edge, with one pixel of
    // tolerance for rounding.
    EXPECT_GE(principal.lblMenu[1]->height(), Twips(295));
    EXPECT_GE(principal.lblMenu[1]->height(), AltoDelTexto(principal.lblMenu[1]));
    EXPECT_NEAR(principal.lblMenu[1]->y(), principal.lblMenu[0]->geometry().bottom() + 1 + Twips(120), 1);
    EXPECT_EQ(v.chkVersionBeta->font().pointSize(), 12);
}

// Con los ejes, el editor de requerimientos, la ponderación y la lista de comprobación abiertos,
// pasar de "Pequeña" a "Grande" en "Preferencias" da a la vez la letra de 12 puntos a la ventana
// principal y a las cuatro, sin cerrar ni volver a abrir ninguna.
TEST_F(Pequeñas_, ElTamañoNuevoLlegaATodasLasVentanasCargadas)
{
    // Size 0, Pequeña, gives every sample widget 8 points, as the assertion before the change
    // confirms.
    ConfigurarArchivo(QStringLiteral("[GENERAL]\r\nMOSTRAR_INICIO=Falso\r\n"
                                     "MOSTRAR_AVISO_BETA=Falso\r\nTAMAÑO_FUENTE=0\r\n"));
    AbrirComoElPrograma(QStringLiteral(TRAZALVO_DATOS_PRUEBA "/modelo/completo.zvm"));
    frmPrincipal principal;
    NavegacionPrincipal::Instalar(&principal);
    principal.show();
    principal.pctPrincipal->show();
    principal.Etapa = QStringLiteral("Ejes");
    frmEjes *ejes = frmEjes::Cargar();
    frmRequerimientos *requerimientos = frmRequerimientos::Abrir();
    frmPonderacion *ponderacion = frmPonderacion::Abrir();
    // El modelo tiene errores: la lista lo dice al abrirse.
    s.mensajes.Responder(Mensajes::Respuesta::Aceptar);
    frmCompilacion *compilacion = frmCompilacion::Cargar();
    ASSERT_TRUE(ejes && requerimientos && ponderacion && compilacion);
    QApplication::processEvents();
    const QList<QWidget *> muestras{principal.lblMenu[1], ejes->cmdRequerimientos,
                                    requerimientos->cmdAceptar, ponderacion->grdRequerimientos,
                                    compilacion->cmdGuardar};
    // Lists name and point size of each sample in a fixed order, so a failing comparison shows
    // which window missed the new size.
    const auto tamaños = [&muestras] {
        QStringList t;
        for (const QWidget *w : muestras)
            t << QStringLiteral("%1 %2").arg(w->objectName()).arg(w->font().pointSize());
        return t.join(QStringLiteral(", ")).toStdString();
    };
    ASSERT_EQ(tamaños(), "lblMenu_1 8, cmdRequerimientos 8, cmdAceptar 8, grdRequerimientos 8, cmdGuardar 8");

    // The script runs its lambda when the preferences modal appears. Vistos then records each
    // modal it saw, and exactly one, frmPreferencias, is expected.
    GuionModales guion;
    guion.Al([](QWidget *modal) {
        auto *preferencias = qobject_cast<frmPreferencias *>(modal);
        ASSERT_NE(preferencias, nullptr);
        // De "Pequeña" a "Grande", dos puestos más abajo en la lista.
        QTest::keyClick(preferencias->cbbTamañoFuente, Qt::Key_Down);
        QTest::keyClick(preferencias->cbbTamañoFuente, Qt::Key_Down);
        ASSERT_EQ(preferencias->cbbTamañoFuente->currentText(), QStringLiteral("Grande"));
        QTest::mouseClick(preferencias->cmdAceptar, Qt::LeftButton);
    });
    principal.mnuPreferencias->trigger();
    EXPECT_EQ(guion.Vistos(), QStringList{"frmPreferencias"});
    EXPECT_EQ(tamaños(),
              "lblMenu_1 12, cmdRequerimientos 12, cmdAceptar 12, grdRequerimientos 12, cmdGuardar 12");
    // The registry still returns the same pointer, showing the ponderación window was updated in
    // place and not reopened.
    EXPECT_EQ(Registro().Ventana(IdVentana::Ponderacion), ponderacion);
    // Marks the editor as unchanged so that closing it after the test raises no question.
    requerimientos->Editor.SinCambios = true;
}

TEST_F(Pequeñas_, PreferenciasSinCambiarElTamañoSoloReescribeLosInterruptores)
{
    // The file spells the switches False; after Aceptar with no change they must come back as
    // Falso, while TAMAÑO_FUENTE stays 1.
    const QString inicial = QStringLiteral("[GENERAL]\r\nMOSTRAR_INICIO=False\r\n"
                                           "MOSTRAR_AVISO_BETA=False\r\nTAMAÑO_FUENTE=1\r\n");
    ConfigurarArchivo(inicial);
    frmPrincipal principal;
    // Una marca en la ventana: si se volviera a disponer, la letra volvería al tamaño de la tabla.
    QFont marca = principal.lblMenu[2]->font();
    marca.setPointSize(20);
    principal.lblMenu[2]->setFont(marca);

    frmPreferencias v;
    // The dialog is never shown; clicking Aceptar still saves, and the file must match the
    // expected text exactly.
    QTest::mouseClick(v.cmdAceptar, Qt::LeftButton);
    EXPECT_EQ(Codificacion::DesdeWindows1252(LeerBytes(Entorno::RutaConfiguracion())),
              QStringLiteral("[GENERAL]\r\nMOSTRAR_INICIO=Falso\r\n"
                             "MOSTRAR_AVISO_BETA=Falso\r\nTAMAÑO_FUENTE=1\r\n"));
    // The 20-point mark survives, so an unchanged size did not lay the main window out again.
    EXPECT_EQ(principal.lblMenu[2]->font().pointSize(), 20);
}

TEST_F(Pequeñas_, PreferenciasCancelarNoGuardaNada)
{
    const QString inicial = QStringLiteral("[GENERAL]\r\nMOSTRAR_INICIO=Verdadero\r\n"
                                           "MOSTRAR_AVISO_BETA=Verdadero\r\nTAMAÑO_FUENTE=0\r\n");
    ConfigurarArchivo(inicial);
    // A full copy of the configuration, compared with operator== after cancelling, so any field
    // changed by the dialog would show.
    const DatosConfiguracion antes = Configuracion;
    frmPreferencias v;
    v.show();
    v.cbbTamañoFuente->setCurrentIndex(2);
    v.chkMostrarInicio->setChecked(false);
    v.chkVersionBeta->setChecked(false);
    QTest::mouseClick(v.cmdCancelar, Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(Configuracion, antes);
    // The file is compared with the exact text written at the start, so even a rewrite in other
    // words would fail.
    EXPECT_EQ(Codificacion::DesdeWindows1252(LeerBytes(Entorno::RutaConfiguracion())), inicial);
}

TEST_F(Pequeñas_, PresentacionSinBordeConSusRotulos)
{
    // The splash screen has no frame and no buttons, and must still carry both captions.
    frmSplash v;
    EXPECT_TRUE(v.windowFlags() & Qt::FramelessWindowHint);
    const QStringList textos = Textos(&v);
    EXPECT_TRUE(textos.contains(QStringLiteral("TRAZALVO")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Orvex")));
    EXPECT_EQ(v.findChildren<QPushButton *>().size(), 0);
}
