/*
 * Tests the scoring and optional-sub-indicator helpers of the value-function editor, and the
 * export and import of function templates. Cell confirmation is checked against the range the file
 * format can hold. Scoring elements are turned into rows of a boolean grid and a numeric grid, and
 * back again. Optional sub-indicators are loaded from a function, resized and written back.
 * Template tests run inside a temporary program folder with scripted dialog and message services,
 * and each queues its dialog or message answer before the call that consumes it.
 */
#include "CarpetaTemporal.h"
#include "ServiciosGuionados.h"

#include "model/ArchivoModelo.h"
#include "model/Ini.h"
#include "platform/Entorno.h"
#include "valuefunctions/ElementosPuntuacion.h"
#include "valuefunctions/PlantillaFuncionValor.h"
#include "valuefunctions/SubindicadoresOptativos.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Converts UTF-8 literals so that accented names and messages compare equal to the QString values
// the code under test returns.
QString S(const char *t) { return QString::fromUtf8(t); }
// Wraps a number as an assigned optional value; the element builders below use it for every
// numeric field.
ValorOpcional N(double x) { return ValorOpcional::DeNumero(x); }

// Switches the default locale to Spanish (comma as decimal separator) for its lifetime and
// restores the previous default on destruction, so a test can check comma parsing and formatting
// without affecting the tests that follow.
class ConComa {
public:
    ConComa() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    ~ConComa() { QLocale::setDefault(m_anterior); }

private:
    // Default-constructed before the constructor body runs, so it captures the locale that was
    // default before the switch.
    QLocale m_anterior;
};

// Builds a boolean scoring element with its no and yes values; Minimo and Maximo keep their
// default-constructed values, so whole elements can be compared with == after a round trip.
DatosElementoPuntuacion Booleano(const char *nombre, double no, double si)
{
    DatosElementoPuntuacion e;
    e.Tipo = pBooleana;
    e.Nombre = S(nombre);
    e.ValorNo = N(no);
    e.ValorSi = N(si);
    return e;
}

// Builds a numeric scoring element with its range (mn, mx) and its no and yes values.
DatosElementoPuntuacion Numerico(const char *nombre, double mn, double mx, double no, double si)
{
    DatosElementoPuntuacion e;
    e.Tipo = pNumerica;
    e.Nombre = S(nombre);
    e.Minimo = N(mn);
    e.Maximo = N(mx);
    e.ValorNo = N(no);
    e.ValorSi = N(si);
    return e;
}

} // namespace

// --- Celdas de los elementos ---------------------------------------------------------------------

TEST(CeldaElemento, EnunciadoLibreYNumerosDentroDeLoQueGuardaElArchivo)
{
    // Each case gives the grid column, the typed text, whether the cell is accepted and, if it is,
    // the text it is normalised to.
    struct Caso {
        int columna;
        const char *texto;
        bool aceptada;
        const char *resultado;
    };
    // Las puntuaciones se guardan en millonésimas de 32 bits: ±2147,483647 como mucho.
    const Caso casos[] = {
        {1, "abc ", true, "abc "},        {1, "", true, ""},
        {2, "", true, ""},                {2, "abc", false, ""},
        {3, "1.50", true, "1.5"},         {4, "-3", true, "-3"},
        {5, "2147.483647", true, "2147.483647"},
        {5, "2147.483648", false, ""},    {2, "-2147.483648", true, "-2147.483648"},
        {3, "1e10", false, ""},           {2, "5x", false, ""},
    };
    // Column 1 takes any text, including trailing blanks and the empty string; the other columns
    // must hold numbers. 2147.483647 is 2^31−1 millionths and fits, 2147.483648 overflows, and
    // −2147.483648 is −2^31 and fits. Exponent notation and trailing letters are rejected, and
    // "1.50" comes back as "1.5".
    for (const Caso &c : casos) {
        const CeldaElemento r = ConfirmarCeldaElemento(c.columna, S(c.texto));
        EXPECT_EQ(r.Aceptada, c.aceptada) << c.texto;
        // Only accepted cells have their text checked; these cases say nothing about the text of a
        // rejected cell.
        if (c.aceptada) {
            EXPECT_EQ(r.Texto, S(c.resultado)) << c.texto;
        }
    }
    // The invalid-number message is shown with no icon.
    const Mensajes::Peticion m = MensajeNumeroNoValido();
    EXPECT_EQ(m.texto, S("Debe introducir un numero válido."));
    EXPECT_EQ(m.titulo, S("ORVEX TRAZALVO: error"));
    EXPECT_EQ(m.icono, Mensajes::Icono::Ninguno);
}

