#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/shaders/TriangleRaster.h"

namespace {

using engine::SnapCoordinate;

// The rule as it is stated, with the library's floor: to 1/256 pixel halves up, then to a corner
// halves up.
std::int64_t TwoRoundings(float v) {
    const double fine = std::floor(static_cast<double>(v) * 256.0 + 0.5);
    return static_cast<std::int64_t>(std::floor((fine + 128.0) / 256.0));
}

// Either side of and on the places where the corner changes (v = k − 257/512), near zero, far out
// and at random over the whole range, both signs.
TEST(SnapCoordinate, GivesTheTwoRoundingsOfTheRuleEverywhereInRange) {
    std::vector<float> values = {0.0f, -0.0f, 1e-30f, -1e-30f, 0.25f, 16777216.0f, -16777216.0f};
    for (double k : {-3.0, -1.0, 0.0, 1.0, 2.0, 511.0, 512.0, 4097.0, 8388608.0, -8388607.0}) {
        const auto edge = static_cast<float>(k - 257.0 / 512.0);
        values.insert(values.end(), {edge, std::nextafter(edge, -1e9f), std::nextafter(edge, 1e9f)});
        const auto half = static_cast<float>(k - 0.5);  // a half pixel: the first rounding decides
        values.insert(values.end(), {half, std::nextafter(half, -1e9f), std::nextafter(half, 1e9f)});
    }
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_int_distribution<int> scale(-20, 24);
    for (int i = 0; i < 200000; ++i)
        values.push_back(std::ldexp(unit(random), scale(random)));
    for (float v : values) {
        std::int64_t snapped = 0;
        ASSERT_TRUE(SnapCoordinate(v, snapped)) << v;
        ASSERT_EQ(snapped, TwoRoundings(v)) << std::hexfloat << v;
    }
}

TEST(SnapCoordinate, RefusesValuesTooFarAwayAndNotANumber) {
    std::int64_t snapped = 0;
    for (float v : {16777218.0f, -16777218.0f, std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()})
        EXPECT_FALSE(SnapCoordinate(v, snapped)) << v;
}

}  // namespace
