/*
 * Runs an AnimationEvents object through four pairs of level and switch and checks the animator
 * speed that one frame leaves.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "engine/Animator.h"
#include "game/core/Preferences.h"
#include "game/ui/AnimationEvents.h"

namespace game {
namespace {

using namespace decorationtest;

TEST_F(DecorationTest, AnimationEventsChangesTheSpeedOfTheFirstPastTheMaskLevelsOnly) {
    struct Case {
        int level;
        bool useSpeed;
        float expected;
    };
    // Only level 13 with useSpeed on takes the 2.5 set below; 12 and 20 stay at 1 with the switch
    // on.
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
    // The fixture sets this true, so the loop must have cleared it.
    EXPECT_FALSE(Static::fadeOnce);
}

}  // namespace
}  // namespace game
