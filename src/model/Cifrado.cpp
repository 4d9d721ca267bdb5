/*
 * Encrypts and decrypts model files one byte at a time, adding or subtracting the key letter for
 * the byte's column, with the column starting again at zero on each line. Both directions use
 * compile-time lookup tables and one shared loop, Traducir. Whole-text encoding measures the
 * output first and then fills it. Whole-file decoding decrypts in place, in the buffer it takes
 * over, and records each non-empty line as an offset and a length for TextoLineas.
 */
#include "Cifrado.h"
#include "Lineas.h"

#include <array>
#include <cstring>
#include <limits>

namespace {

// Tablas de cifrado y descifrado por columna de la clave: una consulta por byte.
struct Tablas {
    std::array<std::array<unsigned char, 256>, kLargoClaveCifrado> cifrar{};
    std::array<std::array<unsigned char, 256>, kLargoClaveCifrado> descifrar{};
    constexpr Tablas()
    {
        for (int k = 0; k < kLargoClaveCifrado; ++k) {
            const int letra = static_cast<unsigned char>(kClaveCifrado[k]);
            for (int c = 0; c < 256; ++c) {
                // Example with a key byte of 100: byte 200 encrypts to 300 − 255 = 45, and 45
                // decrypts to 45 − 100 + 255 = 200.
                int v = c + letra;
                if (v > 255)
                    v -= 255;
                cifrar[k][c] = static_cast<unsigned char>(v);
                int w = c - letra;
                if (w <= 0)
                    w += 255;
                descifrar[k][c] = static_cast<unsigned char>(w);
            }
        }
    }
};

// Built at compile time, so all callers share one copy and nothing is computed at run time.
constexpr Tablas kTablas;

void Traducir(const std::array<std::array<unsigned char, 256>, kLargoClaveCifrado> &tabla, const char *origen,
              qsizetype largo, char *destino)
{
    // k restarts at 0 on every call, so each call must get exactly one line; destino may equal
    // origen because each byte is read before it is written.
    int k = 0;
    for (qsizetype i = 0; i < largo; ++i) {
        destino[i] = static_cast<char>(tabla[k][static_cast<unsigned char>(origen[i])]);
        if (++k == kLargoClaveCifrado)
            k = 0;
    }
}

} // namespace

QByteArray CodificarLinea(QByteArrayView linea)
{
    QByteArray salida(linea.size(), Qt::Uninitialized);
    Traducir(kTablas.cifrar, linea.data(), linea.size(), salida.data());
    return salida;
}

QByteArray DecodificarLinea(QByteArrayView linea)
{
    QByteArray salida(linea.size(), Qt::Uninitialized);
    Traducir(kTablas.descifrar, linea.data(), linea.size(), salida.data());
    return salida;
}

void CifrarEnSuSitio(char *linea, qsizetype largo) { Traducir(kTablas.cifrar, linea, largo, linea); }

QByteArray CodificarTexto(QByteArrayView plano)
{
    // Primero el tamaño exacto: cada línea, sin su fin, más cuatro bytes.
    qsizetype tamano = 0;
    // Example: "ab\r\ncd" needs 2 + 4 + 2 + 4 = 12 bytes. The second pass writes exactly that
    // many, so the uninitialized buffer ends up fully written.
    RecorrerLineas(plano, [&](qsizetype, qsizetype largo) { tamano += largo + 4; });
    QByteArray salida(tamano, Qt::Uninitialized);
    char *destino = salida.data();
    const char *base = plano.data();
    RecorrerLineas(plano, [&](qsizetype inicio, qsizetype largo) {
        Traducir(kTablas.cifrar, base + inicio, largo, destino);
        destino += largo;
        std::memcpy(destino, "\r\n\r\n", 4);
        destino += 4;
    });
    return salida;
}

bool EsTextoPlano(QByteArrayView datos) { return datos.startsWith("*****"); }

TextoLineas DecodificarTexto(QByteArray datos)
{
    if (datos.isEmpty())
        ErroresArchivo::Lanzar(ErroresArchivo::kFinDeArchivo);
    if (EsTextoPlano(datos))
        return TextoLineas::DePlano(std::move(datos));
    // Line spans store quint32 offsets and lengths, so a larger buffer could not be indexed.
    if (datos.size() > std::numeric_limits<quint32>::max())
        ErroresArchivo::Lanzar(ErroresArchivo::kFormato);

    TextoLineas texto;
    texto.m_datos = std::move(datos);
    char *base = texto.m_datos.data();
    const qsizetype total = texto.m_datos.size();
    // Una línea escrita por el programa ocupa de media bastante más de 16 bytes.
    texto.m_lineas.reserve(static_cast<size_t>(total / 16 + 16));
    qsizetype inicio = 0;
    qsizetype i = 0;
    int k = 0;
    // k resets after each break. A break with nothing before it, the blank line the writer adds,
    // yields no span. Example: "AB\r\n\r\nC\r\n\r\n" gives spans {0,2} and {6,1}.
    while (i < total) {
        const auto c = static_cast<unsigned char>(base[i]);
        // Una línea cifrada nunca contiene un CR: el último byte del archivo, si lo es, es el
        // principio de su fin de línea.
        if (c == '\r' && (i + 1 == total || base[i + 1] == '\n')) {
            if (i > inicio)
                texto.m_lineas.push_back({static_cast<quint32>(inicio), static_cast<quint32>(i - inicio)});
            // Skips both bytes of the CRLF. A CR as the last byte steps past the end, so the final
            // check below adds nothing.
            i += 2;
            inicio = i;
            k = 0;
            continue;
        }
        base[i] = static_cast<char>(kTablas.descifrar[k][c]);
        if (++k == kLargoClaveCifrado)
            k = 0;
        ++i;
    }
    if (total > inicio) {
        texto.m_lineas.push_back({static_cast<quint32>(inicio), static_cast<quint32>(total - inicio)});
        texto.m_ultimaCortada = true;
    }
    return texto;
}
