/*
 * Drives the design steps through InterfazPasos alone. Each move reads the current stage, checks
 * that the windows it needs exist, applies a control setting, closes and opens windows, then sets
 * the new stage. Each public move ends by rewriting the status bar, even when it was refused. The
 * step from summary to weighting is split: Continuar only shows the modal permissions dialog, and
 * AceptarPermisos, run by that dialog's Aceptar, completes it. Stage names are compared as exact
 * strings, so an empty or unknown stage allows no move.
 */
#include "Pasos.h"

#include "platform/Mensajes.h"

namespace {

const QString kEjes = QStringLiteral("Ejes");
const QString kResumen = QStringLiteral("Resumen");
const QString kPonderacion = QStringLiteral("Ponderacion");
const QString kInforme = QStringLiteral("Informe");

// Orden en que los editores copian su contenido o se cierran.
constexpr VentanaPaso kEditores[] = {VentanaPaso::Componentes, VentanaPaso::Requerimientos,
                                     VentanaPaso::Etapas};

// Flags go in the order elements, back, continue, then toolbar 8, 9 and 10 to 13. The three
// toolbar values are always set, while the first three may be nullopt to leave those controls
// untouched.
AjustePaso Ajuste(std::optional<bool> elementos, std::optional<bool> retroceder,
                  std::optional<bool> continuar, bool barra8, bool barra9, bool barra10a13)
{
    AjustePaso a;
    a.Elementos = elementos;
    a.Retroceder = retroceder;
    a.Continuar = continuar;
    a.Barra8 = barra8;
    a.Barra9 = barra9;
    a.Barra10a13 = barra10a13;
    return a;
}

} // namespace

namespace Ajustes {
// Read each row in Ajuste's order. A turns on the elements and Continuar, turns off Retroceder and
// toolbar button 8, and shows the editor buttons. J sets only the toolbar, so cmdRetroceder and
// cmdContinuar keep their state.
AjustePaso A() { return Ajuste(true, false, true, false, true, true); }
AjustePaso W() { return Ajuste(false, true, true, true, true, false); }
AjustePaso F() { return Ajuste(false, true, false, true, false, false); }
AjustePaso B() { return Ajuste(false, false, false, false, false, true); }
AjustePaso J() { return Ajuste(false, std::nullopt, std::nullopt, true, true, false); }
} // namespace Ajustes

// The stage is only lowercased, so "Ponderacion" gives "Posición: ponderacion" and an empty stage
// gives "Posición: ".
QString TextoPosicion(const QString &etapa)
{
    return QStringLiteral("Posición: ") + etapa.toLower();
}

QString TextoDisenoCompletado()
{
    // El salto de línea va como avance de línea seguido de retorno de carro, en ese orden.
    return QStringLiteral("Ya ha completado el diseño del modelo.\n\r");
}

QString TextoGuardeYCierre()
{
    return QStringLiteral(
        "Guarde el modelo y cierre la aplicación, cree un modelo nuevo o abra uno existente.");
}

QString TituloFinalModelo() { return QStringLiteral("ORVEX TRAZALVO: final de modelo"); }

// Only a Si answer returns true; any other response returns false.
bool PreguntarPonderacionVacia()
{
    return Mensajes::Mostrar(QStringLiteral("Imposible ponderar. El modelo está vacío.") + QChar(10)
                                 + QStringLiteral("Desea volver a la pantalla de diseño del árbol de "
                                                  "requerimientos?"),
                             Mensajes::Botones::SiNo, Mensajes::Icono::Critico,
                             QStringLiteral("ORVEX TRAZALVO: Ponderación"))
           == Mensajes::Respuesta::Si;
}

NavegacionPasos::NavegacionPasos(InterfazPasos &ventanas, DatosModelo &modelo)
    : m_v(ventanas), m_modelo(modelo)
{
}

// Each stage needs the window the move opens. From the summary both the permissions dialog and the
// weighting view must exist, because Continuar shows one and AceptarPermisos opens the other.
bool NavegacionPasos::PuedeContinuar() const
{
    const QString etapa = m_v.Etapa();
    if (etapa == kEjes)
        return m_v.Existe(VentanaPaso::Resumen);
    if (etapa == kResumen)
        return m_v.Existe(VentanaPaso::PreguntarPonderacion)
               && m_v.Existe(VentanaPaso::Ponderacion);
    if (etapa == kPonderacion)
        return m_v.Existe(VentanaPaso::Informe);
    if (etapa == kInforme)
        return m_v.Existe(VentanaPaso::Compilacion);
    return false;
}

// From the report both weighting and summary must exist, because Retroceder opens one or the other
// depending on the requirement count.
bool NavegacionPasos::PuedeRetroceder() const
{
    const QString etapa = m_v.Etapa();
    if (etapa == kEjes)
        return m_v.Existe(VentanaPaso::Ejes);
    if (etapa == kResumen)
        return m_v.Existe(VentanaPaso::Ejes);
    if (etapa == kPonderacion)
        return m_v.Existe(VentanaPaso::Resumen);
    if (etapa == kInforme)
        return m_v.Existe(VentanaPaso::Ponderacion) && m_v.Existe(VentanaPaso::Resumen);
    return false;
}

