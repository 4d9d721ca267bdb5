/*
 * Keeps the requirements editor's tree (a root, then requirements, criteria, subcriteria and
 * indicators) paired with per-node weighting data in DatosNodos, found through each node's tag.
 * Cargar fills the tree from the model, then CargarDatosNodos tags each node by its position and
 * copies the matching record into its data. Editing commands (add, insert, delete, paste, drop,
 * lifting subcriteria) mark the tree changed, and most of them blank the weights of the sibling
 * groups they touch. CopiarArbol writes the tree back to the model with codes rebuilt by position.
 * AnotarNodosModelo records which node each model record came from, and TomarPonderacion uses that
 * map to take weights saved in the weights editor only while the group still holds those same
 * nodes in the same order.
 */
#include "EditorRequerimientos.h"

#include "NivelesRequerimientos.h"
#include "VistasModelo.h"
#include "model/TextoLeido.h"
#include "platform/Mensajes.h"
#include "weighting/GrupoPesos.h"

#include <algorithm>

namespace {

// Caps the loop at whichever is smaller: the declared count or the list's upper bound. A count of
// 5 over a list whose upper bound is 3 visits only records 1 to 3, so a stated count never indexes
// past the list.
template <typename T>
int Recorrer(const ValorOpcional &cuenta, const ListaBase1<T> &lista)
{
    return std::min(cuenta.Cuenta(), lista.Superior());
}

// An optional value holding empty text; weights, scores, ratios and Saaty entries are blanked with
// it.
ValorOpcional TextoVacio() { return ValorOpcional::DeTexto(QString()); }

QString LetraTipo(int tipo)
{
    // Type 1 to 5 picks the matching letter by position, so type 1 gives "R" and type 3 gives "S";
    // any other type gives an empty string, which leaves a key with no letter.
    static const QString kLetras = QStringLiteral("RCSIM");
    return tipo >= 1 && tipo <= 5 ? QString(kLetras.at(tipo - 1)) : QString();
}

void CargarCabecera(DatosNodo &dato, const CabeceraNodo &registro)
{
    // Only the weighting fields and the description are taken; the name and the code stay out,
    // because the node's text carries the name and codes are rebuilt by position on copy-out.
    dato.Descripcion = registro.Descripcion;
    dato.Calculo = registro.Calculo;
    dato.Peso = registro.Peso;
    dato.PuntuacionDirecta = registro.PuntuacionDirecta;
    dato.RazonConsistencia = registro.RazonConsistencia;
    dato.FilaSaaty = registro.FilaSaaty;
}

} // namespace

QString NombrePorDefecto(int tipo)
{
    // Any other type gets an empty string as its default name.
    switch (tipo) {
    case tnRequerimiento:
        return QStringLiteral("Requerimiento");
    case tnCriterio:
        return QStringLiteral("Criterio");
    case tnSubcriterio:
        return QStringLiteral("Subcriterio");
    case tnIndicador:
        return QStringLiteral("Indicador");
    default:
        return QString();
    }
}

// ---- Datos de nodo -------------------------------------------------------------------------

DatosNodo *EditorRequerimientos::Dato(Nodo nodo)
{
    // A tag of zero or less, or a tag the collection does not hold, gives nullptr. Callers either
    // test the result or call DarDato first, as ReiniciarGrupo and TomarPonderacion do.
    const int etiqueta = tvwArbol.Etiqueta(nodo);
    return etiqueta > 0 && DatosNodos.Contiene(etiqueta) ? &DatosNodos[etiqueta] : nullptr;
}

// Reparte un dato en blanco al nodo, sin tocar a sus hermanos.
void EditorRequerimientos::DarDato(Nodo nodo)
{
    // Indexes come from m_siguienteDato and only ever grow, so a new node's data never reuses
    // another node's slot. After a load this is the count of records plus one, so the collection
    // grows by one here.
    const int indice = m_siguienteDato++;
    tvwArbol.CambiarEtiqueta(nodo, indice);
    DatosNodos.Conservar(indice);
    DatosNodo &d = DatosNodos[indice];
    // Resetting to DatosNodo{} is followed by explicit empty-text values, so the new node shows
    // blank weights. The calculation starts as direct score and the node has no value function.
    d = DatosNodo{};
    d.Descripcion.clear();
    d.PuntuacionDirecta = TextoVacio();
    d.Peso = TextoVacio();
    d.RazonConsistencia = TextoVacio();
    d.Calculo = cPuntuacionDirecta;
    d.FuncionValor.Tipo = fNinguna;
}

void EditorRequerimientos::CrearDatoNodo(Nodo nodo)
{
    // A node that is not in the tree gets nothing.
    if (!tvwArbol.Existe(nodo))
        return;
    DarDato(nodo);
    // The new node changes its group's size, so the parent's groups are reset. A root has no
    // parent and only receives its own data.
    const Nodo padre = tvwArbol.Padre(nodo);
    if (padre != SinNodo)
        ReiniciarPesosHijos(padre);
}

