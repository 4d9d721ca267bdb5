#include "ValorOpcional.h"

#include "platform/Entorno.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>

ValorOpcional ValorOpcional::DeTexto(const QString &texto)
{
    ValorOpcional v;
    v.m_clase = Clase::Texto;
    v.m_texto = texto;
    return v;
}

ValorOpcional ValorOpcional::DeNumero(double numero)
{
    ValorOpcional v;
    v.m_clase = Clase::Numero;
    v.m_numero = numero;
    return v;
}

ValorOpcional ValorOpcional::DeMillonesimas(qint64 millonesimas)
{
    // For example, 4000004 millionths gives the number 4.000004 and keeps the exact integer beside
    // it.
    ValorOpcional v = DeNumero(static_cast<double>(millonesimas) / 1000000.0);
    v.m_leido = true;
    v.m_millonesimas = millonesimas;
    return v;
}

ValorOpcional ValorOpcional::DeNumeroLeido(double numero, qint64 millonesimas)
{
    ValorOpcional v = DeNumero(numero);
    v.m_leido = true;
    v.m_millonesimas = millonesimas;
    return v;
}

ValorOpcional ValorOpcional::DeTextoLeido(const QString &texto, qint64 millonesimas)
{
    ValorOpcional v = DeTexto(texto);
    v.m_leido = true;
    v.m_millonesimas = millonesimas;
    return v;
}

bool ValorOpcional::MillonesimasLeidas(qint64 *millonesimas) const
{
    if (m_leido && millonesimas)
        *millonesimas = m_millonesimas;
    return m_leido;
}

bool ValorOpcional::NoAsignado() const
{
    // Empty text counts as not assigned, like Vacio; a number, even 0, is assigned.
    return m_clase == Clase::Vacio || (m_clase == Clase::Texto && m_texto.isEmpty());
}

QString ValorOpcional::Texto() const
{
    switch (m_clase) {
    case Clase::Vacio:
        return QString();
    case Clase::Texto:
        return m_texto;
    case Clase::Numero:
        return TextoDeNumero(m_numero);
    }
    return QString();
}

double ValorOpcional::Numero(bool *ok) const
{
    switch (m_clase) {
    case Clase::Numero:
        if (ok)
            *ok = true;
        return m_numero;
    case Clase::Texto:
        return InterpretarNumero(m_texto, ok);
    case Clase::Vacio:
        break;
    }
    if (ok)
        *ok = false;
    return 0.0;
}

