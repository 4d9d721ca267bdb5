#include "valuefunctions/CurvaValor.h"
#include "valuefunctions/ReglasParametros.h"

#include <gtest/gtest.h>

namespace {

struct CasoCurva {
    const char *nombre;
    double a, b, C, K, P, x;
    double esperado;
};

// Valores calculados a mano con la fórmula, S = |C − a|, B = 1 / (1 − e^(−K·(|b − a|/S)^P)):
// - ejemplo 0→10, C 5, K 0,5, P 2: S = 5, B = 1/(1 − e^−2) = 1/0,8646647 = 1,1565176;
//   V(2,5) = B·(1 − e^−0,125) = B·0,1175031 = 0,1358944; V(5) = B·(1 − e^−0,5) = B·0,3934693 = 0,4550542.
// - el mismo corrido a 50→100 con C 75: S = 25 y V(55) = B·(1 − e^(−0,5·0,04)) = B·0,0198013 = 0,0229006.
// Formas predefinidas sobre 0→100 (creciente) y 100→0 (decreciente), con C = a + f·(b − a):
// - Lineal, P 1, K 0,01, C 10 ó 90: S = 10, B = 1/(1 − e^−0,1) = 10,508332;
//   V a 25 del origen = B·(1 − e^−0,025) = 0,2594516; a 50: B·(1 − e^−0,05) = 0,5124974.
// - Convexa, P 0,5, K 0,5, C 10 ó 90: S = 10, B = 1/(1 − e^(−0,5·√10)) = 1/0,7942593 = 1,2590346;
//   a 25: B·(1 − e^(−0,5·√2,5)) = B·0,5464136 = 0,6879536; a 50: B·(1 − e^(−0,5·√5)) = B·0,6730781 = 0,8474286.
// - Cóncava, P 5, K 0,3, C 80 ó 20: S = 80, B = 1/(1 − e^(−0,3·1,25^5)) = 1/(1 − e^−0,9155273) = 1/0,5996945 = 1,6675156;
//   a 25: B·(1 − e^(−0,3·0,3125^5)) = B·0,00089367 = 0,0014902; a 50: B·(1 − e^(−0,3·0,625^5)) = B·0,0282048 = 0,0470320.
// - Forma S, P 3, K 0,5, C 50: S = 50, B = 1/(1 − e^−4) = 1/0,9816844 = 1,0186573;
//   a 25: B·(1 − e^(−0,5·0,125)) = B·0,0605869 = 0,0617173; a 50: B·(1 − e^−0,5) = B·0,3934693 = 0,4008104.
// En la decreciente la distancia al origen se cuenta hacia la izquierda: 25 del origen 100 es x = 75.
const CasoCurva kCasos[] = {
    {"ejemplo_2_5", 0, 10, 5, 0.5, 2, 2.5, 0.1358944},
    {"ejemplo_5", 0, 10, 5, 0.5, 2, 5, 0.4550542},
    {"ejemplo_corrido", 50, 100, 75, 0.5, 2, 55, 0.0229006},
    {"ejemplo_corrido_centro", 50, 100, 75, 0.5, 2, 75, 0.4550542},
    {"lineal_creciente_25", 0, 100, 10, 0.01, 1, 25, 0.2594516},
    {"lineal_creciente_50", 0, 100, 10, 0.01, 1, 50, 0.5124974},
    {"lineal_decreciente_75", 100, 0, 90, 0.01, 1, 75, 0.2594516},
    {"lineal_decreciente_50", 100, 0, 90, 0.01, 1, 50, 0.5124974},
    {"convexa_creciente_25", 0, 100, 10, 0.5, 0.5, 25, 0.6879536},
    {"convexa_creciente_50", 0, 100, 10, 0.5, 0.5, 50, 0.8474286},
    {"convexa_decreciente_75", 100, 0, 90, 0.5, 0.5, 75, 0.6879536},
    {"convexa_decreciente_50", 100, 0, 90, 0.5, 0.5, 50, 0.8474286},
    {"concava_creciente_25", 0, 100, 80, 0.3, 5, 25, 0.0014902},
    {"concava_creciente_50", 0, 100, 80, 0.3, 5, 50, 0.0470320},
    {"concava_decreciente_75", 100, 0, 20, 0.3, 5, 75, 0.0014902},
    {"concava_decreciente_50", 100, 0, 20, 0.3, 5, 50, 0.0470320},
    {"formaS_creciente_25", 0, 100, 50, 0.5, 3, 25, 0.0617173},
    {"formaS_creciente_50", 0, 100, 50, 0.5, 3, 50, 0.4008104},
    {"formaS_decreciente_75", 100, 0, 50, 0.5, 3, 75, 0.0617173},
    {"formaS_decreciente_50", 100, 0, 50, 0.5, 3, 50, 0.4008104},
};

TEST(CurvaValor, ValoresCalculadosAMano)
{
    for (const CasoCurva &c : kCasos) {
        SCOPED_TRACE(c.nombre);
        const CurvaValor curva = PrepararCurva(c.a, c.b, c.C, c.K, c.P);
        ASSERT_TRUE(curva.Dibujable());
        EXPECT_NEAR(curva.Valor(c.x), c.esperado, 5e-7);
        // Los extremos dan exactamente 0 y 1.
        EXPECT_NEAR(curva.Valor(c.a), 0.0, 1e-12);
        EXPECT_NEAR(curva.Valor(c.b), 1.0, 1e-12);
    }
}

TEST(CurvaValor, NormalizadorDelEjemplo)
{
    const CurvaValor curva = PrepararCurva(0, 10, 5, 0.5, 2);
    EXPECT_DOUBLE_EQ(curva.S, 5.0);
    EXPECT_NEAR(curva.B, 1.156518, 1e-6);
}

// Las formas predefinidas del editor dan las mismas curvas que la tabla de arriba.
TEST(CurvaValor, FormasPredefinidasSonLasDeLaTabla)
{
    const FormaPredefinida lineal = FormaDeIndice(0, 100, 0);
    EXPECT_EQ(lineal.C, 90.0);
    const CurvaValor curva = PrepararCurva(100, 0, lineal.C, lineal.K, lineal.P);
    EXPECT_NEAR(curva.Valor(50), 0.5124974, 5e-7);
}

TEST(CurvaValor, GuardasQueImpidenDibujar)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        const char *nombre;
        double a, b, C, K, P;
        EstadoCurva estado;
    } casos[] = {
        {"C en el mínimo", 0, 10, 0, 0.5, 2, EstadoCurva::EscalaNula},
        {"puntos iguales", 7, 7, 5, 0.5, 2, EstadoCurva::PuntosIguales},
        {"K nulo", 0, 10, 5, 0, 2, EstadoCurva::KNulo},
        {"P nulo", 0, 10, 5, 0.5, 0, EstadoCurva::PNoPositivo},
        {"P negativo", 0, 10, 5, 0.5, -1, EstadoCurva::PNoPositivo},
        {"C infinito", 0, 10, inf, 0.5, 2, EstadoCurva::DatoNoValido},
        {"K no numérico", 0, 10, 5, nan, 2, EstadoCurva::DatoNoValido},
        {"denominador nulo", 0, 10, 5, 1e-300, 2, EstadoCurva::NormalizadorNulo},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const CurvaValor curva = PrepararCurva(c.a, c.b, c.C, c.K, c.P);
        EXPECT_EQ(curva.Estado, c.estado);
        EXPECT_FALSE(curva.Dibujable());
        EXPECT_EQ(curva.Valor(5), 0.0);
    }
}

