#include "CarpetaTemporal.h"
#include "ModelosDePrueba.h"
#include "ServiciosGuionados.h"

#include "model/ArchivoModelo.h"
#include "model/BloqueFuncionValor.h"
#include "model/Cifrado.h"

#include <gtest/gtest.h>

namespace {

QByteArray Bloque(const DatosFuncionValor &f, const QString &id = QStringLiteral("I1C1R1"))
{
    EscritorLineas e;
    EscribirFuncionValor(e, f, id);
    return e.Datos();
}

DatosFuncionValor LeerBloque(const QByteArray &plano, const QString &id = QStringLiteral("I1C1R1"))
{
    const TextoLineas t = TextoLineas::DePlano(plano);
    LectorClaves l(t);
    DatosFuncionValor f;
    f.Identificador = id;
    LeerFuncionValor(l, f);
    return f;
}

} // namespace

TEST(BloqueFuncionValor, LimitesYSignos)
{
    DatosFuncionValor f;
    f.Tipo = fNinguna;
    f.LimiteInferior = Txt(QStringLiteral("=2.5"));
    f.Unidad = QStringLiteral("  kg  ");
    const QByteArray b = Bloque(f);
    EXPECT_EQ(b, QByteArray("*****FUNCION VALOR I1C1R1*****\r\nFUN_I1C1R1_IND = I1C1R1\r\nFUN_I1C1R1_UNI =   kg  \r\n"
                            "FUN_I1C1R1_XMN = 2500000\r\nFUN_I1C1R1_XMNS = igual\r\nFUN_I1C1R1_XMX = \r\n"
                            "FUN_I1C1R1_RMN = \r\nFUN_I1C1R1_RMX = \r\nFUN_I1C1R1_TIP = ninguna\r\n"));
    const DatosFuncionValor l = LeerBloque(b);
    EXPECT_EQ(l.LimiteInferior, Txt(QStringLiteral("=2.5")));
    EXPECT_EQ(l.Unidad, QStringLiteral("kg"));
    EXPECT_TRUE(l.LimiteSuperior.NoAsignado());
    // Sin palabra de signo: "<" abajo, ">" arriba.
    const DatosFuncionValor d = LeerBloque("FUN_X_IND = X\r\nFUN_X_XMN = 3000000\r\nFUN_X_XMNS = \r\n"
                                           "FUN_X_XMX = 5000000\r\nFUN_X_TIP = ninguna\r\n", QStringLiteral("X"));
    EXPECT_EQ(d.LimiteInferior, Txt(QStringLiteral("<3")));
    EXPECT_EQ(d.LimiteSuperior, Txt(QStringLiteral(">5")));
    // El número del límite se lee como el real que da el número de millonésimas.
    const char *millonesimas[] = {"0", "1", "-99", "100", "8199999", "-2500000", "120000", "123456789012345",
                                  "999999999999999", "-1000000000000000", "100000000000000000", "1.5e7", " 42 "};
    for (const char *n : millonesimas) {
        const DatosFuncionValor g = LeerBloque(QByteArray("FUN_X_IND = X\r\nFUN_X_XMN = ") + n + "\r\nFUN_X_XMNS = <\r\n",
                                               QStringLiteral("X"));
        EXPECT_EQ(g.LimiteInferior,
                  Txt(QStringLiteral("<") + QString::number(QByteArray(n).trimmed().toDouble() / 1000000.0, 'g', 15)))
            << n;
    }
}

