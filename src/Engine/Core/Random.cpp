/*
 * Draws all numbers from one generator per run, which starts from the system's random device until
 * `Seed` resets it.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/RunState.h"

#include <random>

namespace Engine::Random {

namespace {
struct Source {
    std::mt19937_64 generator{std::random_device{}()};
};
} // namespace

void Seed(std::uint64_t seed) {
    RunState<Source>().generator.seed(seed);
}

int Range(int low, int high) {
    // The integer distribution includes both ends, hence `high - 1`: 0 and 3 give 0, 1 or 2. An
    // empty range draws nothing and leaves the sequence where it was.
    return low < high ? std::uniform_int_distribution{low, high - 1}(RunState<Source>().generator) : low;
}

float Range(float low, float high) {
    return low < high ? std::uniform_real_distribution{low, high}(RunState<Source>().generator) : low;
}

} // namespace Engine::Random
