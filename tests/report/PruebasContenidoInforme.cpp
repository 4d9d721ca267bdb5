/*
 * Google Test checks of the report content built from the sample models. The tests compare the
 * full text with the reference file and check that each panel appears inside the full report. They
 * also check each entry's level, ball and heading flag, the labels and notices of an empty model,
 * the casing of the title, counts that disagree with their lists, and the margin rectangle. The
 * ContenidoInforme fixture sets the Spanish locale so decimals print with a comma, as in "0,5".
 * The margin test is a plain TEST and does not use that fixture.
 */
#include "ModeloInforme.h"

#include "report/ContenidoInforme.h"
#include "report/MargenesImpresion.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// El informe se escribe con el separador decimal del usuario: las pruebas fijan el español.
class ContenidoInforme : public ::testing::Test {
protected:
    // Changing the default locale affects every later QLocale(), so TearDown restores C to keep
    // other tests independent of run order.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Returns the first entry whose text starts with the prefix, or nullptr if none does; the pointer
// is valid only while entradas lives unchanged.
const EntradaInforme *Buscar(const EntradasInforme &entradas, const QString &principio)
{
    for (const EntradaInforme &e : entradas)
        if (e.Texto.startsWith(principio))
            return &e;
    return nullptr;
}

} // namespace

TEST_F(ContenidoInforme, ElInformeCompletoDeLaMuestraEsElDeReferencia)
{
    const EntradasInforme informe = ComponerInforme(ModeloMuestraInforme());
    EXPECT_EQ(TextoPlano(informe, MarcasImagen::Legibles).toStdString(),
              LeerReferenciaInforme(QStringLiteral("muestra.txt")).toStdString());
    // Una imagen por función que se puede dibujar (CO2, Ruido y el optativo Agua), ninguna más.
    EXPECT_EQ(ImagenesDeFuncion(informe), 3);
    // Cada párrafo termina en un solo salto de línea.
    EXPECT_FALSE(TextoPlano(informe).contains(QLatin1Char('\r')));
}

TEST_F(ContenidoInforme, LosPanelesLlevanLasMismasEntradasSinEncabezados)
{
    const SeccionesInforme s = ConstruirInforme(ModeloMuestraInforme());
    const QString completo = TextoPlano(s.Completo, MarcasImagen::Legibles);
    // Each panel must be non-empty and appear as one contiguous piece of the full text, and only
    // the full report carries the tree heading.
    for (const EntradasInforme *panel : {&s.Propiedades, &s.Requerimientos, &s.Componentes, &s.Etapas}) {
        const QString texto = TextoPlano(*panel, MarcasImagen::Legibles);
        ASSERT_FALSE(texto.isEmpty());
        EXPECT_TRUE(completo.contains(texto)) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("Arbol de requerimientos")));
    }
    // All three drawable functions come from the requirement tree, so that panel holds all of
    // them.
    EXPECT_EQ(ImagenesDeFuncion(s.Requerimientos), 3);
}

TEST_F(ContenidoInforme, SangriasBolasYLetraDeCadaEntrada)
{
    struct Caso {
        const char *principio;
        int nivel;
        BolaNivel bola;
    };
    // Detail lines such as the " C = 50..." parameters, limits and element headers have level 0
    // and no ball; note the leading space in that prefix.
    const Caso casos[] = {
        {"(R1)  100,00% - Sostenibilidad", 1, BolaNivel::Roja},
        {"(C1R1)", 2, BolaNivel::Azul},
        {"(S1C1R1)", 3, BolaNivel::Naranja},
        {"(I1S1C1R1)", 4, BolaNivel::Verde},
        {"(I1C1R1) Ruido", 4, BolaNivel::Verde},
        {" C = 50; K = 0,5; P = 2", 0, BolaNivel::Ninguna},
        {"Límite superior: =100", 0, BolaNivel::Ninguna},
        {"ELEMENTOS NUMERICOS", 0, BolaNivel::Ninguna},
        {"(Co2) Cubierta", 1, BolaNivel::Roja},
        {"(Op2Co1) Hormigón", 2, BolaNivel::Azul},
        {"Obra", 1, BolaNivel::Naranja},
        {"No se ha definido", 1, BolaNivel::Ninguna},
    };
    DatosModelo sinComponentes = ModeloMuestraInforme();
    // Only the count is set to zero, while the list keeps its two components; the entries of this
    // report are appended after the sample's.
    sinComponentes.NumComponentes = ValorOpcional::DeNumero(0);
    EntradasInforme informe = ComponerInforme(ModeloMuestraInforme());
    informe += ComponerInforme(sinComponentes);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.principio);
        // Buscar returns the first match, so a prefix that occurs in both reports is always found
        // in the sample report.
        const EntradaInforme *e = Buscar(informe, QString::fromUtf8(c.principio));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Nivel, c.nivel);
        EXPECT_EQ(e->Bola, c.bola);
        EXPECT_FALSE(e->Encabezado);
    }
    // The title is the upper-cased name followed by the version in "(V.n)", here "PLANTA PILOTO
    // (V.2)".
    for (const char *encabezado : {"PLANTA PILOTO (V.2)\n", "Descripción del modelo\n", "Componentes\n",
                                   "Etapas del ciclo de vida\n"}) {
        const EntradaInforme *e = Buscar(informe, QString::fromUtf8(encabezado));
        ASSERT_NE(e, nullptr) << encabezado;
        EXPECT_TRUE(e->Encabezado);
        EXPECT_EQ(SangriaTwips(e->Nivel), 0);
    }

    // Tree levels 1 to 4 step by 350 twips from 0; level 0 and level 5 both give 1290, which is
    // 1050 plus the 240 twips of a ball. For example, level 3 gives 700.
    const std::pair<int, int> sangrias[] = {{1, 0}, {2, 350}, {3, 700}, {4, 1050}, {0, 1290}, {5, 1290}};
    for (const auto &[nivel, twips] : sangrias)
        EXPECT_EQ(SangriaTwips(nivel), twips) << nivel;
}

