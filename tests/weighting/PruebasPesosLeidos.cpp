// Aceptar el editor de pesos sin cambiar ninguna celda devuelve al archivo las filas de la
// matriz, los puntos y los pesos que trajo, con sus millonésimas; lo que se cambia se guarda como
// se tecleó.
#include "ApoyoVentanas.h"
#include "CarpetaTemporal.h"
#include "ServiciosGuionados.h"

#include "model/ArchivoModelo.h"
#include "model/Cifrado.h"
#include "shell/ComandosModelo.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"
#include "weighting/CasillaValor.h"
#include "weighting/RejillaPesos.h"
#include "weighting/frmConsistencia.h"
#include "weighting/frmPesos.h"
#include "weighting/frmPonderacion.h"

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using R = Mensajes::Respuesta;

// El grupo de los cuatro indicadores del criterio se pondera por puntos directos: 1,000001 para
// los tres primeros y 3,000003 para el cuarto, con pesos guardados 16,666667 y 50. Las filas de
// la matriz y los puntos son millonésimas que el producto por un millón en doble precisión deja
// justo por debajo del entero (2000005 da 2000004,9999999995), y el peso calculado de los tres
// primeros, 1,000001 / 6,000006 · 100 = 16,6666666666..., se escribiría 16666666.
const char *const kFixture = "modelo/millonesimas_editores.zvm";

class PesosLeidos : public PruebaVentanasLimpia {
protected:
    void SetUp() override
    {
        QString ruta = DatoPrueba(QString::fromLatin1(kFixture));
        original = Plano(ruta);
        const QByteArray cambiado = CambiarLeido(original);
        if (cambiado != original) {
            original = cambiado;
            ruta = carpeta.Raiz() + QStringLiteral("/leido.zvm");
            EscribirBytes(ruta, CodificarTexto(original));
        }
        ASSERT_NO_FATAL_FAILURE(AbrirComoElPrograma(ruta));
        principal = std::make_unique<frmPrincipal>();
        NavegacionPrincipal::Instalar(principal.get());
        principal->resize(1100, 800);
        principal->show();
        principal->pctPrincipal->show();
        principal->Etapa = QStringLiteral("Resumen");
        vista = frmPonderacion::Abrir();
        QApplication::processEvents();
        ASSERT_NE(vista, nullptr);
    }
    void TearDown() override
    {
        principal->mdiArea->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(servicios.mensajes.RespuestasPendientes(), 0);
    }

    // Lo que una prueba cambia en el archivo antes de abrirlo.
    virtual QByteArray CambiarLeido(const QByteArray &texto) { return texto; }

    // Doble clic sobre el primer indicador de la vista de ponderación: el editor de pesos de su
    // grupo, sobre el que corre el guion.
    void EditarIndicadores(const std::function<void(frmPesos *)> &guion)
    {
        bool ejecutado = false;
        QTimer::singleShot(0, vista, [&ejecutado, guion] {
            auto *pesos = qobject_cast<frmPesos *>(QApplication::activeModalWidget());
            ASSERT_NE(pesos, nullptr);
            ejecutado = true;
            guion(pesos);
            if (pesos->isVisible())
                pesos->done(QDialog::Rejected);
        });
        QTableView *g = vista->grdRequerimientos;
        const QModelIndex i = g->model()->index(0, 3);
        g->scrollTo(i);
        const QPoint p = g->visualRect(i).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
        EXPECT_TRUE(ejecutado);
        EXPECT_TRUE(vista->PesosActualizados);
    }

    // Clic en la celda, Intro si la casilla no se abrió con el clic (en la matriz), y con la
    // casilla sobre el texto de la celda, Intro, con lo escrito antes si hay algo.
    static void Confirmar(frmPesos *v, RejillaPesos *g, int fila, int columna, const QString &texto = {})
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(fila, columna)).center());
        if (v->txtValor->isHidden())
            QTest::keyClick(g, Qt::Key_Return);
        ASSERT_FALSE(v->txtValor->isHidden());
        if (!texto.isEmpty())
            QTest::keyClicks(v->txtValor, texto);
        QTest::keyClick(v->txtValor, Qt::Key_Return);
    }

    QByteArray Guardar()
    {
        const QString ruta = carpeta.Raiz() + QStringLiteral("/guardado.zvm");
        Modelo.RutaArchivo = ruta;
        principal->mnuGuardar->trigger();
        return Plano(ruta);
    }

