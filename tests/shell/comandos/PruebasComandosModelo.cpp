/*
 * Checks the helpers behind the model commands that work on data alone, with no main window:
 * titles, path rules, the open and save dialog requests, empty weights, empty counts, resetting a
 * new or loaded model, and the properties dialog layout for each font size. Table cases use gtest
 * value parameters, so a failing row is reported alone. Only the dialog request test needs the
 * temporary program folder, because the save request for an unsaved model starts in
 * Entorno::CarpetaProyectos.
 */
#include "model/Rutas.h"
#include "shell/ComandosModelo.h"
#include "shell/DisposicionPropiedades.h"
#include "shell/Medidas.h"

#include "CarpetaTemporal.h"
#include "platform/Entorno.h"

#include <gtest/gtest.h>

using namespace ComandosModelo;

TEST(ComandosModelo, Titulos)
{
    EXPECT_EQ(TituloPrograma(), QStringLiteral("ORVEX TRAZALVO"));
    // An empty path shows "[...]" instead of a file name.
    EXPECT_EQ(TituloVentana(QString()), QStringLiteral("ORVEX TRAZALVO - [...]"));
    EXPECT_EQ(TituloVentana(QStringLiteral("/m/casa.zvm")),
              QStringLiteral("ORVEX TRAZALVO - [/m/casa.zvm]"));
}

// One path and the three expected answers for it: compilado from EsModeloCompilado, pideNombre
// from NecesitaGuardarComo, and completada from CompletarExtension with "zvm".
struct CasoRuta {
    const char *ruta;
    bool compilado;
    bool pideNombre;
    const char *completada;
};

class ReglasDeRuta : public ::testing::TestWithParam<CasoRuta> {};

TEST_P(ReglasDeRuta, CompiladoDialogoYExtension)
{
    const CasoRuta c = GetParam();
    const QString ruta = QString::fromUtf8(c.ruta);
    EXPECT_EQ(EsModeloCompilado(ruta), c.compilado);
    EXPECT_EQ(NecesitaGuardarComo(ruta), c.pideNombre);
    EXPECT_EQ(CompletarExtension(ruta, QStringLiteral("zvm")), QString::fromUtf8(c.completada));
}

// The rows check these rules. ".zvc" is compiled in any letter case. An empty path and a compiled
// path both need Save As. "zvm" is added only when the name has no extension: "/m/casa." becomes
// "/m/casa.zvm", a dot in a folder such as "/m.d" does not count, "casa.txt" keeps its own
// extension, and a file named "zvc" is only a name.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ReglasDeRuta,
    ::testing::Values(CasoRuta{"", false, true, ""},
                      CasoRuta{"/m/casa.zvm", false, false, "/m/casa.zvm"},
                      CasoRuta{"/m/casa.zvc", true, true, "/m/casa.zvc"},
                      CasoRuta{"/m/casa.ZVC", true, true, "/m/casa.ZVC"},
                      CasoRuta{"/m/casa.Zvc", true, true, "/m/casa.Zvc"},
                      CasoRuta{"/m/casa", false, false, "/m/casa.zvm"},
                      CasoRuta{"/m/casa.", false, false, "/m/casa.zvm"},
                      CasoRuta{"/m.d/casa", false, false, "/m.d/casa.zvm"},
                      CasoRuta{"/m/casa.txt", false, false, "/m/casa.txt"},
                      CasoRuta{"/m/zvc", false, false, "/m/zvc.zvm"}));

TEST(ComandosModelo, PeticionesDeDialogo)
{
    CarpetaProgramaTemporal carpeta;
    const auto abrir = PeticionAbrirModelo(QStringLiteral("/m"));
    EXPECT_EQ(abrir.tipo, Dialogos::TipoArchivo::Abrir);
    EXPECT_EQ(abrir.titulo, QStringLiteral("Abrir modelo"));
    // The filter is a "|" separated list of description and pattern pairs, offering plain and
    // compiled models.
    EXPECT_EQ(abrir.filtro, QStringLiteral("Archivos de modelos (*.zvm)|*.zvm|Archivos de modelos "
                                           "compilados (*.zvc)|*.zvc|"));
    EXPECT_EQ(abrir.indiceFiltro, 1);
    EXPECT_EQ(abrir.carpetaInicial, QStringLiteral("/m"));
    EXPECT_TRUE(abrir.nombreArchivo.isEmpty());

    // With no path, the request starts in the projects folder and suggests the name it was given.
    // It does not ask the dialog to confirm overwriting.
    const auto nuevo = PeticionGuardarModelo(QString(), QStringLiteral("ultimo.zvm"));
    EXPECT_EQ(nuevo.tipo, Dialogos::TipoArchivo::Guardar);
    EXPECT_EQ(nuevo.titulo, QStringLiteral("Guardar modelo como..."));
    EXPECT_EQ(nuevo.filtro, QStringLiteral("Archivos de modelo (*.zvm)|*.zvm"));
    EXPECT_FALSE(nuevo.preguntarSobrescribir);
    EXPECT_EQ(nuevo.carpetaInicial, Entorno::CarpetaProyectos());
    EXPECT_EQ(nuevo.nombreArchivo, QStringLiteral("ultimo.zvm"));

    // For a compiled model, the request proposes its folder and its bare name, so the new .zvm is
    // written beside the .zvc and not over it.
    const auto compilado = PeticionGuardarModelo(QStringLiteral("/a/b/casa.zvc"), QString());
    EXPECT_EQ(compilado.carpetaInicial, QStringLiteral("/a/b"));
    EXPECT_EQ(compilado.nombreArchivo, QStringLiteral("casa"));
}

