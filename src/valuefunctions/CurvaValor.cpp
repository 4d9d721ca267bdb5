/*
 * Builds and evaluates the continuous value curve. PrepararCurva stores a, b, C, K and P, computes
 * the scale S and the normalizer B, and records in Estado the first guard that fails; only a
 * Dibujable curve receives B. Valor evaluates the formula from those stored fields. CurvaDeFuncion
 * reads the five fields of a saved record and reports missing or unreadable ones before any
 * arithmetic.
 */
#include "CurvaValor.h"

#include <cmath>

double CurvaValor::Valor(double x) const
{
    if (!Dibujable())
        return 0.0;
    // Example: a=0, b=100, C=50, K=1, P=1 give S=50 and B=1/(1−e^−2)≈1.1565. Then V(100)=1 and
    // V(50)≈1.1565·0.6321≈0.731.
    return B * (1.0 - std::exp(-K * std::pow(std::fabs(x - a) / S, P)));
}

CurvaValor PrepararCurva(double a, double b, double C, double K, double P)
{
    CurvaValor curva;
    curva.a = a;
    curva.b = b;
    curva.C = C;
    curva.K = K;
    curva.P = P;
    // The inputs are stored before any guard runs, so a rejected curve still carries them.
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(C) || !std::isfinite(K)
        || !std::isfinite(P)) {
        curva.Estado = EstadoCurva::DatoNoValido;
        return curva;
    }
    curva.S = std::fabs(C - a);
    if (a == b) {
        curva.Estado = EstadoCurva::PuntosIguales;
        return curva;
    }
    // Besides S = 0 (C equal to a), this also catches an overflow of C − a to infinity, such as C
    // = 1e308 with a = −1e308.
    if (!(curva.S > 0.0) || !std::isfinite(curva.S)) {
        curva.Estado = EstadoCurva::EscalaNula;
        return curva;
    }
    if (K == 0.0) {
        curva.Estado = EstadoCurva::KNulo;
        return curva;
    }
    // The negated test rejects P = 0 as well as any negative P.
    if (!(P > 0.0)) {
        curva.Estado = EstadoCurva::PNoPositivo;
        return curva;
    }
    const double denominador = 1.0 - std::exp(-K * std::pow(std::fabs(b - a) / curva.S, P));
    const double normalizador = 1.0 / denominador;
    // The denominator is the unnormalized value at b. It can underflow to 0, which makes B
    // infinite. A large negative K instead overflows exp, which makes the denominator −inf and B
    // equal to −0, and −0 compares equal to 0.
    if (denominador == 0.0 || !std::isfinite(normalizador) || normalizador == 0.0) {
        curva.Estado = EstadoCurva::NormalizadorNulo;
        return curva;
    }
    curva.B = normalizador;
    curva.Estado = EstadoCurva::Dibujable;
    return curva;
}

namespace {

template <typename Funcion>
CurvaValor CurvaDe(const Funcion &f)
{
    // Fields are read in the order a, b, C, K, P. An unassigned field returns FaltanDatos at once,
    // while an unreadable one is only noted. A later unassigned field therefore still wins with
    // FaltanDatos.
    const ValorOpcional *campos[] = {&f.ReferenciaMinima, &f.ReferenciaMaxima, &f.C, &f.K, &f.P};
    double numeros[5] = {};
    bool noValido = false;
    for (int i = 0; i < 5; ++i) {
        if (campos[i]->NoAsignado()) {
            CurvaValor curva;
            curva.Estado = EstadoCurva::FaltanDatos;
            return curva;
        }
        bool ok = false;
        numeros[i] = campos[i]->Numero(&ok);
        if (!ok)
            noValido = true;
    }
    if (noValido) {
        CurvaValor curva;
        curva.Estado = EstadoCurva::DatoNoValido;
        return curva;
    }
    return PrepararCurva(numeros[0], numeros[1], numeros[2], numeros[3], numeros[4]);
}

} // namespace

// Both record types share the template, which needs only the five ValorOpcional members.
CurvaValor CurvaDeFuncion(const DatosFuncionValor &funcion) { return CurvaDe(funcion); }
CurvaValor CurvaDeFuncion(const DatosFuncionOptativa &funcion) { return CurvaDe(funcion); }

DatosFuncionValor ConvertirFuncionOptativa(const DatosFuncionOptativa &optativa)
{
    DatosFuncionValor f;
    f.Identificador = optativa.Identificador;
    f.Tipo = optativa.Tipo;
    f.Unidad = optativa.Unidad;
    f.LimiteInferior = optativa.LimiteInferior;
    f.LimiteSuperior = optativa.LimiteSuperior;
    f.ReferenciaMinima = optativa.ReferenciaMinima;
    f.ReferenciaMaxima = optativa.ReferenciaMaxima;
    f.C = optativa.C;
    f.K = optativa.K;
    f.P = optativa.P;
    f.Intervalos = optativa.Intervalos;
    return f;
}
