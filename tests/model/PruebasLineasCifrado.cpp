#include "model/Cifrado.h"
#include "model/Lineas.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

TextoLineas Plano(const char *texto) { return TextoLineas::DePlano(QByteArray(texto)); }

QByteArray Valor(LectorClaves &l, const char *clave) { return l.BuscarClave(clave).toByteArray(); }

} // namespace

TEST(BuscarClave, SubcadenaEnOrdenYPosicionTrasLaLineaHallada)
{
    const TextoLineas t = Plano("*****ETAPAS*****\r\nETA_NUM = 11\r\nETA_NOM1 = uno\r\nETA_NOM2 = dos\r\n"
                                "ETA_NOM3 = tres\r\nETA_NOM4 = 4\r\nETA_NOM5 = 5\r\nETA_NOM6 = 6\r\n"
                                "ETA_NOM7 = 7\r\nETA_NOM8 = 8\r\nETA_NOM9 = 9\r\nETA_NOM10 = diez\r\n"
                                "ETA_NOM11 =   once  \r\n");
    LectorClaves l(t);
    EXPECT_EQ(Valor(l, "ETA_NUM"), "11");
    EXPECT_EQ(Valor(l, "ETA_NOM1"), "uno");
    EXPECT_EQ(l.Posicion(), 3);
    // Los blancos de los extremos se quitan; la clave de la última línea se encuentra.
    EXPECT_EQ(Valor(l, "ETA_NOM11"), "once");
    EXPECT_EQ(l.Posicion(), 13);
    // Al final del archivo la búsqueda no lee nada y no se mueve.
    EXPECT_TRUE(l.BuscarClave("ETA_NUM").isEmpty());
    EXPECT_EQ(l.Posicion(), 13);
    // Sin la primera etapa, su clave es parte de la de la décima, que va antes que la undécima.
    const TextoLineas sinPrimera = Plano("*****ETAPAS*****\r\nETA_NUM = 11\r\nETA_NOM2 = dos\r\n"
                                         "ETA_NOM10 = diez\r\nETA_NOM11 = once\r\n");
    LectorClaves s(sinPrimera);
    EXPECT_EQ(Valor(s, "ETA_NUM"), "11");
    EXPECT_EQ(Valor(s, "ETA_NOM1"), "diez");
}

TEST(BuscarClave, FaltaDevuelveVacioYRestauraLaPosicion)
{
    const TextoLineas t = Plano("A_UNO = 1\r\nB_DOS = 2\r\nC_TRES = 3\r\nD_CUATRO = 4\r\n");
    LectorClaves l(t);
    EXPECT_EQ(Valor(l, "B_DOS"), "2");
    EXPECT_TRUE(Valor(l, "NO_ESTA").isEmpty());
    EXPECT_EQ(l.Posicion(), 2);
    EXPECT_EQ(Valor(l, "C_TRES"), "3");
    // La vuelta desde el principio encuentra una clave anterior a la posición.
    EXPECT_EQ(Valor(l, "A_UNO"), "1");
    EXPECT_EQ(l.Posicion(), 1);
    // La vuelta llega hasta la línea de la primera clave vista en la pasada hacia delante.
    l.IrA(2);
    EXPECT_EQ(Valor(l, "B_DOS"), "2");
    EXPECT_EQ(l.Posicion(), 2);
    const TextoLineas conCabecera = Plano("*****A*****\r\nX_UNO = 1\r\n*****B*****\r\nY_DOS = 2\r\n");
    LectorClaves c(conCabecera);
    c.IrA(2);
    EXPECT_TRUE(Valor(c, "Z").isEmpty());
    EXPECT_EQ(c.Posicion(), 2);
}

