/*
 * Writes and reads the value-function block of a model file as key/value lines whose keys all
 * start with "FUN_" plus an identifier. The writers emit the common fields (identifier, unit,
 * lower and upper limits with their sign words, reference minimum and maximum) and then the lines
 * for the function type. The readers look up the same keys through LectorClaves and rebuild the
 * records. Numbers read as whole millionths keep those millionths next to their text, so writing
 * them again gives back the same integer. After reading, a step function's outer limits are
 * aligned with its first and last interval. Optional sub-indicators are nested blocks keyed by
 * "O", their index and the parent identifier.
 */
#include "BloqueFuncionValor.h"

#include "platform/Codificacion.h"
#include "platform/Entorno.h"

#include <charconv>

#include <limits>

namespace {

// Líneas mínimas que ocupa en el archivo cada elemento de una lista del bloque.
constexpr int kLineasIntervalo = 5;
// An optional sub-indicator takes at least eight lines: its name plus its own nested function
// block.
constexpr int kLineasOptativo = 8;
constexpr int kLineasElemento = 1;

// Key prefix of a block. The identifier is converted to Windows-1252 so that the keys match the
// bytes stored in the file.
QByteArray Raiz(const QString &identificador)
{
    return QByteArrayLiteral("FUN_") + Codificacion::AWindows1252(identificador);
}

// An unassigned value, stored as empty text. It is used for a missing limit or extremo.
ValorOpcional Vacio() { return ValorOpcional::DeTexto(QString()); }

// Signo y número de un límite o extremo de intervalo escrito como texto. El signo sólo puede
// ser "=", "<" o ">"; un extremo sin signo (un intervalo leído sin palabra de signo) se escribe
// con la palabra vacía, que es como se volverá a leer.
void EscribirExtremo(EscritorLineas &e, QByteArrayView raiz, const char *sufijoNumero,
                     const char *sufijoSigno, const ValorOpcional &extremo, bool signoSiempre)
{
    // A missing value still writes its number key with an empty value. Interval endpoints
    // (signoSiempre) also write an empty sign key, so every interval has the same keys.
    if (extremo.NoAsignado()) {
        e.Linea(Clave(raiz) << sufijoNumero, {});
        if (signoSiempre)
            e.Linea(Clave(raiz) << sufijoSigno, {});
        return;
    }
    const QString texto = extremo.Texto();
    const QChar signo = texto.at(0);
    const bool conSigno = signo == u'=' || signo == u'<' || signo == u'>';
    qint64 leidas = 0;
    // Millionths read from the file are written back unchanged, which avoids a double round trip
    // that could move the last digit.
    if (extremo.MillonesimasLeidas(&leidas)) {
        e.Entero(Clave(raiz) << sufijoNumero, leidas);
    } else {
        bool ok = false;
        // Otherwise the text is parsed after its sign. A text that is only a sign, or one that
        // does not parse, is a type error.
        const double numero = InterpretarNumero(conSigno ? texto.mid(1) : texto, &ok);
        if (!ok || texto.size() < (conSigno ? 2 : 1))
            ErroresArchivo::Lanzar(ErroresArchivo::kTipos);
        e.Entero(Clave(raiz) << sufijoNumero, MillonesimasHaciaAbajo(numero));
    }
    // The sign goes on its own line. "=" is spelled "igual", while "<" and ">" are written as they
    // are; no sign gives an empty line.
    if (signo == u'=')
        e.Linea(Clave(raiz) << sufijoSigno, "igual");
    else if (conSigno)
        e.Linea(Clave(raiz) << sufijoSigno, signo == u'<' ? "<" : ">");
    else
        e.Linea(Clave(raiz) << sufijoSigno, {});
}

// Palabra de signo leída a su carácter. Vacía, o cualquier palabra que no sea un signo, da el
// signo por defecto (ninguno en un intervalo).
QString SignoDePalabra(QByteArrayView palabra, const QString &porDefecto)
{
    // "=" is accepted as well as "igual", so both spellings read back as the same sign.
    if (palabra == "igual" || palabra == "=")
        return QStringLiteral("=");
    if (palabra == "<" || palabra == ">")
        return QString(QLatin1Char(palabra[0]));
    return porDefecto;
}

// Texto de un número leído en millonésimas, el mismo que da TextoDeNumero: con menos de 15
// cifras, "%.15g" devuelve las cifras del entero leído, que se escriben sin convertir el real.
QString TextoDeLeido(QByteArrayView valor, double numero)
{
    qint64 n = 0;
    const QByteArrayView v = RecortarBlancos(valor);
    const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    // Only a plain integer of millionths is formatted by hand. Anything else, a nonzero value
    // under 100 millionths, or one of 10^15 or more goes to TextoDeNumero.
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || (n != 0 && (n > -100 && n < 100))
        || n <= -1000000000000000 || n >= 1000000000000000)
        return TextoDeNumero(numero);
    char bytes[32];
    char *p = bytes;
    if (n < 0)
        *p++ = '-';
    const quint64 absoluto = n < 0 ? static_cast<quint64>(-n) : static_cast<quint64>(n);
    // Integer part first, then the fraction without trailing zeros. For example, 1234500 gives "1"
    // and 234500, which becomes 2345 with four digits, so the text is "1.2345"; -2500000 gives
    // "-2.5".
    p = std::to_chars(p, bytes + sizeof bytes, absoluto / 1000000).ptr;
    quint64 fraccion = absoluto % 1000000;
    if (fraccion != 0) {
        *p++ = '.';
        int cifras = 6;
        while (fraccion % 10 == 0) {
            fraccion /= 10;
            --cifras;
        }
        // The digits are filled from right to left so that leading zeros of the fraction are kept:
        // 50000 millionths gives 5 with two digits, "05", so the text is "0.05".
        for (int i = cifras - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + fraccion % 10);
            fraccion /= 10;
        }
        p += cifras;
    }
    QString texto = QString::fromLatin1(bytes, p - bytes);
    // The decimal point is swapped for the system separator to match the text that TextoDeNumero
    // produces.
    const QChar separador = Entorno::SeparadorDecimalSistema();
    if (separador != u'.')
        texto.replace(u'.', separador);
    return texto;
}