TEST(CeldaElemento, ConComaDecimalSeEscribeConComa)
{
    // Under the Spanish locale the comma is read as the decimal separator and the normalised
    // number is written back with a comma: 1,50 becomes 1,5.
    ConComa coma;
    EXPECT_EQ(ConfirmarCeldaElemento(2, S("1,50")).Texto, S("1,5"));
}

// --- Elementos y rejillas -------------------------------------------------------------------------

TEST(ElementosPuntuacion, BooleanosPrimeroYCadaRejillaNumeradaDesdeUno)
{
    // Elements are added in mixed order (boolean, numeric, boolean) to show how the grids split
    // them.
    ListaBase1<DatosElementoPuntuacion> elementos;
    elementos.Anadir(Booleano("Tiene A", 0, 10));
    elementos.Anadir(Numerico("Metros", 0, 100, 1, 5));
    elementos.Anadir(Booleano("Tiene B", 2, 3));
    // Each row holds a number, the name and the values. Each grid is numbered from 1 on its own,
    // so "Tiene B" is 2 even though it was third in the list.
    const FilasElementos f = FilasDeElementos(elementos);
    ASSERT_EQ(f.Booleanos.size(), 2);
    ASSERT_EQ(f.Numericos.size(), 1);
    EXPECT_EQ(f.Booleanos[0], (QStringList{S("1"), S("Tiene A"), S("0"), S("10")}));
    EXPECT_EQ(f.Booleanos[1], (QStringList{S("2"), S("Tiene B"), S("2"), S("3")}));
    EXPECT_EQ(f.Numericos[0], (QStringList{S("1"), S("Metros"), S("0"), S("100"), S("1"), S("5")}));

    // Rebuilding from the rows with counts 2 and 1 puts both booleans before the numeric. The
    // order differs from the input list, but every element compares equal.
    const ListaBase1<DatosElementoPuntuacion> guardados = ElementosDeFilas(f.Booleanos, 2, f.Numericos, 1);
    ASSERT_EQ(guardados.Tamano(), 3);
    EXPECT_EQ(guardados[1], Booleano("Tiene A", 0, 10));
    EXPECT_EQ(guardados[2], Booleano("Tiene B", 2, 3));
    EXPECT_EQ(guardados[3], Numerico("Metros", 0, 100, 1, 5));
}

TEST(ElementosPuntuacion, SinElementosDeUnaClaseQuedaElRellenoYNoSeGuardaNada)
{
    ListaBase1<DatosElementoPuntuacion> elementos;
    elementos.Anadir(Booleano("Sólo", 1, 2));
    const FilasElementos f = FilasDeElementos(elementos);
    // With no numeric elements, the numeric grid still holds one filler row of six " -" cells.
    EXPECT_EQ(f.Numericos, (QList<QStringList>{QStringList(6, S(" -"))}));
    // A count of 0 for the numeric grid makes its filler row ignored, so only the boolean comes
    // back.
    const ListaBase1<DatosElementoPuntuacion> g = ElementosDeFilas(f.Booleanos, 1, f.Numericos, 0);
    ASSERT_EQ(g.Tamano(), 1);
    EXPECT_EQ(g[1].Tipo, pBooleana);
    // Celdas vacías: sin asignar.
    const ListaBase1<DatosElementoPuntuacion> v =
        ElementosDeFilas({{S("1"), S(""), S(""), S("")}}, 1, {}, 0);
    // A row with empty value cells yields values that are unassigned, not zero.
    EXPECT_TRUE(v[1].ValorNo.NoAsignado());
    // In these cases PuntuacionVacia is true only when both counts are zero.
    EXPECT_TRUE(PuntuacionVacia(0, 0));
    EXPECT_FALSE(PuntuacionVacia(1, 0));
}

