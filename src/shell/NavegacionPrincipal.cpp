#include "NavegacionPrincipal.h"

#include "AreaLibre.h"
#include "ComandosPrincipal.h"
#include "Configuracion.h"
#include "Plantillas.h"
#include "RegistroVentanas.h"
#include "frmAcercaDe.h"
#include "frmConfigEjes.h"
#include "frmEjes.h"
#include "frmPreferencias.h"
#include "frmPrincipal.h"
#include "frmPropiedades.h"
#include "model/ArchivoModelo.h"
#include "platform/Mensajes.h"
#include "trees/Subcriterios.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"
#include "trees/frmRequerimientos.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

namespace {

IdVentana Id(VentanaPaso v) { return static_cast<IdVentana>(v); }

OperacionesPlantilla OperacionesDe(TipoPlantilla tipo)
{
    OperacionesPlantilla op;
    switch (tipo) {
    case TipoPlantilla::Requerimientos:
        op.Cargar = CargarRequerimientos;
        op.Guardar = GuardarRequerimientos;
        break;
    case TipoPlantilla::Componentes:
        op.Cargar = CargarComponentes;
        op.Guardar = GuardarComponentes;
        break;
    case TipoPlantilla::Etapas:
        op.Cargar = CargarEtapas;
        op.Guardar = GuardarEtapas;
        break;
    }
    return op;
}

QString &CarpetaDe(TipoPlantilla tipo)
{
    switch (tipo) {
    case TipoPlantilla::Requerimientos:
        return Configuracion.DirectorioRequerimientos;
    case TipoPlantilla::Componentes:
        return Configuracion.DirectorioComponentes;
    case TipoPlantilla::Etapas:
        break;
    }
    return Configuracion.DirectorioEtapas;
}

void MostrarImportado(ParteModelo parte, IdVentana editor)
{
    // Una importación cambia la sección tanto como aceptar su editor: el resumen, la
    // ponderación y el informe cargados vuelven a leerla. Sin resumen que la muestre, se ve en
    // su editor, que se abre si no lo estaba.
    Registro().Refrescar(parte);
    if (!Registro().Cargada(IdVentana::Resumen))
        Registro().Abrir(editor);
}

} // namespace

// Las seis órdenes de plantillas sobre el modelo abierto y las carpetas de la configuración.
ResultadoPlantilla ImportarRequerimientos(DatosModelo &modelo)
{
    return ImportarPlantilla(TipoPlantilla::Requerimientos, modelo,
                             CarpetaDe(TipoPlantilla::Requerimientos),
                             OperacionesDe(TipoPlantilla::Requerimientos));
}

ResultadoPlantilla ImportarComponentes(DatosModelo &modelo)
{
    return ImportarPlantilla(TipoPlantilla::Componentes, modelo,
                             CarpetaDe(TipoPlantilla::Componentes),
                             OperacionesDe(TipoPlantilla::Componentes));
}

ResultadoPlantilla ImportarEtapas(DatosModelo &modelo)
{
    return ImportarPlantilla(TipoPlantilla::Etapas, modelo, CarpetaDe(TipoPlantilla::Etapas),
                             OperacionesDe(TipoPlantilla::Etapas));
}

ResultadoPlantilla ExportarRequerimientos(const DatosModelo &modelo)
{
    return ExportarPlantilla(TipoPlantilla::Requerimientos, modelo,
                             CarpetaDe(TipoPlantilla::Requerimientos),
                             OperacionesDe(TipoPlantilla::Requerimientos));
}

ResultadoPlantilla ExportarComponentes(const DatosModelo &modelo)
{
    return ExportarPlantilla(TipoPlantilla::Componentes, modelo,
                             CarpetaDe(TipoPlantilla::Componentes),
                             OperacionesDe(TipoPlantilla::Componentes));
}

ResultadoPlantilla ExportarEtapas(const DatosModelo &modelo)
{
    return ExportarPlantilla(TipoPlantilla::Etapas, modelo, CarpetaDe(TipoPlantilla::Etapas),
                             OperacionesDe(TipoPlantilla::Etapas));
}