TEST(BloqueFuncionValor, TiposDesconocidosYListasVacias)
{
    DatosFuncionValor siete = FuncionDeTipo(fContinua);
    siete.Tipo = 7;
    const QByteArray b = Bloque(siete);
    EXPECT_FALSE(b.contains("_TIP"));
    EXPECT_TRUE(b.endsWith("FUN_I1C1R1_RMX = 90500000\r\n"));
    EXPECT_EQ(LeerBloque(b).Tipo, fNinguna);
    EXPECT_EQ(LeerBloque("FUN_A_IND = A\r\nFUN_A_TIP = FCONTINUA\r\n", QStringLiteral("A")).Tipo, fNinguna);

    // "_OPT_NUM" 0 da una lista vacía; "_PTN_NUM" 0, -1 o vacío deja los elementos como estaban.
    const DatosFuncionValor o = LeerBloque("FUN_A_IND = A\r\nFUN_A_TIP = fOptativos\r\nFUN_A_OPT_NUM = 0\r\nFUN_A_OPT_SEL = 0\r\n",
                                           QStringLiteral("A"));
    EXPECT_EQ(o.Tipo, fOptativos);
    EXPECT_EQ(o.Optativos.Superior(), 0);
    for (const char *n : {"0", "-1", ""}) {
        const TextoLineas t = TextoLineas::DePlano(QByteArray("FUN_A_IND = A\r\nFUN_A_TIP = fPuntuacion\r\nFUN_A_PTN_NUM = ") + n + "\r\n");
        LectorClaves l(t);
        DatosFuncionValor f = FuncionDeTipo(fPuntuacion);
        f.Identificador = QStringLiteral("A");
        LeerFuncionValor(l, f);
        EXPECT_EQ(f.Elementos, FuncionDeTipo(fPuntuacion).Elementos) << n;
    }
    // Un elemento sin línea de tipo se lee como numérico.
    const DatosFuncionValor p = LeerBloque("FUN_A_IND = A\r\nFUN_A_TIP = fPuntuacion\r\nFUN_A_PTN_NUM = 1\r\n"
                                           "FUN_A_PTN1_NOM = e\r\nFUN_A_PTN1_MIN = 1000000\r\n", QStringLiteral("A"));
    EXPECT_EQ(p.Elementos[1].Tipo, pNumerica);
    EXPECT_EQ(p.Elementos[1].Minimo, Num(1));
    // Recuentos obligatorios ausentes o negativos hacen ilegible el bloque.
    EXPECT_THROW(LeerBloque("FUN_A_IND = A\r\nFUN_A_TIP = fEscalon\r\nFUN_A_ESC_NUM = \r\n", QStringLiteral("A")), ErrorArchivo);
    EXPECT_THROW(LeerBloque("FUN_A_IND = A\r\nFUN_A_TIP = fEscalon\r\nFUN_A_ESC_NUM = -1\r\n", QStringLiteral("A")), ErrorArchivo);
    EXPECT_THROW(LeerBloque("FUN_A_IND = A\r\nFUN_A_TIP = fOptativos\r\nFUN_A_OPT_NUM = 1\r\nFUN_A_OPT_SEL = \r\n", QStringLiteral("A")), ErrorArchivo);
}

TEST(BloqueFuncionValor, OptativoDeTipoNingunoConYSinLimites)
{
    DatosFuncionOptativa o;
    o.LimiteInferior = Txt(QStringLiteral("=3"));
    o.LimiteSuperior = Txt(QStringLiteral("<9"));
    EscritorLineas e;
    EscribirFuncionOptativa(e, o, QStringLiteral("O1I1C1R1"));
    EXPECT_EQ(e.Datos().count("\r\n"), 9);
    EXPECT_TRUE(e.Datos().contains("FUN_O1I1C1R1_XMNS = igual\r\n"));
    EscritorLineas sin;
    EscribirFuncionOptativa(sin, DatosFuncionOptativa(), QStringLiteral("O1"));
    EXPECT_EQ(sin.Datos().count("\r\n"), 7);
}

TEST(BloqueFuncionValor, IdentificadorAusente)
{
    // Sin la línea "_IND" el bloque se lee entero con el identificador de quien llama.
    const DatosFuncionValor f = LeerBloque("*****FUNCION VALOR I1C1R1*****\r\nFUN_I1C1R1_UNI = u\r\n"
                                           "FUN_I1C1R1_TIP = fOptativos\r\nFUN_I1C1R1_OPT_NUM = 1\r\n"
                                           "FUN_I1C1R1_OPT_SEL = 1\r\nFUN_I1C1R1_OPT1_NOM = uno\r\n"
                                           "FUN_O1I1C1R1_UNI = v\r\nFUN_O1I1C1R1_TIP = fContinua\r\n"
                                           "FUN_O1I1C1R1_C = 1000000\r\n");
    EXPECT_EQ(f.Identificador, QStringLiteral("I1C1R1"));
    EXPECT_EQ(f.Unidad, QStringLiteral("u"));
    EXPECT_EQ(f.Tipo, fOptativos);
    ASSERT_EQ(f.Optativos.Superior(), 1);
    EXPECT_EQ(f.Optativos[1].Nombre, QStringLiteral("uno"));
    const DatosFuncionOptativa &o = f.Optativos[1].Funcion;
    EXPECT_EQ(o.Identificador, QStringLiteral("O1I1C1R1"));
    EXPECT_EQ(o.Unidad, QStringLiteral("v"));
    EXPECT_EQ(o.C, Num(1));
}

