#pragma once

#include <cstdint>

/// The run's uniform random source. The same seed gives the same numbers.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// From `low` up to but not including `high`; `low` when the range is empty.
int Range(int low, int high);
float Range(float low, float high);

} // namespace Engine::Random