TEST(BuscarClave, ValoresConIgualVacioYLineasSinIgual)
{
    const TextoLineas t = Plano("*****MODELO*****\r\nMOD_NOM = a = b\r\nMOD_DAT = \r\nMOD_POR\r\n"
                                "=X\r\nMOD_VER = v\r\n");
    LectorClaves l(t);
    EXPECT_EQ(Valor(l, "MOD_NOM"), "a = b");
    EXPECT_TRUE(Valor(l, "MOD_DAT").isEmpty());
    EXPECT_EQ(l.Posicion(), 3);
    EXPECT_TRUE(Valor(l, "MOD_POR").isEmpty());
    EXPECT_EQ(l.Posicion(), 4);
    EXPECT_EQ(ClaveDeLinea("=X"), QByteArrayView());
    EXPECT_EQ(ClaveDeLinea("A=X"), QByteArrayView());
    EXPECT_EQ(ClaveDeLinea("AB = X"), "AB");
    EXPECT_EQ(ValorDeLinea("AB ="), QByteArrayView());
}

TEST(BuscarClave, ClaveFaltanteEnArchivoGrandeNoRecorreLineaALinea)
{
    TextoLineas t;
    for (int i = 0; i < 20000; ++i)
        t.AnadirLinea(QByteArray("K") + QByteArray::number(i) + " = " + QByteArray::number(i));
    LectorClaves l(t);
    for (int i = 0; i < 20000; ++i)
        ASSERT_TRUE(l.BuscarClave("NO_EXISTE").isEmpty());
    EXPECT_EQ(Valor(l, "K19999"), "19999");
}

TEST(Numeros, MillonesimasDeRealesYPuntuaciones)
{
    struct Caso {
        double x;
        qint64 real;
        qint32 puntuacion;
    };
    const Caso casos[] = {
        {8.2, 8199999, 8200000},      {0.0000035, 3, 4},  {0.0000025, 2, 2},
        {-0.0000001, -1, 0},          {-0.0000005, -1, 0}, {33.3333333, 33333333, 33333333},
        {1.0 / 9.0, 111111, 111111},  {0.0, 0, 0},         {-2.5, -2500000, -2500000},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(MillonesimasHaciaAbajo(c.x), c.real) << c.x;
        EXPECT_EQ(MillonesimasPuntuacion(c.x), c.puntuacion) << c.x;
    }
    EXPECT_THROW(MillonesimasPuntuacion(5000.0), ErrorArchivo);
    EXPECT_EQ(MillonesimasPuntuacion(2147.483647), 2147483647);
    EXPECT_THROW(MillonesimasHaciaAbajo(1e300), ErrorArchivo);
}

TEST(Numeros, EscrituraDeLineas)
{
    EscritorLineas e;
    e.Real("A", ValorOpcional::DeNumero(8.2));
    e.Real("B", ValorOpcional());
    e.Real("C", ValorOpcional::DeTexto(QString()));
    e.Puntuacion("D", ValorOpcional::DeNumero(-0.0000001));
    e.Real("E", ValorOpcional::DeTexto(QStringLiteral("2.5")));
    e.Texto("F", QStringLiteral("  año  "));
    EXPECT_EQ(e.Datos(), QByteArray("A = 8199999\r\nB = \r\nC = \r\nD = 0\r\nE = 2500000\r\nF =   a\xF1o  \r\n"));
    EXPECT_THROW(e.Real("G", ValorOpcional::DeTexto(QStringLiteral("abc"))), ErrorArchivo);
}

TEST(Textos, SaltosDeLineaSobrevivenYLoDemasQuedaIgual)
{
    const QString textos[] = {
        QStringLiteral("Primera línea\nsegunda\r\ntercera\rcuarta\n"),
        QStringLiteral("C:\\ruta\\n no es salto\nsí lo es"),
        QStringLiteral("sin salto \\n literal"),
    };
    EscritorLineas e;
    for (const QString &t : textos)
        e.Texto("T_X", t);
    // Un texto sin salto de línea se escribe byte a byte, también con barras.
    EXPECT_TRUE(e.Datos().endsWith("T_X = sin salto \\n literal\r\n"));
    const TextoLineas lineas = TextoLineas::DePlano(e.Datos());
    ASSERT_EQ(lineas.Cantidad(), 3);
    LectorClaves l(lineas);
    for (const QString &t : textos)
        EXPECT_EQ(l.Texto("T_X"), t);
}

