/*
 * Reads and writes the keyed "clave = valor" line format of the model files and turns its values
 * into text and numbers. TextoLineas keeps a whole file in one buffer, with an offset and a length
 * for each non-empty line. LectorClaves looks up keys in those lines and moves its position past
 * each hit; once a byte budget runs out, it switches from raw substring scans to a sorted key
 * index. EscritorLineas builds lines in its own buffer, escaping any value byte that would encrypt
 * to CR and encrypting each line in place as it ends. Numbers are stored as integer millionths,
 * and failures are thrown as ErrorArchivo with text from Descripcion.
 */
#include "Lineas.h"

#include "Cifrado.h"

#include "platform/Codificacion.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string.h>
#include <algorithm>
#include <string_view>

namespace ErroresArchivo {

void Lanzar(int numero)
{
    throw ErrorArchivo{numero, Descripcion(numero)};
}

void LanzarValor(QByteArrayView clave)
{
    // Keeps the key with the error, so the failing line can be named.
    throw ErrorArchivo{kTipos, Descripcion(kTipos), ErrorArchivo::Ambito::Ninguno, clave.toByteArray()};
}

void LanzarSinCodigo(const QString &texto)
{
    throw ErrorArchivo{kCaracterSinCodigo, Codificacion::DescripcionSinCodigo(texto)};
}

QString Descripcion(int numero)
{
    // Numbers outside the listed constants fall through to a generic application error.
    switch (numero) {
    case kCaracterSinCodigo:
        return QStringLiteral("Llamada a procedimiento o argumento no válidos");
    case kDesbordamiento:
        return QStringLiteral("Desbordamiento");
    case kMemoria:
        return QStringLiteral("Memoria insuficiente");
    case kSubindice:
        return QStringLiteral("Subíndice fuera del intervalo");
    case kTipos:
        return QStringLiteral("No coinciden los tipos");
    case kNoEncontrado:
        return QStringLiteral("No se ha encontrado el archivo");
    case kEntradaSalida:
        return QStringLiteral("Error de E/S en el dispositivo");
    case kDiscoLleno:
        return QStringLiteral("Disco lleno");
    case kPermiso:
        return QStringLiteral("Permiso denegado");
    case kFinDeArchivo:
        return QStringLiteral("La entrada sobrepasa el final del archivo");
    case kAcceso:
        return QStringLiteral("Error de acceso a la ruta o al archivo");
    case kFormato:
        return QStringLiteral("Fichero no válido o formato de datos incorrecto");
    default:
        return QStringLiteral("Error de aplicación");
    }
}

} // namespace ErroresArchivo

namespace {

std::string_view Sv(QByteArrayView v) { return std::string_view(v.data(), static_cast<size_t>(v.size())); }

bool Contiene(QByteArrayView linea, QByteArrayView clave)
{
    // Matches anywhere in the line, values included, so a key also matches inside a longer key or
    // a value, e.g. "AB" in "XAB = 1".
    return Sv(linea).find(Sv(clave)) != std::string_view::npos;
}

} // namespace

QByteArrayView ClaveDeLinea(QByteArrayView linea)
{
    // Relies on the " = " layout from EscritorLineas::Inicio, where the key ends one byte before
    // '='. Example: "ab = 5" has '=' at 3 and gives "ab". A '=' at position 0 or 1, or no '=' at
    // all, gives an empty key.
    const qsizetype igual = linea.indexOf('=');
    if (igual < 2)
        return {};
    return linea.first(igual - 1);
}

QByteArrayView ValorDeLinea(QByteArrayView linea)
{
    // Skips '=' and the byte after it, which is the space or the escape mark. Example: "ab = 5"
    // gives "5"; a line ending at '=' gives an empty view.
    const qsizetype igual = linea.indexOf('=');
    if (igual < 0 || igual + 2 > linea.size())
        return {};
    return linea.sliced(igual + 2);
}

QByteArrayView RecortarBlancos(QByteArrayView texto)
{
    // Only spaces are trimmed; tabs stay.
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto[inicio] == ' ')
        ++inicio;
    while (fin > inicio && texto[fin - 1] == ' ')
        --fin;
    return texto.sliced(inicio, fin - inicio);
}

QString TextoComoSeLee(const QString &texto)
{
    // Matches what a text becomes after a write and a read: the writer drops U+0000 and the reader
    // trims spaces around the value.
    QString t = texto;
    t.remove(QChar(u'\0'));
    qsizetype inicio = 0;
    qsizetype fin = t.size();
    while (inicio < fin && t.at(inicio) == u' ')
        ++inicio;
    while (fin > inicio && t.at(fin - 1) == u' ')
        --fin;
    return t.sliced(inicio, fin - inicio);
}