// The headers 0, 5 and 7 and any index outside 0 to 8 return false, so clicks on them do nothing.
bool NavegacionPasos::EntradaDisponible(int indice) const
{
    switch (indice) {
    case 1:
    case 2:
    case 3:
        return m_v.Existe(VentanaPaso::Ejes);
    case 4:
        return m_v.Existe(VentanaPaso::Resumen);
    case 6:
        return m_v.Existe(VentanaPaso::Ponderacion);
    case 8:
        return m_v.Existe(VentanaPaso::Compilacion);
    default:
        return false;
    }
}

Disponibles NavegacionPasos::Disponibilidad() const
{
    // Sin paso, Continuar y Retroceder sólo escriben la posición: no necesitan ninguna ventana.
    const bool sinPaso = m_v.Etapa().isEmpty();
    Disponibles d;
    d.Continuar = sinPaso || PuedeContinuar();
    d.Retroceder = sinPaso || PuedeRetroceder();
    d.Compilar = m_v.Existe(VentanaPaso::Compilacion);
    d.Imprimir = m_v.Existe(VentanaPaso::Informe);
    // Entradas has 9 slots for indices 0 to 8. Headers count as available so they are never
    // greyed, even though EntradaDisponible rejects them.
    for (int i = 0; i < static_cast<int>(d.Entradas.size()); ++i) {
        // Los encabezados no llevan a ninguna ventana.
        const bool encabezado = i == 0 || i == 5 || i == 7;
        d.Entradas[static_cast<size_t>(i)] = encabezado || EntradaDisponible(i);
    }
    return d;
}

// Runs at the end of every move, so the status text is rewritten even when nothing moved.
void NavegacionPasos::Estado() { m_v.EscribirEstado(TextoPosicion(m_v.Etapa())); }

void NavegacionPasos::AceptarEditores()
{
    for (VentanaPaso editor : kEditores) {
        if (m_v.Cargada(editor))
            m_v.Aceptar(editor);
    }
}

void NavegacionPasos::Continuar()
{
    const QString etapa = m_v.Etapa();
    if (PuedeContinuar()) {
        if (etapa == kEjes) {
            m_v.Aplicar(Ajustes::W());
            // Loaded editors copy their contents into the model before the axes screen closes.
            AceptarEditores();
            m_v.Cerrar(VentanaPaso::Ejes);
            m_v.Abrir(VentanaPaso::Resumen);
            m_v.EstablecerEtapa(kResumen);
        } else if (etapa == kResumen) {
            m_v.Aplicar(Ajustes::W());
            // Import is turned off before the modal dialog. On acceptance, AceptarPermisos sets
            // the stage, so this branch never sets it.
            m_v.HabilitarImportar(false);
            // Cerrar el diálogo sin aceptar deja el programa en el resumen tal como estaba.
            if (!m_v.PreguntarPonderacion())
                m_v.HabilitarImportar(true);
        } else if (etapa == kPonderacion) {
            m_v.Aplicar(Ajustes::W());
            m_v.Cerrar(VentanaPaso::Ponderacion);
            m_v.EstablecerEtapa(kInforme);
            m_v.Abrir(VentanaPaso::Informe);
        } else if (etapa == kInforme) {
            FinalDiseno();
        }
    }
    Estado();
}

void NavegacionPasos::AceptarPermisos(bool permitirVerPesos)
{
    m_v.Cerrar(VentanaPaso::Resumen);
    // The flag and Modificado change only when the value differs, so accepting the same permission
    // leaves the model unmodified.
    if (m_modelo.PermitirVerPesos != permitirVerPesos) {
        m_modelo.PermitirVerPesos = permitirVerPesos;
        m_modelo.Modificado = true;
    }
    m_v.Abrir(VentanaPaso::Ponderacion);
    // Con el modelo vacío la vista no se abre y su pregunta ya ha elegido el paso.
    if (m_v.Cargada(VentanaPaso::Ponderacion))
        m_v.EstablecerEtapa(kPonderacion);
    Estado();
}

void NavegacionPasos::RechazarPonderacionVacia()
{
    if (PreguntarPonderacionVacia()) {
        m_v.Aplicar(Ajustes::A());
        m_v.HabilitarImportar(true);
        m_v.Abrir(VentanaPaso::Ejes);
        m_v.Abrir(VentanaPaso::Requerimientos);
        m_v.EstablecerEtapa(kEjes);
    } else {
        // Unlike W, this leaves cmdRetroceder and cmdContinuar untouched, shows toolbar buttons 8
        // and 9, and hides the editor buttons.
        AjustePaso informe;
        informe.Elementos = false;
        informe.Barra8 = true;
        informe.Barra9 = true;
        informe.Barra10a13 = false;
        m_v.Aplicar(informe);
        m_v.Abrir(VentanaPaso::Informe);
        m_v.EstablecerEtapa(kInforme);
    }
    Estado();
}

