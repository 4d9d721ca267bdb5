#include "EnlacePrincipal.h"

#include "shell/Ventanas.h"
#include "shell/frmPrincipal.h"

#include <QMdiSubWindow>
#include <QWidget>

void MarcarMenuLateral(int indice, MarcaMenu marca)
{
    frmPrincipal *principal = Ventanas::Principal;
    if (!principal)
        return;
    switch (marca) {
    case MarcaMenu::Abierto:
        principal->EstablecerAspectoMenu(indice, AspectoMenu::Abierto);
        break;
    case MarcaMenu::Hecho:
        principal->EstablecerAspectoMenu(indice, AspectoMenu::Normal);
        break;
    case MarcaMenu::Pendiente:
        principal->EstablecerAspectoMenu(indice, AspectoMenu::Pendiente);
        break;
    }
}

void OcultarFondoPrincipal()
{
    if (Ventanas::Principal && Ventanas::Principal->pctFondo)
        Ventanas::Principal->pctFondo->hide();
}

bool CerrarVentanaHija(QWidget *ventana)
{
    if (auto *marco = qobject_cast<QMdiSubWindow *>(ventana->parentWidget()))
        return marco->close();
    return ventana->close();
}

void RefrescarTrasAceptar(const std::function<void()> &resumen)
{
    if (resumen)
        resumen();
    if (RefrescosTrasAceptar::Informe)
        RefrescosTrasAceptar::Informe();
}