TEST(ElementosPuntuacion, UnEnunciadoEscritoComoGuionSeConserva)
{
    // Sólo la fila de relleno intacta cuenta como vacía; "-" o " -" escritos por el usuario en una
    // fila contada son su enunciado (" -" como lo devolverá el archivo, sin el blanco), y vuelven
    // igual a la rejilla.
    const ListaBase1<DatosElementoPuntuacion> g = ElementosDeFilas(
        {{S("1"), S("-"), S("0"), S("1")}}, 1, {{S("1"), S(" -"), S("0"), S("10"), S("0"), S("1")}}, 1);
    // Both rows are counted (counts 1 and 1), so their names are kept; the numeric " -" loses its
    // leading blank and becomes "-".
    ASSERT_EQ(g.Tamano(), 2);
    EXPECT_EQ(g[1].Nombre, S("-"));
    EXPECT_EQ(g[2].Nombre, S("-"));
    const FilasElementos f = FilasDeElementos(g);
    // Writing the elements back gives the same boolean row, so a name typed as "-" survives the
    // round trip.
    EXPECT_EQ(f.Booleanos, (QList<QStringList>{{S("1"), S("-"), S("0"), S("1")}}));
}

// --- Optativos ------------------------------------------------------------------------------------

TEST(Optativos, SeleccionablesNuncaLleganAlTotal)
{
    // The number of selectable optionals stays below the total in these cases: 3 optionals allow
    // at most 2, and 0 allow 0.
    EXPECT_EQ(MaximoSeleccionables(3), 2);
    EXPECT_EQ(MaximoSeleccionables(0), 0);
    // The first argument is a requested count and the second the total; the request is clamped to
    // the maximum for that total. 3 of 3 becomes 2, 2 of 1 becomes 0, and 1 of 3 is kept.
    EXPECT_EQ(AjustarSeleccionables(3, 3), 2);
    EXPECT_EQ(AjustarSeleccionables(2, 1), 0);
    EXPECT_EQ(AjustarSeleccionables(1, 3), 1);

    DatosFuncionValor f;
    f.Tipo = fOptativos;
    f.NumSeleccionables = 3;
    f.Optativos.Dimensionar(3);
    for (int i = 1; i <= 3; ++i)
        f.Optativos[i].Nombre = QStringLiteral("O%1").arg(i);
    // A stored NumSeleccionables of 3 with three optionals is clamped to 2 when the state is
    // loaded.
    EXPECT_EQ(OptativosDeFuncion(f).Seleccionables, 2);
}

TEST(Optativos, UnSoloOptativoSinNombreEsNingunoSalvoQueTengaFuncion)
{
    DatosFuncionValor f;
    f.Tipo = fOptativos;
    f.Optativos.Dimensionar(1);
    // A single optional with no name and no function counts as none: there are no descriptions and
    // the copy list has bounds 0 to 0.
    EstadoOptativos e = OptativosDeFuncion(f);
    EXPECT_TRUE(e.Descripciones.isEmpty());
    EXPECT_EQ(e.Copias.Inferior(), 0);
    EXPECT_EQ(e.Copias.Superior(), 0);

    // Giving that optional a continuous function makes it count, so one description and one copy
    // appear, and the copy carries its C.
    f.Optativos[1].Funcion.Tipo = fContinua;
    f.Optativos[1].Funcion.C = N(4);
    e = OptativosDeFuncion(f);
    ASSERT_EQ(e.Descripciones.size(), 1);
    EXPECT_EQ(e.Copias[1].C, N(4));
    // Returns the 1-based position of the first blank description, treating whitespace-only text
    // as blank, or 0 when there is none.
    EXPECT_EQ(PrimeraDescripcionVacia({S("a"), S("  "), S("")}), 2);
    EXPECT_EQ(PrimeraDescripcionVacia({S("a")}), 0);
}