// Los hermanos que se ponderan juntos. Bajo un criterio leído de un archivo con las dos clases
// de hijos, subcriterios e indicadores son dos grupos distintos, como en el modelo.
static std::vector<Nodo> Grupo(const ArbolNodos &arbol, Nodo padre, int tipo)
{
    const std::vector<Nodo> &hijos = arbol.Hijos(padre);
    // Under any parent that is not a criterion, all children form one group and tipo is ignored.
    if (TipoNodo(arbol, padre) != tnCriterio)
        return hijos;
    const bool sub = tipo == tnSubcriterio;
    std::vector<Nodo> grupo;
    for (Nodo h : hijos) {
        if ((TipoNodo(arbol, h) == tnSubcriterio) == sub)
            grupo.push_back(h);
    }
    return grupo;
}

void EditorRequerimientos::ReiniciarGrupo(Nodo padre, int tipo)
{
    // Members without data get it, and each member's Saaty row is sized to the group. A group of 3
    // leaves each member with a row of 3 blank entries. Score, weight and ratio are blanked too,
    // but Calculo and FuncionValor are left as they were.
    const std::vector<Nodo> grupo = Grupo(tvwArbol, padre, tipo);
    const int g = static_cast<int>(grupo.size());
    for (Nodo h : grupo) {
        if (!Dato(h))
            DarDato(h);
        DatosNodo &d = *Dato(h);
        d.FilaSaaty.Dimensionar(g);
        for (int k = 1; k <= g; ++k)
            d.FilaSaaty[k] = TextoVacio();
        d.PuntuacionDirecta = TextoVacio();
        d.Peso = TextoVacio();
        d.RazonConsistencia = TextoVacio();
    }
}

void EditorRequerimientos::ReiniciarPesosHijos(Nodo padre)
{
    // A leaf has no group to reset.
    if (tvwArbol.NumHijos(padre) == 0)
        return;
    // A criterion's subcriteria and its indicators are weighted apart, so each group that is
    // present is reset on its own.
    if (TipoNodo(tvwArbol, padre) == tnCriterio) {
        if (TieneSubcriterios(padre))
            ReiniciarGrupo(padre, tnSubcriterio);
        if (TieneIndicadores(padre))
            ReiniciarGrupo(padre, tnIndicador);
    } else {
        // Under any other parent, Grupo ignores the type and resets all children together.
        ReiniciarGrupo(padre, tnNinguno);
    }
}

// Un grupo encaja si todos sus miembros tienen dato y una fila del tamaño del grupo.
bool EditorRequerimientos::GrupoEncaja(Nodo padre, int tipo) const
{
    // An empty group fits trivially.
    const std::vector<Nodo> grupo = Grupo(tvwArbol, padre, tipo);
    const int g = static_cast<int>(grupo.size());
    for (Nodo h : grupo) {
        const int etiqueta = tvwArbol.Etiqueta(h);
        if (etiqueta <= 0 || !DatosNodos.Contiene(etiqueta))
            return false;
        // A row of another size shows that the group changed after its weights were set. For
        // example, a member still holds 3 entries after a fourth sibling was added.
        if (DatosNodos[etiqueta].FilaSaaty.Tamano() != g)
            return false;
    }
    return true;
}

void EditorRequerimientos::CargarDatosNodos(const DatosModelo &modelo)
{
    // Positions and records must come in the same order: the root, then each requirement, its
    // criteria, each criterion's subcriteria each followed by their indicators, and then the
    // criterion's own indicators. The node at position n gets tag n and data slot n.
    int n = 1;
    // Se dimensiona de una vez: un árbol grande no debe crecer de uno en uno.
    DatosNodos.Dimensionar(std::max(1, tvwArbol.Cantidad()));
    // The root takes tag 1 with default data and no blank text values.
    DatosNodos[1] = DatosNodo{};
    tvwArbol.CambiarEtiqueta(tvwArbol.EnPosicion(1), 1);

    auto visitar = [&](const CabeceraNodo &registro, const DatosFuncionValor *funcion) {
        ++n;
        // The collection grows only if the walk finds more records than the tree had nodes.
        if (n > DatosNodos.Superior())
            DatosNodos.Conservar(n);
        tvwArbol.CambiarEtiqueta(tvwArbol.EnPosicion(n), n);
        DatosNodo &d = DatosNodos[n];
        d = DatosNodo{};
        CargarCabecera(d, registro);
        if (funcion)
            d.FuncionValor = *funcion;
    };

    // Example: one requirement with one criterion holding two indicators gives root 1, requirement
    // 2, criterion 3 and indicators 4 and 5, so m_siguienteDato ends at 6.
    const int numR = Recorrer(modelo.NumRequerimientos, modelo.Requerimientos);
    for (int r = 1; r <= numR; ++r) {
        const DatosRequerimiento &req = modelo.Requerimientos[r];
        visitar(req, nullptr);
        const int numC = Recorrer(req.NumCriterios, req.Criterios);
        for (int c = 1; c <= numC; ++c) {
            const DatosCriterio &cri = req.Criterios[c];
            visitar(cri, nullptr);
            const int numS = Recorrer(cri.NumSubcriterios, cri.Subcriterios);
            for (int s = 1; s <= numS; ++s) {
                const DatosSubcriterio &sub = cri.Subcriterios[s];
                visitar(sub, nullptr);
                const int numI = Recorrer(sub.NumIndicadores, sub.Indicadores);
                for (int i = 1; i <= numI; ++i)
                    visitar(sub.Indicadores[i], &sub.Indicadores[i].FuncionValor);
            }
            const int numI = Recorrer(cri.NumIndicadores, cri.Indicadores);
            for (int i = 1; i <= numI; ++i)
                visitar(cri.Indicadores[i], &cri.Indicadores[i].FuncionValor);
        }
    }
    // Trims the collection to the slots actually filled, so the next DarDato extends it by exactly
    // one.
    DatosNodos.Conservar(n);
    m_siguienteDato = n + 1;
}

