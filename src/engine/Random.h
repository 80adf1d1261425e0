#pragma once

#include <cstdint>

namespace engine {

/// The engine's shared random source, seeded from the system at start-up; InitState makes runs repeatable.
/// Main thread only: its one state is not locked, and a draw from elsewhere would also break repeatability.
class Random {
  public:
    static void InitState(std::uint32_t seed);
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform number in [minInclusive, maxInclusive]; minInclusive when the range is empty.
    static float Range(float minInclusive, float maxInclusive);
};

}  // namespace engine
