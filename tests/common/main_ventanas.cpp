#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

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
    QApplication aplicacion(argc, argv);
#ifdef TRAZALVO_PANTALLA_PRUEBA
    QFile::remove(ruta);
#endif
    QCoreApplication::setOrganizationName(QStringLiteral("Orvex"));
    QCoreApplication::setApplicationName(QStringLiteral("Trazalvo"));
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
