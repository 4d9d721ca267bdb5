// Aceptar el editor de funciones sin cambiar nada devuelve al archivo los números que trajo, con
// sus millonésimas; lo que se cambia se guarda como se tecleó.
#include "ApoyoEditorFuncion.h"

#include "model/Cifrado.h"
#include "shell/ComandosModelo.h"
#include "shell/RegistroVentanas.h"
#include "valuefunctions/ControlesFuncionValor.h"
#include "valuefunctions/PanelOptativos.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QPointer>
#include <QTreeWidget>

namespace {

using R = Mensajes::Respuesta;

// El modelo de prueba tiene cuatro indicadores (continua, escalonada, con un optativo continuo y
// de puntuación) cuyos límites, puntos, C, K, P y extremos y valores de intervalo son millonésimas
// que el producto por un millón en doble precisión deja justo por debajo del entero: 4000004
// da 4000003,9999999995, y escrito como tecleado volvería como 4000003.
const char *const kFixture = "modelo/millonesimas_editores.zvm";

class ValoresLeidosFuncion : public EditorFuncion {
protected:
    void SetUp() override
    {
        EditorFuncion::SetUp();
        original = Plano(DatoPrueba(QString::fromLatin1(kFixture)));
        ASSERT_NO_FATAL_FAILURE(AbrirComoElPrograma(DatoPrueba(QString::fromLatin1(kFixture))));
        requerimientos = frmRequerimientos::Abrir();
        ASSERT_NE(requerimientos, nullptr);
        QApplication::processEvents();
    }

    void Aceptar()
    {
        Clic(ventana->cmdAceptar);
        EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
        ventana = nullptr;
    }

    // Acepta el editor de requerimientos, guarda el modelo y devuelve el archivo en claro.
    QByteArray AceptarYGuardar()
    {
        Clic(requerimientos->cmdAceptar);
        const QString ruta = carpeta.Raiz() + QStringLiteral("/guardado.zvm");
        Modelo.RutaArchivo = ruta;
        principal->mnuGuardar->trigger();
        return Plano(ruta);
    }

    QByteArray original;
};

} // namespace

// Se abre y se acepta la función de cada indicador (y, en el optativo, también la segunda ventana
// sobre su función) sin tocar nada: el archivo guardado es el leído, byte a byte.
TEST_F(ValoresLeidosFuncion, AceptarSinCambiosDevuelveLoLeido)
{
    ASSERT_TRUE(original.contains("FUN_I1C1R1_C = 4000004\r\n"));
    for (const char *indicador : {"Continua", "Escalonada", "Puntuada"}) {
        SCOPED_TRACE(indicador);
        ASSERT_NE(PulsarFuncion(QString::fromLatin1(indicador)), nullptr);
        Aceptar();
    }

    ASSERT_NE(PulsarFuncion(QStringLiteral("Optativa")), nullptr);
    frmFuncionValor *primera = ventana;
    // Doble clic en la miniatura del optativo: la segunda ventana, con su función, que se acepta
    // sin más.
    QTableWidget *g = primera->panelOptativos->grdOptativos;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 0)).center());
    QTest::keyClick(primera->panelOptativos->txtValorOpt, Qt::Key_Escape);
    QTest::mouseDClick(primera->panelOptativos->pctGraficaOptativos, Qt::LeftButton);
    QPointer<frmFuncionValor> segunda;
    for (frmFuncionValor *v : primera->findChildren<frmFuncionValor *>())
        if (v->FVOptativos && v->isVisible())
            segunda = v;
    ASSERT_FALSE(segunda.isNull());
    ventana = segunda;
    QApplication::setActiveWindow(segunda);
    QApplication::processEvents();
    Clic(segunda->cmdAceptar);
    QTRY_VERIFY(segunda.isNull());
    ventana = primera;
    QApplication::setActiveWindow(primera);
    QApplication::processEvents();
    Aceptar();

    const QByteArray guardado = AceptarYGuardar();
    EXPECT_EQ(guardado, original) << PrimeraDiferencia(guardado, original);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
}

