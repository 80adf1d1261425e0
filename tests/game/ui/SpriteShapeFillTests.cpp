/*
 * Checks that the points of a path are copied into a sprite shape's spline, ahead of the point the
 * shape already has. The component and both of its links are set up while its object is inactive,
 * and activation starts the copying. The captured log shows whether the spline refused a point.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DecorationFixture.h"
#include "engine/SplineComputer.h"
#include "engine/SpriteShapeController.h"
#include "game/ui/SpriteShapeFill.h"

namespace game {
namespace {

using namespace decorationtest;

TEST_F(DecorationTest, SpriteShapeFillPutsThePathPointsAheadOfTheShapesOwnOnce) {
    auto& fill = Make<SpriteShapeFill>();
    auto& shape = GameObject::Create("Shape").AddComponent<engine::SpriteShapeController>();
    ASSERT_TRUE(shape.spline().InsertPointAt(0, {9, 9, 0}));
    auto& path = GameObject::Create("Path").AddComponent<engine::SplineComputer>();
    path.SetPoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    fill.controller = &shape;
    fill.splineComputer = &path;
    fill.gameObject().SetActive(true);
    // Several frames run so that a copy repeated on each frame would show up as extra points.
    test.Frames(3);
    EXPECT_EQ(shape.spline().points(), (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {9, 9, 0}}));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(DecorationTest, SpriteShapeFillSkipsARepeatedPathPointAndKeepsTheRest) {
    auto& fill = Make<SpriteShapeFill>();
    auto& shape = GameObject::Create("Shape").AddComponent<engine::SpriteShapeController>();
    ASSERT_TRUE(shape.spline().InsertPointAt(0, {9, 9, 0}));
    auto& path = GameObject::Create("Path").AddComponent<engine::SplineComputer>();
    // The third point repeats the second. It is left out with one logged error, and the point
    // after it is still added, giving three path points plus the shape's own.
    path.SetPoints({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    fill.controller = &shape;
    fill.splineComputer = &path;
    fill.gameObject().SetActive(true);
    test.Frames(3);
    EXPECT_EQ(shape.spline().points(), (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {9, 9, 0}}));
    EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
}  // namespace game
