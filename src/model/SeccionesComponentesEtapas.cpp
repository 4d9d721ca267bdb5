/*
 * Writes and reads the components section (components, each with named subcomponents) and the
 * stages section (a list of names) as keyed lines. Writing rounds and range-checks each section
 * count and throws when a list is shorter than its count. Reading parses 16-bit counts and
 * reserves room for the listed items. On any ErrorArchivo, reading shows a critical message and
 * resets the section to count 0 with one empty slot.
 */
#include "SeccionesComponentesEtapas.h"

#include "platform/Mensajes.h"

#include <cmath>
#include <limits>

namespace {

// Lines reserved per element before reading: a component has _NOM and _NUM; a subcomponent and a
// stage have one name line each.
constexpr int kLineasComponente = 2;
constexpr int kLineasSubcomponente = 1;
constexpr int kLineasEtapa = 1;

// Recuento de la sección al escribir: vacío o no positivo es 0; no cabe en 16 bits, error.
int RecuentoAlEscribir(const ValorOpcional &recuento)
{
    if (recuento.NoAsignado())
        return 0;
    // Rounded before the range check. For example, 2.6 writes 3 components, -5 writes 0, and 32768
    // throws.
    const double n = std::nearbyint(NumeroDeOpcional(recuento));
    if (n > std::numeric_limits<qint16>::max() || n < std::numeric_limits<qint16>::min())
        ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
    return n < 1 ? 0 : static_cast<int>(n);
}

template <typename T>
const T &Elemento(const ListaBase1<T> &lista, int i)
{
    if (!lista.Contiene(i))
        ErroresArchivo::Lanzar(ErroresArchivo::kSubindice);
    return lista[i];
}

void Avisar(const QString &segundaLinea)
{
    Mensajes::Mostrar(QStringLiteral("Fichero no válido o formato de datos incorrecto.\r\n") + segundaLinea,
                      Mensajes::Botones::Aceptar, Mensajes::Icono::Critico,
                      QStringLiteral("ORVEX: Error."));
}

} // namespace

void AvisarComponentesIlegibles()
{
    Avisar(QStringLiteral("No se ha podido cargar el árbol de componentes."));
}

void AvisarEtapasIlegibles()
{
    Avisar(QStringLiteral("No se ha podido cargar la plantilla de etapas."));
}

void EscribirComponentes(EscritorLineas &e, const DatosModelo &m)
{
    ConAmbito(ErrorArchivo::Ambito::Componentes, [&] {
        e.Cabecera("COMPONENTES");
        const int n = RecuentoAlEscribir(m.NumComponentes);
        // Written as the rounded integer even when 0, so reading always finds CMP_NUM.
        e.Entero("CMP_NUM", n);
        for (int i = 1; i <= n; ++i) {
            const DatosComponente &componente = Elemento(m.Componentes, i);
            e.Texto(Clave("CMP_C") << i << "_NOM", componente.Nombre);
            e.Entero(Clave("CMP_C") << i << "_NUM", componente.NumSubcomponentes);
            // The subcomponent count is an integer field used directly, with no rounding or range
            // check. Its keys put the subcomponent index first, as in "CMP_S2C1_NOM".
            for (int j = 1; j <= componente.NumSubcomponentes; ++j)
                e.Texto(Clave("CMP_S") << j << "C" << i << "_NOM",
                        Elemento(componente.Subcomponentes, j).Nombre);
        }
    });
}

void EscribirEtapas(EscritorLineas &e, const DatosModelo &m)
{
    ConAmbito(ErrorArchivo::Ambito::Etapas, [&] {
        e.Cabecera("ETAPAS");
        const int n = RecuentoAlEscribir(m.NumEtapas);
        e.Entero("ETA_NUM", n);
        for (int k = 1; k <= n; ++k)
            e.Texto(Clave("ETA_NOM") << k, Elemento(m.Etapas, k));
    });
}

bool LeerComponentes(LectorClaves &l, DatosModelo &m)
{
    try {
        const QByteArrayView valor = l.BuscarClave("CMP_NUM");
        // A missing CMP_NUM is not an error: the section reads as empty and the call returns true.
        if (valor.isEmpty()) {
            m.NumComponentes = ValorOpcional::DeNumero(0);
            m.Componentes.Dimensionar(1);
            return true;
        }
        const qint16 n = Entero16DeValor(valor);
        m.NumComponentes = ValorOpcional::DeNumero(n);
        if (n > 0) {
            l.ReservarElementos(n, kLineasComponente);
            // When n is 0 or negative, the list is not resized and the loop below does not run.
            m.Componentes.Conservar(n);
        }
        for (int i = 1; i <= n; ++i) {
            DatosComponente &componente = m.Componentes[i];
            componente.Nombre = l.Texto(Clave("CMP_C") << i << "_NOM");
            componente.NumSubcomponentes = Entero16DeValor(l.BuscarClave(Clave("CMP_C") << i << "_NUM"));
            if (componente.NumSubcomponentes > 0) {
                l.ReservarElementos(componente.NumSubcomponentes, kLineasSubcomponente);
                componente.Subcomponentes.Conservar(componente.NumSubcomponentes);
            }
            for (int j = 1; j <= componente.NumSubcomponentes; ++j)
                componente.Subcomponentes[j].Nombre = l.Texto(Clave("CMP_S") << j << "C" << i << "_NOM");
        }
        return true;
    } catch (const ErrorArchivo &) {
        // Any failure from a key, a count or a reservation lands here. The partly read list is
        // replaced by one empty slot, so the model never keeps half a section.
        AvisarComponentesIlegibles();
        m.NumComponentes = ValorOpcional::DeNumero(0);
        m.Componentes.Dimensionar(1);
        return false;
    }
}

bool LeerEtapas(LectorClaves &l, DatosModelo &m)
{
    try {
        const QByteArrayView valor = l.BuscarClave("ETA_NUM");
        if (valor.isEmpty()) {
            m.NumEtapas = ValorOpcional::DeNumero(0);
            m.Etapas.Dimensionar(1);
            return true;
        }
        // Entero16DeValor throws on a non-integer or out-of-range text, which sends control to the
        // catch below.
        const qint16 n = Entero16DeValor(valor);
        m.NumEtapas = ValorOpcional::DeNumero(n);
        if (n > 0) {
            l.ReservarElementos(n, kLineasEtapa);
            m.Etapas.Dimensionar(n);
        }
        for (int k = 1; k <= n; ++k)
            m.Etapas[k] = l.Texto(Clave("ETA_NOM") << k);
        return true;
    } catch (const ErrorArchivo &) {
        AvisarEtapasIlegibles();
        m.NumEtapas = ValorOpcional::DeNumero(0);
        m.Etapas.Dimensionar(1);
        return false;
    }
}
