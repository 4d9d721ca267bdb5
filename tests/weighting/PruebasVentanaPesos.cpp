#include "ApoyoVentanas.h"
#include "CarpetaTemporal.h"
#include "GruposPrueba.h"
#include "ServiciosGuionados.h"
#include "VentanaFalsa.h"
#include "model/ArchivoModelo.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"
#include "trees/frmRequerimientos.h"
#include "weighting/CasillaValor.h"
#include "weighting/RejillaPesos.h"
#include "weighting/frmConsistencia.h"
#include "weighting/frmPesos.h"
#include "weighting/frmSaaty.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Los colores se leen en los fallos como #rrggbb.
inline void PrintTo(const QColor &color, std::ostream *salida) { *salida << color.name().toStdString(); }

namespace {

using R = Mensajes::Respuesta;

// Segundo del reloj que ve el parpadeo durante las pruebas.
int segundoFalso = 0;
int SegundoFalso() { return segundoFalso; }

// Cuando se abra la próxima ventana modal de tipo T, ejecuta el guion sobre ella; lo que quede
// abierto se cierra sin más.
template <typename T>
void AlAbrirse(QObject *contexto, std::function<void(T *)> guion, bool *ejecutado = nullptr)
{
    QTimer::singleShot(0, contexto, [guion, ejecutado] {
        auto *ventana = qobject_cast<T *>(QApplication::activeModalWidget());
        ASSERT_NE(ventana, nullptr);
        if (ejecutado)
            *ejecutado = true;
        guion(ventana);
        if (ventana->isVisible())
            ventana->done(QDialog::Rejected);
    });
}

QPoint CentroCelda(RejillaPesos *g, int fila, int columna)
{
    return g->visualItemRect(g->item(fila, columna)).center();
}

void Pulsar(RejillaPesos *g, int fila, int columna)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CentroCelda(g, fila, columna));
}

// Escribe sobre la celda actual de la rejilla y confirma con Intro.
void Escribir(frmPesos *v, RejillaPesos *g, const QString &texto)
{
    QTest::keyClicks(g, texto.left(1));
    ASSERT_FALSE(v->txtValor->isHidden());
    QTest::keyClicks(v->txtValor, texto.mid(1));
    QTest::keyClick(v->txtValor, Qt::Key_Return);
}

// Clic sobre el círculo de una opción (el botón sólo atiende al círculo y a su texto).
void Marcar(QRadioButton *opcion)
{
    QTest::mouseClick(opcion, Qt::LeftButton, {}, QPoint(6, opcion->height() / 2));
}

QColor FondoRazon(frmPesos *v) { return v->lblCR->palette().color(QPalette::Window); }

// Color que se ve pintado en una celda, a un lado de su texto centrado y lejos del marco de la
// celda actual.
QColor ColorVisto(RejillaPesos *g, int fila, int columna)
{
    const QImage imagen = g->viewport()->grab().toImage();
    const QRect celda = g->visualItemRect(g->item(fila, columna));
    const QPoint punto(celda.left() + celda.width() / 6, celda.center().y());
    return imagen.pixelColor(punto * imagen.devicePixelRatio());
}

// Rectángulo de una celda en la pantalla.
QRect CeldaEnPantalla(RejillaPesos *g, int fila, int columna)
{
    const QRect celda = g->visualItemRect(g->item(fila, columna));
    return {g->viewport()->mapToGlobal(celda.topLeft()), celda.size()};
}

const QString kSiNoQuiere = QStringLiteral("\nSi no quiere introducir ahora un nuevo valor, deje la casilla en blanco.");

class VentanaPesos : public PruebaVentanasLimpia {
protected:
    void SetUp() override
    {
        Modelo = ModeloConRequerimientos({"Seguridad", "Coste", "Plazo"});
        segundoFalso = 0;
        frmPesos::SegundoActual = &SegundoFalso;
        contexto = std::make_unique<QObject>();
    }
    void TearDown() override
    {
        contexto.reset();
        EXPECT_EQ(servicios.mensajes.RespuestasPendientes(), 0);
    }

    // Abre la ventana sobre el grupo y, ya abierta, ejecuta el guion. Devuelve lo que Editar.
    bool ConVentana(const SeleccionGrupo &g, const std::function<void(frmPesos *)> &guion)
    {
        bool ejecutado = false;
        AlAbrirse<frmPesos>(contexto.get(), guion, &ejecutado);
        const bool guardado = frmPesos::Editar(nullptr, g.R, g.C, g.S);
        EXPECT_TRUE(ejecutado);
        return guardado;
    }

    ServiciosDePrueba servicios;
    std::unique_ptr<QObject> contexto;
};

} // namespace

