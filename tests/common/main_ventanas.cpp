#include "shell/Arranque.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// QTRY_VERIFY y QTRY_COMPARE cuentan su fallo a QtTest, no a GoogleTest, y salen de la función
// sin más: sin este vigía, una espera agotada dejaba la prueba por buena. Da por fallida la prueba
// en que QtTest anotó un fallo. QtTest no olvida el primero, de modo que los siguientes del mismo
// ejecutable ya no se distinguen; el ejecutable, en todo caso, ya falla.
class VigiaQtTest final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { m_fallabaAlEmpezar = QTest::currentTestFailed(); }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        if (!m_fallabaAlEmpezar && QTest::currentTestFailed())
            ADD_FAILURE() << "Una comprobación de QtTest (QTRY_VERIFY, QTRY_COMPARE...) falló: se agotó su espera";
    }

    bool m_fallabaAlEmpezar = false;
};

} // namespace

int main(int argc, char *argv[])
{
#ifdef TRAZALVO_PANTALLA_PRUEBA
    // Una pantalla de tamaño dado ("1024x600"): las pruebas de disposición se pasan también en
    // una pantalla pequeña.
    const QString medida = QStringLiteral(TRAZALVO_PANTALLA_PRUEBA);
    const QString ancho = medida.section(u'x', 0, 0);
    const QString alto = medida.section(u'x', 1, 1);
    const QString ruta = QDir::temp().filePath(QStringLiteral("trazalvo-pantalla-%1-%2.json")
                                                   .arg(medida)
                                                   .arg(QCoreApplication::applicationPid()));
    QFile configuracion(ruta);
    if (!configuracion.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 2;
    configuracion.write(QStringLiteral(
                            "{\"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": true,"
                            " \"screens\": [{\"name\": \"pantalla\", \"x\": 0, \"y\": 0,"
                            " \"width\": %1, \"height\": %2, \"logicalDpi\": 96,"
                            " \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                            .arg(ancho, alto)
                            .toUtf8());
    configuracion.close();
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(ruta).toLocal8Bit());
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // La aplicación del programa, no una QApplication sin más: las pruebas corren como él.
    const std::unique_ptr<QApplication> aplicacion = CrearAplicacion(argc, argv);
#ifdef TRAZALVO_PANTALLA_PRUEBA
    QFile::remove(ruta);
#endif
    QCoreApplication::setOrganizationName(QStringLiteral("Orvex"));
    QCoreApplication::setApplicationName(QStringLiteral("Trazalvo"));
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new VigiaQtTest);
    return RUN_ALL_TESTS();
}