void EditorRequerimientos::Cargar(const DatosModelo &modelo)
{
    // The tree is filled first because CargarDatosNodos tags nodes by their position in it.
    LlenarArbolRequerimientos(tvwArbol, modelo, false);
    CargarDatosNodos(modelo);
    // New keys start after the loaded node count.
    MaxKey = tvwArbol.Cantidad();
    nodo_seleccionado = tvwArbol.Primero();
    tvwArbol.Seleccionar(nodo_seleccionado);
    // A fresh load counts as unchanged. The model map is then recorded before the panels refresh
    // for the selected root.
    SinCambios = true;
    AnotarNodosModelo();
    Refrescar(nodo_seleccionado);
}

namespace {

// Copia un nodo en su registro. El grupo del nodo ya está preparado: tiene dato y su fila
// encaja, así que el registro recibe todo lo del dato y nada de quien ocupaba la posición.
void CopiarNodo(const ArbolNodos &arbol, Nodo nodo, const DatosNodo &dato, CabeceraNodo &registro,
                const QString &codigo)
{
    registro.Codigo = codigo;
    // La descripción se edita tecla a tecla en el dato; el registro, que va al archivo, la recibe
    // como el archivo la devolverá.
    registro.Nombre = arbol.Texto(nodo);
    // Only indicators carry a value function; the callers copy FuncionValor after this call.
    registro.Descripcion = TextoComoSeLee(dato.Descripcion);
    registro.Calculo = dato.Calculo;
    registro.Peso = dato.Peso;
    registro.RazonConsistencia = dato.RazonConsistencia;
    registro.PuntuacionDirecta = dato.PuntuacionDirecta;
    registro.FilaSaaty = dato.FilaSaaty;
}

} // namespace

void EditorRequerimientos::LlenarRequerimientos(DatosModelo &modelo)
{
    CopiarArbol(modelo);
    // Desde ahora cada registro del modelo es el nodo que se acaba de copiar en él.
    AnotarNodosModelo();
}