// Un límite o extremo leído: el signo y el número como texto, con las millonésimas leídas
// cuando eran enteras.
ValorOpcional LeerExtremo(LectorClaves &l, QByteArrayView raiz, const char *sufijoNumero,
                          const char *sufijoSigno, const QString &signoPorDefecto)
{
    const Clave clave = Clave(raiz) << sufijoNumero;
    const QByteArrayView valor = l.BuscarClave(clave);
    // A missing or empty number key means the limit is unassigned, and its sign key is not read.
    if (valor.isEmpty())
        return Vacio();
    const ValorOpcional numero = RealLeido(clave, valor);
    const QString texto = TextoDeLeido(valor, numero.Numero());
    // A missing or unknown sign word takes the caller's default: "<" for the lower limit, ">" for
    // the upper limit, and none for an interval endpoint.
    const QString signo = SignoDePalabra(l.BuscarClave(Clave(raiz) << sufijoSigno), signoPorDefecto);
    qint64 leidas = 0;
    // Millionths are kept only when RealLeido reports that the value was read as an integer.
    // Otherwise only the text is kept.
    if (numero.MillonesimasLeidas(&leidas))
        return ValorOpcional::DeTextoLeido(signo + texto, leidas);
    return ValorOpcional::DeTexto(signo + texto);
}

template <typename Funcion>
void EscribirComunes(EscritorLineas &e, const QByteArray &raiz, const Funcion &f,
                     const QString &identificador)
{
    e.Texto(Clave(raiz) << "_IND", identificador);
    e.Texto(Clave(raiz) << "_UNI", f.Unidad);
    // The limits pass false, so an unassigned limit writes no sign line.
    EscribirExtremo(e, raiz, "_XMN", "_XMNS", f.LimiteInferior, false);
    EscribirExtremo(e, raiz, "_XMX", "_XMXS", f.LimiteSuperior, false);
    e.Real(Clave(raiz) << "_RMN", f.ReferenciaMinima);
    e.Real(Clave(raiz) << "_RMX", f.ReferenciaMaxima);
}