void AplicarAjustePaso(const AjustePaso &ajuste)
{
    if (NavegacionPrincipal *navegacion = NavegacionPrincipal::De(VentanaPrincipal()))
        navegacion->Aplicar(ajuste);
}

void EstablecerEtapaPaso(const QString &etapa)
{
    if (NavegacionPrincipal *navegacion = NavegacionPrincipal::De(VentanaPrincipal()))
        navegacion->EstablecerEtapa(etapa);
}

NavegacionPrincipal::NavegacionPrincipal(frmPrincipal *principal)
    : QObject(principal), m_principal(principal), m_pasos(*this, Modelo)
{
    setObjectName(QStringLiteral("NavegacionPrincipal"));
    // Cada ventana que llega o se va puede encender o apagar los controles que la necesitan.
    connect(&Registro(), &RegistroVentanas::Cambio, this,
            &NavegacionPrincipal::AplicarDisponibilidad);
}

NavegacionPrincipal *NavegacionPrincipal::Instalar(frmPrincipal *principal)
{
    if (NavegacionPrincipal *ya = De(principal))
        return ya;
    auto *navegacion = new NavegacionPrincipal(principal);
    navegacion->CrearCompuertas();
    navegacion->Conectar();
    navegacion->AplicarDisponibilidad();
    return navegacion;
}

NavegacionPrincipal::~NavegacionPrincipal()
{
    // Las acciones pueden sobrevivir a sus compuertas: se sueltan para no apuntar a ellas.
    for (QActionGroup *compuerta : {m_compuertaContinuar, m_compuertaRetroceder,
                                    m_compuertaCompilar, m_compuertaImprimir, m_compuertaModelo}) {
        if (!compuerta)
            continue;
        for (QAction *accion : compuerta->actions())
            compuerta->removeAction(accion);
    }
}

NavegacionPrincipal *NavegacionPrincipal::De(const frmPrincipal *principal)
{
    if (!principal)
        return nullptr;
    return principal->findChild<NavegacionPrincipal *>(QStringLiteral("NavegacionPrincipal"),
                                                       Qt::FindDirectChildrenOnly);
}

void NavegacionPrincipal::CrearCompuertas()
{
    frmPrincipal *p = m_principal;
    auto compuerta = [this](std::initializer_list<QAction *> acciones) {
        auto *grupo = new QActionGroup(this);
        grupo->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
        for (QAction *accion : acciones)
            grupo->addAction(accion);
        return grupo;
    };
    m_compuertaRetroceder = compuerta({p->BotonBarra(8)});
    m_compuertaContinuar = compuerta({p->BotonBarra(9)});
    m_compuertaCompilar = compuerta({p->mnuCompilar, p->BotonBarra(15)});
    m_compuertaImprimir = compuerta({p->mnuImprimir, p->BotonBarra(6)});
    m_compuertaModelo = compuerta({p->mnuGuardar, p->mnuGuardarComo, p->BotonBarra(3),
                                   p->BotonBarra(11), p->BotonBarra(12), p->BotonBarra(13)});
}

void NavegacionPrincipal::AplicarDisponibilidad()
{
    frmPrincipal *p = m_principal;
    const Disponibles d = m_pasos.Disponibilidad();
    // Antes del primer modelo nuevo o abierto no hay árbol ni lista que editar ni modelo que
    // guardar. (Compilar rechaza por sí mismo un modelo vacío con su propio mensaje.)
    const bool conModelo = !p->Etapa.isEmpty();
    m_compuertaContinuar->setEnabled(d.Continuar);
    m_compuertaRetroceder->setEnabled(d.Retroceder);
    m_compuertaCompilar->setEnabled(d.Compilar);
    m_compuertaImprimir->setEnabled(d.Imprimir);
    m_compuertaModelo->setEnabled(conModelo);
    p->cmdContinuar->setEnabled(m_continuarPaso && d.Continuar);
    p->cmdRetroceder->setEnabled(m_retrocederPaso && d.Retroceder);
    for (int i = 0; i < p->lblMenu.size() && i < static_cast<int>(d.Entradas.size()); ++i)
        p->lblMenu[i]->setEnabled(d.Entradas[static_cast<size_t>(i)]);
}