// An empty tree leaves the model untouched. Codes are built by position, so the third own
// indicator of the second criterion of requirement 1 is "R1C2I3".
void EditorRequerimientos::CopiarArbol(DatosModelo &modelo)
{
    const Nodo raiz = tvwArbol.Primero();
    if (raiz == SinNodo)
        return;
    // Una raíz sin dato sólo recibe el suyo: no tiene hermanos a los que reiniciar.
    if (!Dato(raiz))
        DarDato(raiz);

    // Prepara un grupo antes de copiar ninguno de sus miembros: si cambió de tamaño o tiene
    // miembros sin dato, se vacían los pesos de todos ellos por igual.
    auto preparar = [this](Nodo padre, int tipo, const std::vector<Nodo> &grupo) {
        // Each group is prepared before any member is copied, and that ordering makes the
        // dereferences of Dato below valid: a member without data fails GrupoEncaja, and
        // ReiniciarGrupo then gives it data.
        if (!grupo.empty() && !GrupoEncaja(padre, tipo))
            ReiniciarGrupo(padre, tipo);
    };

    const std::vector<Nodo> requerimientos = tvwArbol.Hijos(raiz);
    const int numR = static_cast<int>(requerimientos.size());
    modelo.NumRequerimientos = ValorOpcional::DeNumero(numR);
    if (numR == 0)
        return;
    modelo.Requerimientos.Conservar(numR);
    // The root is not a criterion, so its whole child list is the group whatever type is passed.
    preparar(raiz, tnRequerimiento, requerimientos);

    for (int r = 1; r <= numR; ++r) {
        const Nodo nR = requerimientos[static_cast<size_t>(r - 1)];
        DatosRequerimiento &req = modelo.Requerimientos[r];
        const QString codR = QStringLiteral("R%1").arg(r);
        CopiarNodo(tvwArbol, nR, *Dato(nR), req, codR);

        const std::vector<Nodo> criterios = tvwArbol.Hijos(nR);
        const int numC = static_cast<int>(criterios.size());
        req.NumCriterios = ValorOpcional::DeNumero(numC);
        if (numC == 0)
            continue;
        req.Criterios.Conservar(numC);
        preparar(nR, tnCriterio, criterios);

        for (int c = 1; c <= numC; ++c) {
            const Nodo nC = criterios[static_cast<size_t>(c - 1)];
            DatosCriterio &cri = req.Criterios[c];
            const QString codC = codR + QStringLiteral("C%1").arg(c);
            CopiarNodo(tvwArbol, nC, *Dato(nC), cri, codC);

            // A criterion's subcriteria and its own indicators are weighted apart. Both groups are
            // prepared before either is copied.
            const std::vector<Nodo> subs = Grupo(tvwArbol, nC, tnSubcriterio);
            const std::vector<Nodo> inds = Grupo(tvwArbol, nC, tnIndicador);
            preparar(nC, tnSubcriterio, subs);
            preparar(nC, tnIndicador, inds);

            const int numS = static_cast<int>(subs.size());
            cri.NumSubcriterios = ValorOpcional::DeNumero(numS);
            if (numS > 0)
                cri.Subcriterios.Conservar(numS);
            for (int s = 1; s <= numS; ++s) {
                const Nodo nS = subs[static_cast<size_t>(s - 1)];
                DatosSubcriterio &sub = cri.Subcriterios[s];
                const QString codS = codC + QStringLiteral("S%1").arg(s);
                CopiarNodo(tvwArbol, nS, *Dato(nS), sub, codS);

                // A subcriterion's children form its indicator group.
                const std::vector<Nodo> indsS = tvwArbol.Hijos(nS);
                const int numI = static_cast<int>(indsS.size());
                sub.NumIndicadores = ValorOpcional::DeNumero(numI);
                if (numI == 0)
                    continue;
                sub.Indicadores.Conservar(numI);
                preparar(nS, tnIndicador, indsS);
                for (int i = 1; i <= numI; ++i) {
                    const Nodo nI = indsS[static_cast<size_t>(i - 1)];
                    const DatosNodo &dato = *Dato(nI);
                    CopiarNodo(tvwArbol, nI, dato, sub.Indicadores[i], codS + QStringLiteral("I%1").arg(i));
                    sub.Indicadores[i].FuncionValor = dato.FuncionValor;
                }
            }

            const int numI = static_cast<int>(inds.size());
            cri.NumIndicadores = ValorOpcional::DeNumero(numI);
            if (numI > 0)
                cri.Indicadores.Conservar(numI);
            for (int i = 1; i <= numI; ++i) {
                const Nodo nI = inds[static_cast<size_t>(i - 1)];
                const DatosNodo &dato = *Dato(nI);
                CopiarNodo(tvwArbol, nI, dato, cri.Indicadores[i], codC + QStringLiteral("I%1").arg(i));
                cri.Indicadores[i].FuncionValor = dato.FuncionValor;
            }
        }
    }
}

// ---- Órdenes de edición --------------------------------------------------------------------

void EditorRequerimientos::Refrescar(Nodo nodo)
{
    // Without a callback, nothing is refreshed.
    if (ActualizarCombos)
        ActualizarCombos(nodo);
}

bool EditorRequerimientos::TieneIndicadores(Nodo nodo) const
{
    // Forwards to the free function of the same name over this tree.
    return ::TieneIndicadores(tvwArbol, nodo);
}

bool EditorRequerimientos::TieneSubcriterios(Nodo nodo) const
{
    return ::TieneSubcriterios(tvwArbol, nodo);
}

bool EditorRequerimientos::HaySubcriterios() const
{
    // Scans every position and stops at the first subcriterion found.
    for (int i = 1; i <= tvwArbol.Cantidad(); ++i) {
        if (TipoNodo(tvwArbol, tvwArbol.EnPosicion(i)) == tnSubcriterio)
            return true;
    }
    return false;
}

Nodo EditorRequerimientos::Ancestro(Nodo nodo, int tipo) const
{
    // The walk starts at the node itself, so a selected requirement is its own ancestor of type
    // tnRequerimiento. No match, or no node, gives SinNodo.
    for (Nodo n = nodo; n != SinNodo; n = tvwArbol.Padre(n)) {
        if (TipoNodo(tvwArbol, n) == tipo)
            return n;
    }
    return SinNodo;
}

// Añade un nodo del tipo dado como último miembro de su grupo bajo el padre, lo selecciona y
// refresca los paneles.
void EditorRequerimientos::AñadirHijo(Nodo padre, int tipo, const QString &Nombre)
{
    // MaxKey rises even if the add later fails. The key is the type's letter, a space and the
    // number, e.g. "R 8" when MaxKey was 7.
    ++MaxKey;
    const QString clave = LetraTipo(tipo) + QStringLiteral(" ") + QString::number(MaxKey);
    Nodo ultimo = SinNodo;
    // The new node goes after the last sibling of its own type. Under a criterion with children
    // S1, S2, I1, a new subcriterion lands between S2 and I1; with no sibling of that type it
    // becomes the last child.
    for (Nodo h : tvwArbol.Hijos(padre)) {
        if (TipoNodo(tvwArbol, h) == tipo)
            ultimo = h;
    }
    const Nodo nuevo = ultimo != SinNodo
                           ? tvwArbol.Anadir(ultimo, Relacion::Siguiente, clave, Nombre, tipo)
                           : tvwArbol.Anadir(padre, Relacion::UltimoHijo, clave, Nombre, tipo);
    if (nuevo == SinNodo)
        return;
    // CrearDatoNodo also blanks the weights of every sibling group under the parent.
    CrearDatoNodo(nuevo);
    SinCambios = false;
    tvwArbol.HacerVisible(nuevo);
    tvwArbol.Seleccionar(nuevo);
    Refrescar(nuevo);
}

