#include "ComandosPrincipal.h"

#include "ComandosModelo.h"
#include "Configuracion.h"
#include "NavegacionPrincipal.h"
#include "Pasos.h"
#include "RegistroVentanas.h"
#include "frmConfigEjes.h"
#include "frmEjes.h"
#include "frmPrincipal.h"
#include "frmPropiedades.h"
#include "model/ArchivoModelo.h"
#include "model/Ini.h"
#include "model/Registros.h"
#include "model/Rutas.h"
#include "platform/DialogoImpresion.h"
#include "platform/Dialogos.h"
#include "platform/Entorno.h"
#include "platform/Mensajes.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPrinter>

using namespace ComandosModelo;

namespace ComandosPrincipal {

namespace {

// Número con que se anuncia un fallo de la impresora.
constexpr int kErrorImpresora = 482;

// Último nombre elegido en el diálogo de guardar: lo vuelve a proponer para un modelo sin ruta.
QString ultimoNombre;

void EscribirPosicion(frmPrincipal &principal)
{
    principal.EscribirEstado(TextoPosicion(principal.Etapa));
}

// Copia en el modelo lo que los editores abiertos tienen sin aceptar, para que se guarde.
void CopiarEditores()
{
    for (IdVentana editor : {IdVentana::Requerimientos, IdVentana::Componentes, IdVentana::Etapas})
        Registro().CopiarAlModelo(editor);
}

// Otro programa (u otra instancia de éste) ha escrito el archivo del modelo desde que se abrió
// o se guardó: guardar encima perdería lo suyo sin aviso.
Mensajes::Respuesta PreguntarCambiadoEnDisco(const QString &ruta)
{
    return Mensajes::Mostrar(QStringLiteral("El archivo ") + ruta
                                 + QStringLiteral(" ha cambiado en el disco desde que se abrió o se guardó por última vez.\n"
                                                  "Desea reemplazarlo? Pulse No para guardar el modelo con otro nombre."),
                             Mensajes::Botones::SiNoCancelar, Mensajes::Icono::Exclamacion,
                             QStringLiteral("ORVEX TRAZALVO: Guardar modelo"), 1);
}

// Escribe el modelo, pidiendo nombre cuando se pide o cuando la ruta actual no sirve. El modelo
// sólo toma la ruta nueva si quedó escrito en ella; un fallo ya lo ha contado el escritor.
bool GuardarEn(frmPrincipal &principal, bool pedirNombre)
{
    QString ruta = Modelo.RutaArchivo;
    if (pedirNombre || NecesitaGuardarComo(ruta)) {
        ruta = Dialogos::PedirRutaGuardar(PeticionGuardarModelo(Modelo.RutaArchivo, ultimoNombre),
                                          QStringLiteral("zvm"));
        if (ruta.isEmpty())
            return false;
        ultimoNombre = QFileInfo(ruta).fileName();
    } else if (EsCarpeta(ruta)) {
        // Guardar ahí fallaría siempre: el modelo necesita otro nombre.
        Mensajes::Mostrar(QStringLiteral("La ruta ") + ruta
                              + QStringLiteral(" es ahora una carpeta.\nGuarde el modelo con otro nombre."),
                          Mensajes::Botones::Aceptar, Mensajes::Icono::Exclamacion,
                          QStringLiteral("ORVEX TRAZALVO: Guardar modelo"));
        return GuardarEn(principal, true);
    } else if (CambiadoEnDisco(Modelo)) {
        switch (PreguntarCambiadoEnDisco(ruta)) {
        case Mensajes::Respuesta::Si:
            break;
        case Mensajes::Respuesta::No:
            return GuardarEn(principal, true);
        default:
            return false;
        }
    }
    CopiarEditores();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool escrito = EscribirModeloEn(Modelo, ruta);
    QGuiApplication::restoreOverrideCursor();
    if (!escrito)
        return false;
    principal.setWindowTitle(TituloVentana(ruta));
    return true;
}

// Lo primero al dejar el modelo: el editor de funciones abierto se cierra con su pregunta, antes
// que ninguna otra, y si se niega la orden no sigue ni toca nada.
bool CerrarEditorFunciones() { return Registro().Cerrar(IdVentana::FuncionValor); }

// Pregunta si guardar el modelo con cambios antes de dejarlo; falso si hay que parar.
bool GuardarAntesDeDejar(frmPrincipal &principal, const QString &texto, const QString &titulo)
{
    if (!Modelo.Modificado)
        return true;
    switch (Mensajes::Mostrar(texto, Mensajes::Botones::SiNoCancelar, Mensajes::Icono::Pregunta,
                              titulo)) {
    case Mensajes::Respuesta::Si:
        return GuardarEn(principal, false);
    case Mensajes::Respuesta::No:
        return true;
    default:
        return false;
    }
}

// Cierra las ventanas que muestran el modelo actual: las del registro (salvo el resumen si se
// pide), el diálogo de nombres de ejes y las ventanas sueltas nombradas. Falso si alguna se negó.
bool CerrarVentanasDelModelo(frmPrincipal &principal, bool conservarResumen,
                             const QStringList &sueltas)
{
    frmConfigEjes::Cerrar();
    bool todas = true;
    for (int i = 0; i < kNumVentanas; ++i) {
        const auto id = static_cast<IdVentana>(i);
        if (conservarResumen && id == IdVentana::Resumen)
            continue;
        if (!Registro().Cerrar(id))
            todas = false;
    }
    for (QWidget *ventana : QApplication::topLevelWidgets()) {
        if (ventana != &principal && sueltas.contains(ventana->objectName()))
            ventana->close();
    }
    return todas;
}

void MostrarPanelYEjes(frmPrincipal &principal)
{
    principal.pctPrincipal->show();
    frmEjes::Cargar();
    principal.mnuModelo->menuAction()->setVisible(true);
}

// Un modelo nuevo o abierto empieza en los ejes como un paso normal a ellos: los elementos del
// diseño y "I&mportar" encendidos, "Retroceder" apagado, los botones de los editores a la vista.
void EntrarEnEjes(frmPrincipal &principal)
{
    AplicarAjustePaso(Ajustes::A());
    principal.mnuImportar->menuAction()->setEnabled(true);
    EstablecerEtapaPaso(QStringLiteral("Ejes"));
}

AspectoMenu AspectoLista(const ValorOpcional &recuento)
{
    return ListaVacia(recuento) ? AspectoMenu::Pendiente : AspectoMenu::Normal;
}

} // namespace

void InicializarModelo(frmPrincipal &principal)
{
    PrepararModeloNuevo(Modelo);
    for (int entrada = 1; entrada <= 3; ++entrada)
        principal.EstablecerAspectoMenu(entrada, AspectoMenu::Pendiente);
    principal.mnuPermitirSubcriterios->setChecked(false);
}

void Nuevo(frmPrincipal &principal)
{
    if (!CerrarEditorFunciones()
        || !GuardarAntesDeDejar(principal, QStringLiteral("Desea guardar el modelo activo?"),
                             QStringLiteral("ORVEX TRAZALVO: Nuevo modelo"))
        || !CerrarVentanasDelModelo(principal, false, {QStringLiteral("frmSplash")})) {
        EscribirPosicion(principal);
        return;
    }
    InicializarModelo(principal);
    principal.setWindowTitle(TituloVentana(QString()));
    principal.pctPrincipal->show();
    {
        frmPropiedades propiedades(&principal);
        propiedades.exec();
    }
    MostrarPanelYEjes(principal);
    EntrarEnEjes(principal);
    EscribirPosicion(principal);
}

void Abrir(frmPrincipal &principal)
{
    Registro().Cerrar(IdVentana::Inicio);
    AbrirModelo(principal);
}

bool AbrirModelo(frmPrincipal &principal)
{
    if (!CerrarEditorFunciones())
        return false;
    if (!GuardarAntesDeDejar(principal,
                             QStringLiteral("Desea guardar los cambios realizados en el modelo actual?"),
                             TituloPrograma()))
        return false;

    const Dialogos::ResultadoArchivo elegido =
        Dialogos::PedirArchivo(PeticionAbrirModelo(CarpetaInicialDialogo(Configuracion.DirectorioModelos)));
    if (elegido.Cancelado())
        return false;
    Configuracion.DirectorioModelos = ObtenerDirectorio(elegido.ruta);
    EscribirINI(QStringLiteral("DIRECTORIOS"), QStringLiteral("MODELOS"),
                Configuracion.DirectorioModelos, Entorno::RutaConfiguracion());

    // Se lee aparte: el modelo abierto sólo se sustituye si la lectura no se anuló.
    DatosModelo leido = ModeloParaLeer();
    const ResultadoCarga resultado = LeerModeloDeArchivo(leido, elegido.ruta);
    if (resultado == ResultadoCarga::Anulado)
        return false;
    const bool conResumen = Registro().Cargada(IdVentana::Resumen);
    if (!CerrarVentanasDelModelo(principal, conResumen, {}))
        return false;

    Modelo = std::move(leido);
    principal.setWindowTitle(TituloVentana(Modelo.RutaArchivo));
    principal.mnuPermitirSubcriterios->setChecked(Modelo.PermitirSubcriterios);
    principal.EstablecerAspectoMenu(1, AspectoLista(Modelo.NumRequerimientos));
    principal.EstablecerAspectoMenu(2, AspectoLista(Modelo.NumComponentes));
    principal.EstablecerAspectoMenu(3, AspectoLista(Modelo.NumEtapas));
    principal.EstablecerAspectoMenu(6, HayPesosVacios(Modelo) ? AspectoMenu::Pendiente
                                                              : AspectoMenu::Normal);
    if (conResumen) {
        Registro().Refrescar(IdVentana::Resumen, ParteModelo::Todo);
    } else {
        MostrarPanelYEjes(principal);
        EntrarEnEjes(principal);
    }
    EscribirPosicion(principal);
    principal.pctFondo->hide();
    Configuracion.ModeloAbierto = true;
    return true;
}

// Sin un modelo nuevo o abierto no hay nada que guardar: un archivo vacío sólo taparía otro.
bool Guardar(frmPrincipal &principal)
{
    return !principal.Etapa.isEmpty() && GuardarEn(principal, false);
}

bool GuardarComo(frmPrincipal &principal)
{
    return !principal.Etapa.isEmpty() && GuardarEn(principal, true);
}

bool GuardarAlCerrar(frmPrincipal &principal) { return GuardarEn(principal, false); }

void Compilar(frmPrincipal &principal)
{
    if (ListaVacia(Modelo.NumRequerimientos)) {
        Mensajes::Mostrar(QStringLiteral("Imposible compilar. El modelo está vacío."),
                          Mensajes::Botones::Aceptar, Mensajes::Icono::Critico,
                          QStringLiteral("ORVEX TRAZALVO: Compilar modelo"));
        return;
    }
    principal.EstablecerAspectoMenu(8, AspectoMenu::Negro);
    // Cada comprobación se hace en una ventana nueva.
    if (!Registro().Cerrar(IdVentana::Compilacion))
        return;
    Registro().Abrir(IdVentana::Compilacion);
}

bool Imprimir(frmPrincipal &principal)
{
    // Sin ventana del informe no hay nada que imprimir: ni diálogo ni impresión.
    if (!Registro().Registrada(IdVentana::Informe))
        return false;
    const bool estabaCargado = Registro().Cargada(IdVentana::Informe);
    // El informe que se carga sólo para imprimir, al cerrarse, vuelve a mostrar el fondo de la
    // ventana principal; la ventana del paso en que se estaba queda entonces tapada. Se apunta
    // cómo estaba todo para dejarlo igual.
    const bool fondoOculto = principal.pctFondo && principal.pctFondo->isHidden();
    QPointer<QMdiSubWindow> activa = principal.mdiArea ? principal.mdiArea->activeSubWindow() : nullptr;
    const auto cerrarInformeCargado = [&] {
        if (estabaCargado)
            return;
        Registro().Cerrar(IdVentana::Informe);
        if (fondoOculto && principal.pctFondo)
            principal.pctFondo->hide();
        if (activa && principal.mdiArea)
            principal.mdiArea->setActiveSubWindow(activa);
    };
    Registro().Abrir(IdVentana::Informe);
    VentanaRegistrada *informe = Registro().Ventana(IdVentana::Informe);
    if (!informe)
        return false;

    QPrinter impresora(QPrinter::HighResolution);
    DialogoImpresion::Peticion peticion;
    // Se imprime siempre el informe entero: el diálogo no ofrece elegir páginas.
    peticion.permitirSeleccion = false;
    peticion.intervaloPaginas = false;
    peticion.ofrecerIntervalo = false;
    if (!DialogoImpresion::PedirImpresora(impresora, peticion)) {
        cerrarInformeCargado();
        return false;
    }
    QString error;
    if (!informe->Imprimir(impresora, &error)) {
        // El informe que esta orden abrió sólo para imprimir no se queda abierto tras el fallo.
        QString texto = QStringLiteral("Error %1 al realizar la impresión.").arg(kErrorImpresora)
                        + QLatin1Char('\n') + error;
        if (!estabaCargado) {
            cerrarInformeCargado();
            texto += QLatin1Char('\n') + QStringLiteral("Se ha cerrado el informe abierto para imprimir.");
        }
        Mensajes::Mostrar(texto, Mensajes::Botones::Aceptar, Mensajes::Icono::Critico,
                          QStringLiteral("ORVEX TRAZALVO: imprimir modelo"));
        return false;
    }
    cerrarInformeCargado();
    return true;
}

} // namespace ComandosPrincipal
