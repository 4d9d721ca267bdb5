#include "ApoyoVentanas.h"
#include "CarpetaTemporal.h"
#include "EstadoLimpio.h"
#include "ServiciosGuionados.h"
#include "TituloDibujado.h"
#include "model/ArchivoModelo.h"
#include "platform/ServiciosQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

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

// Quien no quiere reemplazar el archivo que eligió vuelve al diálogo de guardar, que le propone
// lo que escribió (sin la extensión que se le añadió), en la carpeta a la que fue y con el filtro
// que eligió; lo demás de la petición queda como estaba.
TEST(ServicioDialogos, NoAReemplazarProponeLoQueSeEscribio)
{
    EstadoLimpio estado;
    ServiciosDePrueba &s = estado.servicios;
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString raiz = carpeta.path();
    ASSERT_TRUE(QDir(raiz).mkdir(QStringLiteral("otra")));
    const QString existente = raiz + QStringLiteral("/otra/puente.zvc");
    EscribirBytes(existente, "anterior");

    Dialogos::PeticionArchivo p;
    p.tipo = Dialogos::TipoArchivo::Guardar;
    p.titulo = QStringLiteral("Guardar modelo compilado como...");
    p.filtro = QStringLiteral("Compilados (*.zvc)|*.zvc|Todos (*.*)|*.*");
    p.carpetaInicial = raiz;
    p.nombreArchivo = raiz + QStringLiteral("/modelo.zvc");
    s.dialogos.Responder(raiz + QStringLiteral("/otra/puente"), 2);
    s.mensajes.Responder(Respuesta::No);
    s.dialogos.Responder(raiz + QStringLiteral("/otra/nuevo"));

    EXPECT_EQ(Dialogos::PedirRutaGuardar(p, QStringLiteral("zvc")), raiz + QStringLiteral("/otra/nuevo.zvc"));
    EXPECT_EQ(LeerBytes(existente), QByteArray("anterior"));
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto,
              QStringLiteral("El archivo ") + existente + QStringLiteral(" ya existe.\nDesea reemplazarlo?"));
    ASSERT_EQ(s.dialogos.Pedidos().size(), 2);
    // Los QString se comparan como texto, para que un fallo diga qué ruta se propuso.
    const auto texto = [](const QString &q) { return q.toStdString(); };
    const Dialogos::PeticionArchivo &primera = s.dialogos.Pedidos()[0];
    EXPECT_EQ(texto(primera.nombreArchivo), texto(raiz + QStringLiteral("/modelo.zvc")));
    EXPECT_EQ(texto(primera.carpetaInicial), texto(raiz));
    EXPECT_EQ(primera.indiceFiltro, 1);
    const Dialogos::PeticionArchivo &segunda = s.dialogos.Pedidos()[1];
    EXPECT_EQ(texto(segunda.nombreArchivo), texto(raiz + QStringLiteral("/otra/puente")));
    EXPECT_EQ(texto(segunda.carpetaInicial), texto(raiz + QStringLiteral("/otra")));
    EXPECT_EQ(segunda.indiceFiltro, 2);
    EXPECT_EQ(segunda.titulo, p.titulo);
    EXPECT_EQ(segunda.filtro, p.filtro);
    EXPECT_EQ(segunda.tipo, Dialogos::TipoArchivo::Guardar);
    EXPECT_FALSE(segunda.preguntarSobrescribir);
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
        GuionModales guion;
        guion.Al([&](QWidget *modal) {
            auto *cuadro = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(cuadro, nullptr);
            for (QAbstractButton *b : cuadro->buttons())
                rotulos << b->text();
            QTest::keyClick(cuadro, f.tecla);
            // La letra pulsa su botón con la animación de un clic: el cuadro se cierra después.
            EXPECT_TRUE(QTest::qWaitFor([cuadro] { return !cuadro->isVisible(); }))
                << "el cuadro no respondió a la tecla";
        });
        Mensajes::Peticion p;
        p.texto = QStringLiteral("¿Seguro?");
        p.titulo = QStringLiteral("ORVEX TRAZALVO");
        p.botones = f.botones;
        p.icono = Icono::Pregunta;
        EXPECT_EQ(servicio.Mostrar(p), f.esperada);
        EXPECT_FALSE(rotulos.isEmpty());
        for (const QString &r : rotulos) {
            if (r != QLatin1String("Aceptar")) {
                EXPECT_TRUE(r.startsWith(u'&')) << r.toStdString();
            }
        }
    }
}

// El título del cuadro real se ve entero en una barra de título de su ancho, aunque su texto sea
// corto: el gestor de ventanas no tiene que cortarlo por el medio.
TEST(ServicioMensajesQt, ElTituloCabeEnElCuadro)
{
    ServicioMensajesQt servicio;
    for (const QString &titulo : {QStringLiteral("ORVEX TRAZALVO - Compilar modelo"),
                                  QStringLiteral("Acerca de ORVEX Trazalvo")}) {
        SCOPED_TRACE(titulo.toStdString());
        QString visto;
        GuionModales guion;
        guion.Al([&](QWidget *cuadro) {
            visto = TituloDibujado(*cuadro);
            GuionModales::Cerrar(cuadro);
        });
        Mensajes::Peticion p;
        p.texto = QStringLiteral("Hecho.");
        p.titulo = titulo;
        p.botones = Botones::Aceptar;
        p.icono = Icono::Informacion;
        servicio.Mostrar(p);
        EXPECT_EQ(visto.toStdString(), titulo.toStdString());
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
        GuionModales guion;
        guion.Al([&](QWidget *modal) {
            auto *cuadro = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(cuadro, nullptr);
            auto *rotulo = cuadro->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            if (rotulo) {
                texto = rotulo->text();
                const QFontMetrics medida(rotulo->font());
                const QRect ocupa = medida.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop,
                                                        rotulo->text());
                lineas = qRound(double(ocupa.height()) / medida.lineSpacing());
            }
            // Omitir deja seguir la lectura (Reintentar, que también acepta, volvería a leer);
            // el aviso de archivo incompleto sólo tiene Aceptar.
            QAbstractButton *seguir = cuadro->button(QMessageBox::Ignore);
            if (!seguir)
                seguir = cuadro->button(QMessageBox::Ok);
            ASSERT_NE(seguir, nullptr);
            seguir->click();
        });
        DatosModelo modelo;
        CargarModelo(modelo, DatoPrueba(QString::fromLatin1(c.archivo)));
        EXPECT_EQ(guion.Vistos().size(), 1);
        EXPECT_TRUE(texto.startsWith(c.empieza)) << texto.toStdString();
        EXPECT_EQ(lineas, 2) << texto.toStdString();
    }
    Mensajes::Instalar(&s.mensajes);
}
