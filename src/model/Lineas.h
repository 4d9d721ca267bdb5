#pragma once

#include "TextoLeido.h"
#include "ValorOpcional.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

#include <memory>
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
    // La clave cuyo valor no se pudo leer, si el error es de un valor concreto.
    QByteArray clave = {};
    // Nombre del indicador cuya función de valor no se pudo escribir (vacío si no es de uno).
    QString indicador = {};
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
// Un texto con algún carácter que la página de códigos de los archivos no tiene.
constexpr int kCaracterSinCodigo = 5;
constexpr int kDesbordamiento = 6;
constexpr int kMemoria = 7;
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
// El valor de esa clave no es un número (o es uno que el archivo no puede guardar).
[[noreturn]] void LanzarValor(QByteArrayView clave);
// El texto no se puede escribir: el error nombra el texto y los caracteres que no caben.
[[noreturn]] void LanzarSinCodigo(const QString &texto);
// Descripción de cada número, sin punto final.
QString Descripcion(int numero);
} // namespace ErroresArchivo

// Marca que sigue al "=" en lugar del blanco cuando el valor de un texto va escapado; un texto
// que no lo necesita se escribe tal cual, con el blanco. Van escapados los textos con saltos de
// línea y los que tienen algún carácter que, cifrado en su columna, daría un retorno de carro:
// así una línea cifrada nunca contiene el código 13 y el lector parte el archivo en cada CRLF.
constexpr char kMarcaEscape = '\x7F';

// Parte de clave y parte de valor (sin recortar) de una línea.
QByteArrayView ClaveDeLinea(QByteArrayView linea);
QByteArrayView ValorDeLinea(QByteArrayView linea);
// Quita los blancos de los extremos (sólo espacios, como hace la lectura de valores).
QByteArrayView RecortarBlancos(QByteArrayView texto);

// Texto de unos bytes Windows-1252.
QString TextoDeBytes(QByteArrayView bytes);

// Bytes de un valor escapado: "\\", "\r", "\n" y "\xHH" vuelven a su carácter; cualquier
// otra barra queda como está.
QByteArray DesescaparBytes(QByteArrayView valor);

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

// El texto plano de un archivo del modelo, partido en líneas (sin el fin de línea). Las líneas
// vacías no se guardan: no tienen clave ni pueden contener ninguna. Entre dos líneas queda
// siempre al menos un CR o un LF, así que una clave (que no los tiene) nunca se encuentra a
// caballo entre dos.
class TextoLineas {
public:
    TextoLineas() = default;
    // Parte un texto plano por LF (quitando el CR que lo precede).
    static TextoLineas DePlano(QByteArray datos);

    void AnadirLinea(QByteArrayView linea);

    int Cantidad() const { return static_cast<int>(m_lineas.size()); }
    QByteArrayView Linea(int i) const
    {
        const Tramo &t = m_lineas[static_cast<size_t>(i)];
        return QByteArrayView(m_datos.constData() + t.inicio, t.largo);
    }
    qsizetype Inicio(int i) const { return m_lineas[static_cast<size_t>(i)].inicio; }
    // Línea que contiene el byte en esa posición de Datos() (o la anterior, si es un separador).
    int LineaDelByte(qsizetype posicion) const;
    const QByteArray &Datos() const { return m_datos; }
    // Si la última línea acaba sin fin de línea: un archivo escrito nunca acaba así, uno cortado
    // dentro de su última línea sí.
    bool UltimaLineaCortada() const { return m_ultimaCortada; }

private:
    friend TextoLineas DecodificarTexto(QByteArray datos);
    // Los archivos están limitados muy por debajo de 4 GB: 8 bytes por línea bastan.
    struct Tramo {
        quint32 inicio;
        quint32 largo;
    };
    QByteArray m_datos;
    std::vector<Tramo> m_lineas;
    bool m_ultimaCortada = false;
};

class IndiceClaves;

