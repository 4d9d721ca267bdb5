/*
 * Tests for AjustarFuentes, which switches the controls of a window to "MS Sans Serif" at the size
 * chosen in Configuracion.TamañoFuente (0, 1 and 2 give 8, 10 and 12 points). Labels and line
 * edits get the twip heights for that size, growing downward from their design position. The test
 * window places one control of each class by hand in a serif design font, so the tests can see
 * which classes take the new font, which keep their height and which are left alone. PruebaShell
 * installs a font substitution, so the requested name resolves to a real font of the requested
 * size.
 */
#include "ApoyoShell.h"
#include "shell/Pantalla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Una ventana con un control de cada clase, colocados a mano como en el diseño.
class VentanaDePrueba : public QWidget {
public:
    // The design font is set on the window, so every child inherits DejaVu Serif 9 until
    // AjustarFuentes changes it. dentro sits inside the group box to check that nested controls
    // are reached too.
    VentanaDePrueba()
    {
        QFont diseño(QStringLiteral("DejaVu Serif"), 9);
        setFont(diseño);
        etiqueta = Poner(new QLabel(QStringLiteral("Nombre"), this), 10, 40);
        texto = Poner(new QLineEdit(this), 60, 40);
        lista = Poner(new QComboBox(this), 110, 30);
        marco = Poner(new QGroupBox(QStringLiteral("Marco"), this), 150, 120);
        dentro = new QLabel(QStringLiteral("Dentro"), marco);
        dentro->setGeometry(10, 30, 100, 30);
        boton = Poner(new QPushButton(QStringLiteral("Aceptar"), this), 280, 30);
        casilla = Poner(new QCheckBox(QStringLiteral("Casilla"), this), 320, 30);
        rejilla = Poner(new QTableWidget(2, 2, this), 360, 80);
        arbol = Poner(new QTreeWidget(this), 450, 80);
        opcion = Poner(new QRadioButton(QStringLiteral("Opción"), this), 540, 30);
        listaSimple = Poner(new QListWidget(this), 580, 60);
        giro = Poner(new QSpinBox(this), 650, 30);
        dibujo = Poner(new QLabel(this), 690, 30);
        dibujo->setPixmap(QPixmap(16, 16));
        resize(300, 740);
    }

    // Every control gets x = 20 and width 200, so the tests can check that adjusting changes
    // neither, only the given y and height.
    template <class T> T *Poner(T *w, int y, int alto)
    {
        w->setGeometry(20, y, 200, alto);
        return w;
    }

    QLabel *etiqueta, *dentro, *dibujo;
    QLineEdit *texto;
    QComboBox *lista;
    QGroupBox *marco;
    QPushButton *boton;
    QCheckBox *casilla;
    QTableWidget *rejilla;
    QTreeWidget *arbol;
    QRadioButton *opcion;
    QListWidget *listaSimple;
    QSpinBox *giro;
};

class Fuentes_ : public PruebaShell {};

} // namespace

// With size 2, the listed classes become MS Sans Serif at 12 points.
TEST_F(Fuentes_, LetraGrandeSegunLaTabla)
{
    Configuracion.TamañoFuente = 2;
    VentanaDePrueba v;
    AjustarFuentes(&v);

    const QString ms = QStringLiteral("MS Sans Serif");
    for (QWidget *w : std::initializer_list<QWidget *>{v.etiqueta, v.dentro, v.texto, v.lista, v.marco,
                                                      v.boton, v.casilla, v.rejilla, v.arbol}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_EQ(w->font().family(), ms);
        EXPECT_EQ(w->font().pointSize(), 12);
    }
    // La etiqueta mide su alto de diseño, o una línea de su letra si ésta es más alta.
    const int linea = QFontMetrics(v.etiqueta->font()).height();
    // A label is never shorter than one line of its new font, so text at 12 points is not clipped
    // when Twips(295) is smaller than the line height.
    EXPECT_EQ(v.etiqueta->height(), std::max(Twips(295), linea));
    EXPECT_EQ(v.dentro->height(), std::max(Twips(295), linea));
    EXPECT_EQ(v.texto->height(), Twips(360));
    // Crecen hacia abajo sin moverse ni cambiar de ancho.
    EXPECT_EQ(v.etiqueta->geometry().topLeft(), QPoint(20, 10));
    EXPECT_EQ(v.texto->width(), 200);
    // Los demás conservan su altura.
    EXPECT_EQ(v.lista->height(), 30);
    EXPECT_EQ(v.marco->height(), 120);
    EXPECT_EQ(v.boton->height(), 30);
    EXPECT_EQ(v.rejilla->height(), 80);

    // Lo que no sigue la preferencia se queda con la letra de diseño.
    for (QWidget *w : std::initializer_list<QWidget *>{v.opcion, v.listaSimple, v.giro, v.dibujo}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_EQ(w->font().family(), QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(w->font().pointSize(), 9);
    }
}

// One row per size: points 8, 10, 12; label heights 255, 275, 295 twips (or the line height if
// taller); line edit heights 270, 315, 360 twips.
TEST_F(Fuentes_, LasTresMedidasDeEtiquetasYTextos)
{
    const int puntos[3] = {8, 10, 12};
    const int etiqueta[3] = {255, 275, 295};
    const int texto[3] = {270, 315, 360};
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        Configuracion.TamañoFuente = t;
        VentanaDePrueba v;
        AjustarFuentes(&v);
        EXPECT_EQ(v.etiqueta->font().pointSize(), puntos[t]);
        EXPECT_EQ(v.etiqueta->height(),
                  std::max(Twips(etiqueta[t]), QFontMetrics(v.etiqueta->font()).height()));
        EXPECT_EQ(v.texto->height(), Twips(texto[t]));
    }
}

// Size 5 is outside the table, so only the family changes; the point size stays at the design 9
// and both heights stay at 40.
TEST_F(Fuentes_, FueraDeLaTablaSoloCambiaElNombre)
{
    Configuracion.TamañoFuente = 5;
    VentanaDePrueba v;
    AjustarFuentes(&v);
    EXPECT_EQ(v.etiqueta->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(v.etiqueta->font().pointSize(), 9);
    EXPECT_EQ(v.etiqueta->height(), 40);
    EXPECT_EQ(v.texto->height(), 40);
    EXPECT_EQ(v.boton->font().family(), QStringLiteral("MS Sans Serif"));
}

// Only the family and size are replaced, so bold and underline set before adjusting survive, here
// at 10 points for size 1.
TEST_F(Fuentes_, ConservaNegritaYSubrayado)
{
    Configuracion.TamañoFuente = 1;
    VentanaDePrueba v;
    QFont f = v.etiqueta->font();
    f.setBold(true);
    f.setUnderline(true);
    v.etiqueta->setFont(f);
    AjustarFuentes(&v);
    EXPECT_TRUE(v.etiqueta->font().bold());
    EXPECT_TRUE(v.etiqueta->font().underline());
    EXPECT_EQ(v.etiqueta->font().pointSize(), 10);
}

// QFontInfo gives the font actually resolved, which must really be 12 points; the substitution
// installed by the fixture must list at least one replacement for MS Sans Serif.
TEST_F(Fuentes_, LaSustitucionDaUnaLetraRealDelTamañoPedido)
{
    Configuracion.TamañoFuente = 2;
    VentanaDePrueba v;
    AjustarFuentes(&v);
    const QFontInfo real(v.etiqueta->font());
    EXPECT_EQ(real.pointSize(), 12);
    EXPECT_FALSE(QFont::substitutes(QStringLiteral("MS Sans Serif")).isEmpty());
}
