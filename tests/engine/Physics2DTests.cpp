/*
 * Exercises the 2D colliders and the physics queries that search them. Colliders are added to game
 * objects in a test world, shaped and placed through their transforms, then asked directly or
 * through Physics2D for overlaps, closest points and ray hits. Expected values are worked out by
 * hand from positions, scales and sizes.
 */
#include <gtest/gtest.h>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/PolygonCollider2D.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct Physics2DTest : ::testing::Test {
    // A 4 x 4 square at the origin with a 2 x 2 hole, and a separate triangle to the right.
    PolygonCollider2D& MakeFrameAndTriangle() {
        GameObject& object = GameObject::Create("Polygon");
        auto& polygon = object.AddComponent<PolygonCollider2D>();
        polygon.SetPath(0, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
        // Both squares run in the same turning direction, so the hole comes from one path lying
        // inside another and not from opposite winding.
        polygon.SetPath(1, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
        polygon.SetPath(2, {{4, 0}, {6, 0}, {5, 2}});
        return polygon;
    }
    // A fixture is built per test, so objects created in one test do not show up in another's
    // queries.
    testsupport::TestWorld tw;
};

struct ClosestCase {
    const char* name;
    Vector2 query;
    Vector2 expected;
};

TEST_F(Physics2DTest, PolygonClosestPointOnAndOffSeveralPaths) {
    PolygonCollider2D& polygon = MakeFrameAndTriangle();
    EXPECT_EQ(polygon.pathCount(), 3);
    // Four points for the frame, four for the hole and three for the triangle.
    EXPECT_EQ(polygon.GetTotalPointCount(), 11);
    const ClosestCase cases[] = {
        {"inside the frame", {-1.5f, 0.3f}, {-1.5f, 0.3f}},
        {"on an outer edge", {2.0f, 0.5f}, {2.0f, 0.5f}},
        {"in the hole", {0.2f, 0.9f}, {0.2f, 1.0f}},
        {"outside left", {-5.0f, 1.0f}, {-2.0f, 1.0f}},
        {"outside a corner", {3.0f, 3.0f}, {2.0f, 2.0f}},
        {"inside the triangle", {5.0f, 0.5f}, {5.0f, 0.5f}},
        {"below the triangle", {5.5f, -1.0f}, {5.5f, 0.0f}},
    };
    for (const ClosestCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(polygon.ClosestPoint(c.query), c.expected);
        // With paths present, a point overlaps exactly when it is its own closest point, so points
        // on an edge count as inside. In the hole, (0.2, 0.9) is nearest to the edge y = 1 and
        // moves there.
        EXPECT_EQ(polygon.OverlapPoint(c.query), c.query == c.expected);
    }
}

TEST_F(Physics2DTest, ShapesFollowTheirTransform) {
    GameObject& boxObject = GameObject::Create("Box");
    boxObject.transform().SetPosition({10.0f, 0.0f, 0.0f});
    boxObject.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    boxObject.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    auto& box = boxObject.AddComponent<BoxCollider2D>();
    // The offset shifts local x from -1..1 to -0.5..1.5. The scale of 2 makes that -1..3, and the
    // turn by 90 degrees lays it along y.
    box.SetSize({2.0f, 1.0f});
    box.SetOffset({0.5f, 0.0f});
    // Local x (scaled to 2 per unit) now points up: the box spans y -1..3, x 9.5..10.5.
    EXPECT_TRUE(box.OverlapPoint({10.4f, 2.9f}));
    EXPECT_FALSE(box.OverlapPoint({10.6f, 0.0f}));
    Bounds b = box.bounds();
    EXPECT_EQ(b.min(), Vector3(9.5f, -1.0f, 0.0f));
    EXPECT_EQ(b.max(), Vector3(10.5f, 3.0f, 0.0f));

    GameObject& circleObject = GameObject::Create("Circle");
    circleObject.transform().SetPosition({0.0f, 5.0f, 0.0f});
    circleObject.transform().SetLocalScale({1.0f, 3.0f, 1.0f});
    auto& circle = circleObject.AddComponent<CircleCollider2D>();
    circle.SetRadius(1.0f);
    // A circle stays a circle under uneven scale and takes the larger factor: radius 1 * 3 = 3, so
    // x = 2.9 is inside although x is scaled by 1.
    EXPECT_TRUE(circle.OverlapPoint({2.9f, 5.0f}));
    // From the origin the nearest point is straight up at 5 - 3 = 2; a query inside the circle
    // returns itself.
    EXPECT_EQ(circle.ClosestPoint({0.0f, 0.0f}), Vector2(0.0f, 2.0f));
    EXPECT_EQ(circle.ClosestPoint({1.0f, 5.5f}), Vector2(1.0f, 5.5f));
}

TEST_F(Physics2DTest, RaycastReportsNearestColliderWithItsTag) {
    GameObject& nearObject = GameObject::Create("Near");
    nearObject.SetTag("Start");
    nearObject.transform().SetPosition({3.0f, 0.0f, 0.0f});
    nearObject.AddComponent<CircleCollider2D>();
    GameObject& farObject = GameObject::Create("Far");
    farObject.SetTag("Finish");
    farObject.transform().SetPosition({6.0f, 0.0f, 0.0f});
    farObject.AddComponent<BoxCollider2D>();

    // The direction has length 2, yet the distance is in world units: the circle at x = 3 with its
    // default radius is met at 2.5.
    RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_EQ(hit.tag(), "Start");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    EXPECT_EQ(hit.normal, Vector2(-1.0f, 0.0f));
    EXPECT_EQ(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}).size(), 2u);

    // A limit of 2 stops short of the hit at 2.5. With a limit of 5 the fraction is 2.5 / 5 = 0.5.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f));
    RaycastHit2D limited = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 5.0f);
    EXPECT_NEAR(limited.fraction, 0.5f, 1e-5f);

    // A ray without direction is a point test; disabled colliders take no part.
    EXPECT_EQ(Physics2D::Raycast({6.2f, 0.1f}, {0.0f, 0.0f}).tag(), "Finish");
    // This point lies in the gap between the two colliders.
    EXPECT_FALSE(Physics2D::Raycast({4.5f, 0.0f}, {0.0f, 0.0f}));
    nearObject.GetComponent<CircleCollider2D>()->SetEnabled(false);
    // With the nearer collider disabled, the same ray reaches the box behind it.
    EXPECT_EQ(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).tag(), "Finish");
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({6.0f, 0.4f}), farObject.GetComponent<BoxCollider2D>());
}

TEST_F(Physics2DTest, BadPathIndicesAreRefusedWithAnError) {
    PolygonCollider2D& polygon = GameObject::Create("Empty").AddComponent<PolygonCollider2D>();
    LogCapture log;
    EXPECT_TRUE(polygon.GetPath(0).empty());
    polygon.SetPath(-1, {{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(polygon.pathCount(), 0);
    // One error comes from reading a path that does not exist, the other from setting a negative
    // index.
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_FALSE(polygon.OverlapPoint({0.0f, 0.0f}));
    // With no paths there is nothing to be near, so the query comes back unchanged although it
    // does not overlap.
    EXPECT_EQ(polygon.ClosestPoint({3.0f, 4.0f}), Vector2(3.0f, 4.0f));
}

}  // namespace
