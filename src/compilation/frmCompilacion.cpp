#include "frmCompilacion.h"

#include "Compilado.h"
#include "NavegacionCompilacion.h"

#include "model/Registros.h"
#include "shell/AjustarFuentes.h"
#include "shell/Pantalla.h"
#include "shell/frmPrincipal.h"
#include "trees/EnlacePrincipal.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"
#include "trees/frmRequerimientos.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int kMenuCompilacion = 8;

// Los dos dibujos pequeños de la lista: un disco rojo con una cruz blanca (error) y un
// triángulo amarillo con una admiración (aviso).
QIcon IconoError()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(200, 0, 0));
    g.drawEllipse(QRectF(1, 1, 14, 14));
    g.setPen(QPen(Qt::white, 2));
    g.drawLine(QPointF(5, 5), QPointF(11, 11));
    g.drawLine(QPointF(11, 5), QPointF(5, 11));
    return QIcon(p);
}

QIcon IconoAviso()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangulo;
    triangulo.moveTo(8, 1);
    triangulo.lineTo(15, 15);
    triangulo.lineTo(1, 15);
    triangulo.closeSubpath();
    g.setPen(QPen(QColor(120, 90, 0), 1));
    g.setBrush(QColor(255, 210, 0));
    g.drawPath(triangulo);
    g.setPen(QPen(Qt::black, 2));
    g.drawLine(QPointF(8, 6), QPointF(8, 10));
    g.drawPoint(QPointF(8, 13));
    return QIcon(p);
}

// La entrada del menú lateral de la compilación en negrita o no, sin tocar su color.
void NegritaMenu(bool negrita)
{
    frmPrincipal *p = VentanaPrincipal();
    if (!p || kMenuCompilacion >= p->lblMenu.size())
        return;
    QLabel *entrada = p->lblMenu[kMenuCompilacion];
    QFont fuente = entrada->font();
    fuente.setBold(negrita);
    entrada->setFont(fuente);
}

// Píxeles a twips con la misma resolución que Twips().
int ATwips(int pixeles) { return pixeles * 1440 / std::max(1, Twips(1440)); }

} // namespace

