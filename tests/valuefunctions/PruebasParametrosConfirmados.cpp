// C, K y P guardan lo tecleado mientras se teclea; sus cotas se aplican al confirmarlo (Tab,
// Intro, "Aceptar", una flecha), y lo confirmado es lo que se guarda y vuelve al reabrir. Un
// número que el editor pone copiándolo de otro leído del archivo se guarda como aquél.
#include "ApoyoEditorFuncion.h"

#include "shell/RegistroVentanas.h"
#include "valuefunctions/ControlesFuncionValor.h"
#include "valuefunctions/frmAvisoFuncionValor.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>
#include <tuple>

namespace {

// Una continua de puntos de satisfacción `minima` y `maxima` con C en medio, K = 0,5 y P = 2.
DatosFuncionValor ContinuaEntre(double minima, double maxima)
{
    DatosFuncionValor f;
    f.Tipo = fContinua;
    f.Unidad = QStringLiteral("m");
    f.ReferenciaMinima = ValorOpcional::DeNumero(minima);
    f.ReferenciaMaxima = ValorOpcional::DeNumero(maxima);
    f.C = ValorOpcional::DeNumero((minima + maxima) / 2);
    f.K = ValorOpcional::DeNumero(0.5);
    f.P = ValorOpcional::DeNumero(2);
    return f;
}

// Las millonésimas con que el archivo trae un valor; -1 si no las trae.
qint64 Leidas(const ValorOpcional &v)
{
    qint64 m = -1;
    return v.MillonesimasLeidas(&m) ? m : -1;
}

class ParametrosFuncion : public EditorFuncion {
protected:
    // Acepta el editor de funciones y el de requerimientos, guarda el modelo y lo vuelve a abrir;
    // devuelve el archivo guardado en claro.
    QByteArray AceptarGuardarYReabrir()
    {
        Clic(ventana->cmdAceptar);
        EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
        ventana = nullptr;
        Clic(requerimientos->cmdAceptar);
        const QString ruta = carpeta.Raiz() + QStringLiteral("/parametros.zvm");
        Modelo.RutaArchivo = ruta;
        principal->mnuGuardar->trigger();
        const QByteArray plano = Plano(ruta);
        AbrirComoElPrograma(ruta);
        return plano;
    }


    // Teclea el texto tecla a tecla en la caja vaciada; tras cada tecla la caja muestra
    // exactamente lo tecleado hasta ahí.
    void TeclearViendo(QLineEdit *caja, const QString &texto)
    {
        caja->setFocus();
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Delete);
        QString hasta;
        for (const QChar c : texto) {
            QTest::keyClick(caja, c.toLatin1());
            hasta += c;
            EXPECT_EQ(caja->text().toStdString(), hasta.toStdString());
        }
        EXPECT_TRUE(caja->hasFocus());
    }
};

enum class Confirmacion { Tab, Intro, Aceptar };

struct Tecleo {
    const char *nombre;
    double minima; // puntos de satisfacción de la función
    double maxima;
    char parametro; // 'C', 'K' o 'P'
    const char *tecleado;
    const char *confirmado; // lo que muestra la caja tras Intro, y al reabrir
    const char *alSalir;    // lo que muestra tras Tab, con dos decimales
    qint64 guardado;        // millonésimas en el archivo
};

// C va del menor al mayor punto; K de 0 a 1; P desde 0 y sin tope. Lo que se sale se lleva a
// la cota al confirmar; lo que está dentro queda como se tecleó (64,5 son 64500000
// millonésimas, exactas en binario como todas las de la tabla).
const Tecleo kTecleos[] = {
    {"C50", 20, 80, 'C', "50", "50", "50.00", 50000000},
    {"C64coma5", 20, 80, 'C', "64.5", "64.5", "64.50", 64500000},
    {"C2500", 1000, 5000, 'C', "2500", "2500", "2500.00", 2500000000},
    {"C35Decreciente", 80, 20, 'C', "35", "35", "35.00", 35000000},
    {"C5BajoLaCota", 20, 80, 'C', "5", "20", "20.00", 20000000},
    {"C500SobreLaCota", 20, 80, 'C', "500", "80", "80.00", 80000000},
    {"K0coma75", 20, 80, 'K', "0.75", "0.75", "0.75", 750000},
    {"K2SobreLaCota", 20, 80, 'K', "2", "1", "1.00", 1000000},
    {"P12coma5", 20, 80, 'P', "12.5", "12.5", "12.50", 12500000},
};