QString TextoDeBytes(QByteArrayView bytes)
{
    // Fuera de 0x80-0x9F la página Windows-1252 coincide con Latin-1, que se convierte sin copias intermedias.
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // A single byte in 0x80-0x9F sends the whole value through the Windows-1252 conversion,
        // which maps those codes to other characters.
        if (u >= 0x80 && u < 0xA0)
            return Codificacion::DesdeWindows1252(bytes.toByteArray());
    }
    return QString::fromLatin1(bytes);
}

namespace {

int ValorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

QByteArray DesescaparBytes(QByteArrayView valor)
{
    QByteArray salida;
    salida.reserve(valor.size());
    const qsizetype n = valor.size();
    // Undoes EscritorLineas::AnadirEscapado: "\\", "\r", "\n" and "\xHH" each become one byte. Any
    // other backslash, or a "\x" without two hex digits, is copied as it is. Example: "a\x0Db"
    // gives 'a', CR, 'b'.
    for (qsizetype i = 0; i < n; ++i) {
        const char c = valor[i];
        if (c == '\\' && i + 1 < n) {
            const char s = valor[i + 1];
            if (s == '\\' || s == 'r' || s == 'n') {
                salida.append(s == 'r' ? '\r' : s == 'n' ? '\n' : '\\');
                ++i;
                continue;
            }
            // i + 3 < n ensures both hex digits exist before they are read.
            if (s == 'x' && i + 3 < n) {
                const int alto = ValorHex(valor[i + 2]);
                const int bajo = ValorHex(valor[i + 3]);
                if (alto >= 0 && bajo >= 0) {
                    // Un "\x00" no da el código 0, que no forma parte del formato.
                    if (alto != 0 || bajo != 0)
                        salida.append(static_cast<char>(alto * 16 + bajo));
                    i += 3;
                    continue;
                }
            }
        }
        salida.append(c);
    }
    return salida;
}

Clave &Clave::operator<<(qint64 numero)
{
    // 24 bytes hold any qint64 in decimal (at most 20 characters, sign included), so to_chars
    // cannot run out of room.
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, numero);
    m_bytes.append(buffer, r.ptr - buffer);
    return *this;
}

// ---------------------------------------------------------------------------------------------
// TextoLineas

TextoLineas TextoLineas::DePlano(QByteArray datos)
{
    // Spans store quint32 offsets, so a larger buffer is rejected.
    if (datos.size() > std::numeric_limits<quint32>::max())
        ErroresArchivo::Lanzar(ErroresArchivo::kFormato);
    TextoLineas t;
    t.m_datos = std::move(datos);
    // El código 0 no forma parte del formato: cifrado no volvería como 0, así que se quita.
    t.m_datos.removeIf([](char c) { return c == '\0'; });
    // Runs after the NULs are removed, so the spans point into the final buffer. Blank lines get
    // no span, as in decrypted files.
    RecorrerLineas(t.m_datos, [&t](qsizetype inicio, qsizetype largo) {
        if (largo > 0)
            t.m_lineas.push_back({static_cast<quint32>(inicio), static_cast<quint32>(largo)});
    });
    // Un CR final es el principio del fin de la última línea; cualquier otro byte, un corte.
    t.m_ultimaCortada = !t.m_datos.isEmpty() && !t.m_datos.endsWith('\n') && !t.m_datos.endsWith('\r');
    return t;
}

void TextoLineas::AnadirLinea(QByteArrayView linea)
{
    const qsizetype inicio = m_datos.size();
    m_datos.append(linea.data(), linea.size());
    // The '\n' keeps added lines apart in Datos(), so raw searches cannot match across them; an
    // empty line gets no span, as when reading.
    m_datos.append('\n');
    if (!linea.isEmpty())
        m_lineas.push_back({static_cast<quint32>(inicio), static_cast<quint32>(linea.size())});
}

int TextoLineas::LineaDelByte(qsizetype posicion) const
{
    // Spans are in buffer order, so upper_bound finds the first span starting after the position,
    // and the one before it holds the position. Example: with spans starting at 0 and 6, position
    // 7 gives 1. A position before the first span gives -1.
    const auto it = std::upper_bound(m_lineas.begin(), m_lineas.end(), posicion,
                                     [](qsizetype p, const Tramo &t) { return p < static_cast<qsizetype>(t.inicio); });
    return static_cast<int>(it - m_lineas.begin()) - 1;
}

