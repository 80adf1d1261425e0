/*
 * Checks the scale factor computed from a screen size against a 1080 by 1920 reference, for
 * matching width, height or a blend.
 */
#include <gtest/gtest.h>

#include "engine/CanvasScaler.h"
#include "engine/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

TEST_F(UITest, ScalerMatchesWidthHeightOrABlend) {
    CanvasScaler scaler;
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    struct Case {
        float match;
        int width, height;
        float scale;
    } cases[] = {{0.0f, 1536, 2048, 1536.0f / 1080.0f},
                 {1.0f, 1536, 2048, 2048.0f / 1920.0f},
                 {0.5f, 2160, 960, 1.0f},
                 {0.0f, 1080, 1920, 1.0f}};
    // At 0.5 the ratios are 2 and 0.5 and the scale is 1, where a plain average would give 1.25.
    for (const Case& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFor(c.width, c.height), c.scale, 1e-5f) << c.match << " " << c.width;
    }
}

}  // namespace
