#include "Lineas.h"

#include "platform/Codificacion.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string.h>
#include <string_view>

namespace ErroresArchivo {

void Lanzar(int numero)
{
    throw ErrorArchivo{numero, Descripcion(numero)};
}

QString Descripcion(int numero)
{
    switch (numero) {
    case kDesbordamiento:
        return QStringLiteral("Desbordamiento");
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
    return Sv(linea).find(Sv(clave)) != std::string_view::npos;
}

} // namespace

QByteArrayView ClaveDeLinea(QByteArrayView linea)
{
    const qsizetype igual = linea.indexOf('=');
    if (igual < 2)
        return {};
    return linea.first(igual - 1);
}

QByteArrayView ValorDeLinea(QByteArrayView linea)
{
    const qsizetype igual = linea.indexOf('=');
    if (igual < 0 || igual + 2 > linea.size())
        return {};
    return linea.sliced(igual + 2);
}

QByteArrayView RecortarBlancos(QByteArrayView texto)
{
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto[inicio] == ' ')
        ++inicio;
    while (fin > inicio && texto[fin - 1] == ' ')
        --fin;
    return texto.sliced(inicio, fin - inicio);
}

QString TextoDeBytes(QByteArrayView bytes)
{
    // Fuera de 0x80-0x9F la página Windows-1252 coincide con Latin-1, que se convierte sin copias intermedias.
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 && u < 0xA0)
            return Codificacion::DesdeWindows1252(bytes.toByteArray());
    }
    return QString::fromLatin1(bytes);
}

bool NecesitaEscape(const QString &texto)
{
    for (const QChar c : texto) {
        if (c == u'\r' || c == u'\n')
            return true;
    }
    return false;
}

QString Escapar(const QString &texto)
{
    QString salida;
    salida.reserve(texto.size() + 8);
    for (const QChar c : texto) {
        if (c == u'\\')
            salida += QStringLiteral("\\\\");
        else if (c == u'\r')
            salida += QStringLiteral("\\r");
        else if (c == u'\n')
            salida += QStringLiteral("\\n");
        else
            salida += c;
    }
    return salida;
}

QString Desescapar(const QString &texto)
{
    QString salida;
    salida.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\\' && i + 1 < texto.size()) {
            const QChar s = texto[i + 1];
            if (s == u'\\' || s == u'r' || s == u'n') {
                salida += s == u'r' ? QChar(u'\r') : s == u'n' ? QChar(u'\n') : QChar(u'\\');
                ++i;
                continue;
            }
        }
        salida += c;
    }
    return salida;
}

Clave &Clave::operator<<(qint64 numero)
{
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, numero);
    m_bytes.append(buffer, r.ptr - buffer);
    return *this;
}

// ---------------------------------------------------------------------------------------------
// TextoLineas

TextoLineas TextoLineas::DePlano(QByteArray datos)
{
    TextoLineas t;
    t.m_datos = std::move(datos);
    RecorrerLineas(t.m_datos, [&t](qsizetype inicio, qsizetype largo) {
        t.m_lineas.push_back({inicio, largo});
    });
    return t;
}

void TextoLineas::AnadirLinea(QByteArrayView linea)
{
    const qsizetype inicio = m_datos.size();
    m_datos.append(linea.data(), linea.size());
    // El separador sólo sirve para que una clave no se lea a caballo entre dos líneas.
    m_datos.append('\n');
    m_lineas.push_back({inicio, linea.size()});
}

char *TextoLineas::NuevaLinea(qsizetype largo)
{
    const qsizetype inicio = m_datos.size();
    m_datos.resize(inicio + largo + 1);
    m_datos[inicio + largo] = '\n';
    m_lineas.push_back({inicio, largo});
    return m_datos.data() + inicio;
}

void TextoLineas::Reservar(qsizetype bytes, qsizetype lineas)
{
    m_datos.reserve(bytes);
    m_lineas.reserve(static_cast<size_t>(lineas));
}

bool TextoLineas::ApareceEnAlgunaParte(QByteArrayView secuencia) const
{
    if (secuencia.isEmpty())
        return true;
    return memmem(m_datos.constData(), static_cast<size_t>(m_datos.size()), secuencia.data(),
                  static_cast<size_t>(secuencia.size()))
           != nullptr;
}

// ---------------------------------------------------------------------------------------------
// LectorClaves

