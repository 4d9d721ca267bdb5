#include "frmPrincipal.h"

#include "AjustarFuentes.h"
#include "AreaLibre.h"
#include "BotonGrafico.h"
#include "Configuracion.h"
#include "Medidas.h"
#include "NavegacionPrincipal.h"
#include "Pantalla.h"
#include "RegistroVentanas.h"
#include "RotulosLegibles.h"
#include "platform/Mensajes.h"

#include "Recursos.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {

const QColor kColorFondo(187, 213, 221);
const QColor kRojo(255, 0, 0);

// Medidas de diseño del menú lateral, en twips: izquierda, ancho y alto de cada etiqueta.
struct EtiquetaMenu {
    const char *texto;
    int izquierda;
    int ancho;
    int alto;
};
const EtiquetaMenu kMenuLateral[9] = {
    {"Definición del sistema", 120, 2655, 375},
    {"Requerimientos", 240, 2055, 255},
    {"Componentes", 240, 2055, 255},
    {"Ciclo de vida", 240, 2055, 255},
    {"Resumen", 240, 2055, 255},
    {"Ponderación de elementos del árbol", 120, 2415, 615},
    {"Pesos", 240, 2055, 255},
    {"Control", 120, 2295, 255},
    {"Compilación", 240, 2055, 255},
};
constexpr int kArribaMenu = 1080;
constexpr int kAnchoPanel = 3060;
// Espacio, en twips, entre la última entrada del menú y los botones de paso.
constexpr int kEspacioBajoMenu = 240;
// Medida de diseño, en twips, de cada botón de paso ("Retroceder", "Continuar").
constexpr int kAnchoBotonPaso = 855;
constexpr int kAltoBotonPaso = 735;
// Separación, en twips, que queda entre dos entradas del menú al recoger la línea libre entre ellas.
constexpr int kSeparacionMinimaMenu = 120;

// Ventanas de paso que ocupan el área libre al cambiar el tamaño de la principal; la lista
// de etapas no está entre ellas.
const char *const kVentanasDePaso[] = {"frmEjes",   "frmRequerimientos", "frmComponentes",
                                       "frmResumen", "frmPonderacion",   "frmInforme"};

QAction *Accion(QMenu *menu, const char *nombre, const QString &texto)
{
    QAction *a = menu->addAction(texto);
    a->setObjectName(QString::fromUtf8(nombre));
    return a;
}

QAction *Separador(QMenu *menu, const char *nombre)
{
    QAction *a = menu->addSeparator();
    a->setObjectName(QString::fromUtf8(nombre));
    return a;
}

QMenu *Submenu(QMenu *padre, const char *nombre, const QString &texto)
{
    QMenu *m = padre->addMenu(texto);
    m->setObjectName(QString::fromUtf8(nombre));
    m->menuAction()->setObjectName(QString::fromUtf8(nombre));
    return m;
}

QPixmap Dibujo(const QString &nombre) { return QPixmap(QStringLiteral(":/shell/") + nombre); }

QLabel *Imagen(QWidget *padre, const char *nombre, const QString &archivo, const QRect &caja)
{
    auto *img = new QLabel(padre);
    img->setObjectName(QString::fromUtf8(nombre));
    img->setPixmap(Dibujo(archivo));
    img->setScaledContents(true);
    img->setGeometry(caja);
    return img;
}

} // namespace

