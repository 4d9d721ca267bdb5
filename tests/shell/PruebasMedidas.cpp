#include "shell/Medidas.h"

#include <gtest/gtest.h>

#include <ostream>

// Los fallos dicen el rectángulo, no sus bytes.
static void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

TEST(Medidas, TwipsAPixeles)
{
    EXPECT_EQ(PixelesDeTwips(1440, 96), 96);
    EXPECT_EQ(PixelesDeTwips(15, 96), 1);
    EXPECT_EQ(PixelesDeTwips(12500, 96), 833);
    EXPECT_EQ(PixelesDeTwips(10650, 96), 710);
    EXPECT_EQ(PixelesDeTwips(1440, 120), 120);
    EXPECT_EQ(PixelesDeTwips(255, 96), 17);
    EXPECT_EQ(PixelesDeTwips(0, 144), 0);
}

TEST(Medidas, TablaDeTamañosDeLetra)
{
    MedidasFuente m{};
    ASSERT_TRUE(MedidasDeTamaño(0, m));
    EXPECT_EQ(m.puntos, 8);
    EXPECT_EQ(m.alturaEtiqueta, 255);
    EXPECT_EQ(m.alturaTexto, 270);
    ASSERT_TRUE(MedidasDeTamaño(1, m));
    EXPECT_EQ(m.puntos, 10);
    EXPECT_EQ(m.alturaEtiqueta, 275);
    EXPECT_EQ(m.alturaTexto, 315);
    ASSERT_TRUE(MedidasDeTamaño(2, m));
    EXPECT_EQ(m.puntos, 12);
    EXPECT_EQ(m.alturaEtiqueta, 295);
    EXPECT_EQ(m.alturaTexto, 360);
    EXPECT_FALSE(MedidasDeTamaño(5, m));
    EXPECT_FALSE(MedidasDeTamaño(-1, m));
}

TEST(Medidas, MenuLateralConLetraPequeña)
{
    std::array<int, 9> alturas;
    alturas.fill(255);
    const auto filas = ApilarMenuLateral(1080, alturas, 0);
    const int arriba[9] = {1080, 1335, 1590, 1845, 2100, 2610, 3120, 3630, 3885};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(filas[i].arriba, arriba[i]) << i;
        EXPECT_EQ(filas[i].alto, i == 5 ? 510 : 255) << i;
    }
}

TEST(Medidas, MenuLateralConLetraGrandeDejaHuecoYLineaLibre)
{
    std::array<int, 9> alturas;
    alturas.fill(295);
    const auto filas = ApilarMenuLateral(1080, alturas, 2);
    // Hueco de 120 twips; el título de ponderación mide dos líneas y él y "Control" bajan una.
    EXPECT_EQ(filas[1].arriba, 1080 + 295 + 120);
    EXPECT_EQ(filas[4].arriba, 1080 + 4 * (295 + 120));
    EXPECT_EQ(filas[5].alto, 590);
    EXPECT_EQ(filas[5].arriba, filas[4].arriba + 295 + 120 + 295);
    EXPECT_EQ(filas[6].arriba, filas[5].arriba + 590 + 120);
    EXPECT_EQ(filas[7].arriba, filas[6].arriba + 295 + 120 + 295);
    EXPECT_EQ(filas[8].arriba, filas[7].arriba + 295 + 120);
}

TEST(Medidas, LaAlturaDelTituloDePonderacionSiempreEsDobleDeLaAnterior)
{
    // Con alturas de diseño (tamaño fuera de la tabla) la etiqueta 5 sigue a la 4.
    const std::array<int, 9> diseño = {375, 255, 255, 255, 255, 615, 255, 255, 255};
    const auto filas = ApilarMenuLateral(1080, diseño, 0);
    EXPECT_EQ(filas[0].alto, 375);
    EXPECT_EQ(filas[1].arriba, 1455);
    EXPECT_EQ(filas[5].alto, 510);
}

// Una ventana que se abre en un área de 800 × 500 queda entera dentro; las cuentas, a mano.
TEST(Medidas, UnaVentanaQueSeAbreQuedaEnteraEnElArea)
{
    struct Caso {
        const char *nombre;
        QRect marco;
        QSize minimo;
        QSize area;
        QRect esperado;
    };
    const QSize area(800, 500);
    const Caso casos[] = {
        {"dentro, no se toca", {10, 20, 300, 200}, {100, 80}, area, {10, 20, 300, 200}},
        {"llena el área justa", {0, 0, 800, 500}, {100, 80}, area, {0, 0, 800, 500}},
        // Junto a otra ventana: 500 + 660 pasa de 800; vuelve a 800 - 660 = 140.
        {"sale por la derecha", {500, 0, 660, 480}, {300, 200}, area, {140, 0, 660, 480}},
        {"sale por abajo", {0, 400, 300, 200}, {100, 80}, area, {0, 300, 300, 200}},
        {"sale por la derecha y por abajo", {700, 450, 300, 200}, {100, 80}, area, {500, 300, 300, 200}},
        {"empieza antes del área", {-30, -10, 300, 200}, {100, 80}, area, {0, 0, 300, 200}},
        {"más ancha que el área", {50, 10, 900, 200}, {100, 80}, area, {0, 10, 800, 200}},
        {"más alta que el área", {50, 10, 300, 600}, {100, 80}, area, {50, 0, 300, 500}},
        {"mayor en todo", {100, 50, 1000, 700}, {200, 100}, area, {0, 0, 800, 500}},
        // El mínimo (850) no cabe en 800: se ve desde su borde izquierdo; lo alto sí cabe.
        {"el mínimo no cabe", {100, 100, 900, 300}, {850, 250}, area, {0, 100, 850, 300}},
        {"sin área", {500, 0, 660, 480}, {300, 200}, {0, 0}, {500, 0, 660, 480}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(EncajarEnArea(c.marco, c.minimo, c.area), c.esperado);
    }
}