frmCompilacion::frmCompilacion(QWidget *parent) : QWidget(parent)
{
    Cargado = true;
    setObjectName(QStringLiteral("frmCompilacion"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8("Compilación y comprobación de errores"));
    resize(Twips(9480, 6195));
    setMinimumSize(Twips(4200, 2400));

    lstErrores = new QTreeWidget(this);
    lstErrores->setObjectName(QStringLiteral("lstErrores"));
    lstErrores->setColumnCount(1);
    lstErrores->setHeaderLabels({QString()});
    lstErrores->setRootIsDecorated(false);
    lstErrores->setUniformRowHeights(true);
    lstErrores->setSelectionMode(QAbstractItemView::SingleSelection);
    lstErrores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstErrores->setIconSize(QSize(16, 16));
    lstErrores->header()->setStretchLastSection(false);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/shell/logo.png"))
                           .scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgLogo->setScaledContents(true);

    cmdGuardar = new QPushButton(QStringLiteral("Guardar"), this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdGuardar->setAutoDefault(false);
    cmdCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar->setAutoDefault(false);

    connect(cmdGuardar, &QPushButton::clicked, this, &frmCompilacion::cmdGuardar_Click);
    connect(cmdCerrar, &QPushButton::clicked, this, [this] { CerrarVentanaHija(this); });
    connect(lstErrores, &QTreeWidget::itemDoubleClicked, this, &frmCompilacion::lstErrores_DblClick);

    NegritaMenu(true);
    Compilar();
    AjustarControles();
    Disponer();
    AnunciarCargada(Id);
}

frmCompilacion::~frmCompilacion() { AnunciarCerrada(); }

frmCompilacion *frmCompilacion::Cargar()
{
    // La orden Compilar ya la ha cerrado; quien la cargue de otro modo tampoco deja dos.
    Registro().Cerrar(Id);
    auto *ventana = new frmCompilacion;
    if (frmPrincipal *p = VentanaPrincipal()) {
        // La ventana no es una de las que la principal ajusta a su área: conserva su tamaño,
        // que se le da antes de verse. Si la ventana activa estaba maximizada, la lista se abre
        // maximizada como ella y ocupa el área entera; este tamaño es el de cuando se restaure.
        p->AñadirVentanaHija(ventana, [](QMdiSubWindow *marco) {
            marco->resize(marco->sizeHint().expandedTo(Twips(9600, 6600)));
        });
    } else
        ventana->show();
    ventana->DarResultado();
    return ventana;
}

QStringList frmCompilacion::lstClaves() const
{
    QStringList claves;
    claves.reserve(m_resultado.Lineas.size());
    for (const LineaComprobacion &l : m_resultado.Lineas)
        claves << l.Clave;
    return claves;
}

void frmCompilacion::Compilar()
{
    // El modelo debe tener lo que muestran los editores abiertos, la lista de etapas incluida.
    if (frmRequerimientos *r = VentanaCargada<frmRequerimientos>())
        r->GuardarArbol();
    if (frmComponentes *c = VentanaCargada<frmComponentes>())
        c->GuardarArbol();
    if (frmEtapas *e = VentanaCargada<frmEtapas>())
        e->LlamaLlenarEtapas();
    m_resultado = ComprobarModelo(Modelo);
    MostrarLista();
}

void frmCompilacion::MostrarLista()
{
    const QIcon error = IconoError();
    const QIcon aviso = IconoAviso();
    const QSignalBlocker bloqueo(lstErrores);
    lstErrores->clear();
    QList<QTreeWidgetItem *> elementos;
    elementos.reserve(m_resultado.Lineas.size());
    for (const LineaComprobacion &l : m_resultado.Lineas) {
        auto *e = new QTreeWidgetItem(QStringList{l.Texto});
        if (l.Tipo == TipoLinea::Error)
            e->setIcon(0, error);
        else if (l.Tipo == TipoLinea::Aviso)
            e->setIcon(0, aviso);
        elementos.append(e);
    }
    lstErrores->addTopLevelItems(elementos);
}

void frmCompilacion::DarResultado()
{
    OfrecerCompilado(Modelo, m_resultado.NumErrores, [](bool ocupado) {
        if (ocupado)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
}

void frmCompilacion::AjustarControles() { AjustarFuentes(this); }

void frmCompilacion::cmdGuardar_Click() { GuardarInforme(Modelo, m_resultado.Lineas); }

void frmCompilacion::lstErrores_DblClick()
{
    // Sin línea elegida, o en una línea que no señala ningún problema, no se hace nada.
    QTreeWidgetItem *elegido = lstErrores->currentItem();
    if (!elegido || !elegido->isSelected())
        return;
    const int fila = lstErrores->indexOfTopLevelItem(elegido);
    if (fila < 0 || fila >= m_resultado.Lineas.size())
        return;
    const QString clave = m_resultado.Lineas[fila].Clave;
    if (clave.isEmpty())
        return;
    ApuntarComoEstaba();
    IrAlProblema(clave);
}

void frmCompilacion::ApuntarComoEstaba()
{
    auto *marco = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!marco || !marco->mdiArea())
        return;
    m_estadoAlIrse = marco->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized);
    m_geometriaAlIrse = marco->geometry();
    if (!m_volverComoEstaba)
        connect(marco->mdiArea(), &QMdiArea::subWindowActivated, this, &frmCompilacion::VolverComoEstaba);
    m_volverComoEstaba = true;
}

void frmCompilacion::VolverComoEstaba(QMdiSubWindow *activada)
{
    // Las ventanas que abre la navegación, al activarse, se llevan el estado de maximizada de la
    // lista (y pueden dejarla a medias): cuando la lista vuelve a ser la activa, se repone.
    auto *marco = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!m_volverComoEstaba || !marco || activada != marco)
        return;
    m_volverComoEstaba = false;
    disconnect(marco->mdiArea(), &QMdiArea::subWindowActivated, this, &frmCompilacion::VolverComoEstaba);
    if (m_estadoAlIrse & Qt::WindowMaximized) {
        if (!marco->isMaximized())
            marco->showMaximized();
    } else if (!(m_estadoAlIrse & Qt::WindowMinimized)) {
        if (marco->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
            marco->showNormal();
        marco->setGeometry(m_geometriaAlIrse);
    }
}

void frmCompilacion::closeEvent(QCloseEvent *evento)
{
    NegritaMenu(false);
    Cargado = false;
    AnunciarCerrada();
    evento->accept();
}

void frmCompilacion::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    Disponer();
}

// Medidas de diseño contra el tamaño exterior de la ventana (con marco y título).
void frmCompilacion::Disponer()
{
    const int w = ATwips(width()) + 120;
    const int h = ATwips(height()) + 405;
    const int anchoLista = std::max(0, w - 375);
    lstErrores->setGeometry(Twips(120), Twips(120), Twips(anchoLista), Twips(std::max(0, h - 1410)));
    lstErrores->setColumnWidth(0, Twips(std::max(0, anchoLista - 400)));
    imgLogo->setGeometry(Twips(120, std::max(0, h - 1185), 720, 720));
    cmdGuardar->setGeometry(Twips(std::max(0, w - 3810), std::max(0, h - 1065), 1575, 495));
    cmdCerrar->setGeometry(Twips(std::max(0, w - 2010), std::max(0, h - 1065), 1575, 495));
}
