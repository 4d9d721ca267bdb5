/*
 * Tests for reading and saving the program's configuration: LeerConfiguracion reads the INI file
 * at Entorno::RutaConfiguracion into the global Configuracion, normalizes out-of-range or missing
 * values and writes them back, while the Guardar functions update the field and the file together.
 * The fixture reads and writes the file through Windows-1252, byte for byte, so the tests check
 * both the parsed values and the exact bytes left on disk. Each case writes its own file before
 * reading, and the program folder is a temporary one.
 */
#include "EstadoLimpio.h"
#include "CarpetaTemporal.h"
#include "model/Ini.h"
#include "platform/Codificacion.h"
#include "platform/Entorno.h"
#include "shell/Configuracion.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The first test asserts that the file does not exist yet, so a test that writes nothing sees a
// first start.
class Configuracion_ : public PruebaLimpia {
protected:
    QString Ini() const { return Entorno::RutaConfiguracion(); }
    // Encoding to Windows-1252 before writing matches what the reader expects; Leer decodes the
    // same way so the texts can be compared.
    void Escribir(const QString &texto) { EscribirBytes(Ini(), Codificacion::AWindows1252(texto)); }
    QString Leer() const { return Codificacion::DesdeWindows1252(LeerBytes(Ini())); }

    CarpetaProgramaTemporal carpeta;
};

} // namespace

TEST_F(Configuracion_, PrimerArranqueEscribeLasTresClavesGeneralesEnOrden)
{
    // With no file, reading must create one containing the three GENERAL keys, and set the
    // defaults: both switches on, size 0, no remembered folder, no model open.
    ASSERT_FALSE(QFile::exists(Ini()));
    LeerConfiguracion();

    EXPECT_EQ(LeerBytes(Ini()), Codificacion::AWindows1252(QStringLiteral(
                                    "[GENERAL]\r\nMOSTRAR_INICIO=Verdadero\r\n"
                                    "MOSTRAR_AVISO_BETA=Verdadero\r\nTAMAÑO_FUENTE=0\r\n")));
    // La "Ñ" de la clave va como un solo byte de Windows-1252.
    EXPECT_TRUE(LeerBytes(Ini()).contains("TAMA\xD1O_FUENTE=0"));
    EXPECT_TRUE(Configuracion.MostrarInicio);
    EXPECT_TRUE(Configuracion.MostrarAvisoBeta);
    EXPECT_EQ(Configuracion.TamañoFuente, 0);
    EXPECT_TRUE(Configuracion.DirectorioModelos.isEmpty());
    EXPECT_FALSE(Configuracion.ModeloAbierto);
}

// Only the exact spellings "False" and "Falso" are false. For example "false" or "FALSO" read as
// true and are rewritten as "Verdadero", while "False" stays as written.
TEST_F(Configuracion_, SoloFalseYFalsoSonFalsos)
{
    struct Caso {
        const char *valor;
        bool esperado;
        const char *queda; // valor en el archivo después de leer
    };
    // Each case gives the written value, the expected flag and the text that must remain in the
    // file after reading.
    const Caso casos[] = {
        {"False", false, "False"},          {"Falso", false, "Falso"},
        {"false", true, "Verdadero"},       {"", true, "Verdadero"},
        {"True", true, "Verdadero"},        {"Verdadero", true, "Verdadero"},
        {"-1", true, "Verdadero"},          {"FALSO", true, "Verdadero"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        Escribir(QStringLiteral("[GENERAL]\r\nMOSTRAR_INICIO=%1\r\nMOSTRAR_AVISO_BETA=%1\r\n"
                                "TAMAÑO_FUENTE=1\r\n")
                     .arg(QString::fromUtf8(c.valor)));
        LeerConfiguracion();
        EXPECT_EQ(Configuracion.MostrarInicio, c.esperado);
        EXPECT_EQ(Configuracion.MostrarAvisoBeta, c.esperado);
        EXPECT_EQ(LeerINI(QStringLiteral("GENERAL"), QStringLiteral("MOSTRAR_INICIO"), Ini()),
                  QString::fromUtf8(c.queda));
        EXPECT_EQ(LeerINI(QStringLiteral("GENERAL"), QStringLiteral("MOSTRAR_AVISO_BETA"), Ini()),
                  QString::fromUtf8(c.queda));
    }
}

// Any size other than 0, 1 or 2 falls back to 0 and is rewritten as "0". This includes negatives,
// text, an empty value and a number too large for an int, such as "99999999999".
TEST_F(Configuracion_, UnTamañoDeLetraQueNoEs012ArrancaEnPequeñaYSeCorrige)
{
    struct Caso {
        const char *valor;
        int esperado;
        const char *queda;
    };
    const Caso casos[] = {
        {"0", 0, "0"},  {"1", 1, "1"},   {"2", 2, "2"},   {"-1", 0, "0"},       {"5", 0, "0"},
        {"-3", 0, "0"}, {"abc", 0, "0"}, {"", 0, "0"},    {"99999999999", 0, "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        Escribir(QStringLiteral("[GENERAL]\r\nMOSTRAR_INICIO=Falso\r\nMOSTRAR_AVISO_BETA=Falso\r\n"
                                "TAMAÑO_FUENTE=%1\r\n")
                     .arg(QString::fromUtf8(c.valor)));
        // Putting 7 beforehand shows that every result comes from this read, not from the previous
        // case.
        Configuracion.TamañoFuente = 7;
        LeerConfiguracion();
        EXPECT_EQ(Configuracion.TamañoFuente, c.esperado);
        EXPECT_EQ(LeerINI(QStringLiteral("GENERAL"), QStringLiteral("TAMAÑO_FUENTE"), Ini()),
                  QString::fromUtf8(c.queda));
    }
}