void NavegacionPrincipal::Conectar()
{
    frmPrincipal *p = m_principal;

    connect(p, &frmPrincipal::ClicMenuLateral, this, &NavegacionPrincipal::lblMenu_Click);
    connect(p->tlbPrincipal, &QToolBar::actionTriggered, this,
            &NavegacionPrincipal::tlbPrincipal_ButtonClick);

    // "&Archivo"
    connect(p->mnuNuevo, &QAction::triggered, p, &frmPrincipal::Nuevo);
    connect(p->mnuAbrir, &QAction::triggered, p, &frmPrincipal::Abrir);
    connect(p->mnuGuardar, &QAction::triggered, p, &frmPrincipal::Guardar);
    connect(p->mnuGuardarComo, &QAction::triggered, this,
            [p] { ComandosPrincipal::GuardarComo(*p); });
    connect(p->mnuImprimir, &QAction::triggered, p, &frmPrincipal::Imprimir);
    connect(p->mnuPreferencias, &QAction::triggered, this, [p] {
        frmPreferencias preferencias(p);
        preferencias.exec();
    });
    // Cerrar la ventana hace su pregunta y, si se acepta, termina el programa.
    connect(p->mnuSalir, &QAction::triggered, p, &QWidget::close);

    // "&Modelo"
    connect(p->mnuImportarR, &QAction::triggered, this, &NavegacionPrincipal::mnuImportarR_Click);
    connect(p->mnuImportarComp, &QAction::triggered, this,
            &NavegacionPrincipal::mnuImportarComp_Click);
    connect(p->mnuImportarEtapas, &QAction::triggered, this,
            &NavegacionPrincipal::mnuImportarEtapas_Click);
    connect(p->mnuExportarR, &QAction::triggered, this, &NavegacionPrincipal::mnuExportarR_Click);
    connect(p->mnuExportarComp, &QAction::triggered, this,
            &NavegacionPrincipal::mnuExportarComp_Click);
    connect(p->mnuExportarEtapas, &QAction::triggered, this,
            &NavegacionPrincipal::mnuExportarEtapas_Click);
    connect(p->mnuPermitirSubcriterios, &QAction::triggered, this,
            &NavegacionPrincipal::mnuPermitirSubcriterios_Click);
    connect(p->mnuConfiguracionEjes, &QAction::triggered, this, [] { frmConfigEjes::Mostrar(); });
    connect(p->mnuRequerimientos, &QAction::triggered, this,
            [] { Registro().Mostrar(IdVentana::Requerimientos); });
    connect(p->mnuComponentes, &QAction::triggered, this,
            [] { Registro().Mostrar(IdVentana::Componentes); });
    connect(p->mnuEtapas, &QAction::triggered, this, [] { Registro().Mostrar(IdVentana::Etapas); });
    connect(p->mnuCompilar, &QAction::triggered, p, &frmPrincipal::Compilar);
    connect(p->mnuPropiedades, &QAction::triggered, this, [p] {
        frmPropiedades propiedades(p);
        propiedades.exec();
    });

    // "Ve&ntana"
    connect(p->mnuOrganizar, &QAction::triggered, p, [p] { OrganizarEnCascada(p->mdiArea); });

    // "Ay&uda"
    connect(p->mnuAcercaDe, &QAction::triggered, this, [p] {
        frmAcercaDe acerca(p);
        acerca.exec();
    });
}

// --- Pasos ---

void NavegacionPrincipal::Continuar() { m_pasos.Continuar(); }

void NavegacionPrincipal::Retroceder() { m_pasos.Retroceder(); }

void NavegacionPrincipal::lblMenu_Click(int indice) { m_pasos.lblMenu_Click(indice); }

QString NavegacionPrincipal::Etapa() const { return m_principal->Etapa; }

void NavegacionPrincipal::EstablecerEtapa(const QString &etapa)
{
    m_principal->Etapa = etapa;
    AplicarDisponibilidad();
}

bool NavegacionPrincipal::Existe(VentanaPaso ventana) const
{
    return Registro().Registrada(Id(ventana));
}

bool NavegacionPrincipal::Cargada(VentanaPaso ventana) const
{
    return Registro().Cargada(Id(ventana));
}

