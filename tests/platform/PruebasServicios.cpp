#include "CarpetaTemporal.h"
#include "ServiciosGuionados.h"
#include "model/ArchivoModelo.h"
#include "platform/ServiciosQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using Mensajes::Botones;
using Mensajes::Icono;
using Mensajes::Respuesta;

TEST(ServicioMensajes, ContestaEnOrdenYAnotaCadaCuadro)
{
    ServiciosDePrueba s;
    s.mensajes.Responder(Respuesta::No);
    s.mensajes.Responder(Respuesta::Reintentar);

    EXPECT_EQ(Mensajes::Mostrar(QStringLiteral("¿Guardar?"), Botones::SiNoCancelar, Icono::Pregunta,
                                QStringLiteral("ORVEX TRAZALVO: guardar"), 2),
              Respuesta::No);
    EXPECT_EQ(Mensajes::Mostrar(QStringLiteral("Error"), Botones::AnularReintentarOmitir,
                                Icono::Critico, QStringLiteral("ORVEX: Error ")),
              Respuesta::Reintentar);

    ASSERT_EQ(s.mensajes.Pedidos().size(), 2);
    const Mensajes::Peticion &p = s.mensajes.Pedidos().first();
    EXPECT_EQ(p.titulo, QStringLiteral("ORVEX TRAZALVO: guardar"));
    EXPECT_EQ(p.texto, QStringLiteral("¿Guardar?"));
    EXPECT_EQ(p.icono, Icono::Pregunta);
    EXPECT_EQ(p.botones, Botones::SiNoCancelar);
    EXPECT_EQ(p.botonDefecto, 2);
    EXPECT_EQ(s.mensajes.Ultimo().botones, Botones::AnularReintentarOmitir);
}

TEST(ServicioMensajes, SinTituloUsaElDelPrograma)
{
    ServiciosDePrueba s;
    s.mensajes.Responder(Respuesta::Aceptar);
    Mensajes::Mostrar(QStringLiteral("Hola"));
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO"));
}

TEST(ServicioMensajes, UnCuadroSinRespuestaHaceFallarLaPruebaSinBloquear)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ServiciosDePrueba s;
            EXPECT_EQ(Mensajes::Mostrar(QStringLiteral("¿Seguro?"), Botones::SiNoCancelar),
                      Respuesta::Cancelar);
        },
        "sin respuesta preparada");
}

TEST(ServicioDialogos, ContestaLaRutaYCancelarEsVacio)
{
    ServiciosDePrueba s;
    s.dialogos.Responder(QStringLiteral("/tmp/a.zvm"), 2);
    s.dialogos.Cancelar();

    Dialogos::PeticionArchivo p;
    p.titulo = QStringLiteral("Abrir modelo");
    p.filtro = QStringLiteral("Modelos (*.zvm)|*.zvm|Compilados (*.zvc)|*.zvc");
    p.carpetaInicial = QStringLiteral("/tmp");
    const auto r = Dialogos::PedirArchivo(p);
    EXPECT_EQ(r.ruta, QStringLiteral("/tmp/a.zvm"));
    EXPECT_EQ(r.indiceFiltro, 2);
    EXPECT_TRUE(Dialogos::PedirArchivo(p).Cancelado());
    ASSERT_EQ(s.dialogos.Pedidos().size(), 2);
    EXPECT_EQ(s.dialogos.Ultimo().titulo, QStringLiteral("Abrir modelo"));
    EXPECT_EQ(s.dialogos.Ultimo().carpetaInicial, QStringLiteral("/tmp"));
}

TEST(ServicioDialogos, FiltrosALaFormaDeQt)
{
    EXPECT_EQ(FiltrosQt(QStringLiteral("Modelos (*.zvm)|*.zvm|Todos|*.zvm;*.zvc")),
              (QStringList{QStringLiteral("Modelos (*.zvm)"),
                           QStringLiteral("Todos (*.zvm *.zvc)")}));
}