// When the switches are already false and the size is valid, the whole file must come back
// unchanged, so "False" is not rewritten as "Falso".
TEST_F(Configuracion_, LosInterruptoresFalsosNoSeReescriben)
{
    const QString texto = QStringLiteral("[GENERAL]\r\nMOSTRAR_INICIO=Falso\r\n"
                                         "MOSTRAR_AVISO_BETA=False\r\nTAMAÑO_FUENTE=2\r\n");
    Escribir(texto);
    LeerConfiguracion();
    EXPECT_EQ(Leer(), texto);
    EXPECT_EQ(Configuracion.TamañoFuente, 2);
}

// Folders that no longer exist, "-1" and empty values load as empty strings, but the file keeps
// its text; only existing folders survive.
TEST_F(Configuracion_, CarpetasRecordadasQueYaNoExistenSeOlvidan)
{
    const QString existe = carpeta.Raiz() + QStringLiteral("/Mis modelos");
    ASSERT_TRUE(QDir().mkpath(existe));
    const QString noExiste = carpeta.Raiz() + QStringLiteral("/Borrada");
    Escribir(QStringLiteral("[DIRECTORIOS]\r\nMODELOS=%1\r\nREQUERIMIENTOS=%2\r\nCOMPONENTES=-1\r\n"
                            "ETAPAS=\r\nFUNCION_VALOR=%1\r\n")
                 .arg(existe, noExiste));
    LeerConfiguracion();
    EXPECT_EQ(Configuracion.DirectorioModelos, existe);
    EXPECT_EQ(Configuracion.DirectorioRequerimientos, QString());
    EXPECT_EQ(Configuracion.DirectorioComponentes, QString());
    EXPECT_EQ(Configuracion.DirectorioEtapas, QString());
    EXPECT_EQ(Configuracion.DirectorioFuncionValor, existe);
    // Leer no toca las carpetas del archivo.
    EXPECT_EQ(LeerINI(QStringLiteral("DIRECTORIOS"), QStringLiteral("REQUERIMIENTOS"), Ini()), noExiste);

    // CarpetaInicialDialogo takes its argument by reference. For an empty or missing folder it
    // returns CarpetaModelos and also stores it in the field, while an existing folder is returned
    // unchanged.
    QString campo = Configuracion.DirectorioRequerimientos;
    EXPECT_EQ(CarpetaInicialDialogo(campo), Entorno::CarpetaModelos());
    EXPECT_EQ(campo, Entorno::CarpetaModelos());
    QString borrada = noExiste;
    EXPECT_EQ(CarpetaInicialDialogo(borrada), Entorno::CarpetaModelos());
    QString buena = existe;
    EXPECT_EQ(CarpetaInicialDialogo(buena), existe);
}

// Each Guardar call writes at once, so the file already holds all three changes without a separate
// save step, and a fresh read gives the same values back.
TEST_F(Configuracion_, CadaCambioSeEscribeAlMomento)
{
    LeerConfiguracion();
    GuardarMostrarInicio(false);
    GuardarMostrarAvisoBeta(false);
    GuardarTamañoFuente(2);
    EXPECT_FALSE(Configuracion.MostrarInicio);
    EXPECT_FALSE(Configuracion.MostrarAvisoBeta);
    EXPECT_EQ(Configuracion.TamañoFuente, 2);
    EXPECT_EQ(Leer(), QStringLiteral("[GENERAL]\r\nMOSTRAR_INICIO=Falso\r\n"
                                     "MOSTRAR_AVISO_BETA=Falso\r\nTAMAÑO_FUENTE=2\r\n"));

    // Lo que se escribió se lee igual en el siguiente arranque.
    Configuracion = DatosConfiguracion{};
    LeerConfiguracion();
    EXPECT_FALSE(Configuracion.MostrarInicio);
    EXPECT_FALSE(Configuracion.MostrarAvisoBeta);
    EXPECT_EQ(Configuracion.TamañoFuente, 2);
}
