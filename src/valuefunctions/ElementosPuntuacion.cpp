/*
 * Converts scoring elements between the saved list and the editor's two grids, and supplies the
 * grids' headers, cell checks and messages. FilasDeElementos splits the list indexed from 1 into
 * boolean and numeric rows, numbering each grid from 1 and giving an empty grid one placeholder
 * row. ElementosDeFilas rebuilds the list from the first b boolean and m numeric rows, booleans
 * first. Cells holding only "-" read back as empty.
 */
#include "ElementosPuntuacion.h"

#include "IntervalosEscalon.h"
#include "TitulosFuncionValor.h"

#include "model/Lineas.h"
#include "model/ValorOpcional.h"

#include <algorithm>

QStringList CabecerasBooleanos()
{
    return {QStringLiteral("Id"), QStringLiteral("Enunciado / Descripción"),
            QStringLiteral("Puntuación para el NO"), QStringLiteral("Puntuación para el SI")};
}

QStringList CabecerasNumericos()
{
    return {QStringLiteral("Id"),      QStringLiteral("Enunciado / Descripción"),
            QStringLiteral("Mínimo"),  QStringLiteral("Máximo"),
            QStringLiteral("Puntuación del Mínimo"), QStringLiteral("Puntuación del Máximo")};
}

CeldaElemento ConfirmarCeldaElemento(int columna, const QString &texto)
{
    // Column 1 is the statement text and is kept as typed, and an empty cell is accepted
    // unchanged. Any other cell must parse and pass PuntuacionGuardable, and is then rewritten by
    // TextoDeNumero. A failure returns false with an empty text.
    if (columna == 1 || texto.isEmpty())
        return {true, texto};
    bool ok = false;
    const double n = InterpretarNumero(texto, &ok);
    if (!ok || !PuntuacionGuardable(n))
        return {false, QString()};
    return {true, TextoDeNumero(n)};
}

Mensajes::Peticion MensajeNumeroNoValido()
{
    Mensajes::Peticion p;
    p.titulo = TitulosFuncionValor::Error;
    p.texto = QStringLiteral("Debe introducir un numero válido.");
    return p;
}

Mensajes::Peticion MensajeSinBooleanos()
{
    Mensajes::Peticion p;
    p.titulo = TitulosFuncionValor::General;
    p.texto = QStringLiteral("Introduzca primero el número de elementos booleanos deseado.");
    return p;
}

Mensajes::Peticion MensajeSinNumericos()
{
    Mensajes::Peticion p;
    p.titulo = TitulosFuncionValor::General;
    p.texto = QStringLiteral("Introduzca primero el número de elementos numéricos deseado.");
    return p;
}

// True when the two counts together are below 1, for example 0 and 0.
bool PuntuacionVacia(int booleanos, int numericos) { return booleanos + numericos < 1; }

namespace {

bool EsRelleno(const QString &texto) { return texto.trimmed() == QStringLiteral("-"); }

QStringList Relleno(int columnas)
{
    QStringList fila;
    for (int c = 0; c < columnas; ++c)
        fila.append(TextoFilaRelleno);
    return fila;
}

QString Celda(const QStringList &fila, int columna)
{
    // A missing column and a cell holding "-" (ignoring blanks) both read as empty.
    const QString t = columna < fila.size() ? fila[columna] : QString();
    return EsRelleno(t) ? QString() : t;
}

ValorOpcional NumeroDeCelda(const QStringList &fila, int columna)
{
    const QString t = Celda(fila, columna);
    bool ok = false;
    const double n = InterpretarNumero(t, &ok);
    // A cell that does not parse, empty ones included, becomes a ValorOpcional built from empty
    // text rather than a number.
    return ok ? ValorOpcional::DeNumero(n) : ValorOpcional::DeTexto(QString());
}

// El enunciado de una fila contada es el que escribió el usuario, también "-", como lo devolverá
// el archivo: la fila de relleno nunca llega aquí, porque una rejilla con relleno tiene recuento 0.
QString Enunciado(const QStringList &fila) { return fila.size() > 1 ? TextoComoSeLee(fila[1]) : QString(); }

} // namespace

FilasElementos FilasDeElementos(const ListaBase1<DatosElementoPuntuacion> &elementos)
{
    FilasElementos f;
    // ListaBase1 is indexed from 1 to Tamano.
    for (int i = 1; i <= elementos.Tamano(); ++i) {
        const DatosElementoPuntuacion &e = elementos[i];
        // Any type other than pBooleana goes to the numeric grid.
        if (e.Tipo == pBooleana)
            f.Booleanos.append({QString::number(f.Booleanos.size() + 1), e.Nombre, e.ValorNo.Texto(),
                                e.ValorSi.Texto()});
        else
            f.Numericos.append({QString::number(f.Numericos.size() + 1), e.Nombre, e.Minimo.Texto(),
                                e.Maximo.Texto(), e.ValorNo.Texto(), e.ValorSi.Texto()});
    }
    // A placeholder row keeps each grid from being empty, with a row count of 0 assumed for it.
    if (f.Booleanos.isEmpty())
        f.Booleanos.append(Relleno(ColumnasBooleanos));
    if (f.Numericos.isEmpty())
        f.Numericos.append(Relleno(ColumnasNumericos));
    return f;
}

ListaBase1<DatosElementoPuntuacion> ElementosDeFilas(const QList<QStringList> &booleanos, int b,
                                                     const QList<QStringList> &numericos, int m)
{
    // Counts are clamped to the rows available, so b = 5 with 3 rows gives 3 and a negative count
    // gives 0.
    b = std::clamp(b, 0, static_cast<int>(booleanos.size()));
    m = std::clamp(m, 0, static_cast<int>(numericos.size()));
    ListaBase1<DatosElementoPuntuacion> elementos;
    // Booleans fill positions 1 to b and numerics b+1 to b+m, so a round trip through the grids
    // regroups the list with booleans first.
    elementos.Dimensionar(b + m);
    for (int i = 0; i < b; ++i) {
        DatosElementoPuntuacion &e = elementos[i + 1];
        e.Tipo = pBooleana;
        e.Nombre = Enunciado(booleanos[i]);
        e.ValorNo = NumeroDeCelda(booleanos[i], 2);
        e.ValorSi = NumeroDeCelda(booleanos[i], 3);
    }
    for (int i = 0; i < m; ++i) {
        DatosElementoPuntuacion &e = elementos[b + i + 1];
        e.Tipo = pNumerica;
        e.Nombre = Enunciado(numericos[i]);
        // Columns 2 to 5 follow the numeric headers: minimum, maximum, score of the minimum, score
        // of the maximum.
        e.Minimo = NumeroDeCelda(numericos[i], 2);
        e.Maximo = NumeroDeCelda(numericos[i], 3);
        e.ValorNo = NumeroDeCelda(numericos[i], 4);
        e.ValorSi = NumeroDeCelda(numericos[i], 5);
    }
    return elementos;
}
