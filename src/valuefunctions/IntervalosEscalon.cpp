#include "IntervalosEscalon.h"

#include "TitulosFuncionValor.h"

#include "model/Lineas.h"
#include "model/ValorOpcional.h"

namespace {

// El número de un extremo en el formato general; si el resto no es un número, tal cual.
QString NumeroDeExtremo(const QString &texto)
{
    const QString resto = texto.mid(1);
    bool ok = false;
    const double n = InterpretarNumero(resto, &ok);
    return ok ? TextoDeNumero(n) : resto;
}

bool EsRelleno(const QString &texto) { return texto.trimmed() == QStringLiteral("-"); }

} // namespace

QList<CeldasIntervalo> CeldasDeIntervalos(const ListaBase1<DatosIntervalo> &intervalos)
{
    QList<CeldasIntervalo> filas;
    for (int i = 1; i <= intervalos.Tamano(); ++i) {
        const DatosIntervalo &d = intervalos[i];
        filas.append({d.Desde.Texto(), d.Hasta.Texto(), d.Valor.Texto()});
    }
    return filas;
}

std::optional<Extremo> LeerExtremo(const QString &texto)
{
    if (texto.isEmpty() || EsRelleno(texto))
        return std::nullopt;
    const QChar signo = texto.at(0);
    if (signo != u'=' && signo != u'<' && signo != u'>')
        return std::nullopt;
    bool ok = false;
    const double n = InterpretarNumero(texto.mid(1), &ok);
    // Un extremo que el archivo no puede guardar no es un extremo.
    if (!ok || !RealGuardable(n))
        return std::nullopt;
    return Extremo{signo, n};
}

bool SignosConsecutivos(QChar signoHasta, QChar signoDesde)
{
    return (signoHasta == u'<' && signoDesde == u'=') || (signoHasta == u'=' && signoDesde == u'>');
}

QString FormatearIntervalo(const QString &desde, const QString &hasta)
{
    QString texto;
    if (desde.isEmpty())
        texto = QStringLiteral("(?,");
    else
        texto = (desde.at(0) == u'=' ? QStringLiteral("[") : QStringLiteral("("))
                + NumeroDeExtremo(desde) + QStringLiteral(",");
    if (hasta.isEmpty())
        texto += QStringLiteral("?)");
    else
        texto += NumeroDeExtremo(hasta) + (hasta.at(0) == u'=' ? QStringLiteral("]") : QStringLiteral(")"));
    return texto;
}

ListasReferencia ListasPuntosReferencia(const QList<CeldasIntervalo> &filas)
{
    ListasReferencia listas;
    for (const CeldasIntervalo &fila : filas) {
        bool ok = false;
        const double valor = InterpretarNumero(fila.Valor, &ok);
        if (!ok || EsRelleno(fila.Valor))
            continue;
        if (valor == 0.0)
            listas.Minima += FormatearIntervalo(fila.Desde, fila.Hasta);
        else if (valor == 1.0)
            listas.Maxima += FormatearIntervalo(fila.Desde, fila.Hasta);
    }
    return listas;
}

bool ErrorMinMax(const QList<CeldasIntervalo> &filas)
{
    double menor = 1.0;
    double mayor = 0.0;
    for (const CeldasIntervalo &fila : filas) {
        bool ok = false;
        const double valor = InterpretarNumero(fila.Valor, &ok);
        if (!ok)
            continue;
        if (valor < menor)
            menor = valor;
        if (valor > mayor)
            mayor = valor;
    }
    return !(menor == 0.0 && mayor == 1.0);
}

Mensajes::Peticion MensajeErrorMinMax()
{
    Mensajes::Peticion p;
    p.titulo = TitulosFuncionValor::OrvexError;
    p.texto = QStringLiteral("La función escalón debe de tener al menos un mínimo en 0 y un máximo en 1");
    p.icono = Mensajes::Icono::Critico;
    return p;
}

Mensajes::Peticion MensajeValorRFueraDeRango()
{
    Mensajes::Peticion p;
    p.titulo = TitulosFuncionValor::Error;
    p.texto = QStringLiteral("El valor de la función R(x) debe de estar comprendido entre 0 y 1.");
    p.icono = Mensajes::Icono::Ninguno;
    return p;
}

Mensajes::Peticion MensajeValorRNoNumerico()
{
    Mensajes::Peticion p;
    p.titulo = TitulosFuncionValor::Error;
    p.texto = QStringLiteral("Debe introducir un valor numérico.");
    p.icono = Mensajes::Icono::Critico;
    return p;
}

AccionRecuento DecidirRecuento(int n, int filasDatos, bool confirmar)
{
    if (n < filasDatos)
        return confirmar ? AccionRecuento::Preguntar : AccionRecuento::Recortar;
    return AccionRecuento::Ampliar;
}

