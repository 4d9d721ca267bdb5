#pragma once

#include "ValorOpcional.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

#include <cstring>

#include <vector>

// Sintaxis de las líneas "CLAVE = valor" de los archivos del modelo y búsqueda de claves sobre
// las líneas ya descifradas en memoria. Todo trabaja en bytes Windows-1252: las claves son ASCII
// y sólo los textos se convierten a QString.

// Error de lectura o escritura de un archivo del modelo, con el número y la descripción que
// ve el usuario. El ámbito dice qué mensaje le corresponde (lo fija quien lo atrapa primero).
struct ErrorArchivo {
    enum class Ambito { Ninguno, Modelo, Requerimientos, FuncionValor, FuncionOptativa, Componentes, Etapas };
    int numero = 0;
    QString descripcion;
    Ambito ambito = Ambito::Ninguno;
};

// Marca el error con el ámbito dado si nadie lo había marcado antes.
template <typename Cuerpo>
void ConAmbito(ErrorArchivo::Ambito ambito, Cuerpo &&cuerpo)
{
    try {
        cuerpo();
    } catch (ErrorArchivo &error) {
        if (error.ambito == ErrorArchivo::Ambito::Ninguno)
            error.ambito = ambito;
        throw;
    }
}

namespace ErroresArchivo {
constexpr int kDesbordamiento = 6;
constexpr int kSubindice = 9;
constexpr int kTipos = 13;
constexpr int kNoEncontrado = 53;
constexpr int kEntradaSalida = 57;
constexpr int kDiscoLleno = 61;
constexpr int kPermiso = 70;
constexpr int kFinDeArchivo = 62;
constexpr int kAcceso = 75;
constexpr int kFormato = 321;

[[noreturn]] void Lanzar(int numero);
// Descripción de cada número, sin punto final.
QString Descripcion(int numero);
} // namespace ErroresArchivo

// Marca que sigue al "=" en lugar del blanco cuando el texto lleva saltos de línea escapados;
// un texto sin saltos de línea se escribe tal cual, con el blanco.
constexpr char kMarcaEscape = '\x7F';

// Parte de clave y parte de valor (sin recortar) de una línea.
QByteArrayView ClaveDeLinea(QByteArrayView linea);
QByteArrayView ValorDeLinea(QByteArrayView linea);
// Quita los blancos de los extremos (sólo espacios, como hace la lectura de valores).
QByteArrayView RecortarBlancos(QByteArrayView texto);

// Texto de unos bytes Windows-1252.
QString TextoDeBytes(QByteArrayView bytes);

// Codificación de textos: con saltos de línea se escapan "\" , CR y LF.
bool NecesitaEscape(const QString &texto);
QString Escapar(const QString &texto);
QString Desescapar(const QString &texto);

// Clave construida por piezas sin reservar memoria en el caso normal.
class Clave {
public:
    Clave() = default;
    explicit Clave(QByteArrayView inicio) { *this << inicio; }
    Clave &operator<<(QByteArrayView pieza)
    {
        m_bytes.append(pieza.data(), pieza.size());
        return *this;
    }
    Clave &operator<<(const char *pieza) { return *this << QByteArrayView(pieza); }
    Clave &operator<<(qint64 numero);
    Clave &operator<<(int numero) { return *this << static_cast<qint64>(numero); }
    QByteArrayView Vista() const { return QByteArrayView(m_bytes.constData(), m_bytes.size()); }
    operator QByteArrayView() const { return Vista(); }

private:
    QVarLengthArray<char, 96> m_bytes;
};

// El texto plano de un archivo del modelo, partido en líneas (sin el fin de línea).
// Recorre las líneas de un texto plano, acabadas en LF o en CRLF (la última puede no tener fin),
// y llama a alLinea(inicio, largo) con cada una sin su fin de línea.
template <typename AlLinea>
void RecorrerLineas(QByteArrayView texto, AlLinea alLinea)
{
    const char *base = texto.data();
    const qsizetype total = texto.size();
    qsizetype inicio = 0;
    while (inicio < total) {
        const void *lf = std::memchr(base + inicio, '\n', static_cast<size_t>(total - inicio));
        const qsizetype fin = lf ? static_cast<const char *>(lf) - base : total;
        qsizetype largo = fin - inicio;
        if (lf && largo > 0 && base[fin - 1] == '\r')
            --largo;
        alLinea(inicio, largo);
        inicio = lf ? fin + 1 : total;
    }
}

class TextoLineas {
public:
    TextoLineas() = default;
    // Parte un texto plano por LF (quitando el CR que lo precede); las líneas vacías se conservan.
    static TextoLineas DePlano(QByteArray datos);

    void AnadirLinea(QByteArrayView linea);
    // Añade una línea de ese largo y devuelve dónde escribir sus bytes.
    char *NuevaLinea(qsizetype largo);
    void Reservar(qsizetype bytes, qsizetype lineas);