TEST(Optativos, GuardarSoloEscribeTipoSeleccionablesYOptativos)
{
    DatosFuncionValor f;
    f.Unidad = S("m");
    f.C = N(7);
    // Unit, C and elements are set so the test can check that saving the optionals leaves them
    // alone.
    f.Elementos.Anadir(Booleano("x", 1, 2));
    ListaBase1<DatosFuncionOptativa> copias;
    // Two copies are made, and the second is set to a step function, to show that each copy's
    // function reaches its optional.
    RedimensionarCopias(copias, 2);
    copias[2].Tipo = fEscalon;
    // A selectable count of 5 with two names is clamped to 1, the most allowed for two optionals.
    GuardarOptativosEnFuncion(f, {S("Uno"), S("Dos")}, 5, copias);
    EXPECT_EQ(f.Tipo, fOptativos);
    EXPECT_EQ(f.NumSeleccionables, 1);
    ASSERT_EQ(f.Optativos.Tamano(), 2);
    EXPECT_EQ(f.Optativos[2].Nombre, S("Dos"));
    EXPECT_EQ(f.Optativos[2].Funcion.Tipo, fEscalon);
    EXPECT_EQ(f.Unidad, S("m"));
    EXPECT_EQ(f.C, N(7));
    EXPECT_EQ(f.Elementos.Tamano(), 1);

    // With no names, the function still ends with one optional, equal to a default-constructed
    // DatosIndicadorOptativo.
    GuardarOptativosEnFuncion(f, {}, 0, copias);
    ASSERT_EQ(f.Optativos.Tamano(), 1);
    EXPECT_EQ(f.Optativos[1], DatosIndicadorOptativo{});
}

TEST(Optativos, RedimensionarConservaLasCopiasQueQuedan)
{
    ListaBase1<DatosFuncionOptativa> copias;
    // After resizing to 3, the list reports a lower bound of 0, while entries 1 to 3 are addressed
    // by number.
    RedimensionarCopias(copias, 3);
    EXPECT_EQ(copias.Inferior(), 0);
    copias[1].Unidad = S("a");
    copias[3].Unidad = S("c");
    // Shrinking to 1 drops copies 2 and 3. Growing back to 2 keeps copy 1 and adds a
    // default-constructed copy 2.
    RedimensionarCopias(copias, 1);
    EXPECT_EQ(copias.Superior(), 1);
    RedimensionarCopias(copias, 2);
    EXPECT_EQ(copias[1].Unidad, S("a"));
    EXPECT_EQ(copias[2], DatosFuncionOptativa{});
}

TEST(Optativos, LaFuncionEditadaVuelveALaCopiaSegunSuTipo)
{
    // The copy has an identifier, a C and one step interval, so the test can see which fields each
    // save touches.
    DatosFuncionOptativa copia;
    copia.Identificador = S("O1I1C1R1");
    copia.C = N(1);
    copia.Intervalos.Anadir({ValorOpcional::DeTexto(S("=0")), ValorOpcional::DeTexto(S("<5")), N(0)});

    // The identifier of the edited function is changed; saving back must keep the copy's own
    // identifier.
    DatosFuncionValor editada = FuncionDeOptativa(copia);
    editada.Identificador = S("otro");
    editada.Tipo = fContinua;
    editada.Unidad = S("kg");
    editada.C = N(2);
    editada.Intervalos = {};
    // Saving a continuous function copies the type and C but leaves the copy's intervals in place,
    // even though the edited function has none.
    GuardarFuncionEnOptativa(editada, copia);
    EXPECT_EQ(copia.Identificador, S("O1I1C1R1"));
    EXPECT_EQ(copia.Tipo, fContinua);
    EXPECT_EQ(copia.C, N(2));
    EXPECT_EQ(copia.Intervalos.Tamano(), 1); // la continua no toca los intervalos

    // Saving a step function copies the type and the intervals, now empty, and leaves C at 2.
    editada.Tipo = fEscalon;
    editada.C = N(9);
    GuardarFuncionEnOptativa(editada, copia);
    EXPECT_EQ(copia.Tipo, fEscalon);
    EXPECT_EQ(copia.C, N(2)); // la escalón no toca C, K ni P
    EXPECT_EQ(copia.Intervalos.Tamano(), 0);
}

