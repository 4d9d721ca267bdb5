/*
 * Forwards the tree editors' requests to the main window that VentanaPrincipal returns, and does
 * nothing when it returns null.
 */
#include "EnlacePrincipal.h"

#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"

#include <QMdiSubWindow>
#include <QWidget>

void MarcarMenuLateral(int indice, MarcaMenu marca)
{
    frmPrincipal *principal = VentanaPrincipal();
    if (!principal)
        return;
    // Hecho goes back to the normal look, so a finished editor loses its open mark.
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
    if (VentanaPrincipal() && VentanaPrincipal()->pctFondo)
        VentanaPrincipal()->pctFondo->hide();
}

bool CerrarVentanaHija(QWidget *ventana)
{
    // Inside a document area the frame is closed, so the subwindow goes away with its widget, and
    // the frame's answer is returned.
    if (auto *marco = qobject_cast<QMdiSubWindow *>(ventana->parentWidget()))
        return marco->close();
    return ventana->close();
}
