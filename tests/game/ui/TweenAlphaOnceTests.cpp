/*
 * Checks a single fade: the starting alpha, the delay, the end value and the completion event, and
 * which component is faded when an object has two that could be.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "game/ui/TweenAlphaOnce.h"

namespace game {
namespace {

using namespace decorationtest;

TEST_F(DecorationTest, TweenAlphaOnceStartsAtInitialAlphaAndFadesToFinal) {
    auto& fade = Make<TweenAlphaOnce>();
    auto& image = fade.gameObject().AddComponent<engine::Image>();
    fade.duration = 0.5f;
    fade.initialDelay = 0.5f;
    int completed = 0;
    fade.CompleteEvent.Add([&] { ++completed; });
    // This alpha of 0.2 is replaced by initialAlpha as soon as the object is activated.
    image.SetColor({1, 1, 1, 0.2f});
    fade.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(image.color().a, 1.0f) << "initialAlpha defaults to 1 and applies at once";
    test.Seconds(0.3f);
    EXPECT_FLOAT_EQ(image.color().a, 1.0f);
    // The first check, at 0.3 s, falls inside the delay. This one, at 1.1 s, comes after delay and
    // fade together (0.5 + 0.5).
    test.Seconds(0.8f);
    EXPECT_FLOAT_EQ(image.color().a, 0.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(DecorationTest, TweenAlphaOncePrefersTheSpriteRenderer) {
    auto& fade = Make<TweenAlphaOnce>();
    auto& renderer = fade.gameObject().AddComponent<engine::SpriteRenderer>();
    auto& image = fade.gameObject().AddComponent<engine::Image>();
    fade.duration = 0.2f;
    fade.gameObject().SetActive(true);
    test.Seconds(0.5f);
    EXPECT_FLOAT_EQ(renderer.color().a, 0.0f);
    // The image keeps its full alpha, so just one of the two components is driven.
    EXPECT_FLOAT_EQ(image.color().a, 1.0f);
}

}  // namespace
}  // namespace game