frmPrincipal::frmPrincipal(QWidget *parent) : QMainWindow(parent)
{
    CargarRecursosShell();
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowIcon(QIcon(Dibujo(QStringLiteral("logo.png"))));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kColorFondo);
    setPalette(paleta);

    CrearMenus();
    CrearBarra();

    auto *centro = new QWidget(this);
    centro->setObjectName(QStringLiteral("centro"));
    auto *fila = new QHBoxLayout(centro);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);
    CrearPanelLateral();
    pctPrincipal->setParent(centro);
    fila->addWidget(pctPrincipal);

    // El fondo tapa la zona de las ventanas hijas; las ventanas de paso lo ocultan al abrirse.
    auto *zona = new QWidget(centro);
    auto *capas = new QGridLayout(zona);
    capas->setContentsMargins(0, 0, 0, 0);
    mdiArea = new QMdiArea(zona);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(kColorFondo);
    // Al cerrarse una ventana pasa al frente la que estaba activa antes que ella, no la primera
    // que se abrió: ésa suele ser la pantalla de ejes, que llena el área y taparía las demás.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    capas->addWidget(mdiArea, 0, 0);
    CrearFondo();
    pctFondo->setParent(zona);
    capas->addWidget(pctFondo, 0, 0);
    pctFondo->raise();
    fila->addWidget(zona, 1);
    setCentralWidget(centro);
    mdiArea->viewport()->installEventFilter(this);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, &frmPrincipal::ActualizarMenuVentana);

    stbEstado = statusBar();
    stbEstado->setObjectName(QStringLiteral("stbEstado"));
    stbEstado->setSizeGripEnabled(true);
    m_panelEstado = new QLabel(stbEstado);
    m_panelEstado->setObjectName(QStringLiteral("stbEstadoPanel1"));
    stbEstado->addWidget(m_panelEstado, 1);

    AjustarMinimoAPantalla();
    // Carga: el tamaño de diseño, recortado a la pantalla como el mínimo.
    resize(minimumSize());

    AjustarControles();
    AvisarFuncionValor = true;
    setWindowTitle(QStringLiteral("ORVEX TRAZALVO"));

    connect(cmdContinuar, &QPushButton::clicked, this, &frmPrincipal::Continuar);
    connect(cmdRetroceder, &QPushButton::clicked, this, &frmPrincipal::Retroceder);

    Registro().EstablecerPrincipal(this);
    RegistrarVentanas(Registro());
    NavegacionPrincipal::Instalar(this);
}

frmPrincipal::~frmPrincipal()
{
    // Las ventanas que se destruyen con ésta ya no deben avisar a su navegación ni a ella.
    delete NavegacionPrincipal::De(this);
    if (Registro().Principal() == this) {
        Registro().EstablecerPrincipal(nullptr);
        Registro().QuitarTodas();
    }
    // Los hijos se destruyen después que los miembros de esta clase: no deben avisar ya a ella.
    disconnect(mdiArea, nullptr, this, nullptr);
    disconnect(mnuVentana, nullptr, this, nullptr);
    mdiArea->viewport()->removeEventFilter(this);
    pctPrincipal->removeEventFilter(this);
    for (QLabel *lbl : std::as_const(lblMenu))
        lbl->removeEventFilter(this);
    delete takeCentralWidget();
}

