// Con cada tamaño de letra, todo rótulo de las ventanas principales se lee entero: ningún botón,
// etiqueta ni título es más estrecho (o más bajo) que su texto, y la descripción del editor de
// requerimientos conserva sitio para varias líneas. Cada ventana cabe entera en el área libre
// (la pantalla, o el área de la ventana principal para las hijas), todo control queda a su
// alcance (dentro de la ventana, o de lo que se desplaza en ella) y ningún botón, lista, cuadro o
// árbol pisa a otro. Se pasa en la pantalla de pruebas con la ventana principal del tamaño de
// diseño, y en una de 1024 × 600 con la principal maximizada (pruebas_pantalla_pequena).
#include "ModelosPrueba.h"
#include "ServiciosGuionados.h"
#include "TituloDibujado.h"
#include "shell/AjustarFuentes.h"
#include "shell/BotonGrafico.h"
#include "shell/Configuracion.h"
#include "shell/Pantalla.h"
#include "shell/RegistroVentanas.h"
#include "report/frmInforme.h"
#include "shell/frmAcercaDe.h"
#include "shell/frmAvisoVersionBeta.h"
#include "shell/frmEjes.h"
#include "shell/frmInicio.h"
#include "shell/frmPrincipal.h"
#include "shell/frmPropiedades.h"
#include "valuefunctions/frmAvisoFuncionValor.h"
#include "valuefunctions/frmConfirmacion.h"
#include "valuefunctions/frmFuncionValor.h"
#include "trees/PanelNivel.h"
#include "trees/frmComponentes.h"
#include "trees/frmRequerimientos.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// El texto tal como se ve: sin las marcas de tecla de acceso.
QString Visible(QString texto)
{
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(u'&');
    texto.replace(u'\x01', u'&');
    return texto;
}

int AnchoMayor(const QFontMetrics &fm, const QString &texto)
{
    int ancho = 0;
    for (const QString &linea : texto.split(u'\n'))
        ancho = std::max(ancho, fm.horizontalAdvance(linea));
    return ancho;
}

// Alto que ocupa un texto de una o varias líneas, con el subrayado si lo lleva.
int AltoTexto(const QFontMetrics &fm, const QFont &fuente, int lineas)
{
    const int alto = fm.height() + (lineas - 1) * fm.lineSpacing();
    if (!fuente.underline())
        return alto;
    return std::max(alto, (lineas - 1) * fm.lineSpacing() + fm.ascent() + fm.underlinePos()
                              + fm.lineWidth());
}

// Revisa los rótulos visibles de una ventana; "donde" nombra la ventana en los fallos.
void ComprobarRotulos(QWidget *ventana, const char *donde)
{
    int revisados = 0;
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(ventana))
            continue;
        const QFontMetrics fm(w->font());
        const std::string nombre = std::string(donde) + " " + w->objectName().toStdString();
        if (auto *boton = qobject_cast<QPushButton *>(w)) {
            const QString texto = Visible(boton->text());
            if (texto.isEmpty())
                continue;
            ++revisados;
            const int lineas = static_cast<int>(texto.count(u'\n')) + 1;
            // El botón de dibujo pinta su rótulo dentro de un borde de 3 píxeles; el normal deja
            // además un margen de 2 a cada lado del marco.
            const int margen = qobject_cast<BotonGrafico *>(boton) ? 6 : 10;
            EXPECT_LE(AnchoMayor(fm, texto) + margen, boton->width()) << nombre << " «" << texto.toStdString() << "»";
            EXPECT_LE(AltoTexto(fm, boton->font(), lineas) + 4, boton->height()) << nombre;
        } else if (auto *etiqueta = qobject_cast<QLabel *>(w)) {
            const QString texto = Visible(etiqueta->text());
            if (texto.isEmpty() || !etiqueta->pixmap().isNull())
                continue;
            ++revisados;
            const QRect zona = etiqueta->contentsRect();
            if (etiqueta->wordWrap()) {
                const QRect ocupa =
                    fm.boundingRect(QRect(0, 0, zona.width(), 100000), Qt::TextWordWrap, texto);
                EXPECT_LE(ocupa.width(), zona.width()) << nombre << " «" << texto.toStdString() << "»";
                const int lineas = std::max(1, ocupa.height() / std::max(1, fm.lineSpacing()));
                EXPECT_LE(AltoTexto(fm, etiqueta->font(), lineas), zona.height()) << nombre;
            } else {
                EXPECT_LE(AnchoMayor(fm, texto), zona.width()) << nombre << " «" << texto.toStdString() << "»";
                const int lineas = static_cast<int>(texto.count(u'\n')) + 1;
                EXPECT_LE(AltoTexto(fm, etiqueta->font(), lineas), zona.height()) << nombre;
            }
        } else if (auto *casilla = qobject_cast<QCheckBox *>(w)) {
            ++revisados;
            EXPECT_LE(fm.horizontalAdvance(Visible(casilla->text())) + 20, casilla->width()) << nombre;
        } else if (auto *marco = qobject_cast<QGroupBox *>(w)) {
            const QString titulo = Visible(marco->title());
            if (titulo.isEmpty())
                continue;
            ++revisados;
            EXPECT_LE(fm.horizontalAdvance(titulo) + 16, marco->width()) << nombre;
        }
    }
    EXPECT_GT(revisados, 0) << donde;
}

