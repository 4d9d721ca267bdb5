/*
 * Turns the model's requirement tree into a RejillaPonderacion. Each row is one path, stored as a
 * FilaPonderacion of 1-based positions, and the cell texts form one row-major list whose row 0
 * holds the headers. The other functions read this row map back: they resolve cells to model
 * nodes, find runs of one node to merge, find the sibling group behind a cell and rewrite that
 * group's texts. Rows hold only positions, so every lookup goes through the model again and gives
 * null when a position is no longer there.
 */
#include "RejillaPonderacion.h"

#include "FormatoPeso.h"
#include "trees/Subcriterios.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Row height in twips used whenever rows would otherwise be no taller than this; see
// CalcularDisposicion.
constexpr int kAltoFilaConBarra = 540;

// Cuántos elementos de una lista se recorren: el recuento, sin pasar del final de la lista.
template <typename T>
int Recorrer(const ValorOpcional &cuenta, const ListaBase1<T> &lista)
{
    // Taking the minimum keeps a count larger than the stored records from indexing past the list:
    // a count of 5 over 3 records walks 3.
    return std::min(cuenta.Cuenta(), lista.Superior());
}

template <typename T>
const T *Elemento(const ListaBase1<T> &lista, int indice)
{
    // Positions that Contiene rejects give null instead of an element access, so a stale row
    // yields no node.
    return lista.Contiene(indice) ? &lista[indice] : nullptr;
}

const DatosRequerimiento *Requerimiento(const DatosModelo &m, const FilaPonderacion &f)
{
    return Elemento(m.Requerimientos, f.Requerimiento);
}

const DatosCriterio *Criterio(const DatosModelo &m, const FilaPonderacion &f)
{
    const DatosRequerimiento *r = Requerimiento(m, f);
    // Each level resolves its parent first, so a missing requirement makes every lower level null
    // too.
    return r ? Elemento(r->Criterios, f.Criterio) : nullptr;
}

const DatosSubcriterio *Subcriterio(const DatosModelo &m, const FilaPonderacion &f)
{
    const DatosCriterio *c = Criterio(m, f);
    return c ? Elemento(c->Subcriterios, f.Subcriterio) : nullptr;
}

// Indicador de la fila: del subcriterio, o del propio criterio si la fila no tiene subcriterio.
const DatosIndicador *Indicador(const DatosModelo &m, const FilaPonderacion &f)
{
    // A Subcriterio of -1 means the indicator belongs to the criterion itself.
    if (f.Subcriterio == -1) {
        const DatosCriterio *c = Criterio(m, f);
        return c ? Elemento(c->Indicadores, f.Indicador) : nullptr;
    }
    const DatosSubcriterio *s = Subcriterio(m, f);
    return s ? Elemento(s->Indicadores, f.Indicador) : nullptr;
}

// Nivel del árbol (1 requerimiento … 4 indicador) que muestra una columna.
int NivelDeColumna(const RejillaPonderacion &rejilla, int columna)
{
    // Columns 0 and 1 are always requirement and criterion. With 4 columns, column 2 is level 3
    // and column 3 is level 4. With 3 columns, column 2 is already the indicator, so it maps to
    // level 4.
    if (columna < 2)
        return columna + 1;
    if (rejilla.Columnas == 4)
        return columna + 1;
    return 4;
}

// Si la fila tiene nodo en el nivel dado.
bool TieneNivel(const FilaPonderacion &f, int nivel)
{
    switch (nivel) {
    case 1: return f.Requerimiento != -1;
    case 2: return f.Criterio != -1;
    case 3: return f.Subcriterio != -1;
    // The default covers level 4 and any other number.
    default: return f.Indicador != -1;
    }
}

