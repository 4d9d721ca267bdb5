#pragma once

#include "ArbolNodos.h"

#include <QList>
#include <QString>
#include <QStringList>

// Lo que muestra un panel de nivel de un editor de árbol: los nodos de un grupo de hermanos con
// sus nombres, la entrada que se ve (-1 ninguna), si la lista admite escritura, si lista y
// contador están habilitados y el título del panel.
struct ContenidoNivel {
    QList<Nodo> nodos;
    QStringList nombres;
    int mostrado = -1;
    bool escribible = false;
    bool listaHabilitada = false;
    bool contadorHabilitado = false;
    QString titulo;
    int Cantidad() const { return static_cast<int>(nodos.size()); }
    Nodo NodoMostrado() const { return mostrado >= 0 && mostrado < Cantidad() ? nodos.at(mostrado) : SinNodo; }
};
