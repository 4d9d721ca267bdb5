#pragma once

// Registra los dibujos de las ventanas del programa (":/shell/..."). La biblioteca de ventanas
// es estática, así que el enlazador no los incluiría si nadie los nombrase.
void CargarRecursosShell();
