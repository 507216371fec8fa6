/*
 * Two replaceable function pointers stand in front of rand() and time(); while one is null, the C
 * library answers.
 */
#include "random.h"

#include <cstdlib>
#include <ctime>

namespace {
int (*g_source)() = nullptr;
unsigned (*g_clock)() = nullptr;
}

int SaverRand()
{
    return g_source ? g_source() : std::rand();
}

void SetRandSource(int (*source)())
{
    g_source = source;
}

void SeedSaverRand()
{
    std::srand(g_clock ? g_clock() : (unsigned)std::time(nullptr));
}

void SetSeedClock(unsigned (*clock)())
{
    g_clock = clock;
}
