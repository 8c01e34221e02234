#pragma once

#include <cstdint>

/// The one source of chance in the game, so that a seed replays it.
namespace skyvale::Random {

void Seed(std::uint32_t seed);

/// A whole number from `from` up to, but not including, `below`; `from` when the range is empty.
int Range(int from, int below);
/// A number from 0 to 1.
float Value();

} // namespace skyvale::Random
