#include "frmEjes.h"

#include "AjustarFuentes.h"
#include "AreaLibre.h"
#include "Pantalla.h"
#include "Pasos.h"
#include "frmConfigEjes.h"
#include "frmPrincipal.h"
#include "model/Registros.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"
#include "trees/frmRequerimientos.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

QPushButton *Boton(QWidget *padre, const char *nombre, const QRect &zona)
{
    auto *b = new QPushButton(padre);
    b->setObjectName(QLatin1String(nombre));
    b->setGeometry(zona);
    b->setAutoDefault(false);
    return b;
}

// Dibujo de los tres ejes: el vertical de los requerimientos, el horizontal del tiempo y el
// oblicuo de los componentes, saliendo de un mismo origen.
QPixmap DibujoEjes(const QSize &tamaño)
{
    QPixmap dibujo(tamaño);
    dibujo.fill(QColor(187, 213, 221));
    QPainter pintor(&dibujo);
    pintor.setRenderHint(QPainter::Antialiasing);
    QPen pluma(QColor(40, 70, 110));
    pluma.setWidth(4);
    pintor.setPen(pluma);
    const QPointF origen(tamaño.width() * 0.42, tamaño.height() * 0.55);
    const QPointF arriba(tamaño.width() * 0.42, tamaño.height() * 0.10);
    const QPointF derecha(tamaño.width() * 0.84, tamaño.height() * 0.55);
    const QPointF abajo(tamaño.width() * 0.15, tamaño.height() * 0.88);
    for (const QPointF &fin : {arriba, derecha, abajo})
        pintor.drawLine(origen, fin);
    return dibujo;
}

// Tamaño de diseño del fondo y de su dibujo, y sitio de los tres botones de los ejes en él.
constexpr int kAnchoFondo = 10125;
constexpr int kAltoFondo = 7935;
constexpr int kAnchoDibujo = 10155;
const QRect kZonaRequerimientos(3000, 0, 2295, 615);
const QRect kZonaTiempo(8400, 4560, 1215, 615);
const QRect kZonaComponentes(960, 7320, 2055, 615);

QRect EnPixeles(const QRect &twips) { return Twips(twips.x(), twips.y(), twips.width(), twips.height()); }

// Posición de un botón de largo `largo` que en el diseño empieza en `diseño` de un recorrido
// `total`, en un recorrido menor `disponible`: el botón se acerca al origen en la misma
// proporción, de modo que el que toca un borde en el diseño sigue tocándolo, entero.
int Acercar(int diseño, int largo, int total, int disponible)
{
    if (disponible >= total || total <= largo)
        return diseño;
    return std::max(0, static_cast<int>(static_cast<qint64>(diseño) * std::max(0, disponible - largo) / (total - largo)));
}

} // namespace