    int Cantidad() const { return static_cast<int>(m_lineas.size()); }
    QByteArrayView Linea(int i) const
    {
        const Tramo &t = m_lineas[static_cast<size_t>(i)];
        return QByteArrayView(m_datos.constData() + t.inicio, t.largo);
    }
    // Si la secuencia aparece en algún lugar del texto (también a caballo entre dos líneas).
    bool ApareceEnAlgunaParte(QByteArrayView secuencia) const;
    const QByteArray &Datos() const { return m_datos; }

private:
    struct Tramo {
        qsizetype inicio;
        qsizetype largo;
    };
    QByteArray m_datos;
    std::vector<Tramo> m_lineas;
};

// Lectura por claves sobre un TextoLineas: la posición de lectura avanza tras cada clave hallada.
class LectorClaves {
public:
    explicit LectorClaves(const TextoLineas &texto)
        : m_texto(texto), m_presupuesto(texto.Cantidad())
    {
    }

    // Valor (recortado) de la primera línea que contiene la clave, buscando desde la posición
    // actual hasta el final y luego una vez desde el principio hasta la primera clave vista.
    // Si no la encuentra devuelve vacío y deja la posición como estaba.
    QByteArrayView BuscarClave(QByteArrayView clave);
    // Si el último valor devuelto lleva los saltos de línea escapados.
    bool UltimoEscapado() const { return m_escapado; }

    // Lecturas tipadas de una clave. Lanzan ErrorArchivo si el valor no es lo que se espera.
    QString Texto(QByteArrayView clave);
    // Real en millonésimas: vacío da el texto vacío; si no, el número / 1000000.
    ValorOpcional Real(QByteArrayView clave);
    // Texto tal como se encontró (recuentos del árbol de requerimientos).
    ValorOpcional TextoOpcional(QByteArrayView clave);

    // Antes de dimensionar una lista con un recuento leído: el archivo debe poder contener
    // esos elementos, cada uno con al menos sus líneas propias, sumados a todos los anteriores.
    // Así ningún recuento dañado u hostil pide más memoria que la proporcional al archivo.
    // Lanza el error de formato si no cabe, y el de desbordamiento si pasa de 32767.
    void ReservarElementos(qint64 elementos, int lineasPorElemento);
    qint64 Presupuesto() const { return m_presupuesto; }
    void FijarPresupuesto(qint64 presupuesto) { m_presupuesto = presupuesto; }

    int Posicion() const { return m_posicion; }
    void IrA(int posicion) { m_posicion = posicion; }
    int LineasRestantes() const { return m_texto.Cantidad() - m_posicion; }
    const TextoLineas &Fuente() const { return m_texto; }

private:
    const TextoLineas &m_texto;
    qint64 m_presupuesto;
    int m_posicion = 0;
    bool m_escapado = false;
};

// Conversión de valores leídos. Lanzan ErrorArchivo (tipos) si el texto no es un número.
double NumeroDeValor(QByteArrayView valor);
bool EsNumero(QByteArrayView valor, double *numero = nullptr);
// Entero con redondeo al par (como la conversión a entero del programa); desbordamiento si no cabe.
qint32 Entero32DeValor(QByteArrayView valor);
qint16 Entero16DeValor(QByteArrayView valor);

// Millonésimas de un real: parte entera hacia menos infinito de x * 1000000.
qint64 MillonesimasHaciaAbajo(double x);
// Millonésimas de una puntuación: redondeo al más cercano, la mitad al par; debe caber en 32 bits.
qint32 MillonesimasPuntuacion(double x);

// Escritura de líneas en memoria, en Windows-1252 con CRLF.
class EscritorLineas {
public:
    void Reservar(qsizetype bytes) { m_datos.reserve(bytes); }
    // "*****titulo*****"
    void Cabecera(QByteArrayView titulo);
    void Cabecera(QByteArrayView inicio, const QString &resto, QByteArrayView fin);
    // "CLAVE = valor" con el valor en bytes ya preparados.
    void Linea(QByteArrayView clave, QByteArrayView valor);
    // Un texto: tal cual si no tiene saltos de línea; si los tiene, escapado tras la marca.
    void Texto(QByteArrayView clave, const QString &texto);
    // Un real en millonésimas hacia abajo, o nada si no está asignado.
    void Real(QByteArrayView clave, const ValorOpcional &valor);
    // Una puntuación en millonésimas redondeadas, o nada si no está asignada.
    void Puntuacion(QByteArrayView clave, const ValorOpcional &valor);
    void Entero(QByteArrayView clave, qint64 numero);

    const QByteArray &Datos() const { return m_datos; }
    QByteArray Tomar() { return std::move(m_datos); }

private:
    void Inicio(QByteArrayView clave);
    void Fin() { m_datos.append("\r\n", 2); }
    QByteArray m_datos;
};

// El número de un valor asignado (un número o un texto numérico); lanza tipos si no lo es.
double NumeroDeOpcional(const ValorOpcional &valor);