// Lo que sí se cambia se guarda como se tecleó (K = 0,25 son 250000 millonésimas, y el valor
// 0,75 de un intervalo, 750000); el resto de la misma función vuelve como se leyó.
TEST_F(ValoresLeidosFuncion, LoCambiadoSeGuardaComoSeTecleoYElRestoComoSeLeyo)
{
    ASSERT_NE(PulsarFuncion(QStringLiteral("Continua")), nullptr);
    EscribirYSalir(ventana->txtK, QStringLiteral("0.25"));
    Aceptar();

    ASSERT_NE(PulsarFuncion(QStringLiteral("Escalonada")), nullptr);
    // El valor del segundo intervalo pasa de 0,500002 a 0,75.
    QTableWidget *g = ventana->grdIntervalos;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 3)).center());
    ASSERT_FALSE(ventana->txtValor->isHidden());
    ventana->txtValor->selectAll();
    QTest::keyClick(ventana->txtValor, Qt::Key_Delete);
    QTest::keyClicks(ventana->txtValor, QStringLiteral("0.75"));
    QTest::keyClick(ventana->txtValor, Qt::Key_Return);
    Aceptar();

    QByteArray esperado = original;
    for (const auto &[antes, despues] :
         {std::pair{"FUN_I1C1R1_K = 500002\r\n", "FUN_I1C1R1_K = 250000\r\n"},
          std::pair{"FUN_I2C1R1_ESC2_VAL = 500002\r\n", "FUN_I2C1R1_ESC2_VAL = 750000\r\n"}}) {
        ASSERT_TRUE(esperado.contains(antes)) << antes;
        esperado.replace(antes, despues);
    }
    const QByteArray guardado = AceptarYGuardar();
    EXPECT_EQ(guardado, esperado) << PrimeraDiferencia(guardado, esperado);
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
}

// Una función leída de un archivo y exportada sin tocar lleva a la plantilla las millonésimas que
// se leyeron (C = 4000004, no 4000003); cargada en otro indicador y aceptada, las lleva al modelo
// aunque el indicador tuviera otros números.
TEST_F(ValoresLeidosFuncion, LaPlantillaLlevaYTraeLasMillonesimasLeidas)
{
    ASSERT_NE(PulsarFuncion(QStringLiteral("Continua")), nullptr);
    const QString plantilla = carpeta.Raiz() + QStringLiteral("/continua.fva");
    servicios.dialogos.Responder(plantilla);
    Clic(ventana->cmdGuardar);
    // La plantilla es el bloque de la función del modelo sin su identificador.
    const qsizetype inicio = original.indexOf("*****FUNCION VALOR I1C1R1*****");
    const qsizetype fin = original.indexOf("REQ_I2C1R1_NOM");
    ASSERT_GT(fin, inicio);
    QByteArray esperada = original.mid(inicio, fin - inicio);
    esperada.replace("I1C1R1", "");
    ASSERT_TRUE(esperada.contains("FUN__C = 4000004\r\nFUN__K = 500002\r\nFUN__P = 2000034\r\n"));
    const QByteArray exportada = Plano(plantilla);
    EXPECT_EQ(exportada, esperada) << PrimeraDiferencia(exportada, esperada);
    Aceptar();

    // El indicador de puntuación (C = 4000011, K = 500010, P = 2000040) carga la plantilla.
    ASSERT_NE(PulsarFuncion(QStringLiteral("Puntuada")), nullptr);
    servicios.dialogos.Responder(plantilla);
    Clic(ventana->cmdCargar);
    EXPECT_EQ(ventana->cbbTipoFuncionPrimaria->currentText(), QStringLiteral("Continua"));
    Aceptar();
    QByteArray esperado = original;
    const qsizetype tipo = esperado.indexOf("FUN_I4C1R1_TIP = fPuntuacion\r\n");
    const qsizetype final = esperado.indexOf("REQ_C1R1_NUMS");
    ASSERT_GT(final, tipo);
    ASSERT_GE(tipo, 0);
    esperado.replace(tipo, final - tipo,
                     "FUN_I4C1R1_TIP = fContinua\r\nFUN_I4C1R1_C = 4000004\r\nFUN_I4C1R1_K = 500002\r\n"
                     "FUN_I4C1R1_P = 2000034\r\n");
    const QByteArray guardado = AceptarYGuardar();
    EXPECT_EQ(guardado, esperado) << PrimeraDiferencia(guardado, esperado);

    // Reabierto, la función del indicador es la de la plantilla, campo a campo.
    DatosFuncionValor leida;
    ASSERT_TRUE(CargarFuncionValor(leida, plantilla));
    const QString guardadoEn = Modelo.RutaArchivo;
    AbrirComoElPrograma(guardadoEn);
    EXPECT_EQ(CamposFuncion(Modelo.Requerimientos[1].Criterios[1].Indicadores[4].FuncionValor),
              CamposFuncion(leida));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty()) << Textos().join(u'|').toStdString();
}