// Lo que una ventana acepta para el archivo es lo que la lectura devolverá: sin los espacios de
// los dos extremos del texto entero (no los de cada línea, ni otros blancos) y sin el código 0.
TEST(Textos, ComoSeLeeEsLoQueDevuelveElArchivo)
{
    struct Fila {
        const char *nombre;
        QString texto;
        QString esperado;
    };
    const Fila filas[] = {
        {"espacios en los dos extremos", QStringLiteral("  Modelo nuevo  "), QStringLiteral("Modelo nuevo")},
        {"espacios dentro", QStringLiteral(" Ana  Gil "), QStringLiteral("Ana  Gil")},
        {"sólo espacios", QStringLiteral("   "), QString()},
        {"tabuladores y espacio duro", QStringLiteral("\t\u00A0a\u00A0\t "), QStringLiteral("\t\u00A0a\u00A0\t")},
        {"varias líneas", QStringLiteral("  uno  \n  dos  "), QStringLiteral("uno  \n  dos")},
        {"acaba en salto", QStringLiteral("  uno \n"), QStringLiteral("uno \n")},
        {"empieza en salto", QStringLiteral("\r\n  dos "), QStringLiteral("\r\n  dos")},
        {"código 0 entre espacios", QStringLiteral(" ") + QChar(u'\0') + QStringLiteral(" a "), QStringLiteral("a")},
    };
    EscritorLineas e(true);
    e.Cabecera("MODELO");
    for (const Fila &f : filas)
        e.Texto("MOD_NOM", f.texto);
    const TextoLineas texto = DecodificarTexto(e.Datos());
    LectorClaves l(texto);
    for (const Fila &f : filas) {
        SCOPED_TRACE(f.nombre);
        EXPECT_EQ(l.Texto("MOD_NOM"), f.esperado);
        EXPECT_EQ(TextoComoSeLee(f.texto), f.esperado);
    }
}

TEST(Cifrado, LineaDeTodosLosCodigosVuelveIgual)
{
    QByteArray linea;
    for (int c = 1; c <= 255; ++c)
        linea.append(static_cast<char>(c));
    EXPECT_EQ(CodificarLinea(linea).size(), linea.size());
    EXPECT_EQ(DecodificarLinea(CodificarLinea(linea)), linea);
    EXPECT_EQ(CodificarLinea(""), QByteArray());
    // La clave vuelve a empezar en cada línea: el mismo texto da siempre lo mismo.
    EXPECT_EQ(CodificarLinea("ETA_NOM1 = x"), CodificarLinea("ETA_NOM1 = x"));
    EXPECT_EQ(static_cast<unsigned char>(CodificarLinea("*")[0]), '*' + kClaveCifrado[0]);
}