// El cuadro real contesta a las letras subrayadas de sus botones, sin Alt, como los de Qt en
// español.
TEST(ServicioMensajesQt, LosBotonesContestanASuLetra)
{
    struct Fila {
        Botones botones;
        Qt::Key tecla;
        Respuesta esperada;
    };
    const Fila filas[] = {
        {Botones::SiNoCancelar, Qt::Key_S, Respuesta::Si},
        {Botones::SiNoCancelar, Qt::Key_N, Respuesta::No},
        {Botones::SiNoCancelar, Qt::Key_C, Respuesta::Cancelar},
        {Botones::SiNo, Qt::Key_S, Respuesta::Si},
        {Botones::SiNo, Qt::Key_N, Respuesta::No},
        {Botones::AceptarCancelar, Qt::Key_C, Respuesta::Cancelar},
    };
    ServicioMensajesQt servicio;
    for (const Fila &f : filas) {
        SCOPED_TRACE(static_cast<int>(f.tecla));
        QStringList rotulos;
        QObject contexto;
        QTimer reloj;
        reloj.setInterval(5);
        int vueltas = 0;
        QObject::connect(&reloj, &QTimer::timeout, &contexto, [&] {
            auto *cuadro = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!cuadro)
                return;
            if (vueltas++ == 0) {
                for (QAbstractButton *b : cuadro->buttons())
                    rotulos << b->text();
                QTest::keyClick(cuadro, f.tecla);
            } else if (vueltas > 100) {
                // La letra no contestó: se cierra para que la prueba falle sin quedarse esperando.
                reloj.stop();
                ADD_FAILURE() << "el cuadro no respondió a la tecla";
                cuadro->done(0);
            }
        });
        reloj.start();
        Mensajes::Peticion p;
        p.texto = QStringLiteral("¿Seguro?");
        p.titulo = QStringLiteral("ORVEX TRAZALVO");
        p.botones = f.botones;
        p.icono = Icono::Pregunta;
        EXPECT_EQ(servicio.Mostrar(p), f.esperada);
        for (const QString &r : rotulos) {
            if (r != QLatin1String("Aceptar")) {
                EXPECT_TRUE(r.startsWith(u'&')) << r.toStdString();
            }
        }
    }
}

// El cuadro real es al menos tan ancho como su título en una letra de barra de título (la de la
// aplicación en negrita y un cuarto mayor) más el sitio de los botones del marco, aunque su
// texto sea corto: el gestor de ventanas no tiene que cortar el título por el medio.
TEST(ServicioMensajesQt, ElTituloCabeEnElCuadro)
{
    ServicioMensajesQt servicio;
    for (const QString &titulo : {QStringLiteral("ORVEX TRAZALVO - Compilar modelo"),
                                  QStringLiteral("Acerca de ORVEX Trazalvo")}) {
        SCOPED_TRACE(titulo.toStdString());
        int ancho = 0;
        QObject contexto;
        QTimer reloj;
        reloj.setInterval(5);
        int vueltas = 0;
        QObject::connect(&reloj, &QTimer::timeout, &contexto, [&] {
            auto *cuadro = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!cuadro && ++vueltas < 200)
                return;
            reloj.stop();
            if (!cuadro) {
                ADD_FAILURE() << "no se abrió el cuadro";
                return;
            }
            ancho = cuadro->width();
            cuadro->done(0);
        });
        reloj.start();
        Mensajes::Peticion p;
        p.texto = QStringLiteral("Hecho.");
        p.titulo = titulo;
        p.botones = Botones::Aceptar;
        p.icono = Icono::Informacion;
        servicio.Mostrar(p);
        QFont letra = QApplication::font();
        letra.setBold(true);
        letra.setPointSizeF(letra.pointSizeF() * 1.25);
        EXPECT_GE(ancho, QFontMetrics(letra).horizontalAdvance(titulo) + 100);
    }
}

// Los avisos de la lectura de un modelo parten su texto en dos líneas, y el cuadro real las
// muestra así: la segunda no sigue a la primera en la misma línea. Se mide el texto del cuadro
// en su letra, sin límite de ancho, y se cuentan las líneas que ocupa.
TEST(ServicioMensajesQt, LosAvisosDeLecturaMuestranDosLineas)
{
    struct Caso {
        const char *archivo;
        QString empieza;
    };
    const Caso casos[] = {
        {"hostil/cortado_final.zvm", QStringLiteral("El archivo del modelo está incompleto")},
        {"hostil/c_enorme.zvm", QStringLiteral("Error 13 al cargar el modelo.")},
    };
    ServiciosDePrueba s;
    ServicioMensajesQt servicio;
    Mensajes::Instalar(&servicio);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.archivo);
        QString texto;
        int lineas = 0;
        QObject contexto;
        QTimer reloj;
        reloj.setInterval(5);
        int cuadros = 0;
        QObject::connect(&reloj, &QTimer::timeout, &contexto, [&] {
            auto *cuadro = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!cuadro)
                return;
            auto *rotulo = cuadro->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            if (cuadros++ == 0 && rotulo) {
                texto = rotulo->text();
                const QFontMetrics medida(rotulo->font());
                const QRect ocupa = medida.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop,
                                                        rotulo->text());
                lineas = qRound(double(ocupa.height()) / medida.lineSpacing());
            }
            // Omitir (o Aceptar en el aviso de archivo incompleto) deja seguir la lectura.
            for (QAbstractButton *b : cuadro->buttons()) {
                if (cuadro->buttonRole(b) == QMessageBox::AcceptRole || b->text() == QStringLiteral("Omitir")) {
                    b->click();
                    return;
                }
            }
            cuadro->done(0);
        });
        reloj.start();
        DatosModelo modelo;
        CargarModelo(modelo, DatoPrueba(QString::fromLatin1(c.archivo)));
        reloj.stop();
        EXPECT_EQ(cuadros, 1);
        EXPECT_TRUE(texto.startsWith(c.empieza)) << texto.toStdString();
        EXPECT_EQ(lineas, 2) << texto.toStdString();
    }
    Mensajes::Instalar(&s.mensajes);
}