bool TieneNodo(const RejillaPonderacion &rejilla, int fila, int columna)
{
    // Example: with 3 columns, row {1, 2, -1, -1} has a node in column 1 but not in column 2,
    // because column 2 maps to level 4 and Indicador is -1.
    return rejilla.EsCelda(fila, columna)
           && TieneNivel(rejilla.FilasPonderacion[static_cast<size_t>(fila)],
                         NivelDeColumna(rejilla, columna));
}

// Si dos filas muestran el mismo nodo en una columna que combina.
bool MismoNodo(const FilaPonderacion &a, const FilaPonderacion &b, int nivel)
{
    // Rows missing the level never match, so the blank cells of incomplete branches are never
    // merged.
    if (!TieneNivel(a, nivel) || !TieneNivel(b, nivel))
        return false;
    switch (nivel) {
    case 1: return a.Requerimiento == b.Requerimiento;
    // Parents are compared as well, because positions restart at 1 under each parent: criterion 1
    // of requirement 1 and criterion 1 of requirement 2 are different nodes.
    case 2: return a.Requerimiento == b.Requerimiento && a.Criterio == b.Criterio;
    default:
        return a.Requerimiento == b.Requerimiento && a.Criterio == b.Criterio
               && a.Subcriterio == b.Subcriterio;
    }
}

// Appends a row and its texts together, writing exactly Columnas texts per row so that Textos
// stays aligned with fila * Columnas + columna. In the 3-column layout the subcriterion text is
// dropped.
class Llenado {
public:
    Llenado(RejillaPonderacion &rejilla) : m_r(rejilla) {}

    // Añade una fila con los textos de sus nodos; los que faltan quedan vacíos.
    void Fila(const FilaPonderacion &f, const QString &req, const QString &cri, const QString &sub,
              const QString &ind)
    {
        m_r.FilasPonderacion.push_back(f);
        m_r.Textos.push_back(req);
        m_r.Textos.push_back(cri);
        if (m_r.Columnas == 4)
            m_r.Textos.push_back(sub);
        m_r.Textos.push_back(ind);
    }

private:
    RejillaPonderacion &m_r;
};

} // namespace

const QString &RejillaPonderacion::Texto(int fila, int columna) const
{
    static const QString kVacio;
    // Row 0 is accepted and returns a header, and data rows run up to Filas() inclusive. The
    // static empty string lets out-of-range reads still return a reference.
    if (fila < 0 || fila > Filas() || columna < 0 || columna >= Columnas)
        return kVacio;
    return Textos[static_cast<size_t>(fila * Columnas + columna)];
}

QString TextoCeldaPonderacion(const CabeceraNodo &nodo)
{
    // QChar(10) is a line feed, which puts the weight on a second line. A node without an assigned
    // weight shows only its code and name.
    QString texto = QStringLiteral("(") + nodo.Codigo + QStringLiteral(") ") + nodo.Nombre;
    if (nodo.Peso.Asignado())
        texto += QChar(10) + QStringLiteral("Peso: ") + FormatearPeso(nodo.Peso) + QStringLiteral(" %");
    return texto;
}

bool ModeloSinRequerimientos(const DatosModelo &modelo)
{
    // Uses the same capped count as the fill, so this is true exactly when
    // LlenarRejillaPonderacion would produce no data rows.
    return Recorrer(modelo.NumRequerimientos, modelo.Requerimientos) <= 0;
}

