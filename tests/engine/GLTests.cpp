/*
 * Draws a quad under the fixture's unit-square projection, then under a pixel projection, and
 * expects the same coverage from both on an 8 x 8 target.
 */
#include <gtest/gtest.h>

#include "engine/DeviceFixture.h"
#include "engine/GL.h"

using namespace engine;
using namespace devicetest;

namespace {

TEST_F(Device, OrthoProjectionMapsTheUnitSquareOntoTheTarget) {
    auto target = std::make_shared<RenderTexture>(8, 8);
    Run(target, UnitQuad(0.25f, 0.5f, 0.75f, 1.0f), Brush(SolidBrush(4, 255)));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Scaling by 8 puts x 0.25..0.75 on columns 2 to 5 and y 0.5..1 on rows 4 to 7.
            bool inside = x >= 2 && x < 6 && y >= 4;
            EXPECT_EQ(target->value(x, y), inside ? 255 : 0) << x << "," << y;
        }
    }
    // In pixel units the same quad lands where its pixel coordinates say.
    GL::LoadPixelMatrix(0, 8, 0, 8);
    auto other = std::make_shared<RenderTexture>(8, 8);
    Run(other, UnitQuad(2, 4, 6, 8), Brush(SolidBrush(4, 255)));
    EXPECT_EQ(other->Sum(), target->Sum());
}

}  // namespace