TEST(CurvaValor, DeFuncionGuardada)
{
    DatosFuncionValor f;
    f.ReferenciaMinima = ValorOpcional::DeTexto(QStringLiteral("0"));
    f.ReferenciaMaxima = ValorOpcional::DeNumero(10);
    f.C = ValorOpcional::DeTexto(QStringLiteral("5"));
    f.K = ValorOpcional::DeTexto(QStringLiteral("0.5"));
    EXPECT_EQ(CurvaDeFuncion(f).Estado, EstadoCurva::FaltanDatos);
    f.P = ValorOpcional::DeTexto(QStringLiteral("dos"));
    EXPECT_EQ(CurvaDeFuncion(f).Estado, EstadoCurva::DatoNoValido);
    f.P = ValorOpcional::DeNumero(2);
    const CurvaValor curva = CurvaDeFuncion(f);
    ASSERT_TRUE(curva.Dibujable());
    EXPECT_NEAR(curva.Valor(5), 0.4550542, 5e-7);
}

TEST(CurvaValor, ConvertirFuncionOptativaCopiaLaCabeceraYLosIntervalos)
{
    DatosFuncionOptativa o;
    o.Identificador = QStringLiteral("O1I1C1R1");
    o.Tipo = fEscalon;
    o.Unidad = QStringLiteral("km");
    o.LimiteInferior = ValorOpcional::DeTexto(QStringLiteral("=0"));
    o.LimiteSuperior = ValorOpcional::DeTexto(QStringLiteral("=20"));
    o.ReferenciaMinima = ValorOpcional::DeNumero(0);
    o.ReferenciaMaxima = ValorOpcional::DeNumero(20);
    o.C = ValorOpcional::DeNumero(3);
    o.K = ValorOpcional::DeNumero(0.4);
    o.P = ValorOpcional::DeNumero(1);
    o.Intervalos.Dimensionar(2);
    o.Intervalos[1] = {ValorOpcional::DeTexto(QStringLiteral("=0")), ValorOpcional::DeTexto(QStringLiteral("<5")),
                       ValorOpcional::DeNumero(0)};
    o.Intervalos[2] = {ValorOpcional::DeTexto(QStringLiteral("=5")), ValorOpcional::DeTexto(QStringLiteral("=20")),
                       ValorOpcional::DeNumero(1)};
    const DatosFuncionOptativa copia = o;

    const DatosFuncionValor f = ConvertirFuncionOptativa(o);
    EXPECT_EQ(f.Identificador, o.Identificador);
    EXPECT_EQ(f.Tipo, fEscalon);
    EXPECT_EQ(f.Unidad, o.Unidad);
    EXPECT_EQ(f.LimiteInferior, o.LimiteInferior);
    EXPECT_EQ(f.LimiteSuperior, o.LimiteSuperior);
    EXPECT_EQ(f.ReferenciaMinima, o.ReferenciaMinima);
    EXPECT_EQ(f.ReferenciaMaxima, o.ReferenciaMaxima);
    EXPECT_EQ(f.C, o.C);
    EXPECT_EQ(f.K, o.K);
    EXPECT_EQ(f.P, o.P);
    EXPECT_EQ(f.Intervalos, o.Intervalos);
    EXPECT_EQ(f.NumSeleccionables, 0);
    EXPECT_EQ(f.Optativos.Tamano(), 0);
    EXPECT_EQ(f.Elementos.Tamano(), 0);
    EXPECT_EQ(o, copia);
}

} // namespace