RejillaPonderacion LlenarRejillaPonderacion(const DatosModelo &modelo)
{
    RejillaPonderacion r;
    // The column count is chosen once for the whole grid, so in the 4-column layout a row with no
    // subcriterion still carries an empty cell in column 2.
    r.Columnas = HaySubcriterios(modelo) ? 4 : 3;
    r.Cabeceras = {QStringLiteral("Requerimientos"), QStringLiteral("Criterios")};
    if (r.Columnas == 4)
        r.Cabeceras << QStringLiteral("Subcriterios");
    r.Cabeceras << QStringLiteral("Indicadores");
    // Row 0 of the map stands for the header row. Its zeros are never resolved, because EsCelda
    // starts at row 1.
    r.FilasPonderacion.push_back(FilaPonderacion{0, 0, 0, 0});
    for (const QString &cabecera : std::as_const(r.Cabeceras))
        r.Textos.push_back(cabecera);

    Llenado llenado(r);
    const QString vacio;
    const int numR = Recorrer(modelo.NumRequerimientos, modelo.Requerimientos);
    for (int i = 1; i <= numR; ++i) {
        const DatosRequerimiento &req = modelo.Requerimientos[i];
        const QString tReq = TextoCeldaPonderacion(req);
        const int numC = Recorrer(req.NumCriterios, req.Criterios);
        for (int j = 1; j <= numC; ++j) {
            const DatosCriterio &cri = req.Criterios[j];
            const QString tCri = TextoCeldaPonderacion(cri);
            const int numS = Recorrer(cri.NumSubcriterios, cri.Subcriterios);
            for (int k = 1; k <= numS; ++k) {
                const DatosSubcriterio &sub = cri.Subcriterios[k];
                const QString tSub = TextoCeldaPonderacion(sub);
                const int numI = Recorrer(sub.NumIndicadores, sub.Indicadores);
                // Un subcriterio sin indicadores conserva su fila para que la rama se vea
                // incompleta en lugar de desaparecer.
                if (numI == 0)
                    llenado.Fila({i, j, k, -1}, tReq, tCri, tSub, vacio);
                for (int l = 1; l <= numI; ++l)
                    llenado.Fila({i, j, k, l}, tReq, tCri, tSub,
                                 TextoCeldaPonderacion(sub.Indicadores[l]));
            }
            // Own indicators come after the subcriteria. Example: subcriterion 1 with indicators 1
            // and 2, plus one own indicator, gives rows {i, j, 1, 1}, {i, j, 1, 2} and {i, j, -1,
            // 1}.
            const int numI = Recorrer(cri.NumIndicadores, cri.Indicadores);
            for (int l = 1; l <= numI; ++l)
                llenado.Fila({i, j, -1, l}, tReq, tCri, vacio,
                             TextoCeldaPonderacion(cri.Indicadores[l]));
            // A criterion with neither subcriteria nor indicators keeps one row with blank cells
            // to its right.
            if (numS == 0 && numI == 0)
                llenado.Fila({i, j, -1, -1}, tReq, tCri, vacio, vacio);
        }
        // Likewise, a requirement with no criteria gets a single row.
        if (numC == 0)
            llenado.Fila({i, -1, -1, -1}, tReq, vacio, vacio, vacio);
    }
    return r;
}

const CabeceraNodo *NodoDeCelda(const DatosModelo &modelo, const RejillaPonderacion &rejilla,
                                int fila, int columna)
{
    // TieneNodo rejects both positions outside the grid and the blank cells of incomplete
    // branches, so only real levels are looked up in the model.
    if (!TieneNodo(rejilla, fila, columna))
        return nullptr;
    const FilaPonderacion &f = rejilla.FilasPonderacion[static_cast<size_t>(fila)];
    switch (NivelDeColumna(rejilla, columna)) {
    case 1: return Requerimiento(modelo, f);
    case 2: return Criterio(modelo, f);
    case 3: return Subcriterio(modelo, f);
    default: return Indicador(modelo, f);
    }
}

bool CeldaSinPeso(const DatosModelo &modelo, const RejillaPonderacion &rejilla, int fila,
                  int columna)
{
    if (!rejilla.EsCelda(fila, columna))
        return false;
    const FilaPonderacion &f = rejilla.FilasPonderacion[static_cast<size_t>(fila)];
    // La celda vacía de subcriterio sobre los indicadores propios del criterio lleva el color
    // de su indicador.
    if (rejilla.Columnas == 4 && columna == 2 && f.Subcriterio == -1)
        columna = 3;
    const CabeceraNodo *nodo = NodoDeCelda(modelo, rejilla, fila, columna);
    // A null node counts as unweighted, which is how the blank cells of incomplete branches end up
    // marked.
    return !nodo || nodo->Peso.NoAsignado();
}