void EditorRequerimientos::AñadirRequerimiento(const QString &Nombre)
{
    // Requirements always hang from the root; an empty tree adds nothing.
    const Nodo raiz = tvwArbol.Primero();
    if (raiz != SinNodo)
        AñadirHijo(raiz, tnRequerimiento, Nombre);
}

void EditorRequerimientos::AñadirCriterio(const QString &Nombre)
{
    // From any node under a requirement, the new criterion goes to the requirement that node
    // belongs to.
    nodo_seleccionado = tvwArbol.Seleccionado();
    const Nodo req = Ancestro(nodo_seleccionado, tnRequerimiento);
    if (req != SinNodo)
        AñadirHijo(req, tnCriterio, Nombre);
}

void EditorRequerimientos::AñadirSubcriterio(const QString &Nombre)
{
    nodo_seleccionado = tvwArbol.Seleccionado();
    Nodo criterio = SinNodo;
    switch (TipoNodo(tvwArbol, nodo_seleccionado)) {
    case tnCriterio:
        // A criterion takes subcriteria only if the model allows them and it has no indicators
        // yet. An indicator that hangs directly from a criterion leads nowhere, so nothing is
        // added.
        if (Modelo.PermitirSubcriterios && !TieneIndicadores(nodo_seleccionado))
            criterio = nodo_seleccionado;
        break;
    case tnSubcriterio:
        criterio = tvwArbol.Padre(nodo_seleccionado);
        break;
    case tnIndicador: {
        const Nodo padre = tvwArbol.Padre(nodo_seleccionado);
        if (TipoNodo(tvwArbol, padre) == tnSubcriterio)
            criterio = tvwArbol.Padre(padre);
        break;
    }
    default:
        break;
    }
    if (criterio != SinNodo)
        AñadirHijo(criterio, tnSubcriterio, Nombre);
}

void EditorRequerimientos::AñadirIndicador(const QString &Nombre)
{
    nodo_seleccionado = tvwArbol.Seleccionado();
    Nodo padre = SinNodo;
    switch (TipoNodo(tvwArbol, nodo_seleccionado)) {
    // A criterion takes indicators only while it has no subcriteria. A selected indicator adds a
    // sibling under its own parent, and a requirement or any other selection adds nothing.
    case tnCriterio:
        if (!TieneSubcriterios(nodo_seleccionado))
            padre = nodo_seleccionado;
        break;
    case tnSubcriterio:
        padre = nodo_seleccionado;
        break;
    case tnIndicador:
        padre = tvwArbol.Padre(nodo_seleccionado);
        break;
    default:
        break;
    }
    if (padre != SinNodo)
        AñadirHijo(padre, tnIndicador, Nombre);
}

void EditorRequerimientos::Insertar(Lado lado)
{
    // MaxKey rises before the type check, so it grows even when nothing is inserted.
    ++MaxKey;
    nodo_seleccionado = tvwArbol.Seleccionado();
    const int tipo = TipoNodo(tvwArbol, nodo_seleccionado);
    // Only requirements through indicators can have siblings inserted; for any other type nothing
    // happens.
    if (tipo < tnRequerimiento || tipo > tnIndicador)
        return;
    const QString clave = LetraTipo(tipo) + QStringLiteral(" ") + QString::number(MaxKey);
    const Nodo nuevo = tvwArbol.Anadir(nodo_seleccionado,
                                       lado == Lado::Antes ? Relacion::Anterior : Relacion::Siguiente,
                                       clave, NombrePorDefecto(tipo), tipo);
    if (nuevo == SinNodo)
        return;
    CrearDatoNodo(nuevo);
    SinCambios = false;
    // La selección no cambia, pero su grupo tiene un miembro más.
    Refrescar(nodo_seleccionado);
}

void EditorRequerimientos::InsertarAntes() { Insertar(Lado::Antes); }
void EditorRequerimientos::InsertarDespues() { Insertar(Lado::Despues); }

