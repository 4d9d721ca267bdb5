#include "EstadoVectorial.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>

namespace {

// AVX utilizable: el procesador la tiene y el sistema guarda los registros YMM (OSXSAVE y los
// bits 1 y 2 de XCR0).
bool TieneAvx()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return false;
    const bool avx = (c & bit_AVX) != 0;
    const bool osxsave = (c & bit_OSXSAVE) != 0;
    if (!avx || !osxsave)
        return false;
    unsigned bajo = 0, alto = 0;
    __asm__ volatile("xgetbv" : "=a"(bajo), "=d"(alto) : "c"(0));
    return (bajo & 0x6u) == 0x6u;
}

// XGETBV con ECX = 1 (XINUSE): CPUID.(EAX=0DH, ECX=1):EAX, bit 2.
bool TieneXinuse()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!TieneAvx() || __get_cpuid_max(0, nullptr) < 0xD)
        return false;
    __cpuid_count(0xD, 1, a, b, c, d);
    return (a & (1u << 2)) != 0;
}

__attribute__((target("avx"))) void BorrarMitadAlta() { _mm256_zeroupper(); }

const bool kTieneAvx = TieneAvx();
const bool kTieneXinuse = TieneXinuse();

} // namespace

void LimpiarEstadoVectorial()
{
    if (kTieneAvx)
        BorrarMitadAlta();
}

std::optional<bool> EstadoVectorialSucio()
{
    if (!kTieneXinuse)
        return std::nullopt;
    unsigned bajo = 0, alto = 0;
    __asm__ volatile("xgetbv" : "=a"(bajo), "=d"(alto) : "c"(1));
    // Bit 2 de XINUSE: estado AVX (mitad alta de YMM0-15) en uso.
    return (bajo & (1u << 2)) != 0;
}

#else

void LimpiarEstadoVectorial() {}
std::optional<bool> EstadoVectorialSucio() { return std::nullopt; }

#endif
