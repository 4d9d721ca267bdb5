/*
 * Registers the resource bundle on the first call only.
 */
#include "Recursos.h"

#include <QtGlobal>

void CargarRecursosShell()
{
    static const bool cargados = [] {
        Q_INIT_RESOURCE(recursos);
        return true;
    }();
    Q_UNUSED(cargados);
}
