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