public:
    static QByteArray Cambiar(QByteArray texto, std::initializer_list<std::pair<const char *, const char *>> cambios)
    {
        for (const auto &[antes, despues] : cambios) {
            EXPECT_TRUE(texto.contains(antes)) << antes;
            texto.replace(antes, despues);
        }
        return texto;
    }

protected:
    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba servicios;
    std::unique_ptr<frmPrincipal> principal;
    frmPonderacion *vista = nullptr;
    QByteArray original;
};

} // namespace

// Sin cambiar nada (abrir la casilla de un punto y confirmarla como se ve, "1.00", no es un
// cambio), el archivo guardado es el leído, byte a byte.
TEST_F(PesosLeidos, AceptarLosPuntosSinCambiosDevuelveLoLeido)
{
    ASSERT_TRUE(original.contains("REQ_I1C1R1_PSO = 16666667\r\nREQ_I1C1R1_STY1 = 1000000\r\n"));
    EditarIndicadores([](frmPesos *v) {
        ASSERT_TRUE(v->optDirecto->isChecked());
        Confirmar(v, v->grdDirecto, 1, 1);
        EXPECT_EQ(v->grdDirecto->Texto(1, 1), QStringLiteral("1.00"));
        QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
    });
    const QByteArray guardado = Guardar();
    EXPECT_EQ(guardado, original) << PrimeraDiferencia(guardado, original);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
}

// Por matriz: confirmar dos celdas como se ven ("2.00" es 2,000005 y su espejo 0,500002) no las
// cambia. Los pesos pasan a ser los de la matriz, y el método, 0; las filas vuelven como se leyeron.
TEST_F(PesosLeidos, AceptarLaMatrizSinCambiosDevuelveSusFilas)
{
    EditarIndicadores([this](frmPesos *v) {
        QTest::mouseClick(v->optSaaty, Qt::LeftButton, {}, QPoint(6, v->optSaaty->height() / 2));
        Confirmar(v, v->grdSaaty, 1, 2);
        Confirmar(v, v->grdSaaty, 4, 1);
        EXPECT_EQ(v->grdSaaty->Texto(1, 2), QStringLiteral("2.00"));
        servicios.mensajes.Responder(R::No);
        QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
    });
    const auto sinPesos = [](const QByteArray &texto) {
        QByteArray r;
        for (const QByteArray &linea : texto.split('\n'))
            if (!linea.startsWith("REQ_I") || !linea.contains("_PSO = "))
                r += linea + '\n';
        return r;
    };
    const QByteArray esperado = sinPesos(Cambiar(original, {{"REQ_I1C1R1_CAL = 1\r\n", "REQ_I1C1R1_CAL = 0\r\n"},
                                                            {"REQ_I2C1R1_CAL = 1\r\n", "REQ_I2C1R1_CAL = 0\r\n"},
                                                            {"REQ_I3C1R1_CAL = 1\r\n", "REQ_I3C1R1_CAL = 0\r\n"},
                                                            {"REQ_I4C1R1_CAL = 1\r\n", "REQ_I4C1R1_CAL = 0\r\n"}}));
    const QByteArray guardado = sinPesos(Guardar());
    EXPECT_EQ(guardado, esperado) << PrimeraDiferencia(guardado, esperado);
}

