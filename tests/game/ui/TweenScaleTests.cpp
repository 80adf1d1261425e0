/*
 * Checks scaling after a delay, the optional completion callback, the reset on disabling and the
 * repeating pulse. Each test configures an inactive object and activates it last, since the delay
 * counts from activation.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "game/ui/TweenScale.h"

namespace game {
namespace {

using namespace decorationtest;
using engine::Ease;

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
        EXPECT_EQ(scale.originalScale, Vector3::one());
        // 0.45 s is just short of the 0.5 s delay. The next wait reaches 1.15 s, past the end of
        // the scaling at 1.0 s.
        test.Seconds(0.45f);
        EXPECT_EQ(scale.transform().localScale(), Vector3::one()) << "still waiting";
        test.Seconds(0.7f);
        ExpectNear(scale.transform().localScale(), {2, 2, 2});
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
    EXPECT_GT(scale.transform().localScale().x, 1.5f);
    scale.gameObject().SetActive(false);
    // The extra half second would show a tween that was still running and changing the scale after
    // the reset.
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
    // Delay plus scaling time brings the pulse to its top, and 0.02 s is added as a margin. At
    // 0.67 s the way back, which ends at about 0.6 s, is over.
    test.Seconds(0.1f + 0.25f + 0.02f);
    EXPECT_NEAR(scale.transform().localScale().x, 2.0f, 0.1f);
    test.Seconds(0.3f);
    EXPECT_EQ(scale.transform().localScale(), Vector3::one());
    // The total is now 2.35 s, which is 0.1 + 2.0 + 0.25. The repeat delay therefore runs from the
    // start of one pulse to the start of the next, not from its end.
    test.Seconds(1.68f);  // the top of the second pulse, 2 s after the first
    EXPECT_NEAR(scale.transform().localScale().x, 2.0f, 0.15f);
}

}  // namespace
}  // namespace game
