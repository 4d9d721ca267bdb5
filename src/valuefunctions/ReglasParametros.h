#pragma once

#include <QString>

// Reglas de los parámetros C, K y P de la función continua en el editor: sus cotas y pasos a
// partir de los puntos de satisfacción, el recorte de lo escrito, las flechas y las formas
// predefinidas. Todo el cálculo está aquí; la ventana escribe lo que se le devuelve.

// Lee un punto de satisfacción como cualquier otro número del programa (separador decimal del
// usuario, o "."): "12,5" es 12,5 con coma. Un texto que no es un número da 0.
double LeerPuntoSatisfaccion(const QString &texto);

// Cotas y pasos de los tres parámetros.
struct LimitesParametros {
    double XMin = 0.0; // punto de mínima satisfacción usado para C, las formas y la gráfica
    double XMax = 0.0; // punto de máxima satisfacción
    double MinimoC = 0.0;
    double MaximoC = 0.0;
    double IncrementoC = 0.0;
    double MinimoK = 0.0;
    double MaximoK = 1.0;
    double IncrementoK = 0.01;
    double MinimoP = 0.0;
    double IncrementoP = 0.01; // P no tiene cota superior
    bool operator==(const LimitesParametros &) const = default;
};

// Cotas a partir de los textos de los dos puntos: si alguno está vacío, XMin = 0 y XMax = 100.
// C va del menor al mayor de los dos puntos y su paso es la centésima parte de ese recorrido,
// nunca menos de 0,01; K va de 0 a 1 con paso 0,01; P desde 0 con paso 0,01.
LimitesParametros CalcularLimitesParametros(const QString &minRef, const QString &maxRef);

// El C que debe quedar al cambiar las cotas: creciente (XMax > XMin), primero se baja a XMax y
// luego se sube a XMin; si no, primero se sube a XMax y luego se baja a XMin (con los dos puntos
// iguales, C queda en ese punto). Devuelve el mismo c si está dentro.
double AjustarCAlRango(double c, const LimitesParametros &limites);

// Textos de las tres etiquetas de cotas. La de C lleva las cotas en el formato general:
// "Pto. inflexión en abcisa (5 < C < 20)".
QString TextoLimitesC(const LimitesParametros &limites);
QString TextoLimitesK(); // "Pto. inflexión en ordenada (0 < K < 1)"
QString TextoLimitesP(); // "Factor de forma (0 < P < infinito)"
QString TextoLimitesCInicial(); // "Pto. inflexión en abcisa (0 < C < 1)", antes de calcular cotas

enum class Parametro { C, K, P };

// Lo que debe quedar en el cuadro tras escribir un número: C y K se bajan a su máximo, y los
// tres se suben a su mínimo. P no tiene máximo.
double LimitarParametro(Parametro parametro, double valor, const LimitesParametros &limites);

// Flecha abajo: el valor menos el paso, sin bajar del mínimo. Flecha arriba: más el paso, sin
// pasar del máximo en C y K; P sube sin límite.
double BajarParametro(Parametro parametro, double valor, const LimitesParametros &limites);
double SubirParametro(Parametro parametro, double valor, const LimitesParametros &limites);

// Mayor valor absoluto que admiten las cajas de números del editor (los parámetros y los puntos de
// satisfacción): sus millonésimas caben con holgura en los 64 bits con que las guarda el archivo.
inline constexpr double kMaximoCajaFuncion = 1000000000000.0;

// Lo que hay en una caja de números del editor.
enum class LecturaCaja {
    Numero,       // un número dentro de ±kMaximoCajaFuncion
    NoNumero,     // el vacío, un signo o un separador solos, letras...
    FueraDeRango, // un número, pero mayor en valor absoluto (o que ni cabe en un double)
};
// Lee una caja. En valor deja el número (±infinito si no cabe en un double, 0 si no es número).
LecturaCaja LeerCajaNumero(const QString &texto, double *valor = nullptr);

// Si un texto de parámetro es un número que la caja admite (el vacío, un signo solo o un
// separador solo no lo son).
bool EsNumeroParametro(const QString &texto, double *valor = nullptr);

// Un número con el patrón "0.00": dos decimales y el separador decimal del usuario.
QString FormatearDosDecimales(double valor);

// Las cuatro formas predefinidas, por índice de botón 0 a 3, con d = XMax − XMin:
// 0 "Lineal" P 1, C XMin + 0,1·d, K 0,01; 1 "Convexa" P 0,5, C XMin + 0,1·d, K 0,5;
// 2 "Cóncava" P 5, C XMin + 0,8·d, K 0,3; 3 "Forma S" P 3, C XMin + 0,5·d, K 0,5.
struct FormaPredefinida {
    QString Nombre; // el texto de ayuda del botón
    double P = 0.0;
    double C = 0.0;
    double K = 0.0;
};
inline constexpr int NumeroFormasPredefinidas = 4;
// Índices fuera de 0..3 no tienen forma: se devuelve una con el nombre vacío.
FormaPredefinida FormaDeIndice(int indice, double xMin, double xMax);