namespace {

ValorOpcional N(int n) { return ValorOpcional::DeNumero(n); }
// Same as N, but takes a double so weights read as percentages.
ValorOpcional Pct(double p) { return ValorOpcional::DeNumero(p); }

// Un requerimiento con un criterio que tiene un subcriterio con un indicador y un indicador
// propio, todo con peso.
DatosModelo ModeloConPesos()
{
    DatosModelo m;
    PrepararModeloNuevo(m);
    // The count is given as text, the form a read file produces, so HayPesosVacios must accept
    // text counts too.
    m.NumRequerimientos = ValorOpcional::DeTexto(QStringLiteral("1"));
    m.Requerimientos.Dimensionar(1);
    DatosRequerimiento &r = m.Requerimientos[1];
    r.Peso = Pct(100);
    r.NumCriterios = N(1);
    r.Criterios.Dimensionar(1);
    DatosCriterio &c = r.Criterios[1];
    c.Peso = Pct(100);
    c.NumSubcriterios = N(1);
    c.Subcriterios.Dimensionar(1);
    // The subcriterion and the direct indicator share the criterion's weight, 50 and 50.
    c.Subcriterios[1].Peso = Pct(50);
    c.Subcriterios[1].NumIndicadores = N(1);
    c.Subcriterios[1].Indicadores.Dimensionar(1);
    c.Subcriterios[1].Indicadores[1].Peso = Pct(100);
    c.NumIndicadores = N(1);
    c.Indicadores.Dimensionar(1);
    c.Indicadores[1].Peso = Pct(50);
    return m;
}

} // namespace

TEST(ComandosModelo, HayPesosVacios)
{
    DatosModelo vacio;
    PrepararModeloNuevo(vacio);
    EXPECT_FALSE(HayPesosVacios(vacio));

    DatosModelo m = ModeloConPesos();
    EXPECT_FALSE(HayPesosVacios(m));

    // Cada nivel por separado, con el texto vacío o sin valor.
    auto sinPeso = [](auto mutar) {
        DatosModelo copia = ModeloConPesos();
        mutar(copia);
        return HayPesosVacios(copia);
    };
    // An empty value and empty text both count as a missing weight.
    EXPECT_TRUE(sinPeso([](DatosModelo &x) { x.Requerimientos[1].Peso = {}; }));
    EXPECT_TRUE(sinPeso([](DatosModelo &x) {
        x.Requerimientos[1].Criterios[1].Peso = ValorOpcional::DeTexto(QString());
    }));
    EXPECT_TRUE(sinPeso([](DatosModelo &x) {
        x.Requerimientos[1].Criterios[1].Subcriterios[1].Peso = {};
    }));
    EXPECT_TRUE(sinPeso([](DatosModelo &x) {
        x.Requerimientos[1].Criterios[1].Subcriterios[1].Indicadores[1].Peso = {};
    }));
    EXPECT_TRUE(sinPeso([](DatosModelo &x) {
        x.Requerimientos[1].Criterios[1].Indicadores[1].Peso = {};
    }));
    // Un recuento vacío salta su nivel aunque la lista tenga nodos sin peso.
    EXPECT_FALSE(sinPeso([](DatosModelo &x) {
        x.Requerimientos[1].Criterios[1].Indicadores[1].Peso = {};
        x.Requerimientos[1].Criterios[1].NumIndicadores = {};
    }));
    // Un recuento mayor que la lista no se sale de ella.
    EXPECT_FALSE(sinPeso([](DatosModelo &x) { x.Requerimientos[1].NumCriterios = N(40); }));
}

TEST(ComandosModelo, ListaVacia)
{
    // No value, empty text, zero and negative counts are all empty; a positive number or a numeric
    // text is not.
    EXPECT_TRUE(ListaVacia({}));
    EXPECT_TRUE(ListaVacia(ValorOpcional::DeTexto(QString())));
    EXPECT_TRUE(ListaVacia(N(0)));
    EXPECT_TRUE(ListaVacia(N(-1)));
    EXPECT_FALSE(ListaVacia(N(2)));
    EXPECT_FALSE(ListaVacia(ValorOpcional::DeTexto(QStringLiteral("3"))));
}

