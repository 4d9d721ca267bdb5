/*
 * Builds ArbolNodos trees and a list of names from a DatosModelo, and classifies nodes by their
 * key. Each child's key is its letter and index followed by its parent's key, so a key reads from
 * the node up to its requirement or component. Every stored count is capped by the list's upper
 * index before the walk from 1. Every node added is expanded.
 */
#include "VistasModelo.h"

#include <algorithm>

namespace {

// Cuántos elementos de una lista se recorren: el recuento, sin pasar del final de la lista,
// para que un recuento mayor que la lista leída de un archivo no lleve fuera de ella.
template <typename T>
int Recorrer(const ValorOpcional &cuenta, const ListaBase1<T> &lista)
{
    return std::min(cuenta.Cuenta(), lista.Superior());
}

QString TextoNodo(const QString &clave, const QString &nombre, bool mostrarClaves)
{
    // For example, key C2R1 and name Costo with keys shown give "(C2R1) Costo".
    return mostrarClaves ? QStringLiteral("(") + clave + QStringLiteral(") ") + nombre : nombre;
}

Nodo AnadirExpandido(ArbolNodos &arbol, Nodo padre, const QString &clave, const QString &nombre,
                     int imagen, bool mostrarClaves)
{
    // Adding each node as the last child keeps siblings in model order.
    const Nodo n = arbol.Anadir(padre, Relacion::UltimoHijo, clave,
                                TextoNodo(clave, nombre, mostrarClaves), imagen);
    arbol.Expandir(n);
    return n;
}

} // namespace

int TipoNodo(const QString &clave)
{
    if (clave.isEmpty())
        return tnNinguno;
    // The type is the 1-based position of the key's first letter in this string: R gives 1 and E
    // gives 8. Any other letter and an empty key give tnNinguno. Only the first letter is read, so
    // a component key such as Co1 also gives 2.
    static const QString kLetras = QStringLiteral("RCSIMPAE");
    const qsizetype i = kLetras.indexOf(clave.at(0));
    return i < 0 ? tnNinguno : static_cast<int>(i) + 1;
}

int TipoNodo(const ArbolNodos &arbol, Nodo nodo)
{
    // A node that does not exist gives tnNinguno without reading its key.
    return arbol.Existe(nodo) ? TipoNodo(arbol.Clave(nodo)) : tnNinguno;
}

void LlenarArbolRequerimientos(ArbolNodos &arbol, const DatosModelo &modelo, bool mostrarClaves)
{
    arbol.Vaciar();
    // The tree is emptied first, then a single root with key M holds every requirement.
    const Nodo raiz = arbol.Anadir(SinNodo, Relacion::UltimoHijo, QStringLiteral("M"),
                                   QStringLiteral("Modelo ") + modelo.Nombre.toLower(), tnModelo);
    arbol.Expandir(raiz);

    const int numR = Recorrer(modelo.NumRequerimientos, modelo.Requerimientos);
    for (int r = 1; r <= numR; ++r) {
        const DatosRequerimiento &req = modelo.Requerimientos[r];
        const QString claveR = QStringLiteral("R%1").arg(r);
        const Nodo nR = AnadirExpandido(arbol, raiz, claveR, req.Nombre, tnRequerimiento, mostrarClaves);

        const int numC = Recorrer(req.NumCriterios, req.Criterios);
        for (int c = 1; c <= numC; ++c) {
            const DatosCriterio &cri = req.Criterios[c];
            // For example, criterion 2 of requirement 1 gets C2R1, and its third indicator gets
            // I3C2R1.
            const QString claveC = QStringLiteral("C%1").arg(c) + claveR;
            const Nodo nC = AnadirExpandido(arbol, nR, claveC, cri.Nombre, tnCriterio, mostrarClaves);

            const int numS = Recorrer(cri.NumSubcriterios, cri.Subcriterios);
            for (int s = 1; s <= numS; ++s) {
                const DatosSubcriterio &sub = cri.Subcriterios[s];
                const QString claveS = QStringLiteral("S%1").arg(s) + claveC;
                const Nodo nS = AnadirExpandido(arbol, nC, claveS, sub.Nombre, tnSubcriterio, mostrarClaves);
                const int numI = Recorrer(sub.NumIndicadores, sub.Indicadores);
                for (int i = 1; i <= numI; ++i) {
                    AnadirExpandido(arbol, nS, QStringLiteral("I%1").arg(i) + claveS,
                                    sub.Indicadores[i].Nombre, tnIndicador, mostrarClaves);
                }
            }
            // A criterion's own indicators are added after its subcriteria, as direct children of
            // the criterion node.
            const int numI = Recorrer(cri.NumIndicadores, cri.Indicadores);
            for (int i = 1; i <= numI; ++i) {
                AnadirExpandido(arbol, nC, QStringLiteral("I%1").arg(i) + claveC,
                                cri.Indicadores[i].Nombre, tnIndicador, mostrarClaves);
            }
        }
    }
}

void LlenarArbolComponentes(ArbolNodos &arbol, const DatosModelo &modelo, bool mostrarClaves)
{
    arbol.Vaciar();
    const int numCo = Recorrer(modelo.NumComponentes, modelo.Componentes);
    for (int i = 1; i <= numCo; ++i) {
        const DatosComponente &comp = modelo.Componentes[i];
        const QString claveCo = QStringLiteral("Co%1").arg(i);
        // Components become top-level nodes with image 1, and their subcomponents get image 2.
        const Nodo nCo = AnadirExpandido(arbol, SinNodo, claveCo, comp.Nombre, 1, mostrarClaves);
        // NumSubcomponentes is read as a plain number rather than through Recorrer, but gets the
        // same cap at the list's upper index.
        const int numSc = std::min<int>(comp.NumSubcomponentes, comp.Subcomponentes.Superior());
        for (int j = 1; j <= numSc; ++j) {
            AnadirExpandido(arbol, nCo, QStringLiteral("Sc%1").arg(j) + claveCo,
                            comp.Subcomponentes[j].Nombre, 2, mostrarClaves);
        }
    }
}

void LlenarListaEtapas(QStringList &lista, const DatosModelo &modelo)
{
    // The list is cleared first, so afterwards it holds only the model's stages.
    lista.clear();
    const int numE = Recorrer(modelo.NumEtapas, modelo.Etapas);
    for (int i = 1; i <= numE; ++i)
        lista.append(modelo.Etapas[i]);
}
