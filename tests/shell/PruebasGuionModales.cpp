// El apoyo de las pruebas de ventanas también se prueba: un diálogo sin guion no deja nunca un
// bucle modal esperando, y cada acción atiende a su diálogo.
#include "ApoyoVentanas.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest-spi.h>

namespace {

// Abre un diálogo modal y devuelve cómo terminó su bucle.
int AbrirDialogo()
{
    QDialog dialogo;
    dialogo.setObjectName(QStringLiteral("dlgPrueba"));
    return dialogo.exec();
}

int g_resultado = -1;

} // namespace

TEST(GuionModales, UnDialogoSinGuionFallaYSeCierraSinEsperar)
{
    EstadoLimpioVentanas estado;
    EXPECT_NONFATAL_FAILURE(
        {
            GuionModales guion;
            g_resultado = AbrirDialogo();
        },
        "Diálogo modal sin guion: dlgPrueba");
    EXPECT_EQ(g_resultado, QDialog::Rejected);
}

TEST(GuionModales, CadaAccionAtiendeSuDialogoEnOrden)
{
    EstadoLimpioVentanas estado;
    GuionModales guion;
    guion.Al([](QWidget *modal) { static_cast<QDialog *>(modal)->accept(); });
    guion.Al([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    EXPECT_EQ(AbrirDialogo(), QDialog::Accepted);
    EXPECT_EQ(AbrirDialogo(), QDialog::Rejected);
    EXPECT_EQ(guion.Pendientes(), 0);
    EXPECT_EQ(guion.Vistos(), (QStringList{QStringLiteral("dlgPrueba"), QStringLiteral("dlgPrueba")}));
}
