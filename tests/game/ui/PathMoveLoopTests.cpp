/*
 * Moves an object round a closed list of points with PathMoveLoop and checks its timing, its
 * indices and the wrap from the last point to the first. One test takes the points from marker
 * transforms and uses Slerp, the other supplies them directly and uses the default movement.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DecorationFixture.h"
#include "game/ui/PathMoveLoop.h"

namespace game {
namespace {

using namespace decorationtest;

TEST_F(DecorationTest, PathMoveLoopWithSlerpTakesTwoSecondsPerSegmentAndClosesTheLoop) {
    auto& loop = Make<PathMoveLoop>();
    loop.objectToMove = &loop.transform();
    const std::vector<Vector3> points = {{2, 0, 0}, {0, 2, 0}, {-1, -1, 0}};
    for (Vector3 p : points) {
        GameObject& marker = GameObject::Create("Point");
        marker.transform().SetPosition(p);
        loop.locationTransforms.push_back(&marker.transform());
    }
    // A leftover value that activation must replace with the marker positions, since
    // usePointsDirectly is not set.
    loop.points = {{9, 9, 9}};
    // With Slerp the speed is in segments per second, so 0.5 gives 2 s for each.
    loop.speed = 0.5f;
    loop.movement = PathMoveLoop::Movement::Slerp;
    loop.gameObject().SetActive(true);
    EXPECT_EQ(loop.points, points);
    std::vector<int> visited;
    for (int second = 0; second < 12; ++second) {
        test.Seconds(1.0f);
        // Records the index only when it changes, so the two or so samples per segment give one
        // entry.
        if (visited.empty() || visited.back() != loop.currentIndex)
            visited.push_back(loop.currentIndex);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    // 12 s after the start: six segments done, back at the first point.
    ExpectNear(loop.transform().position(), points[0], 0.05f);
}

TEST_F(DecorationTest, PathMoveLoopMoveTowardsGoesAtSpeedUnitsPerSecond) {
    auto& loop = Make<PathMoveLoop>();
    loop.objectToMove = &loop.transform();
    loop.usePointsDirectly = true;
    loop.points = {{0, 0, 0}, {3, 0, 0}};
    loop.speed = 1.5f;
    loop.gameObject().SetActive(true);
    test.Seconds(1.0f);
    ExpectNear(loop.transform().position(), {1.5f, 0, 0}, 0.05f);
    // After 2.1 s at 1.5 units per second the object could have covered 3.15 units, just past the
    // 3 unit segment.
    test.Seconds(1.1f);
    EXPECT_EQ(loop.currentIndex, 1);
    EXPECT_EQ(loop.nextIndex, 0) << "the path closes back to its first point";
}

}  // namespace
}  // namespace game
