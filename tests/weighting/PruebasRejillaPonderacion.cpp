// Rejilla de la vista de ponderación: mapa de filas, textos, celdas combinadas, marcas de peso,
// bloques de hermanos, grupos y medidas, sin ventanas.
#include "weighting/RejillaPonderacion.h"

#include <gtest/gtest.h>

namespace {

template <typename T>
void Dimensionar(ValorOpcional &cuenta, ListaBase1<T> &lista, int n)
{
    cuenta = ValorOpcional::DeNumero(n);
    lista.Dimensionar(n);
}

void Nodo(CabeceraNodo &n, const QString &codigo, const QString &nombre)
{
    n.Codigo = codigo;
    n.Nombre = nombre;
}

// R1 con el criterio C1 (indicadores I1 e I2) y el criterio C2 (subcriterio S1 con el
// indicador I3). Sin ningún peso.
DatosModelo ModeloEjemplo()
{
    DatosModelo m;
    PrepararModeloVacio(m);
    Dimensionar(m.NumRequerimientos, m.Requerimientos, 1);
    DatosRequerimiento &r1 = m.Requerimientos[1];
    Nodo(r1, QStringLiteral("R1"), QStringLiteral("Seguridad"));
    Dimensionar(r1.NumCriterios, r1.Criterios, 2);
    DatosCriterio &c1 = r1.Criterios[1];
    Nodo(c1, QStringLiteral("C1R1"), QStringLiteral("Estructura"));
    c1.NumSubcriterios = ValorOpcional::DeNumero(0);
    Dimensionar(c1.NumIndicadores, c1.Indicadores, 2);
    Nodo(c1.Indicadores[1], QStringLiteral("I1C1R1"), QStringLiteral("Carga"));
    Nodo(c1.Indicadores[2], QStringLiteral("I2C1R1"), QStringLiteral("Flecha"));
    DatosCriterio &c2 = r1.Criterios[2];
    Nodo(c2, QStringLiteral("C2R1"), QStringLiteral("Incendio"));
    Dimensionar(c2.NumSubcriterios, c2.Subcriterios, 1);
    c2.NumIndicadores = ValorOpcional::DeNumero(0);
    DatosSubcriterio &s1 = c2.Subcriterios[1];
    Nodo(s1, QStringLiteral("S1C2R1"), QStringLiteral("Evacuación"));
    Dimensionar(s1.NumIndicadores, s1.Indicadores, 1);
    Nodo(s1.Indicadores[1], QStringLiteral("I1S1C2R1"), QStringLiteral("Salidas"));
    return m;
}

std::vector<FilaPonderacion> Mapa(const RejillaPonderacion &r)
{
    return {r.FilasPonderacion.begin() + 1, r.FilasPonderacion.end()};
}

TEST(RejillaPonderacion, EjemploDaMapaTextosYCeldasCombinadas)
{
    const DatosModelo m = ModeloEjemplo();
    const RejillaPonderacion r = LlenarRejillaPonderacion(m);

    EXPECT_EQ(r.Columnas, 4);
    EXPECT_EQ(r.Cabeceras, QStringList({QStringLiteral("Requerimientos"), QStringLiteral("Criterios"),
                                        QStringLiteral("Subcriterios"), QStringLiteral("Indicadores")}));
    EXPECT_EQ(Mapa(r), (std::vector<FilaPonderacion>{{1, 1, -1, 1}, {1, 1, -1, 2}, {1, 2, 1, 1}}));
    EXPECT_EQ(r.FilasPonderacion[0], (FilaPonderacion{0, 0, 0, 0}));

    EXPECT_EQ(r.Texto(0, 2), QStringLiteral("Subcriterios"));
    EXPECT_EQ(r.Texto(1, 0), QStringLiteral("(R1) Seguridad"));
    EXPECT_EQ(r.Texto(3, 0), QStringLiteral("(R1) Seguridad"));
    EXPECT_EQ(r.Texto(2, 1), QStringLiteral("(C1R1) Estructura"));
    EXPECT_EQ(r.Texto(1, 2), QString());
    EXPECT_EQ(r.Texto(2, 3), QStringLiteral("(I2C1R1) Flecha"));
    EXPECT_EQ(r.Texto(3, 2), QStringLiteral("(S1C2R1) Evacuación"));
    EXPECT_EQ(r.Texto(3, 3), QStringLiteral("(I1S1C2R1) Salidas"));

    // R1 abarca las filas 1 a 3 y C1 las filas 1 y 2; los indicadores nunca se combinan.
    EXPECT_EQ(TramosCombinados(r),
              (std::vector<TramoCombinado>{{0, 1, 3}, {1, 1, 2}}));
}

TEST(RejillaPonderacion, RamasIncompletasTienenSuFilaConCeldasVacias)
{
    DatosModelo m = ModeloEjemplo();
    DatosRequerimiento r1 = m.Requerimientos[1];
    DatosCriterio &c2 = r1.Criterios[2];
    // S2 sin indicadores, detrás de S1.
    c2.NumSubcriterios = ValorOpcional::DeNumero(2);
    c2.Subcriterios.Conservar(2);
    Nodo(c2.Subcriterios[2], QStringLiteral("S2C2R1"), QStringLiteral("Humo"));
    c2.Subcriterios[2].NumIndicadores = ValorOpcional::DeTexto(QString());
    // R2 sin criterios; R3 con un criterio sin hijos.
    Dimensionar(m.NumRequerimientos, m.Requerimientos, 3);
    m.Requerimientos[1] = r1;
    Nodo(m.Requerimientos[2], QStringLiteral("R2"), QStringLiteral("Coste"));
    DatosRequerimiento &r3 = m.Requerimientos[3];
    Nodo(r3, QStringLiteral("R3"), QStringLiteral("Plazo"));
    Dimensionar(r3.NumCriterios, r3.Criterios, 1);
    Nodo(r3.Criterios[1], QStringLiteral("C1R3"), QStringLiteral("Obra"));

    const RejillaPonderacion r = LlenarRejillaPonderacion(m);
    EXPECT_EQ(Mapa(r), (std::vector<FilaPonderacion>{{1, 1, -1, 1},
                                                     {1, 1, -1, 2},
                                                     {1, 2, 1, 1},
                                                     {1, 2, 2, -1},
                                                     {2, -1, -1, -1},
                                                     {3, 1, -1, -1}}));
    EXPECT_EQ(r.Texto(4, 2), QStringLiteral("(S2C2R1) Humo"));
    EXPECT_EQ(r.Texto(4, 3), QString());
    EXPECT_EQ(r.Texto(5, 1), QString());
    EXPECT_EQ(r.Texto(6, 1), QStringLiteral("(C1R3) Obra"));
    EXPECT_EQ(r.Texto(6, 3), QString());
    // Las celdas vacías de las ramas incompletas quedan marcadas.
    EXPECT_TRUE(CeldaSinPeso(m, r, 4, 3));
    EXPECT_TRUE(CeldaSinPeso(m, r, 5, 1));
    EXPECT_TRUE(CeldaSinPeso(m, r, 5, 2));
    EXPECT_TRUE(CeldaSinPeso(m, r, 6, 2));
}

TEST(RejillaPonderacion, SinSubcriteriosTresColumnasAunqueSePermitan)
{
    DatosModelo m = ModeloEjemplo();
    m.PermitirSubcriterios = true;
    m.NumRequerimientos = ValorOpcional::DeNumero(1);
    m.Requerimientos[1].NumCriterios = ValorOpcional::DeNumero(1);
    const RejillaPonderacion r = LlenarRejillaPonderacion(m);
    EXPECT_EQ(r.Columnas, 3);
    EXPECT_EQ(r.Cabeceras.last(), QStringLiteral("Indicadores"));
    EXPECT_EQ(Mapa(r), (std::vector<FilaPonderacion>{{1, 1, -1, 1}, {1, 1, -1, 2}}));
    EXPECT_EQ(r.Texto(2, 2), QStringLiteral("(I2C1R1) Flecha"));
}

TEST(RejillaPonderacion, TextoDeCeldaConYSinPeso)
{
    CabeceraNodo n;
    n.Codigo = QStringLiteral("R1");
    n.Nombre = QStringLiteral("Seguridad");
    EXPECT_EQ(TextoCeldaPonderacion(n), QStringLiteral("(R1) Seguridad"));
    n.Peso = ValorOpcional::DeTexto(QString());
    EXPECT_EQ(TextoCeldaPonderacion(n), QStringLiteral("(R1) Seguridad"));
    n.Peso = ValorOpcional::DeNumero(45.5);
    EXPECT_EQ(TextoCeldaPonderacion(n), QStringLiteral("(R1) Seguridad\nPeso: 45.50 %"));
    n.Peso = ValorOpcional::DeNumero(0);
    EXPECT_EQ(TextoCeldaPonderacion(n), QStringLiteral("(R1) Seguridad\nPeso: 0.00 %"));
}

TEST(RejillaPonderacion, CadaCeldaSeMarcaPorElPesoDeSuNodo)
{
    DatosModelo m = ModeloEjemplo();
    DatosRequerimiento &r1 = m.Requerimientos[1];
    r1.Peso = ValorOpcional::DeNumero(100);
    r1.Criterios[1].Peso = ValorOpcional::DeNumero(60);
    r1.Criterios[1].Indicadores[1].Peso = ValorOpcional::DeNumero(100);
    r1.Criterios[2].Subcriterios[1].Indicadores[1].Peso = ValorOpcional::DeNumero(100);
    const RejillaPonderacion r = LlenarRejillaPonderacion(m);

    struct Caso {
        int fila, columna;
        bool rosa;
    };
    const Caso casos[] = {
        {1, 0, false}, {3, 0, false},  // R1 con peso
        {1, 1, false}, {3, 1, true},   // C1 con peso, C2 sin él
        {1, 2, false}, {2, 2, true},   // subcriterio vacío: el color de su indicador
        {1, 3, false}, {2, 3, true},
        {3, 2, true},  {3, 3, false},  // S1 sin peso, su indicador con él
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CeldaSinPeso(m, r, c.fila, c.columna), c.rosa) << c.fila << "," << c.columna;
}

TEST(RejillaPonderacion, BloquesDeHermanos)
{
    const DatosModelo m = ModeloEjemplo();
    const RejillaPonderacion r = LlenarRejillaPonderacion(m);
    struct Caso {
        int fila, columna;
        BloqueRama bloque;
        GrupoPonderacion grupo;
    };
    const Caso casos[] = {
        // Un requerimiento: toda la columna de requerimientos, hijos de la raíz.
        {2, 0, {0, 0, 1, 3}, {-1, -1, -1, {}}},
        // Un criterio: los criterios de R1.
        {3, 1, {1, 1, 1, 3}, {1, -1, -1, {}}},
        // Un indicador propio de C1: sus indicadores con las celdas vacías de subcriterio.
        {2, 3, {2, 3, 1, 2}, {1, 1, -1, {}}},
        // La celda vacía de subcriterio vale por los indicadores propios del criterio.
        {1, 2, {2, 3, 1, 2}, {1, 1, -1, {}}},
        // Un subcriterio y el indicador de un subcriterio.
        {3, 2, {2, 2, 3, 3}, {1, 2, -1, {}}},
        {3, 3, {3, 3, 3, 3}, {1, 2, 1, {}}},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(BloqueDeCelda(r, c.fila, c.columna), c.bloque) << c.fila << "," << c.columna;
        GrupoPonderacion esperado = c.grupo;
        esperado.Bloque = c.bloque;
        EXPECT_EQ(GrupoDeCelda(r, c.fila, c.columna), esperado) << c.fila << "," << c.columna;
    }
}

TEST(RejillaPonderacion, CeldaDeRamaIncompletaNoDaBloqueNiGrupo)
{
    DatosModelo m = ModeloEjemplo();
    Dimensionar(m.NumRequerimientos, m.Requerimientos, 2);
    m.Requerimientos[1] = ModeloEjemplo().Requerimientos[1];
    Nodo(m.Requerimientos[2], QStringLiteral("R2"), QStringLiteral("Coste"));
    const RejillaPonderacion r = LlenarRejillaPonderacion(m);
    ASSERT_EQ(r.Filas(), 4);
    for (int columna : {1, 2, 3}) {
        EXPECT_FALSE(BloqueDeCelda(r, 4, columna)) << columna;
        EXPECT_FALSE(GrupoDeCelda(r, 4, columna)) << columna;
    }
    EXPECT_FALSE(GrupoDeCelda(r, 0, 0));
    EXPECT_FALSE(GrupoDeCelda(r, 5, 0));
    // El requerimiento sin criterios sí forma parte de su grupo.
    EXPECT_EQ(BloqueDeCelda(r, 4, 0), (BloqueRama{0, 0, 1, 4}));
}

TEST(RejillaPonderacion, ReescribirGrupoTomaLosPesosNuevos)
{
    DatosModelo m = ModeloEjemplo();
    RejillaPonderacion r = LlenarRejillaPonderacion(m);
    const std::optional<GrupoPonderacion> g = GrupoDeCelda(r, 1, 3);
    ASSERT_TRUE(g);
    DatosCriterio &c1 = m.Requerimientos[1].Criterios[1];
    c1.Indicadores[1].Peso = ValorOpcional::DeNumero(75);
    c1.Indicadores[2].Peso = ValorOpcional::DeNumero(25);
    c1.Peso = ValorOpcional::DeNumero(10); // fuera del grupo: no se reescribe
    ReescribirGrupo(r, m, *g);
    EXPECT_EQ(r.Texto(1, 3), QStringLiteral("(I1C1R1) Carga\nPeso: 75.00 %"));
    EXPECT_EQ(r.Texto(2, 3), QStringLiteral("(I2C1R1) Flecha\nPeso: 25.00 %"));
    EXPECT_EQ(r.Texto(1, 1), QStringLiteral("(C1R1) Estructura"));
    EXPECT_EQ(r.Texto(1, 2), QString());
}

TEST(RejillaPonderacion, MasDeDoscientasCincuentaYCincoFilas)
{
    DatosModelo m = ModeloEjemplo();
    DatosCriterio &c1 = m.Requerimientos[1].Criterios[1];
    Dimensionar(c1.NumIndicadores, c1.Indicadores, 300);
    for (int l = 1; l <= 300; ++l)
        Nodo(c1.Indicadores[l], QStringLiteral("I%1C1R1").arg(l), QStringLiteral("x"));
    const RejillaPonderacion r = LlenarRejillaPonderacion(m);
    ASSERT_EQ(r.Filas(), 301);
    EXPECT_EQ(r.FilasPonderacion[300], (FilaPonderacion{1, 1, -1, 300}));
    EXPECT_EQ(r.Texto(300, 3), QStringLiteral("(I300C1R1) x"));
    EXPECT_EQ(BloqueDeCelda(r, 290, 3), (BloqueRama{2, 3, 1, 300}));
    EXPECT_EQ(BloqueDeCelda(r, 301, 1), (BloqueRama{1, 1, 1, 301}));
}

TEST(RejillaPonderacion, RecuentosMayoresQueLasListasNoSalenDeEllas)
{
    DatosModelo m = ModeloEjemplo();
    m.NumRequerimientos = ValorOpcional::DeNumero(5);
    m.Requerimientos[1].Criterios[1].NumIndicadores = ValorOpcional::DeNumero(9);
    const RejillaPonderacion r = LlenarRejillaPonderacion(m);
    EXPECT_EQ(Mapa(r), (std::vector<FilaPonderacion>{{1, 1, -1, 1}, {1, 1, -1, 2}, {1, 2, 1, 1}}));
    // Un modelo que ha perdido nodos tras llenar la rejilla no se lee fuera de sus listas.
    DatosModelo menor = m;
    menor.Requerimientos[1].Criterios[1].Indicadores.Dimensionar(1);
    EXPECT_EQ(NodoDeCelda(menor, r, 2, 3), nullptr);
    EXPECT_TRUE(CeldaSinPeso(menor, r, 2, 3));
}

TEST(RejillaPonderacion, DisposicionConYSinBarra)
{
    // 9040 de ancho: (9040 - 40) / 5 = 1800 por parte con cuatro columnas.
    EXPECT_EQ(CalcularDisposicion(9040, 6060, 4, 5), (DisposicionPonderacion{false, 1800, 3600, 1200}));
    // 6060 / 20 = 303 twips por fila: no caben, barra y filas de 540.
    EXPECT_EQ(CalcularDisposicion(9040, 6060, 4, 20), (DisposicionPonderacion{true, 1700, 3500, 540}));
    // Justo 540 por fila todavía lleva barra; tres columnas reparten en cuartos.
    EXPECT_EQ(CalcularDisposicion(4040, 5400, 3, 10), (DisposicionPonderacion{true, 900, 1900, 540}));
    EXPECT_EQ(CalcularDisposicion(4040, 5410, 3, 10), (DisposicionPonderacion{false, 1000, 2000, 535}));
}

} // namespace
