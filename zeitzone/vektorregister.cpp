#include "vektorregister.h"

void VerlasseFremdenCode()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // The program itself is built without AVX, so no value of its own lives
    // in an upper half; the assembler knows the instruction either way.
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) __asm__ volatile("vzeroupper" ::: "memory");
#endif
}