void frmPrincipal::CrearMenus()
{
    QMenuBar *barra = menuBar();

    mnuArchivo = barra->addMenu(QStringLiteral("&Archivo"));
    mnuArchivo->setObjectName(QStringLiteral("mnuArchivo"));
    mnuNuevo = Accion(mnuArchivo, "mnuNuevo", QStringLiteral("&Nuevo"));
    mnuAbrir = Accion(mnuArchivo, "mnuAbrir", QStringLiteral("&Abrir"));
    separador0_1 = Separador(mnuArchivo, "separador0_1");
    mnuGuardar = Accion(mnuArchivo, "mnuGuardar", QStringLiteral("Gua&rdar"));
    mnuGuardarComo = Accion(mnuArchivo, "mnuGuardarComo", QStringLiteral("Guar&dar como..."));
    separador0_3 = Separador(mnuArchivo, "separador0_3");
    mnuVista = Accion(mnuArchivo, "mnuVista", QStringLiteral("&Vista preliminar"));
    mnuVista->setVisible(false);
    mnuImprimir = Accion(mnuArchivo, "mnuImprimir", QStringLiteral("&Imprimir"));
    separador0_0 = Separador(mnuArchivo, "separador0_0");
    mnuPreferencias = Accion(mnuArchivo, "mnuPreferencias", QStringLiteral("Pre&ferencias"));
    separador0_2 = Separador(mnuArchivo, "separador0_2");
    mnuSalir = Accion(mnuArchivo, "mnuSalir", QStringLiteral("&Salir"));

    mnuModelo = barra->addMenu(QStringLiteral("&Modelo"));
    mnuModelo->setObjectName(QStringLiteral("mnuModelo"));
    mnuModelo->menuAction()->setObjectName(QStringLiteral("mnuModelo"));
    // Sólo aparece cuando hay un modelo nuevo o abierto.
    mnuModelo->menuAction()->setVisible(false);
    mnuImportar = Submenu(mnuModelo, "mnuImportar", QStringLiteral("I&mportar"));
    mnuImportarR = Accion(mnuImportar, "mnuImportarR", QStringLiteral("Arbol de &requerimientos"));
    mnuImportarComp = Accion(mnuImportar, "mnuImportarComp", QStringLiteral("Arbol de c&omponentes"));
    mnuImportarEtapas =
        Accion(mnuImportar, "mnuImportarEtapas", QStringLiteral("&Etapas del ciclo de vida"));
    mnuExportar = Submenu(mnuModelo, "mnuExportar", QStringLiteral("E&xportar"));
    mnuExportarR = Accion(mnuExportar, "mnuExportarR", QStringLiteral("Arbol de &requerimientos"));
    mnuExportarComp = Accion(mnuExportar, "mnuExportarComp", QStringLiteral("Arbol de c&omponentes"));
    mnuExportarEtapas =
        Accion(mnuExportar, "mnuExportarEtapas", QStringLiteral("&Etapas del ciclo de vida"));
    mnuSeparadorProyecto0 = Separador(mnuModelo, "mnuSeparadorProyecto0");
    mnuPermitirSubcriterios =
        Accion(mnuModelo, "mnuPermitirSubcriterios", QStringLiteral("Permitir &subcriterios"));
    mnuPermitirSubcriterios->setCheckable(true);
    mnuSeparadorProyecto2 = Separador(mnuModelo, "mnuSeparadorProyecto2");
    mnuConfiguracionEjes =
        Accion(mnuModelo, "mnuConfiguracionEjes", QStringLiteral("Confi&guración de ejes"));
    mnuSeparadorProyecto1 = Separador(mnuModelo, "mnuSeparadorProyecto1");
    mnuRequerimientos = Accion(mnuModelo, "mnuRequerimientos", QStringLiteral("Re&querimientos"));
    mnuComponentes = Accion(mnuModelo, "mnuComponentes", QStringLiteral("Co&mponentes"));
    mnuEtapas = Accion(mnuModelo, "mnuEtapas", QStringLiteral("E&tapas"));
    mnuSeparadorProyecto3 = Separador(mnuModelo, "mnuSeparadorProyecto3");
    mnuCompilar = Accion(mnuModelo, "mnuCompilar", QStringLiteral("Compilar"));
    mnuSeparadorProyecto4 = Separador(mnuModelo, "mnuSeparadorProyecto4");
    mnuPropiedades = Accion(mnuModelo, "mnuPropiedades", QStringLiteral("&Propiedades"));

    // Los dos menús emergentes de los editores de árbol no están en la barra.
    mnuArbolR = new QMenu(QStringLiteral("&Arbol"), this);
    mnuArbolR->setObjectName(QStringLiteral("mnuArbolR"));
    mnuInsertarAntes = Accion(mnuArbolR, "mnuInsertarAntes", QStringLiteral("Inse&rtar antes... "));
    mnuInsertarDespues =
        Accion(mnuArbolR, "mnuInsertarDespues", QStringLiteral("Inser&tar después..."));
    mnuEliminar = Accion(mnuArbolR, "mnuEliminar", QStringLiteral("&Eliminar"));
    sepArbolR1 = Separador(mnuArbolR, "sepArbolR1");
    mnuAñadirR = Accion(mnuArbolR, "mnuAñadirR", QStringLiteral("Añadir &requerimiento"));
    mnuAñadirC = Accion(mnuArbolR, "mnuAñadirC", QStringLiteral("Añadir &criterio"));
    mnuAñadirS = Accion(mnuArbolR, "mnuAñadirS", QStringLiteral("Añadir &subcriterio"));
    mnuAñadirI = Accion(mnuArbolR, "mnuAñadirI", QStringLiteral("Añadir &indicador"));
    sepArbolR2 = Separador(mnuArbolR, "sepArbolR2");
    mnuCopiar = Accion(mnuArbolR, "mnuCopiar", QStringLiteral("Co&piar"));
    mnuPegar = Accion(mnuArbolR, "mnuPegar", QStringLiteral("Pe&gar"));
    mnuPegar->setEnabled(false);
    sepArbolR3 = Separador(mnuArbolR, "sepArbolR3");
    mnuRenombrar = Accion(mnuArbolR, "mnuRenombrar", QStringLiteral("&Renombrar"));

    mnuArbolC = new QMenu(QStringLiteral("&ArbolComp"), this);
    mnuArbolC->setObjectName(QStringLiteral("mnuArbolC"));
    mnuInsertarAntesC =
        Accion(mnuArbolC, "mnuInsertarAntesC", QStringLiteral("Inse&rtar antes... "));
    mnuInsertarDespuesC =
        Accion(mnuArbolC, "mnuInsertarDespuesC", QStringLiteral("Inser&tar después..."));
    mnuEliminarC = Accion(mnuArbolC, "mnuEliminarC", QStringLiteral("&Eliminar"));
    sepArbolC1 = Separador(mnuArbolC, "sepArbolC1");
    mnuAñadirComp = Accion(mnuArbolC, "mnuAñadirComp", QStringLiteral("Añadir &componente"));
    mnuAñadirSc = Accion(mnuArbolC, "mnuAñadirSc", QStringLiteral("Añadir &subcomponente"));
    sepArbolC2 = Separador(mnuArbolC, "sepArbolC2");
    mnuCopiarC = Accion(mnuArbolC, "mnuCopiarC", QStringLiteral("Co&piar"));
    mnuPegarC = Accion(mnuArbolC, "mnuPegarC", QStringLiteral("Pe&gar"));
    sepArbolC3 = Separador(mnuArbolC, "sepArbolC3");
    mnuRenombrarC = Accion(mnuArbolC, "mnuRenombrarC", QStringLiteral("&Renombrar"));

    mnuVentana = barra->addMenu(QStringLiteral("Ve&ntana"));
    mnuVentana->setObjectName(QStringLiteral("mnuVentana"));
    mnuOrganizar = Accion(mnuVentana, "mnuOrganizar", QStringLiteral("&Organizar"));
    connect(mnuVentana, &QMenu::aboutToShow, this, &frmPrincipal::ActualizarMenuVentana);

    mnuAyuda = barra->addMenu(QStringLiteral("Ay&uda"));
    mnuAyuda->setObjectName(QStringLiteral("mnuAyuda"));
    mnuManual = Accion(mnuAyuda, "mnuManual", QStringLiteral("&Manual de uso"));
    mnuManual->setVisible(false);
    separadorAyuda_0 = Separador(mnuAyuda, "separadorAyuda_0");
    separadorAyuda_0->setVisible(false);
    mnuAcercaDe = Accion(mnuAyuda, "mnuAcercaDe", QStringLiteral("&Acerca de..."));
}