template <typename Funcion>
void LeerComunes(LectorClaves &l, const QByteArray &raiz, Funcion &f)
{
    f.Unidad = l.Texto(Clave(raiz) << "_UNI");
    // On reading, a limit without a sign word becomes "<" below and ">" above.
    f.LimiteInferior = LeerExtremo(l, raiz, "_XMN", "_XMNS", QStringLiteral("<"));
    f.LimiteSuperior = LeerExtremo(l, raiz, "_XMX", "_XMXS", QStringLiteral(">"));
    f.ReferenciaMinima = l.Real(Clave(raiz) << "_RMN");
    f.ReferenciaMaxima = l.Real(Clave(raiz) << "_RMX");
}

template <typename Funcion>
void EscribirCKP(EscritorLineas &e, const QByteArray &raiz, const Funcion &f)
{
    e.Real(Clave(raiz) << "_C", f.C);
    e.Real(Clave(raiz) << "_K", f.K);
    e.Real(Clave(raiz) << "_P", f.P);
}

template <typename Funcion>
void LeerCKP(LectorClaves &l, const QByteArray &raiz, Funcion &f)
{
    f.C = l.Real(Clave(raiz) << "_C");
    f.K = l.Real(Clave(raiz) << "_K");
    f.P = l.Real(Clave(raiz) << "_P");
}

// Una lista sin dimensionar se guarda como lista vacía: no es un error del usuario.
template <typename T>
int Elementos(const ListaBase1<T> &lista)
{
    return lista.Tamano();
}

void EscribirIntervalos(EscritorLineas &e, const QByteArray &raiz,
                        const ListaBase1<DatosIntervalo> &intervalos)
{
    const int n = Elementos(intervalos);
    // Counts are capped at 32767, the qint16 maximum, on writing as well as on reading.
    if (n > std::numeric_limits<qint16>::max())
        ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
    // The count is written first, then each interval k under "_ESC<k>": its two endpoints and its
    // value.
    e.Entero(Clave(raiz) << "_ESC_NUM", n);
    for (int k = 1; k <= n; ++k) {
        const DatosIntervalo &intervalo = intervalos[k];
        Clave base(raiz);
        base << "_ESC" << k;
        EscribirExtremo(e, base.Vista(), "_VINI", "_SINI", intervalo.Desde, true);
        EscribirExtremo(e, base.Vista(), "_VFIN", "_SFIN", intervalo.Hasta, true);
        e.Real(Clave(base) << "_VAL", intervalo.Valor);
    }
}

// Recuento de una lista del bloque: vacío, no numérico o negativo hace ilegible el bloque.
int RecuentoObligatorio(QByteArrayView valor)
{
    // The count is truncated toward zero, so "2.7" reads as 2 intervals.
    const double n = NumeroDeValor(valor);
    if (n < 0)
        ErroresArchivo::Lanzar(ErroresArchivo::kFormato);
    if (n > std::numeric_limits<qint16>::max())
        ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
    return static_cast<int>(n);
}

ValorOpcional LeerExtremoIntervalo(LectorClaves &l, const Clave &base, const char *sufijoNumero,
                                   const char *sufijoSigno)
{
    return LeerExtremo(l, base.Vista(), sufijoNumero, sufijoSigno, QString());
}

void LeerIntervalos(LectorClaves &l, const QByteArray &raiz, ListaBase1<DatosIntervalo> &intervalos)
{
    const int n = RecuentoObligatorio(l.BuscarClave(Clave(raiz) << "_ESC_NUM"));
    // Before the list is sized, the reader is given the count together with the minimum lines per
    // interval.
    l.ReservarElementos(n, kLineasIntervalo);
    intervalos.Dimensionar(n);
    for (int k = 1; k <= n; ++k) {
        DatosIntervalo &intervalo = intervalos[k];
        Clave base(raiz);
        base << "_ESC" << k;
        intervalo.Desde = LeerExtremoIntervalo(l, base, "_VINI", "_SINI");
        intervalo.Hasta = LeerExtremoIntervalo(l, base, "_VFIN", "_SFIN");
        intervalo.Valor = l.Real(Clave(base) << "_VAL");
    }
}

// Signo (sólo "=", "<" o ">") y resto numérico de un extremo.
struct Partes {
    QString signo;
    QString numero;
};

// Only the first character is checked for a sign. Text with no sign goes whole into numero.
Partes Partir(const QString &texto)
{
    if (!texto.isEmpty() && (texto[0] == u'=' || texto[0] == u'<' || texto[0] == u'>'))
        return {texto.left(1), texto.mid(1)};
    return {QString(), texto};
}