// ---------------------------------------------------------------------------------------------
// Índice de claves exactas: las claves de todas las líneas, ordenadas por clave y por línea.

class IndiceClaves {
public:
    // Keys are views into the text's buffer, so the index must not outlive that TextoLineas.
    explicit IndiceClaves(const TextoLineas &texto)
    {
        const int n = texto.Cantidad();
        m_siguienteConClave.resize(static_cast<size_t>(n) + 1);
        m_siguienteConClave[static_cast<size_t>(n)] = n;
        // Walking backwards lets each slot of m_siguienteConClave copy the next slot when its line
        // has no key; slot n holds the sentinel n.
        for (int i = n - 1; i >= 0; --i) {
            const QByteArrayView clave = ClaveDeLinea(texto.Linea(i));
            if (!clave.isEmpty())
                m_entradas.push_back({clave, i});
            m_siguienteConClave[static_cast<size_t>(i)] =
                clave.isEmpty() ? m_siguienteConClave[static_cast<size_t>(i) + 1] : i;
        }
        // Sorting by key, then by line, lets Primera find with one lower_bound the first line at
        // or after a given one that has the key.
        std::sort(m_entradas.begin(), m_entradas.end(), Menor);
    }

    // Primera línea desde "desde" cuya clave es exactamente esa, o -1.
    int Primera(QByteArrayView clave, int desde) const
    {
        const Entrada buscada{clave, desde};
        const auto it = std::lower_bound(m_entradas.begin(), m_entradas.end(), buscada, Menor);
        // Example: with entries ("A",2), ("A",9), ("B",4), Primera("A",5) lands on ("A",9) and
        // gives 9, while Primera("A",10) lands on ("B",4) and gives -1.
        return it != m_entradas.end() && it->clave == clave ? it->linea : -1;
    }
    // Primera línea con clave desde "desde", o el número de líneas si no hay ninguna.
    int SiguienteConClave(int desde) const { return m_siguienteConClave[static_cast<size_t>(desde)]; }

private:
    struct Entrada {
        QByteArrayView clave;
        int linea;
    };
    static bool Menor(const Entrada &a, const Entrada &b)
    {
        const int c = a.clave.compare(b.clave);
        return c != 0 ? c < 0 : a.linea < b.linea;
    }
    std::vector<Entrada> m_entradas;
    std::vector<int> m_siguienteConClave;
};

// ---------------------------------------------------------------------------------------------
// LectorClaves

namespace {

// Pasadas completas por el texto que pueden costar las búsquedas de una lectura.
constexpr qint64 kPasadasRecorriendo = 4;
// Together with kPasadasRecorriendo, sets how many bytes may be scanned by substring before
// lookups switch to the key index: four times the text size plus 1 MiB.
constexpr qint64 kRecorridoMinimo = 1 << 20;

const char *Buscar(const char *desde, const char *hasta, QByteArrayView clave)
{
    // A range shorter than the key cannot hold it; this also keeps a negative range from reaching
    // memmem.
    if (hasta - desde < clave.size())
        return nullptr;
    return static_cast<const char *>(memmem(desde, static_cast<size_t>(hasta - desde), clave.data(),
                                            static_cast<size_t>(clave.size())));
}

} // namespace

// m_presupuesto starts at the line count and caps what ReservarElementos can grant; m_recorrido is
// the scan budget in bytes.
LectorClaves::LectorClaves(const TextoLineas &texto)
    : m_texto(texto), m_presupuesto(texto.Cantidad()),
      m_recorrido(kPasadasRecorriendo * texto.Datos().size() + kRecorridoMinimo)
{
}

LectorClaves::~LectorClaves() = default;

