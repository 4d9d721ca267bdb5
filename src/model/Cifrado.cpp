#include "Cifrado.h"
#include "Lineas.h"

#include <cstring>

namespace {

inline unsigned char Cifrar(unsigned char c, int i)
{
    int v = c + static_cast<unsigned char>(kClaveCifrado[i]);
    if (v > 255)
        v -= 255;
    return static_cast<unsigned char>(v);
}

inline unsigned char Descifrar(unsigned char c, int i)
{
    int v = c - static_cast<unsigned char>(kClaveCifrado[i]);
    if (v <= 0)
        v += 255;
    return static_cast<unsigned char>(v);
}

void CifrarEn(const char *origen, qsizetype largo, char *destino)
{
    int k = 0;
    for (qsizetype i = 0; i < largo; ++i) {
        destino[i] = static_cast<char>(Cifrar(static_cast<unsigned char>(origen[i]), k));
        if (++k == kLargoClaveCifrado)
            k = 0;
    }
}

void DescifrarEn(const char *origen, qsizetype largo, char *destino)
{
    int k = 0;
    for (qsizetype i = 0; i < largo; ++i) {
        destino[i] = static_cast<char>(Descifrar(static_cast<unsigned char>(origen[i]), k));
        if (++k == kLargoClaveCifrado)
            k = 0;
    }
}

// Una línea escrita por el programa empieza por una clave (mayúsculas, cifras, "_") o por "*".
bool InicioDeLineaValido(unsigned char cifrado)
{
    const unsigned char c = Descifrar(cifrado, 0);
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '*';
}

// Fin del registro que empieza en "inicio": la posición del CRLF CRLF que lo cierra, o el final.
// Una línea cifrada puede contener los códigos 13 y 10, así que sólo cuenta como cierre el
// CRLF CRLF tras el cual empieza otra línea: el final del archivo, o un byte que no es CR ni
// LF y que descifrado puede empezar una línea. Si ninguno cumple lo último, vale el primero
// que cumple lo anterior.
qsizetype FinDeRegistro(const char *base, qsizetype total, qsizetype inicio)
{
    constexpr int kCandidatosMaximos = 8;
    qsizetype reserva = -1;
    int candidatos = 0;
    qsizetype desde = inicio;
    while (desde < total) {
        const void *p = std::memchr(base + desde, '\r', static_cast<size_t>(total - desde));
        if (!p)
            break;
        const qsizetype e = static_cast<const char *>(p) - base;
        if (e + 4 > total || base[e + 1] != '\n' || base[e + 2] != '\r' || base[e + 3] != '\n') {
            desde = e + 1;
            continue;
        }
        const qsizetype siguiente = e + 4;
        if (siguiente >= total)
            return e;
        const auto b = static_cast<unsigned char>(base[siguiente]);
        if (b != '\r' && b != '\n') {
            if (InicioDeLineaValido(b))
                return e;
            if (reserva < 0)
                reserva = e;
            if (++candidatos >= kCandidatosMaximos)
                return reserva;
        }
        desde = e + 1;
    }
    return reserva >= 0 ? reserva : total;
}

} // namespace

QByteArray CodificarLinea(QByteArrayView linea)
{
    QByteArray salida(linea.size(), Qt::Uninitialized);
    CifrarEn(linea.data(), linea.size(), salida.data());
    return salida;
}

QByteArray DecodificarLinea(QByteArrayView linea)
{
    QByteArray salida(linea.size(), Qt::Uninitialized);
    DescifrarEn(linea.data(), linea.size(), salida.data());
    return salida;
}

QByteArray CodificarTexto(QByteArrayView plano)
{
    // Cada CRLF del texto plano pasa a ser CRLF CRLF: dos bytes más por línea.
    qsizetype lineas = 0;
    for (qsizetype i = 0; i < plano.size(); ++i)
        lineas += plano[i] == '\n';
    QByteArray salida(plano.size() + 2 * lineas + 4, Qt::Uninitialized);
    char *destino = salida.data();
    const char *base = plano.data();
    RecorrerLineas(plano, [&](qsizetype inicio, qsizetype largo) {
        CifrarEn(base + inicio, largo, destino);
        destino += largo;
        std::memcpy(destino, "\r\n\r\n", 4);
        destino += 4;
    });
    salida.truncate(destino - salida.constData());
    return salida;
}

bool EsTextoPlano(QByteArrayView datos) { return datos.startsWith("*****"); }

TextoLineas DecodificarTexto(QByteArray datos)
{
    if (datos.isEmpty())
        ErroresArchivo::Lanzar(ErroresArchivo::kFinDeArchivo);
    if (EsTextoPlano(datos))
        return TextoLineas::DePlano(std::move(datos));

    TextoLineas texto;
    const char *base = datos.constData();
    const qsizetype total = datos.size();
    texto.Reservar(total, total / 16 + 1);
    qsizetype inicio = 0;
    while (inicio < total) {
        const qsizetype fin = FinDeRegistro(base, total, inicio);
        const qsizetype largo = fin - inicio;
        // Las líneas vacías del archivo cifrado no son datos.
        if (largo > 0)
            DescifrarEn(base + inicio, largo, texto.NuevaLinea(largo));
        inicio = fin + 4;
    }
    return texto;
}
