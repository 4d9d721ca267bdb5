/*
 * Routes every print dialog through one replaceable service. The free PedirImpresora forwards to
 * the installed service, or to a fallback that always cancels. The Qt service shows a real
 * QPrintDialog, and the scripted one installs itself for its lifetime and answers from queued
 * responses.
 */
#include "DialogoImpresion.h"

#include "ServiciosQt.h"

#include <QAbstractPrintDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace DialogoImpresion {

namespace {

class ServicioNulo final : public Servicio {
public:
    bool PedirImpresora(QPrinter &, const Peticion &) override
    {
        qWarning("Diálogo de impresión sin servicio instalado");
        return false;
    }
};

ServicioNulo servicioNulo;
Servicio *servicioActual = nullptr;

} // namespace

void Instalar(Servicio *servicio) { servicioActual = servicio; }
Servicio *Actual() { return servicioActual ? servicioActual : &servicioNulo; }

bool PedirImpresora(QPrinter &impresora, const Peticion &peticion)
{
    return Actual()->PedirImpresora(impresora, peticion);
}

} // namespace DialogoImpresion

// Options are set before exec so the dialog opens with them; setting PageRange on the printer
// preselects the page choice.
bool ServicioDialogoImpresionQt::PedirImpresora(QPrinter &impresora,
                                                const DialogoImpresion::Peticion &peticion)
{
    QPrintDialog dialogo(&impresora, VentanaPadreDialogos());
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, peticion.permitirSeleccion);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, peticion.ofrecerIntervalo);
    if (peticion.intervaloPaginas)
        impresora.setPrintRange(QPrinter::PageRange);
    return dialogo.exec() == QDialog::Accepted;
}

// The previous service is restored in the destructor, so scripted dialogs must be destroyed in
// reverse order of creation.
DialogoImpresionGuionado::DialogoImpresionGuionado() : m_anterior(DialogoImpresion::Actual())
{
    DialogoImpresion::Instalar(this);
}

DialogoImpresionGuionado::~DialogoImpresionGuionado() { DialogoImpresion::Instalar(m_anterior); }

bool DialogoImpresionGuionado::PedirImpresora(QPrinter &impresora,
                                              const DialogoImpresion::Peticion &peticion)
{
    // Recorded before the queue is checked, so unanswered requests also appear in Pedidos.
    m_pedidos.append(peticion);
    if (m_respuestas.isEmpty()) {
        ++m_imprevistos;
        return false;
    }
    const Respuesta r = m_respuestas.dequeue();
    if (!r.aceptar)
        return false;
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(r.archivoPdf);
    return true;
}
