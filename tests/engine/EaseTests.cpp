/*
 * Checks the easing curves by the value they give at chosen times: the ends, points outside the
 * range, the middle and one or two inner points for each curve. The ends and the middle are shared
 * rules, while the table pins down the shape of each curve.
 */
#include <gtest/gtest.h>

#include "engine/Ease.h"

using namespace engine;

namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on Linear being first, InOutBounce last and no gaps
    // between; a curve placed after InOutBounce would not be reached.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(EaseValue(ease, 0.0f), 0.0f) << "curve " << i;
        EXPECT_FLOAT_EQ(EaseValue(ease, 1.0f), 1.0f) << "curve " << i;
    }
}

TEST(EaseTest, InputOutsideTheUnitRangeIsClamped) {
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InElastic, 1.5f), 1.0f);
}

// Reference values from the closed forms of each curve.
TEST(EaseTest, MidValuesOfEveryFamily) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Each Out value is 1 minus its In value at 0.5, such as 0.75 and 0.25 for Quad. In-out curves
    // are taken at 0.25, since at 0.5 they all give 0.5; most are then half their In value at 0.5,
    // so InOutQuad gives 0.125. Back and Elastic do not follow that halving.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f)
            << "curve " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, TwoSidedCurvesPassThroughTheMiddle) {
    for (Ease ease :
         {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
          Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
        EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-6f) << "curve " << static_cast<int>(ease);
    }
}

}  // namespace