void EditorRequerimientos::Eliminar(const std::function<bool()> &puedeQuitar)
{
    nodo_seleccionado = tvwArbol.Seleccionado();
    const Nodo padre = tvwArbol.Padre(nodo_seleccionado);
    // La raíz (y la falta de selección) no se borran: no hay nada que hacer.
    if (nodo_seleccionado == SinNodo || padre == SinNodo)
        return;

    // The node given by Anterior is preferred, and failing that the next sibling.
    Nodo vecino = tvwArbol.Anterior(nodo_seleccionado);
    if (vecino == SinNodo)
        vecino = tvwArbol.SiguienteHermano(nodo_seleccionado);

    bool quitar = true;
    // Confirmation is asked only when the node has children.
    if (tvwArbol.NumHijos(nodo_seleccionado) > 0) {
        quitar = Mensajes::Mostrar(
                     QStringLiteral("El elemento selecionado tiene uno o más subnodos. Está seguro "
                                    "que quiere eliminarlo?"),
                     Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta,
                     QStringLiteral("ORVEX TRAZALVO: eliminar nodo"))
                 == Mensajes::Respuesta::Si;
    }
    // The caller's check runs only if the user has not already refused, and an empty function is
    // skipped.
    if (quitar && puedeQuitar && !puedeQuitar())
        quitar = false;
    if (quitar) {
        if (DatosNodo *d = Dato(padre))
            d->HijosModificados = true;
        tvwArbol.Quitar(nodo_seleccionado);
        // Los hermanos que quedan forman un grupo nuevo: filas del tamaño nuevo y sin pesos.
        ReiniciarPesosHijos(padre);
        SinCambios = false;
    }
    // The neighbour is selected and keys are renumbered even when the removal was refused.
    if (vecino != SinNodo)
        tvwArbol.Seleccionar(vecino);
    Reordenar();
    Refrescar(vecino);
}

void EditorRequerimientos::CopiaNodo(const ArbolNodos &arbol_origen, Nodo nodo_origen,
                                     ArbolNodos &arbol_final, Nodo nodo_final)
{
    if (!arbol_origen.Existe(nodo_origen))
        return;
    // The copy's type and key letter come from the source key, not from the source tree, so copies
    // between trees keep their type.
    const QString claveOrigen = arbol_origen.Clave(nodo_origen);
    const int tipo = TipoNodo(claveOrigen);
    ++MaxKey;
    // Each copied node takes a new number from MaxKey; Pegar later renumbers all keys anyway. No
    // node data is assigned here.
    const QString clave = claveOrigen.left(1) + QStringLiteral(" ") + QString::number(MaxKey);
    const Nodo copia = arbol_final.Anadir(nodo_final, Relacion::UltimoHijo, clave,
                                          arbol_origen.Texto(nodo_origen), tipo);
    if (copia == SinNodo)
        return;
    arbol_final.HacerVisible(copia);
    // Se copia la lista de hijos: copiar dentro del mismo árbol la haría crecer mientras se recorre.
    const std::vector<Nodo> hijos = arbol_origen.Hijos(nodo_origen);
    for (Nodo h : hijos)
        CopiaNodo(arbol_origen, h, arbol_final, copia);
}

bool EditorRequerimientos::Copiar()
{
    // The memory is emptied only once there is a selection, so copying with nothing selected keeps
    // the previous copy.
    const Nodo origen = tvwArbol.Seleccionado();
    if (origen == SinNodo)
        return false;
    tvwCopia.Vaciar();
    // SinNodo as the target places the copy at the top level of tvwCopia, so its root is the first
    // node there.
    CopiaNodo(tvwArbol, origen, tvwCopia, SinNodo);
    return tvwCopia.Cantidad() > 0;
}

int EditorRequerimientos::TipoCopiado() const
{
    // The type of the memory's first node, which is the root of the copied subtree.
    return TipoNodo(tvwCopia, tvwCopia.Primero());
}

bool EditorRequerimientos::PuedePegarEn(Nodo nodo) const
{
    // SinNodo means empty space and is allowed; a node missing from the tree is refused.
    if (nodo != SinNodo && !tvwArbol.Existe(nodo))
        return false;
    // The free PuedePegar decides from the copied type, the target's type, and whether the target
    // already has indicators or subcriteria.
    return PuedePegar(TipoCopiado(), TipoNodo(tvwArbol, nodo), TieneIndicadores(nodo),
                      TieneSubcriterios(nodo));
}

void EditorRequerimientos::Pegar()
{
    const Nodo origen = tvwCopia.Primero();
    Nodo destino = tvwArbol.Seleccionado();
    if (origen == SinNodo || !PuedePegarEn(destino))
        return;
    // Un requerimiento pegado sobre el espacio vacío va con los demás, bajo la raíz.
    if (destino == SinNodo)
        destino = tvwArbol.Primero();
    if (destino == SinNodo)
        return;
    // The pasted subtree becomes the target's last child, and the selection does not change.
    CopiaNodo(tvwCopia, origen, tvwArbol, destino);
    SinCambios = false;
    Reordenar();
    Refrescar(tvwArbol.Seleccionado());
}

void EditorRequerimientos::Reordenar()
{
    // Rewrites every key through RenumerarClaves from 1 with a space separator; MaxKey then equals
    // the node count, so the next new node numbers count plus one.
    tvwArbol.RenumerarClaves(1, QStringLiteral(" "));
    MaxKey = tvwArbol.Cantidad();
}

