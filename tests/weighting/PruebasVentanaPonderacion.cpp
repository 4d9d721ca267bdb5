// Vista de ponderación dentro de la ventana principal: rejilla, marcas, clics, disposición,
// modelo vacío y cambios del árbol mientras está abierta.
#include "ApoyoVentanas.h"
#include "CarpetaTemporal.h"
#include "ServiciosGuionados.h"

#include "model/ArchivoModelo.h"

#include "shell/NavegacionPrincipal.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmEjes.h"
#include "shell/frmPrincipal.h"
#include "trees/frmRequerimientos.h"
#include "weighting/CasillaValor.h"
#include "weighting/RejillaPesos.h"
#include "weighting/frmPesos.h"
#include "weighting/frmPonderacion.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

inline void PrintTo(const QString &texto, std::ostream *salida) { *salida << texto.toStdString(); }
// Los colores se leen en los fallos como #rrggbb.
inline void PrintTo(const QColor &color, std::ostream *salida) { *salida << color.name().toStdString(); }

namespace {

using R = Mensajes::Respuesta;

const QColor kBlanco(255, 255, 255);
const QColor kRosa(255, 192, 192);
const QColor kAzul(0, 0, 128);

template <typename T>
void Dimensionar(ValorOpcional &cuenta, ListaBase1<T> &lista, int n)
{
    cuenta = ValorOpcional::DeNumero(n);
    lista.Dimensionar(n);
}

void Nodo(CabeceraNodo &n, const QString &codigo, double peso = -1)
{
    n.Codigo = codigo;
    n.Nombre = QStringLiteral("Nodo ") + codigo;
    if (peso >= 0)
        n.Peso = ValorOpcional::DeNumero(peso);
}

// R1 (peso 100) con C1 (peso 60; indicadores I1 con peso e I2 sin él) y C2 sin peso (subcriterio
// S1 con el indicador I3); R2 sin criterios.
void PonerModelo()
{
    PrepararModeloVacio(Modelo);
    Dimensionar(Modelo.NumRequerimientos, Modelo.Requerimientos, 2);
    DatosRequerimiento &r1 = Modelo.Requerimientos[1];
    Nodo(r1, QStringLiteral("R1"), 100);
    Dimensionar(r1.NumCriterios, r1.Criterios, 2);
    DatosCriterio &c1 = r1.Criterios[1];
    Nodo(c1, QStringLiteral("C1R1"), 60);
    Dimensionar(c1.NumIndicadores, c1.Indicadores, 2);
    Nodo(c1.Indicadores[1], QStringLiteral("I1C1R1"), 100);
    Nodo(c1.Indicadores[2], QStringLiteral("I2C1R1"));
    DatosCriterio &c2 = r1.Criterios[2];
    Nodo(c2, QStringLiteral("C2R1"));
    Dimensionar(c2.NumSubcriterios, c2.Subcriterios, 1);
    Nodo(c2.Subcriterios[1], QStringLiteral("S1C2R1"), 100);
    Dimensionar(c2.Subcriterios[1].NumIndicadores, c2.Subcriterios[1].Indicadores, 1);
    Nodo(c2.Subcriterios[1].Indicadores[1], QStringLiteral("I1S1C2R1"));
    Nodo(Modelo.Requerimientos[2], QStringLiteral("R2"));
}

int Pixeles(int twips)
{
    return static_cast<int>(
        std::lround(twips * QGuiApplication::primaryScreen()->logicalDotsPerInch() / 1440.0));
}

class VentanaPonderacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        PonerModelo();
        principal = std::make_unique<frmPrincipal>();
        NavegacionPrincipal::Instalar(principal.get());
        principal->resize(1100, 800);
        principal->show();
        principal->pctPrincipal->show();
        principal->Etapa = QStringLiteral("Resumen");
    }
    void TearDown() override
    {
        if (VentanaCargada<frmRequerimientos>())
            VentanaCargada<frmRequerimientos>()->Editor.SinCambios = true;
        principal->mdiArea->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(VentanaCargada<frmPonderacion>(), nullptr);
        EXPECT_EQ(s.mensajes.RespuestasPendientes(), 0);
        PrepararModeloVacio(Modelo);
    }

    frmPonderacion *Abrir()
    {
        frmPonderacion *v = frmPonderacion::Abrir();
        QApplication::processEvents();
        return v;
    }

    QTableView *Rejilla() { return VentanaCargada<frmPonderacion>()->grdRequerimientos; }

    QPoint Centro(int fila, int columna)
    {
        const QModelIndex i = Rejilla()->model()->index(fila - 1, columna);
        Rejilla()->scrollTo(i);
        return Rejilla()->visualRect(i).center();
    }
    void Clic(int fila, int columna)
    {
        QTest::mouseClick(Rejilla()->viewport(), Qt::LeftButton, {}, Centro(fila, columna));
    }
    void DobleClic(int fila, int columna)
    {
        const QPoint p = Centro(fila, columna);
        QTest::mouseClick(Rejilla()->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(Rejilla()->viewport(), Qt::LeftButton, {}, p);
    }
    QColor Fondo(int fila, int columna) { return VentanaCargada<frmPonderacion>()->FondoCelda(fila, columna); }

    ServiciosDePrueba s;
    std::unique_ptr<frmPrincipal> principal;
};

