/*
 * Checks a looping fade on a text: its timing over two rounds, and the reset when its object is
 * disabled.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "engine/Text.h"
#include "game/ui/TweenAlphaLoop.h"

namespace game {
namespace {

using namespace decorationtest;

TEST_F(DecorationTest, TweenAlphaLoopFadesOutAndBackForEverAndResetsOnDisable) {
    auto& loop = Make<TweenAlphaLoop>();
    auto& text = loop.gameObject().AddComponent<engine::Text>();
    loop.duration = 0.5f;
    loop.initialDelay = 0.5f;
    loop.returnDelay = 0.5f;
    loop.finalAlpha = 0.2f;
    loop.resetOnDisable = true;
    // The colour is set before activation, which is when the component records 0.8 as the alpha to
    // return to.
    text.SetColor({1, 1, 1, 0.8f});
    loop.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(loop.initialAlpha, 0.8f);
    // Each round: rest, fade out, rest, fade back: two seconds.
    test.Seconds(1.2f);
    // At 1.2 s the delay (0.5) and the fade (0.5) are over and the text rests at 0.2. One second
    // later, at 2.2 s, the way back has ended at 2.0 and it rests at 0.8.
    for (int round = 0; round < 2; ++round) {
        EXPECT_NEAR(text.color().a, 0.2f, 1e-4f);
        test.Seconds(1.0f);
        EXPECT_NEAR(text.color().a, 0.8f, 1e-4f);
        test.Seconds(1.0f);
    }
    test.Seconds(0.3f);
    loop.gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(text.color().a, 1.0f);
    test.Seconds(0.5f);
    EXPECT_FLOAT_EQ(text.color().a, 1.0f) << "its tweens were killed";
}

}  // namespace
}  // namespace game