QByteArrayView LectorClaves::BuscarClave(QByteArrayView clave)
{
    m_escapado = false;
    const int total = m_texto.Cantidad();
    if (m_posicion >= total)
        return {};
    const int inicio = m_posicion;
    QByteArrayView primeraClave;
    bool anotada = false;
    int hallada = -1;
    // Tras unas pocas líneas sin la clave se mira de una vez si está en el archivo: así una
    // clave que falta no cuesta recorrer las líneas una a una.
    constexpr int kLineasAntesDeComprobar = 8;
    int leidas = 0;
    for (int i = inicio; i < total; ++i) {
        const QByteArrayView linea = m_texto.Linea(i);
        if (!anotada) {
            const QByteArrayView k = ClaveDeLinea(linea);
            if (!k.isEmpty()) {
                primeraClave = k;
                anotada = true;
            }
        }
        if (Contiene(linea, clave)) {
            hallada = i;
            break;
        }
        if (++leidas == kLineasAntesDeComprobar && !m_texto.ApareceEnAlgunaParte(clave))
            return QByteArrayView("", 0);
    }
    if (hallada < 0) {
        for (int i = 0; i < total; ++i) {
            const QByteArrayView linea = m_texto.Linea(i);
            if (Contiene(linea, clave)) {
                hallada = i;
                break;
            }
            if (Contiene(linea, primeraClave))
                break;
        }
    }
    if (hallada < 0) {
        m_posicion = inicio;
        return QByteArrayView("", 0);
    }
    m_posicion = hallada + 1;
    const QByteArrayView linea = m_texto.Linea(hallada);
    const qsizetype igual = linea.indexOf('=');
    m_escapado = igual >= 0 && igual + 1 < linea.size() && linea[igual + 1] == kMarcaEscape;
    return RecortarBlancos(ValorDeLinea(linea));
}

void LectorClaves::ReservarElementos(qint64 elementos, int lineasPorElemento)
{
    if (elementos <= 0)
        return;
    if (elementos > std::numeric_limits<qint16>::max())
        ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
    const qint64 lineas = elementos * lineasPorElemento;
    if (lineas > m_presupuesto)
        ErroresArchivo::Lanzar(ErroresArchivo::kFormato);
    m_presupuesto -= lineas;
}

QString LectorClaves::Texto(QByteArrayView clave)
{
    QString texto = TextoDeBytes(BuscarClave(clave));
    return m_escapado ? Desescapar(texto) : texto;
}

ValorOpcional LectorClaves::Real(QByteArrayView clave)
{
    const QByteArrayView valor = BuscarClave(clave);
    if (valor.isEmpty())
        return ValorOpcional::DeTexto(QString());
    return ValorOpcional::DeNumero(NumeroDeValor(valor) / 1000000.0);
}

ValorOpcional LectorClaves::TextoOpcional(QByteArrayView clave)
{
    return ValorOpcional::DeTexto(Texto(clave));
}

// ---------------------------------------------------------------------------------------------
// Números

bool EsNumero(QByteArrayView valor, double *numero)
{
    QByteArrayView v = RecortarBlancos(valor);
    if (!v.isEmpty() && v[0] == '+')
        v = v.sliced(1);
    if (v.isEmpty())
        return false;
    const char *fin = v.data() + v.size();
    qint64 entero = 0;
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

qint64 MillonesimasHaciaAbajo(double x)
{
    const double n = std::floor(x * 1000000.0);
    // 2^63 no cabe: el límite se compara con el primer doble que ya desborda.
    if (!std::isfinite(n) || n >= 9223372036854775808.0 || n < -9223372036854775808.0)
        ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
    return static_cast<qint64>(n);
}

qint32 MillonesimasPuntuacion(double x)
{
    const double n = std::nearbyint(x * 1000000.0);
    if (!std::isfinite(n) || n > std::numeric_limits<qint32>::max()
        || n < std::numeric_limits<qint32>::min())
        ErroresArchivo::Lanzar(ErroresArchivo::kDesbordamiento);
    return static_cast<qint32>(n);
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

void EscritorLineas::Cabecera(QByteArrayView titulo)
{
    m_datos.append("*****", 5);
    m_datos.append(titulo.data(), titulo.size());
    m_datos.append("*****", 5);
    Fin();
}

void EscritorLineas::Cabecera(QByteArrayView inicio, const QString &resto, QByteArrayView fin)
{
    m_datos.append("*****", 5);
    m_datos.append(inicio.data(), inicio.size());
    m_datos.append(Codificacion::AWindows1252(resto));
    m_datos.append(fin.data(), fin.size());
    m_datos.append("*****", 5);
    Fin();
}

void EscritorLineas::Inicio(QByteArrayView clave)
{
    m_datos.append(clave.data(), clave.size());
    m_datos.append(" = ", 3);
}

void EscritorLineas::Linea(QByteArrayView clave, QByteArrayView valor)
{
    Inicio(clave);
    m_datos.append(valor.data(), valor.size());
    Fin();
}

void EscritorLineas::Texto(QByteArrayView clave, const QString &texto)
{
    if (!NecesitaEscape(texto)) {
        Inicio(clave);
        m_datos.append(Codificacion::AWindows1252(texto));
    } else {
        m_datos.append(clave.data(), clave.size());
        m_datos.append(" =", 2);
        m_datos.append(kMarcaEscape);
        m_datos.append(Codificacion::AWindows1252(Escapar(texto)));
    }
    Fin();
}

void EscritorLineas::Real(QByteArrayView clave, const ValorOpcional &valor)
{
    if (valor.NoAsignado()) {
        Linea(clave, {});
        return;
    }
    Entero(clave, MillonesimasHaciaAbajo(NumeroDeOpcional(valor)));
}

void EscritorLineas::Puntuacion(QByteArrayView clave, const ValorOpcional &valor)
{
    if (valor.NoAsignado()) {
        Linea(clave, {});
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
