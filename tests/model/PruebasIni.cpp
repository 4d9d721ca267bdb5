/*
 * Tests LeerINI and EscribirINI against a Config.ini in a fresh temporary folder for each test.
 * Missing sections or keys read as "-1", and lookups ignore letter case and surrounding spaces.
 * Written files use CRLF line ends and Windows-1252 bytes. A rewrite replaces only the matching
 * line and leaves comments, blank lines and other sections untouched. A failed write returns 0 and
 * leaves the file as it was.
 */
#include "CarpetaTemporal.h"
#include "model/Ini.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class PruebasIni : public ::testing::Test {
protected:
    // QTemporaryDir deletes its folder when the fixture is destroyed, so no test sees another
    // test's Config.ini.
    QTemporaryDir dir;
    QString Ruta() const { return dir.filePath(QStringLiteral("Config.ini")); }
};

} // namespace

TEST_F(PruebasIni, ClaveQueFaltaLeeMenosUno)
{
    // A file that does not exist yet also reads as "-1". An existing key with no value (VACIA=
    // below) reads as an empty QString, so the two cases stay distinct.
    EXPECT_EQ(LeerINI(QStringLiteral("GENERAL"), QStringLiteral("X"), Ruta()), QStringLiteral("-1"));
    EscribirBytes(Ruta(), "[GENERAL]\r\nA=1\r\n");
    EXPECT_EQ(LeerINI(QStringLiteral("GENERAL"), QStringLiteral("X"), Ruta()), QStringLiteral("-1"));
    EXPECT_EQ(LeerINI(QStringLiteral("OTRA"), QStringLiteral("A"), Ruta()), QStringLiteral("-1"));
}

TEST_F(PruebasIni, LecturaSinDistinguirMayusculasYSinEspacios)
{
    EscribirBytes(Ruta(), "[General]\r\n  Mostrar_Inicio =  Verdadero  \r\nVACIA=\r\n[DIRECTORIOS]\r\nMODELOS=/home/u\r\n");
    EXPECT_EQ(LeerINI(QStringLiteral("GENERAL"), QStringLiteral("MOSTRAR_INICIO"), Ruta()),
              QStringLiteral("Verdadero"));
    EXPECT_EQ(LeerINI(QStringLiteral("GENERAL"), QStringLiteral("VACIA"), Ruta()), QString());
    EXPECT_EQ(LeerINI(QStringLiteral("directorios"), QStringLiteral("modelos"), Ruta()),
              QStringLiteral("/home/u"));
}

TEST_F(PruebasIni, ValorLargoSeCortaEn254)
{
    const QString largo(300, u'x');
    EscribirINI(QStringLiteral("GENERAL"), QStringLiteral("LARGO"), largo, Ruta());
    // 300 characters are written and 254 come back. Only the read is checked, so the cut may
    // happen on either side.
    EXPECT_EQ(LeerINI(QStringLiteral("GENERAL"), QStringLiteral("LARGO"), Ruta()), QString(254, u'x'));
}

TEST_F(PruebasIni, EscrituraCreaArchivoSeccionYClaveEnWindows1252)
{
    EXPECT_NE(EscribirINI(QStringLiteral("GENERAL"), QStringLiteral("MOSTRAR_INICIO"),
                          QStringLiteral("Verdadero"), Ruta()),
              0);
    EscribirINI(QStringLiteral("GENERAL"), QStringLiteral("TAMAÑO_FUENTE"), QStringLiteral("0"), Ruta());
    EscribirINI(QStringLiteral("DIRECTORIOS"), QStringLiteral("MODELOS"), QStringLiteral("/home/ñu"), Ruta());
    // Each new key goes at the end of its own section, before the next header. A new section is
    // appended at the end of the file.
    EXPECT_EQ(LeerBytes(Ruta()), QByteArray("[GENERAL]\r\nMOSTRAR_INICIO=Verdadero\r\nTAMA\xD1O_FUENTE=0\r\n"
                                            "[DIRECTORIOS]\r\nMODELOS=/home/\xF1u\r\n"));
    EXPECT_EQ(LeerINI(QStringLiteral("general"), QStringLiteral("tamaÑo_fuente"), Ruta()),
              QStringLiteral("0"));
}

TEST_F(PruebasIni, EscrituraSustituyeLaLineaYRespetaLasDemas)
{
    EscribirBytes(Ruta(), "; comentario\r\n[GENERAL]\r\nMOSTRAR_INICIO=Verdadero\r\nTAMA\xD1O_FUENTE=0\r\n\r\n"
                          "[DIRECTORIOS]\r\nMODELOS=/a\r\n");
    // The replaced line takes the casing given in this call. The new key goes after the section's
    // last key but before the blank line that ends the section.
    EscribirINI(QStringLiteral("general"), QStringLiteral("tamaño_fuente"), QStringLiteral("2"), Ruta());
    EscribirINI(QStringLiteral("GENERAL"), QStringLiteral("MOSTRAR_AVISO_BETA"), QStringLiteral("Falso"), Ruta());
    EXPECT_EQ(LeerBytes(Ruta()), QByteArray("; comentario\r\n[GENERAL]\r\nMOSTRAR_INICIO=Verdadero\r\n"
                                            "tama\xF1o_fuente=2\r\nMOSTRAR_AVISO_BETA=Falso\r\n\r\n"
                                            "[DIRECTORIOS]\r\nMODELOS=/a\r\n"));
}

TEST_F(PruebasIni, EscrituraEnCarpetaQueNoExisteDevuelveCero)
{
    // Missing parent folders are not created, so the write fails and returns 0.
    EXPECT_EQ(EscribirINI(QStringLiteral("GENERAL"), QStringLiteral("A"), QStringLiteral("1"),
                          dir.filePath(QStringLiteral("no/existe/Config.ini"))),
              0);
}

TEST_F(PruebasIni, ValorQueLaPaginaNoPuedeGuardarNoSeEscribe)
{
    EscribirBytes(Ruta(), "[DIRECTORIOS]\r\nMODELOS=/home/\xF1u\r\n");
    // Con "?" en lugar de la letra la carpeta recordada sería otra: la clave queda como estaba.
    EXPECT_EQ(EscribirINI(QStringLiteral("DIRECTORIOS"), QStringLiteral("MODELOS"), QStringLiteral("/home/λόγος"),
                          Ruta()),
              0);
    // Characters the code page cannot hold also block adding a new key, not only changing an
    // existing one.
    EXPECT_EQ(EscribirINI(QStringLiteral("DIRECTORIOS"), QStringLiteral("PLANTILLAS"), QStringLiteral("/tmp/😀"),
                          Ruta()),
              0);
    EXPECT_EQ(LeerBytes(Ruta()), QByteArray("[DIRECTORIOS]\r\nMODELOS=/home/\xF1u\r\n"));
}