void frmPrincipal::CrearBarra()
{
    tlbPrincipal = addToolBar(QStringLiteral("tlbPrincipal"));
    tlbPrincipal->setObjectName(QStringLiteral("tlbPrincipal"));
    tlbPrincipal->setMovable(false);
    tlbPrincipal->setFloatable(false);
    tlbPrincipal->setIconSize(QSize(32, 32));
    tlbPrincipal->setMinimumHeight(Twips(660));
    tlbPrincipal->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    struct Boton {
        const char *descripcion; // nulo para un separador
        const char *ayuda;
        const char *dibujo;
    };
    const Boton botones[15] = {
        {"Nuevo", "Nuevo proyecto", "nuevo"},
        {"Abrir", "Abrir proyecto", "abrir"},
        {"Guardar", "Guardar proyecto", "guardar"},
        {nullptr, nullptr, nullptr},
        {"Vista", "Vista preliminar", "vista"},
        {"Imprimir", "Imprimir", "imprimir"},
        {nullptr, nullptr, nullptr},
        {"Retroceder", "Retroceder", "retroceder"},
        {"Continuar", "Continuar", "continuar"},
        {nullptr, nullptr, nullptr},
        {"Requerimientos", "Configurar árbol de requerimientos", "requerimientos"},
        {"Alternativas", "Configurar árbol de componentes", "componentes"},
        {"Tiempo", "Selección de ciclo de vida", "tiempo"},
        {nullptr, nullptr, nullptr},
        {"Compilar", "Compilar proyecto", "compilar"},
    };
    for (int i = 0; i < 15; ++i) {
        const Boton &b = botones[i];
        QAction *a = nullptr;
        if (b.descripcion) {
            a = tlbPrincipal->addAction(
                QIcon(Dibujo(QStringLiteral("barra/%1.png").arg(QLatin1String(b.dibujo)))),
                QString::fromUtf8(b.descripcion));
            a->setToolTip(QString::fromUtf8(b.ayuda));
        } else {
            a = tlbPrincipal->addSeparator();
        }
        a->setObjectName(QStringLiteral("tlbBoton%1").arg(i + 1));
        m_botones.append(a);
    }
    // El botón 5 nunca se muestra, pero conserva su sitio para que no cambien los índices.
    m_botones[4]->setVisible(false);
    m_botones[7]->setEnabled(false);
}