// La búsqueda tal cual: por subcadena en cada línea, hacia delante y luego desde el principio.
int LectorClaves::BuscarRecorriendo(QByteArrayView clave, int inicio)
{
    const int total = m_texto.Cantidad();
    const QByteArrayView primera = m_texto.Linea(inicio);
    // Every scanned byte, plus one for each line break, is charged to m_recorrido, so repeated
    // scans use up the budget and later lookups move to BuscarEnIndice.
    m_recorrido -= primera.size() + 1;
    if (Contiene(primera, clave))
        return inicio;
    const char *base = m_texto.Datos().constData();
    const char *fin = base + m_texto.Datos().size();
    if (inicio + 1 < total) {
        const char *desde = base + m_texto.Inicio(inicio + 1);
        // Searches the raw buffer from the next line to the end; a key without CR or LF cannot
        // match across a line break.
        const char *hallado = Buscar(desde, fin, clave);
        m_recorrido -= (hallado ? hallado : fin) - desde;
        if (hallado)
            return m_texto.LineaDelByte(hallado - base);
    }
    // Vuelta desde el principio hasta la línea que contiene la primera clave vista.
    int conClave = inicio;
    QByteArrayView primeraClave;
    // The wrap-around finds the first line from inicio that has a key, then the first place that
    // key appears in the file; only lines up to that place are searched from the start.
    for (; conClave < total; ++conClave) {
        const QByteArrayView linea = m_texto.Linea(conClave);
        m_recorrido -= linea.size() + 1;
        primeraClave = ClaveDeLinea(linea);
        if (!primeraClave.isEmpty())
            break;
    }
    if (primeraClave.isEmpty())
        return Contiene(m_texto.Linea(0), clave) ? 0 : -1;
    const char *tope = Buscar(base, fin, primeraClave);
    m_recorrido -= (tope ? tope : fin) - base;
    if (!tope)
        return -1;
    const int lineaTope = m_texto.LineaDelByte(tope - base);
    const QByteArrayView ultima = m_texto.Linea(lineaTope);
    const char *hallado = Buscar(base, ultima.data() + ultima.size(), clave);
    return hallado ? m_texto.LineaDelByte(hallado - base) : -1;
}

// La misma búsqueda sobre las claves exactas de las líneas.
int LectorClaves::BuscarEnIndice(QByteArrayView clave, int inicio)
{
    // Built once, on the first lookup after the scan budget is spent, and kept for the reader's
    // life.
    if (!m_indice)
        m_indice = std::make_unique<IndiceClaves>(m_texto);
    const int adelante = m_indice->Primera(clave, inicio);
    if (adelante >= 0)
        return adelante;
    const int conClave = m_indice->SiguienteConClave(inicio);
    if (conClave >= m_texto.Cantidad())
        return ClaveDeLinea(m_texto.Linea(0)) == clave ? 0 : -1;
    const int tope = m_indice->Primera(ClaveDeLinea(m_texto.Linea(conClave)), 0);
    const int atras = m_indice->Primera(clave, 0);
    return atras >= 0 && atras <= tope ? atras : -1;
}

QByteArrayView LectorClaves::BuscarClave(QByteArrayView clave)
{
    // Cleared first, so a failed lookup never reports the escape flag of an earlier value.
    m_escapado = false;
    const int total = m_texto.Cantidad();
    // Past the last line the result is a null view, while a missing key below gives an empty but
    // non-null view, so callers can tell the two apart.
    if (m_posicion >= total)
        return {};
    // Las claves las forma el programa y nunca llevan fines de línea.
    if (clave.contains('\r') || clave.contains('\n'))
        return QByteArrayView("", 0);
    const int hallada = m_recorrido > 0 ? BuscarRecorriendo(clave, m_posicion) : BuscarEnIndice(clave, m_posicion);
    if (hallada < 0)
        return QByteArrayView("", 0);
    // The position moves past the hit, so repeated keys are read in file order.
    m_posicion = hallada + 1;
    const QByteArrayView linea = m_texto.Linea(hallada);
    const qsizetype igual = linea.indexOf('=');
    // The writer marks an escaped value with kMarcaEscape in place of the space after '='.
    m_escapado = igual >= 0 && igual + 1 < linea.size() && linea[igual + 1] == kMarcaEscape;
    return RecortarBlancos(ValorDeLinea(linea));
}

void LectorClaves::ReservarElementos(qint64 elementos, int lineasPorElemento)
{
    if (elementos <= 0)
        return;
    // Counts above the qint16 maximum overflow. The budget starts at the line count, so counts
    // across one read cannot claim more lines than the file has. Example: with 100 lines, 30
    // elements of 4 lines need 120, which throws kFormato.
    if (elementos > std::numeric_limits<qint16>::max())
        ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
    const qint64 lineas = elementos * lineasPorElemento;
    if (lineas > m_presupuesto)
        ErroresArchivo::Lanzar(ErroresArchivo::kFormato);
    m_presupuesto -= lineas;
}

QString LectorClaves::Texto(QByteArrayView clave)
{
    const QByteArrayView valor = BuscarClave(clave);
    // Escapes work on bytes, so they are undone before the Windows-1252 conversion.
    return m_escapado ? TextoDeBytes(DesescaparBytes(valor)) : TextoDeBytes(valor);
}

