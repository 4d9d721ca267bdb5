#include "trees/EtapasCiclo.h"

#include <gtest/gtest.h>

TEST(EtapasCiclo, NombreRepetidoSinMayusculasNiEspaciosDeLosExtremos)
{
    const QStringList etapas{QStringLiteral(" USO "), QStringLiteral("Fabricación"),
                             QStringLiteral("   ")};
    EXPECT_TRUE(EtapaRepetida(etapas, QStringLiteral("uso")));
    EXPECT_TRUE(EtapaRepetida(etapas, QStringLiteral("  Uso")));
    EXPECT_TRUE(EtapaRepetida(etapas, QStringLiteral("FABRICACIÓN")));
    // Los espacios de dentro cuentan: la comparación sólo recorta los extremos.
    EXPECT_FALSE(EtapaRepetida(etapas, QStringLiteral("u so")));
    EXPECT_FALSE(EtapaRepetida({QStringLiteral("Uso")}, QStringLiteral("   ")));
    // Un nombre de espacios repite a otro de espacios, sea cual sea su número.
    EXPECT_TRUE(EtapaRepetida(etapas, QStringLiteral(" ")));
    EXPECT_FALSE(EtapaRepetida({}, QStringLiteral("Uso")));
}

TEST(EtapasCiclo, BotonesSegunLaSeleccion)
{
    struct Caso {
        int seleccion, cantidad;
        BotonesEtapas esperado;
    };
    const Caso casos[] = {
        {-1, 3, {false, false, false}},  // sin selección nada funciona
        {0, 1, {true, false, false}},    // única etapa: no hay adonde moverla
        {0, 3, {true, false, true}},     // primera
        {1, 3, {true, true, true}},      // en medio
        {2, 3, {true, true, false}},     // última
        {3, 3, {false, false, false}},   // posición que ya no existe
        {0, 0, {false, false, false}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(EstadoBotonesEtapas(c.seleccion, c.cantidad), c.esperado)
            << c.seleccion << " de " << c.cantidad;
}

TEST(EtapasCiclo, MoverHaciaArribaYAbajoSoloConVecina)
{
    QStringList l{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    EXPECT_EQ(MoverEtapa(l, 2, -1), 1);
    EXPECT_EQ(MoverEtapa(l, 1, -1), 0);
    EXPECT_EQ(l, (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(MoverEtapa(l, 0, -1), -1);
    EXPECT_EQ(MoverEtapa(l, 2, 1), -1);
    EXPECT_EQ(MoverEtapa(l, -1, 1), -1);
    EXPECT_EQ(MoverEtapa(l, 0, 2), -1);
    EXPECT_EQ(l, (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(MoverEtapa(l, 0, 1), 1);
    EXPECT_EQ(l, (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
}

TEST(EtapasCiclo, CopiaAlModelo)
{
    DatosModelo m;
    PrepararModeloVacio(m);
    m.Etapas.Dimensionar(4);
    m.Etapas[4] = QStringLiteral("vieja");

    LlenarEtapas(m, {QStringLiteral("C"), QStringLiteral(" A "), QStringLiteral("B")});
    EXPECT_EQ(m.NumEtapas, ValorOpcional::DeNumero(3));
    ASSERT_EQ(m.Etapas.Superior(), 3);
    EXPECT_EQ(m.Etapas[1], QStringLiteral("C"));
    // Sin los blancos de los extremos, como lo devolverá el archivo al abrirlo.
    EXPECT_EQ(m.Etapas[2], QStringLiteral("A"));
    EXPECT_EQ(m.Etapas[3], QStringLiteral("B"));

    LlenarEtapas(m, {});
    EXPECT_EQ(m.NumEtapas, ValorOpcional::DeNumero(-1));
    ASSERT_EQ(m.Etapas.Superior(), 1);
    EXPECT_EQ(m.Etapas[1], QString());
    EXPECT_EQ(m.NumEtapas.Cuenta(), 0);
}
