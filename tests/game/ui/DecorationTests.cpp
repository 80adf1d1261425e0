/*
 * Checks the small visual components: tweens, path movers, a flash, a praise picture, pointer and
 * camera helpers, and the frame rate label. The usual path is to make a component on an inactive
 * object, set its fields, activate it, advance the test world by frames or seconds, and then read
 * the transform, colour, event count or log. Timed checks are placed between the moments when
 * something changes, so that frame rounding does not decide them. Screen, input, the fade flag and
 * the level are process-wide, so the fixture or the test sets the ones it depends on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/SplineComputer.h"
#include "engine/SpriteRenderer.h"
#include "engine/SpriteShapeController.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/ui/AnimationEvents.h"
#include "game/ui/CanvasSetting.h"
#include "game/ui/ClickOnPointer.h"
#include "game/ui/Compliment.h"
#include "game/ui/FlashEffect.h"
#include "game/ui/Follower.h"
#include "game/ui/PathMoveLoop.h"
#include "game/ui/ShowFPS.h"
#include "game/ui/SpriteShapeFill.h"
#include "game/ui/TweenAlphaLoop.h"
#include "game/ui/TweenAlphaOnce.h"
#include "game/ui/TweenMove.h"
#include "game/ui/TweenMoveAndReturn.h"
#include "game/ui/TweenMoveOnceVector.h"
#include "game/ui/TweenPathMoveDefault.h"
#include "game/ui/TweenRotate.h"
#include "game/ui/TweenScale.h"
#include "game/ui/UpdateRotate.h"
#include "game/ui/WorldToViewportPositioner.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using engine::Ease;
using engine::GameObject;
using engine::Vector3;

// Common base that owns the world and the log capture. The destructor body runs before the members
// are destroyed, so screen and input are put back while the world still exists, and a pointer left
// down cannot reach the next test.
struct DecorationTest : ::testing::Test {
    DecorationTest() {
        engine::Screen::SetResolution(1080, 1920);
        // Starts true so that the AnimationEvents test can see it being cleared.
        Static::fadeOnce = true;
    }
    ~DecorationTest() override {
        engine::Screen::SetResolution(1080, 1920);
        engine::Input::Reset();
    }
    // An object that is inactive while its component is wired, so activation runs with the settings.
    template <typename T>
    T& Make(const char* name = "Decoration") {
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        return object.AddComponent<T>();
    }
    testsupport::TestWorld test;
    engine::LogCapture log;
};

// Compares axis by axis, so a failure names the coordinate that is off. The default tolerance of
// 0.001 suits finished moves; checks in mid-movement pass a wider one.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(DecorationTest, TweenScaleWaitsItsDelayScalesAndCallsBackOnlyWhenAllowed) {
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        auto& scale = Make<TweenScale>();
        scale.scaleTo = {2, 2, 2};
        scale.initialDelay = 0.5f;
        scale.scaleTime = 0.5f;
        scale.completeCallbackAllowed = allowed;
        int completed = 0;
        scale.completeEvent.Add([&] { ++completed; });
        scale.gameObject().SetActive(true);
        // Read before any frame has run, so the original scale must be captured during activation
        // itself.
        EXPECT_EQ(scale.originalScale, Vector3::one());
        // The delay ends at 0.5 s and the scaling at 1.0 s; the checks come at 0.45 s and 1.15 s,
        // one on each side of the whole movement.
        test.Seconds(0.45f);
        EXPECT_EQ(scale.transform().localScale(), Vector3::one()) << "still waiting";
        test.Seconds(0.7f);
        ExpectNear(scale.transform().localScale(), {2, 2, 2});
        // The scale reaches its target in both rounds; completeCallbackAllowed decides only
        // whether the event is raised.
        EXPECT_EQ(completed, allowed ? 1 : 0);
    }
}

TEST_F(DecorationTest, TweenScaleResetOnDisableRestoresTheScaleAndKeepsIt) {
    auto& scale = Make<TweenScale>();
    scale.scaleTo = {3, 3, 3};
    scale.scaleTime = 1.0f;
    scale.loop = true;
    scale.loopCount = -1;
    scale.resetOnDisable = true;
    scale.gameObject().SetActive(true);
    test.Seconds(0.5f);
    // Half way through the one-second stretch from 1 to 3, a value above 1.5 proves that there is
    // something to restore.
    EXPECT_GT(scale.transform().localScale().x, 1.5f);
    scale.gameObject().SetActive(false);
    // A loop that was still alive would move the scale away from one during this half second, so
    // the check covers stopping the tween as well as restoring the scale.
    test.Seconds(0.5f);
    EXPECT_EQ(scale.transform().localScale(), Vector3::one());
}

TEST_F(DecorationTest, TweenScaleWithRepeatDelayGoesOutAndBackEveryPeriod) {
    auto& scale = Make<TweenScale>();
    scale.scaleTo = {2, 2, 2};
    scale.scaleTime = 0.25f;
    scale.easeType = Ease::Linear;
    scale.isRepeatDelay = true;
    scale.initialDelay = 0.1f;
    scale.repeatDelay = 2.0f;
    scale.gameObject().SetActive(true);
    // The pulse starts at 0.1 s and peaks at 0.35 s. A linear change of 1 in 0.25 s is 4 per
    // second, so reading 0.02 s past the peak costs about 0.08, inside the tolerance of 0.1.
    test.Seconds(0.1f + 0.25f + 0.02f);
    EXPECT_NEAR(scale.transform().localScale().x, 2.0f, 0.1f);
    // Now at 0.67 s, past the end of the way back at 0.6 s. The repeat delay counts from start to
    // start, so the scale rests at one until 2.1 s.
    test.Seconds(0.3f);
    EXPECT_EQ(scale.transform().localScale(), Vector3::one());
    test.Seconds(1.68f);  // the top of the second pulse, 2 s after the first
    EXPECT_NEAR(scale.transform().localScale().x, 2.0f, 0.15f);
}

// The two components read their targets differently. TweenMove goes to the place of another
// transform, here (4, 1, 0), while TweenMoveOnceVector adds its vector to its own start: (1, 1, 0)
// plus (2, -1, 0) gives (3, 0, 0). They finish at 0.5 s and 0.7 s, both before the check at 1.0 s.
TEST_F(DecorationTest, MoveTweensReachTheirTargetsAndRaiseCompleteEvent) {
    GameObject& goal = GameObject::Create("Goal");
    goal.transform().SetLocalPosition({4, 1, 0});
    auto& move = Make<TweenMove>();
    move.target = &goal.transform();
    move.duration = 0.5f;
    auto& vector = Make<TweenMoveOnceVector>();
    vector.transform().SetLocalPosition({1, 1, 0});
    vector.target = {2, -1, 0};
    vector.duration = 0.5f;
    vector.initialDelay = 0.2f;
    int completed = 0;
    move.CompleteEvent.Add([&] { ++completed; });
    vector.CompleteEvent.Add([&] { ++completed; });
    move.gameObject().SetActive(true);
    vector.gameObject().SetActive(true);
    test.Seconds(1.0f);
    ExpectNear(move.transform().localPosition(), {4, 1, 0});
    ExpectNear(vector.transform().localPosition(), {3, 0, 0});
    EXPECT_EQ(completed, 2);
}

// The target is a position and not an offset: from x = 1 the object goes to 5, not 6. It arrives
// at 0.5 s, stays until 1.5 s and is home at 2.0 s, so the checks at 1.2 s and 2.2 s see the stay
// and the end. The event belongs to the return, not to the arrival.
TEST_F(DecorationTest, TweenMoveAndReturnStaysThenComesBackAndCompletes) {
    auto& move = Make<TweenMoveAndReturn>();
    move.transform().SetLocalPosition({1, 0, 0});
    move.targetPos = {5, 0, 0};
    move.moveTime = 0.5f;
    move.stayTime = 1.0f;
    int completed = 0;
    move.CompleteEvent.Add([&] { ++completed; });
    move.gameObject().SetActive(true);
    EXPECT_EQ(move.startPos, Vector3(1, 0, 0));
    test.Seconds(1.2f);
    ExpectNear(move.transform().localPosition(), {5, 0, 0});
    EXPECT_EQ(completed, 0);
    test.Seconds(1.0f);
    ExpectNear(move.transform().localPosition(), {1, 0, 0});
    EXPECT_EQ(completed, 1);
}

// Here the target is an offset that activation turns into a position by writing the sum back to
// targetPos: 1 + 2 = 3. The field therefore changes with every activation, and a second one gives
// 3 + 1 = 4.
TEST_F(DecorationTest, TweenPathMoveDefaultShuttlesMirroringAndAddsItsStartOnEveryActivation) {
    auto& path = Make<TweenPathMoveDefault>();
    path.transform().SetLocalPosition({1, 0, 0});
    path.targetPos = {2, 0, 0};
    path.moveTime = 0.5f;
    path.stayTime = 0.5f;
    path.gameObject().SetActive(true);
    EXPECT_EQ(path.targetPos, Vector3(3, 0, 0));
    test.Seconds(0.6f);
    ExpectNear(path.transform().localPosition(), {3, 0, 0});
    EXPECT_FLOAT_EQ(path.transform().localScale().x, -1.0f) << "turned about at the end";
    // The object leaves the far end at 1.0 s and is back at 1.5 s, so this reads the rest at the
    // start, 1.6 s in, with the mirroring undone.
    test.Seconds(1.0f);
    ExpectNear(path.transform().localPosition(), {1, 0, 0});
    EXPECT_FLOAT_EQ(path.transform().localScale().x, 1.0f);
    path.gameObject().SetActive(false);
    path.gameObject().SetActive(true);
    EXPECT_EQ(path.targetPos, Vector3(4, 0, 0)) << "the start is added again";
}

TEST_F(DecorationTest, TweenAlphaOnceStartsAtInitialAlphaAndFadesToFinal) {
    auto& fade = Make<TweenAlphaOnce>();
    auto& image = fade.gameObject().AddComponent<engine::Image>();
    fade.duration = 0.5f;
    fade.initialDelay = 0.5f;
    int completed = 0;
    fade.CompleteEvent.Add([&] { ++completed; });
    // An alpha of 0.2 differs from both ends of the fade, so reading 1 after activation proves
    // that the component overwrote it.
    image.SetColor({1, 1, 1, 0.2f});
    fade.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(image.color().a, 1.0f) << "initialAlpha defaults to 1 and applies at once";
    test.Seconds(0.3f);
    EXPECT_FLOAT_EQ(image.color().a, 1.0f);
    // The fade runs from 0.5 s to 1.0 s and this step ends at 1.1 s. The final alpha is never set
    // here, so the 0 comes from its default.
    test.Seconds(0.8f);
    EXPECT_FLOAT_EQ(image.color().a, 0.0f);
    EXPECT_EQ(completed, 1);
}

// With both kinds of picture on one object only the sprite renderer fades; an image alpha still at
// 1 shows that the second one is left alone.
TEST_F(DecorationTest, TweenAlphaOncePrefersTheSpriteRenderer) {
    auto& fade = Make<TweenAlphaOnce>();
    auto& renderer = fade.gameObject().AddComponent<engine::SpriteRenderer>();
    auto& image = fade.gameObject().AddComponent<engine::Image>();
    fade.duration = 0.2f;
    fade.gameObject().SetActive(true);
    test.Seconds(0.5f);
    EXPECT_FLOAT_EQ(renderer.color().a, 0.0f);
    EXPECT_FLOAT_EQ(image.color().a, 1.0f);
}

TEST_F(DecorationTest, TweenAlphaLoopFadesOutAndBackForEverAndResetsOnDisable) {
    auto& loop = Make<TweenAlphaLoop>();
    auto& text = loop.gameObject().AddComponent<engine::Text>();
    loop.duration = 0.5f;
    loop.initialDelay = 0.5f;
    loop.returnDelay = 0.5f;
    loop.finalAlpha = 0.2f;
    loop.resetOnDisable = true;
    text.SetColor({1, 1, 1, 0.8f});
    loop.gameObject().SetActive(true);
    // Unlike TweenAlphaOnce, the loop takes its initial alpha from the text when it is activated,
    // so the 0.8 has to be set before that.
    EXPECT_FLOAT_EQ(loop.initialAlpha, 0.8f);
    // Each round: rest, fade out, rest, fade back: two seconds.
    test.Seconds(1.2f);
    // The first reading, at 1.2 s, falls in the rest after the fade out (1.0 to 1.5 s), and the
    // next, at 2.2 s, in the rest after the fade back (2.0 to 2.5 s). Steps of one second keep
    // hitting the two rests in turn.
    for (int round = 0; round < 2; ++round) {
        EXPECT_NEAR(text.color().a, 0.2f, 1e-4f);
        test.Seconds(1.0f);
        EXPECT_NEAR(text.color().a, 0.8f, 1e-4f);
        test.Seconds(1.0f);
    }
    test.Seconds(0.3f);
    loop.gameObject().SetActive(false);
    // The reset goes to full alpha, not to the 0.8 that was captured on activation.
    EXPECT_FLOAT_EQ(text.color().a, 1.0f);
    test.Seconds(0.5f);
    EXPECT_FLOAT_EQ(text.color().a, 1.0f) << "its tweens were killed";
}

// Both objects have the same rotation, duration and delay and differ in loop and ease. The plain
// one turns at once and is finished by 1.1 s, which would be impossible if its delay of 5 s
// counted.
TEST_F(DecorationTest, TweenRotateWithoutLoopIgnoresDelayAndEase) {
    auto& plain = Make<TweenRotate>();
    plain.rotation = {0, 0, 90};
    plain.duration = 1.0f;
    plain.initialDelay = 5.0f;
    plain.easeType = Ease::Linear;
    auto& looped = Make<TweenRotate>();
    looped.rotation = {0, 0, 90};
    looped.duration = 1.0f;
    looped.initialDelay = 5.0f;
    looped.loop = true;
    plain.gameObject().SetActive(true);
    looped.gameObject().SetActive(true);
    test.Seconds(0.5f);
    // The package's default curve is past the half way mark at half time; linear would be at 45.
    EXPECT_GT(plain.transform().eulerAngles().z, 60.0f);
    EXPECT_NEAR(looped.transform().eulerAngles().z, 0.0f, 1e-3f) << "the looped one waits its delay";
    test.Seconds(0.6f);
    EXPECT_NEAR(plain.transform().eulerAngles().z, 90.0f, 1e-2f);
    // One message for two components: the looped one is still inside its delay.
    EXPECT_EQ(log.Count("Rotate Complete Callback"), 1);
}

TEST_F(DecorationTest, PathMoveLoopWithSlerpTakesTwoSecondsPerSegmentAndClosesTheLoop) {
    auto& loop = Make<PathMoveLoop>();
    loop.objectToMove = &loop.transform();
    const std::vector<Vector3> points = {{2, 0, 0}, {0, 2, 0}, {-1, -1, 0}};
    for (Vector3 p : points) {
        GameObject& marker = GameObject::Create("Point");
        marker.transform().SetPosition(p);
        loop.locationTransforms.push_back(&marker.transform());
    }
    // A decoy: activation must replace it with the positions of the location transforms, in their
    // order.
    loop.points = {{9, 9, 9}};
    // In Slerp mode the speed is the share of a segment covered per second, so 0.5 makes each
    // segment last 1 / 0.5 = 2 s, whatever its length.
    loop.speed = 0.5f;
    loop.movement = PathMoveLoop::Movement::Slerp;
    loop.gameObject().SetActive(true);
    EXPECT_EQ(loop.points, points);
    std::vector<int> visited;
    // Sampling each second cannot skip a segment of two seconds, and repeated values are dropped.
    // Six segments in 12 s go round the three points twice, which gives seven entries with the
    // starting 0.
    for (int second = 0; second < 12; ++second) {
        test.Seconds(1.0f);
        if (visited.empty() || visited.back() != loop.currentIndex)
            visited.push_back(loop.currentIndex);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    // 12 s after the start: six segments done, back at the first point.
    ExpectNear(loop.transform().position(), points[0], 0.05f);
}

// In this mode the speed is a distance per second, not a share of the segment: 1.5 units after 1
// s, and the 3 units to the second point after 2 s. The check at 2.1 s comes just after the index
// has moved on.
TEST_F(DecorationTest, PathMoveLoopMoveTowardsGoesAtSpeedUnitsPerSecond) {
    auto& loop = Make<PathMoveLoop>();
    loop.objectToMove = &loop.transform();
    loop.usePointsDirectly = true;
    loop.points = {{0, 0, 0}, {3, 0, 0}};
    loop.speed = 1.5f;
    loop.gameObject().SetActive(true);
    test.Seconds(1.0f);
    ExpectNear(loop.transform().position(), {1.5f, 0, 0}, 0.05f);
    test.Seconds(1.1f);
    EXPECT_EQ(loop.currentIndex, 1);
    EXPECT_EQ(loop.nextIndex, 0) << "the path closes back to its first point";
}

// Builds a follower with one route whose four children are the control points, in the order of
// creation. The collider sits on a child object and is never handed over, so the follower has to
// find it in its own hierarchy; it is kept here for the tests to read.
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
        // Activated last, when the route, the fish switch and the collider are all in place.
        follower.gameObject().SetActive(true);
        return follower;
    }
    engine::Collider2D* collider = nullptr;
};

TEST_F(FollowerTest, SwimsOneCurveInAboutTwoSecondsReturnsAndRestartsAfterSix) {
    Follower& fish = MakeFollower(true);
    test.Seconds(1.0f);
    // The control points mirror each other about x = 2, so half the time gives x = 2. The path
    // runs level there, to the right, and the expected angle of 90 shows that the facing is a
    // quarter turn ahead of the direction of travel.
    EXPECT_NEAR(fish.transform().position().x, 2.0f, 0.1f) << "half way along the symmetric curve";
    EXPECT_NEAR(fish.transform().eulerAngles().z, 90.0f, 5.0f) << "facing along the path at its top";
    EXPECT_TRUE(collider->enabled());
    test.Seconds(1.1f);
    EXPECT_EQ(log.Count("Routes Ended"), 1);
    ExpectNear(fish.transform().position(), {0, 0, 0});
    EXPECT_FALSE(collider->enabled());
    // The swim ended at about 2 s and the rest lasts six, so at 7.9 s the fish is still at its
    // start, and at 8.4 s it has set off again. The collider is off only during the rest.
    test.Seconds(5.8f);
    ExpectNear(fish.transform().position(), {0, 0, 0});
    test.Seconds(0.5f);
    EXPECT_GT(fish.transform().position().x, 0.0f) << "started again";
    EXPECT_TRUE(collider->enabled());
}

// Deactivation in mid-swim puts the follower back at its start. Eight seconds are four times the
// length of a swim, so one that had resumed would have logged its end.
TEST_F(FollowerTest, DeactivatedAndActivatedAgainStaysAtItsStart) {
    Follower& follower = MakeFollower(false);
    test.Seconds(1.0f);
    follower.gameObject().SetActive(false);
    ExpectNear(follower.transform().position(), {0, 0, 0});
    follower.gameObject().SetActive(true);
    test.Seconds(8.0f);
    ExpectNear(follower.transform().position(), {0, 0, 0});
    EXPECT_EQ(log.Count("Routes Ended"), 0);
}

// The route has no children at all. The message gives the object's name and the index of the
// route, and the run still reaches its normal end message instead of stopping at the bad route.
TEST_F(FollowerTest, ARouteWithoutFourControlPointsIsNamedAndSkipped) {
    Follower& follower = Make<Follower>("Shark");
    follower.routes.push_back(&GameObject::Create("Route").transform());
    follower.gameObject().SetActive(true);
    test.Frames(2);
    EXPECT_TRUE(log.Contains("Follower on 'Shark': route 0 needs four control points as children"));
    EXPECT_TRUE(log.Contains("Routes Ended"));
}

// The image is a separate object, so the two go off one after the other: the image before 0.15 s,
// the component's own object between 0.15 s and 0.25 s.
TEST_F(DecorationTest, FlashEffectShowsItsImageBrieflyThenSwitchesItselfOff) {
    auto& flash = Make<FlashEffect>();
    GameObject& img = GameObject::Create("Flash");
    img.SetActive(false);
    flash.img = &img;
    flash.gameObject().SetActive(true);
    EXPECT_TRUE(img.activeSelf());
    test.Seconds(0.15f);
    EXPECT_FALSE(img.activeSelf());
    EXPECT_TRUE(flash.gameObject().activeSelf());
    test.Seconds(0.1f);
    EXPECT_FALSE(flash.gameObject().activeSelf());
}

// A praise object choosing among three sprites for the renderer it shows.
struct ComplimentTest : DecorationTest {
    // The members below are initialised before this body, and the base with its world before them,
    // so the objects already exist when they are wired here.
    ComplimentTest() {
        compliment.compliment = &renderer.transform();
        for (int i = 0; i < 3; ++i)
            compliment.complimentSprites.push_back(std::make_shared<engine::Sprite>());
    }
    Compliment& compliment = Make<Compliment>();
    engine::SpriteRenderer& renderer = GameObject::Create("Word").AddComponent<engine::SpriteRenderer>();
};

TEST_F(ComplimentTest, ShowsARandomSpriteFromItsListAndResetFuncHidesIt) {
    std::set<const engine::Sprite*> shown;
    // With even odds the chance of missing one of three sprites in 60 draws is about 3 × (2/3)^60,
    // far below one in a billion.
    for (int i = 0; i < 60; ++i) {
        compliment.gameObject().SetActive(true);
        shown.insert(renderer.sprite().get());
        EXPECT_TRUE(compliment.SendMessage("ResetFunc")) << "reachable from an animation event";
        EXPECT_FALSE(compliment.gameObject().activeSelf());
    }
    EXPECT_EQ(shown.size(), 3u) << "every sprite can come up";
    // A null entry would mean that activation had left the renderer without a picture.
    EXPECT_FALSE(shown.count(nullptr));
}

// Headless runs seed the engine's source so that they repeat; the praise picture must come from it.
TEST_F(ComplimentTest, PicksThroughTheSeededEngineSource) {
    auto picks = [&] {
        // Seeded at the start of each run, not once outside, so that both runs draw from the same
        // state. Choices from another source would hardly agree 40 times in a row.
        engine::Random::InitState(20261223);
        std::vector<const engine::Sprite*> shown;
        for (int i = 0; i < 40; ++i) {
            compliment.gameObject().SetActive(true);
            shown.push_back(renderer.sprite().get());
            compliment.gameObject().SetActive(false);
        }
        return shown;
    };
    EXPECT_EQ(picks(), picks());
}

TEST_F(DecorationTest, UpdateRotateTurnsByItsSpeedEveryFrameWhileRotating) {
    auto& rotate = Make<UpdateRotate>();
    rotate.rotationSpeed = {0, 0, 2};
    rotate.gameObject().SetActive(true);
    test.Frames(5);
    EXPECT_NEAR(rotate.transform().eulerAngles().z, 0.0f, 1e-3f);
    rotate.StartRotating();
    // Ten frames at 2 degrees each make 20. A turn scaled by time would give only 2 × 10/30, about
    // 0.67 degrees, so the unusual frame length separates the two.
    test.Frames(10, 1.0f / 30.0f);
    EXPECT_NEAR(rotate.transform().eulerAngles().z, 20.0f, 1e-2f) << "per frame, whatever the frame time";
    rotate.StopRotating();
    test.Frames(5);
    EXPECT_NEAR(rotate.transform().eulerAngles().z, 20.0f, 1e-2f);
}

// Adds a main camera ten units in front of the z = 0 plane. Its orthographic size of 5 is half the
// visible height, so y runs from -5 to 5.
struct CameraDecorationTest : DecorationTest {
    CameraDecorationTest() {
        GameObject& object = GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5.0f);
    }
    engine::Camera* camera = nullptr;
};

TEST_F(CameraDecorationTest, ClickOnPointerFiresEveryHeldFrameOverTheStartingCollider) {
    auto& click = Make<ClickOnPointer>();
    click.gameObject().SetActive(true);
    GameObject& start = GameObject::Create("Start");
    start.SetTag("StartingCollider");
    start.AddComponent<engine::BoxCollider2D>().SetSize({1, 1});
    GameObject& other = GameObject::Create("Other");
    other.transform().SetPosition({3, 0, 0});
    other.AddComponent<engine::BoxCollider2D>().SetSize({1, 1});
    int clicks = 0;
    click.OnClick.Add([&] { ++clicks; });
    engine::Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    engine::Input::QueuePointer({engine::PointerAction::Press, {centre.x, centre.y}});
    // One press is queued and three frames run, so the clicks come from the pointer being held.
    test.Frames(3);
    EXPECT_EQ(clicks, 3);
    engine::Vector3 aside = camera->WorldToScreenPoint({3, 0, 0});
    // A move without a release keeps the pointer down; only the collider under it changes.
    engine::Input::QueuePointer({engine::PointerAction::Move, {aside.x, aside.y}});
    test.Frames(2);
    EXPECT_EQ(clicks, 3) << "other tags do not count";
    engine::Input::QueuePointer({engine::PointerAction::Release, {aside.x, aside.y}});
    test.Frames(1);
}

TEST_F(CameraDecorationTest, WorldToViewportPositionerPinsToItsViewportPoint) {
    auto& pin = Make<WorldToViewportPositioner>();
    EXPECT_EQ(pin.viewportPosition, engine::Vector2(0.5f, 0.5f));
    pin.viewportPosition = {1.0f, 1.0f};
    pin.gameObject().SetActive(true);
    Vector3 corner = camera->ViewportToWorldPoint({1, 1, 0});
    // Activation takes x and y from the camera's corner but leaves z at 0, not at the camera's
    // depth.
    ExpectNear(pin.transform().position(), {corner.x, corner.y, 0});
    pin.transform().SetPosition({1, -2, 0});
    // Works the other way round: the current position is kept and stored as a viewport point. For
    // y = -2 that is (-2 + 5) / 10 = 0.3.
    pin.UpdatePositions();
    ExpectNear(pin.transform().position(), {1, -2, 0});
    EXPECT_NEAR(pin.viewportPosition.y, 0.3f, 1e-4f);
}

TEST_F(DecorationTest, SpriteShapeFillPutsThePathPointsAheadOfTheShapesOwnOnce) {
    auto& fill = Make<SpriteShapeFill>();
    auto& shape = GameObject::Create("Shape").AddComponent<engine::SpriteShapeController>();
    shape.spline().InsertPointAt(0, {9, 9, 0});
    auto& path = GameObject::Create("Path").AddComponent<engine::SplineComputer>();
    path.SetPoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    fill.controller = &shape;
    fill.splineComputer = &path;
    fill.gameObject().SetActive(true);
    // Three frames, so a fill repeated per frame would leave more than the four points expected
    // below. The shape's own point, inserted first, must end up last.
    test.Frames(3);
    EXPECT_EQ(shape.spline().points(), (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {9, 9, 0}}));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(DecorationTest, AnimationEventsChangesTheSpeedOfTheFirstPastTheMaskLevelsOnly) {
    struct Case {
        int level;
        bool useSpeed;
        float expected;
    };
    // Only level 13 with the switch on gets the 2.5. Level 12 is one too early, and 20 shows that
    // later levels are not affected either.
    for (Case c : {Case{12, true, 1.0f}, Case{13, false, 1.0f}, Case{13, true, 2.5f}, Case{20, true, 1.0f}}) {
        SCOPED_TRACE(c.level);
        Preferences::SetLevel(c.level);
        auto& events = Make<AnimationEvents>();
        auto& animator = events.gameObject().AddComponent<engine::Animator>();
        events.useSpeed = c.useSpeed;
        events.speed = 2.5f;
        events.gameObject().SetActive(true);
        test.Frames(1);
        EXPECT_FLOAT_EQ(animator.speed(), c.expected);
    }
    EXPECT_FALSE(Static::fadeOnce);
}

TEST_F(DecorationTest, CanvasSettingMatchesHeightOnSquatScreensAndKeepsTheScreenAwake) {
    struct Case {
        int width, height;
        float match;
    };
    // The ratios of height to width are 1.778, 1.333, 1.694 and 1.696; the last two close in on
    // the limit from both sides.
    for (Case c :
         {Case{1080, 1920, 0.5f}, Case{1536, 2048, 1.0f}, Case{1000, 1694, 1.0f}, Case{1000, 1696, 0.5f}}) {
        SCOPED_TRACE(c.height);
        engine::Screen::SetResolution(c.width, c.height);
        // Undoes the NeverSleep of the round before, so each round has to set it anew.
        engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
        auto& setting = Make<CanvasSetting>();
        auto& scaler = setting.gameObject().AddComponent<engine::CanvasScaler>();
        scaler.SetMatchWidthOrHeight(0.5f);
        setting.MainCan = &scaler;
        setting.gameObject().SetActive(true);
        test.Frames(1);
        EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight(), c.match);
        EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    }
}

TEST_F(DecorationTest, ShowFPSRefreshesEveryFrameOrEveryRefreshSeconds) {
    for (float refresh : {0.0f, 0.5f}) {
        SCOPED_TRACE(refresh);
        auto& fps = Make<ShowFPS>();
        auto& label = fps.gameObject().AddComponent<engine::Text>();
        fps.m_Text = &label;
        fps.refresh = refresh;
        fps.gameObject().SetActive(true);
        test.Frames(30);
        // A value the label never computes marks the frames that recompute it.
        int updates = 0;
        for (int i = 0; i < 180; ++i) {
            fps.avgFrameRate = -1.0f;
            test.Frames(1);
            if (fps.avgFrameRate != -1.0f)
                ++updates;
        }
        if (refresh == 0.0f) {
            EXPECT_EQ(updates, 180);
            // The rate is cut to a whole number, not rounded, so the cast to int for the label
            // below loses nothing.
            EXPECT_FLOAT_EQ(fps.avgFrameRate, std::trunc(1.0f / engine::Time::smoothDeltaTime()));
        } else {
            // Whether five or six refreshes fall in the window depends on where in its half second
            // the counting starts.
            EXPECT_GE(updates, 5);  // about twice a second over three seconds
            EXPECT_LE(updates, 6);
        }
        // Compared with whatever the field holds after the last frame, the marker -1 included.
        EXPECT_EQ(label.text(), std::to_string(static_cast<int>(fps.avgFrameRate)) + " FPS");
        // Removed so that this label does not go on running beside the one of the next round.
        engine::Destroy(fps.gameObject());
        test.Frames(1);
    }
}

}  // namespace
}  // namespace game