TEST_F(VentanaPonderacion, AbrirMuestraLaRejillaCombinadaYMarcada)
{
    frmPonderacion *v = Abrir();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->Cargado);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Ponderación"));
    EXPECT_FALSE(principal->pctFondo->isVisible());
    EXPECT_TRUE(principal->lblMenu[6]->font().bold());
    EXPECT_EQ(principal->TextoEstado(), QStringLiteral("Posición: resumen"));

    QTableView *g = Rejilla();
    ASSERT_EQ(g->model()->columnCount(), 4);
    ASSERT_EQ(g->model()->rowCount(), 4);
    EXPECT_EQ(g->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Subcriterios"));
    EXPECT_EQ(v->TextoCelda(1, 0), QStringLiteral("(R1) Nodo R1\nPeso: 100.00 %"));
    EXPECT_EQ(v->TextoCelda(2, 3), QStringLiteral("(I2C1R1) Nodo I2C1R1"));
    // R1 ocupa tres filas en una sola celda y C1 dos; los indicadores no se juntan.
    EXPECT_EQ(g->rowSpan(0, 0), 3);
    EXPECT_EQ(g->rowSpan(0, 1), 2);
    EXPECT_EQ(g->rowSpan(0, 3), 1);
    EXPECT_EQ(g->rowSpan(0, 2), 1);

    struct Caso {
        int fila, columna;
        QColor fondo;
    };
    const Caso casos[] = {
        {1, 0, kBlanco}, {4, 0, kRosa},  // R2 sin peso
        {1, 1, kBlanco}, {3, 1, kRosa},  {4, 1, kRosa}, // C2 sin peso; R2 sin criterios
        {1, 2, kBlanco}, {2, 2, kRosa},  // subcriterio vacío: el color de su indicador
        {3, 2, kBlanco}, {3, 3, kRosa},  {4, 3, kRosa},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Fondo(c.fila, c.columna), c.fondo) << c.fila << "," << c.columna;

    // Cerrar devuelve el fondo y deja la entrada 6 negra y sin negrita.
    principal->mdiArea->closeAllSubWindows();
    QApplication::processEvents();
    EXPECT_EQ(VentanaCargada<frmPonderacion>(), nullptr);
    EXPECT_TRUE(principal->pctFondo->isVisible());
    EXPECT_FALSE(principal->lblMenu[6]->font().bold());
    EXPECT_EQ(principal->lblMenu[6]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST_F(VentanaPonderacion, ClicResaltaHermanosYRestaurarColoreaCadaCeldaPorSuPeso)
{
    Abrir();
    // Los criterios de R1: C1 con peso y C2 sin él.
    Clic(3, 1);
    for (int f = 1; f <= 3; ++f)
        EXPECT_EQ(Fondo(f, 1), kAzul) << f;
    EXPECT_EQ(Fondo(4, 1), kRosa);
    EXPECT_EQ(VentanaCargada<frmPonderacion>()->TextoColorCelda(1, 1), QApplication::palette().color(QPalette::Base));

    // Un indicador propio de C1 resalta sus indicadores con las celdas vacías de subcriterio;
    // los criterios vuelven cada uno a su color.
    Clic(2, 3);
    EXPECT_EQ(Fondo(1, 1), kBlanco);
    EXPECT_EQ(Fondo(3, 1), kRosa);
    EXPECT_EQ(VentanaCargada<frmPonderacion>()->RamaResaltada(), (BloqueRama{2, 3, 1, 2}));
    for (int f : {1, 2})
        for (int c : {2, 3})
            EXPECT_EQ(Fondo(f, c), kAzul) << f << "," << c;

    // La celda vacía de subcriterio resalta el mismo bloque.
    Clic(2, 2);
    EXPECT_EQ(VentanaCargada<frmPonderacion>()->RamaResaltada(), (BloqueRama{2, 3, 1, 2}));

    // Un requerimiento resalta toda la columna.
    Clic(4, 0);
    EXPECT_EQ(VentanaCargada<frmPonderacion>()->RamaResaltada(), (BloqueRama{0, 0, 1, 4}));
    EXPECT_EQ(Fondo(1, 3), kBlanco);
    EXPECT_EQ(Fondo(2, 3), kRosa);
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

TEST_F(VentanaPonderacion, RamaIncompletaAvisaYElDobleClicNoHaceNada)
{
    Abrir();
    Clic(1, 0);
    s.mensajes.Responder(R::Aceptar);
    Clic(4, 1);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    const Mensajes::Peticion &p = s.mensajes.Ultimo();
    EXPECT_EQ(p.titulo, QStringLiteral("ORVEX TRAZALVO: Ponderación"));
    EXPECT_EQ(p.texto, QStringLiteral("Esta rama del árbol no está completa. Solucione el problema en la "
                                      "ventana de diseño del árbol de requerimientos."));
    EXPECT_EQ(p.icono, Mensajes::Icono::Informacion);
    EXPECT_EQ(p.botones, Mensajes::Botones::Aceptar);
    // No se resalta nada nuevo: la columna de requerimientos ya se restauró.
    EXPECT_EQ(Fondo(1, 0), kBlanco);
    EXPECT_EQ(Fondo(4, 1), kRosa);

    // El doble clic empieza por un clic, que vuelve a avisar; después no abre nada.
    s.mensajes.Responder(R::Aceptar);
    const DatosModelo antes = Modelo;
    DobleClic(4, 3);
    EXPECT_EQ(s.mensajes.Pedidos().size(), 2);
    EXPECT_EQ(Modelo, antes);
    EXPECT_EQ(Fondo(4, 3), kRosa);
}

TEST_F(VentanaPonderacion, DisposicionConYSinBarra)
{
    frmPonderacion *v = Abrir();
    QTableView *g = Rejilla();
    // Cuatro filas de datos caben holgadas: sin barra, filas que se reparten la altura.
    EXPECT_EQ(g->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_GT(g->rowHeight(0), Pixeles(540));
    EXPECT_GT(g->columnWidth(3), g->columnWidth(0) * 19 / 10);
    EXPECT_EQ(g->geometry().topLeft(), QPoint(Pixeles(120), Pixeles(120)));
    EXPECT_EQ(g->width(), v->width() - Pixeles(240));

    // Con 300 indicadores no caben: barra vertical y filas de 540 twips.
    DatosCriterio &c1 = Modelo.Requerimientos[1].Criterios[1];
    Dimensionar(c1.NumIndicadores, c1.Indicadores, 300);
    for (int l = 1; l <= 300; ++l)
        Nodo(c1.Indicadores[l], QStringLiteral("I%1C1R1").arg(l));
    v->ArbolCambiado();
    EXPECT_EQ(g->model()->rowCount(), 302);
    EXPECT_EQ(g->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(g->rowHeight(0), Pixeles(540));

    // Más allá de la fila 255 el clic resalta el grupo entero.
    Clic(290, 2);
    EXPECT_EQ(v->RamaResaltada(), (BloqueRama{2, 3, 1, 300}));
    EXPECT_EQ(Fondo(300, 3), kAzul);
}

TEST_F(VentanaPonderacion, CambioDelArbolRellenaYOlvidaElBloque)
{
    frmPonderacion *v = Abrir();
    Clic(2, 3);
    ASSERT_TRUE(v->RamaResaltada());
    // Sin subcriterios la rejilla pasa a tres columnas.
    Modelo.Requerimientos[1].NumCriterios = ValorOpcional::DeNumero(1);
    v->ArbolCambiado();
    EXPECT_FALSE(v->RamaResaltada());
    EXPECT_EQ(Rejilla()->model()->columnCount(), 3);
    EXPECT_EQ(v->Rejilla().Filas(), 3);
    for (int f = 1; f <= 3; ++f)
        for (int c = 0; c < 3; ++c)
            EXPECT_NE(Fondo(f, c), kAzul) << f << "," << c;
}

TEST_F(VentanaPonderacion, ModeloVacioSiVuelveAlDisenoComoUnPasoALosEjes)
{
    PrepararModeloVacio(Modelo);
    principal->mnuImportar->menuAction()->setEnabled(false);
    principal->cmdRetroceder->setEnabled(true);
    s.mensajes.Responder(R::Si);
    EXPECT_EQ(frmPonderacion::Abrir(), nullptr);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    const Mensajes::Peticion &p = s.mensajes.Ultimo();
    EXPECT_EQ(p.titulo, QStringLiteral("ORVEX TRAZALVO: Ponderación"));
    EXPECT_EQ(p.texto, QStringLiteral("Imposible ponderar. El modelo está vacío.\nDesea volver a la "
                                      "pantalla de diseño del árbol de requerimientos?"));
    EXPECT_EQ(p.icono, Mensajes::Icono::Critico);
    EXPECT_EQ(p.botones, Mensajes::Botones::SiNo);

    EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    EXPECT_EQ(principal->TextoEstado(), QStringLiteral("Posición: ejes"));
    EXPECT_NE(VentanaCargada<frmEjes>(), nullptr);
    EXPECT_NE(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_EQ(VentanaCargada<frmPonderacion>(), nullptr);
    EXPECT_TRUE(principal->mnuRequerimientos->isEnabled());
    EXPECT_TRUE(principal->mnuImportar->menuAction()->isEnabled());
    EXPECT_FALSE(principal->cmdRetroceder->isEnabled());
    EXPECT_FALSE(principal->BotonBarra(8)->isEnabled());
    EXPECT_TRUE(principal->BotonBarra(11)->isVisible());
}

TEST_F(VentanaPonderacion, ModeloVacioNoLlevaAlInforme)
{
    PrepararModeloVacio(Modelo);
    s.mensajes.Responder(R::No);
    EXPECT_EQ(frmPonderacion::Abrir(), nullptr);
    EXPECT_EQ(principal->Etapa, QStringLiteral("Informe"));
    EXPECT_EQ(principal->TextoEstado(), QStringLiteral("Posición: informe"));
    EXPECT_FALSE(principal->mnuRequerimientos->isEnabled());
    EXPECT_TRUE(principal->BotonBarra(8)->isEnabled());
    EXPECT_FALSE(principal->BotonBarra(11)->isVisible());
    EXPECT_EQ(VentanaCargada<frmEjes>(), nullptr);
}

TEST_F(VentanaPonderacion, ArbolVaciadoEnElEditorPreguntaTrasCerrarlo)
{
    frmPonderacion *v = Abrir();
    ASSERT_NE(v, nullptr);
    frmRequerimientos *editor = frmRequerimientos::Abrir();
    QApplication::processEvents();
    // El usuario borra los dos requerimientos con el menú del árbol y acepta.
    for (int k = 0; k < 2; ++k) {
        QTreeWidgetItem *r = editor->tvwArbol->topLevelItem(0)->child(0);
        QTest::mouseClick(editor->tvwArbol->viewport(), Qt::RightButton, {},
                          editor->tvwArbol->visualItemRect(r).center());
        principal->mnuArbolR->hide();
        s.mensajes.Responder(R::Si);
        principal->mnuEliminar->trigger();
    }
    ASSERT_EQ(editor->tvwArbol->topLevelItem(0)->childCount(), 0);
    s.mensajes.Olvidar();
    s.mensajes.Responder(R::Si);
    QTest::mouseClick(editor->cmdAceptar, Qt::LeftButton);
    // Nada se pregunta mientras el editor acepta; la pregunta llega con el editor ya cerrado.
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(VentanaCargada<frmPonderacion>()->Rejilla().Filas(), 0);
    QTRY_COMPARE(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(VentanaCargada<frmPonderacion>(), nullptr);
    EXPECT_EQ(principal->Etapa, QStringLiteral("Ejes"));
    EXPECT_NE(VentanaCargada<frmRequerimientos>(), nullptr);
}

TEST_F(VentanaPonderacion, PesosConElEditorAbiertoSobrevivenASuAceptarYAlGuardar)
{
    CarpetaProgramaTemporal carpeta;
    frmRequerimientos *editor = frmRequerimientos::Abrir();
    frmPonderacion *v = Abrir();
    ASSERT_NE(v, nullptr);

    // Los dos requerimientos por matriz de Saaty: R1 tres veces más importante que R2.
    QObject contexto;
    QTimer::singleShot(0, &contexto, [] {
        auto *pesos = qobject_cast<frmPesos *>(QApplication::activeModalWidget());
        ASSERT_NE(pesos, nullptr);
        QTest::mouseClick(pesos->optSaaty, Qt::LeftButton, {}, QPoint(6, pesos->optSaaty->height() / 2));
        RejillaPesos *m = pesos->grdSaaty;
        QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, m->visualItemRect(m->item(1, 2)).center());
        QTest::keyClicks(m, QStringLiteral("3"));
        QTest::keyClick(pesos->txtValor, Qt::Key_Return);
        QTest::mouseClick(pesos->cmdAceptar, Qt::LeftButton);
    });
    DobleClic(4, 0);
    ASSERT_TRUE(v->PesosActualizados);
    EXPECT_EQ(v->TextoCelda(4, 0), QStringLiteral("(R2) Nodo R2\nPeso: 25.00 %"));
    EXPECT_TRUE(Modelo.Modificado);

    // Una copia del editor al modelo, como la de Guardar, con un requerimiento más: la rejilla
    // se rehace con el árbol nuevo.
    QTreeWidgetItem *raiz = editor->tvwArbol->topLevelItem(0);
    QTest::mouseClick(editor->tvwArbol->viewport(), Qt::RightButton, {},
                      editor->tvwArbol->visualItemRect(raiz).center());
    principal->mnuArbolR->hide();
    principal->mnuAñadirR->trigger();
    Registro().CopiarAlModelo(IdVentana::Requerimientos);
    EXPECT_EQ(v->Rejilla().Filas(), 5);
    EXPECT_EQ(v->TextoCelda(5, 0), QStringLiteral("(R3) Requerimiento"));

    // Aceptar el editor no pisa los pesos que acaba de guardar el editor de pesos: el grupo
    // cambió con el requerimiento nuevo y sus pesos se vacían; se pondera de nuevo.
    QTimer::singleShot(0, &contexto, [] {
        auto *pesos = qobject_cast<frmPesos *>(QApplication::activeModalWidget());
        ASSERT_NE(pesos, nullptr);
        QTest::mouseClick(pesos->optSaaty, Qt::LeftButton, {}, QPoint(6, pesos->optSaaty->height() / 2));
        RejillaPesos *m = pesos->grdSaaty;
        for (int columna : {2, 3}) {
            QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, m->visualItemRect(m->item(1, columna)).center());
            QTest::keyClicks(m, QStringLiteral("1"));
            QTest::keyClick(pesos->txtValor, Qt::Key_Return);
        }
        QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, m->visualItemRect(m->item(2, 3)).center());
        QTest::keyClicks(m, QStringLiteral("1"));
        QTest::keyClick(pesos->txtValor, Qt::Key_Return);
        QTest::mouseClick(pesos->cmdAceptar, Qt::LeftButton);
    });
    DobleClic(1, 0);
    ASSERT_TRUE(v->PesosActualizados);
    QTest::mouseClick(editor->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_EQ(v->Rejilla().Filas(), 5);
    EXPECT_EQ(v->TextoCelda(5, 0), QStringLiteral("(R3) Requerimiento\nPeso: 33.33 %"));

    // Guardado y vuelto a abrir, el modelo conserva los pesos.
    const QString ruta = carpeta.Raiz() + QStringLiteral("/pesos.zvm");
    ASSERT_TRUE(GuardarModelo(Modelo, ruta));
    DatosModelo leido;
    PrepararModeloVacio(leido);
    ASSERT_EQ(CargarModelo(leido, ruta), ResultadoCarga::Correcto);
    ASSERT_EQ(leido.NumRequerimientos.Cuenta(), 3);
    for (int r = 1; r <= 3; ++r)
        EXPECT_NEAR(leido.Requerimientos[r].Peso.Numero(), 100.0 / 3, 1e-4) << r;
}

TEST_F(VentanaPonderacion, LaCeldaActualSeVeConElColorDeSuPeso)
{
    frmPonderacion *v = Abrir();
    ASSERT_NE(v, nullptr);
    QTableView *g = Rejilla();
    // Color pintado en una esquina de la celda, lejos de su texto (alineado a la izquierda) y
    // del marco de puntos de la celda actual.
    const auto visto = [g](int fila, int columna) {
        const QImage imagen = g->viewport()->grab().toImage();
        const QRect r = g->visualRect(g->model()->index(fila - 1, columna));
        return imagen.pixelColor(QPoint(r.right() - 8, r.bottom() - 8) * imagen.devicePixelRatio());
    };
    // Un clic en R1 resalta la columna de requerimientos; con las flechas la celda actual pasa
    // a C1 (con peso) y a C2 (sin peso) sin resaltar nada.
    Clic(1, 0);
    EXPECT_EQ(visto(1, 0), kAzul);
    QTest::keyClick(g, Qt::Key_Right);
    ASSERT_EQ(g->currentIndex(), g->model()->index(0, 1));
    EXPECT_EQ(visto(1, 1), kBlanco);
    QTest::keyClick(g, Qt::Key_Down);
    ASSERT_EQ(g->currentIndex().column(), 1);
    ASSERT_EQ(g->currentIndex().row(), 2);
    EXPECT_EQ(visto(3, 1), kRosa);
    EXPECT_EQ(visto(1, 1), kBlanco);
    EXPECT_EQ(visto(4, 0), kAzul);
}

TEST_F(VentanaPonderacion, SigueLlenandoElAreaTrasLaCascadaYOrganizar)
{
    frmPonderacion *v = Abrir();
    ASSERT_NE(v, nullptr);
    // El editor de requerimientos abierto también entra en la cascada.
    frmRequerimientos::Abrir();
    QApplication::processEvents();
    auto *marco = qobject_cast<QMdiSubWindow *>(v->parentWidget());
    ASSERT_NE(marco, nullptr);
    // Lo que se ve abajo a la derecha del área de documentos: la celda vacía de R2 en la última
    // columna, en rosa, si la vista la llena.
    const auto llena = [this, marco] {
        QApplication::processEvents();
        const QSize area = principal->TamañoInterior();
        const QImage imagen = principal->mdiArea->viewport()->grab().toImage();
        const QPoint punto(area.width() * 9 / 10, area.height() - area.height() / 12);
        EXPECT_EQ(marco->geometry(), QRect(QPoint(0, 0), area));
        return imagen.pixelColor(punto * imagen.devicePixelRatio()) == kRosa;
    };
    principal->mdiArea->setActiveSubWindow(marco);
    ASSERT_TRUE(llena());

    // Abrir el editor de pesos ordena las ventanas en cascada; al cerrarlo la vista sigue
    // llenando el área, y también mientras está abierto.
    QObject contexto;
    bool visto = false;
    QTimer::singleShot(0, &contexto, [&] {
        auto *pesos = qobject_cast<frmPesos *>(QApplication::activeModalWidget());
        ASSERT_NE(pesos, nullptr);
        visto = true;
        EXPECT_TRUE(llena());
        pesos->close();
    });
    DobleClic(1, 0);
    ASSERT_TRUE(visto);
    EXPECT_TRUE(llena());

    // "Ventana › Organizar", también con la vista maximizada.
    principal->mnuOrganizar->trigger();
    EXPECT_TRUE(llena());
    marco->showMaximized();
    QApplication::processEvents();
    principal->mnuOrganizar->trigger();
    EXPECT_FALSE(marco->isMaximized());
    EXPECT_TRUE(llena());
}

// El programa entero, de la apertura de un modelo a su guardado, con los editores abiertos a la
// vez, como los usaría el usuario.
class PonderacionConElEditorAbierto : public PruebaVentanasLimpia {
protected:
    void TearDown() override
    {
        if (VentanaCargada<frmRequerimientos>())
            VentanaCargada<frmRequerimientos>()->Editor.SinCambios = true;
        if (principal)
            principal->mdiArea->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
        EXPECT_EQ(estado.servicios.mensajes.RespuestasPendientes(), 0);
        EXPECT_EQ(estado.servicios.dialogos.RespuestasPendientes(), 0);
    }

    CarpetaProgramaTemporal carpeta;
    GuionModales guion;
    std::unique_ptr<frmPrincipal> principal;
};

TEST_F(PonderacionConElEditorAbierto, LosPesosGuardadosSobrevivenAUnRenombradoSinAceptar)
{
    ServiciosDePrueba &s = estado.servicios;
    // Un modelo con los requerimientos Calidad y Coste, sin ponderar.
    DatosModelo fabrica;
    PrepararModeloVacio(fabrica);
    fabrica.Nombre = QStringLiteral("Fábrica");
    Dimensionar(fabrica.NumRequerimientos, fabrica.Requerimientos, 2);
    fabrica.Requerimientos[1].Nombre = QStringLiteral("Calidad");
    fabrica.Requerimientos[2].Nombre = QStringLiteral("Coste");
    for (int r = 1; r <= 2; ++r) {
        fabrica.Requerimientos[r].NumCriterios = ValorOpcional::DeNumero(0);
        fabrica.Requerimientos[r].FilaSaaty.Dimensionar(2);
    }
    const QString ruta = carpeta.Raiz() + QStringLiteral("/fabrica.zvm");
    ASSERT_TRUE(GuardarModelo(fabrica, ruta));

    principal = std::make_unique<frmPrincipal>();
    principal->resize(1100, 800);
    principal->show();
    s.dialogos.Responder(ruta);
    principal->mnuAbrir->trigger();
    ASSERT_EQ(Modelo.RutaArchivo, ruta);

    // El editor de requerimientos, desde el menú lateral: "Coste" pasa a "Costes" con F2, y el
    // editor sigue abierto sin aceptar.
    QTest::mouseClick(principal->lblMenu[1], Qt::LeftButton);
    frmRequerimientos *editor = VentanaCargada<frmRequerimientos>();
    ASSERT_NE(editor, nullptr);
    QTreeWidgetItem *coste = editor->tvwArbol->topLevelItem(0)->child(1);
    ASSERT_EQ(coste->text(0), QStringLiteral("Coste"));
    QTest::mouseClick(editor->tvwArbol->viewport(), Qt::LeftButton, {},
                      editor->tvwArbol->visualItemRect(coste).center());
    QTest::keyClick(editor->tvwArbol, Qt::Key_F2);
    QLineEdit *edicion = nullptr;
    for (QLineEdit *l : editor->tvwArbol->findChildren<QLineEdit *>())
        if (l->isVisible())
            edicion = l;
    ASSERT_NE(edicion, nullptr);
    edicion->selectAll();
    QTest::keyClicks(edicion, QStringLiteral("Costes"));
    QTest::keyClick(edicion, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(coste->text(0), QStringLiteral("Costes"));
    ASSERT_EQ(Modelo.Requerimientos[2].Nombre, QStringLiteral("Coste"));

    // A los pesos por el menú lateral, con el editor aún abierto: doble clic en "(R1) Calidad"
    // y 75 y 25 puntos directos.
    QTest::mouseClick(principal->lblMenu[6], Qt::LeftButton);
    frmPonderacion *vista = VentanaCargada<frmPonderacion>();
    ASSERT_NE(vista, nullptr);
    ASSERT_NE(VentanaCargada<frmRequerimientos>(), nullptr);
    ASSERT_EQ(vista->TextoCelda(1, 0), QStringLiteral("(R1) Calidad"));
    guion.Al([](QWidget *modal) {
        auto *pesos = qobject_cast<frmPesos *>(modal);
        ASSERT_NE(pesos, nullptr);
        QTest::mouseClick(pesos->optDirecto, Qt::LeftButton, {}, QPoint(6, pesos->optDirecto->height() / 2));
        RejillaPesos *d = pesos->grdDirecto;
        for (int fila : {1, 2}) {
            QTest::mouseClick(d->viewport(), Qt::LeftButton, {}, d->visualItemRect(d->item(fila, 1)).center());
            QTest::keyClicks(pesos->txtValor, fila == 1 ? QStringLiteral("75") : QStringLiteral("25"));
            QTest::keyClick(pesos->txtValor, Qt::Key_Return);
        }
        QTest::mouseClick(pesos->cmdAceptar, Qt::LeftButton);
    });
    QTableView *g = vista->grdRequerimientos;
    const QPoint calidad = g->visualRect(g->model()->index(0, 0)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, calidad);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, calidad);
    ASSERT_TRUE(vista->PesosActualizados);
    EXPECT_EQ(vista->TextoCelda(2, 0), QStringLiteral("(R2) Coste\nPeso: 25.00 %"));

    // "Aceptar" del editor de requerimientos: el nombre nuevo y los pesos recién guardados.
    QTest::mouseClick(editor->cmdAceptar, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(VentanaCargada<frmRequerimientos>(), nullptr);
    EXPECT_EQ(vista->TextoCelda(1, 0), QStringLiteral("(R1) Calidad\nPeso: 75.00 %"));
    EXPECT_EQ(vista->TextoCelda(2, 0), QStringLiteral("(R2) Costes\nPeso: 25.00 %"));
    EXPECT_EQ(vista->FondoCelda(2, 0), kBlanco);

    // Guardado y vuelto a abrir.
    principal->mnuGuardar->trigger();
    EXPECT_FALSE(Modelo.Modificado);
    s.dialogos.Responder(ruta);
    principal->mnuAbrir->trigger();
    ASSERT_EQ(Modelo.NumRequerimientos.Cuenta(), 2);
    const QStringList leido = {
        Modelo.Requerimientos[1].Nombre + QLatin1Char(' ') + QString::number(Modelo.Requerimientos[1].Peso.Numero(), 'f', 2)
            + QLatin1Char(' ') + QString::number(Modelo.Requerimientos[1].PuntuacionDirecta.Numero()),
        Modelo.Requerimientos[2].Nombre + QLatin1Char(' ') + QString::number(Modelo.Requerimientos[2].Peso.Numero(), 'f', 2)
            + QLatin1Char(' ') + QString::number(Modelo.Requerimientos[2].PuntuacionDirecta.Numero()),
    };
    EXPECT_EQ(leido, QStringList({"Calidad 75.00 75", "Costes 25.00 25"}));
    EXPECT_EQ(Modelo.Requerimientos[2].Calculo, cPuntuacionDirecta);
}

} // namespace
