/*
 * Moves optional sub-indicators between a DatosFuncionValor and the editor's working state: a
 * 0-based description list, a selectable count, and value-function copies indexed from 1.
 * OptativosDeFuncion loads that state, and RedimensionarCopias keeps the copies in step with the
 * row count. GuardarOptativosEnFuncion writes everything back. FuncionDeOptativa and
 * GuardarFuncionEnOptativa convert one copy to and from a function the editor can edit.
 */
#include "SubindicadoresOptativos.h"

#include "CurvaValor.h"
#include "TitulosFuncionValor.h"

#include "model/TextoLeido.h"

#include <algorithm>

Mensajes::Peticion MensajeSinOptativos()
{
    Mensajes::Peticion p;
    p.titulo = TitulosFuncionValor::General;
    p.texto = QStringLiteral("Introduzca primero el número de elementos optativos deseado.");
    return p;
}

Mensajes::Peticion MensajeSeleccioneIndicador()
{
    Mensajes::Peticion p;
    p.titulo = TitulosFuncionValor::General;
    p.texto = QStringLiteral("Seleccione primero un indicador en la tabla de indicadores.");
    return p;
}

Mensajes::Peticion MensajeFaltaDescripcion(int fila)
{
    Mensajes::Peticion p;
    p.titulo = TitulosFuncionValor::General;
    p.texto = QStringLiteral("Introduzca la descripción del indicador optativo %1.").arg(fila);
    return p;
}

// At least one optional item must stay unselected. For example, 5 items allow 4, and 0 or 1 items
// allow none.
int MaximoSeleccionables(int total) { return std::max(0, total - 1); }

int AjustarSeleccionables(int seleccionables, int total)
{
    return std::clamp(seleccionables, 0, MaximoSeleccionables(total));
}

// Negative sizes are treated as 0. Slot 0 of the copies is never filled here; only slots 1 to n
// are.
void RedimensionarCopias(ListaBase1<DatosFuncionOptativa> &copias, int n)
{
    n = std::max(0, n);
    // The rebuild copies slots 1 to n while they exist, so if the old list has no slot i, the
    // later slots are not copied either.
    if (!copias.Asignada() || copias.Inferior() != 0) {
        // Sin copias aún (o con otra base): se empieza desde 0 conservando las que haya.
        ListaBase1<DatosFuncionOptativa> nuevas;
        nuevas.DimensionarDesde(0, n);
        for (int i = 1; i <= n && copias.Contiene(i); ++i)
            nuevas[i] = copias[i];
        copias = nuevas;
        return;
    }
    copias.Conservar(n);
}

// Returns a 1-based row so the result can be passed straight to MensajeFaltaDescripcion. For
// example, ["a"," ","b"] gives 2, and 0 means every row has text.
int PrimeraDescripcionVacia(const QStringList &descripciones)
{
    for (int i = 0; i < descripciones.size(); ++i)
        if (descripciones[i].trimmed().isEmpty())
            return i + 1;
    return 0;
}

EstadoOptativos OptativosDeFuncion(const DatosFuncionValor &funcion)
{
    EstadoOptativos e;
    const int n = NumeroOptativos(funcion);
    // With no items, Descripciones stays empty and Seleccionables keeps its default.
    if (n == 0) {
        e.Copias.DimensionarDesde(0, 0);
        return e;
    }
    e.Copias.DimensionarDesde(0, n);
    for (int i = 1; i <= n; ++i) {
        e.Descripciones.append(funcion.Optativos[i].Nombre);
        e.Copias[i] = funcion.Optativos[i].Funcion;
    }
    e.Seleccionables = AjustarSeleccionables(funcion.NumSeleccionables, n);
    return e;
}

// Sets the function's type to fOptativos even when there are no rows. With no rows, it still keeps
// a single empty item. Names are stored through TextoComoSeLee, and a row without a copy gets a
// default function.
void GuardarOptativosEnFuncion(DatosFuncionValor &funcion, const QStringList &descripciones,
                               int seleccionables, const ListaBase1<DatosFuncionOptativa> &copias)
{
    const int n = static_cast<int>(descripciones.size());
    funcion.Tipo = fOptativos;
    // The clamp runs before the narrowing cast, so the value stays between 0 and n−1.
    funcion.NumSeleccionables = static_cast<qint16>(AjustarSeleccionables(seleccionables, n));
    if (n < 1) {
        funcion.Optativos.Dimensionar(1);
        funcion.Optativos[1] = DatosIndicadorOptativo{};
        return;
    }
    funcion.Optativos.Dimensionar(n);
    for (int i = 1; i <= n; ++i) {
        funcion.Optativos[i].Nombre = TextoComoSeLee(descripciones[i - 1]);
        funcion.Optativos[i].Funcion = copias.Contiene(i) ? copias[i] : DatosFuncionOptativa{};
    }
}

bool TipoAdmitidoEnOptativo(qint32 tipo)
{
    return tipo == fNinguna || tipo == fContinua || tipo == fEscalon;
}

DatosFuncionValor FuncionDeOptativa(const DatosFuncionOptativa &optativa)
{
    return ConvertirFuncionOptativa(optativa);
}

// Unit, limits and reference points are always copied. Type-specific data is copied only for
// continuous or step functions, and any other type leaves the copy's type, C, K, P and intervals
// as they were.
void GuardarFuncionEnOptativa(const DatosFuncionValor &editada, DatosFuncionOptativa &copia)
{
    copia.Unidad = editada.Unidad;
    copia.LimiteInferior = editada.LimiteInferior;
    copia.LimiteSuperior = editada.LimiteSuperior;
    copia.ReferenciaMinima = editada.ReferenciaMinima;
    copia.ReferenciaMaxima = editada.ReferenciaMaxima;
    if (editada.Tipo == fContinua) {
        copia.Tipo = fContinua;
        copia.C = editada.C;
        copia.K = editada.K;
        copia.P = editada.P;
    } else if (editada.Tipo == fEscalon) {
        copia.Tipo = fEscalon;
        copia.Intervalos = editada.Intervalos;
    }
}