void frmPrincipal::CrearPanelLateral()
{
    pctPrincipal = new QWidget(this);
    pctPrincipal->setObjectName(QStringLiteral("pctPrincipal"));
    pctPrincipal->setAutoFillBackground(true);
    QPalette blanco = pctPrincipal->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    pctPrincipal->setPalette(blanco);
    pctPrincipal->setFixedWidth(Twips(kAnchoPanel));
    pctPrincipal->installEventFilter(this);

    Image1 = Imagen(pctPrincipal, "Image1", QStringLiteral("titulo.png"), Twips(120, 120, 2460, 810));

    for (int i = 0; i < 9; ++i) {
        const EtiquetaMenu &e = kMenuLateral[i];
        auto *lbl = new QLabel(QString::fromUtf8(e.texto), pctPrincipal);
        lbl->setObjectName(QStringLiteral("lblMenu_%1").arg(i));
        lbl->setGeometry(Twips(e.izquierda, kArribaMenu, e.ancho, e.alto));
        lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lbl->installEventFilter(this);
        lblMenu.append(lbl);
        m_alturasMenu.append(e.alto);
    }
    lblMenu[5]->setWordWrap(true);
    for (int i : {0, 5, 7}) {
        QFont fuente = lblMenu[i]->font();
        fuente.setBold(true);
        fuente.setUnderline(true);
        lblMenu[i]->setFont(fuente);
        EstablecerAspectoMenu(i, AspectoMenu::Abierto);
    }
    for (int i : {1, 2, 3, 6})
        EstablecerAspectoMenu(i, AspectoMenu::Pendiente);
    for (int i : {4, 8})
        EstablecerAspectoMenu(i, AspectoMenu::Negro);

    auto paso = [this](const char *nombre, const QString &texto, const QString &dibujo, int x) {
        auto *boton = new BotonGrafico(QIcon(Dibujo(dibujo)), texto, pctPrincipal);
        boton->setObjectName(QString::fromUtf8(nombre));
        boton->setGeometry(Twips(x, 0, kAnchoBotonPaso, kAltoBotonPaso));
        boton->setIconSize(QSize(Twips(400), Twips(400)));
        QPalette p = boton->palette();
        p.setColor(QPalette::Button, kColorFondo);
        boton->setPalette(p);
        return boton;
    };
    cmdRetroceder = paso("cmdRetroceder", QStringLiteral("Retroceder"),
                         QStringLiteral("retroceder.png"), 480);
    cmdRetroceder->setEnabled(false);
    cmdContinuar = paso("cmdContinuar", QStringLiteral("Continuar"),
                        QStringLiteral("continuar.png"), 1560);

    imgLogo = Imagen(pctPrincipal, "imgLogo", QStringLiteral("logo.png"), Twips(600, 0, 1785, 1785));
    pctPrincipal->hide();
}