// Para que un fallo nombre la fila.
void PrintTo(const Tecleo &t, std::ostream *os) { *os << t.nombre; }

class ParametroTecleado : public ParametrosFuncion,
                          public ::testing::WithParamInterface<std::tuple<Tecleo, Confirmacion>> {
protected:
    QLineEdit *Caja(char parametro) const
    {
        return parametro == 'C' ? ventana->txtC : parametro == 'K' ? ventana->txtK : ventana->txtP;
    }
};

std::string NombreTecleo(const ::testing::TestParamInfo<std::tuple<Tecleo, Confirmacion>> &info)
{
    const char *modos[] = {"Tab", "Intro", "Aceptar"};
    return std::string(std::get<0>(info.param).nombre) + "_"
           + modos[static_cast<int>(std::get<1>(info.param))];
}

} // namespace

TEST_P(ParametroTecleado, SeGuardaLoTecleadoYLasCotasSeAplicanAlConfirmar)
{
    const auto &[caso, modo] = GetParam();
    ASSERT_NE(AbrirCon(ContinuaEntre(caso.minima, caso.maxima)), nullptr);
    servicios.mensajes.Olvidar();
    QLineEdit *caja = Caja(caso.parametro);
    TeclearViendo(caja, QString::fromLatin1(caso.tecleado));

    switch (modo) {
    case Confirmacion::Tab:
        QTest::keyClick(caja, Qt::Key_Tab);
        EXPECT_FALSE(caja->hasFocus());
        EXPECT_EQ(caja->text(), QString::fromLatin1(caso.alSalir));
        break;
    case Confirmacion::Intro:
        QTest::keyClick(caja, Qt::Key_Return);
        EXPECT_TRUE(caja->hasFocus());
        EXPECT_EQ(caja->text(), QString::fromLatin1(caso.confirmado));
        break;
    case Confirmacion::Aceptar:
        break;
    }

    const QByteArray guardado = AceptarGuardarYReabrir();
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
    const QByteArray linea = QByteArray("FUN_I1C1R1_") + caso.parametro + " = "
                             + QByteArray::number(caso.guardado) + "\r\n";
    EXPECT_TRUE(guardado.contains(linea)) << linea.toStdString();
    const DatosFuncionValor &f = FuncionDelModelo();
    const ValorOpcional &leido = caso.parametro == 'C' ? f.C : caso.parametro == 'K' ? f.K : f.P;
    EXPECT_EQ(Leidas(leido), caso.guardado);

    // Reabierto, el editor muestra lo que se confirmó.
    ASSERT_NE(AbrirEditores(), nullptr);
    EXPECT_EQ(Caja(caso.parametro)->text(), QString::fromLatin1(caso.confirmado));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tabla, ParametroTecleado,
                         ::testing::Combine(::testing::ValuesIn(kTecleos),
                                            ::testing::Values(Confirmacion::Tab, Confirmacion::Intro,
                                                              Confirmacion::Aceptar)),
                         NombreTecleo);