TEST(ComandosModelo, ModeloNuevoNoArrastraNadaDelAnterior)
{
    DatosModelo m = ModeloConPesos();
    m.RutaArchivo = QStringLiteral("/m/a.zvm");
    m.Nombre = QStringLiteral("A");
    m.Compilacion.RutaCompilado = QStringLiteral("/m/a.zvc");
    m.PermitirVerPesos = true;
    m.Modificado = true;
    m.Compilado = true;
    m.PermitirSubcriterios = true;
    // Comparing against a freshly emptied model covers every field at once, so path, compiled
    // route, flags and nodes must all be cleared.
    PrepararModeloNuevo(m);
    DatosModelo esperado;
    PrepararModeloVacio(esperado);
    EXPECT_EQ(m, esperado);
    EXPECT_EQ(m.VersionAplicacion, Entorno::VersionPrograma());
    EXPECT_EQ(m.Ejes.EjeX, QStringLiteral("Tiempo"));
}

TEST(ComandosModelo, ModeloLeidoSegunResultado)
{
    DatosModelo m = ModeloParaLeer();
    m.VersionAplicacion = QStringLiteral("0.9.1");
    // A full read keeps the path, stamps the current program version and clears both Modificado
    // and Compilado.
    PrepararModeloLeido(m, QStringLiteral("/m/a.zvm"), ResultadoCarga::Correcto);
    EXPECT_EQ(m.RutaArchivo, QStringLiteral("/m/a.zvm"));
    EXPECT_EQ(m.VersionAplicacion, Entorno::VersionPrograma());
    EXPECT_FALSE(m.Modificado);
    EXPECT_FALSE(m.Compilado);

    DatosModelo parcial = ModeloParaLeer();
    parcial.RutaArchivo = QStringLiteral("/otro");
    // A partial read drops the path, so saving must ask for a name and cannot touch the damaged
    // file. It also marks the model as changed.
    PrepararModeloLeido(parcial, QStringLiteral("/m/a.zvm"), ResultadoCarga::Parcial);
    EXPECT_TRUE(parcial.RutaArchivo.isEmpty());
    EXPECT_TRUE(parcial.Modificado);
}

// Expected tops and heights for one font size. Row 0 of the labels is always 360 and is checked
// apart; row 6 is the description label.
struct FilaTablaPropiedades {
    int tamaño;
    std::array<int, 6> arribaTexto;
    std::array<int, 5> arribaEtiqueta; // filas 1 a 5
    int arribaDescripcionEtiqueta;
    int arribaDescripcion;
    int altoDescripcion;
    int arribaLogo;
    int arribaBotones;
    int altoDialogo;
};

class TablaPropiedades : public ::testing::TestWithParam<FilaTablaPropiedades> {};

TEST_P(TablaPropiedades, AlturasPorTamañoDeLetra)
{
    const FilaTablaPropiedades f = GetParam();
    MedidasFuente medidas{};
    ASSERT_TRUE(MedidasDeTamaño(f.tamaño, medidas));
    // The 0 is the height to fall back on, which is used only for sizes outside the table.
    const DisposicionPropiedades d = DisponerPropiedades(
        medidas.alturaEtiqueta, medidas.alturaTexto, AltoDescripcionPropiedades(f.tamaño, 0));
    EXPECT_EQ(d.arribaTexto, f.arribaTexto);
    EXPECT_EQ(d.arribaEtiqueta[0], 360);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(d.arribaEtiqueta[k], f.arribaEtiqueta[k - 1]) << "fila " << k;
    EXPECT_EQ(d.arribaEtiqueta[6], f.arribaDescripcionEtiqueta);
    EXPECT_EQ(d.arribaDescripcion, f.arribaDescripcion);
    EXPECT_EQ(d.altoDescripcion, f.altoDescripcion);
    EXPECT_EQ(d.arribaLogo, f.arribaLogo);
    EXPECT_EQ(d.arribaBotones, f.arribaBotones);
    EXPECT_EQ(d.altoDialogo, f.altoDialogo);
}

// For all three sizes, each label sits 120 below the top of its text row, and text rows step by
// 390, 435 and 480. For size 0, the logo is at 3120 + 1900 + 120 = 5140, the buttons are 120 lower
// at 5260, and the dialog ends 1240 below them at 6500.
INSTANTIATE_TEST_SUITE_P(
    Tabla, TablaPropiedades,
    ::testing::Values(
        FilaTablaPropiedades{0, {240, 630, 1020, 1410, 1800, 2190}, {750, 1140, 1530, 1920, 2310},
                             2805, 3120, 1900, 5140, 5260, 6500},
        FilaTablaPropiedades{1, {240, 675, 1110, 1545, 1980, 2415}, {795, 1230, 1665, 2100, 2535},
                             3050, 3385, 2850, 6355, 6475, 7715},
        FilaTablaPropiedades{2, {240, 720, 1200, 1680, 2160, 2640}, {840, 1320, 1800, 2280, 2760},
                             3295, 3650, 3800, 7570, 7690, 8930}));

TEST(DisposicionPropiedades, TamañoFueraDeTablaConservaLaDescripcion)
{
    // Sizes outside the table return the height they were given unchanged.
    EXPECT_EQ(AltoDescripcionPropiedades(5, 1234), 1234);
    EXPECT_EQ(AltoDescripcionPropiedades(-1, 1900), 1900);
}