// Un control con el que se trabaja: botones, listas, cuadros de texto, contadores y árboles. Las
// etiquetas no cuentan: algunas van a propósito tras un cuadro.
bool EsControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w);
}

// Lo que contiene a un control a efectos de alcance: el contenido desplazable más cercano, o la
// propia ventana.
QWidget *Alcance(QWidget *w, QWidget *ventana)
{
    for (QWidget *p = w->parentWidget(); p && p != ventana; p = p->parentWidget()) {
        QWidget *vista = p->parentWidget();
        auto *zona = vista ? qobject_cast<QAbstractScrollArea *>(vista->parentWidget()) : nullptr;
        if (zona && zona->viewport() == vista)
            return p;
    }
    return ventana;
}

// La ventana (con su marco) dentro de la zona dada, en coordenadas globales; sus controles dentro
// de ella o de lo que en ella se desplaza; los controles hermanos sin pisarse.
void ComprobarQueCabe(QWidget *ventana, const QRect &zona, const char *donde)
{
    QWidget *marco = ventana->parentWidget() && !ventana->isWindow() ? ventana->parentWidget() : ventana;
    const QRect exterior = marco->isWindow()
                               ? marco->frameGeometry()
                               : QRect(marco->mapToGlobal(QPoint(0, 0)), marco->size());
    EXPECT_TRUE(zona.contains(exterior)) << donde << ": " << exterior.x() << "," << exterior.y() << " "
                                         << exterior.width() << "x" << exterior.height() << " en "
                                         << zona.width() << "x" << zona.height();
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(ventana) || w->isWindow() || !EsControl(w))
            continue;
        // Las piezas internas de un control compuesto van con él.
        bool interno = false;
        for (QWidget *p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
            interno = interno || EsControl(p);
        if (interno)
            continue;
        QWidget *caja = Alcance(w, ventana);
        const QRect r(w->mapTo(caja, QPoint(0, 0)), w->size());
        EXPECT_TRUE(caja->rect().contains(r))
            << donde << " " << w->objectName().toStdString() << ": " << r.x() << "," << r.y() << " "
            << r.width() << "x" << r.height() << " fuera de " << caja->width() << "x" << caja->height();
        for (QWidget *otro : w->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (otro == w || !otro->isVisibleTo(ventana) || !EsControl(otro) || otro < w)
                continue;
            EXPECT_FALSE(w->geometry().intersects(otro->geometry()))
                << donde << " " << w->objectName().toStdString() << " pisa a "
                << otro->objectName().toStdString();
        }
    }
}

