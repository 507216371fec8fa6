#include "cpu_vectors.h"

#include <atomic>

#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <intrin.h>
#define FW_X86 1
#elif defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define FW_X86 1
#endif

namespace fw {

namespace {

#ifdef FW_X86
void Cpuid(unsigned leaf, unsigned sub, unsigned r[4])
{
#ifdef _MSC_VER
    int v[4];
    __cpuidex(v, (int)leaf, (int)sub);
    for (int i = 0; i < 4; ++i)
        r[i] = (unsigned)v[i];
#else
    __cpuid_count(leaf, sub, r[0], r[1], r[2], r[3]);
#endif
}

// The register state that the system saves at a switch of thread.
unsigned long long SavedState()
{
#ifdef _MSC_VER
    return _xgetbv(0);
#else
    unsigned lo, hi;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
    return (unsigned long long)hi << 32 | lo;
#endif
}

Vectors Probe()
{
    unsigned r[4];
    Cpuid(0, 0, r);
    const unsigned maxLeaf = r[0];
    Cpuid(1, 0, r);
    const bool ssse3 = r[2] & (1u << 9);
    const bool osxsave = r[2] & (1u << 27), avx = r[2] & (1u << 28);
    if (!ssse3)
        return Vectors::kBase;
    // AVX2 needs the system to save the wide registers (XMM and YMM state), not just the
    // processor to have it.
    if (maxLeaf < 7 || !osxsave || !avx || (SavedState() & 6) != 6)
        return Vectors::kSsse3;
    Cpuid(7, 0, r);
    return r[1] & (1u << 5) ? Vectors::kAvx2 : Vectors::kSsse3;
}
#else
Vectors Probe()
{
    return Vectors::kBase;
}
#endif

std::atomic<int> g_limit{(int)Vectors::kAvx2};

}  // namespace

Vectors VectorLevel()
{
    static const Vectors processor = Probe();
    const int limit = g_limit.load(std::memory_order_relaxed);
    return (int)processor < limit ? processor : (Vectors)limit;
}

void LimitVectors(Vectors level)
{
    g_limit.store((int)level, std::memory_order_relaxed);
}

}  // namespace fw
