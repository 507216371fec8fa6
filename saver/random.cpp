#include "random.h"

#include <cstdlib>

namespace {
int (*g_source)() = nullptr;
}

int SaverRand()
{
    return g_source ? g_source() : std::rand();
}

void SetRandSource(int (*source)())
{
    g_source = source;
}
