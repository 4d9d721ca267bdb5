#pragma once

#include <QString>
#include <QtGlobal>

// ValorOpcional que puede estar vacío: nada (nunca asignado), un texto (quizá el texto vacío) o un número.
// Cuenta como "no asignado" cuando no tiene nada o tiene el texto vacío. Los recuentos, pesos,
// puntos, límites y parámetros del modelo son de esta clase.
class ValorOpcional {
public:
    enum class Clase { Vacio, Texto, Numero };

    ValorOpcional() = default;
    static ValorOpcional DeTexto(const QString &texto);
    static ValorOpcional DeNumero(double numero);
    // Un número leído de un archivo como millonésimas enteras: vale n / 1000000 y recuerda n,
    // para que el escritor devuelva al archivo exactamente lo leído.
    static ValorOpcional DeMillonesimas(qint64 millonesimas);
    // Un número leído de un archivo con más precisión que la millonésima: vale numero y
    // recuerda las millonésimas que le tocan en el archivo, que el escritor devuelve tal cual.
    static ValorOpcional DeNumeroLeido(double numero, qint64 millonesimas);
    // Un texto leído de un archivo (un límite o extremo con su signo) cuyo número son esas
    // millonésimas enteras; el escritor las devuelve tal cual.
    static ValorOpcional DeTextoLeido(const QString &texto, qint64 millonesimas);

    Clase clase() const { return m_clase; }
    bool EsTexto() const { return m_clase == Clase::Texto; }
    bool EsNumero() const { return m_clase == Clase::Numero; }

    // No asignado: nada o el texto vacío.
    bool NoAsignado() const;
    bool Asignado() const { return !NoAsignado(); }

    // El texto guardado, o el número escrito con el separador decimal del usuario; vacío si no hay nada.
    QString Texto() const;

    // El número que representa. Un texto se interpreta con "." o con el separador del usuario;
    // si no es un número, ok queda en falso y el resultado es 0.
    double Numero(bool *ok = nullptr) const;

    // Un recuento: vacío, texto vacío, 0, -1 o cualquier valor no numérico o negativo es 0.
    int Cuenta() const;

    // Las millonésimas leídas del archivo, si el valor viene tal cual de uno. Cualquier valor
    // nuevo (lo que se escribe en una caja, lo que calcula la ponderación) no las tiene, y el
    // escritor toma entonces su número hacia menos infinito.
    bool MillonesimasLeidas(qint64 *millonesimas) const;

    // Compara el valor, no su origen: un número leído y el mismo número tecleado son iguales.
    bool operator==(const ValorOpcional &otro) const;

private:
    Clase m_clase = Clase::Vacio;
    bool m_leido = false;
    QString m_texto;
    double m_numero = 0.0;
    qint64 m_millonesimas = 0;
};

// Lo que queda de un valor `anterior` que un editor mostró en una caja o celda y que ahora lee
// como `editado`: si se escribe igual (el usuario no lo cambió), el anterior, con las millonésimas
// que trajera del archivo; si no, el editado, como se tecleó.
ValorOpcional ConservarSiNoCambia(const ValorOpcional &anterior, const ValorOpcional &editado);

// Un número nuevo (`valor`, sin millonésimas leídas) que un editor copió de otro valor leído del
// archivo (`leido`) y que vale lo mismo: el número con las millonésimas de aquél, para que vuelva
// al archivo igual que el original y no una millonésima por debajo. Si no, `valor` tal cual.
ValorOpcional ConMillonesimasDe(const ValorOpcional &valor, const ValorOpcional &leido);

// Interpreta un texto numérico como lo hace el programa con lo que escribe el usuario:
// acepta "." o el separador decimal del usuario, signo, y exponente con "E" o "D".
double InterpretarNumero(const QString &texto, bool *ok = nullptr);

// Si un texto tiene forma de número (signo, cifras, separador, exponente con "E" o "D"), quepa o
// no en un double: "1e400" la tiene, aunque InterpretarNumero no lo acepte.
bool FormaDeNumero(const QString &texto);

// Escribe un número con el separador decimal del usuario y sin agrupar dígitos.
QString TextoDeNumero(double numero);