// Un punto cambiado se guarda como se tecleó (2, 2000000) y los pesos se calculan de nuevo:
// 1,000001 / 5,000003 · 100 = 20,0000079999952 (20000007) para los tres primeros y
// 2 / 5,000003 · 100 = 39,99997600001 (39999976) para el cuarto. Los otros puntos y las filas de
// la matriz vuelven como se leyeron.
TEST_F(PesosLeidos, UnPuntoCambiadoSeGuardaComoSeTecleoYElRestoComoSeLeyo)
{
    EditarIndicadores([](frmPesos *v) {
        Confirmar(v, v->grdDirecto, 4, 1, QStringLiteral("2"));
        EXPECT_EQ(v->grdDirecto->Texto(4, 1), QStringLiteral("2.00"));
        QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
    });
    const QByteArray esperado = Cambiar(original, {{"REQ_I1C1R1_PSO = 16666667\r\n", "REQ_I1C1R1_PSO = 20000007\r\n"},
                                                   {"REQ_I2C1R1_PSO = 16666667\r\n", "REQ_I2C1R1_PSO = 20000007\r\n"},
                                                   {"REQ_I3C1R1_PSO = 16666667\r\n", "REQ_I3C1R1_PSO = 20000007\r\n"},
                                                   {"REQ_I4C1R1_PSO = 50000000\r\n", "REQ_I4C1R1_PSO = 39999976\r\n"},
                                                   {"REQ_I4C1R1_DIR = 3000003\r\n", "REQ_I4C1R1_DIR = 2000000\r\n"}});
    const QByteArray guardado = Guardar();
    EXPECT_EQ(guardado, esperado) << PrimeraDiferencia(guardado, esperado);
}

namespace {

// Puntos 1, 1, 1 y 2 con pesos guardados que se ven como los que dan (20.00 y 40.00) pero no lo
// son: 20,004 tres veces y 39,988, que suman 100.
class PesosQueLosPuntosNoDan : public PesosLeidos {
protected:
    QByteArray CambiarLeido(const QByteArray &texto) override
    {
        return Cambiar(texto, {{"REQ_I1C1R1_PSO = 16666667\r\n", "REQ_I1C1R1_PSO = 20004000\r\n"},
                               {"REQ_I2C1R1_PSO = 16666667\r\n", "REQ_I2C1R1_PSO = 20004000\r\n"},
                               {"REQ_I3C1R1_PSO = 16666667\r\n", "REQ_I3C1R1_PSO = 20004000\r\n"},
                               {"REQ_I4C1R1_PSO = 50000000\r\n", "REQ_I4C1R1_PSO = 39988000\r\n"},
                               {"REQ_I1C1R1_DIR = 1000001\r\n", "REQ_I1C1R1_DIR = 1000000\r\n"},
                               {"REQ_I2C1R1_DIR = 1000001\r\n", "REQ_I2C1R1_DIR = 1000000\r\n"},
                               {"REQ_I3C1R1_DIR = 1000001\r\n", "REQ_I3C1R1_DIR = 1000000\r\n"},
                               {"REQ_I4C1R1_DIR = 3000003\r\n", "REQ_I4C1R1_DIR = 2000000\r\n"}});
    }
};

// La línea de una clave en un texto de archivo, sin su fin; vacía si no está.
QByteArray Linea(const QByteArray &texto, const QByteArray &clave)
{
    for (const QByteArray &linea : texto.split('\n'))
        if (linea.startsWith(clave + " = "))
            return linea.trimmed();
    return {};
}

} // namespace

// "Aceptar" sin cambios guarda el grupo entero con los pesos de sus puntos, 1/5 y 2/5 de 100: ni
// un peso viejo que sólo se ve igual ni una mezcla que sume 100,008. Al volver a abrirlo, los
// cuatro suman 100.
TEST_F(PesosQueLosPuntosNoDan, AceptarSinCambiosGuardaElGrupoCalculadoEntero)
{
    EditarIndicadores([](frmPesos *v) {
        ASSERT_TRUE(v->optDirecto->isChecked());
        EXPECT_EQ(v->grdDirecto->Texto(1, 2), QStringLiteral("20.00"));
        QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
    });
    const QByteArray guardado = Guardar();
    const QByteArray esperado = Cambiar(original, {{"REQ_I1C1R1_PSO = 20004000\r\n", "REQ_I1C1R1_PSO = 20000000\r\n"},
                                                   {"REQ_I2C1R1_PSO = 20004000\r\n", "REQ_I2C1R1_PSO = 20000000\r\n"},
                                                   {"REQ_I3C1R1_PSO = 20004000\r\n", "REQ_I3C1R1_PSO = 20000000\r\n"},
                                                   {"REQ_I4C1R1_PSO = 39988000\r\n", "REQ_I4C1R1_PSO = 40000000\r\n"}});
    EXPECT_EQ(guardado, esperado) << PrimeraDiferencia(guardado, esperado);

    DatosModelo releido = ComandosModelo::ModeloParaLeer();
    ASSERT_EQ(CargarModelo(releido, Modelo.RutaArchivo), ResultadoCarga::Correcto);
    QStringList pesos;
    for (int i = 1; i <= 4; ++i)
        pesos << releido.Requerimientos[1].Criterios[1].Indicadores[i].Peso.Texto();
    EXPECT_EQ(pesos, QStringList({"20", "20", "20", "40"}));
}