void frmPrincipal::CrearFondo()
{
    pctFondo = new QWidget(this);
    pctFondo->setObjectName(QStringLiteral("pctFondo"));
    pctFondo->setAutoFillBackground(true);
    QPalette p = pctFondo->palette();
    p.setColor(QPalette::Window, kColorFondo);
    pctFondo->setPalette(p);
    Imagen(pctFondo, "Image6", QStringLiteral("fondo1.png"), Twips(360, 360, 3630, 945));
    Imagen(pctFondo, "Image5", QStringLiteral("fondo2.png"), Twips(360, 1560, 2475, 945));
    Imagen(pctFondo, "Image4", QStringLiteral("fondo3.png"), Twips(360, 2760, 1695, 1335));
}

QMdiSubWindow *frmPrincipal::AñadirVentanaHija(QWidget *ventana,
                                               const std::function<void(QMdiSubWindow *)> &disponer)
{
    QMdiSubWindow *sub = mdiArea->addSubWindow(ventana);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // El área la coloca junto a las que ya hay con el tamaño que tenía al entrar; el que pide
    // después la ventana puede sacarla por la derecha o por abajo, con sus botones fuera de la
    // vista. Se mete dentro antes de mostrarla: si se abre maximizada (lo estaba la activa),
    // al restaurarla vuelve a ese sitio, también dentro.
    if (disponer)
        disponer(sub);
    // Lo que necesita la ventana, salvo que ella misma pida menos.
    const QSize minimo = sub->minimumSize().expandedTo(sub->minimumSizeHint()).boundedTo(sub->size());
    const QRect sitio = EncajarEnArea(sub->geometry(), minimo, TamañoInterior());
    if (sitio != sub->geometry())
        sub->setGeometry(sitio);
    sub->show();
    ActualizarMenuVentana();
    return sub;
}

QSize frmPrincipal::TamañoInterior() const { return mdiArea->viewport()->size(); }

void frmPrincipal::EstablecerAspectoMenu(int indice, AspectoMenu aspecto)
{
    if (indice < 0 || indice >= lblMenu.size())
        return;
    QLabel *lbl = lblMenu[indice];
    QColor color = palette().color(QPalette::ButtonText);
    bool negrita = false;
    switch (aspecto) {
    case AspectoMenu::Normal: break;
    case AspectoMenu::Abierto: negrita = true; break;
    case AspectoMenu::Pendiente: color = kRojo; negrita = true; break;
    case AspectoMenu::Negro: color = Qt::black; break;
    }
    // El grupo de desactivados conserva su gris: una entrada sin ventana se ve apagada.
    QPalette p = lbl->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, color);
    p.setColor(QPalette::Inactive, QPalette::WindowText, color);
    lbl->setPalette(p);
    QFont fuente = lbl->font();
    fuente.setBold(negrita);
    lbl->setFont(fuente);
}

void frmPrincipal::EscribirEstado(const QString &texto)
{
    m_panelEstado->setText(texto);
    // Quien cambia el paso escribe después la posición: es el momento de revisar qué controles
    // piden una ventana que aún falta.
    if (auto *navegacion = NavegacionPrincipal::De(this))
        navegacion->AplicarDisponibilidad();
}

QString frmPrincipal::TextoEstado() const { return m_panelEstado->text(); }

QAction *frmPrincipal::BotonBarra(int indice) const
{
    if (indice < 1 || indice > m_botones.size())
        return nullptr;
    return m_botones[indice - 1];
}