// --- Plantillas -----------------------------------------------------------------------------------

namespace {

// A step function from 0 to 10 with two intervals, [0,5) worth 0 and [5,10] worth 1. It has an
// identifier that a template must not carry.
DatosFuncionValor Escalon()
{
    DatosFuncionValor f;
    f.Identificador = S("I1C1R1");
    f.Tipo = fEscalon;
    f.Unidad = S("m");
    f.LimiteInferior = ValorOpcional::DeTexto(S("=0"));
    f.LimiteSuperior = ValorOpcional::DeTexto(S("=10"));
    f.Intervalos.Anadir({ValorOpcional::DeTexto(S("=0")), ValorOpcional::DeTexto(S("<5")), N(0)});
    f.Intervalos.Anadir({ValorOpcional::DeTexto(S("=5")), ValorOpcional::DeTexto(S("=10")), N(1)});
    return f;
}

// Reads the remembered template folder from the configuration ini file.
QString LeerCarpetaIni()
{
    return LeerINI(S("DIRECTORIOS"), S("FUNCION_VALOR"), Entorno::RutaConfiguracion());
}

} // namespace

TEST(PlantillaFuncion, ExportarEImportarRecuerdaLaCarpetaYNoLlevaIdentificador)
{
    // The template is saved in a "plantillas" subfolder, so the remembered folder differs from the
    // models folder the first dialog opens in.
    CarpetaProgramaTemporal programa;
    ServiciosDePrueba servicios;
    QDir(programa.Raiz()).mkdir(S("plantillas"));
    const QString ruta = programa.Raiz() + S("/plantillas/escalon.fva");
    QString carpeta;

    // Queues the path the scripted save dialog returns for its next request.
    servicios.dialogos.Responder(ruta);
    EXPECT_EQ(ExportarPlantillaFuncion(Escalon(), carpeta, OperacionesFuncionArchivo()),
              ResultadoPlantilla::Hecho);
    const Dialogos::PeticionArchivo &pedido = servicios.dialogos.Ultimo();
    EXPECT_EQ(pedido.tipo, Dialogos::TipoArchivo::Guardar);
    EXPECT_EQ(pedido.titulo, S("Exportar función de valor"));
    EXPECT_EQ(pedido.filtro, S("Plantillas de función de valor (*.fva)|*.fva"));
    // With carpeta empty, the first dialog opens in the models folder. After a successful export,
    // both carpeta and the ini entry hold the folder of the chosen file.
    EXPECT_EQ(pedido.carpetaInicial, Entorno::CarpetaModelos());
    EXPECT_EQ(carpeta, programa.Raiz() + S("/plantillas"));
    EXPECT_EQ(LeerCarpetaIni(), carpeta);

    servicios.dialogos.Responder(ruta);
    DatosFuncionValor leida;
    EXPECT_EQ(ImportarPlantillaFuncion(leida, carpeta, true, OperacionesFuncionArchivo()),
              ResultadoPlantilla::Hecho);
    // The import dialog opens in the folder the export remembered.
    EXPECT_EQ(servicios.dialogos.Ultimo().carpetaInicial, carpeta);
    EXPECT_EQ(servicios.dialogos.Ultimo().titulo, S("Importar función de valor"));
    DatosFuncionValor esperada = Escalon();
    esperada.Identificador.clear();
    EXPECT_EQ(leida.Tipo, fEscalon);
    // The imported function has an empty identifier, because templates carry none.
    EXPECT_EQ(leida.Identificador, QString());
    EXPECT_EQ(leida.Unidad, esperada.Unidad);
    ASSERT_EQ(leida.Intervalos.Tamano(), 2);
    EXPECT_EQ(leida.Intervalos[2].Hasta.Texto(), S("=10"));
    EXPECT_DOUBLE_EQ(leida.Intervalos[2].Valor.Numero(), 1.0);
    // A successful export and import show no message.
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
}

