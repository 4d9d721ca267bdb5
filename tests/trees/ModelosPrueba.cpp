/*
 * Builds small in-memory models for the tree tests and reads trees back as lists. LlenarCabecera
 * gives every node the same full set of weight fields, and Indicador adds a value function on top.
 * ModeloRegular and ModeloConSubcriterios nest these into requirements, criteria, subcriteria and
 * indicators whose names encode their path, with each sibling group sharing 100 evenly. Lists are
 * 1-based and sized with Dimensionar before filling. NombresHijos and ClavesEnOrden turn a tree
 * into texts and keys for comparison.
 */
#include "ModelosPrueba.h"

#include "trees/ArbolNodos.h"

void LlenarCabecera(CabeceraNodo &c, const QString &nombre, int grupo, double peso)
{
    c.Nombre = nombre;
    c.Descripcion = QStringLiteral("Descripción de ") + nombre;
    c.Calculo = cMatrizSaaty;
    // The Saaty row has one entry per member of the group, numbered 1..grupo and holding 1, 2, …
    // grupo.
    c.FilaSaaty.Dimensionar(grupo);
    for (int k = 1; k <= grupo; ++k)
        c.FilaSaaty[k] = ValorOpcional::DeNumero(k);
    // Derived from the weight: a group of 4 gives peso 25 and a direct score of 2.5.
    c.PuntuacionDirecta = ValorOpcional::DeNumero(peso / 10);
    c.RazonConsistencia = ValorOpcional::DeNumero(0.05);
    c.Peso = ValorOpcional::DeNumero(peso);
}

static DatosIndicador Indicador(const QString &nombre, int grupo)
{
    DatosIndicador ind;
    // Indicators split 100 evenly: with grupo 3 each gets about 33.33.
    LlenarCabecera(ind, nombre, grupo, 100.0 / grupo);
    ind.FuncionValor.Identificador = QStringLiteral("FV ") + nombre;
    ind.FuncionValor.Tipo = fContinua;
    ind.FuncionValor.Unidad = QStringLiteral("m");
    ind.FuncionValor.C = ValorOpcional::DeNumero(1.5);
    return ind;
}

DatosModelo ModeloRegular(int r, int c, int i)
{
    DatosModelo m;
    // Starts from PrepararModeloVacio; then each count is stored as a number and its list is sized
    // to match.
    PrepararModeloVacio(m);
    m.Nombre = QStringLiteral("Prueba");
    m.NumRequerimientos = ValorOpcional::DeNumero(r);
    m.Requerimientos.Dimensionar(r);
    for (int a = 1; a <= r; ++a) {
        DatosRequerimiento &req = m.Requerimientos[a];
        LlenarCabecera(req, QStringLiteral("R%1").arg(a), r, 100.0 / r);
        req.NumCriterios = ValorOpcional::DeNumero(c);
        req.Criterios.Dimensionar(c);
        for (int b = 1; b <= c; ++b) {
            DatosCriterio &cri = req.Criterios[b];
            LlenarCabecera(cri, QStringLiteral("R%1C%2").arg(a).arg(b), c, 100.0 / c);
            cri.NumIndicadores = ValorOpcional::DeNumero(i);
            // No subcriteria here; ModeloConSubcriterios adds them.
            cri.NumSubcriterios = ValorOpcional::DeNumero(0);
            cri.Indicadores.Dimensionar(i);
            for (int k = 1; k <= i; ++k)
                cri.Indicadores[k] = Indicador(QStringLiteral("R%1C%2I%3").arg(a).arg(b).arg(k), i);
        }
    }
    return m;
}

DatosModelo ModeloConSubcriterios(const QList<int> &tamanos, int directos)
{
    // A single requirement and criterion with no indicators of its own, so only the children added
    // below remain. With tamanos {2, 3}, S1 and S2 weigh 50 each, and their indicators weigh 50
    // and about 33.33.
    DatosModelo m = ModeloRegular(1, 1, 0);
    m.PermitirSubcriterios = true;
    DatosCriterio &cri = m.Requerimientos[1].Criterios[1];
    const int numS = static_cast<int>(tamanos.size());
    cri.NumSubcriterios = ValorOpcional::DeNumero(numS);
    cri.Subcriterios.Dimensionar(numS);
    for (int s = 1; s <= numS; ++s) {
        DatosSubcriterio &sub = cri.Subcriterios[s];
        LlenarCabecera(sub, QStringLiteral("S%1").arg(s), numS, 100.0 / numS);
        const int n = tamanos.at(s - 1);
        sub.NumIndicadores = ValorOpcional::DeNumero(n);
        sub.Indicadores.Dimensionar(n);
        for (int k = 1; k <= n; ++k)
            sub.Indicadores[k] = Indicador(QStringLiteral("S%1I%2").arg(s).arg(k), n);
    }
    // Direct indicators come after the subcriteria and are weighted among themselves only; with
    // the default 0 the list stays empty.
    cri.NumIndicadores = ValorOpcional::DeNumero(directos);
    cri.Indicadores.Dimensionar(directos);
    for (int k = 1; k <= directos; ++k)
        cri.Indicadores[k] = Indicador(QStringLiteral("D%1").arg(k), directos);
    return m;
}

void PonerDosComponentes(DatosModelo &m)
{
    // The count is stored as text, as read from a file, unlike the numeric counts above.
    m.NumComponentes = ValorOpcional::DeTexto(QStringLiteral("2"));
    m.Componentes.Dimensionar(2);
    m.Componentes[1].Nombre = QStringLiteral("Estructura");
    // Only Estructura's subcomponent count and list are set; Fachada's are left as they were.
    m.Componentes[1].NumSubcomponentes = 2;
    m.Componentes[1].Subcomponentes.Dimensionar(2);
    m.Componentes[1].Subcomponentes[1].Nombre = QStringLiteral("Pilares");
    m.Componentes[1].Subcomponentes[2].Nombre = QStringLiteral("Vigas");
    m.Componentes[2].Nombre = QStringLiteral("Fachada");
}

QStringList NombresHijos(const ArbolNodos &arbol, int nodo)
{
    QStringList nombres;
    for (int h : arbol.Hijos(nodo))
        nombres << arbol.Texto(h);
    return nombres;
}

QStringList ClavesEnOrden(const ArbolNodos &arbol)
{
    QStringList claves;
    // Positions run 1..Cantidad, so an empty tree yields an empty list.
    for (int i = 1; i <= arbol.Cantidad(); ++i)
        claves << arbol.Clave(arbol.EnPosicion(i));
    return claves;
}
