/*
 * Keeps step windows filling the main window's free area. A filter object attached to each
 * followed frame, and recognised again by its object name, watches for moves, resizes and state
 * changes. It queues a single refit for each burst of changes. OrganizarEnCascada cascades every
 * frame and then refits only the followed ones.
 */
#include "AreaLibre.h"

#include "RegistroVentanas.h"
#include "frmPrincipal.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

const char *const kNombreSeguidor = "seguidorAreaLibre";

// Returns null unless the widget's direct parent is an MDI frame inside the main window's own
// document area, so windows hosted anywhere else are ignored.
QMdiSubWindow *MarcoEnPrincipal(QWidget *ventana)
{
    frmPrincipal *principal = VentanaPrincipal();
    auto *marco = ventana ? qobject_cast<QMdiSubWindow *>(ventana->parentWidget()) : nullptr;
    if (!principal || !marco || marco->mdiArea() != principal->mdiArea)
        return nullptr;
    return marco;
}

// Vigila el marco de una ventana de paso; vive y muere con él.
class SeguidorAreaLibre : public QObject {
public:
    SeguidorAreaLibre(QMdiSubWindow *marco, QWidget *ventana) : QObject(marco), m_ventana(ventana)
    {
        setObjectName(QLatin1String(kNombreSeguidor));
        marco->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            Pedir();
            break;
        default:
            break;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    // Varios cambios seguidos (moverla y darle tamaño, por ejemplo) piden una sola vuelta.
    void Pedir()
    {
        // A move followed by a resize asks only once. The flag is cleared before the refit runs,
        // so the geometry change the refit causes can queue one more pass, which finds the frame
        // already filling the area and stops.
        if (m_pedido)
            return;
        m_pedido = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_pedido = false;
                OcuparAreaLibre(m_ventana);
            },
            Qt::QueuedConnection);
    }

    // Becomes null if the window dies before its frame, and a null window makes MarcoEnPrincipal
    // return null, so the queued refit does nothing.
    QPointer<QWidget> m_ventana;
    bool m_pedido = false;
};

} // namespace

void OcuparAreaLibre(QWidget *ventana)
{
    QMdiSubWindow *marco = MarcoEnPrincipal(ventana);
    if (!marco || (marco->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        return;
    // Anchored at the origin with the interior's size: an 800x600 interior gives QRect(0, 0, 800,
    // 600).
    const QRect area(QPoint(0, 0), VentanaPrincipal()->TamañoInterior());
    if (area.isEmpty() || marco->geometry() == area)
        return;
    marco->setGeometry(area);
}

void SeguirAreaLibre(QWidget *ventana)
{
    QMdiSubWindow *marco = MarcoEnPrincipal(ventana);
    if (!marco)
        return;
    // The named direct child marks a frame that is already followed, so calling this again adds no
    // second filter.
    if (!marco->findChild<QObject *>(QLatin1String(kNombreSeguidor), Qt::FindDirectChildrenOnly))
        new SeguidorAreaLibre(marco, ventana);
    OcuparAreaLibre(ventana);
}

void OrganizarEnCascada(QMdiArea *area)
{
    if (!area)
        return;
    // Cascading moves the followed frames too. Each is refit straight away here, and its own
    // filter queues one more check.
    area->cascadeSubWindows();
    for (QMdiSubWindow *marco : area->subWindowList()) {
        if (marco->findChild<QObject *>(QLatin1String(kNombreSeguidor), Qt::FindDirectChildrenOnly))
            OcuparAreaLibre(marco->widget());
    }
}
