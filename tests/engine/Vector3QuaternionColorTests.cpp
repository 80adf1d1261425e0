/*
 * Checks the tolerances of vector equality, the conversions and blending of rotations, and the
 * parsing of hex colours, using plain values without a world.
 */
#include <gtest/gtest.h>

#include "engine/Color.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

using namespace engine;

TEST(MathTest, EqualityUsesEngineTolerances) {
    EXPECT_TRUE((Vector2{0, 0} == Vector2{0.000009f, 0}));   // 8.1e-11 < 1e-10
    EXPECT_FALSE((Vector2{0, 0} == Vector2{0.000011f, 0}));  // 1.21e-10
    EXPECT_TRUE((Vector3{1, 1, 1} == Vector3{1.000009f, 1, 1}));
    // The squared distance is about 1.02e-10, just past the limit.
    EXPECT_FALSE((Vector3{0, 0, 0} == Vector3{0.0000101f, 0, 0}));
}

TEST(MathTest, QuaternionEulerRoundTripAndRotation) {
    const Vector3 cases[] = {{0, 0, 90}, {30, 45, 60}, {0, 270, 0}, {10, 0, 350}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        // Compares rotations, not angles, since different angle triples can describe the same
        // rotation.
        EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q) << e.ToString();
    }
    Vector3 turned = Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0};
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
}

TEST(MathTest, QuaternionSlerpHalfway) {
    Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 0, 90), 0.5f);
    EXPECT_NEAR(half.eulerAngles().z, 45.0f, 1e-3f);
    // A blend factor above 1 is clamped, so 2 gives the end rotation.
    EXPECT_TRUE(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 0, 90), 2.0f) ==
                Quaternion::Euler(0, 0, 90));
}

TEST(MathTest, ColourHexParsing) {
    Color c;
    ASSERT_TRUE(Color::FromHex("#FF8000", c));
    // Six digits leave alpha at 255; the eight-digit form below sets it from the last pair.
    EXPECT_EQ(Color32::From(c), (Color32{255, 128, 0, 255}));
    ASSERT_TRUE(Color::FromHex("#00000080", c));
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6f);
    // In turn: no hash, a wrong digit count, digits outside hex, and empty text.
    for (const char* bad : {"FF8000", "#FF80", "#GG0000", ""})
        EXPECT_FALSE(Color::FromHex(bad, c)) << bad;
}
