#pragma once

#include <QApplication>

// La aplicación del programa: una QApplication que, tras despachar cada evento, deja los
// registros vectoriales del procesador limpios (LimpiarEstadoVectorial). Así lo que Qt pinta con
// AVX2 no hace más lento el cálculo que venga después.
class AplicacionTrazalvo : public QApplication {
public:
    AplicacionTrazalvo(int &argc, char **argv) : QApplication(argc, argv) {}
    bool notify(QObject *receptor, QEvent *evento) override;
};
