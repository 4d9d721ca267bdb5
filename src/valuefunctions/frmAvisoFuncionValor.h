#pragma once

#include "shell/DialogoAviso.h"

// Aviso que muestra la gráfica del editor de funciones de valor cuando le faltan datos. Su casilla
// "No volver a mostrar esta ventana." cambia frmPrincipal::AvisarFuncionValor en cada clic, para
// el resto de la ejecución; no se guarda.
class frmAvisoFuncionValor : public DialogoAviso {
    Q_OBJECT

public:
    explicit frmAvisoFuncionValor(QWidget *parent = nullptr);

    // Muestra el aviso, modal, cuando la gráfica viva se queda sin datos: sólo si la ventana
    // principal lo permite (AvisarFuncionValor) y el editor no se está cargando. Vuelve al cerrarse.
    static void AvisarFaltaDeDatos(QWidget *padre, bool cargando);

protected:
    void showEvent(QShowEvent *evento) override;
};
