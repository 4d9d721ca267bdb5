/*
 * Implements the single window registry. Each IdVentana has one slot holding how to open that
 * window and a parallel slot holding the loaded instance, if any. Windows add and remove
 * themselves from the loaded slots through VentanaRegistrada, and the destructor of
 * VentanaRegistrada removes them, so the registry never owns a loaded window. Commands by id look
 * up the loaded slot when called and do nothing when it is empty. Changes to either array emit
 * Cambio.
 */
#include "RegistroVentanas.h"

#include <QMdiSubWindow>
#include <QPrinter>
#include <QWidget>

namespace {

// The enumerators run consecutively from zero to Inicio, so every id maps to an index below
// kNumVentanas.
size_t Indice(IdVentana id) { return static_cast<size_t>(id); }

// Wraps a plain function pointer in a TipoVentana, so a window opened by a stateless function
// needs no class of its own.
class TipoConFuncion final : public TipoVentana {
public:
    explicit TipoConFuncion(void (*abrir)()) : m_abrir(abrir) {}
    void Abrir() override { m_abrir(); }

private:
    void (*m_abrir)();
};

} // namespace

// --- VentanaRegistrada ---

VentanaRegistrada::~VentanaRegistrada() { AnunciarCerrada(); }

bool VentanaRegistrada::Cerrar()
{
    QWidget *ventana = Widget();
    // A window shown inside a QMdiSubWindow is closed through that frame rather than directly.
    if (auto *marco = qobject_cast<QMdiSubWindow *>(ventana->parentWidget()))
        return marco->close();
    return ventana->close();
}

bool VentanaRegistrada::Imprimir(QPrinter &impresora, QString *error)
{
    Q_UNUSED(impresora);
    Q_UNUSED(error);
    // Default for windows that cannot print: it returns failure and leaves error untouched.
    return false;
}

void VentanaRegistrada::AnunciarCargada(IdVentana id) { RegistroVentanas::Global().Anotar(id, this); }

void VentanaRegistrada::AnunciarCerrada() { RegistroVentanas::Global().Borrar(this); }

// --- RegistroVentanas ---

RegistroVentanas &RegistroVentanas::Global()
{
    static RegistroVentanas registro;
    return registro;
}

void RegistroVentanas::Registrar(IdVentana id, std::unique_ptr<TipoVentana> tipo)
{
    m_tipos[Indice(id)] = std::move(tipo);
    emit Cambio();
}

void RegistroVentanas::Registrar(IdVentana id, void (*abrir)())
{
    // A null function pointer empties the slot, just as Quitar does.
    Registrar(id, abrir ? std::make_unique<TipoConFuncion>(abrir) : nullptr);
}

void RegistroVentanas::Quitar(IdVentana id) { Registrar(id, std::unique_ptr<TipoVentana>()); }

void RegistroVentanas::QuitarTodas()
{
    for (auto &tipo : m_tipos)
        tipo.reset();
    emit Cambio();
}

bool RegistroVentanas::Registrada(IdVentana id) const { return m_tipos[Indice(id)] != nullptr; }

bool RegistroVentanas::Cargada(IdVentana id) const { return m_cargadas[Indice(id)] != nullptr; }

VentanaRegistrada *RegistroVentanas::Ventana(IdVentana id) const { return m_cargadas[Indice(id)]; }

void RegistroVentanas::Anotar(IdVentana id, VentanaRegistrada *ventana)
{
    // Una ventana anotada con otro nombre deja de estarlo: cada ventana tiene uno solo.
    for (VentanaRegistrada *&cargada : m_cargadas) {
        if (cargada == ventana)
            cargada = nullptr;
    }
    m_cargadas[Indice(id)] = ventana;
    emit Cambio();
}

void RegistroVentanas::Borrar(VentanaRegistrada *ventana)
{
    bool borrada = false;
    // Clears every slot that holds this window. Cambio is emitted only if one was found, so
    // destroying a window that was already announced closed emits nothing.
    for (VentanaRegistrada *&cargada : m_cargadas) {
        if (cargada == ventana) {
            cargada = nullptr;
            borrada = true;
        }
    }
    if (borrada)
        emit Cambio();
}

void RegistroVentanas::Abrir(IdVentana id)
{
    // Opens only when the window is not loaded. Mostrar instead always calls the type's Abrir,
    // which brings a loaded window to the front.
    if (!Cargada(id))
        Mostrar(id);
}

void RegistroVentanas::Mostrar(IdVentana id)
{
    if (TipoVentana *tipo = m_tipos[Indice(id)].get())
        tipo->Abrir();
}

bool RegistroVentanas::Cerrar(IdVentana id)
{
    VentanaRegistrada *ventana = Ventana(id);
    // A window that is not loaded counts as closed.
    return !ventana || ventana->Cerrar();
}

void RegistroVentanas::Aceptar(IdVentana id)
{
    if (VentanaRegistrada *ventana = Ventana(id))
        ventana->Aceptar();
}

void RegistroVentanas::CopiarAlModelo(IdVentana id)
{
    if (VentanaRegistrada *ventana = Ventana(id))
        ventana->CopiarAlModelo();
}

void RegistroVentanas::Refrescar(ParteModelo parte)
{
    // Cada ventana se busca en el momento: un refresco puede cerrar o abrir otras.
    for (int i = 0; i < kNumVentanas; ++i)
        Refrescar(static_cast<IdVentana>(i), parte);
}

void RegistroVentanas::Refrescar(IdVentana id, ParteModelo parte)
{
    if (VentanaRegistrada *ventana = Ventana(id))
        ventana->Refrescar(parte);
}
