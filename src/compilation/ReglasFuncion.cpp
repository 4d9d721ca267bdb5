#include "ReglasFuncion.h"

#include <cmath>
#include <optional>

namespace {

std::optional<double> NumeroDe(const ValorOpcional &valor)
{
    if (valor.NoAsignado())
        return std::nullopt;
    bool ok = false;
    const double n = valor.Numero(&ok);
    if (!ok || !std::isfinite(n))
        return std::nullopt;
    return n;
}

struct Extremo {
    QChar signo;
    double numero = 0.0;
};

// Un extremo de intervalo o un límite: un signo "=", "<" o ">" seguido de un número.
std::optional<Extremo> ExtremoDe(const ValorOpcional &valor)
{
    if (valor.NoAsignado())
        return std::nullopt;
    const QString texto = valor.Texto().trimmed();
    if (texto.size() < 2)
        return std::nullopt;
    const QChar signo = texto.at(0);
    if (signo != u'=' && signo != u'<' && signo != u'>')
        return std::nullopt;
    bool ok = false;
    const double n = InterpretarNumero(texto.mid(1), &ok);
    if (!ok || !std::isfinite(n))
        return std::nullopt;
    return Extremo{signo, n};
}

// El final de un tramo y el comienzo del siguiente se tocan sin hueco ni solape: el mismo
// número y los pares de signos ("<", "=") o ("=", ">").
bool Consecutivos(const Extremo &hasta, const Extremo &desde)
{
    if (hasta.numero != desde.numero)
        return false;
    return (hasta.signo == u'<' && desde.signo == u'=') || (hasta.signo == u'=' && desde.signo == u'>');
}

bool ParametrosCorrectos(const ValorOpcional &referenciaMinima,
                              const ValorOpcional &referenciaMaxima, const ValorOpcional &c,
                              const ValorOpcional &k, const ValorOpcional &p)
{
    const auto a = NumeroDe(referenciaMinima);
    const auto b = NumeroDe(referenciaMaxima);
    const auto nc = NumeroDe(c);
    const auto nk = NumeroDe(k);
    const auto np = NumeroDe(p);
    if (!a || !b || !nc || !nk || !np)
        return false;
    if (*a == *b || *nc == *a)
        return false;
    if (*nc < std::min(*a, *b) || *nc > std::max(*a, *b))
        return false;
    return *nk > 0.0 && *np > 0.0;
}

bool ListaCorrecta(const ValorOpcional &limiteInferior,
                             const ValorOpcional &limiteSuperior,
                             const ListaBase1<DatosIntervalo> &intervalos, int numIntervalos)
{
    if (numIntervalos < 1)
        return false;
    std::optional<Extremo> hastaAnterior;
    for (int i = 1; i <= numIntervalos; ++i) {
        const auto desde = ExtremoDe(intervalos[i].Desde);
        const auto hasta = ExtremoDe(intervalos[i].Hasta);
        if (!desde || !hasta)
            return false;
        // Un tramo vacío sólo cabe cuando es el único (abierto por un lado hasta un punto).
        if (desde->numero > hasta->numero || (desde->numero == hasta->numero && numIntervalos > 1))
            return false;
        if (hastaAnterior && !Consecutivos(*hastaAnterior, *desde))
            return false;
        hastaAnterior = hasta;
    }
    // El límite inferior ocupa el lugar del final de un tramo anterior al primero, y el
    // superior el del comienzo de uno posterior al último.
    if (limiteInferior.Asignado()) {
        const auto limite = ExtremoDe(limiteInferior);
        const auto desde = ExtremoDe(intervalos[1].Desde);
        if (!limite || limite->signo == u'>' || !Consecutivos(*limite, *desde))
            return false;
    }
    if (limiteSuperior.Asignado()) {
        const auto limite = ExtremoDe(limiteSuperior);
        const auto hasta = ExtremoDe(intervalos[numIntervalos].Hasta);
        if (!limite || limite->signo == u'<' || !Consecutivos(*hasta, *limite))
            return false;
    }
    return true;
}

template <typename Funcion>
bool CurvaDe(const Funcion &f)
{
    return ParametrosCorrectos(f.ReferenciaMinima, f.ReferenciaMaxima, f.C, f.K, f.P);
}

template <typename Funcion>
bool IntervalosDe(const Funcion &f)
{
    return ListaCorrecta(f.LimiteInferior, f.LimiteSuperior, f.Intervalos, f.Intervalos.Tamano());
}

} // namespace

bool CurvaCorrecta(const DatosFuncionValor &funcion) { return CurvaDe(funcion); }
bool CurvaCorrecta(const DatosFuncionOptativa &funcion) { return CurvaDe(funcion); }
bool IntervalosCorrectos(const DatosFuncionValor &funcion) { return IntervalosDe(funcion); }
bool IntervalosCorrectos(const DatosFuncionOptativa &funcion) { return IntervalosDe(funcion); }
