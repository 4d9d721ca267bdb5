#pragma once

#include "DialogoAviso.h"

// Aviso de versión en desarrollo que se muestra al arrancar mientras la configuración lo pida.
class frmAvisoVersionBeta : public DialogoAviso {
    Q_OBJECT

public:
    explicit frmAvisoVersionBeta(QWidget *parent = nullptr);
};