// Lectura por claves sobre un TextoLineas: la posición de lectura avanza tras cada clave hallada.
class LectorClaves {
public:
    explicit LectorClaves(const TextoLineas &texto);
    ~LectorClaves();
    LectorClaves(const LectorClaves &) = delete;
    LectorClaves &operator=(const LectorClaves &) = delete;

    // Valor (recortado) de la primera línea que contiene la clave, buscando desde la posición
    // actual hasta el final y luego una vez desde el principio hasta la primera clave vista.
    // Si no la encuentra devuelve vacío y deja la posición como estaba.
    // La búsqueda por subcadena recorre el texto; para que ningún archivo cueste más que un
    // número fijo de pasadas, cuando lo recorrido supera ese número la lectura sigue sobre un
    // índice de las claves exactas de cada línea. Un archivo escrito por el programa, leído en
    // orden, nunca llega a ese punto.
    QByteArrayView BuscarClave(QByteArrayView clave);

    // Lecturas tipadas de una clave. Lanzan ErrorArchivo si el valor no es lo que se espera.
    QString Texto(QByteArrayView clave);
    // Real en millonésimas: vacío da el texto vacío; si no, el número / 1000000 (RealLeido).
    ValorOpcional Real(QByteArrayView clave);
    // Puntuación de un elemento: como un real, pero debe caber donde el escritor la guarda.
    ValorOpcional Puntuacion(QByteArrayView clave);

    // Antes de dimensionar una lista con un recuento leído: el archivo debe poder contener
    // esos elementos, cada uno con al menos sus líneas propias, sumados a todos los anteriores.
    // Así ningún recuento dañado u hostil pide más memoria que la proporcional al archivo.
    // Lanza el error de formato si no cabe, y el de desbordamiento si pasa de 32767.
    void ReservarElementos(qint64 elementos, int lineasPorElemento);
    qint64 Presupuesto() const { return m_presupuesto; }
    void FijarPresupuesto(qint64 presupuesto) { m_presupuesto = presupuesto; }

    int Posicion() const { return m_posicion; }
    void IrA(int posicion) { m_posicion = posicion; }
    // Si las búsquedas ya van por el índice, y el paso a él sin esperar (para las pruebas).
    bool PorIndice() const { return m_recorrido <= 0; }
    void PasarAlIndice() { m_recorrido = 0; }

private:
    int BuscarRecorriendo(QByteArrayView clave, int inicio);
    int BuscarEnIndice(QByteArrayView clave, int inicio);

    const TextoLineas &m_texto;
    qint64 m_presupuesto;
    // Bytes que las búsquedas pueden aún recorrer antes de pasar al índice.
    qint64 m_recorrido;
    std::unique_ptr<IndiceClaves> m_indice;
    int m_posicion = 0;
    bool m_escapado = false;
};

// Conversión de valores leídos. Lanzan ErrorArchivo (tipos) si el texto no es un número.
double NumeroDeValor(QByteArrayView valor);
bool EsNumero(QByteArrayView valor, double *numero = nullptr);
// Entero con redondeo al par (como la conversión a entero del programa); desbordamiento si no cabe.
qint32 Entero32DeValor(QByteArrayView valor);
qint16 Entero16DeValor(QByteArrayView valor);

// Si el archivo puede guardar el real: sus millonésimas (hacia menos infinito) caben en 64 bits.
// Quien recibe un número que no cabe (un editor) lo trata como un valor que no es un número.
bool RealGuardable(double x);
// Si el archivo puede guardar la puntuación: sus millonésimas redondeadas caben en 32 bits.
bool PuntuacionGuardable(double x);

// Número de un valor leído en millonésimas. El valor lleva las millonésimas que el escritor
// devolverá al archivo: las escritas, si son enteras en cualquier notación que se acepte; si
// no, las del número exacto hacia menos infinito (al par más cercano en una puntuación). Un
// valor que no es un número, o cuyas millonésimas no caben en 64 bits (32 en una puntuación),
// es un error de tipos que nombra la clave: un modelo que se abre siempre se puede guardar, y
// todo lo que el escritor puede escribir se lee exacto.
ValorOpcional RealLeido(QByteArrayView clave, QByteArrayView valor, bool puntuacion = false);