ValorOpcional LectorClaves::Real(QByteArrayView clave)
{
    const QByteArrayView valor = BuscarClave(clave);
    // A missing or empty value yields a ValorOpcional built from a null text rather than a number.
    if (valor.isEmpty())
        return ValorOpcional::DeTexto(QString());
    return RealLeido(clave, valor);
}

ValorOpcional LectorClaves::Puntuacion(QByteArrayView clave)
{
    const QByteArrayView valor = BuscarClave(clave);
    if (valor.isEmpty())
        return ValorOpcional::DeTexto(QString());
    return RealLeido(clave, valor, true);
}

// ---------------------------------------------------------------------------------------------
// Números

bool EsNumero(QByteArrayView valor, double *numero)
{
    // The leading '+' is removed because from_chars does not accept it.
    QByteArrayView v = RecortarBlancos(valor);
    if (!v.isEmpty() && v[0] == '+')
        v = v.sliced(1);
    if (v.isEmpty())
        return false;
    const char *fin = v.data() + v.size();
    qint64 entero = 0;
    // Whole integers are parsed exactly first. Anything else, including integers beyond qint64,
    // goes through the double parse, where isfinite rejects inf and nan.
    const auto r = std::from_chars(v.data(), fin, entero);
    if (r.ec == std::errc() && r.ptr == fin) {
        if (numero)
            *numero = static_cast<double>(entero);
        return true;
    }
    double real = 0.0;
    const auto rr = std::from_chars(v.data(), fin, real);
    if (rr.ec != std::errc() || rr.ptr != fin || !std::isfinite(real))
        return false;
    if (numero)
        *numero = real;
    return true;
}

double NumeroDeValor(QByteArrayView valor)
{
    double n = 0.0;
    if (!EsNumero(valor, &n))
        ErroresArchivo::Lanzar(ErroresArchivo::kTipos);
    return n;
}

qint32 Entero32DeValor(QByteArrayView valor)
{
    // nearbyint rounds half to even in the default mode, and the range is checked after rounding.
    // Example: "2.5" gives 2.
    const double n = std::nearbyint(NumeroDeValor(valor));
    if (n > std::numeric_limits<qint32>::max() || n < std::numeric_limits<qint32>::min())
        ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
    return static_cast<qint32>(n);
}

qint16 Entero16DeValor(QByteArrayView valor)
{
    const double n = std::nearbyint(NumeroDeValor(valor));
    if (n > std::numeric_limits<qint16>::max() || n < std::numeric_limits<qint16>::min())
        ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
    return static_cast<qint16>(n);
}

