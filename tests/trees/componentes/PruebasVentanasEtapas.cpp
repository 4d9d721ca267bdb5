/*
 * Tests for the life-cycle stage window, frmEtapas, and its add dialog, frmNuevaEtapa. Each test
 * seeds the global Modelo with ModeloConEtapas, opens a shown window and drives it with clicks and
 * keys. The window edits its own list, and the model's stages change only on accept or
 * LlamaLlenarEtapas, but Modelo.Modificado is set as soon as the list changes. The add dialog is
 * modal and blocks inside the click, so ConDialogoNuevaEtapa schedules its script on a zero-delay
 * timer that runs within the dialog's event loop.
 */
#include "ApoyoVentanas.h"
#include "CarpetaTemporal.h"
#include "ServiciosGuionados.h"
#include "model/ArchivoModelo.h"
#include "model/Registros.h"
#include "shell/RegistroVentanas.h"
#include "trees/frmEtapas.h"
#include "trees/frmNuevaEtapa.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using Mensajes::Respuesta;

namespace {

// An empty list leaves the freshly prepared model without stages. Otherwise the count is stored as
// text, so two stages give "2", and the stages go into the 1-based array at 1..n.
void ModeloConEtapas(const QStringList &etapas)
{
    PrepararModeloVacio(Modelo);
    Modelo.Modificado = false;
    if (etapas.isEmpty())
        return;
    Modelo.NumEtapas = ValorOpcional::DeTexto(QString::number(etapas.size()));
    Modelo.Etapas.Dimensionar(static_cast<int>(etapas.size()));
    for (int i = 1; i <= etapas.size(); ++i)
        Modelo.Etapas[i] = etapas.at(i - 1);
}

// Reads slots 1 through Cuenta(). A count of -1 gives a Cuenta of 0, so an empty model yields an
// empty list.
QStringList EtapasDelModelo()
{
    QStringList l;
    for (int i = 1; i <= Modelo.NumEtapas.Cuenta(); ++i)
        l << Modelo.Etapas[i];
    return l;
}

// Pulsa "Agregar" y, con el diálogo ya abierto, hace lo que diga el guion.
void ConDialogoNuevaEtapa(frmEtapas &ventana, const std::function<void(frmNuevaEtapa *)> &guion)
{
    bool ejecutado = false;
    // The timer fires inside the modal loop that the click below starts, which is when the dialog
    // is the active modal widget. A failed ASSERT only leaves the lambda.
    QTimer::singleShot(0, &ventana, [&] {
        auto *dialogo = qobject_cast<frmNuevaEtapa *>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        ejecutado = true;
        guion(dialogo);
        // Lo que el guion deje abierto se cierra sin añadir nada.
        if (dialogo->isVisible())
            dialogo->reject();
    });
    QTest::mouseClick(ventana.cmdAgregar, Qt::LeftButton);
    // The flag stays false if no modal dialog ever ran the timer during the click.
    EXPECT_TRUE(ejecutado);
}

struct Botones {
    bool eliminar, subir, bajar;
};
Botones Estado(const frmEtapas &v)
{
    return {v.cmdEliminar->isEnabled(), v.cmdSubir->isEnabled(), v.cmdBajar->isEnabled()};
}

class VentanaEtapas : public PruebaVentanasLimpia {
protected:
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so tests whose window already closed go through
        // teardown unchanged.
        delete ventana.data();
        EXPECT_EQ(VentanaCargada<frmEtapas>(), nullptr);
    }
    frmEtapas *Abrir(const QStringList &etapas)
    {
        // The model is seeded before the window is created, because the list shown right after
        // opening comes from Modelo.
        ModeloConEtapas(etapas);
        ventana = new frmEtapas;
        ventana->show();
        return ventana;
    }
    ServiciosDePrueba s;
    QPointer<frmEtapas> ventana;
};

} // namespace

TEST_F(VentanaEtapas, CargaLaListaSinSeleccionYConLosBotonesIniciales)
{
    frmEtapas *v = Abrir({QStringLiteral("Diseño"), QStringLiteral("Uso")});
    EXPECT_EQ(VentanaCargada<frmEtapas>(), v);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Selección del ciclo de vida"));
    EXPECT_EQ(v->EtapasEnLista(), (QStringList{QStringLiteral("Diseño"), QStringLiteral("Uso")}));
    EXPECT_TRUE(v->lstEtapas->selectedItems().isEmpty());
    const Botones b = Estado(*v);
    // With no initial selection, Delete, Up and Down all start disabled, while Add and Accept are
    // enabled.
    EXPECT_FALSE(b.eliminar || b.subir || b.bajar);
    EXPECT_TRUE(v->cmdAgregar->isEnabled() && v->cmdAceptar->isEnabled());
}