// Millonésimas de un real: parte entera hacia menos infinito de x * 1000000.
qint64 MillonesimasHaciaAbajo(double x);
// Millonésimas de una puntuación: redondeo al más cercano, la mitad al par; debe caber en 32 bits.
qint32 MillonesimasPuntuacion(double x);

// Escritura de líneas en memoria, en Windows-1252 con CRLF. Cifrando, cada línea se cifra en su
// sitio en cuanto se acaba y va seguida de CRLF y de una línea vacía: el archivo sale entero en
// un solo búfer. Sin cifrar queda el texto plano que, cifrado, da esos mismos bytes.
class EscritorLineas {
public:
    explicit EscritorLineas(bool cifrar = false) : m_cifrar(cifrar) {}
    // Escribe en un búfer ya reservado (el de un guardado anterior), sin lo que tuviera.
    EscritorLineas(bool cifrar, QByteArray bufer) : m_datos(std::move(bufer)), m_cifrar(cifrar)
    {
        m_datos.resize(m_datos.capacity());
    }
    void Reservar(qsizetype bytes)
    {
        if (bytes > m_datos.size())
            m_datos.resize(bytes);
    }
    // "*****titulo*****"
    void Cabecera(QByteArrayView titulo);
    // "*****" inicio resto fin "*****"; resto debe ser ASCII imprimible (es un identificador).
    void Cabecera(QByteArrayView inicio, const QString &resto, QByteArrayView fin);
    // "CLAVE = valor" con el valor en bytes ya preparados (números y palabras, en ASCII).
    void Linea(QByteArrayView clave, QByteArrayView valor);
    // Un texto: tal cual si se puede; si no, escapado tras la marca.
    void Texto(QByteArrayView clave, const QString &texto);
    // Un real en millonésimas hacia abajo, o nada si no está asignado. Un valor leído de un
    // archivo y no cambiado desde entonces vuelve con las millonésimas que se leyeron.
    void Real(QByteArrayView clave, const ValorOpcional &valor);
    // Una puntuación en millonésimas redondeadas (o las leídas), o nada si no está asignada.
    void Puntuacion(QByteArrayView clave, const ValorOpcional &valor);
    void Entero(QByteArrayView clave, qint64 numero);

    const QByteArray &Datos() const
    {
        m_datos.truncate(m_usado);
        return m_datos;
    }
    QByteArray Tomar()
    {
        m_datos.truncate(m_usado);
        m_usado = 0;
        m_inicioLinea = 0;
        return std::move(m_datos);
    }

private:
    // Sitio para n bytes más al final de lo escrito.
    char *Hueco(qsizetype n)
    {
        if (m_usado + n > m_datos.size())
            m_datos.resize(std::max(m_usado + n, 2 * m_datos.size() + 256));
        char *p = m_datos.data() + m_usado;
        m_usado += n;
        return p;
    }
    void Poner(QByteArrayView bytes)
    {
        if (!bytes.isEmpty())
            std::memcpy(Hueco(bytes.size()), bytes.data(), static_cast<size_t>(bytes.size()));
    }
    void Poner(char c) { *Hueco(1) = c; }
    void Inicio(QByteArrayView clave);
    void Fin();
    void AnadirEscapado(QByteArrayView bytes, qsizetype columna);
    // El búfer es más largo que lo escrito (m_usado bytes) hasta que alguien pide los datos.
    mutable QByteArray m_datos;
    qsizetype m_usado = 0;
    qsizetype m_inicioLinea = 0;
    bool m_cifrar;
};

// El número de un valor asignado (un número o un texto numérico); lanza tipos si no lo es.
double NumeroDeOpcional(const ValorOpcional &valor);
