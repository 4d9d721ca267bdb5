#include "platform/Codificacion.h"

#include <gtest/gtest.h>

TEST(Codificacion, TodosLosBytesSobrevivenIdaYVuelta)
{
    QByteArray todos;
    for (int i = 0; i < 256; ++i)
        todos.append(static_cast<char>(i));
    EXPECT_EQ(Codificacion::AWindows1252(Codificacion::DesdeWindows1252(todos)), todos);
}

TEST(Codificacion, CaracteresPropiosDeLaPagina)
{
    EXPECT_EQ(Codificacion::AWindows1252(QStringLiteral("TAMAÑO")), QByteArray("TAMA\xD1O"));
    EXPECT_EQ(Codificacion::AWindows1252(QStringLiteral("€…œ")), QByteArray("\x80\x85\x9C"));
    EXPECT_EQ(Codificacion::DesdeWindows1252("\x80\xE1"), QStringLiteral("€á"));
    // Lo que no cabe en la página se escribe como "?".
    EXPECT_EQ(Codificacion::AWindows1252(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
}

TEST(Codificacion, CaracteresQueLaPaginaNoTiene)
{
    struct Caso {
        QString texto;
        QList<char32_t> esperados;
    };
    const Caso casos[] = {
        {QStringLiteral("1.0 β"), {U'β'}},
        {QStringLiteral("Emisiones de CO₂"), {U'₂'}},
        // Todo lo de la página, también los códigos 0x80-0x9F y los huecos, cabe.
        {QStringLiteral("Año € … œ Ÿ µg/m³ ½ \u0081\u009D"), {}},
        // Cada carácter una vez, en el orden en que aparece; un emoji es uno solo.
        {QStringLiteral("a😀b≤c😀≤"), {U'😀', U'≤'}},
        // Media pareja suelta: no es ningún carácter de la página.
        {QString(QChar(0xD83D)) + QStringLiteral("x"), {0xD83D}},
        {QString(), {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(Codificacion::CaracteresSinCodigo(c.texto), c.esperados);
    }
}

TEST(Codificacion, QuitarLoQueNoCabeCorreLaPosicion)
{
    struct Caso {
        QString texto;
        int posicion;
        QString esperado;
        int posicionEsperada;
    };
    const Caso casos[] = {
        // El cursor tras el "₂" recién tecleado queda tras la "O".
        {QStringLiteral("CO₂"), 3, QStringLiteral("CO"), 2},
        // Lo que hay detrás del cursor no lo mueve.
        {QStringLiteral("CO₂ y β"), 2, QStringLiteral("CO y "), 2},
        // Un emoji ocupa dos unidades: el cursor tras él retrocede dos.
        {QStringLiteral("a😀b"), 3, QStringLiteral("ab"), 1},
        {QStringLiteral("ñandú"), 5, QStringLiteral("ñandú"), 5},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        int posicion = c.posicion;
        EXPECT_EQ(Codificacion::QuitarSinCodigo(c.texto, &posicion), c.esperado);
        EXPECT_EQ(posicion, c.posicionEsperada);
    }
}