frmEjes::frmEjes(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEjes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Límites del sistema"));
    setMouseTracking(true);

    pctFondo = new QWidget(this);
    pctFondo->setObjectName(QStringLiteral("pctFondo"));
    pctFondo->resize(Twips(kAnchoFondo, kAltoFondo));
    pctFondo->setMouseTracking(true);

    imgEjes = new QLabel(pctFondo);
    imgEjes->setObjectName(QStringLiteral("imgEjes"));
    imgEjes->setGeometry(Twips(0, 0, kAnchoDibujo, kAltoFondo));
    imgEjes->setPixmap(DibujoEjes(imgEjes->size()));
    imgEjes->setMouseTracking(true);

    cmdRequerimientos = Boton(pctFondo, "cmdRequerimientos", EnPixeles(kZonaRequerimientos));
    cmdTiempo = Boton(pctFondo, "cmdTiempo", EnPixeles(kZonaTiempo));
    cmdComponentes = Boton(pctFondo, "cmdComponentes", EnPixeles(kZonaComponentes));
    cmdEjes = Boton(this, "cmdEjes", Twips(120, 120, 855, 810));
    cmdEjes->setText(QStringLiteral("Ejes"));

    // Cada botón da su propia ayuda: el movimiento no debe seguir hasta el fondo y taparla.
    for (QPushButton *b : {cmdRequerimientos, cmdTiempo, cmdComponentes, cmdEjes})
        b->setAttribute(Qt::WA_NoMousePropagation);
    for (QWidget *w : {static_cast<QWidget *>(this), pctFondo, static_cast<QWidget *>(imgEjes),
                       static_cast<QWidget *>(cmdRequerimientos),
                       static_cast<QWidget *>(cmdTiempo),
                       static_cast<QWidget *>(cmdComponentes)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    connect(cmdRequerimientos, &QPushButton::clicked, this, [] { AbrirRequerimientos(); });
    connect(cmdComponentes, &QPushButton::clicked, this, [] { AbrirComponentes(); });
    connect(cmdTiempo, &QPushButton::clicked, this, [] { AbrirEtapas(); });
    connect(cmdEjes, &QPushButton::clicked, this, [] { frmConfigEjes::Mostrar(); });

    AnunciarCargada(Id);
    AjustarControles();
    if (VentanaPrincipal())
        VentanaPrincipal()->pctFondo->hide();
    PonerNombresEjes();
}

frmEjes::~frmEjes()
{
    AnunciarCerrada();
}

frmEjes *frmEjes::Cargar()
{
    if (frmEjes *cargada = VentanaCargada<frmEjes>())
        return cargada;
    auto *ejes = new frmEjes;
    if (frmPrincipal *principal = VentanaPrincipal()) {
        QMdiSubWindow *marco = principal->AñadirVentanaHija(ejes);
        marco->setWindowFlags(Qt::FramelessWindowHint);
        marco->showNormal();
        SeguirAreaLibre(ejes);
    } else {
        ejes->show();
    }
    return ejes;
}

void frmEjes::PonerNombresEjes()
{
    cmdTiempo->setText(Modelo.Ejes.EjeX);
    cmdRequerimientos->setText(Modelo.Ejes.EjeY);
    cmdComponentes->setText(Modelo.Ejes.EjeZ);
}

void frmEjes::AjustarControles() { AjustarFuentes(this); }

void frmEjes::CentrarFondo()
{
    // Con la ventana menor que el diseño, el fondo toma lo que hay y el dibujo y los botones se
    // acercan en proporción: ningún botón queda cortado por el borde.
    const QSize diseño = Twips(kAnchoFondo, kAltoFondo);
    const QSize fondo = diseño.boundedTo(size());
    pctFondo->setGeometry(QRect(QPoint((width() - fondo.width()) / 2, (height() - fondo.height()) / 2), fondo));
    const QSize dibujo = fondo == diseño ? Twips(kAnchoDibujo, kAltoFondo) : fondo;
    if (imgEjes->size() != dibujo) {
        imgEjes->setGeometry(QRect(QPoint(0, 0), dibujo));
        imgEjes->setPixmap(DibujoEjes(dibujo));
    }
    const std::pair<QPushButton *, QRect> botones[] = {{cmdRequerimientos, EnPixeles(kZonaRequerimientos)},
                                                       {cmdTiempo, EnPixeles(kZonaTiempo)},
                                                       {cmdComponentes, EnPixeles(kZonaComponentes)}};
    for (const auto &[boton, zona] : botones)
        boton->move(Acercar(zona.x(), boton->width(), diseño.width(), fondo.width()),
                    Acercar(zona.y(), boton->height(), diseño.height(), fondo.height()));
}

void frmEjes::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    CentrarFondo();
}

void frmEjes::closeEvent(QCloseEvent *evento)
{
    if (VentanaPrincipal())
        VentanaPrincipal()->pctFondo->show();
    AnunciarCerrada();
    evento->accept();
}

QString frmEjes::AyudaDe(QObject *control) const
{
    if (control == cmdRequerimientos)
        return QStringLiteral("Definición de objetivos o condiciones a cumplir");
    if (control == cmdComponentes)
        return QStringLiteral("Definición de componentes o elementos que describen la decisión");
    if (control == cmdTiempo)
        return QStringLiteral("Definición de etapas del ciclo de vida afectadas por la decisión");
    if (control == this || control == pctFondo || control == imgEjes)
        return TextoPosicion(VentanaPrincipal() ? VentanaPrincipal()->Etapa : QString());
    return QString();
}

bool frmEjes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseMove) {
        const QString ayuda = AyudaDe(objeto);
        if (!ayuda.isNull() && VentanaPrincipal())
            VentanaPrincipal()->EscribirEstado(ayuda);
    }
    return QWidget::eventFilter(objeto, evento);
}

namespace {

// Trae delante una ventana hija ya abierta y le da el foco.
void Activar(QWidget *ventana)
{
    if (auto *marco = qobject_cast<QMdiSubWindow *>(ventana->parentWidget())) {
        if (QMdiArea *area = marco->mdiArea())
            area->setActiveSubWindow(marco);
        marco->raise();
    }
    ventana->setFocus();
}

// Mete una ventana recién creada en la ventana principal, o la muestra suelta sin ella; en
// estado normal toma el tamaño dado, si lo hay.
void Colocar(QWidget *ventana, QSize tamaño = {})
{
    auto dimensionar = [tamaño](QWidget *w) {
        if (tamaño.isValid())
            w->resize(tamaño);
    };
    if (frmPrincipal *principal = VentanaPrincipal()) {
        principal->AñadirVentanaHija(ventana, dimensionar);
        return;
    }
    dimensionar(ventana);
    ventana->show();
}

} // namespace

void frmEjes::AbrirRequerimientos() { frmRequerimientos::Abrir(); }

void frmEjes::AbrirComponentes()
{
    if (frmComponentes *abierto = VentanaCargada<frmComponentes>()) {
        Activar(abierto);
        return;
    }
    auto *editor = new frmComponentes;
    // El tamaño de trabajo del editor; abierto maximizado, es el de cuando se restaure.
    Colocar(editor, Twips(9300, 6300));
    Activar(editor);
}

void frmEjes::AbrirEtapas()
{
    frmEtapas *etapas = VentanaCargada<frmEtapas>();
    if (!etapas) {
        etapas = new frmEtapas;
        Colocar(etapas);
    }
    Activar(etapas);
}