// Si el control se ve entero en la ventana: ni el borde de la ventana ni el de lo que lo
// contiene (la vista de una zona que se desplaza, por ejemplo) le quitan nada.
void ComprobarEnVista(QWidget *w, QWidget *ventana, const char *donde)
{
    QRect visto(w->mapTo(ventana, QPoint(0, 0)), w->size());
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        visto &= QRect(p->mapTo(ventana, QPoint(0, 0)), p->size());
        if (p == ventana)
            break;
    }
    EXPECT_EQ(visto.size(), w->size()) << donde << " " << w->objectName().toStdString() << ": se ven "
                                       << visto.width() << "x" << visto.height() << " de " << w->width()
                                       << "x" << w->height();
}

// El área libre de la pantalla. La de pruebas corriente es más estrecha que la menor en que el
// programa debe caber (1024 de ancho): allí sólo cuenta su alto.
QRect AreaLibre()
{
    QRect area = QGuiApplication::primaryScreen()->availableGeometry();
#ifndef TRAZALVO_PANTALLA_PEQUENA
    area.setWidth(std::max(area.width(), 1024));
#endif
    return area;
}

class TextosLegibles : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        InstalarSustitucionFuente();
        Configuracion = DatosConfiguracion{};
        Configuracion.TamañoFuente = GetParam();
        Modelo = ModeloConSubcriterios({2});
        PonerDosComponentes(Modelo);
        principal = std::make_unique<frmPrincipal>();
        principal->pctPrincipal->show();
#ifdef TRAZALVO_PANTALLA_PEQUENA
        // Maximizada en la pantalla pequeña, descontados su barra de título y un panel del
        // escritorio.
        // (La plataforma de pruebas no pone barra de título: el mínimo de la ventana, que es el
        // área libre menos el marco, se deja fuera.)
        principal->show();
        QApplication::processEvents();
        principal->setMinimumSize(0, 0);
        principal->resize(TamañoQueCabe(AreaLibre().size()));
#else
        principal->resize(Twips(12500, 10650));
        principal->show();
#endif
        QApplication::processEvents();
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != principal.get() && w->isVisible())
                w->close();
        if (VentanaCargada<frmRequerimientos>())
            VentanaCargada<frmRequerimientos>()->Editor.SinCambios = true;
        servicios.mensajes.Responder(Mensajes::Respuesta::Si);
        principal->mdiArea->closeAllSubWindows();
        servicios.mensajes.Olvidar();
        QApplication::processEvents();
        principal.reset();
        Configuracion = DatosConfiguracion{};
        Modelo = DatosModelo{};
    }

    // El área de la ventana principal donde viven las ventanas hijas, en coordenadas globales.
    QRect AreaHijas() const
    {
        QWidget *v = principal->mdiArea->viewport();
        return {v->mapToGlobal(QPoint(0, 0)), v->size()};
    }

    ServiciosDePrueba servicios;
    std::unique_ptr<frmPrincipal> principal;
};

} // namespace

TEST_P(TextosLegibles, VentanaPrincipal)
{
    ComprobarRotulos(principal->pctPrincipal, "frmPrincipal");
    // Los dos botones de paso no se pisan ni salen del panel.
    const QRect retroceder = principal->cmdRetroceder->geometry();
    const QRect continuar = principal->cmdContinuar->geometry();
    EXPECT_FALSE(retroceder.intersects(continuar));
    EXPECT_GE(retroceder.left(), 0);
    EXPECT_LE(continuar.right(), principal->pctPrincipal->width() - 1);
    // Las entradas del menú lateral no se solapan entre sí.
    for (int i = 1; i < principal->lblMenu.size(); ++i)
        EXPECT_GE(principal->lblMenu[i]->y(), principal->lblMenu[i - 1]->geometry().bottom() + 1) << i;
    // Ni los botones de paso ni el logotipo tapan una entrada, y quedan dentro del panel.
    QList<QWidget *> abajo{principal->cmdRetroceder, principal->cmdContinuar};
    if (principal->imgLogo->isVisibleTo(principal->pctPrincipal))
        abajo << principal->imgLogo;
    for (QWidget *w : abajo) {
        EXPECT_TRUE(principal->pctPrincipal->rect().contains(w->geometry())) << w->objectName().toStdString();
        for (QLabel *entrada : principal->lblMenu)
            EXPECT_FALSE(w->geometry().intersects(entrada->geometry()))
                << w->objectName().toStdString() << " tapa " << entrada->text().toStdString();
    }
#ifdef TRAZALVO_PANTALLA_PEQUENA
    EXPECT_TRUE(AreaLibre().contains(principal->frameGeometry()));
#endif
}