TEST_F(VentanaPesos, AbreElGrupoConSusRejillasYTextos)
{
    Modelo.Requerimientos[1].Calculo = cPuntuacionDirecta;
    Modelo.Requerimientos[1].PuntuacionDirecta = ValorOpcional::DeNumero(2);
    ConVentana({}, [](frmPesos *v) {
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Matriz de pesos"));
        EXPECT_TRUE(v->isModal());
        // El método del primer hijo: directo.
        EXPECT_TRUE(v->optDirecto->isChecked());
        EXPECT_FALSE(v->grdDirecto->isHidden());
        EXPECT_TRUE(v->grdSaaty->isHidden());
        EXPECT_TRUE(v->cmdConsistencia->isHidden());
        EXPECT_EQ(v->fmePonderado->title(), QStringLiteral("Método de ponderado"));
        EXPECT_EQ(v->optSaaty->text(), QStringLiteral("AHP (SAATY)"));

        RejillaPesos *d = v->grdDirecto;
        ASSERT_EQ(d->Filas(), 5);
        ASSERT_EQ(d->Columnas(), 3);
        EXPECT_EQ(d->Texto(0, 1), QStringLiteral("Puntuación"));
        EXPECT_EQ(d->Texto(1, 0), QStringLiteral("Seguridad"));
        EXPECT_EQ(d->Texto(1, 1), QStringLiteral("2.00"));
        EXPECT_EQ(d->Texto(1, 2), QStringLiteral("100.00"));
        EXPECT_EQ(d->Texto(4, 0), QStringLiteral("TOTAL"));
        EXPECT_EQ(d->Texto(4, 2), QStringLiteral("100.00 %"));
        EXPECT_EQ(d->Fondo(4, 1), ColoresPesos::AmarilloClaro);
        // El total es la celda actual al abrirse, y su amarillo se ve.
        EXPECT_EQ(d->Fila(), 4);
        EXPECT_EQ(d->Columna(), 1);
        EXPECT_EQ(ColorVisto(d, 4, 1), ColoresPesos::AmarilloClaro);
        EXPECT_EQ(ColorVisto(d, 1, 1), ColoresPesos::Blanco);
        EXPECT_EQ(d->item(2, 0)->toolTip(), QStringLiteral("Coste"));
        EXPECT_TRUE(d->item(4, 0)->toolTip().isEmpty());

        // Cambiar de método sólo cambia lo que se ve.
        Marcar(v->optSaaty);
        EXPECT_TRUE(v->grdDirecto->isHidden());
        RejillaPesos *s = v->grdSaaty;
        EXPECT_FALSE(s->isHidden());
        EXPECT_FALSE(v->lblCR->isHidden());
        ASSERT_EQ(s->Filas(), 4);
        ASSERT_EQ(s->Columnas(), 5);
        EXPECT_EQ(s->Texto(0, 0), QStringLiteral("AHP"));
        EXPECT_EQ(s->Texto(0, 4), QStringLiteral("Peso (%)"));
        EXPECT_EQ(s->Texto(2, 2), QStringLiteral("1"));
        EXPECT_EQ(s->Fondo(2, 2), ColoresPesos::AmarilloClaro);
        EXPECT_EQ(s->item(0, 3)->toolTip(), QStringLiteral("Plazo"));
        EXPECT_EQ(s->Fila(), 1);
        EXPECT_EQ(s->Columna(), 2);
        // Matriz sin llenar: razón vacía en rojo, y ningún peso que no se guardaría.
        EXPECT_TRUE(v->lblCR->text().isEmpty());
        EXPECT_EQ(FondoRazon(v), ColoresPesos::Rojo);
        EXPECT_TRUE(s->Texto(1, 4).isEmpty());
    });
}