int ValorOpcional::Cuenta() const
{
    bool ok = false;
    const double n = Numero(&ok);
    // For example, "3.9" counts 3, while "0.5", "-2", empty or non-numeric text count 0; values at
    // or beyond INT_MAX clamp to it.
    if (!ok || !(n >= 1.0))
        return 0;
    if (n >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(n);
}

bool ValorOpcional::operator==(const ValorOpcional &otro) const
{
    // Text "2" and number 2 differ because the class is compared first; millionths are not
    // compared.
    if (m_clase != otro.m_clase)
        return false;
    switch (m_clase) {
    case Clase::Vacio:
        return true;
    case Clase::Texto:
        return m_texto == otro.m_texto;
    case Clase::Numero:
        return m_numero == otro.m_numero;
    }
    return false;
}

ValorOpcional ConservarSiNoCambia(const ValorOpcional &anterior, const ValorOpcional &editado)
{
    // An edit showing the same text as a read value returns the read one, so its millionths
    // survive.
    if (anterior.MillonesimasLeidas(nullptr) && anterior.Texto() == editado.Texto())
        return anterior;
    return editado;
}

ValorOpcional ConMillonesimasDe(const ValorOpcional &valor, const ValorOpcional &leido)
{
    qint64 millonesimas = 0;
    if (!valor.EsNumero() || valor.MillonesimasLeidas(nullptr) || !leido.MillonesimasLeidas(&millonesimas))
        return valor;
    // Un texto leído con signo ("=4,000004") no es un número por sí mismo; sus millonésimas sí.
    const double numero = valor.Numero();
    bool ok = false;
    const double original = leido.Numero(&ok);
    // Millionths are attached when the new number equals the one read, or equals millionths /
    // 1000000. For example, a read "=4,000004" is not a number, yet a new 4.000004 matches its
    // millionths.
    if ((ok && numero == original) || numero == static_cast<double>(millonesimas) / 1000000.0)
        return ValorOpcional::DeNumeroLeido(numero, millonesimas);
    return valor;
}

namespace {

// Camino corto de InterpretarNumero para los textos ASCII breves (casi todos): el mismo número
// sin copias del texto. Devuelve false si no está seguro; entonces decide el camino general.
bool NumeroCorto(const QString &texto, QChar separador, double &numero)
{
    constexpr qsizetype kMaximo = 64;
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    const auto blanco = [](char16_t u) { return u == u' ' || (u >= u'\t' && u <= u'\r'); };
    while (inicio < fin && blanco(texto[inicio].unicode()))
        ++inicio;
    while (fin > inicio && blanco(texto[fin - 1].unicode()))
        --fin;
    // Blank or over 64 characters falls back. For blank text, the general path returns 0 with ok
    // false.
    if (fin == inicio || fin - inicio > kMaximo)
        return false;
    char bytes[kMaximo];
    qsizetype n = 0;
    for (qsizetype i = inicio; i < fin; ++i) {
        const QChar c = texto[i];
        // Non-ASCII characters and '+' go to the general path, because from_chars rejects a
        // leading '+'.
        if (c.unicode() >= 0x80 || c == u'+')
            return false;
        char b = static_cast<char>(c.unicode());
        // With a comma separator, both "1,5" and "1.5" become 1.5, since '.' passes through
        // unchanged.
        if (c == separador)
            b = '.';
        else if (b == 'D')
            b = 'E';
        else if (b == 'd')
            b = 'e';
        bytes[n++] = b;
    }
    const auto r = std::from_chars(bytes, bytes + n, numero);
    // The whole text must be consumed and the result finite: "1.5x" and "1e999" fail here.
    return r.ec == std::errc() && r.ptr == bytes + n && std::isfinite(numero);
}

} // namespace

double InterpretarNumero(const QString &texto, bool *ok)
{
    const QChar separadorSistema = Entorno::SeparadorDecimalSistema();
    double corto = 0.0;
    if (NumeroCorto(texto, separadorSistema, corto)) {
        if (ok)
            *ok = true;
        return corto;
    }
    QString t = texto.trimmed();
    const QChar separador = Entorno::SeparadorDecimalSistema();
    if (separador != u'.')
        t.replace(separador, u'.');
    t.replace(u'D', u'E');
    t.replace(u'd', u'e');
    bool correcto = false;
    double n = t.isEmpty() ? 0.0 : t.toDouble(&correcto);
    // Infinity from an overflowing exponent counts as not a number, and the result is then 0.
    if (correcto && !std::isfinite(n))
        correcto = false;
    if (!correcto)
        n = 0.0;
    if (ok)
        *ok = correcto;
    return n;
}

bool FormaDeNumero(const QString &texto)
{
    QString t = texto.trimmed();
    t.replace(Entorno::SeparadorDecimalSistema(), u'.');
    t.replace(u'D', u'E');
    t.replace(u'd', u'e');
    // Checks the shape only: "1.", ".5" and "-2E3" match, while "1e" and "e3" do not.
    static const QRegularExpression kForma(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    return kForma.match(t).hasMatch();
}

QString TextoDeNumero(double numero)
{
    // Uses 15 significant digits, then '.' becomes the system separator; with a comma separator,
    // 0.1 gives "0,1".
    QString t = QString::number(numero, 'g', 15);
    const QChar separador = Entorno::SeparadorDecimalSistema();
    if (separador != u'.')
        t.replace(u'.', separador);
    return t;
}