TEST_P(TextosLegibles, EditorDeRequerimientosConSubcriterios)
{
    frmRequerimientos *editor = frmRequerimientos::Abrir();
    ASSERT_NE(editor, nullptr);
    ASSERT_FALSE(editor->fmeNodos[2]->isHidden());
    // Con un subcriterio elegido, los cuatro paneles muestran su nivel.
    editor->ActualizarCombos(editor->Arbol().Buscar(QStringLiteral("S1C1R1")));
    // El marco pedido más pequeño que el mínimo vuelve al mínimo, que deja ver la descripción.
    auto *marco = qobject_cast<QMdiSubWindow *>(editor->parentWidget());
    ASSERT_NE(marco, nullptr);
    marco->resize(100, 100);
    QApplication::processEvents();
    ComprobarRotulos(editor, "frmRequerimientos");

    const QFontMetrics fm(editor->txtDescripcion->font());
    const QRect caja = editor->txtDescripcion->geometry().intersected(editor->fmeDescripcion->rect());
    EXPECT_GE(caja.height(), 3 * fm.lineSpacing() + 2 * editor->txtDescripcion->frameWidth());
    // El botón de la función de valor cabe en su panel.
    EXPECT_LE(editor->cmdFuncion->geometry().bottom(), editor->fmeNodos[3]->height() - 1);
    // La descripción se ve entera, con su borde inferior.
    EXPECT_TRUE(editor->fmeDescripcion->rect().contains(editor->txtDescripcion->geometry()));
    ComprobarQueCabe(editor, AreaHijas(), "frmRequerimientos");
    // Aunque los paneles no quepan y se desplacen, "Aceptar" y el botón de la función de valor
    // se ven enteros sin desplazar nada.
    ComprobarEnVista(editor->cmdAceptar, editor, "frmRequerimientos");
    ComprobarEnVista(editor->cmdFuncion, editor, "frmRequerimientos");

    // Maximizada tampoco aprieta la descripción ni pone "Aceptar" sobre los paneles.
    marco->showMaximized();
    QApplication::processEvents();
    const QRect cajaMax = editor->txtDescripcion->geometry().intersected(editor->fmeDescripcion->rect());
    EXPECT_GE(cajaMax.height(), 3 * fm.lineSpacing() + 2 * editor->txtDescripcion->frameWidth());
    ComprobarQueCabe(editor, AreaHijas(), "frmRequerimientos maximizada");
    ComprobarEnVista(editor->cmdAceptar, editor, "frmRequerimientos maximizada");
    ComprobarEnVista(editor->cmdFuncion, editor, "frmRequerimientos maximizada");
}

TEST_P(TextosLegibles, PantallaDeEjes)
{
    frmEjes *ejes = frmEjes::Cargar();
    ASSERT_NE(ejes, nullptr);
    QApplication::processEvents();
    ComprobarQueCabe(ejes, AreaHijas(), "frmEjes");
    for (QPushButton *b : {ejes->cmdRequerimientos, ejes->cmdTiempo, ejes->cmdComponentes, ejes->cmdEjes})
        ComprobarEnVista(b, ejes, "frmEjes");
    ejes->close();
}