// Un archivo tal como lo dejan las versiones anteriores: cada línea del texto plano cifrada por su
// cuenta, seguida de CRLF y de una línea vacía; un texto de varias líneas deja líneas sin clave
// y una línea en blanco deja un par CRLF más.
TEST(Cifrado, ArchivoDeUnaVersionAnteriorConTextosDeVariasLineas)
{
    // Un carácter que cifrado da un salto de línea (LF) suelto no parte la línea.
    const int columnaLf = 10;
    const char conLf = static_cast<char>(265 - static_cast<unsigned char>(kClaveCifrado[columnaLf]));
    const QByteArray plano = QByteArray("*****MODELO*****\r\nMOD_NOM = ") + conLf + "fin\r\n"
                             "MOD_DSC = primera\r\nsegunda linea\r\n\r\ntercera\r\nMOD_FCP = c.zvc\r\n";
    const QByteArray cifrado = CodificarTexto(plano);
    ASSERT_TRUE(cifrado.contains(CodificarLinea("segunda linea") + "\r\n\r\n\r\n\r\n"));
    ASSERT_EQ(CodificarLinea(QByteArray("MOD_NOM = ") + conLf)[columnaLf], '\n');
    const TextoLineas texto = DecodificarTexto(cifrado);
    const QByteArray esperadas[] = {"*****MODELO*****", QByteArray("MOD_NOM = ") + conLf + "fin",
                                    "MOD_DSC = primera", "segunda linea", "tercera", "MOD_FCP = c.zvc"};
    ASSERT_EQ(texto.Cantidad(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(texto.Linea(i), esperadas[i]) << i;
    LectorClaves l(texto);
    EXPECT_EQ(l.Texto("MOD_NOM"), TextoDeBytes(QByteArray(1, conLf) + "fin"));
    EXPECT_EQ(l.Texto("MOD_DSC"), QStringLiteral("primera"));
    EXPECT_EQ(l.Texto("MOD_FCP"), QStringLiteral("c.zvc"));
}

// Lo que escribe este programa: cualquier línea con los códigos 1 a 255, en cualquier columna,
// vuelve igual, y dentro de una línea cifrada no queda ningún retorno de carro.
TEST(Cifrado, TextosConTodosLosCodigosVuelvenIgualesEnCualquierColumna)
{
    QByteArray todos;
    for (int c = 1; c <= 255; ++c)
        todos.append(static_cast<char>(c));
    QStringList textos;
    for (int k = 0; k < kLargoClaveCifrado; ++k)
        textos << QString(k, u'x') + TextoDeBytes(todos) + QStringLiteral("x");
    // Caracteres de la zona que cifrada da 13 o 10, en cada columna y seguidos.
    QByteArray alto;
    for (int i = 0; i < 200; ++i)
        alto.append(static_cast<char>(143 + i % 29));
    textos << TextoDeBytes(alto) + QStringLiteral("x");
    textos << TextoDeBytes("Ca\xA0\xA0\x96\xA8" "0 fin");
    textos << QStringLiteral("con \\x41 y \\ barra\r\ny salto");
    EscritorLineas cifrado(true);
    EscritorLineas plano;
    cifrado.Cabecera("MODELO");
    plano.Cabecera("MODELO");
    for (const QString &t : textos) {
        cifrado.Texto("MOD_NOM", t);
        plano.Texto("MOD_NOM", t);
    }
    // El escritor cifrando da lo mismo que cifrar después su texto plano.
    EXPECT_EQ(cifrado.Datos(), CodificarTexto(plano.Datos()));
    const int lineas = 1 + static_cast<int>(textos.size());
    EXPECT_EQ(cifrado.Datos().count('\r'), 2 * lineas);
    const TextoLineas texto = DecodificarTexto(cifrado.Datos());
    ASSERT_EQ(texto.Cantidad(), lineas);
    LectorClaves l(texto);
    for (const QString &t : textos)
        EXPECT_EQ(l.Texto("MOD_NOM"), t) << l.Posicion();
}

TEST(Cifrado, ArchivoPlanoSeLeeTalCualYVacioEsError)
{
    // Las líneas vacías no tienen clave ni la contienen: no se guardan.
    const TextoLineas t = DecodificarTexto("*****ETAPAS*****\r\n\r\nETA_NUM = 0\r\n");
    ASSERT_EQ(t.Cantidad(), 2);
    EXPECT_EQ(t.Linea(1), "ETA_NUM = 0");
    // En un archivo cifrado las líneas vacías no son datos.
    const TextoLineas c = DecodificarTexto(CodificarLinea("*****A*****") + "\r\n\r\n\r\n\r\n" + CodificarLinea("B = 1") + "\r\n\r\n");
    ASSERT_EQ(c.Cantidad(), 2);
    EXPECT_EQ(c.Linea(1), "B = 1");
    EXPECT_THROW(DecodificarTexto(QByteArray()), ErrorArchivo);
}