std::vector<TramoCombinado> TramosCombinados(const RejillaPonderacion &rejilla)
{
    std::vector<TramoCombinado> tramos;
    const int filas = rejilla.Filas();
    for (int c = 0; c < rejilla.Columnas; ++c) {
        // The last column is skipped because each indicator row is its own node.
        if (!rejilla.Combina(c))
            continue;
        const int nivel = NivelDeColumna(rejilla, c);
        // Each column is scanned from row 1, and a run grows while the next row shows the same
        // node. Example: rows 1–3 under requirement 1 and row 4 under requirement 2 give the tramo
        // {0, 1, 3} and nothing for row 4.
        int inicio = 1;
        while (inicio <= filas) {
            int fin = inicio;
            const FilaPonderacion &a = rejilla.FilasPonderacion[static_cast<size_t>(inicio)];
            while (fin + 1 <= filas
                   && MismoNodo(a, rejilla.FilasPonderacion[static_cast<size_t>(fin + 1)], nivel))
                ++fin;
            // Single-row runs are left out; only merges of two or more rows are returned.
            if (fin > inicio)
                tramos.push_back({c, inicio, fin - inicio + 1});
            // Jumping past the run puts each row in at most one tramo per column.
            inicio = fin + 1;
        }
    }
    return tramos;
}

std::optional<BloqueRama> BloqueDeCelda(const RejillaPonderacion &rejilla, int fila, int columna)
{
    if (!rejilla.EsCelda(fila, columna))
        return std::nullopt;
    // Una celda vacía de subcriterio vale por los indicadores propios de su criterio.
    if (rejilla.Columnas == 4 && columna == 2 && !TieneNodo(rejilla, fila, columna))
        columna = 3;
    // This check runs again after the column-2 substitution, so a blank cell whose row has no own
    // indicator either still yields no block.
    if (!TieneNodo(rejilla, fila, columna))
        return std::nullopt;

    BloqueRama b;
    b.ColumnaInicial = b.ColumnaFinal = columna;
    // Every requirement is a child of the root, so column 0 spans all data rows.
    if (columna == 0) {
        b.FilaInicial = 1;
        b.FilaFinal = rejilla.Filas();
        return b;
    }
    // Only the column-2 gap between a criterion and its own indicators can be blank to the left of
    // a node, because columns 0 and 1 are filled whenever a deeper level is. The block widens one
    // column so the gap is drawn with the group.
    if (!TieneNodo(rejilla, fila, columna - 1))
        b.ColumnaInicial = columna - 1;

    // Los hermanos son las filas contiguas con el mismo padre y la misma clase de hijo: bajo
    // un criterio, sus subcriterios por un lado y sus indicadores propios por otro.
    const FilaPonderacion ref = rejilla.FilasPonderacion[static_cast<size_t>(fila)];
    const int nivel = NivelDeColumna(rejilla, columna);
    const bool conSubcriterio = ref.Subcriterio != -1;
    // The sibling test depends on the level and only compares against the reference row. The loops
    // below stop at the first row that fails it, so a block is always contiguous.
    std::function<bool(const FilaPonderacion &)> hermana;
    switch (nivel) {
    case 2:
        hermana = [ref](const FilaPonderacion &f) { return f.Requerimiento == ref.Requerimiento; };
        break;
    case 3:
        // Subcriterion siblings exclude the criterion's own-indicator rows, which share its
        // requirement and criterion but have a Subcriterio of -1.
        hermana = [ref](const FilaPonderacion &f) {
            return f.Requerimiento == ref.Requerimiento && f.Criterio == ref.Criterio
                   && f.Subcriterio != -1;
        };
        break;
    default:
        // Indicators group by their subcriterion; own indicators group with the other rows of the
        // same criterion whose Subcriterio is -1.
        hermana = [ref, conSubcriterio](const FilaPonderacion &f) {
            return f.Requerimiento == ref.Requerimiento && f.Criterio == ref.Criterio
                   && (conSubcriterio ? f.Subcriterio == ref.Subcriterio : f.Subcriterio == -1);
        };
        break;
    }
    b.FilaInicial = b.FilaFinal = fila;
    // Growth from the clicked row stops at row 1 and at the last data row. Example: clicking row 5
    // when rows 3–6 pass the test gives FilaInicial 3 and FilaFinal 6.
    while (b.FilaInicial > 1
           && hermana(rejilla.FilasPonderacion[static_cast<size_t>(b.FilaInicial - 1)]))
        --b.FilaInicial;
    while (b.FilaFinal < rejilla.Filas()
           && hermana(rejilla.FilasPonderacion[static_cast<size_t>(b.FilaFinal + 1)]))
        ++b.FilaFinal;
    return b;
}

