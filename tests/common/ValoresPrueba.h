#pragma once

#include "model/ValorOpcional.h"

#include <QString>

// Los dos valores con que se llenan a mano los modelos de prueba: un número o un texto, tal
// como los guarda el modelo.
inline ValorOpcional Num(double n) { return ValorOpcional::DeNumero(n); }
inline ValorOpcional Txt(const QString &t) { return ValorOpcional::DeTexto(t); }
