#pragma once

#include <QLockFile>
#include <QString>

// Candado que señala que hay una instancia del programa abierta. Vive en la carpeta de
// ejecución del usuario y se suelta solo al terminar el proceso (también si se cae).
class InstanciaUnica {
public:
    // Sin ruta, usa "trazalvo.lock" en la carpeta de ejecución del usuario.
    explicit InstanciaUnica(const QString &ruta = QString());

    // Intenta quedarse con el candado; verdadero si otra instancia lo tiene.
    bool OtraInstanciaAbierta();

    static QString RutaPorDefecto();

private:
    QLockFile m_candado;
};