void AjustarLado(ValorOpcional &limite, const ValorOpcional &extremo, const QChar signoIncluye,
                 const QChar signoExcluye, const QChar signoAbierto, const QString &signoLimite)
{
    // Nothing changes unless both the limit and the matching extremo have a value.
    if (limite.NoAsignado() || extremo.NoAsignado())
        return;
    const Partes propio = Partir(limite.Texto());
    const Partes otro = Partir(extremo.Texto());
    bool ok = false;
    const double numero = InterpretarNumero(otro.numero, &ok);
    if (!ok)
        ErroresArchivo::Lanzar(ErroresArchivo::kTipos);
    // The number is rewritten through TextoDeNumero, so it takes that format whatever spelling the
    // extremo had.
    const QString texto = TextoDeNumero(numero);
    // El límite toma el número del extremo, y con él sus millonésimas si se leyeron.
    qint64 leidas = 0;
    const bool leido = extremo.MillonesimasLeidas(&leidas);
    const auto con = [&](const QString &signo) {
        return leido ? ValorOpcional::DeTextoLeido(signo + texto, leidas) : ValorOpcional::DeTexto(signo + texto);
    };
    // For the lower side, a first "Desde" of "=5" makes the limit "<5", ">5" makes it "=5", "<5"
    // clears it, and "5" with no sign keeps the limit's own sign with 5. The upper side mirrors
    // this with "Hasta": "=10" gives ">10" and "<10" gives "=10".
    if (otro.signo == signoIncluye)
        limite = con(signoLimite);
    else if (otro.signo == signoExcluye)
        limite = con(QStringLiteral("="));
    else if (otro.signo == signoAbierto)
        limite = Vacio();
    else
        limite = con(propio.signo);
}

template <typename Funcion>
void Ajustar(Funcion &f)
{
    // With no intervals the limits are left as read.
    const int n = f.Intervalos.Tamano();
    if (n < 1)
        return;
    // The lower limit follows the first interval's start and the upper limit follows the last
    // interval's end. When there is one interval, both come from it.
    AjustarLado(f.LimiteInferior, f.Intervalos[1].Desde, u'=', u'>', u'<', QStringLiteral("<"));
    AjustarLado(f.LimiteSuperior, f.Intervalos[n].Hasta, u'=', u'<', u'>', QStringLiteral(">"));
}

// Escribe el tipo y sus datos cuando es uno de los tres que comparten la función de un
// indicador y la de un subindicador optativo; devuelve false si el tipo es otro.
template <typename Funcion>
bool EscribirTipoBasico(EscritorLineas &e, const QByteArray &raiz, const Funcion &f)
{
    // fNinguna is written as "ninguna". The readers treat any unrecognised type word as fNinguna,
    // so it reads back the same.
    switch (f.Tipo) {
    case fNinguna:
        e.Linea(Clave(raiz) << "_TIP", "ninguna");
        return true;
    case fContinua:
        e.Linea(Clave(raiz) << "_TIP", "fContinua");
        EscribirCKP(e, raiz, f);
        return true;
    case fEscalon:
        e.Linea(Clave(raiz) << "_TIP", "fEscalon");
        EscribirIntervalos(e, raiz, f.Intervalos);
        return true;
    default:
        return false;
    }
}

// Lee los datos de los dos tipos con datos que comparten la función de un indicador y la de
// un subindicador optativo; devuelve false si la palabra del tipo es otra.
template <typename Funcion>
bool LeerTipoBasico(LectorClaves &l, const QByteArray &raiz, QByteArrayView tipo, Funcion &f)
{
    // fNinguna is not matched here; each caller sets it itself when this returns false.
    if (tipo == "fContinua") {
        f.Tipo = fContinua;
        LeerCKP(l, raiz, f);
        return true;
    }
    if (tipo == "fEscalon") {
        f.Tipo = fEscalon;
        LeerIntervalos(l, raiz, f.Intervalos);
        // The limits are aligned only after all intervals have been read, because the last
        // interval is needed.
        Ajustar(f);
        return true;
    }
    return false;
}

} // namespace