// Primera fila 1, 1000000, 0,9999999995, 1: la celda (2, 3) de la matriz consistente es
// 0,9999999995 / 1000000 = 9,999999995e-7, y su espejo 1000000,0005; los dos se apartan del
// intervalo sólo por el redondeo y se adoptan como sus extremos. El archivo guarda millonésimas
// hacia abajo: 1 y 1000000000000, nunca 0 ni más de un millón.
TEST_F(PesosLeidos, LaMatrizConsistenteAdoptadaNoSeGuardaFueraDelIntervalo)
{
    EditarIndicadores([this](frmPesos *v) {
        QTest::mouseClick(v->optSaaty, Qt::LeftButton, {}, QPoint(6, v->optSaaty->height() / 2));
        for (const auto &[columna, texto] : {std::pair{2, "1000000"}, {3, "0.9999999995"}, {4, "1"}}) {
            QTest::mouseClick(v->grdSaaty->viewport(), Qt::LeftButton, {},
                              v->grdSaaty->visualItemRect(v->grdSaaty->item(1, columna)).center());
            QTest::keyClicks(v->grdSaaty, QString::fromLatin1(texto).left(1));
            ASSERT_FALSE(v->txtValor->isHidden());
            QTest::keyClicks(v->txtValor, QString::fromLatin1(texto).mid(1));
            QTest::keyClick(v->txtValor, Qt::Key_Return);
        }
        ASSERT_EQ(v->grdSaaty->Texto(1, 2), QStringLiteral("1000000.00"));
        servicios.mensajes.Responder(R::Si);
        QTimer::singleShot(0, v, [] {
            auto *c = qobject_cast<frmConsistencia *>(QApplication::activeModalWidget());
            ASSERT_NE(c, nullptr);
            QTest::mouseClick(c->cmdAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(v->cmdConsistencia, Qt::LeftButton);
        ASSERT_EQ(v->lblCR->text(), QStringLiteral("0.00"));
        QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
    });
    const QByteArray guardado = Guardar();
    // Fila i: 1/a(1,i) en la columna 1 y a(1,j)/a(1,i) en las demás, con a(1,·) = 1, 1000000,
    // 0,9999999995, 1, en millonésimas hacia abajo.
    const QList<QList<QByteArray>> filas = {
        {"1000000", "1000000000000", "999999", "1000000"},
        {"1", "1000000", "1", "1"},
        {"1000000", "1000000000000", "1000000", "1000000"},
        {"1000000", "1000000000000", "999999", "1000000"},
    };
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 4; ++j) {
            const QByteArray clave = "REQ_I" + QByteArray::number(i) + "C1R1_STY" + QByteArray::number(j);
            EXPECT_EQ(Linea(guardado, clave).toStdString(), (clave + " = " + filas[i - 1][j - 1]).toStdString());
        }
    }

    DatosModelo releido = ComandosModelo::ModeloParaLeer();
    ASSERT_EQ(CargarModelo(releido, Modelo.RutaArchivo), ResultadoCarga::Correcto);
    EXPECT_EQ(releido.Requerimientos[1].Criterios[1].Indicadores[2].FilaSaaty[3].Numero(), 0.000001);
    EXPECT_EQ(releido.Requerimientos[1].Criterios[1].Indicadores[3].FilaSaaty[2].Numero(), 1000000.0);
}
