/*
 * Checks the two stages of a FlashEffect: its image goes off first, then the effect's own object.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "game/ui/FlashEffect.h"

namespace game {
namespace {

using namespace decorationtest;

TEST_F(DecorationTest, FlashEffectShowsItsImageBrieflyThenSwitchesItselfOff) {
    auto& flash = Make<FlashEffect>();
    GameObject& img = GameObject::Create("Flash");
    img.SetActive(false);
    flash.img = &img;
    flash.gameObject().SetActive(true);
    EXPECT_TRUE(img.activeSelf());
    // The image's time ends before 0.15 s, and the effect's own between 0.15 s and 0.25 s.
    test.Seconds(0.15f);
    EXPECT_FALSE(img.activeSelf());
    EXPECT_TRUE(flash.gameObject().activeSelf());
    test.Seconds(0.1f);
    EXPECT_FALSE(flash.gameObject().activeSelf());
}

}  // namespace
}  // namespace game