void NavegacionPrincipal::Abrir(VentanaPaso ventana)
{
    // Entrar en el informe con la ventana ya cargada (se quedó detrás del resumen o de la
    // ponderación) la rehace: muestra el modelo de ahora, no el de cuando se abrió.
    if (ventana == VentanaPaso::Informe && Registro().Cargada(IdVentana::Informe))
        Registro().Refrescar(IdVentana::Informe, ParteModelo::Todo);
    Registro().Abrir(Id(ventana));
}

void NavegacionPrincipal::Cerrar(VentanaPaso ventana) { Registro().Cerrar(Id(ventana)); }

void NavegacionPrincipal::Aceptar(VentanaPaso editor) { Registro().Aceptar(Id(editor)); }

void NavegacionPrincipal::AbrirEditor(VentanaPaso editor) { Registro().Mostrar(Id(editor)); }

// El diálogo de permisos, modal, hace él mismo el paso a la ponderación. Su "Aceptar" cierra
// siempre el resumen; cerrado de otro modo, el resumen sigue cargado.
bool NavegacionPrincipal::PreguntarPonderacion()
{
    Registro().Abrir(IdVentana::PreguntarPonderacion);
    return !Registro().Cargada(IdVentana::Resumen);
}

void NavegacionPrincipal::Compilar() { m_principal->Compilar(); }

void NavegacionPrincipal::Aplicar(const AjustePaso &ajuste)
{
    frmPrincipal *p = m_principal;
    if (ajuste.Elementos) {
        for (QAction *a : {p->mnuConfiguracionEjes, p->mnuRequerimientos, p->mnuComponentes,
                           p->mnuEtapas})
            a->setEnabled(*ajuste.Elementos);
    }
    if (ajuste.Retroceder)
        m_retrocederPaso = *ajuste.Retroceder;
    if (ajuste.Continuar)
        m_continuarPaso = *ajuste.Continuar;
    if (ajuste.Barra8)
        p->BotonBarra(8)->setEnabled(*ajuste.Barra8);
    if (ajuste.Barra9)
        p->BotonBarra(9)->setEnabled(*ajuste.Barra9);
    if (ajuste.Barra10a13) {
        for (int i = 10; i <= 13; ++i)
            p->BotonBarra(i)->setVisible(*ajuste.Barra10a13);
    }
    AplicarDisponibilidad();
}

void NavegacionPrincipal::HabilitarImportar(bool habilitado)
{
    m_principal->mnuImportar->menuAction()->setEnabled(habilitado);
}

void NavegacionPrincipal::OcultarPanelLateral() { m_principal->pctPrincipal->hide(); }

void NavegacionPrincipal::OcultarFondo() { m_principal->pctFondo->hide(); }

void NavegacionPrincipal::EscribirEstado(const QString &texto) { m_principal->EscribirEstado(texto); }

// --- Plantillas ---

void NavegacionPrincipal::mnuImportarR_Click()
{
    // La importación sustituye los nodos del editor de requerimientos: un editor de funciones
    // abierto sobre uno de ellos se cierra antes, con su pregunta, y si se niega no se importa.
    if (!Registro().Cerrar(IdVentana::FuncionValor))
        return;
    // Un diálogo cancelado o una lectura fallida no deben tocar lo que el usuario ve.
    if (ImportarRequerimientos(Modelo) != ResultadoPlantilla::Hecho)
        return;
    m_principal->mnuPermitirSubcriterios->setChecked(Modelo.PermitirSubcriterios);
    m_principal->EstablecerAspectoMenu(1, AspectoMenu::Normal);
    // Un editor de requerimientos abierto se rellena solo al ver que el modelo cambió.
    MostrarImportado(ParteModelo::Requerimientos, IdVentana::Requerimientos);
}

void NavegacionPrincipal::mnuImportarComp_Click()
{
    if (ImportarComponentes(Modelo) != ResultadoPlantilla::Hecho)
        return;
    m_principal->EstablecerAspectoMenu(2, AspectoMenu::Normal);
    if (frmComponentes *editor = VentanaCargada<frmComponentes>())
        editor->RellenarDesdeModelo();
    MostrarImportado(ParteModelo::Componentes, IdVentana::Componentes);
}