void EditorRequerimientos::EliminarSubcriteriosDelNodo(Nodo nodo_test)
{
    bool cambiado = false;
    // An explicit stack walks the subtree from nodo_test, so a deep tree costs no recursion.
    std::vector<Nodo> pendientes{nodo_test};
    while (!pendientes.empty()) {
        const Nodo nodo = pendientes.back();
        pendientes.pop_back();
        if (TipoNodo(tvwArbol, nodo) == tnCriterio) {
            if (!TieneSubcriterios(nodo))
                continue;
            // Los indicadores suben en su orden, detrás de los propios del criterio.
            // Los pesos sólo se vacían si el grupo que queda junta varios de los que había.
            int gruposOrigen = TieneIndicadores(nodo) ? 1 : 0;
            const std::vector<Nodo> hijos = tvwArbol.Hijos(nodo);
            for (Nodo h : hijos) {
                if (TipoNodo(tvwArbol, h) != tnSubcriterio)
                    continue;
                const std::vector<Nodo> indicadores = tvwArbol.Hijos(h);
                if (!indicadores.empty())
                    ++gruposOrigen;
                for (Nodo i : indicadores)
                    tvwArbol.CambiarPadre(i, nodo);
                // Once its indicators have moved up, the subcriterion is removed.
                tvwArbol.Quitar(h);
            }
            if (gruposOrigen > 1)
                ReiniciarPesosHijos(nodo);
            cambiado = true;
        } else if (TipoNodo(tvwArbol, nodo) != tnIndicador) {
            const std::vector<Nodo> &hijos = tvwArbol.Hijos(nodo);
            // Children are pushed in reverse so they pop in tree order.
            pendientes.insert(pendientes.end(), hijos.rbegin(), hijos.rend());
        }
    }
    // The model is marked modified as well, but only when some criterion lost subcriteria.
    if (cambiado) {
        SinCambios = false;
        Modelo.Modificado = true;
    }
}

bool EditorRequerimientos::Soltar(Nodo arrastrado, Nodo destino)
{
    const Nodo padre = tvwArbol.Padre(arrastrado);
    // The root cannot move, and dropping a node on its current parent would not move it.
    if (!tvwArbol.Existe(arrastrado) || padre == SinNodo || destino == padre)
        return false;
    if (!PuedeSoltar(tvwArbol, TipoNodo(tvwArbol, arrastrado), destino))
        return false;
    // The user's answer and a successful CambiarPadre are both needed; otherwise nothing moves and
    // false is returned.
    const auto respuesta = Mensajes::Mostrar(PreguntaMoverNodo(tvwArbol.Texto(padre), tvwArbol.Texto(destino)),
                                             Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta,
                                             QStringLiteral("ORVEX TRAZALVO: mover nodo"));
    if (respuesta != Mensajes::Respuesta::Si || !tvwArbol.CambiarPadre(arrastrado, destino))
        return false;
    // Both the group the node left and the group it joined change size, so both are reset.
    ReiniciarPesosHijos(padre);
    ReiniciarPesosHijos(destino);
    SinCambios = false;
    return true;
}

// ---- Pesos guardados desde el editor de pesos ------------------------------------------------

namespace {

QString Clave(const QString &prefijo, QChar letra, int posicion)
{
    // Clave("R1", 'C', 2) gives "R1C2", the same codes CopiarArbol writes.
    return prefijo + letra + QString::number(posicion);
}

} // namespace

void EditorRequerimientos::AnotarNodosModelo()
{
    // The map is rebuilt from scratch; an empty tree leaves it empty.
    m_nodosModelo.clear();
    const Nodo raiz = tvwArbol.Primero();
    if (raiz == SinNodo)
        return;
    // El mismo recorrido que la copia al modelo: cada nodo va a parar al registro de su posición.
    const auto anotar = [this](const QString &prefijo, QChar letra, const std::vector<Nodo> &grupo) {
        for (size_t k = 0; k < grupo.size(); ++k)
            m_nodosModelo.insert(Clave(prefijo, letra, static_cast<int>(k) + 1), grupo[k]);
    };
    const std::vector<Nodo> requerimientos = tvwArbol.Hijos(raiz);
    // Keys match the model codes. The second own indicator of criterion 1 of requirement 2 is
    // "R2C1I2", and a subcriterion's indicator is e.g. "R2C1S1I1".
    anotar(QString(), u'R', requerimientos);
    for (size_t r = 0; r < requerimientos.size(); ++r) {
        const QString claveR = Clave(QString(), u'R', static_cast<int>(r) + 1);
        const std::vector<Nodo> criterios = tvwArbol.Hijos(requerimientos[r]);
        anotar(claveR, u'C', criterios);
        for (size_t c = 0; c < criterios.size(); ++c) {
            const QString claveC = Clave(claveR, u'C', static_cast<int>(c) + 1);
            const std::vector<Nodo> subs = Grupo(tvwArbol, criterios[c], tnSubcriterio);
            anotar(claveC, u'S', subs);
            for (size_t k = 0; k < subs.size(); ++k)
                anotar(Clave(claveC, u'S', static_cast<int>(k) + 1), u'I', tvwArbol.Hijos(subs[k]));
            anotar(claveC, u'I', Grupo(tvwArbol, criterios[c], tnIndicador));
        }
    }
}

