// Con cada tamaño de letra, todo rótulo de las ventanas principales se lee entero: ningún botón,
// etiqueta ni título es más estrecho (o más bajo) que su texto, y la descripción del editor de
// requerimientos conserva sitio para varias líneas.
#include "ModelosPrueba.h"
#include "ServiciosGuionados.h"
#include "shell/AjustarFuentes.h"
#include "shell/BotonGrafico.h"
#include "shell/Configuracion.h"
#include "shell/Pantalla.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmEjes.h"
#include "shell/frmPrincipal.h"
#include "shell/frmPropiedades.h"
#include "trees/PanelNivel.h"
#include "trees/frmComponentes.h"
#include "trees/frmRequerimientos.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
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
        principal->resize(Twips(12500, 10650));
        principal->pctPrincipal->show();
        principal->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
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

INSTANTIATE_TEST_SUITE_P(Tamaños, TextosLegibles, ::testing::Values(0, 1, 2));
