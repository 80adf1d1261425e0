/*
 * Draws all numbers from one shared Mersenne Twister, created on first use, so the order of calls
 * decides what each caller gets.
 */
#include "engine/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    // The negated comparison also catches NaN bounds.
    if (!(maxInclusive > minInclusive))
        return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Engine());
}

}  // namespace engine
