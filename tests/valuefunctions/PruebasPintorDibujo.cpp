#include "CarpetaTemporal.h"
#include "ServiciosGuionados.h"
#include "platform/EstadoVectorial.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"
#include "valuefunctions/DibujoFuncion.h"
#include "valuefunctions/PintorDibujo.h"
#include "valuefunctions/frmAvisoFuncionValor.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>

#include <gtest/gtest.h>

namespace {

const QColor kAzul(0, 0, 255);
const QColor kNegro(0, 0, 0);
const QColor kBlanco(255, 255, 255);

ValorOpcional N(double n) { return ValorOpcional::DeNumero(n); }

struct Forma {
    const char *nombre;
    double C, K, P;
    double v50, v75; // V a 50 (calculado a mano en las pruebas de la curva) y a 75
};

// Las cuatro formas predefinidas sobre 0 → 100. V(75) = B·(1 − e^(−K·(75/S)^P)), con los B de las
// pruebas de la curva: lineal 10,508332·(1 − e^−0,075) = 10,508332·0,0722565 = 0,7592954;
// convexa 1,2590346·(1 − e^−1,3693064) = 1,2590346·0,7457167 = 0,9388832;
// cóncava 1,6675156·(1 − e^−0,2172589) = 1,6675156·0,1952784 = 0,3256298;
// forma S 1,0186574·(1 − e^−1,6875) = 1,0186574·0,8150186 = 0,8302247.
const Forma kFormas[] = {
    {"lineal", 10, 0.01, 1, 0.5124974, 0.7592954},
    {"convexa", 10, 0.5, 0.5, 0.8474286, 0.9388832},
    {"concava", 80, 0.3, 5, 0.0470320, 0.3256298},
    {"formaS", 50, 0.5, 3, 0.4008104, 0.8302247},
};

// Imagen de 416 × 220 para una función del informe de 0 a 100: m = 2, así que x va de −2 a 102
// (4 píxeles por unidad) e y de 1,05 a −0,05 (200 píxeles por unidad).
constexpr int kAncho = 416;
constexpr int kAlto = 220;
int Columna(double x) { return static_cast<int>(std::floor((x + 2.0) * 4.0)); }
int Fila(double y) { return static_cast<int>(std::floor((1.05 - y) * 200.0)); }

// Si hay un píxel del color dado en la columna, a dos píxeles o menos de la fila.
bool HayColorCerca(const QImage &imagen, int columna, int fila, const QColor &color)
{
    for (int dy = -2; dy <= 2; ++dy) {
        const int f = fila + dy;
        if (f >= 0 && f < imagen.height() && imagen.pixelColor(columna, f) == color)
            return true;
    }
    return false;
}

TEST(PintorDibujo, FormasPredefinidasPintadasEnPng)
{
    CarpetaProgramaTemporal carpeta;
    for (const Forma &forma : kFormas) {
        SCOPED_TRACE(forma.nombre);
        DatosFuncionValor f;
        f.Tipo = fContinua;
        f.ReferenciaMinima = N(0);
        f.ReferenciaMaxima = N(100);
        f.C = N(forma.C);
        f.K = N(forma.K);
        f.P = N(forma.P);
        const QString ruta = QDir(carpeta.Raiz()).filePath(QString::fromLatin1(forma.nombre) + QStringLiteral(".png"));
        ASSERT_TRUE(ImagenDeDibujo(DibujarInforme(f), QSize(kAncho, kAlto)).save(ruta));
        const QImage png(ruta);
        ASSERT_EQ(png.size(), QSize(kAncho, kAlto));

        // La curva, azul, a la altura de V(x).
        EXPECT_TRUE(HayColorCerca(png, Columna(50), Fila(forma.v50), kAzul));
        EXPECT_TRUE(HayColorCerca(png, Columna(75), Fila(forma.v75), kAzul));
        // Lejos de la curva no hay azul.
        EXPECT_FALSE(HayColorCerca(png, Columna(50), Fila(forma.v50 > 0.5 ? 0.1 : 0.9), kAzul));
        // Los ejes, negros: el x en V = 0 y el y en x = 0.
        EXPECT_EQ(png.pixelColor(Columna(60), Fila(0)), kNegro);
        EXPECT_EQ(png.pixelColor(Columna(0), Fila(0.5)), kNegro);
        // La referencia horizontal en V = 1 y el fondo blanco fuera de todo.
        EXPECT_TRUE(HayColorCerca(png, Columna(40), Fila(1), kNegro));
        EXPECT_EQ(png.pixelColor(Columna(101), Fila(0.5)), kBlanco);
    }
}

TEST(PintorDibujo, ElEscalonDelEjemploYElBlanco)
{
    DatosFuncionValor f;
    f.Tipo = fEscalon;
    f.LimiteInferior = ValorOpcional::DeTexto(QStringLiteral("=0"));
    f.LimiteSuperior = ValorOpcional::DeTexto(QStringLiteral("=100"));
    f.Intervalos.Dimensionar(2);
    f.Intervalos[1] = {ValorOpcional::DeTexto(QStringLiteral("=0")), ValorOpcional::DeTexto(QStringLiteral("<50")), N(0.5)};
    f.Intervalos[2] = {ValorOpcional::DeTexto(QStringLiteral("=50")), ValorOpcional::DeTexto(QStringLiteral("=100")), N(1)};
    const QImage imagen = ImagenDeDibujo(DibujarInforme(f), QSize(kAncho, kAlto));
    EXPECT_TRUE(HayColorCerca(imagen, Columna(25), Fila(0.5), kAzul));
    EXPECT_TRUE(HayColorCerca(imagen, Columna(75), Fila(1), kAzul));
    EXPECT_TRUE(HayColorCerca(imagen, Columna(50), Fila(0.75), kAzul)); // la unión en x = 50
    EXPECT_EQ(imagen.pixelColor(Columna(100), Fila(0.5)), kNegro);   // referencia vertical en xR

    // Un dibujo en blanco borra lo que hubiera debajo.
    QImage sucia(QSize(kAncho, kAlto), QImage::Format_RGB32);
    sucia.fill(kAzul);
    {
        QPainter p(&sucia);
        PintarDibujo(p, DibujoFuncion{}, sucia.rect());
    }
    EXPECT_EQ(sucia.pixelColor(kAncho / 2, kAlto / 2), kBlanco);
}

// Qt rellena con AVX2 el fondo de cada dibujo y vuelve sin borrar la mitad alta de los registros
// vectoriales; en muchos procesadores el cálculo de la curva siguiente iría entonces varias veces
// más lento. Pintar una función del informe, con su fondo, deja los registros limpios.
TEST(PintorDibujo, PintarUnaFuncionDejaLosRegistrosVectorialesLimpios)
{
    if (!EstadoVectorialSucio().has_value())
        GTEST_SKIP() << "este procesador no dice si sus registros vectoriales están en uso";
    DatosFuncionValor f;
    f.Tipo = fContinua;
    f.ReferenciaMinima = N(0);
    f.ReferenciaMaxima = N(100);
    f.C = N(50);
    f.K = N(0.5);
    f.P = N(2);
    for (const QSize tamano : {QSize(kAncho, kAlto), QSize(800, 500)}) {
        SCOPED_TRACE(tamano.width());
        const QImage imagen = ImagenDeDibujo(DibujarInforme(f), tamano);
        EXPECT_EQ(EstadoVectorialSucio(), std::optional<bool>(false));
        EXPECT_FALSE(imagen.isNull());
    }
}

TEST(PintorDibujo, TamanoDeLaImagenDelInforme)
{
    EXPECT_EQ(TamanoImagenInforme(96), QSize(65, 41));
    EXPECT_EQ(TamanoImagenInforme(192), QSize(130, 82));
}

class AvisoFuncionValor : public ::testing::Test {
protected:
    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba s;
    frmPrincipal principal;
};

TEST_F(AvisoFuncionValor, LaCasillaCambiaElAvisoDeLaVentanaPrincipal)
{
    ASSERT_EQ(VentanaPrincipal(), &principal);
    ASSERT_TRUE(principal.AvisarFuncionValor);
    frmAvisoFuncionValor aviso;
    EXPECT_EQ(aviso.windowTitle(), QStringLiteral("ORVEX TRAZALVO"));
    EXPECT_EQ(aviso.findChild<QLabel *>(QStringLiteral("lblAviso"))->text(),
              QStringLiteral("Introducir valores de límites y de satisfacción para obtener la representación "
                             "gráfica."));
    EXPECT_EQ(aviso.chkAviso->text(), QStringLiteral("No volver a mostrar esta ventana."));
    EXPECT_FALSE(aviso.chkAviso->isChecked());
    EXPECT_EQ(aviso.cmdAceptar->text(), QStringLiteral("Aceptar"));

    bool visto = false;
    QTimer::singleShot(0, &aviso, [&] {
        visto = aviso.isVisible() && QApplication::activeModalWidget() == &aviso;
        // Cada clic cambia el aviso en el momento.
        QTest::mouseClick(aviso.chkAviso, Qt::LeftButton);
        EXPECT_FALSE(principal.AvisarFuncionValor);
        QTest::mouseClick(aviso.chkAviso, Qt::LeftButton);
        EXPECT_TRUE(principal.AvisarFuncionValor);
        QTest::mouseClick(aviso.chkAviso, Qt::LeftButton);
        QTest::mouseClick(aviso.cmdAceptar, Qt::LeftButton);
    });
    EXPECT_EQ(aviso.exec(), QDialog::Accepted);
    EXPECT_TRUE(visto);
    EXPECT_FALSE(principal.AvisarFuncionValor);

    // La ventana siguiente empieza con la casilla sin marcar.
    frmAvisoFuncionValor otra;
    EXPECT_FALSE(otra.chkAviso->isChecked());
}

TEST_F(AvisoFuncionValor, SoloSeMuestraSiTocaYNoSeEstaCargando)
{
    int vistas = 0;
    QTimer reloj;
    reloj.setInterval(10);
    QObject::connect(&reloj, &QTimer::timeout, &reloj, [&] {
        auto *aviso = qobject_cast<frmAvisoFuncionValor *>(QApplication::activeModalWidget());
        if (!aviso)
            return;
        ++vistas;
        QTest::mouseClick(aviso->cmdAceptar, Qt::LeftButton);
    });
    reloj.start();

    frmAvisoFuncionValor::AvisarFaltaDeDatos(nullptr, true); // el editor se está cargando
    EXPECT_EQ(vistas, 0);
    frmAvisoFuncionValor::AvisarFaltaDeDatos(nullptr, false);
    EXPECT_EQ(vistas, 1);
    principal.AvisarFuncionValor = false;
    frmAvisoFuncionValor::AvisarFaltaDeDatos(nullptr, false);
    EXPECT_EQ(vistas, 1);
}

} // namespace
