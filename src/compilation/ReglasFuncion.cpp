#include "ReglasFuncion.h"

#include "valuefunctions/ComprobacionIntervalos.h"
#include "valuefunctions/CurvaValor.h"

#include <algorithm>

namespace {

// La curva se puede calcular (puntos distintos, C distinto del punto de mínima, P > 0, K no nulo)
// y además K es positivo y C está entre los dos puntos, como lo deja el editor.
template <typename Funcion>
bool CurvaDe(const Funcion &f)
{
    const CurvaValor curva = CurvaDeFuncion(f);
    return curva.Dibujable() && curva.K > 0.0 && curva.C >= std::min(curva.a, curva.b)
           && curva.C <= std::max(curva.a, curva.b);
}

// Sólo cuentan el orden, la continuidad y los límites de la lista: que falten intervalos, que uno
// esté incompleto o que un valor se salga de 0 a 1 lo dicen las otras líneas de la comprobación.
template <typename Funcion>
bool IntervalosDe(const Funcion &f)
{
    const QList<ProblemaIntervalos> problemas = ComprobarIntervalos(f);
    return std::none_of(problemas.begin(), problemas.end(), [](const ProblemaIntervalos &p) {
        switch (p.Fallo) {
        case FalloIntervalos::SinIntervalos:
        case FalloIntervalos::Incompleto:
        case FalloIntervalos::ValorNoValido:
            return false;
        case FalloIntervalos::ExtremoMalFormado:
        case FalloIntervalos::Invertido:
        case FalloIntervalos::NoContiguos:
        case FalloIntervalos::SignosIncoherentes:
        case FalloIntervalos::LimiteInferior:
        case FalloIntervalos::LimiteSuperior:
            break;
        }
        return true;
    });
}

} // namespace

bool CurvaCorrecta(const DatosFuncionValor &funcion) { return CurvaDe(funcion); }
bool CurvaCorrecta(const DatosFuncionOptativa &funcion) { return CurvaDe(funcion); }
bool IntervalosCorrectos(const DatosFuncionValor &funcion) { return IntervalosDe(funcion); }
bool IntervalosCorrectos(const DatosFuncionOptativa &funcion) { return IntervalosDe(funcion); }