TEST(PlantillaFuncion, CancelarOFallarDejaElRegistroComoEstaba)
{
    CarpetaProgramaTemporal programa;
    ServiciosDePrueba servicios;
    QString carpeta;
    DatosFuncionValor leida = Escalon();

    // Queues a cancel for the next file dialog.
    servicios.dialogos.Cancelar();
    EXPECT_EQ(ImportarPlantillaFuncion(leida, carpeta, false, OperacionesFuncionArchivo()),
              ResultadoPlantilla::Cancelado);
    // The cancelled import writes no folder, so the entry still reads "-1" in the fresh temporary
    // configuration.
    EXPECT_EQ(LeerCarpetaIni(), S("-1"));

    // Un archivo corrupto: un solo mensaje, el de la lectura.
    const QString corrupto = programa.Raiz() + S("/roto.fva");
    // Bytes that do not form a template; subtracting 1 from sizeof leaves out the terminating
    // zero.
    static const char kCorrupto[] = "\x01\x02 no es una plantilla\r\n\xff\xfe";
    EscribirBytes(corrupto, QByteArray(kCorrupto, sizeof kCorrupto - 1));
    servicios.dialogos.Responder(corrupto);
    // Answers the single error message with Aceptar.
    servicios.mensajes.Responder(Mensajes::Respuesta::Aceptar);
    EXPECT_EQ(ImportarPlantillaFuncion(leida, carpeta, false, OperacionesFuncionArchivo()),
              ResultadoPlantilla::Fallido);
    EXPECT_EQ(servicios.mensajes.Pedidos().size(), 1);
    // A failed read leaves the destination function unchanged.
    EXPECT_EQ(leida, Escalon());
}

TEST(PlantillaFuncion, ElOptativoRechazaPlantillasDePuntuacionYDeOptativos)
{
    CarpetaProgramaTemporal programa;
    ServiciosDePrueba servicios;
    QString carpeta;
    // A score template and an optional-indicator template are each saved with one element or
    // optional, so that both files are valid.
    for (qint32 tipo : {fPuntuacion, fOptativos}) {
        DatosFuncionValor f;
        f.Tipo = tipo;
        if (tipo == fPuntuacion)
            f.Elementos.Anadir(Booleano("b", 0, 1));
        else
            f.Optativos.Anadir({S("o"), {}});
        const QString ruta = programa.Raiz() + QStringLiteral("/t%1.fva").arg(tipo);
        ASSERT_TRUE(GuardarFuncionValor(f, ruta));
        DatosFuncionValor leida = Escalon();
        // Clears earlier messages, so the count of one refers only to this import.
        servicios.mensajes.Olvidar();
        servicios.dialogos.Responder(ruta);
        servicios.mensajes.Responder(Mensajes::Respuesta::Aceptar);
        // With the third argument true, import fails with the not-optional message and leaves the
        // target as it was; with false, the same file loads.
        EXPECT_EQ(ImportarPlantillaFuncion(leida, carpeta, true, OperacionesFuncionArchivo()),
                  ResultadoPlantilla::Fallido);
        ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
        EXPECT_EQ(servicios.mensajes.Ultimo().texto, MensajePlantillaNoOptativa().texto);
        EXPECT_EQ(leida, Escalon());
        // El editor normal sí la admite.
        servicios.dialogos.Responder(ruta);
        EXPECT_EQ(ImportarPlantillaFuncion(leida, carpeta, false, OperacionesFuncionArchivo()),
                  ResultadoPlantilla::Hecho);
        EXPECT_EQ(leida.Tipo, tipo);
    }
}