void frmPrincipal::AjustarControles()
{
    AjustarFuentes(this);
    MedidasFuente medidas{};
    if (MedidasDeTamaño(Configuracion.TamañoFuente, medidas)) {
        for (int &alto : m_alturasMenu)
            alto = medidas.alturaEtiqueta;
    }
    std::array<int, 9> alturas{};
    for (int i = 0; i < 9; ++i)
        alturas[i] = m_alturasMenu[i];
    // Un tamaño fuera de 0..2 no deja hueco negativo entre las etiquetas.
    const int tamaño = qBound(0, Configuracion.TamañoFuente, 2);
    const auto filas = ApilarMenuLateral(kArribaMenu, alturas, tamaño);
    // Una etiqueta cuyo texto no cabe en su medida de diseño se ensancha dentro del panel, o se
    // parte en líneas; si así pide más alto, las de debajo bajan lo mismo.
    const int anchoPanel = Twips(kAnchoPanel);
    int desplazamiento = 0;
    for (int i = 0; i < 9; ++i) {
        m_alturasMenu[i] = filas[i].alto;
        QLabel *lbl = lblMenu[i];
        const EtiquetaMenu &e = kMenuLateral[i];
        lbl->setWordWrap(i == 5);
        // El título de la ponderación va en dos líneas.
        EnsancharEtiqueta(lbl, Twips(e.ancho), anchoPanel - Twips(e.izquierda) - Twips(60),
                          i == 5 ? 2 : 1);
        const int alto = std::max(Twips(filas[i].alto), AltoNecesario(lbl));
        lbl->setFixedHeight(alto);
        lbl->move(lbl->x(), Twips(filas[i].arriba) + desplazamiento);
        desplazamiento += alto - Twips(filas[i].alto);
    }
    m_arribaMenu.clear();
    for (const QLabel *lbl : lblMenu)
        m_arribaMenu.append(lbl->y());
    ColocarBotonesVecinos(cmdRetroceder, cmdContinuar, Twips(480, 0, kAnchoBotonPaso, kAltoBotonPaso),
                          Twips(1560, 0, kAnchoBotonPaso, kAltoBotonPaso), anchoPanel);
    ColocarPanelLateral();
}

void frmPrincipal::ColocarPanelLateral()
{
    // Los botones de paso y el logotipo siguen el borde inferior del panel, pero nunca suben
    // sobre el menú: con la letra grande o en una pantalla baja, los botones quedan bajo la
    // última entrada y el logotipo se achica (o se oculta) para caber debajo de ellos.
    const int alto = pctPrincipal->height();
    // Si los botones no caben bajo el menú, se recogen sus líneas libres en orden, cada una hasta
    // dejar entre sus dos entradas la separación mínima.
    if (m_arribaMenu.size() == lblMenu.size()) {
        int falta = m_arribaMenu.back() + lblMenu.back()->height() + Twips(kEspacioBajoMenu) + Twips(kAltoBotonPaso) - alto;
        QList<int> sube(lblMenu.size(), 0);
        for (const MenuLateral::LineaLibre &libre : MenuLateral::kLineasLibres) {
            const int hueco = m_arribaMenu[libre.debajo]
                              - (m_arribaMenu[libre.encima] + lblMenu[libre.encima]->height())
                              - Twips(kSeparacionMinimaMenu);
            const int recoge = std::clamp(falta, 0, std::max(0, hueco));
            falta -= recoge;
            for (int i = libre.debajo; i < lblMenu.size(); ++i)
                sube[i] += recoge;
        }
        for (int i = 0; i < lblMenu.size(); ++i)
            lblMenu[i]->move(lblMenu[i]->x(), m_arribaMenu[i] - sube[i]);
    }
    const int bajoMenu = lblMenu.back()->geometry().bottom() + 1 + Twips(kEspacioBajoMenu);
    const int arribaBotones = std::max(alto - Twips(3135), bajoMenu);
    cmdRetroceder->move(cmdRetroceder->x(), arribaBotones);
    cmdContinuar->move(cmdContinuar->x(), arribaBotones);
    const int arribaLogo = arribaBotones + Twips(1200);
    const int ladoLogo = std::min(Twips(1785), alto - arribaLogo);
    imgLogo->setVisible(ladoLogo >= Twips(600));
    if (imgLogo->isVisibleTo(pctPrincipal)) {
        const int centro = Twips(600) + Twips(1785) / 2;
        imgLogo->setGeometry(centro - ladoLogo / 2, arribaLogo, ladoLogo, ladoLogo);
    }
}

void frmPrincipal::AjustarVentanasHijas()
{
    for (QMdiSubWindow *sub : mdiArea->subWindowList()) {
        QWidget *w = sub->widget();
        if (!w || !sub->isVisible())
            continue;
        const QString nombre = w->objectName();
        for (const char *paso : kVentanasDePaso) {
            if (nombre == QLatin1String(paso)) {
                OcuparAreaLibre(w);
                break;
            }
        }
    }
}