// For example, k = 2 with parent "A1" gives "O2A1". This is also the key root of that
// sub-indicator's block.
QString IdentificadorOptativo(int k, const QString &identificadorPadre)
{
    return QStringLiteral("O") + QString::number(k) + identificadorPadre;
}

void AjustarLimitesEscalon(DatosFuncionValor &funcion) { Ajustar(funcion); }
void AjustarLimitesEscalonOptativa(DatosFuncionOptativa &funcion) { Ajustar(funcion); }

void EscribirFuncionOptativa(EscritorLineas &e, const DatosFuncionOptativa &f,
                             const QString &identificador)
{
    // Errors thrown while this block is written are reported with the FuncionOptativa scope.
    ConAmbito(ErrorArchivo::Ambito::FuncionOptativa, [&] {
        const QByteArray raiz = Raiz(identificador);
        EscribirComunes(e, raiz, f, identificador);
        // A type other than the three basic ones writes no "_TIP" line, and on reading this comes
        // back as fNinguna.
        EscribirTipoBasico(e, raiz, f);
    });
}

void LeerFuncionOptativa(LectorClaves &l, DatosFuncionOptativa &f)
{
    // Todas las claves del bloque se forman con el identificador que puso quien llama,
    // aunque la línea "_IND" lo sustituya; sin esa línea, se queda el de quien llama.
    const QByteArray raiz = Raiz(f.Identificador);
    // An empty "_IND" value keeps the caller's identifier.
    const QString leido = l.Texto(Clave(raiz) << "_IND");
    if (!leido.isEmpty())
        f.Identificador = leido;
    LeerComunes(l, raiz, f);
    const QByteArrayView tipo = l.BuscarClave(Clave(raiz) << "_TIP");
    if (!LeerTipoBasico(l, raiz, tipo, f))
        f.Tipo = fNinguna;
}

void EscribirFuncionValor(EscritorLineas &e, const DatosFuncionValor &f, const QString &identificador)
{
    ConAmbito(ErrorArchivo::Ambito::FuncionValor, [&] {
        // Only the top-level function writes a section header. Optional sub-blocks follow directly
        // under their parent's keys.
        e.Cabecera("FUNCION VALOR ", identificador, {});
        const QByteArray raiz = Raiz(identificador);
        EscribirComunes(e, raiz, f, identificador);
        if (EscribirTipoBasico(e, raiz, f))
            return;
        switch (f.Tipo) {
        case fOptativos: {
            e.Linea(Clave(raiz) << "_TIP", "fOptativos");
            const int n = NumeroOptativos(f);
            if (n > std::numeric_limits<qint16>::max())
                ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
            e.Entero(Clave(raiz) << "_OPT_NUM", n);
            // The number of selectable items is written as given; it is not checked against the
            // count.
            e.Entero(Clave(raiz) << "_OPT_SEL", f.NumSeleccionables);
            for (int k = 1; k <= n; ++k) {
                const DatosIndicadorOptativo &optativo = f.Optativos[k];
                e.Texto(Clave(raiz) << "_OPT" << k << "_NOM", optativo.Nombre);
                // Each sub-block is keyed by the parent identifier passed to this call, not by
                // f.Identificador. The reader rebuilds that same key from its own caller's
                // identifier.
                EscribirFuncionOptativa(e, optativo.Funcion, IdentificadorOptativo(k, identificador));
            }
            break;
        }
        case fPuntuacion: {
            e.Linea(Clave(raiz) << "_TIP", "fPuntuacion");
            EscribirCKP(e, raiz, f);
            const int n = Elementos(f.Elementos);
            if (n > std::numeric_limits<qint16>::max())
                ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
            e.Entero(Clave(raiz) << "_PTN_NUM", n);
            for (int k = 1; k <= n; ++k) {
                const DatosElementoPuntuacion &elemento = f.Elementos[k];
                Clave base(raiz);
                base << "_PTN" << k;
                e.Texto(Clave(base) << "_NOM", elemento.Nombre);
                // An element of any other type writes only its name.
                if (elemento.Tipo == pBooleana) {
                    e.Linea(Clave(base) << "_TIP", "pBooleana");
                    e.Puntuacion(Clave(base) << "_VLN", elemento.ValorNo);
                    e.Puntuacion(Clave(base) << "_VLS", elemento.ValorSi);
                } else if (elemento.Tipo == pNumerica) {
                    e.Linea(Clave(base) << "_TIP", "pNumerica");
                    e.Puntuacion(Clave(base) << "_MIN", elemento.Minimo);
                    e.Puntuacion(Clave(base) << "_MAX", elemento.Maximo);
                    e.Puntuacion(Clave(base) << "_VLN", elemento.ValorNo);
                    e.Puntuacion(Clave(base) << "_VLS", elemento.ValorSi);
                }
            }
            break;
        }
        default:
            break;
        }
    });
}