namespace {

// Un número del archivo en millonésimas, exacto: su parte entera en valor absoluto y lo que
// queda detrás de la coma, comparado con la mitad.
struct Decimal {
    // Where the part after the point lies against one half; Media means exactly one half.
    enum class Fraccion { Nada, MenosDeMedia, Media, MasDeMedia };
    bool negativo = false;
    quint64 entera = 0;
    Fraccion fraccion = Fraccion::Nada;
};

// Descompone un número que EsNumero ya aceptó ("-", cifras con un punto quizá, y "e" o "E"
// con signo y cifras), sin pasar por el doble. Falso si la parte entera no cabe en 64 bits.
bool DescomponerDecimal(QByteArrayView v, Decimal &d)
{
    qsizetype inicio = 0;
    d.negativo = !v.isEmpty() && v[0] == '-';
    if (d.negativo)
        ++inicio;
    qsizetype finMantisa = inicio;
    while (finMantisa < v.size() && v[finMantisa] != 'e' && v[finMantisa] != 'E')
        ++finMantisa;
    // El exponente se satura: mucho antes del tope el resultado ya no cambia.
    constexpr qint64 kTopeExponente = 1000000000;
    qint64 exponente = 0;
    if (finMantisa < v.size()) {
        qsizetype j = finMantisa + 1;
        const bool exponenteNegativo = j < v.size() && v[j] == '-';
        if (j < v.size() && (v[j] == '-' || v[j] == '+'))
            ++j;
        for (; j < v.size(); ++j)
            exponente = std::min(exponente * 10 + (v[j] - '0'), kTopeExponente);
        if (exponenteNegativo)
            exponente = -exponente;
    }
    // Las cifras de la mantisa sin el punto: cuántas hay, cuántas van delante del punto y la
    // primera que no es cero.
    const QByteArrayView mantisa = v.sliced(inicio, finMantisa - inicio);
    const qsizetype punto = mantisa.indexOf('.');
    const qint64 cifras = mantisa.size() - (punto >= 0 ? 1 : 0);
    const qint64 delante = punto >= 0 ? punto : mantisa.size();
    // Digit k of the mantissa with the point skipped; positions past the last digit read as 0.
    const auto cifra = [&](qint64 k) -> int {
        if (k >= cifras)
            return 0;
        return mantisa[static_cast<qsizetype>(punto >= 0 && k >= punto ? k + 1 : k)] - '0';
    };
    qint64 primera = 0;
    while (primera < cifras && cifra(primera) == 0)
        ++primera;
    d.entera = 0;
    d.fraccion = Decimal::Fraccion::Nada;
    if (primera == cifras)
        return true;
    // Cifras significativas delante de la coma; con más de 20 no cabe en 64 bits.
    const qint64 coma = delante + exponente - primera;
    if (coma > 20)
        return false;
    // Example: "0.0123e3" has delante 1, exponente 3 and primera 2, so coma is 2 and entera takes
    // the digits 1 and 2, giving 12.
    for (qint64 k = 0; k < coma; ++k) {
        const auto c = static_cast<quint64>(cifra(primera + k));
        // Checks before multiplying that entera * 10 + c stays within quint64.
        if (d.entera > (std::numeric_limits<quint64>::max() - c) / 10)
            return false;
        d.entera = d.entera * 10 + c;
    }
    // Detrás de la coma: con ceros antes de la primera cifra, menos de media; si no, lo dice
    // la primera cifra de detrás y, si es un 5, que le siga alguna no nula.
    if (coma < 0) {
        d.fraccion = Decimal::Fraccion::MenosDeMedia;
        return true;
    }
    // In the example above, detras points at the 3, so the result is MenosDeMedia (12.3). For
    // "7.5" the digit is a 5 with no non-zero digit after it, which gives Media.
    const qint64 detras = primera + coma;
    bool otras = false;
    for (qint64 k = detras + 1; k < cifras && !otras; ++k)
        otras = cifra(k) != 0;
    const int mitad = cifra(detras);
    if (mitad > 5 || (mitad == 5 && otras))
        d.fraccion = Decimal::Fraccion::MasDeMedia;
    else if (mitad == 5)
        d.fraccion = Decimal::Fraccion::Media;
    else if (mitad > 0 || otras)
        d.fraccion = Decimal::Fraccion::MenosDeMedia;
    return true;
}

} // namespace

ValorOpcional RealLeido(QByteArrayView clave, QByteArrayView valor, bool puntuacion)
{
    QByteArrayView v = RecortarBlancos(valor);
    if (!v.isEmpty() && v[0] == '+')
        v = v.sliced(1);
    const auto cabe = [puntuacion](qint64 n) {
        return !puntuacion || (n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max());
    };
    // Lo normal: las millonésimas escritas como entero.
    qint64 millonesimas = 0;
    const char *fin = v.data() + v.size();
    const auto r = std::from_chars(v.data(), fin, millonesimas);
    // Values in the file are millionths, normally written as an integer; this path takes them
    // exactly.
    if (!v.isEmpty() && r.ec == std::errc() && r.ptr == fin) {
        // Scores must fit in 32 bits; reals take any qint64.
        if (!cabe(millonesimas))
            ErroresArchivo::LanzarValor(clave);
        return ValorOpcional::DeMillonesimas(millonesimas);
    }
    // Otra notación: el número exacto decide qué millonésimas escribe el programa (hacia menos
    // infinito, o al par más cercano en una puntuación), y debe caber donde las escribe.
    double numero = 0.0;
    Decimal d;
    if (!EsNumero(valor, &numero) || !DescomponerDecimal(v, d))
        ErroresArchivo::LanzarValor(clave);
    using F = Decimal::Fraccion;
    bool sube = false; // el valor absoluto pasa a la entera siguiente
    // Reals round toward minus infinity, so only a negative value with a fraction grows in
    // magnitude; scores round half to even. Example: the real "-2.5" gives -3, the score "2.5"
    // gives 2 and "3.5" gives 4.
    if (puntuacion)
        sube = d.fraccion == F::MasDeMedia || (d.fraccion == F::Media && d.entera % 2 == 1);
    else
        sube = d.negativo && d.fraccion != F::Nada;
    if (sube && d.entera == std::numeric_limits<quint64>::max())
        ErroresArchivo::LanzarValor(clave);
    const quint64 absoluto = d.entera + (sube ? 1 : 0);
    constexpr quint64 kMayor = static_cast<quint64>(std::numeric_limits<qint64>::max());
    // A negative magnitude may reach 2^63, which is the qint64 minimum.
    if (absoluto > kMayor + (d.negativo ? 1 : 0))
        ErroresArchivo::LanzarValor(clave);
    // 0 - absoluto wraps in unsigned arithmetic to the bit pattern of the negative value.
    const qint64 exactas = d.negativo ? static_cast<qint64>(0 - absoluto) : static_cast<qint64>(absoluto);
    if (!cabe(exactas))
        ErroresArchivo::LanzarValor(clave);
    if (d.fraccion == F::Nada)
        return ValorOpcional::DeMillonesimas(exactas);
    // Con fracción de millonésima el número se conserva, y el archivo recibe las millonésimas
    // que se calcularon aquí.
    return ValorOpcional::DeNumeroLeido(numero / 1000000.0, exactas);
}

