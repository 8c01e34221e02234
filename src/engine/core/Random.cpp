/*
 * Draws from one shared generator, which seeds itself from the random device on first use until
 * Seed restarts it.
 */
#include "engine/core/Random.h"

#include <random>

namespace skyvale::Random {
namespace {

std::mt19937& Generator()
{
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

} // namespace

void Seed(std::uint32_t seed)
{
    Generator().seed(seed);
}

int Range(int from, int below)
{
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2. An
    // empty range draws nothing and leaves the generator where it was.
    return from < below ? std::uniform_int_distribution(from, below - 1)(Generator()) : from;
}

float Value()
{
    return std::uniform_real_distribution(0.f, 1.f)(Generator());
}

} // namespace skyvale::Random