TEST_P(TextosLegibles, EditorDeComponentes)
{
    frmEjes::AbrirComponentes();
    frmComponentes *editor = VentanaCargada<frmComponentes>();
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    ComprobarRotulos(editor, "frmComponentes");
    // Los paneles de nivel empiezan a la derecha del árbol, sin taparle el borde.
    for (PanelNivel *panel : editor->fmeNodos)
        EXPECT_GT(panel->x(), editor->tvwArbol->geometry().right());
    ComprobarQueCabe(editor, AreaHijas(), "frmComponentes");
}

TEST_P(TextosLegibles, DialogoDePropiedades)
{
    frmPropiedades dialogo(principal.get());
    dialogo.show();
    QApplication::processEvents();
    ComprobarRotulos(&dialogo, "frmPropiedades");
    // Las filas de puntos quedan tras su cuadro: ni asoman por debajo ni el nombre lo toca.
    for (int k = 0; k < 6; ++k) {
        const QLabel *etiqueta = dialogo.lblInfo[k];
        const QWidget *caja = dialogo.txtInfo[k];
        const QFontMetrics fm(etiqueta->font());
        const QString nombre = etiqueta->text().section(QStringLiteral(" ."), 0, 0);
        EXPECT_LE(etiqueta->x() + fm.horizontalAdvance(nombre), caja->x()) << k;
        const int arribaTexto =
            etiqueta->y() + (etiqueta->height() - fm.height()) / 2;
        EXPECT_GE(arribaTexto, caja->y()) << k;
        EXPECT_LE(arribaTexto + fm.height(), caja->geometry().bottom() + 1) << k;
    }
}

TEST_P(TextosLegibles, EditorDeFuncionesDeValor)
{
    DatosFuncionValor funcion;
    funcion.Tipo = fNinguna;
    frmFuncionValor ventana(principal.get());
    ventana.Form_Load(funcion);
    ventana.show();
    QApplication::processEvents();
    ComprobarQueCabe(&ventana, AreaLibre(), "frmFuncionValor");
}

TEST_P(TextosLegibles, InformeFinal)
{
    frmInforme::Abrir();
    frmInforme *informe = VentanaCargada<frmInforme>();
    ASSERT_NE(informe, nullptr);
    QApplication::processEvents();
    ComprobarQueCabe(informe, AreaHijas(), "frmInforme");
    // Cada panel del informe deja ver unas líneas de su texto.
    for (QTextEdit *panel : informe->findChildren<QTextEdit *>()) {
        const QFontMetrics fm(panel->font());
        EXPECT_GE(panel->viewport()->height(), 3 * fm.lineSpacing()) << panel->objectName().toStdString();
    }
}

TEST_P(TextosLegibles, DialogosSueltos)
{
    frmInicio inicio(principal.get());
    frmAvisoVersionBeta aviso(principal.get());
    frmAcercaDe acerca(principal.get());
    frmPropiedades propiedades(principal.get());
    frmAvisoFuncionValor avisoFuncion(principal.get());
    bool confirmar = true;
    bool aceptar = false;
    frmConfirmacion confirmacion(principal.get(), confirmar, aceptar);
    for (QDialog *dialogo : std::initializer_list<QDialog *>{&inicio, &aviso, &acerca, &propiedades,
                                                             &avisoFuncion, &confirmacion}) {
        const std::string nombre = dialogo->objectName().toStdString();
        dialogo->show();
        QApplication::processEvents();
        ComprobarQueCabe(dialogo, AreaLibre(), nombre.c_str());
        // Nada, tampoco una etiqueta, queda por debajo del borde inferior.
        for (QWidget *w : dialogo->findChildren<QWidget *>()) {
            if (w->isVisibleTo(dialogo) && w->parentWidget() == dialogo) {
                EXPECT_LE(w->geometry().bottom(), dialogo->height() - 1) << nombre << " " << w->objectName().toStdString();
            }
        }
        dialogo->close();
    }
    // El título de "Acerca de" se ve entero en una barra de título de su ancho.
    EXPECT_EQ(TituloDibujado(acerca).toStdString(), acerca.windowTitle().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Tamaños, TextosLegibles, ::testing::Values(0, 1, 2));