void EditorRequerimientos::SubcriteriosQuitadosDelModelo()
{
    // Los indicadores de los subcriterios siguen a los propios del criterio, subcriterio a
    // subcriterio, como hace el modelo al quitar el nivel.
    QHash<QString, Nodo> nuevos;
    // Each loop stops at the first missing key, which relies on the gap-free numbering
    // AnotarNodosModelo writes.
    for (int r = 1; m_nodosModelo.contains(Clave(QString(), u'R', r)); ++r) {
        const QString claveR = Clave(QString(), u'R', r);
        nuevos.insert(claveR, m_nodosModelo.value(claveR));
        for (int c = 1; m_nodosModelo.contains(Clave(claveR, u'C', c)); ++c) {
            const QString claveC = Clave(claveR, u'C', c);
            nuevos.insert(claveC, m_nodosModelo.value(claveC));
            int indicadores = 0;
            // The criterion's own indicators keep their numbers, and each subcriterion's
            // indicators then continue the count. With R1C1I1, R1C1I2 and R1C1S1I1, the last
            // becomes R1C1I3; subcriterion keys are dropped.
            for (int i = 1; m_nodosModelo.contains(Clave(claveC, u'I', i)); ++i)
                nuevos.insert(Clave(claveC, u'I', ++indicadores), m_nodosModelo.value(Clave(claveC, u'I', i)));
            for (int s = 1; m_nodosModelo.contains(Clave(claveC, u'S', s)); ++s) {
                const QString claveS = Clave(claveC, u'S', s);
                for (int i = 1; m_nodosModelo.contains(Clave(claveS, u'I', i)); ++i)
                    nuevos.insert(Clave(claveC, u'I', ++indicadores), m_nodosModelo.value(Clave(claveS, u'I', i)));
            }
        }
    }
    m_nodosModelo = std::move(nuevos);
}

bool EditorRequerimientos::TomarPonderacion(const DatosModelo &modelo, const SeleccionGrupo &g)
{
    // No records for the group, or an empty tree, means there is nothing to take.
    const std::vector<const CabeceraNodo *> registros = HijosDelGrupo(modelo, g);
    const Nodo raiz = tvwArbol.Primero();
    if (registros.empty() || raiz == SinNodo)
        return false;

    // El nodo padre del grupo y la letra de sus registros, como elige el grupo el editor de pesos.
    QString prefijo;
    QChar letra = u'R';
    int tipo = tnRequerimiento;
    Nodo padre = raiz;
    // An R of -1 means the requirements under the root.
    if (g.R != -1) {
        prefijo = Clave(QString(), u'R', g.R);
        letra = u'C';
        tipo = tnCriterio;
        if (g.C != -1) {
            prefijo = Clave(prefijo, u'C', g.C);
            if (g.S != -1) {
                prefijo = Clave(prefijo, u'S', g.S);
                letra = u'I';
                tipo = tnIndicador;
            } else if (modelo.Requerimientos[g.R].Criterios[g.C].NumSubcriterios.Cuenta() > 0) {
                letra = u'S';
                tipo = tnSubcriterio;
            } else {
                letra = u'I';
                tipo = tnIndicador;
            }
        }
        // A parent missing from the map gives SinNodo, which the existence check then refuses.
        padre = m_nodosModelo.value(prefijo, SinNodo);
    }
    if (!tvwArbol.Existe(padre))
        return false;

    // El grupo del árbol debe ser el de esos mismos nodos, en su orden: si se añadió, quitó o
    // movió alguno, sus pesos ya se vaciaron y no se le pueden dar los de otro grupo.
    std::vector<Nodo> grupo;
    // A record with no mapped node yields SinNodo, so the comparison fails whenever the group's
    // size or membership changed.
    for (size_t i = 1; i <= registros.size(); ++i)
        grupo.push_back(m_nodosModelo.value(Clave(prefijo, letra, static_cast<int>(i)), SinNodo));
    if (Grupo(tvwArbol, padre, tipo) != grupo)
        return false;

    // Only weighting fields are taken; the description and the value function stay as edited.
    // Members without data get it first.
    for (size_t i = 0; i < grupo.size(); ++i) {
        if (!Dato(grupo[i]))
            DarDato(grupo[i]);
        DatosNodo &d = *Dato(grupo[i]);
        const CabeceraNodo &r = *registros[i];
        d.FilaSaaty = r.FilaSaaty;
        d.PuntuacionDirecta = r.PuntuacionDirecta;
        d.RazonConsistencia = r.RazonConsistencia;
        d.Peso = r.Peso;
        d.Calculo = r.Calculo;
    }
    return true;
}