bool RealGuardable(double x)
{
    // Uses the same floor as MillonesimasHaciaAbajo, so any value that passes here converts
    // without overflow.
    const double n = std::floor(x * 1000000.0);
    // 2^63 no cabe: el límite se compara con el primer doble que ya desborda.
    return std::isfinite(n) && n < 9223372036854775808.0 && n >= -9223372036854775808.0;
}

bool PuntuacionGuardable(double x)
{
    // Uses the same rounding as MillonesimasPuntuacion.
    const double n = std::nearbyint(x * 1000000.0);
    return std::isfinite(n) && n <= std::numeric_limits<qint32>::max()
        && n >= std::numeric_limits<qint32>::min();
}

qint64 MillonesimasHaciaAbajo(double x)
{
    if (!RealGuardable(x))
        ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
    // Computed as the check did, so the cast is in range.
    return static_cast<qint64>(std::floor(x * 1000000.0));
}

qint32 MillonesimasPuntuacion(double x)
{
    if (!PuntuacionGuardable(x))
        ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
    return static_cast<qint32>(std::nearbyint(x * 1000000.0));
}

double NumeroDeOpcional(const ValorOpcional &valor)
{
    bool ok = false;
    const double n = valor.Numero(&ok);
    if (!ok)
        ErroresArchivo::Lanzar(ErroresArchivo::kTipos);
    return n;
}

// ---------------------------------------------------------------------------------------------
// EscritorLineas

void EscritorLineas::Fin()
{
    if (m_cifrar) {
        // Only the bytes since m_inicioLinea, the line just finished, are encrypted, so the key
        // column restarts at each line as decoding expects.
        CifrarEnSuSitio(m_datos.data() + m_inicioLinea, m_usado - m_inicioLinea);
        Poner(QByteArrayView("\r\n\r\n", 4));
    } else {
        Poner(QByteArrayView("\r\n", 2));
    }
    m_inicioLinea = m_usado;
}

void EscritorLineas::Cabecera(QByteArrayView titulo)
{
    // The "*****" marks are what EsTextoPlano looks for at the start of a plain file.
    Poner("*****");
    Poner(titulo);
    Poner("*****");
    Fin();
}

void EscritorLineas::Cabecera(QByteArrayView inicio, const QString &resto, QByteArrayView fin)
{
    // La cabecera no tiene valor que escapar: su parte variable es siempre un identificador.
    for (const QChar c : resto) {
        // Only printable ASCII is allowed, so toLatin1 loses nothing.
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
            ErroresArchivo::Lanzar(ErroresArchivo::kTipos);
    }
    Poner("*****");
    Poner(inicio);
    Poner(resto.toLatin1());
    Poner(fin);
    Poner("*****");
    Fin();
}

void EscritorLineas::Inicio(QByteArrayView clave)
{
    Poner(clave);
    // With " = ", the key ends one byte before '=' and the value starts two bytes after it, as
    // ClaveDeLinea and ValorDeLinea expect.
    Poner(QByteArrayView(" = ", 3));
}

void EscritorLineas::Linea(QByteArrayView clave, QByteArrayView valor)
{
    Inicio(clave);
    Poner(valor);
    Fin();
}

