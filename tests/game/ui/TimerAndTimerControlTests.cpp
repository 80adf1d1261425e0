/*
 * Checks when timers fire, when finished ones leave the control's list, and what stopping and
 * pausing do. Timers are driven either by world frames through the control or by calling Tick
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/ui/TimerControl.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct TimerTest : ::testing::Test {
    TimerTest() { control = &GameObject::Create("Timers").AddComponent<game::TimerControl>(); }
    testsupport::TestWorld tw;
    game::TimerControl* control = nullptr;
};

TEST_F(TimerTest, TimersCompletingTogetherAreRemovedNextFrameAndRunningOnesStay) {
    int completed = 0;
    control->AddAndStartTimer(0.05f, [&] { ++completed; });
    control->AddAndStartTimer(0.05f, [&] { ++completed; });
    control->AddAndStartTimer(10.0f, [&] { ++completed; });
    control->AddTimer(0.01f, [&] { ++completed; });  // never started: stays
    // Three frames of 0.02 s make 0.06 s, so both 0.05 s timers finish on the third. They stay
    // listed until the following frame removes them.
    tw.Frames(3, 0.02f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(control->timers.size(), 4u);
    tw.Frames(1, 0.02f);
    ASSERT_EQ(control->timers.size(), 2u);
    // After the removal, index 0 is the ten-second timer and index 1 is the one that was never
    // started.
    EXPECT_TRUE(control->timers[0]->isRunning);
    EXPECT_FALSE(control->timers[1]->isComplete);
}

TEST_F(TimerTest, PausedTimersDoNotAdvanceAndARestartedTimerCompletesOnItsNextTick) {
    game::Timer timer;
    int completed = 0;
    timer.endTime = 1.0f;
    timer.OnComplete = [&] { ++completed; };
    timer.StartTimer();
    timer.Tick(0.6f);
    timer.StopTimer();
    // A stopped timer ignores this tick, so it resumes at 0.6 and the later 0.4 brings it to its
    // end time of 1.0.
    timer.Tick(5.0f);
    EXPECT_EQ(completed, 0);
    timer.StartTimer();
    timer.Tick(0.4f);
    EXPECT_EQ(completed, 1);
    timer.StartTimer();
    timer.Tick(0.001f);
    EXPECT_EQ(completed, 2) << "elapsed time is never reset";

    control->pauseAllTimers = true;
    control->AddAndStartTimer(0.01f, [&] { ++completed; });
    tw.Frames(5);
    EXPECT_EQ(completed, 2);
}

}  // namespace