TEST_F(VentanaEtapas, RechazaUnNombreRepetidoSinMayusculasNiEspaciosYAñadeElTextoTalCual)
{
    frmEtapas *v = Abrir({QStringLiteral("uso")});
    // The answer is queued for the error that the duplicate " USO " raises against "uso".
    s.mensajes.Responder(Respuesta::Aceptar);
    ConDialogoNuevaEtapa(*v, [&](frmNuevaEtapa *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Nueva etapa"));
        EXPECT_TRUE(d->txtDenominacion->text().isEmpty());
        d->txtDenominacion->setText(QStringLiteral(" USO "));
        QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
        // After the duplicate is rejected, the dialog stays open with its text selected for
        // retyping.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->txtDenominacion->selectedText(), QStringLiteral(" USO "));
        // Intro acepta igual que el botón.
        d->txtDenominacion->setText(QStringLiteral("  Reciclado "));
        QTest::keyClick(d->txtDenominacion, Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    });
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    const Mensajes::Peticion &p = s.mensajes.Ultimo();
    EXPECT_EQ(p.texto, QStringLiteral("No es posible repetir etapas del ciclo de vida."));
    EXPECT_EQ(p.titulo, QStringLiteral("ORVEX TRAZALVO: error"));
    EXPECT_EQ(p.icono, Mensajes::Icono::Critico);
    EXPECT_EQ(p.botones, Mensajes::Botones::Aceptar);
    // The accepted name is added to the list exactly as typed, including its edge spaces.
    EXPECT_EQ(v->EtapasEnLista(), (QStringList{QStringLiteral("uso"), QStringLiteral("  Reciclado ")}));
    EXPECT_TRUE(Modelo.Modificado);
}

// La lista muestra el nombre tal como se tecleó, pero el archivo no guarda los blancos de los
// extremos (al abrirlo se recortan): el modelo recibe el nombre ya recortado, y guardar, abrir y
// volver a guardar da los mismos bytes.
TEST_F(VentanaEtapas, AceptarRecortaLosBlancosDeLosExtremosComoAlAbrir)
{
    CarpetaProgramaTemporal carpeta;
    frmEtapas *v = Abrir({QStringLiteral("Uso")});
    ConDialogoNuevaEtapa(*v, [&](frmNuevaEtapa *d) {
        QTest::keyClicks(d->txtDenominacion, QStringLiteral("  Reciclado "));
        QTest::keyClick(d->txtDenominacion, Qt::Key_Return);
    });
    EXPECT_EQ(v->EtapasEnLista(), (QStringList{QStringLiteral("Uso"), QStringLiteral("  Reciclado ")}));
    QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
    // Accepting trims only the edge blanks, which matches what opening the saved file would do.
    EXPECT_EQ(EtapasDelModelo(), (QStringList{QStringLiteral("Uso"), QStringLiteral("Reciclado")}));

    const QString ruta = carpeta.Raiz() + QStringLiteral("/etapas.zvm");
    ASSERT_TRUE(GuardarModelo(Modelo, ruta));
    const QByteArray primera = Plano(ruta);
    DatosModelo leido;
    PrepararModeloVacio(leido);
    ASSERT_EQ(CargarModelo(leido, ruta), ResultadoCarga::Correcto);
    EXPECT_EQ(leido.Etapas[2], QStringLiteral("Reciclado"));
    ASSERT_TRUE(GuardarModelo(leido, ruta));
    // An empty result means that saving after a reload produced the same bytes as the first save.
    EXPECT_EQ(PrimeraDiferencia(Plano(ruta), primera), "");
}

TEST_F(VentanaEtapas, NombreVacioNoHaceNadaYUnoDeEspaciosSeAñade)
{
    frmEtapas *v = Abrir({QStringLiteral("uso")});
    ConDialogoNuevaEtapa(*v, [&](frmNuevaEtapa *d) {
        QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
        QTest::keyClick(d->txtDenominacion, Qt::Key_Return);
        // An empty name is ignored both by the button and by Return, and the dialog stays open.
        EXPECT_TRUE(d->isVisible());
        d->txtDenominacion->setText(QStringLiteral("   "));
        QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
        // A name made only of spaces is accepted, since once trimmed it does not repeat "uso".
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(v->EtapasEnLista(), (QStringList{QStringLiteral("uso"), QStringLiteral("   ")}));
    // Cancelar no añade nada.
    ConDialogoNuevaEtapa(*v, [&](frmNuevaEtapa *d) {
        d->txtDenominacion->setText(QStringLiteral("Otra"));
        QTest::mouseClick(d->cmdCancelar, Qt::LeftButton);
    });
    EXPECT_EQ(v->lstEtapas->count(), 2);
}

TEST_F(VentanaEtapas, DosSubidasOrdenanCABYLosBotonesSiguenALaSeleccion)
{
    frmEtapas *v = Abrir({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    v->lstEtapas->setCurrentRow(2);
    Botones b = Estado(*v);
    EXPECT_TRUE(b.eliminar && b.subir && !b.bajar);
    // Each Up moves C one row and the selection follows it: row 2 goes to 1 and then to 0, where
    // Up is disabled.
    QTest::mouseClick(v->cmdSubir, Qt::LeftButton);
    b = Estado(*v);
    EXPECT_TRUE(b.eliminar && b.subir && b.bajar);
    QTest::mouseClick(v->cmdSubir, Qt::LeftButton);
    b = Estado(*v);
    EXPECT_TRUE(b.eliminar && !b.subir && b.bajar);
    EXPECT_EQ(v->lstEtapas->currentRow(), 0);
    // Una subida más, con el botón deshabilitado, no hace nada.
    QTest::mouseClick(v->cmdSubir, Qt::LeftButton);
    EXPECT_TRUE(Modelo.Modificado);
    // Moving marks the model as modified but does not yet reorder its stages.
    EXPECT_EQ(EtapasDelModelo(), (QStringList{QStringLiteral("A"), QStringLiteral("B"),
                                              QStringLiteral("C")}));

    QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
    EXPECT_EQ(EtapasDelModelo(), (QStringList{QStringLiteral("C"), QStringLiteral("A"),
                                              QStringLiteral("B")}));
    // On accept the count is stored as the number 3, replacing the text form used when seeding.
    EXPECT_EQ(Modelo.NumEtapas, ValorOpcional::DeNumero(3));
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmEtapas>(), nullptr);
}

TEST_F(VentanaEtapas, AñadirDejaLosBotonesDeMoverSegunLaSeleccion)
{
    frmEtapas *v = Abrir({QStringLiteral("A"), QStringLiteral("B")});
    // Adding with nothing selected keeps the three buttons disabled.
    v->AgregarEtapa(QStringLiteral("C"));
    Botones b = Estado(*v);
    // Sin selección no se puede mover nada, aunque ya haya varias etapas.
    EXPECT_FALSE(b.eliminar || b.subir || b.bajar);
    v->lstEtapas->setCurrentRow(1);
    // Row 1 stays selected after D is added, so all three buttons are on. Moving to row 3, the
    // last, turns Down off.
    v->AgregarEtapa(QStringLiteral("D"));
    b = Estado(*v);
    EXPECT_TRUE(b.eliminar && b.subir && b.bajar);
    v->lstEtapas->setCurrentRow(3);
    b = Estado(*v);
    EXPECT_TRUE(b.subir && !b.bajar);
}

TEST_F(VentanaEtapas, EliminarNoDejaSeleccionYUnaListaVaciaSeGuardaComoMenosUno)
{
    frmEtapas *v = Abrir({QStringLiteral("Uso")});
    v->lstEtapas->setCurrentRow(0);
    Botones b = Estado(*v);
    EXPECT_TRUE(b.eliminar && !b.subir && !b.bajar);
    // Deleting the only stage leaves no selection and disables all three buttons.
    QTest::mouseClick(v->cmdEliminar, Qt::LeftButton);
    EXPECT_EQ(v->lstEtapas->count(), 0);
    EXPECT_TRUE(v->lstEtapas->selectedItems().isEmpty());
    b = Estado(*v);
    EXPECT_FALSE(b.eliminar || b.subir || b.bajar);
    EXPECT_TRUE(Modelo.Modificado);
    // Con la lista vacía el botón, aunque se pulse, no hace nada.
    QTest::mouseClick(v->cmdEliminar, Qt::LeftButton);

    QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
    // An empty list is saved as -1 stages with one empty slot at index 1, and nothing is asked.
    EXPECT_EQ(Modelo.NumEtapas, ValorOpcional::DeNumero(-1));
    ASSERT_EQ(Modelo.Etapas.Superior(), 1);
    EXPECT_EQ(Modelo.Etapas[1], QString());
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

TEST_F(VentanaEtapas, CerrarSinAceptarNoTocaLasEtapasPeroQuedaModificado)
{
    frmEtapas *v = Abrir({QStringLiteral("Uso")});
    v->AgregarEtapa(QStringLiteral("Fin de vida"));
    // Unlike the component window, closing asks nothing and succeeds at once.
    EXPECT_TRUE(v->close());
    EXPECT_EQ(EtapasDelModelo(), QStringList{QStringLiteral("Uso")});
    // The stages stay as they were, but the flag that the addition set remains set.
    EXPECT_TRUE(Modelo.Modificado);
    EXPECT_EQ(VentanaCargada<frmEtapas>(), nullptr);
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

TEST_F(VentanaEtapas, LlamaLlenarEtapasEscribeSinCerrar)
{
    frmEtapas *v = Abrir({});
    v->AgregarEtapa(QStringLiteral("Uso"));
    // Writes the list into the model while the window stays open and registered.
    v->LlamaLlenarEtapas();
    EXPECT_EQ(EtapasDelModelo(), QStringList{QStringLiteral("Uso")});
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(VentanaCargada<frmEtapas>(), v);
}
