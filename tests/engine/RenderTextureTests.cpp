/*
 * Checks the storage of a render texture and the list of changed areas it keeps. Storage comes
 * with Create or a Fill and goes with Release, while dirty rectangles gather until they are
 * cleared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/DeviceFixture.h"
#include "engine/RenderTexture.h"

using namespace engine;
using namespace devicetest;

namespace {

TEST_F(Device, ReleaseFreesStorageAndReadsAsZero) {
    RenderTexture target(16, 16);
    target.Fill(9);
    EXPECT_TRUE(target.IsCreated());
    // One byte a pixel: 16 * 16.
    EXPECT_EQ(target.pixelBytes(), 256u);
    target.Release();
    EXPECT_FALSE(target.IsCreated());
    EXPECT_EQ(target.value(3, 3), 0);
    EXPECT_EQ(target.pixelBytes(), 0u);
}

TEST_F(Device, DirtyRectanglesMergeWhereTheyTouchAndCollapseWhenMany) {
    RenderTexture target(100, 100);
    target.Create();
    target.ClearDirtyRects();
    target.MarkChanged({0, 0, 10, 10});
    target.MarkChanged({10, 0, 5, 5});  // touches: merged
    target.MarkChanged({50, 50, 2, 2});
    ASSERT_EQ(target.dirtyRects().size(), 2u);
    EXPECT_EQ(target.dirtyRects()[0], (RectInt{0, 0, 15, 10}));
    target.MarkChanged({2, 2, 13, 3});  // inside a listed one: the list stays as it is
    EXPECT_EQ(target.dirtyRects(), (std::vector<RectInt>{{0, 0, 15, 10}, {50, 50, 2, 2}}));
    target.MarkChanged({-5, 98, 10, 10});  // clipped to the target
    // x from -5 to 5 becomes 0 to 5, and y from 98 to 108 becomes 98 to 100.
    EXPECT_EQ(target.dirtyRects().back(), (RectInt{0, 98, 5, 2}));
    target.ClearDirtyRects();
    for (int i = 0; i < 9; ++i)
        target.MarkChanged({i * 10, i * 10, 2, 2});
    // Nine separate squares on the diagonal end up as their bounding box, whose far edge is 8 * 10
    // + 2 = 82.
    ASSERT_EQ(target.dirtyRects().size(), 1u);
    EXPECT_EQ(target.dirtyRects()[0], (RectInt{0, 0, 82, 82}));
}

}  // namespace