TEST_F(VentanaPesos, UnCuatroEscritoEnUnaCeldaYUnCeroRechazado)
{
    ConVentana({}, [this](frmPesos *v) {
        RejillaPesos *s = v->grdSaaty;
        // Un clic en la matriz no abre la casilla.
        Pulsar(s, 1, 2);
        EXPECT_TRUE(v->txtValor->isHidden());

        Escribir(v, s, QStringLiteral("4"));
        EXPECT_TRUE(v->txtValor->isHidden());
        EXPECT_EQ(s->Texto(1, 2), QStringLiteral("4.00"));
        EXPECT_EQ(s->Texto(2, 1), QStringLiteral("0.25"));
        EXPECT_TRUE(v->lblCR->text().isEmpty());
        EXPECT_EQ(FondoRazon(v), ColoresPesos::Rojo);

        // Un cero se rechaza con su aviso; la casilla sigue abierta, vacía, sobre la celda.
        Pulsar(s, 1, 3);
        servicios.mensajes.Responder(R::Aceptar);
        Escribir(v, s, QStringLiteral("0"));
        ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
        const Mensajes::Peticion &aviso = servicios.mensajes.Ultimo();
        EXPECT_EQ(aviso.titulo, QStringLiteral("ORVEX TRAZALVO: Ponderación"));
        EXPECT_EQ(aviso.texto, QStringLiteral("El valor introducido no puede ser cero ni negativo.\n"
                                              "Si no quiere introducir ahora un nuevo valor, deje la "
                                              "casilla en blanco."));
        EXPECT_EQ(aviso.icono, Mensajes::Icono::Informacion);
        EXPECT_FALSE(v->txtValor->isHidden());
        EXPECT_TRUE(v->txtValor->text().isEmpty());
        EXPECT_TRUE(s->Texto(1, 3).isEmpty());

        // Un valor que los archivos no pueden guardar se rechaza igual.
        servicios.mensajes.Responder(R::Aceptar);
        QTest::keyClicks(v->txtValor, QStringLiteral("2000000"));
        QTest::keyClick(v->txtValor, Qt::Key_Return);
        EXPECT_EQ(servicios.mensajes.Pedidos().size(), 2);
        EXPECT_FALSE(v->txtValor->isHidden());

        // Dejarla vacía vacía la pareja.
        QTest::keyClick(v->txtValor, Qt::Key_Return);
        EXPECT_TRUE(v->txtValor->isHidden());
        EXPECT_TRUE(s->Texto(3, 1).isEmpty());

        // Esc descarta lo escrito.
        Pulsar(s, 1, 2);
        QTest::keyClicks(s, QStringLiteral("9"));
        QTest::keyClick(v->txtValor, Qt::Key_Escape);
        EXPECT_TRUE(v->txtValor->isHidden());
        EXPECT_EQ(s->Texto(1, 2), QStringLiteral("4.00"));

        // La flecha derecha confirma y no entra en la columna de pesos.
        Pulsar(s, 2, 3);
        QTest::keyClicks(s, QStringLiteral("2"));
        QTest::keyClick(v->txtValor, Qt::Key_Right);
        EXPECT_EQ(s->Texto(3, 2), QStringLiteral("0.50"));
        EXPECT_EQ(s->Columna(), 3);
        EXPECT_EQ(s->Fila(), 2);

        // Con sólo la matriz editada y a la vista, cerrar la ventana no pregunta nada.
        const qsizetype avisos = servicios.mensajes.Pedidos().size();
        v->close();
        EXPECT_FALSE(v->isVisible());
        EXPECT_EQ(servicios.mensajes.Pedidos().size(), avisos);
    });
}

TEST_F(VentanaPesos, ElegirEnLaEscalaYVolverAAbrirLaSobreLaMismaCelda)
{
    ConVentana({}, [this](frmPesos *v) {
        RejillaPesos *s = v->grdSaaty;
        Pulsar(s, 1, 2);
        // Celda vacía: "1" marcada y "Aceptar" disponible; se elige "1/3".
        bool abierto = false;
        AlAbrirse<frmSaaty>(contexto.get(), [](frmSaaty *p) {
            EXPECT_EQ(p->windowTitle(), QStringLiteral("Selección del parámetro SAATY"));
            EXPECT_EQ(p->lblFila->text(), QStringLiteral("SEGURIDAD"));
            EXPECT_EQ(p->lblMasColumna->text(), QStringLiteral("COSTE"));
            EXPECT_EQ(p->lblMenosColumna->text(), QStringLiteral("COSTE"));
            ASSERT_EQ(p->optPeso.size(), 18);
            EXPECT_EQ(p->optPeso.at(11)->text(), QStringLiteral("1/3"));
            EXPECT_EQ(p->lblPeso.at(11)->text(), QStringLiteral("Moderadamente menos importante"));
            EXPECT_TRUE(p->optPeso.at(0)->isChecked());
            EXPECT_TRUE(p->cmdAceptar->isEnabled());
            Marcar(p->optPeso.at(11));
            QTest::mouseClick(p->cmdAceptar, Qt::LeftButton);
        }, &abierto);
        QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, CentroCelda(s, 1, 2));
        ASSERT_TRUE(abierto);
        EXPECT_EQ(s->Texto(1, 2), QStringLiteral("0.33"));
        EXPECT_EQ(s->Texto(2, 1), QStringLiteral("3.00"));
        EXPECT_EQ(s->Fondo(1, 2), ColoresPesos::Blanco);

        // Sobre un valor ya puesto no hay opción marcada y "Aceptar" espera una elección.
        // Mientras el selector está abierto, la celda parpadea al cambiar el segundo.
        abierto = false;
        AlAbrirse<frmSaaty>(contexto.get(), [s](frmSaaty *p) {
            EXPECT_EQ(p->Marcada(), -1);
            EXPECT_FALSE(p->cmdAceptar->isEnabled());
            QTest::mouseClick(p->cmdAceptar, Qt::LeftButton);
            EXPECT_TRUE(p->isVisible());

            EXPECT_EQ(s->Fondo(1, 2), ColoresPesos::Blanco);
            segundoFalso = 1;
            EXPECT_TRUE(QTest::qWaitFor([s] { return s->Fondo(1, 2) == ColoresPesos::Intermitente; }, 5000));
            segundoFalso = 2;
            EXPECT_TRUE(QTest::qWaitFor([s] { return s->Fondo(1, 2) == ColoresPesos::Blanco; }, 5000));
            segundoFalso = 3;
            EXPECT_TRUE(QTest::qWaitFor([s] { return s->Fondo(1, 2) == ColoresPesos::Intermitente; }, 5000));

            Marcar(p->optPeso.at(4));
            EXPECT_TRUE(p->cmdAceptar->isEnabled());
            QTest::mouseClick(p->cmdCancelar, Qt::LeftButton);
        }, &abierto);
        QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, CentroCelda(s, 1, 2));
        ASSERT_TRUE(abierto);
        // Cancelar no cambia nada y deja la celda blanca, sin parpadeo.
        EXPECT_EQ(s->Texto(1, 2), QStringLiteral("0.33"));
        EXPECT_EQ(s->Fondo(1, 2), ColoresPesos::Blanco);
        EXPECT_FALSE(v->tmrIntermitencia->isActive());

        // Un doble clic en un texto de la escala acepta en el acto.
        Pulsar(s, 1, 3);
        AlAbrirse<frmSaaty>(contexto.get(), [](frmSaaty *p) {
            QTest::mouseDClick(p->lblPeso.at(2), Qt::LeftButton);
        });
        QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, CentroCelda(s, 1, 3));
        EXPECT_EQ(s->Texto(1, 3), QStringLiteral("3.00"));
        EXPECT_EQ(s->Texto(3, 1), QStringLiteral("0.33"));

        // En la diagonal el doble clic no hace nada (ninguna ventana que atender).
        Pulsar(s, 2, 2);
        QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, CentroCelda(s, 2, 2));
        EXPECT_EQ(QApplication::activeModalWidget(), v);
    });
}