void LeerFuncionValor(LectorClaves &l, DatosFuncionValor &f)
{
    // Como en los optativos: las claves llevan el identificador de quien llama (el código del
    // indicador, o vacío en una plantilla), también cuando falta la línea "_IND".
    const QString propio = f.Identificador;
    // The caller's identifier is saved before "_IND" can replace it, because the optional
    // sub-blocks were keyed with the writer's identifier.
    const QByteArray raiz = Raiz(propio);
    const QString leido = l.Texto(Clave(raiz) << "_IND");
    if (!leido.isEmpty())
        f.Identificador = leido;
    LeerComunes(l, raiz, f);
    const QByteArrayView tipo = l.BuscarClave(Clave(raiz) << "_TIP");
    if (LeerTipoBasico(l, raiz, tipo, f))
        return;
    if (tipo == "fOptativos") {
        f.Tipo = fOptativos;
        const int n = RecuentoObligatorio(l.BuscarClave(Clave(raiz) << "_OPT_NUM"));
        l.ReservarElementos(n, kLineasOptativo);
        f.Optativos.Dimensionar(n);
        // Parsed with Entero16DeValor, so this value is limited to the 16-bit range like the
        // counts.
        f.NumSeleccionables = Entero16DeValor(l.BuscarClave(Clave(raiz) << "_OPT_SEL"));
        for (int k = 1; k <= n; ++k) {
            DatosIndicadorOptativo &optativo = f.Optativos[k];
            optativo.Nombre = l.Texto(Clave(raiz) << "_OPT" << k << "_NOM");
            // Each sub-function is reset before use so that no data is left over from an earlier
            // content of the list. Its identifier must be set before LeerFuncionOptativa builds
            // its keys.
            optativo.Funcion = DatosFuncionOptativa();
            optativo.Funcion.Identificador = IdentificadorOptativo(k, propio);
            LeerFuncionOptativa(l, optativo.Funcion);
        }
    } else if (tipo == "fPuntuacion") {
        f.Tipo = fPuntuacion;
        LeerCKP(l, raiz, f);
        const QByteArrayView valor = l.BuscarClave(Clave(raiz) << "_PTN_NUM");
        // Unlike the other lists, a missing, zero or negative element count is not an error. The
        // function returns without sizing Elementos.
        if (valor.isEmpty())
            return;
        const double cuenta = NumeroDeValor(valor);
        if (cuenta < 1)
            return;
        if (cuenta > std::numeric_limits<qint16>::max())
            ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
        // Truncated toward zero, as in RecuentoObligatorio.
        const int n = static_cast<int>(cuenta);
        l.ReservarElementos(n, kLineasElemento);
        f.Elementos.Dimensionar(n);
        for (int k = 1; k <= n; ++k) {
            DatosElementoPuntuacion &elemento = f.Elementos[k];
            Clave base(raiz);
            base << "_PTN" << k;
            elemento.Nombre = l.Texto(Clave(base) << "_NOM");
            // Any type word other than "pBooleana", including an empty one, is read as pNumerica
            // with a minimum and a maximum.
            if (l.BuscarClave(Clave(base) << "_TIP") == "pBooleana") {
                elemento.Tipo = pBooleana;
            } else {
                elemento.Tipo = pNumerica;
                elemento.Minimo = l.Puntuacion(Clave(base) << "_MIN");
                elemento.Maximo = l.Puntuacion(Clave(base) << "_MAX");
            }
            elemento.ValorNo = l.Puntuacion(Clave(base) << "_VLN");
            elemento.ValorSi = l.Puntuacion(Clave(base) << "_VLS");
        }
    } else {
        f.Tipo = fNinguna;
    }
}