void NavegacionPasos::FinalDiseno()
{
    const QString titulo = TituloFinalModelo();
    // An already compiled model only gets the final notice. Otherwise a compile is offered, and a
    // No shows the save-and-close notice alone.
    if (m_modelo.Compilado) {
        Mensajes::Mostrar(TextoDisenoCompletado() + TextoGuardeYCierre(),
                          Mensajes::Botones::Aceptar, Mensajes::Icono::Informacion, titulo);
        return;
    }
    const auto respuesta = Mensajes::Mostrar(
        TextoDisenoCompletado() + QStringLiteral("Desea compilarlo para detectar posibles errores?"),
        Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta, titulo);
    if (respuesta == Mensajes::Respuesta::Si) {
        // F turns off Continuar, toolbar button 9, the elements and the editor buttons, and turns
        // on Retroceder and button 8 before compiling.
        m_v.Aplicar(Ajustes::F());
        m_v.Compilar();
    } else {
        Mensajes::Mostrar(TextoGuardeYCierre(), Mensajes::Botones::Aceptar,
                          Mensajes::Icono::Informacion, titulo);
    }
}

void NavegacionPasos::Retroceder()
{
    const QString etapa = m_v.Etapa();
    if (PuedeRetroceder()) {
        if (etapa == kInforme) {
            m_v.Aplicar(Ajustes::W());
            m_v.Cerrar(VentanaPaso::Informe);
            // With requirements, the report steps back to weighting. With a count of 0 it goes to
            // the summary, because the weighting view refuses to open without requirements.
            if (m_modelo.NumRequerimientos.Cuenta() > 0) {
                m_v.Abrir(VentanaPaso::Ponderacion);
                m_v.EstablecerEtapa(kPonderacion);
            } else {
                m_v.Abrir(VentanaPaso::Resumen);
                m_v.EstablecerEtapa(kResumen);
            }
        } else if (etapa == kPonderacion) {
            m_v.Aplicar(Ajustes::W());
            m_v.HabilitarImportar(true);
            m_v.Cerrar(VentanaPaso::Ponderacion);
            m_v.Abrir(VentanaPaso::Resumen);
            m_v.EstablecerEtapa(kResumen);
        } else if (etapa == kResumen) {
            m_v.Aplicar(Ajustes::A());
            m_v.Cerrar(VentanaPaso::Resumen);
            m_v.Abrir(VentanaPaso::Ejes);
            m_v.EstablecerEtapa(kEjes);
        } else if (etapa == kEjes) {
            // B turns off every step control and leaves only the editor buttons shown. The stage
            // stays Ejes, so the status still reads "Posición: ejes".
            m_v.Aplicar(Ajustes::B());
            // Volver atrás no debe perder lo editado: los editores abiertos lo copian al
            // modelo como al continuar, en lugar de cerrarse descartándolo.
            AceptarEditores();
            m_v.Cerrar(VentanaPaso::Ejes);
            m_v.OcultarPanelLateral();
        }
    }
    Estado();
}

void NavegacionPasos::lblMenu_Click(int indice)
{
    // Availability is checked again so headers, out-of-range indices and entries whose window is
    // missing are ignored.
    if (!EntradaDisponible(indice))
        return;
    switch (indice) {
    case 1:
        m_v.AbrirEditor(VentanaPaso::Requerimientos);
        break;
    case 2:
        m_v.AbrirEditor(VentanaPaso::Componentes);
        break;
    case 3:
        m_v.AbrirEditor(VentanaPaso::Etapas);
        break;
    case 4:
        SaltarAlResumen();
        break;
    case 6:
        SaltarAPesos();
        break;
    case 8:
        m_v.Compilar();
        break;
    default:
        break;
    }
}

void NavegacionPasos::SaltarAlResumen()
{
    // J keeps the step buttons as they were. Weighting is closed only if loaded, and closing an
    // already closed axes screen does nothing.
    m_v.Aplicar(Ajustes::J());
    AceptarEditores();
    if (m_v.Cargada(VentanaPaso::Ponderacion))
        m_v.Cerrar(VentanaPaso::Ponderacion);
    m_v.Cerrar(VentanaPaso::Ejes);
    m_v.OcultarFondo();
    m_v.Abrir(VentanaPaso::Resumen);
    m_v.EstablecerEtapa(kResumen);
    Estado();
}

void NavegacionPasos::SaltarAPesos()
{
    m_v.Aplicar(Ajustes::W());
    // Import is turned off before leaving the summary, as on Continuar's path into weighting.
    m_v.HabilitarImportar(false);
    m_v.Cerrar(VentanaPaso::Resumen);
    m_v.Abrir(VentanaPaso::Ponderacion);
    // La vista de ponderación se niega a abrirse sin requerimientos y deja ella el paso.
    if (m_v.Cargada(VentanaPaso::Ponderacion))
        m_v.EstablecerEtapa(kPonderacion);
    Estado();
}