TEST_F(VentanaPesos, AdoptarLaMatrizConsistenteDaCeroEnVerde)
{
    ConVentana({}, [this](frmPesos *v) {
        RejillaPesos *s = v->grdSaaty;
        // Sin primera fila completa, el aviso.
        servicios.mensajes.Responder(R::Aceptar);
        QTest::mouseClick(v->cmdConsistencia, Qt::LeftButton);
        ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
        EXPECT_EQ(servicios.mensajes.Ultimo().titulo,
                  QStringLiteral("ORVEX TRAZALVO: consistencia perfecta"));

        Pulsar(s, 1, 2);
        Escribir(v, s, QStringLiteral("2"));
        Pulsar(s, 1, 3);
        Escribir(v, s, QStringLiteral("4"));
        Pulsar(s, 2, 3);
        Escribir(v, s, QStringLiteral("9"));
        EXPECT_EQ(FondoRazon(v), ColoresPesos::Rojo);
        const QString razon = v->lblCR->text();

        // "No" a la pregunta deja todo como estaba.
        servicios.mensajes.Responder(R::No);
        AlAbrirse<frmConsistencia>(contexto.get(), [](frmConsistencia *c) {
            QTest::mouseClick(c->cmdAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(v->cmdConsistencia, Qt::LeftButton);
        EXPECT_EQ(v->lblCR->text(), razon);
        EXPECT_EQ(s->Texto(2, 3), QStringLiteral("9.00"));
        EXPECT_FALSE(Modelo.Modificado);

        servicios.mensajes.Responder(R::Si);
        AlAbrirse<frmConsistencia>(contexto.get(), [this](frmConsistencia *c) {
            EXPECT_EQ(c->windowTitle(), QStringLiteral("Matriz con consistencia perfecta"));
            RejillaPesos *g = c->grdSaaty;
            EXPECT_EQ(g->Texto(0, 4), QStringLiteral("Peso"));
            EXPECT_EQ(g->Texto(2, 3), QStringLiteral("2.00"));
            EXPECT_EQ(g->Texto(3, 1), QStringLiteral("0.25"));
            EXPECT_EQ(g->Texto(1, 4), QStringLiteral("57.14"));
            QTest::mouseClick(c->cmdAceptar, Qt::LeftButton);
            EXPECT_EQ(servicios.mensajes.Ultimo().titulo,
                      QStringLiteral("ORVEX TRAZALVO: Consistencia perfecta"));
            EXPECT_EQ(servicios.mensajes.Ultimo().texto,
                      QStringLiteral("Desea traspasar los valores hallados a la matriz de pesos?\n"
                                     "Se perderán los valores introducidos inicialmente."));
        });
        QTest::mouseClick(v->cmdConsistencia, Qt::LeftButton);
        EXPECT_EQ(v->lblCR->text(), QStringLiteral("0.00"));
        EXPECT_EQ(FondoRazon(v), ColoresPesos::Verde);
        EXPECT_EQ(s->Texto(2, 3), QStringLiteral("2.00"));
        EXPECT_EQ(s->Texto(1, 4), QStringLiteral("57.14"));
        EXPECT_TRUE(Modelo.Modificado);
    });
}

TEST_F(VentanaPesos, CancelarPreguntaYNoDejaLaVentanaAbierta)
{
    const DatosModelo antes = Modelo;
    const Diario diario = NuevoDiario();
    auto vista = std::make_unique<VentanaFalsa>(IdVentana::Ponderacion, QStringLiteral("ponderación"), diario);
    const bool guardado = ConVentana({}, [this](frmPesos *v) {
        // Se edita la rejilla directa y se vuelve a la matriz.
        Marcar(v->optDirecto);
        Pulsar(v->grdDirecto, 1, 1);
        QTest::keyClicks(v->txtValor, QStringLiteral("5"));
        QTest::keyClick(v->txtValor, Qt::Key_Return);
        Marcar(v->optSaaty);

        servicios.mensajes.Responder(R::No);
        QTest::mouseClick(v->cmdCancelar, Qt::LeftButton);
        EXPECT_EQ(servicios.mensajes.Ultimo().titulo,
                  QStringLiteral("ORVEX TRAZALVO: cerrar matriz de pesos"));
        EXPECT_EQ(servicios.mensajes.Ultimo().texto,
                  QStringLiteral("Se perderán los últimos datos introducidos. Desea continuar?"));
        EXPECT_TRUE(v->isVisible());

        // Cerrar la ventana avisa de lo editado en la otra rejilla; "No" la deja abierta.
        servicios.mensajes.Responder(R::No);
        v->close();
        EXPECT_EQ(servicios.mensajes.Ultimo().texto,
                  QStringLiteral("La matriz de introducción directa de pesos ha sido modificada y "
                                 "se perderán sus valores.\nDesea continuar?"));
        EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: matriz de pesos"));
        EXPECT_TRUE(v->isVisible());

        // "Sí" a las dos preguntas cierra sin guardar.
        servicios.mensajes.Responder(R::Si);
        servicios.mensajes.Responder(R::Si);
        QTest::mouseClick(v->cmdCancelar, Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_FALSE(guardado);
    EXPECT_TRUE(Modelo == antes);
    EXPECT_TRUE(diario->isEmpty());
}

TEST_F(VentanaPesos, TrasAceptarNoHayPreguntaDePerdida)
{
    Modelo = ModeloConRequerimientos({"Seguridad", "Coste"});
    // La vista de ponderación cargada vuelve a leer los pesos cuando se guardan.
    const Diario diario = NuevoDiario();
    auto vista = std::make_unique<VentanaFalsa>(IdVentana::Ponderacion, QStringLiteral("ponderación"),
                                                diario, [] { return Modelo.Requerimientos[1].Peso.Texto(); });
    const bool guardado = ConVentana({}, [this](frmPesos *v) {
        EXPECT_TRUE(Registro().Cargada(IdVentana::Pesos));
        // La rejilla directa editada y la matriz, a la vista, completa.
        Marcar(v->optDirecto);
        Pulsar(v->grdDirecto, 1, 1);
        QTest::keyClicks(v->txtValor, QStringLiteral("3"));
        QTest::keyClick(v->txtValor, Qt::Key_Return);
        Marcar(v->optSaaty);
        Pulsar(v->grdSaaty, 1, 2);
        Escribir(v, v->grdSaaty, QStringLiteral("3"));
        EXPECT_EQ(v->lblCR->text(), QStringLiteral("0.00"));

        QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_TRUE(guardado);
    EXPECT_FALSE(Registro().Cargada(IdVentana::Pesos));
    EXPECT_EQ(*diario, QStringList({"ponderación refresca pesos 75"}));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    // Guardar pesos es un cambio del modelo: Nuevo y Abrir preguntarán.
    EXPECT_TRUE(Modelo.Modificado);
    EXPECT_NEAR(Modelo.Requerimientos[1].Peso.Numero(), 75.0, 1e-9);
    EXPECT_EQ(Modelo.Requerimientos[1].Calculo, cMatrizSaaty);
    EXPECT_EQ(Modelo.Requerimientos[1].PuntuacionDirecta.Numero(), 3.0);
}

TEST_F(VentanaPesos, AceptarPreguntaPorUnaMatrizNoConsistenteOUnDirectoIncompleto)
{
    ConVentana({}, [this](frmPesos *v) {
        // "Sí" a modificarla: la ventana sigue abierta.
        servicios.mensajes.Responder(R::Si);
        QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
        EXPECT_EQ(servicios.mensajes.Ultimo().titulo,
                  QStringLiteral("ORVEX TRAZALVO: matriz NO consistente"));
        EXPECT_EQ(servicios.mensajes.Ultimo().texto,
                  QStringLiteral("La matriz de pesos NO es consistente. Desea modificarla?"));
        EXPECT_TRUE(v->isVisible());

        // Con el método directo, unos puntos que suman 0 no están completos.
        Marcar(v->optDirecto);
        for (int i = 1; i <= 3; ++i) {
            Pulsar(v->grdDirecto, i, 1);
            QTest::keyClicks(v->txtValor, QStringLiteral("0"));
            QTest::keyClick(v->txtValor, Qt::Key_Return);
        }
        EXPECT_TRUE(v->grdDirecto->Texto(1, 2).isEmpty());
        servicios.mensajes.Responder(R::No);
        QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
        EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO"));
        EXPECT_EQ(servicios.mensajes.Ultimo().icono, Mensajes::Icono::Ninguno);
        EXPECT_TRUE(v->isVisible());
    });
}

TEST_F(VentanaPesos, PuntosDirectosConElRatonYElTeclado)
{
    ConVentana({}, [this](frmPesos *v) {
        Marcar(v->optDirecto);
        RejillaPesos *d = v->grdDirecto;
        // Un clic en el total o en un porcentaje no abre la casilla.
        Pulsar(d, 4, 1);
        EXPECT_TRUE(v->txtValor->isHidden());
        Pulsar(d, 1, 2);
        EXPECT_TRUE(v->txtValor->isHidden());

        Pulsar(d, 1, 1);
        ASSERT_FALSE(v->txtValor->isHidden());
        // La casilla flota sobre la celda, con su texto seleccionado.
        const QRect celda(d->mapTo(v, d->viewport()->mapTo(d, d->visualItemRect(d->item(1, 1)).topLeft())),
                          d->visualItemRect(d->item(1, 1)).size());
        EXPECT_TRUE(celda.contains(v->txtValor->geometry().center()));
        EXPECT_EQ(v->txtValor->selectedText(), v->txtValor->text());
        QTest::keyClicks(v->txtValor, QStringLiteral("3"));
        QTest::keyClick(v->txtValor, Qt::Key_Down);
        EXPECT_EQ(d->Fila(), 2);
        QTest::keyClicks(d, QStringLiteral("1"));
        QTest::keyClick(v->txtValor, Qt::Key_Down);
        QTest::keyClicks(d, QStringLiteral("0"));
        QTest::keyClick(v->txtValor, Qt::Key_Down);
        // La flecha abajo llega a la fila del total.
        EXPECT_EQ(d->Fila(), 4);
        const QStringList porcentajes = {d->Texto(1, 2), d->Texto(2, 2), d->Texto(3, 2)};
        EXPECT_EQ(porcentajes, QStringList({"75.00", "25.00", "0.00"}));
        EXPECT_EQ(d->Texto(4, 1), QStringLiteral("4.00"));
        EXPECT_EQ(d->Texto(4, 2), QStringLiteral("100.00 %"));

        // Un negativo se rechaza con su aviso y no cambia nada.
        Pulsar(d, 2, 1);
        servicios.mensajes.Responder(R::Aceptar);
        QTest::keyClicks(v->txtValor, QStringLiteral("-1"));
        QTest::keyClick(v->txtValor, Qt::Key_Return);
        EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: Ponderación"));
        EXPECT_TRUE(servicios.mensajes.Ultimo().texto.startsWith(
            QStringLiteral("El valor introducido no puede ser negativo")));
        EXPECT_FALSE(v->txtValor->isHidden());
        QTest::keyClick(v->txtValor, Qt::Key_Escape);
        EXPECT_EQ(d->Texto(2, 1), QStringLiteral("1.00"));
        EXPECT_EQ(d->Texto(2, 2), QStringLiteral("25.00"));

        // Un punto por debajo de la millonésima se guardaría como 0: se rechaza igual.
        Pulsar(d, 2, 1);
        servicios.mensajes.Responder(R::Aceptar);
        QTest::keyClicks(v->txtValor, QStringLiteral("0.0000004"));
        QTest::keyClick(v->txtValor, Qt::Key_Return);
        EXPECT_EQ(servicios.mensajes.Ultimo().texto,
                  QStringLiteral("El valor introducido no puede ser negativo, ni mayor que 1000000, ni "
                                 "menor que 0.000001 salvo que sea cero.") + kSiNoQuiere);
        EXPECT_FALSE(v->txtValor->isHidden());
        QTest::keyClick(v->txtValor, Qt::Key_Escape);
        EXPECT_EQ(d->Texto(2, 1), QStringLiteral("1.00"));
    });
}

TEST_F(VentanaPesos, TeclasDeEdicionConLaComaDecimal)
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    Modelo.Requerimientos[1].PuntuacionDirecta = ValorOpcional::DeNumero(12.5);
    Modelo.Requerimientos[1].Calculo = cPuntuacionDirecta;
    ConVentana({}, [](frmPesos *v) {
        RejillaPesos *d = v->grdDirecto;
        EXPECT_EQ(d->Texto(1, 1), QStringLiteral("12,50"));
        Pulsar(d, 1, 1);
        // Inicio, Supr y Fin editan el texto aunque el separador sea la coma.
        QTest::keyClick(v->txtValor, Qt::Key_Home);
        QTest::keyClick(v->txtValor, Qt::Key_Delete);
        EXPECT_EQ(v->txtValor->text(), QStringLiteral("2,50"));
        QTest::keyClick(v->txtValor, Qt::Key_End);
        QTest::keyClicks(v->txtValor, QStringLiteral("5"));
        // La segunda coma y una letra no entran.
        QTest::keyClicks(v->txtValor, QStringLiteral(",x"));
        EXPECT_EQ(v->txtValor->text(), QStringLiteral("2,505"));
        QTest::keyClick(v->txtValor, Qt::Key_Return);
        EXPECT_EQ(d->Texto(1, 1), QStringLiteral("2,51"));
    });
    QLocale::setDefault(QLocale::c());
}

TEST_F(VentanaPesos, UnValorFueraDelIntervaloSeRechazaDiciendoElIntervalo)
{
    const QString intervalo = QStringLiteral("El valor introducido debe estar entre 0.000001 y 1000000.");
    const QString ceroONegativo = QStringLiteral("El valor introducido no puede ser cero ni negativo.");
    const struct {
        const char *texto;
        QString aviso;
    } casos[] = {
        {"2000000", intervalo},
        {"1e400", intervalo},  // ni siquiera cabe en un double
        {"1e-7", intervalo},
        {"-3", ceroONegativo},
    };
    ConVentana({}, [&](frmPesos *v) {
        RejillaPesos *s = v->grdSaaty;
        for (const auto &c : casos) {
            SCOPED_TRACE(c.texto);
            Pulsar(s, 1, 2);
            servicios.mensajes.Responder(R::Aceptar);
            Escribir(v, s, QString::fromLatin1(c.texto));
            EXPECT_EQ(servicios.mensajes.Ultimo().texto, c.aviso + kSiNoQuiere);
            EXPECT_EQ(servicios.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO: Ponderación"));
            // La casilla sigue abierta, vacía, y la celda sin valor.
            EXPECT_FALSE(v->txtValor->isHidden());
            EXPECT_TRUE(v->txtValor->text().isEmpty());
            EXPECT_TRUE(s->Texto(1, 2).isEmpty());
            QTest::keyClick(v->txtValor, Qt::Key_Escape);
        }
    });
}

TEST_F(VentanaPesos, UnaMatrizConsistenteQueNoSePuedeGuardarNoSeOfrece)
{
    ConVentana({}, [this](frmPesos *v) {
        RejillaPesos *s = v->grdSaaty;
        // Cada valor se admite al escribirlo, pero la celda (2, 3) de la matriz consistente
        // sería 0.000001 / 1000000.
        Pulsar(s, 1, 2);
        Escribir(v, s, QStringLiteral("1000000"));
        Pulsar(s, 1, 3);
        Escribir(v, s, QStringLiteral("0.000001"));
        ASSERT_EQ(s->Texto(1, 3), QStringLiteral("0.00"));

        bool abierta = false;
        QTimer::singleShot(0, contexto.get(), [&abierta] {
            if (auto *c = qobject_cast<frmConsistencia *>(QApplication::activeModalWidget())) {
                abierta = true;
                c->reject();
            }
        });
        servicios.mensajes.Responder(R::Aceptar);
        QTest::mouseClick(v->cmdConsistencia, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(abierta);
        ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
        const Mensajes::Peticion &aviso = servicios.mensajes.Ultimo();
        EXPECT_EQ(aviso.titulo, QStringLiteral("ORVEX TRAZALVO: consistencia perfecta"));
        EXPECT_EQ(aviso.texto, QStringLiteral("La matriz con consistencia perfecta que sale de la primera fila "
                                              "tiene valores menores que 0.000001 o mayores que 1000000, que no "
                                              "se pueden guardar. La matriz de pesos no cambia."));
        EXPECT_EQ(aviso.icono, Mensajes::Icono::Informacion);
        // La matriz sigue como estaba, incompleta, y el modelo sin cambios.
        EXPECT_EQ(s->Texto(1, 2), QStringLiteral("1000000.00"));
        EXPECT_TRUE(s->Texto(2, 3).isEmpty());
        EXPECT_TRUE(v->lblCR->text().isEmpty());
        EXPECT_FALSE(Modelo.Modificado);
        EXPECT_EQ(s->Fila(), 1);
        EXPECT_EQ(s->Columna(), 3);
    });
}

TEST_F(VentanaPesos, SeAbreArribaALaIzquierdaConElRotuloDelIndiceEntero)
{
    ConVentana({}, [](frmPesos *v) {
        EXPECT_EQ(v->frameGeometry().topLeft(), v->screen()->availableGeometry().topLeft());
        // Los puntos del rótulo llegan hasta la razón sin que ésta los tape, y ni el rótulo ni
        // la razón se meten en la rejilla o salen de la ventana.
        const QRect rotulo = v->lblConsistencia->geometry();
        const QRect razon = v->lblCR->geometry();
        EXPECT_GE(rotulo.width(), v->lblConsistencia->sizeHint().width());
        EXPECT_LT(rotulo.right(), razon.left());
        EXPECT_LT(v->grdSaaty->geometry().right(), rotulo.left());
        EXPECT_LE(razon.right(), v->width());
        EXPECT_EQ(v->lblConsistencia->text(), QStringLiteral("Indice de consistencia..................."));
    });
}

TEST_F(VentanaPesos, LaCeldaQueSeEligeParpadeaALaVistaYElSelectorNoLaTapa)
{
    ConVentana({}, [this](frmPesos *v) {
        RejillaPesos *s = v->grdSaaty;
        Pulsar(s, 1, 2);
        Escribir(v, s, QStringLiteral("2"));
        // La diagonal y la columna de pesos se ven amarillas, y la celda actual, blanca.
        EXPECT_EQ(ColorVisto(s, 2, 2), ColoresPesos::AmarilloClaro);
        EXPECT_EQ(ColorVisto(s, 1, 4), ColoresPesos::AmarilloClaro);
        EXPECT_EQ(ColorVisto(s, 1, 2), ColoresPesos::Blanco);

        bool abierto = false;
        AlAbrirse<frmSaaty>(contexto.get(), [s](frmSaaty *p) {
            EXPECT_FALSE(p->frameGeometry().intersects(CeldaEnPantalla(s, 1, 2)));
            EXPECT_EQ(ColorVisto(s, 1, 2), ColoresPesos::Blanco);
            segundoFalso = 1;
            EXPECT_TRUE(QTest::qWaitFor([s] { return ColorVisto(s, 1, 2) == ColoresPesos::Intermitente; }, 5000));
            segundoFalso = 2;
            EXPECT_TRUE(QTest::qWaitFor([s] { return ColorVisto(s, 1, 2) == ColoresPesos::Blanco; }, 5000));
            segundoFalso = 3;
            EXPECT_TRUE(QTest::qWaitFor([s] { return ColorVisto(s, 1, 2) == ColoresPesos::Intermitente; }, 5000));
            QTest::mouseClick(p->cmdCancelar, Qt::LeftButton);
        }, &abierto);
        QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, CentroCelda(s, 1, 2));
        ASSERT_TRUE(abierto);
        EXPECT_EQ(ColorVisto(s, 1, 2), ColoresPesos::Blanco);

        // Una celda de la última fila: el selector tampoco la tapa.
        Pulsar(s, 3, 2);
        abierto = false;
        AlAbrirse<frmSaaty>(contexto.get(), [s](frmSaaty *p) {
            EXPECT_FALSE(p->frameGeometry().intersects(CeldaEnPantalla(s, 3, 2)));
            QTest::mouseClick(p->cmdCancelar, Qt::LeftButton);
        }, &abierto);
        QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, CentroCelda(s, 3, 2));
        EXPECT_TRUE(abierto);
    });
}

TEST_F(VentanaPesos, LosPesosGuardadosSobrevivenAlEditorDeRequerimientosAbierto)
{
    CarpetaProgramaTemporal carpeta;
    Modelo = ModeloConRequerimientos({"Seguridad", "Coste"});
    auto principal = std::make_unique<frmPrincipal>();
    principal->show();
    frmRequerimientos *editor = frmRequerimientos::Abrir();
    ASSERT_NE(editor, nullptr);

    const bool guardado = ConVentana({}, [](frmPesos *v) {
        Pulsar(v->grdSaaty, 1, 2);
        Escribir(v, v->grdSaaty, QStringLiteral("3"));
        QTest::mouseClick(v->cmdAceptar, Qt::LeftButton);
    });
    ASSERT_TRUE(guardado);

    // El editor copia su árbol al modelo al aceptar: los pesos nuevos siguen ahí.
    editor->cmdAceptar_Click();
    QApplication::processEvents();
    const QString ruta = carpeta.Raiz() + QStringLiteral("/pesos.zvm");
    ASSERT_TRUE(GuardarModelo(Modelo, ruta));
    DatosModelo leido;
    PrepararModeloVacio(leido);
    ASSERT_EQ(CargarModelo(leido, ruta), ResultadoCarga::Correcto);
    ASSERT_EQ(leido.NumRequerimientos.Cuenta(), 2);
    EXPECT_NEAR(leido.Requerimientos[1].Peso.Numero(), 75.0, 1e-5);
    EXPECT_NEAR(leido.Requerimientos[2].Peso.Numero(), 25.0, 1e-5);
    EXPECT_NEAR(leido.Requerimientos[1].FilaSaaty[2].Numero(), 3.0, 1e-6);
    EXPECT_NEAR(leido.Requerimientos[2].FilaSaaty[1].Numero(), 1.0 / 3, 1e-6);

    principal->mdiArea->closeAllSubWindows();
    QApplication::processEvents();
    principal.reset();
}