TEST(BloqueFuncionValor, PlantillaConIdentificadorVacio)
{
    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba s;
    const QString ruta = carpeta.Raiz() + QStringLiteral("/f.fva");
    DatosFuncionValor f = FuncionDeTipo(fOptativos);
    f.Identificador = QStringLiteral("I9C9R9");
    ASSERT_TRUE(GuardarFuncionValor(f, ruta));
    const TextoLineas t = DecodificarTexto(LeerBytes(ruta));
    EXPECT_EQ(t.Linea(0), "*****FUNCION VALOR *****");
    EXPECT_EQ(t.Linea(1), "FUN__IND = ");
    DatosFuncionValor leida;
    leida.Unidad = QStringLiteral("se sustituye");
    ASSERT_TRUE(CargarFuncionValor(leida, ruta));
    EXPECT_TRUE(leida.Identificador.isEmpty());
    EXPECT_EQ(leida.Optativos[2].Funcion.Identificador, QStringLiteral("O2"));
    EXPECT_EQ(leida.Optativos[3].Funcion.Intervalos, f.Optativos[3].Funcion.Intervalos);
    EXPECT_EQ(leida.NumSeleccionables, 2);
    EscribirBytes(ruta, "*****FUNCION VALOR *****\r\nFUN__TIP = fEscalon\r\nFUN__ESC_NUM = x\r\n");
    s.mensajes.Responder(Mensajes::Respuesta::Aceptar);
    EXPECT_FALSE(CargarFuncionValor(leida, ruta));
    EXPECT_EQ(s.mensajes.Pedidos().size(), 1);
}

TEST(AjusteEscalon, LimitesSegunLosIntervalosExtremos)
{
    struct Caso {
        const char *inferior, *desde, *esperadoInferior;
        const char *superior, *hasta, *esperadoSuperior;
    };
    const Caso casos[] = {
        {"<0", "=2", "<2", ">5", "<5", "=5"},
        {"=1", ">2", "=2", ">5", "=5", ">5"},
        {"=1", "<2", "", ">5", ">5", ""},
        {"", "=2", "", "", "=5", ""},
        {"<0", "", "<0", ">9", "", ">9"},
        // Un extremo sin signo no pierde su primera cifra: el límite conserva su signo.
        {"<0", "7", "<7", ">9", "25", ">25"},
    };
    for (const Caso &c : casos) {
        DatosFuncionValor f;
        f.LimiteInferior = Txt(QString::fromLatin1(c.inferior));
        f.LimiteSuperior = Txt(QString::fromLatin1(c.superior));
        f.Intervalos.Dimensionar(2);
        f.Intervalos[1].Desde = Txt(QString::fromLatin1(c.desde));
        f.Intervalos[2].Hasta = Txt(QString::fromLatin1(c.hasta));
        AjustarLimitesEscalon(f);
        EXPECT_EQ(f.LimiteInferior.Texto(), QString::fromLatin1(c.esperadoInferior)) << c.desde;
        EXPECT_EQ(f.LimiteSuperior.Texto(), QString::fromLatin1(c.esperadoSuperior)) << c.hasta;
    }
    // Un solo intervalo gobierna los dos lados; sin intervalos los límites no cambian.
    DatosFuncionOptativa o;
    o.LimiteInferior = Txt(QStringLiteral("<0"));
    o.LimiteSuperior = Txt(QStringLiteral(">9"));
    o.Intervalos.Dimensionar(1);
    o.Intervalos[1] = {Txt(QStringLiteral("=1")), Txt(QStringLiteral("<8")), Num(1)};
    AjustarLimitesEscalonOptativa(o);
    EXPECT_EQ(o.LimiteInferior, Txt(QStringLiteral("<1")));
    EXPECT_EQ(o.LimiteSuperior, Txt(QStringLiteral("=8")));
    const DatosFuncionValor sin = LeerBloque("FUN_A_IND = A\r\nFUN_A_XMN = 0\r\nFUN_A_XMNS = <\r\n"
                                             "FUN_A_TIP = fEscalon\r\nFUN_A_ESC_NUM = 0\r\n", QStringLiteral("A"));
    EXPECT_EQ(sin.Intervalos.Superior(), 0);
    EXPECT_EQ(sin.LimiteInferior, Txt(QStringLiteral("<0")));
}