void frmPrincipal::AjustarMinimoAPantalla()
{
    QSize minimo = Twips(12500, 10650);
    if (const QScreen *pantalla = screen()) {
        // Lo que el marco añade sólo se conoce con la ventana a la vista; antes se supone uno
        // corriente, con su barra de título.
        QSize marco = frameGeometry().size() - size();
        if (!isVisible() || marco.width() <= 0 || marco.height() <= 0)
            marco = marco.expandedTo(kMarcoCorriente);
        minimo = minimo.boundedTo(pantalla->availableGeometry().size() - marco);
    }
    if (minimo != minimumSize())
        setMinimumSize(minimo);
}

void frmPrincipal::showEvent(QShowEvent *evento)
{
    QMainWindow::showEvent(evento);
    AjustarMinimoAPantalla();
}

void frmPrincipal::resizeEvent(QResizeEvent *evento)
{
    QMainWindow::resizeEvent(evento);
    if (isMinimized())
        return;
    ColocarPanelLateral();
}

bool frmPrincipal::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::Resize) {
        if (objeto == pctPrincipal)
            ColocarPanelLateral();
        else if (objeto == mdiArea->viewport())
            AjustarVentanasHijas();
    } else if (evento->type() == QEvent::MouseButtonRelease) {
        const auto *raton = static_cast<QMouseEvent *>(evento);
        const int indice = lblMenu.indexOf(qobject_cast<QLabel *>(objeto));
        if (indice >= 0 && lblMenu[indice]->isEnabled() && raton->button() == Qt::LeftButton)
            emit ClicMenuLateral(indice);
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void frmPrincipal::ActualizarMenuVentana()
{
    for (QAction *a : std::as_const(m_accionesVentanas)) {
        mnuVentana->removeAction(a);
        a->deleteLater();
    }
    m_accionesVentanas.clear();
    const QList<QMdiSubWindow *> hijas = mdiArea->subWindowList();
    QList<QMdiSubWindow *> visibles;
    for (QMdiSubWindow *sub : hijas) {
        if (sub->isVisible() || sub->isMinimized())
            visibles.append(sub);
    }
    if (visibles.isEmpty())
        return;
    m_accionesVentanas.append(mnuVentana->addSeparator());
    QMdiSubWindow *activa = mdiArea->activeSubWindow();
    int numero = 1;
    for (QMdiSubWindow *sub : std::as_const(visibles)) {
        const QString titulo = sub->windowTitle().isEmpty() && sub->widget()
                                   ? sub->widget()->windowTitle()
                                   : sub->windowTitle();
        QAction *a = mnuVentana->addAction(
            numero < 10 ? QStringLiteral("&%1 %2").arg(numero).arg(titulo)
                        : QStringLiteral("%1 %2").arg(numero).arg(titulo));
        a->setCheckable(true);
        a->setChecked(sub == activa);
        connect(a, &QAction::triggered, sub, [this, sub] { mdiArea->setActiveSubWindow(sub); });
        m_accionesVentanas.append(a);
        ++numero;
    }
}

void frmPrincipal::closeEvent(QCloseEvent *evento)
{
    // Un editor de funciones abierto tiene valores que sólo llegan al modelo con su "Aceptar": se
    // cierra el primero, con su pregunta, y si se niega el programa sigue.
    if (!Registro().Cerrar(IdVentana::FuncionValor)) {
        evento->ignore();
        return;
    }
    // La pregunta va antes que nada más: cancelarla, o un guardado que no llega a hacerse, deja
    // las ventanas y el panel como estaban.
    const Mensajes::Respuesta respuesta =
        Mensajes::Mostrar(QStringLiteral("Desea guardar los cambios realizados en el modelo actual?"),
                          Mensajes::Botones::SiNoCancelar, Mensajes::Icono::Pregunta,
                          QStringLiteral("ORVEX TRAZALVO"));
    const bool terminar = respuesta == Mensajes::Respuesta::No
                          || (respuesta == Mensajes::Respuesta::Si && GuardarAlSalir());
    if (!terminar) {
        evento->ignore();
        return;
    }
    // Las ventanas hijas no se cierran una a una: el usuario ya decidió qué hacer con el
    // modelo y sus preguntas de cierre no vienen a cuento.
    evento->accept();
    emit Terminar();
}