bool AplicarRecuento(QList<QStringList> &filas, int n, int columnas)
{
    if (n < 0)
        n = 0;
    if (n > MaximoRecuento)
        n = MaximoRecuento;
    auto filaVacia = [columnas](int numero) {
        QStringList fila;
        fila.append(QString::number(numero));
        for (int c = 1; c < columnas; ++c)
            fila.append(QString());
        return fila;
    };
    if (n < filas.size()) {
        filas.resize(n);
        if (n == 0) {
            QStringList relleno;
            for (int c = 0; c < columnas; ++c)
                relleno.append(TextoFilaRelleno);
            filas.append(relleno);
            return false;
        }
        return true;
    }
    if (!filas.isEmpty() && !filas.first().isEmpty() && EsRelleno(filas.first().first())) {
        filas.removeFirst();
        filas.prepend(filaVacia(1));
        return true;
    }
    while (filas.size() < n)
        filas.append(filaVacia(static_cast<int>(filas.size()) + 1));
    for (qsizetype i = 0; i < filas.size(); ++i) {
        if (filas[i].isEmpty())
            filas[i] = filaVacia(static_cast<int>(i) + 1);
        else
            filas[i][0] = QString::number(i + 1);
    }
    return true;
}

QString TextoConfirmarReduccion()
{
    return QStringLiteral("¿Está seguro que quiere reducir el número de intervalos?  Los datos "
                          "correspondientes a los últimos se perderán.");
}

namespace {

// Punto de un intervalo que tiene un valor extremo, tomado del lado `haciaInicio` (su "Desde") o
// del otro (su "Hasta"). Si el intervalo es el primero o el último de la rejilla y ese lado es el
// del extremo del recorrido, el punto es ese extremo, tenga el signo que tenga: así quedan las
// funciones monótonas. Si no, el intervalo está dentro y el punto tiene que pertenecerle: el
// extremo de ese lado si es cerrado ("="), si no el otro si lo es, y si los dos son abiertos el
// centro del intervalo.
std::optional<double> PuntoDeIntervalo(const QList<CeldasIntervalo> &filas, qsizetype i, bool haciaInicio)
{
    const std::optional<Extremo> desde = LeerExtremo(filas[i].Desde);
    const std::optional<Extremo> hasta = LeerExtremo(filas[i].Hasta);
    const std::optional<Extremo> &propio = haciaInicio ? desde : hasta;
    const std::optional<Extremo> &otro = haciaInicio ? hasta : desde;
    const bool exterior = haciaInicio ? i == 0 : i == filas.size() - 1;
    if (exterior || (propio && propio->Signo == u'='))
        return propio ? std::optional<double>(propio->Numero) : std::nullopt;
    if (otro && otro->Signo == u'=')
        return otro->Numero;
    if (desde && hasta)
        return (desde->Numero + hasta->Numero) / 2.0;
    return std::nullopt;
}

} // namespace

std::optional<PuntosSatisfaccion> PuntosDeEscalones(const QList<CeldasIntervalo> &filas)
{
    if (filas.isEmpty())
        return std::nullopt;
    const std::optional<Extremo> inicio = LeerExtremo(filas.first().Desde);
    const std::optional<Extremo> fin = LeerExtremo(filas.last().Hasta);
    if (!inicio || !fin || inicio->Numero == fin->Numero)
        return std::nullopt;

    // Intervalos con el menor y con el mayor valor R(x), primero y último de cada uno.
    qsizetype primerMenor = -1, ultimoMenor = -1, primerMayor = -1, ultimoMayor = -1;
    double menor = 0.0;
    double mayor = 0.0;
    for (qsizetype i = 0; i < filas.size(); ++i) {
        bool ok = false;
        const double v = InterpretarNumero(filas[i].Valor, &ok);
        if (!ok)
            continue;
        if (primerMenor < 0 || v < menor) {
            menor = v;
            primerMenor = i;
        }
        if (v == menor)
            ultimoMenor = i;
        if (primerMayor < 0 || v > mayor) {
            mayor = v;
            primerMayor = i;
        }
        if (v == mayor)
            ultimoMayor = i;
    }
    if (primerMenor >= 0 && menor < mayor) {
        // Sube si llega a su menor valor antes que al mayor: la mínima sale del primer intervalo
        // con el menor valor, por su inicio, y la máxima del último con el mayor, por su final.
        // Si baja, al revés: la mínima del último con el menor, por su final, y la máxima del
        // primero con el mayor, por su inicio.
        const bool sube = primerMenor < primerMayor;
        const std::optional<double> minima =
            PuntoDeIntervalo(filas, sube ? primerMenor : ultimoMenor, sube);
        const std::optional<double> maxima =
            PuntoDeIntervalo(filas, sube ? ultimoMayor : primerMayor, !sube);
        if (!minima || !maxima || *minima == *maxima)
            return std::nullopt;
        return PuntosSatisfaccion{*minima, *maxima};
    }

    // Sin dos valores distintos todavía, se decide por los extremos del recorrido: el lado cuyo
    // intervalo vale 0, o el contrario del que vale 1, es el de mínima; si no, creciente.
    bool okPrimero = false;
    bool okUltimo = false;
    const double primero = InterpretarNumero(filas.first().Valor, &okPrimero);
    const double ultimo = InterpretarNumero(filas.last().Valor, &okUltimo);
    bool baja = false;
    if (okPrimero && primero == 0.0)
        baja = false;
    else if (okUltimo && ultimo == 0.0)
        baja = true;
    else if (okPrimero && primero == 1.0)
        baja = true;
    if (baja)
        return PuntosSatisfaccion{fin->Numero, inicio->Numero};
    return PuntosSatisfaccion{inicio->Numero, fin->Numero};
}