TEST_F(ContenidoInforme, ModeloVacioDaLasEtiquetasYLosAvisosDeSeccionesVacias)
{
    DatosModelo vacio;
    PrepararModeloVacio(vacio);
    const SeccionesInforme s = ConstruirInforme(vacio);
    // Each label keeps its trailing space even with no value, and "Realizado por" has no colon.
    const QString propiedades = QStringLiteral(
        "Denominación: \nVersión: \nFecha de elaboración: \nRealizado por \nReferencia: \n"
        "Localización: \nDescripción: \n");
    EXPECT_EQ(TextoPlano(s.Propiedades), propiedades);
    EXPECT_TRUE(s.Requerimientos.isEmpty());
    EXPECT_TRUE(s.Componentes.isEmpty());
    EXPECT_TRUE(s.Etapas.isEmpty());
    // The full report adds the fallback title and one notice for each empty section, with a blank
    // line after each section.
    EXPECT_EQ(TextoPlano(s.Completo),
              QStringLiteral("Nuevo modelo\n\nDescripción del modelo\n") + propiedades
                  + QStringLiteral("\nArbol de requerimientos\nNo se ha definido árbol de requerimientos\n\n"
                                   "Componentes\nNo se ha definido ningún componente\n\n"
                                   "Etapas del ciclo de vida\nNo se han definido etapas del ciclo de vida\n\n"));
}

TEST_F(ContenidoInforme, TituloConNombreEnMinusculasYSinVersion)
{
    DatosModelo m;
    PrepararModeloVacio(m);
    m.Nombre = QStringLiteral("Puente ñandú");
    const EntradasInforme informe = ComponerInforme(m);
    ASSERT_FALSE(informe.isEmpty());
    // Upper-casing also covers ñ and accented letters, and an empty version still leaves "(V.)".
    EXPECT_EQ(informe.first().Texto, QStringLiteral("PUENTE ÑANDÚ (V.)\n"));
    EXPECT_TRUE(TextoPlano(informe).contains(QStringLiteral("\nDenominación: Puente ñandú\n")));
}

TEST_F(ContenidoInforme, RecuentosGrandesYRecuentosQueNoCuadranConLasListas)
{
    // Más de 255 etapas: todas, en orden.
    const SeccionesInforme s = ConstruirInforme(ModeloConEtapas(300));
    ASSERT_EQ(s.Etapas.size(), 300);
    // Index 255 counted from zero holds the 256th stage, one past what an 8-bit counter could
    // reach.
    EXPECT_EQ(s.Etapas[255].Texto, QStringLiteral("Etapa 256\n"));
    EXPECT_EQ(s.Etapas.last().Texto, QStringLiteral("Etapa 300\n"));

    // Un recuento mayor que la lista, o vacío, nunca lee fuera de ella.
    DatosModelo m = ModeloMuestraInforme();
    // Each count is larger than its list: 9 against 2 requirements, 40 against 5 indicators and 7
    // against 2 subcomponents. The stage count is an empty text, which must give the no-stages
    // notice even though the list has two stages.
    m.NumRequerimientos = ValorOpcional::DeNumero(9);
    m.Requerimientos[1].Criterios[2].NumIndicadores = ValorOpcional::DeNumero(40);
    m.Componentes[1].NumSubcomponentes = 7;
    m.NumEtapas = ValorOpcional::DeTexto(QString());
    const QString texto = TextoPlano(ComponerInforme(m));
    EXPECT_TRUE(texto.contains(QStringLiteral("(R2) Coste\n")));
    EXPECT_FALSE(texto.contains(QStringLiteral("(R3)")));
    EXPECT_FALSE(texto.contains(QStringLiteral("(I6C2R1)")));
    EXPECT_FALSE(texto.contains(QStringLiteral("(Op3Co1)")));
    EXPECT_TRUE(texto.contains(QStringLiteral("No se han definido etapas del ciclo de vida\n")));
}

TEST(MargenesImpresion, LosMargenesCuentanDesdeElBordeDeLaHoja)
{
    // A4 en twips: 11906 × 16838.
    const QSizeF a4(11906, 16838);
    struct Caso {
        QPointF desplazamiento;
        QRectF esperado;
    };
    const Caso casos[] = {
        {{0, 0}, QRectF(QPointF(2000, 1200), QPointF(10906, 15838))},
        // Área imprimible a 360 twips del borde izquierdo y 200 del de arriba.
        {{360, 200}, QRectF(QPointF(1640, 1000), QPointF(10546, 15638))},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(RectanguloDibujo(a4, c.desplazamiento, 2000, 1200, 1000, 1000), c.esperado);
    // Unos márgenes que no dejan sitio dan un rectángulo vacío.
    EXPECT_TRUE(RectanguloDibujo(QSizeF(2500, 16838), {}, 2000, 1200, 1000, 1000).isEmpty());
    EXPECT_TRUE(RectanguloDibujo(QSizeF(11906, 2200), {}, 2000, 1200, 1000, 1000).isEmpty());
}
