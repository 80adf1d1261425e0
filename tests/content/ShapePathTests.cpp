/*
 * Checks ShapePath geometry against values worked out by hand: where outlines start, how closely
 * flattened points follow a curve, and how length and resampling treat segments.
 */
#include <gtest/gtest.h>

#include "content/ShapePath.h"

namespace content {
namespace {

using engine::Vector2;

TEST(ShapePath, FlattenedEllipseStaysOnTheCurve) {
    ShapePath ellipse = ShapePath::Ellipse({1, 2}, {2, 1}, 0.0f, 90.0f);
    std::vector<Vector2> points = ellipse.Flatten(0.005f);
    ASSERT_GT(points.size(), 16u);
    EXPECT_EQ(points.front(), points.back());
    for (Vector2 p : points) {
        // The equation of an ellipse centred at (1, 2) with radii 2 and 1, which equals 1 on the
        // curve.
        float q = (p.x - 1) * (p.x - 1) / 4.0f + (p.y - 2) * (p.y - 2);
        EXPECT_NEAR(q, 1.0f, 0.01f);
    }
}

TEST(ShapePath, RotationAndStartAngleMoveTheFirstPoint) {
    EXPECT_EQ(ShapePath::Ellipse({0, 0}, {2, 1}, 0.0f, 0.0f).start, Vector2(2, 0));
    EXPECT_EQ(ShapePath::Ellipse({0, 0}, {2, 1}, 90.0f, 0.0f).start, Vector2(0, 2));
}

TEST(ShapePath, RoundedRectangleKeepsItsBoundsAndStartsTopLeft) {
    ShapePath box = ShapePath::RoundedRectangle({0, 0}, {4, 2}, 0.5f, 0.0f);
    engine::Rect bounds = box.Bounds();
    EXPECT_FLOAT_EQ(bounds.xMin(), -2.0f);
    EXPECT_FLOAT_EQ(bounds.yMax(), 1.0f);
    EXPECT_EQ(box.start, Vector2(-1.5f, 1.0f));
    EXPECT_EQ(box.EndPoint(), box.start);
    // Straight sides of 4 - 1 = 3 and 2 - 1 = 1, twice each, plus four quarter circles of radius
    // 0.5.
    EXPECT_NEAR(box.Length(), 2 * (3 + 1) + 3.14159f * 0.5f * 2, 0.01f);
}

TEST(ShapePath, ResampleSpacesPointsEvenlyAndKeepsSegmentEnds) {
    ShapePath path;
    path.start = {0, 0};
    path.LineTo({1, 0});
    path.LineTo({1, 0.5f});
    std::vector<Vector2> points = path.Resample(0.25f);
    EXPECT_EQ(points, (std::vector<Vector2>{
                          {0, 0}, {0.25f, 0}, {0.5f, 0}, {0.75f, 0}, {1, 0}, {1, 0.25f}, {1, 0.5f}}));
    path.closed = true;
    // Closing adds the edge from (1, 0.5) back to the start.
    EXPECT_EQ(path.Resample(0.25f).back(), Vector2(0, 0));
}

}  // namespace
}  // namespace content
