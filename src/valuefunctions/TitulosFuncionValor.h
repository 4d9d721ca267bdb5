#pragma once

#include <QString>

// Títulos de los cuadros de mensaje del editor de funciones de valor, escritos una sola vez.
// El del límite superior sin blanco tras los dos puntos es el de la falta de signo.
namespace TitulosFuncionValor {

inline const QString General = QStringLiteral("ORVEX TRAZALVO");
inline const QString Error = QStringLiteral("ORVEX TRAZALVO: error");
inline const QString LimiteSuperior = QStringLiteral("ORVEX TRAZALVO: límite superior");
inline const QString LimiteInferior = QStringLiteral("ORVEX TRAZALVO: límite inferior");
inline const QString Orvex = QStringLiteral("ORVEX");
inline const QString OrvexError = QStringLiteral("ORVEX: error");
inline const QString FuncionValor = QStringLiteral("ORVEX: función de valor");
inline const QString ErrorLimiteSuperior = QStringLiteral("ORVEX: error en límite superior");
inline const QString ErrorLimiteSuperiorSinBlanco = QStringLiteral("ORVEX:error en límite superior");
inline const QString ErrorLimiteInferior = QStringLiteral("ORVEX: error en límite inferior");

} // namespace TitulosFuncionValor