std::optional<GrupoPonderacion> GrupoDeCelda(const RejillaPonderacion &rejilla, int fila,
                                             int columna)
{
    const std::optional<BloqueRama> bloque = BloqueDeCelda(rejilla, fila, columna);
    if (!bloque)
        return std::nullopt;
    const FilaPonderacion &f = rejilla.FilasPonderacion[static_cast<size_t>(fila)];
    GrupoPonderacion g;
    g.Bloque = *bloque;
    // The level of the group's node column sets how many parent positions are filled. Requirements
    // leave R, C and S at -1, meaning the root; indicators take all three.
    switch (NivelDeColumna(rejilla, bloque->ColumnaFinal)) {
    case 1:
        break;
    case 2:
        g.R = f.Requerimiento;
        break;
    case 3:
        g.R = f.Requerimiento;
        g.C = f.Criterio;
        break;
    default:
        g.R = f.Requerimiento;
        g.C = f.Criterio;
        g.S = f.Subcriterio;
        break;
    }
    return g;
}

void ReescribirGrupo(RejillaPonderacion &rejilla, const DatosModelo &modelo,
                     const GrupoPonderacion &grupo)
{
    const int c = grupo.Bloque.ColumnaFinal;
    for (int f = grupo.Bloque.FilaInicial; f <= grupo.Bloque.FilaFinal; ++f) {
        // Only ColumnaFinal, the group's node column, is rewritten. Rows outside the grid are
        // skipped, and a blank cell gets a null node and is written back empty.
        if (!rejilla.EsCelda(f, c))
            continue;
        const CabeceraNodo *nodo = NodoDeCelda(modelo, rejilla, f, c);
        rejilla.Textos[static_cast<size_t>(f * rejilla.Columnas + c)] =
            nodo ? TextoCeldaPonderacion(*nodo) : QString();
    }
}

DisposicionPonderacion CalcularDisposicion(int ancho, int alto, int columnas, int filas)
{
    DisposicionPonderacion d;
    if (columnas < 1 || filas < 1)
        return d;
    // After a 40-twip margin the width is split into columnas + 1 parts, because the last column
    // takes two parts.
    const double parte = (ancho - 40) / static_cast<double>(columnas + 1);
    // Example: alto 5000 with 10 rows gives 500 per row, which is not above 540, so a vertical bar
    // is used and 100 twips come off each width. With 5 rows it gives 1000, so there is no bar and
    // each row gets lround((5000 − 60) / 5) = 988.
    d.BarraVertical = !(alto / static_cast<double>(filas) > kAltoFilaConBarra);
    const int resta = d.BarraVertical ? 100 : 0;
    d.AnchoColumna = static_cast<int>(std::lround(parte - resta));
    d.AnchoUltima = static_cast<int>(std::lround(2 * parte - resta));
    d.AltoFila = d.BarraVertical ? kAltoFilaConBarra
                                 : static_cast<int>(std::lround((alto - 60) / static_cast<double>(filas)));
    return d;
}
