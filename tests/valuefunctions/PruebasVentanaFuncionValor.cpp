#include "ApoyoEditorFuncion.h"

#include "shell/RegistroVentanas.h"
#include "valuefunctions/ControlesFuncionValor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

using R = Mensajes::Respuesta;

namespace {

class VentanaFuncionValor : public EditorFuncion {};

} // namespace

TEST_F(VentanaFuncionValor, IndicadorNuevoAbreSinTipoNiMensajesYAceptarLoDejaSinTipo)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Definición de la función de valor - [Longitud]"));
    EXPECT_TRUE(ventana->isModal());
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentIndex(), -1);
    EXPECT_EQ(ventana->tspSeleccion->currentIndex(), 0);
    EXPECT_TRUE(ventana->pctFondoGrafica->isVisible());
    EXPECT_TRUE(ventana->fmeContinua->isVisible());
    EXPECT_FALSE(ventana->fmeEscalon->isVisible());
    EXPECT_FALSE(ventana->pctOptativos->isVisible());
    EXPECT_FALSE(ventana->chkOptativos->isChecked());

    Clic(ventana->cmdAceptar);
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    const DatosFuncionValor &f = FuncionDelNodo();
    EXPECT_EQ(f.Tipo, fNinguna);
    EXPECT_TRUE(f.Unidad.isEmpty());
    EXPECT_TRUE(f.LimiteInferior.NoAsignado());
    EXPECT_TRUE(f.ReferenciaMaxima.NoAsignado());
    EXPECT_TRUE(Modelo.Modificado);
    EXPECT_FALSE(requerimientos->SinCambios());
}
