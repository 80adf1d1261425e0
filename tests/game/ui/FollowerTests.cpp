/*
 * Runs a Follower along a route whose children are four control points, and follows its position,
 * heading, collider and log messages over simulated time. The tests cover the full cycle of swim,
 * return, pause and restart, a deactivation half way, and a route that lacks its points.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "engine/BoxCollider2D.h"
#include "game/ui/Follower.h"

namespace game {
namespace {

using namespace decorationtest;

// Builds a follower whose route and body are complete before it is activated, because activation
// starts the movement.
struct FollowerTest : DecorationTest {
    Follower& MakeFollower(bool fish) {
        Follower& follower = Make<Follower>("Fish");
        follower.transform().SetPosition({0, 0, 0});
        GameObject& route = GameObject::Create("Route");
        const Vector3 controls[] = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
        for (Vector3 c : controls)
            GameObject::Create("Point", &route.transform()).transform().SetPosition(c);
        follower.routes.push_back(&route.transform());
        follower.isFish = fish;
        GameObject& body = GameObject::Create("Body", &follower.transform());
        collider = &body.AddComponent<engine::BoxCollider2D>();
        follower.gameObject().SetActive(true);
        return follower;
    }
    engine::Collider2D* collider = nullptr;
};

TEST_F(FollowerTest, SwimsOneCurveInAboutTwoSecondsReturnsAndRestartsAfterSix) {
    Follower& fish = MakeFollower(true);
    test.Seconds(1.0f);
    // The control points mirror each other around x = 2, so half the time must land there. The
    // path runs along +x at that spot, which makes 90 degrees of z the angle for travelling right.
    EXPECT_NEAR(fish.transform().position().x, 2.0f, 0.1f) << "half way along the symmetric curve";
    EXPECT_NEAR(fish.transform().eulerAngles().z, 90.0f, 5.0f) << "facing along the path at its top";
    EXPECT_TRUE(collider->enabled());
    test.Seconds(1.1f);
    EXPECT_EQ(log.Count("Routes Ended"), 1);
    ExpectNear(fish.transform().position(), {0, 0, 0});
    EXPECT_FALSE(collider->enabled());
    // This reaches 7.9 s and the next step 8.4 s, either side of the restart at 2 s of swimming
    // plus 6 s of pause.
    test.Seconds(5.8f);
    ExpectNear(fish.transform().position(), {0, 0, 0});
    test.Seconds(0.5f);
    EXPECT_GT(fish.transform().position().x, 0.0f) << "started again";
    EXPECT_TRUE(collider->enabled());
}

TEST_F(FollowerTest, DeactivatedAndActivatedAgainStaysAtItsStart) {
    Follower& follower = MakeFollower(false);
    test.Seconds(1.0f);
    follower.gameObject().SetActive(false);
    ExpectNear(follower.transform().position(), {0, 0, 0});
    follower.gameObject().SetActive(true);
    // Eight seconds would cover a whole swim and the pause, so neither movement nor an end message
    // means that activating again starts nothing.
    test.Seconds(8.0f);
    ExpectNear(follower.transform().position(), {0, 0, 0});
    EXPECT_EQ(log.Count("Routes Ended"), 0);
}

TEST_F(FollowerTest, ARouteWithoutFourControlPointsIsNamedAndSkipped) {
    Follower& follower = Make<Follower>("Shark");
    follower.routes.push_back(&GameObject::Create("Route").transform());
    follower.gameObject().SetActive(true);
    test.Frames(2);
    EXPECT_TRUE(log.Contains("Follower on 'Shark': route 0 needs four control points as children"));
    EXPECT_TRUE(log.Contains("Routes Ended"));
}

}  // namespace
}  // namespace game
