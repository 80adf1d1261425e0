/*
 * Checks a spline laid through control points and a follower that moves its object along it. A
 * position on the path is a percent from 0 to 1 that stands for a share of the measured length,
 * not of the number of points. The follower turns speed and frame time into such a percent, places
 * its object there and reports when it arrives at the end. Time passes only through the test
 * world, so expected positions follow from speed, seconds and length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/SplineComputer.h"
#include "engine/SplineFollower.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Gives count + 1 points: the last one repeats the first, up to rounding, which closes the circle.
std::vector<Vector3> Circle(float radius, int count) {
    std::vector<Vector3> points;
    for (int i = 0; i <= count; ++i) {
        float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle), 0.0f});
    }
    return points;
}

class SplineTest : public ::testing::Test {
  protected:
    SplineComputer& MakeSpline(std::vector<Vector3> points) {
        auto& spline = GameObject::Create("spline").AddComponent<SplineComputer>();
        spline.SetPoints(std::move(points));
        return spline;
    }
    testsupport::TestWorld tw;
};

TEST_F(SplineTest, StraightPathIsMeasuredAndAddressedByDistance) {
    SplineComputer& spline = MakeSpline({{0, 0, 0}, {2, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(spline.length(), 10.0, 1e-4);
    EXPECT_EQ(spline.EvaluatePosition(0.0), (Vector3{0, 0, 0}));
    // The middle control point lies at x = 2, but half the length is at x = 5.
    EXPECT_NEAR(spline.EvaluatePosition(0.5).x, 5.0f, 1e-3f);
    EXPECT_EQ(spline.EvaluatePosition(1.0), (Vector3{10, 0, 0}));
    // 2 units on a path of 10 add 0.2 to the percent.
    EXPECT_NEAR(spline.Travel(0.5, 2.0), 0.7, 1e-9);
    // Travel past either end stops at 1 or 0.
    EXPECT_DOUBLE_EQ(spline.Travel(0.9, 5.0), 1.0);
    EXPECT_DOUBLE_EQ(spline.Travel(0.1, -5.0), 0.0);
}

TEST_F(SplineTest, CurvePassesThroughEveryControlPoint) {
    std::vector<Vector3> points = {{0, 0, 0}, {1, 2, 0}, {3, 2.5f, 0}, {4, 0, 0}, {6, -1, 0}};
    SplineComputer& spline = MakeSpline(points);
    for (const Vector3& p : points) {
        float nearest = 1e9f;
        // The path is roughly 9 units long, so samples lie about 0.005 apart, close enough for the
        // limit of 0.01.
        for (int i = 0; i <= 2000; ++i)
            nearest = std::min(nearest, Vector3::Distance(spline.EvaluatePosition(i / 2000.0), p));
        EXPECT_LT(nearest, 0.01f) << p.ToString();
    }
}

TEST_F(SplineTest, EqualPercentStepsAreEqualDistancesOnACurve) {
    // Unevenly spaced points on a bend: a curve parameter would crowd and stretch the steps.
    SplineComputer& spline = MakeSpline({{0, 0, 0}, {0.3f, 0, 0}, {4, 1, 0}, {4.5f, 4, 0}, {4.6f, 4.3f, 0}});
    const int steps = 40;
    double stepLength = spline.length() / steps;
    for (int i = 0; i < steps; ++i) {
        float chord = Vector3::Distance(spline.EvaluatePosition(double(i) / steps),
                                        spline.EvaluatePosition(double(i + 1) / steps));
        // A chord is a little shorter than the arc it spans, hence the 2 percent of play.
        EXPECT_NEAR(chord, stepLength, stepLength * 0.02) << "step " << i;
    }
}

TEST_F(SplineTest, SmoothCircleThroughTwelvePointsHasTheCirclesLength) {
    SplineComputer& spline = MakeSpline(Circle(2.0f, 12));
    // The limit is about 0.126 around 12.57. Twelve straight chords would add up to about 12.42
    // and fail, so the path must really bend.
    EXPECT_NEAR(spline.length(), 2.0 * 2.0 * Mathf::PI, 0.01 * 4.0 * Mathf::PI);
}

TEST_F(SplineTest, DegeneratePathsAreSafe) {
    SplineComputer& empty = MakeSpline({});
    EXPECT_EQ(empty.length(), 0.0);
    EXPECT_EQ(empty.EvaluatePosition(0.5), Vector3::zero());
    // Doubled points make segments of zero length, where a careless division would give NaN. The
    // path still runs from x = 1 to x = 3, with its middle at 2.
    SplineComputer& repeated = MakeSpline({{1, 1, 0}, {1, 1, 0}, {3, 1, 0}, {3, 1, 0}});
    EXPECT_NEAR(repeated.length(), 2.0, 1e-4);
    Vector3 mid = repeated.EvaluatePosition(0.5);
    EXPECT_FALSE(std::isnan(mid.x));
    EXPECT_NEAR(mid.x, 2.0f, 1e-3f);
    SplineComputer& single = MakeSpline({{4, 4, 0}});
    EXPECT_EQ(single.EvaluatePosition(0.3), (Vector3{4, 4, 0}));
}

TEST_F(SplineTest, PointAccessOutsideThePointsIsLoggedAndHarmless) {
    SplineComputer& spline = MakeSpline({{0, 0, 0}, {1, 0, 0}});
    LogCapture log;
    EXPECT_EQ(spline.GetPointPosition(2), Vector3::zero());
    spline.SetPointPosition(-1, {5, 5, 5});
    // One error for the read one past the end and one for the write at -1; neither stops the test.
    ASSERT_EQ(log.errors().size(), 2u);
    EXPECT_NE(log.errors()[0].find("Spline point 2"), std::string::npos);
    // A valid write measures the path again: from 1 to 4.
    spline.SetPointPosition(1, {4, 0, 0});
    EXPECT_NEAR(spline.length(), 4.0, 1e-4);
}

class SplineFollowerTest : public SplineTest {
  protected:
    SplineFollower& MakeFollower(SplineComputer& spline, float speed) {
        GameObject& object = GameObject::Create("follower");
        // Off the path, so a test can tell whether the follower has touched its object.
        object.transform().SetPosition({-3, -3, 0});
        auto& follower = object.AddComponent<SplineFollower>();
        follower.spline = &spline;
        follower.followSpeed = speed;
        follower.onEndReached.Add([this](double percent) { ends.push_back(percent); });
        return follower;
    }
    std::vector<double> ends;
};

TEST_F(SplineFollowerTest, MovesAtItsSpeedInWorldUnitsAndReportsTheEndOnce) {
    SplineComputer& spline = MakeSpline({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    SplineFollower& follower = MakeFollower(spline, 2.0f);
    follower.follow = true;
    tw.Seconds(1.0f);
    // 2 units a second for one second, on a length of 10.
    EXPECT_NEAR(follower.percent(), 0.2, 0.01);
    EXPECT_NEAR(follower.transform().position().x, 2.0f, 0.05f);
    // The end is reached after 5 seconds in all; the time spent waiting there must add no second
    // report.
    tw.Seconds(10.0f);
    EXPECT_DOUBLE_EQ(follower.percent(), 1.0);
    EXPECT_EQ(follower.transform().position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(ends, (std::vector<double>{1.0}));
}

TEST_F(SplineFollowerTest, EachNewArrivalIsReportedAgain) {
    SplineComputer& spline = MakeSpline({{0, 0, 0}, {1, 0, 0}});
    SplineFollower& follower = MakeFollower(spline, 4.0f);
    follower.follow = true;
    tw.Seconds(1.0f);
    // Moves the object at once, without waiting for a frame, and leaves the end so that it can be
    // reached again.
    follower.SetPercent(0.5);
    EXPECT_NEAR(follower.transform().position().x, 0.5f, 1e-4f);
    tw.Seconds(1.0f);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(SplineFollowerTest, StandsStillWhenNotFollowingOrDisabledAndLeavesItsObjectAlone) {
    SplineComputer& spline = MakeSpline({{0, 0, 0}, {10, 0, 0}});
    SplineFollower& follower = MakeFollower(spline, 5.0f);
    tw.Seconds(1.0f);
    EXPECT_EQ(follower.percent(), 0.0);
    EXPECT_EQ(follower.transform().position(), (Vector3{-3, -3, 0}));
    follower.follow = true;
    // Following is on but the component is off, which must be enough to hold it.
    follower.SetEnabled(false);
    tw.Seconds(1.0f);
    EXPECT_EQ(follower.percent(), 0.0);
    follower.SetEnabled(true);
    tw.Seconds(1.0f);
    // 5 units of 10 in one second: the disabled second is not made up for.
    EXPECT_NEAR(follower.percent(), 0.5, 0.01);
    follower.follow = false;
    tw.Seconds(1.0f);
    EXPECT_NEAR(follower.percent(), 0.5, 0.01);
    EXPECT_TRUE(ends.empty());
}

TEST_F(SplineFollowerTest, JumpingToTheEndIsNotAnArrival) {
    SplineComputer& spline = MakeSpline({{0, 0, 0}, {10, 0, 0}});
    SplineFollower& follower = MakeFollower(spline, 5.0f);
    follower.follow = true;
    // Clamped to 1. The follower then stands at the end without having travelled there, so nothing
    // is reported.
    follower.SetPercent(2.0);
    EXPECT_DOUBLE_EQ(follower.percent(), 1.0);
    tw.Seconds(1.0f);
    EXPECT_TRUE(ends.empty());
}

TEST_F(SplineFollowerTest, FollowerOfADestroyedSplineStops) {
    SplineComputer& spline = MakeSpline({{0, 0, 0}, {10, 0, 0}});
    SplineFollower& follower = MakeFollower(spline, 5.0f);
    follower.follow = true;
    tw.Seconds(0.5f);
    Destroy(spline.gameObject());
    tw.Seconds(1.0f);
    // Half a second at speed 5 gave 2.5 of 10 units; the percent stays there once the spline is
    // gone.
    EXPECT_NEAR(follower.percent(), 0.25, 0.01);
}

}  // namespace