// Una flecha confirma lo tecleado antes de dar su paso: la del teclado y la de la propia caja
// parten del número tecleado, y la de otra caja deja confirmado lo que se tecleó en ésta.
// Con los puntos 20 y 80, el paso de C es 0,6 y el de K 0,01.
TEST_F(ParametrosFuncion, LaFlechaConfirmaLoTecleadoAntesDeDarSuPaso)
{
    ASSERT_NE(AbrirCon(ContinuaEntre(20, 80)), nullptr);
    servicios.mensajes.Olvidar();
    struct Caso {
        const char *nombre;
        std::function<void()> flecha;
        QString c; // lo que queda en C
        QString k; // y en K
    };
    const Caso casos[] = {
        {"tecla arriba en C", [&] { QTest::keyClick(ventana->txtC, Qt::Key_Up); }, QStringLiteral("65.10"),
         QStringLiteral("0.5")},
        {"flecha abajo de C", [&] { QTest::mouseClick(ventana->updC->cmdAbajo, Qt::LeftButton); },
         QStringLiteral("63.90"), QStringLiteral("0.5")},
        {"flecha arriba de K", [&] { QTest::mouseClick(ventana->updK->cmdArriba, Qt::LeftButton); },
         QStringLiteral("64.5"), QStringLiteral("0.51")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        TeclearViendo(ventana->txtC, QStringLiteral("64.5"));
        c.flecha();
        EXPECT_EQ((QStringList{ventana->txtC->text(), ventana->txtK->text()}), (QStringList{c.c, c.k}));
    }
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
}

// Sin puntos de satisfacción la gráfica no tiene datos y lo avisa una ventana. Mientras se
// teclea C no sale: la ventana se llevaría el foco a media cifra. Sale al confirmar.
TEST_F(ParametrosFuncion, ElAvisoDeLaGraficaSinDatosEsperaALaConfirmacion)
{
    ASSERT_NE(AbrirCon(FuncionNueva()), nullptr);
    principal->AvisarFuncionValor = true;
    int avisos = 0;
    auto *vigia = new QTimer(ventana);
    vigia->setInterval(5);
    QObject::connect(vigia, &QTimer::timeout, ventana, [&avisos] {
        auto *aviso = qobject_cast<frmAvisoFuncionValor *>(QApplication::activeModalWidget());
        if (!aviso)
            return;
        ++avisos;
        QTest::mouseClick(aviso->cmdAceptar, Qt::LeftButton);
    });
    vigia->start();

    TeclearViendo(ventana->txtC, QStringLiteral("50"));
    QApplication::processEvents();
    EXPECT_EQ(avisos, 0);
    QTest::keyClick(ventana->txtC, Qt::Key_Return);
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(ventana->txtC->text(), QStringLiteral("50"));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
}

namespace {

// Un punto de satisfacción leído del archivo como 4000004 millonésimas: 4,000004 por un millón
// da 4000003,9999999995 en doble precisión, así que el número que lo copie, guardado como
// tecleado, volvería una millonésima por debajo.
const qint64 kPunto = 4000004;

struct Copia {
    const char *nombre;
    qint64 minima; // puntos leídos, en millonésimas
    qint64 maxima;
    qint64 c;                // C leído
    const char *tecleadoEnC; // nulo: sólo se entra y se sale de la caja
};

} // namespace

// C recortado al punto de satisfacción (al abrir, o al confirmar lo tecleado) se muestra como el
// punto y se guarda con sus millonésimas.
TEST_F(ParametrosFuncion, CRecortadoAUnPuntoLeidoSeGuardaComoElPunto)
{
    const Copia casos[] = {
        {"creciente, C por debajo", kPunto, 10000000, 3000000, nullptr},
        {"decreciente, C por debajo", 10000000, kPunto, 3000000, nullptr},
        {"creciente, C tecleado por debajo", kPunto, 10000000, 5000000, "1"},
    };
    for (const Copia &c : casos) {
        SCOPED_TRACE(c.nombre);
        DatosFuncionValor f = ContinuaEntre(0, 0);
        f.ReferenciaMinima = ValorOpcional::DeMillonesimas(c.minima);
        f.ReferenciaMaxima = ValorOpcional::DeMillonesimas(c.maxima);
        f.C = ValorOpcional::DeMillonesimas(c.c);
        ASSERT_NE(AbrirCon(ComoEnArchivo(f, carpeta.Raiz())), nullptr);
        servicios.mensajes.Olvidar();
        QTest::mouseClick(ventana->txtC, Qt::LeftButton);
        if (c.tecleadoEnC)
            TeclearViendo(ventana->txtC, QString::fromLatin1(c.tecleadoEnC));
        QTest::keyClick(ventana->txtC, Qt::Key_Tab);
        EXPECT_EQ(ventana->txtC->text(), QStringLiteral("4.000004"));

        const QByteArray guardado = AceptarGuardarYReabrir();
        EXPECT_TRUE(guardado.contains("FUN_I1C1R1_C = 4000004\r\n"));
        const DatosFuncionValor &leida = FuncionDelModelo();
        EXPECT_EQ((QList<qint64>{Leidas(leida.ReferenciaMinima), Leidas(leida.ReferenciaMaxima), Leidas(leida.C)}),
                  (QList<qint64>{c.minima, c.maxima, kPunto}));
        EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
    }
}

// El punto de una escalón que pasa a ser el extremo cerrado de un intervalo leído se guarda con
// las millonésimas del extremo. Intervalos [0,1) → 0, [1,4,000004] → 1 y (4,000004,10] → 0,5,
// con los puntos leídos 0 y 10: al cambiar el último valor a 0,25 los puntos se derivan de
// nuevo; la función sube, y el de máxima sale del final cerrado del intervalo de valor 1.
TEST_F(ParametrosFuncion, PuntoDeEscalonTomadoDeUnExtremoLeidoSeGuardaComoElExtremo)
{
    DatosFuncionValor f;
    f.Tipo = fEscalon;
    f.Unidad = QStringLiteral("m");
    f.LimiteInferior = ValorOpcional::DeTextoLeido(QStringLiteral("<0"), 0);
    f.LimiteSuperior = ValorOpcional::DeTextoLeido(QStringLiteral(">10"), 10000000);
    f.ReferenciaMinima = ValorOpcional::DeMillonesimas(0);
    f.ReferenciaMaxima = ValorOpcional::DeMillonesimas(10000000);
    f.Intervalos.Dimensionar(3);
    const auto extremo = [](const char *signo, qint64 m, const char *numero) {
        return ValorOpcional::DeTextoLeido(QString::fromLatin1(signo) + QString::fromLatin1(numero), m);
    };
    f.Intervalos[1] = {extremo("=", 0, "0"), extremo("<", 1000000, "1"), ValorOpcional::DeMillonesimas(0)};
    f.Intervalos[2] = {extremo("=", 1000000, "1"), extremo("=", kPunto, "4.000004"),
                       ValorOpcional::DeMillonesimas(1000000)};
    f.Intervalos[3] = {extremo(">", kPunto, "4.000004"), extremo("=", 10000000, "10"),
                       ValorOpcional::DeMillonesimas(500000)};
    ASSERT_NE(AbrirCon(ComoEnArchivo(f, carpeta.Raiz())), nullptr);
    servicios.mensajes.Olvidar();

    QTableWidget *g = ventana->grdIntervalos;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(2, 3)).center());
    ASSERT_FALSE(ventana->txtValor->isHidden());
    QTest::keyClicks(ventana->txtValor, QStringLiteral("0.25"));
    QTest::keyClick(ventana->txtValor, Qt::Key_Return);
    EXPECT_EQ((QStringList{ventana->txtMinRef->text(), ventana->txtMaxRef->text()}),
              (QStringList{QStringLiteral("0"), QStringLiteral("4.000004")}));

    const QByteArray guardado = AceptarGuardarYReabrir();
    EXPECT_TRUE(guardado.contains("FUN_I1C1R1_RMX = 4000004\r\n"));
    const DatosFuncionValor &leida = FuncionDelModelo();
    EXPECT_EQ((QList<qint64>{Leidas(leida.ReferenciaMinima), Leidas(leida.ReferenciaMaxima),
                             Leidas(leida.Intervalos[2].Hasta), Leidas(leida.Intervalos[3].Valor)}),
              (QList<qint64>{0, kPunto, kPunto, 250000}));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
}
