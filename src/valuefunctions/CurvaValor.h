#pragma once

#include "model/Registros.h"

// Función de valor continua: entre el punto de mínima satisfacción a (valor 0) y el de máxima
// satisfacción b (valor 1), con la escala S = |C − a|,
//     V(x) = B · (1 − e^(−K · (|x − a| / S)^P)),   B = 1 / (1 − e^(−K · (|b − a| / S)^P)).
// Crece cuando b > a y decrece cuando b < a: el valor absoluto sirve a los dos sentidos.

// Por qué una curva no se puede dibujar (o que sí se puede).
enum class EstadoCurva {
    Dibujable,
    FaltanDatos,      // falta alguno de a, b, C, K o P
    DatoNoValido,     // alguno no es un número o no es finito
    PuntosIguales,    // a = b: no hay recorrido
    EscalaNula,       // S = |C − a| = 0
    KNulo,            // K = 0: el normalizador divide por cero
    PNoPositivo,      // P ≤ 0: V valdría 1 (o más) ya en a
    NormalizadorNulo, // el denominador de B es 0 o B no es finito
};

// Una curva preparada: los datos, la escala, el normalizador y si se puede dibujar.
struct CurvaValor {
    double a = 0.0;
    double b = 0.0;
    double C = 0.0;
    double K = 0.0;
    double P = 0.0;
    double S = 0.0;
    double B = 0.0;
    EstadoCurva Estado = EstadoCurva::FaltanDatos;

    bool Dibujable() const { return Estado == EstadoCurva::Dibujable; }
    // V(x) en doble precisión. Sólo tiene sentido si la curva es dibujable; si no, devuelve 0.
    double Valor(double x) const;
};

// Prepara la curva de a, b, C, K y P y dice si se puede dibujar. Los guardas van en este orden:
// dato no finito, a = b, S = 0, K = 0, P ≤ 0, normalizador nulo o no finito.
CurvaValor PrepararCurva(double a, double b, double C, double K, double P);

// La curva de una función guardada: a = ReferenciaMinima, b = ReferenciaMaxima y C, K, P del
// registro, leídos con el separador decimal del usuario (o "."). Un campo sin asignar da
// FaltanDatos y uno que no es un número da DatoNoValido. No mira el tipo de la función.
CurvaValor CurvaDeFuncion(const DatosFuncionValor &funcion);
CurvaValor CurvaDeFuncion(const DatosFuncionOptativa &funcion);

// Función de un subindicador optativo convertida en función de indicador, para dibujarla y
// describirla como cualquier otra: copia identificador, tipo, unidad, límites, puntos, C, K, P y
// la lista de intervalos entera; NumSeleccionables, Optativos y Elementos quedan vacíos.
DatosFuncionValor ConvertirFuncionOptativa(const DatosFuncionOptativa &optativa);
