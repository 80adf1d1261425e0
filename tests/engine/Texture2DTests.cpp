/*
 * Checks that a readable texture copies its pixels from the render texture set as active, and that
 * reading with none active is logged.
 */
#include <gtest/gtest.h>

#include "engine/DeviceFixture.h"
#include "engine/Texture2D.h"

using namespace engine;
using namespace devicetest;

namespace {

TEST_F(Device, ReadPixelsCopiesTheActiveTarget) {
    auto target = std::make_shared<RenderTexture>(1, 1);
    target->Fill(77);
    Texture2D readable(1, 1);
    readable.ReadPixels({0, 0, 1, 1}, 0, 0);
    EXPECT_TRUE(log.Contains("Texture2D.ReadPixels: no active render texture"));
    RenderTexture::SetActive(target);
    readable.ReadPixels({0, 0, 1, 1}, 0, 0);
    readable.Apply();
    // The active target is static state, so it is cleared for later tests.
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(readable.GetPixel32(0, 0), (Color32{77, 77, 77, 77}));
}

}  // namespace