void EscritorLineas::AnadirEscapado(QByteArrayView bytes, qsizetype columna)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    // columna moves by the length of what is written, because whether a byte encrypts to CR
    // depends on the column it lands in after earlier escapes shift it.
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (b == '\\') {
            Poner(QByteArrayView("\\\\", 2));
            columna += 2;
        } else if (b == '\r') {
            Poner(QByteArrayView("\\r", 2));
            columna += 2;
        } else if (b == '\n') {
            Poner(QByteArrayView("\\n", 2));
            columna += 2;
        } else if (CifraEnRetorno(u, columna)) {
            // A byte that would encrypt to CR becomes "\xHH" in uppercase hex, which
            // DesescaparBytes reads back.
            const char escape[4] = {'\\', 'x', kHex[u >> 4], kHex[u & 0xF]};
            Poner(QByteArrayView(escape, 4));
            columna += 4;
        } else {
            Poner(b);
            ++columna;
        }
    }
}

void EscritorLineas::Texto(QByteArrayView clave, const QString &texto)
{
    // El código 0 no se puede cifrar (volvería como otro carácter): no se escribe.
    if (texto.contains(QChar(u'\0'))) {
        QString sinCeros = texto;
        sinCeros.remove(QChar(u'\0'));
        // The copy has no NULs, so this recursion runs only once.
        Texto(clave, sinCeros);
        return;
    }
    Inicio(clave);
    const qsizetype inicioValor = m_usado;
    // Casi todos los textos son Latin-1 sin los códigos 0x80-0x9F: se copian sin convertir.
    bool latin1 = true;
    for (const QChar c : texto) {
        // Code points below 0x80 and from 0xA0 to 0xFF have the same byte in Windows-1252, so such
        // texts are copied at one byte per character.
        if (c.unicode() >= 0x80 && (c.unicode() < 0xA0 || c.unicode() > 0xFF)) {
            latin1 = false;
            break;
        }
    }
    if (latin1) {
        char *destino = Hueco(texto.size());
        for (const QChar c : texto)
            *destino++ = static_cast<char>(c.unicode());
    } else {
        // Un carácter que la página no tiene no se cambia por "?" sin decirlo: el guardado falla
        // y el aviso lo nombra.
        if (!Codificacion::CaracteresSinCodigo(texto).isEmpty())
            ErroresArchivo::LanzarSinCodigo(texto);
        Poner(Codificacion::AWindows1252(texto));
    }
    // The value's column in the line, which CifraEnRetorno needs.
    const qsizetype columnaValor = inicioValor - m_inicioLinea;
    const char *valor = m_datos.constData() + inicioValor;
    const qsizetype largo = m_usado - inicioValor;
    bool escapar = false;
    // Any CR, LF or byte that would encrypt to CR makes the whole value escaped.
    for (qsizetype i = 0; i < largo && !escapar; ++i) {
        const auto u = static_cast<unsigned char>(valor[i]);
        escapar = u == '\r' || u == '\n' || CifraEnRetorno(u, columnaValor + i);
    }
    if (escapar) {
        // The bytes are copied out first because the escaped form is written over the same place
        // in m_datos.
        const QByteArray bytes(valor, largo);
        m_usado = inicioValor;
        // The mark takes the place of the space in " = ", so the value still starts at
        // columnaValor.
        m_datos[inicioValor - 1] = kMarcaEscape;
        AnadirEscapado(bytes, columnaValor);
    }
    Fin();
}

void EscritorLineas::Real(QByteArrayView clave, const ValorOpcional &valor)
{
    if (valor.NoAsignado()) {
        // An unassigned value is written as an empty value, which Real reads back as a null text.
        Linea(clave, {});
        return;
    }
    qint64 leidas = 0;
    // Millionths kept from reading are written unchanged, so a read-and-write round trip does not
    // round them again.
    if (valor.MillonesimasLeidas(&leidas)) {
        Entero(clave, leidas);
        return;
    }
    // Otherwise the number is floored to millionths; a value out of qint64 range throws
    // kDesbordamiento.
    Entero(clave, MillonesimasHaciaAbajo(NumeroDeOpcional(valor)));
}

void EscritorLineas::Puntuacion(QByteArrayView clave, const ValorOpcional &valor)
{
    if (valor.NoAsignado()) {
        Linea(clave, {});
        return;
    }
    qint64 leidas = 0;
    // Read millionths are reused only within 32 bits; otherwise they are recomputed from the
    // number, which throws if it is out of range.
    if (valor.MillonesimasLeidas(&leidas) && leidas >= std::numeric_limits<qint32>::min()
        && leidas <= std::numeric_limits<qint32>::max()) {
        Entero(clave, leidas);
        return;
    }
    Entero(clave, MillonesimasPuntuacion(NumeroDeOpcional(valor)));
}

void EscritorLineas::Entero(QByteArrayView clave, qint64 numero)
{
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, numero);
    Linea(clave, QByteArrayView(buffer, r.ptr - buffer));
}