void NavegacionPrincipal::mnuImportarEtapas_Click()
{
    if (ImportarEtapas(Modelo) != ResultadoPlantilla::Hecho)
        return;
    m_principal->EstablecerAspectoMenu(3, AspectoMenu::Normal);
    if (frmEtapas *editor = VentanaCargada<frmEtapas>())
        editor->RellenarDesdeModelo();
    MostrarImportado(ParteModelo::Etapas, IdVentana::Etapas);
}

void NavegacionPrincipal::mnuExportarR_Click() { ExportarRequerimientos(Modelo); }

void NavegacionPrincipal::mnuExportarComp_Click() { ExportarComponentes(Modelo); }

void NavegacionPrincipal::mnuExportarEtapas_Click() { ExportarEtapas(Modelo); }

// --- Subcriterios ---

void NavegacionPrincipal::mnuPermitirSubcriterios_Click()
{
    QAction *accion = m_principal->mnuPermitirSubcriterios;
    // La marca ya cambió con el clic: el estado que se pide cambiar es el contrario.
    const bool estabaMarcado = !accion->isChecked();
    accion->setChecked(estabaMarcado);

    if (!estabaMarcado) {
        const auto respuesta = Mensajes::Mostrar(
            QStringLiteral("Se recomienda un máximo de tres niveles en el árbol de requerimientos.")
                + QChar(13) + QStringLiteral("Está seguro de querer usar subcriterios?"),
            Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta,
            QStringLiteral("ORVEX TRAZALVO: permitir subcriterios"));
        if (respuesta != Mensajes::Respuesta::Si)
            return;
        accion->setChecked(true);
        Modelo.PermitirSubcriterios = true;
        return;
    }

    // Los subcriterios que sólo están en el editor abierto se perderían igual que los del modelo.
    const frmRequerimientos *editor = VentanaCargada<frmRequerimientos>();
    const bool enEditor = editor && editor->Editor.HaySubcriterios();
    if (HaySubcriterios(Modelo) || enEditor) {
        const auto respuesta = Mensajes::Mostrar(
            QStringLiteral(
                "Existen subcriterios en el modelo actual que serán eliminados. Desea continuar?"),
            Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta,
            QStringLiteral("ORVEX TRAZALVO: eliminar subcriterios"));
        if (respuesta != Mensajes::Respuesta::Si)
            return;
    }
    accion->setChecked(false);
    Modelo.PermitirSubcriterios = false;
    EliminarSubcriterios(Modelo);
    // El resumen, la ponderación y el informe cargados dejan de mostrar los subcriterios.
    Registro().Refrescar(ParteModelo::Requerimientos);
    // El editor de requerimientos abierto sigue el cambio por su cuenta: quita los nodos de
    // subcriterio de su árbol y su panel.
}

// --- Barra de herramientas ---

void NavegacionPrincipal::tlbPrincipal_ButtonClick(QAction *boton)
{
    if (!boton || !boton->isEnabled())
        return;
    const QString descripcion = boton->text();
    if (descripcion == QLatin1String("Nuevo"))
        m_principal->Nuevo();
    else if (descripcion == QLatin1String("Abrir"))
        ComandosPrincipal::AbrirModelo(*m_principal);
    else if (descripcion == QLatin1String("Guardar"))
        m_principal->Guardar();
    else if (descripcion == QLatin1String("Imprimir"))
        m_principal->Imprimir();
    else if (descripcion == QLatin1String("Retroceder"))
        m_principal->Retroceder();
    else if (descripcion == QLatin1String("Continuar"))
        m_principal->Continuar();
    else if (descripcion == QLatin1String("Requerimientos"))
        Registro().Mostrar(IdVentana::Requerimientos);
    else if (descripcion == QLatin1String("Alternativas"))
        Registro().Mostrar(IdVentana::Componentes);
    else if (descripcion == QLatin1String("Tiempo"))
        Registro().Mostrar(IdVentana::Etapas);
    else if (descripcion == QLatin1String("Compilar"))
        m_principal->Compilar();
}
