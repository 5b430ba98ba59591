/*
 * Each call advances the state by a fixed step and mixes it, so one seed always gives one
 * sequence.
 */
#include "benchrandom.h"

std::uint64_t Random::next()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Random::below(int bound)
{
    return int(next() % std::uint64_t(bound));
}

bool Random::chance(int percent)
{
    return below(100) < percent;
}

double Random::unit()
{
    // The top 53 bits divided by 2^53 give a value in [0, 1).
    return double(next() >> 11) / double(1ULL << 53);
}
