/*
 * Checks tweens: values moved over game time from a start to an end, shaped by an ease, with
 * delays, loops, callbacks and ways to stop them. A call such as Move registers the tween with the
 * current world's manager and returns a handle for further settings. Frames of the test world then
 * drive it, so nothing but a tween of zero length changes a value before the first frame. A tween
 * ends by completing, by being killed, or with its target or owner, and only completing calls
 * back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Runs use this step, so half a second is 30 frames; the tolerances cover rounding over them.
constexpr float kFrame = 1.0f / 60.0f;

// Any component with a colour can be tinted and faded.
class Swatch : public Behaviour {
  public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

  private:
    Color color_ = Color::white();
};

class TweenTest : public ::testing::Test {
  protected:
    Transform& Make(const char* name = "mover") { return GameObject::Create(name).transform(); }
    // Runs whole frames covering the given seconds of game time.
    void Run(float seconds) { tw.Seconds(seconds, kFrame); }
    // The objects made here have no parent, so local and world positions agree.
    float X(const Transform& t) const { return t.localPosition().x; }

    testsupport::TestWorld tw;
};

TEST_F(TweenTest, MoveReachesItsTargetAfterItsDurationAndCallsBackOnce) {
    Transform& t = Make();
    int completions = 0;
    Tween::Move(t, {4, 2, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Run(0.5f);
    EXPECT_NEAR(X(t), 2.0f, 1e-3f);
    EXPECT_EQ(completions, 0);
    Run(0.5f);
    EXPECT_EQ(t.position(), (Vector3{4, 2, 0}));
    EXPECT_EQ(completions, 1);
    // A further second shows that a finished tween neither calls back again nor stays in the
    // manager.
    Run(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenManager::Current().activeCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Transform& t = Make();
    Tween::LocalMoveX(t, 1.0f, 1.0f);
    Run(0.5f);
    // Out-quad at half time: 1 - (1 - 0.5)^2 = 0.75, where linear would give 0.5.
    EXPECT_NEAR(X(t), 0.75f, 1e-3f);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    Transform& t = Make();
    Tween::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(t), 0.0f);
    t.SetLocalPosition({6, 0, 0});  // moved during the delay: the tween starts from here
    // 0.25 s finish the delay and 0.5 s play half the tween: from 6 to 10 that is 8. A start read
    // when the tween was made would give 5.
    Run(0.25f + 0.5f);
    EXPECT_NEAR(X(t), 8.0f, 0.05f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(X(t), 10.0f);
}

TEST_F(TweenTest, LoopsTable) {
    struct Case {
        const char* what;
        int loops;
        LoopType type;
        float at;  // in durations of one loop (1 s)
        // A loop moves x from 0 to 1, so restart at 1.5 is at 0.5, yoyo at 1.25 has come back to
        // 0.75, and incremental at 1.5 has reached 1 + 0.5.
        float expected;
        bool completed;
    };
    const Case cases[] = {
        {"restart, second loop half way", 3, LoopType::Restart, 1.5f, 0.5f, false},
        {"restart ends at the end", 3, LoopType::Restart, 3.5f, 1.0f, true},
        {"yoyo goes back on the second loop", 3, LoopType::Yoyo, 1.25f, 0.75f, false},
        {"yoyo forward again on the third", 3, LoopType::Yoyo, 2.25f, 0.25f, false},
        {"yoyo with an even count ends at the start", 2, LoopType::Yoyo, 2.5f, 0.0f, true},
        {"yoyo with an odd count ends at the end", 3, LoopType::Yoyo, 3.5f, 1.0f, true},
        {"incremental carries on from the last end", 3, LoopType::Incremental, 1.5f, 1.5f, false},
        {"incremental ends at count times the change", 3, LoopType::Incremental, 3.5f, 3.0f, true},
        {"endless restart never completes", -1, LoopType::Restart, 10.5f, 0.5f, false},
        {"endless yoyo keeps turning", -1, LoopType::Yoyo, 11.25f, 0.75f, false},
        {"a count of 0 plays once", 0, LoopType::Yoyo, 1.5f, 1.0f, true},
    };
    for (const Case& c : cases) {
        Transform& t = Make(c.what);
        int completions = 0;
        Tween::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
        Run(c.at);
        EXPECT_NEAR(X(t), c.expected, 0.02f) << c.what;
        EXPECT_EQ(completions, c.completed ? 1 : 0) << c.what;
        // The object lives on, so an endless tween would keep running through the cases that
        // follow.
        Tween::Kill(t);
    }
}

TEST_F(TweenTest, YoyoPlaysTheEasedCurveBackwards) {
    Transform& t = Make();
    Tween::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    // The way back is at 1 - 0.25 = 0.75 of the curve, and 0.75^2 = 0.5625. Easing the return
    // afresh would give 1 - 0.25^2 = 0.9375.
    Run(1.25f);
    // Going back, a quarter of the way into the loop is where the forward loop was at three quarters.
    EXPECT_NEAR(X(t), 0.5625f, 0.02f);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweensWithoutCallingBack) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    int callbacks = 0;
    Tween::LocalMoveX(a, 1.0f, 1.0f).OnComplete([&] { ++callbacks; });
    Tween::Scale(a, {2, 2, 2}, 1.0f).OnComplete([&] { ++callbacks; });
    Tween::LocalMoveX(b, 1.0f, 1.0f).OnComplete([&] { ++callbacks; });
    Run(0.5f);
    float stoppedAt = X(a);
    // Both the move and the scale of this target go, and the result counts them.
    EXPECT_EQ(Tween::Kill(a), 2);
    EXPECT_EQ(Tween::CountOf(a), 0);
    Run(1.0f);
    EXPECT_FLOAT_EQ(X(a), stoppedAt);
    EXPECT_FLOAT_EQ(X(b), 1.0f);
    // The one callback is that of b, which ran to its end.
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenTest, PauseAndPlayByTargetHoldTheTweensTime) {
    Transform& t = Make();
    Tween::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_EQ(Tween::Pause(t), 1);
    // Must not count: after Play the tween goes on from 0.25, and another 0.5 s bring it to 0.75.
    Run(1.0f);
    EXPECT_NEAR(X(t), 0.25f, 0.02f);
    EXPECT_EQ(Tween::Play(t), 1);
    Run(0.5f);
    EXPECT_NEAR(X(t), 0.75f, 0.02f);
}

TEST_F(TweenTest, HandlePausesPlaysAndKillsItsOwnTween) {
    Transform& t = Make();
    Tween tween = Tween::LocalMoveX(t, 1.0f, 1.0f);
    EXPECT_TRUE(tween.IsPlaying());
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    // The handle outlives its tween; settings made through it now must do no harm and bring
    // nothing back to life.
    tween.SetEase(Ease::Linear).OnComplete([] { FAIL() << "killed tween called back"; });
    Run(2.0f);
}

TEST_F(TweenTest, ATweenDiesWithItsDestroyedTargetAndNeverCallsBack) {
    GameObject& object = GameObject::Create("doomed");
    bool called = false;
    Tween::Move(object.transform(), {5, 0, 0}, 1.0f).OnComplete([&] { called = true; });
    Run(0.5f);
    // Destroyed half way, so the tween still had time to run when its target went.
    Destroy(object);
    Run(1.0f);
    EXPECT_FALSE(called);
    EXPECT_EQ(TweenManager::Current().activeCount(), 0u);
}

TEST_F(TweenTest, ATweenDiesWithItsOwner) {
    Transform& t = Make();
    auto& owner = GameObject::Create("owner").AddComponent<Swatch>();
    bool called = false;
    Tween::LocalMoveX(t, 1.0f, 1.0f).SetOwner(owner).OnComplete([&] { called = true; });
    // Only the owner goes, and before the first frame: the target is still there but must not move
    // at all.
    Destroy(owner);
    Run(1.5f);
    EXPECT_FALSE(called);
    EXPECT_FLOAT_EQ(X(t), 0.0f);
}

TEST_F(TweenTest, ZeroLengthTweensApplyAtOnceAndCallBackOnTheNextStep) {
    auto& swatch = GameObject::Create("swatch").AddComponent<Swatch>();
    int callbacks = 0;
    Tween::Fade(swatch, 0.25f, 0.0f).OnComplete([&] { ++callbacks; });
    // The value is set before any frame, but the callback waits for a step. Called at once, it
    // would come before OnComplete had attached it.
    EXPECT_FLOAT_EQ(swatch.color().a, 0.25f);
    EXPECT_EQ(callbacks, 0);
    tw.Frames(1);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenTest, ADelayGivenToAZeroLengthTweenPostponesIt) {
    Transform& t = Make();
    // The delay arrives after the tween was made, yet x must still read 0 until 0.5 s have passed:
    // not at 0.4 s, but at 0.6 s.
    Tween::LocalMoveX(t, 3.0f, 0.0f).SetDelay(0.5f);
    EXPECT_FLOAT_EQ(X(t), 0.0f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(X(t), 0.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(X(t), 3.0f);
}

TEST_F(TweenTest, FadeChangesOnlyAlphaAndTintChangesEveryChannel) {
    auto& faded = GameObject::Create("faded").AddComponent<Swatch>();
    auto& tinted = GameObject::Create("tinted").AddComponent<Swatch>();
    faded.SetColor({1.0f, 0.5f, 0.25f, 1.0f});
    Tween::Fade(faded, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tween::Tint(tinted, {0.5f, 0.5f, 0.5f, 1.0f}, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(faded.color().a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(faded.color().g, 0.5f);
    // Red goes from 1 to 0.5, so half way it is 0.75.
    EXPECT_NEAR(tinted.color().r, 0.75f, 0.02f);
    Run(0.6f);
    EXPECT_EQ(faded.color(), (Color{1.0f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(tinted.color(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(TweenTest, RotationModesTable) {
    struct Case {
        const char* what;
        float fromZ;
        float toZ;
        RotateMode mode;
        float halfWayZ;  // as read back, in [0, 360)
    };
    const Case cases[] = {
        {"fast goes the short way across zero", 350.0f, 10.0f, RotateMode::Fast, 0.0f},
        {"fast turns back rather than three quarters on", 0.0f, 270.0f, RotateMode::Fast, 315.0f},
        {"fast never turns a full circle", 0.0f, 720.0f, RotateMode::Fast, 0.0f},
        {"unwrapped takes the angle as given", 0.0f, 270.0f, RotateMode::Unwrapped, 135.0f},
        {"unwrapped turns beyond a full circle", 0.0f, 540.0f, RotateMode::Unwrapped, 270.0f},
    };
    for (const Case& c : cases) {
        Transform& t = Make(c.what);
        t.SetEulerAngles({0, 0, c.fromZ});
        Tween::Rotate(t, {0, 0, c.toZ}, 1.0f, c.mode).SetEase(Ease::Linear);
        // Fast takes the shorter way: from 0 to 270 it turns by -90, which is -45 or 315 half way.
        // Unwrapped turns by the full 270 and is at 135.
        Run(0.5f);
        float z = t.eulerAngles().z;
        // Compared around the circle, since 359.9 and 0 are close as angles but far apart as
        // numbers.
        EXPECT_NEAR(Mathf::DeltaAngle(z, c.halfWayZ), 0.0f, 1.5f) << c.what << ": " << z;
    }
}

TEST_F(TweenTest, CallbacksMayChainNewTweensAndKillOthers) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    Tween::LocalMoveX(b, 5.0f, 2.0f);
    // The callback removes one tween and adds another while the manager is at work on its tweens,
    // so its list has to bear changes during an update.
    Tween::LocalMoveX(a, 1.0f, 0.5f).OnComplete([&] {
        Tween::Kill(b);
        Tween::LocalMoveX(a, 0.0f, 0.5f).SetEase(Ease::Linear);
    });
    Run(0.75f);
    // a reached 1 after 0.5 s; the chained tween has since done 0.25 of its 0.5 s.
    EXPECT_NEAR(X(a), 0.5f, 0.05f);
    EXPECT_EQ(Tween::CountOf(b), 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(a), 0.0f);
}

TEST_F(TweenTest, GenericValueTweenWithAndWithoutTarget) {
    float value = 0.0f;
    // Has no target, so Kill on an object cannot reach it.
    Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 8.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(value, 4.0f, 0.1f);
    Transform& holder = Make();
    Vector3 point;
    Tween::To<Vector3>(
        holder, [&] { return point; }, [&](Vector3 p) { point = p; }, Vector3{0, 2, 0}, 1.0f);
    // holder has no part in the value; it just gives the tween something to be found by. Killed
    // before a frame ran, it leaves point at zero.
    EXPECT_EQ(Tween::Kill(holder), 1);
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_EQ(point, Vector3::zero());
}

TEST_F(TweenTest, ATweensTimeStartsWithTheFrameAfterItIsMade) {
    Transform& t = Make();
    // Earlier frames must not count towards a tween made later.
    tw.Frames(3);
    int completions = 0;
    Tween::LocalMoveX(t, 1.0f, 10 * kFrame).OnComplete([&] { ++completions; });
    // Ten frames long: still running after nine, complete on the tenth.
    tw.Frames(9);
    EXPECT_EQ(completions, 0);
    tw.Frames(1);
    EXPECT_EQ(completions, 1);
}

TEST(TweenWorldTest, EachWorldHasItsOwnTweens) {
    float value = 0.0f;
    {
        testsupport::TestWorld first;
        // Left unfinished when its world ends with this block. If it leaked into the second world,
        // the two seconds run there would change value.
        Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
        EXPECT_EQ(TweenManager::Current().activeCount(), 1u);
    }
    testsupport::TestWorld second;
    EXPECT_EQ(TweenManager::Current().activeCount(), 0u);
    second.Seconds(2.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

}  // namespace
