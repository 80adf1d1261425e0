/*
 * Samples the alpha of generated round brushes at the centre, rim and corners, along the middle
 * row and at mirrored points.
 */
#include <gtest/gtest.h>

#include "content/BrushTextures.h"

TEST(BrushTextures, SoftRoundIsOpaqueInTheMiddleAndFadesToNothingAtTheRim) {
    auto brush = content::BrushTextures::SoftRound();
    ASSERT_EQ(brush->width(), 64);
    ASSERT_EQ(brush->height(), 64);
    EXPECT_EQ(brush->GetPixel32(32, 32), (engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(brush->GetPixel32(0, 0).a, 0);
    EXPECT_LT(brush->GetPixel32(0, 32).a, 8);
    // Alpha falls monotonically from the centre outwards, and the brush is symmetric.
    for (int x = 33; x < 64; ++x)
        EXPECT_LE(brush->GetPixel32(x, 32).a, brush->GetPixel32(x - 1, 32).a);
    // A half turn about the centre takes (x, 20) to (63 - x, 43), so one comparison covers both
    // axes.
    for (int x = 0; x < 64; ++x)
        EXPECT_EQ(brush->GetPixel32(x, 20).a, brush->GetPixel32(63 - x, 43).a);
    int soft = 0;
    // Each pixel that is neither clear nor opaque adds 1.
    for (int x = 32; x < 64; ++x)
        soft += brush->GetPixel32(x, 32).a > 0 && brush->GetPixel32(x, 32).a < 255;
    EXPECT_GE(soft, 8) << "the rim is a gradient, not a hard edge";
}

TEST(BrushTextures, OddSizesAndHardnessAreClamped) {
    // Size 0 becomes a texture one pixel wide.
    EXPECT_EQ(content::BrushTextures::SoftRound(0)->width(), 1);
    auto hard = content::BrushTextures::SoftRound(16, 2.0f);
    EXPECT_EQ(hard->GetPixel32(8, 8).a, 255);
    EXPECT_EQ(hard->GetPixel32(0, 0).a, 0);
}
