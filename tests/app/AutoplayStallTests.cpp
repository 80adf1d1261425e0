/*
 * Checks, with game time stepped by TestWorld, that autoplay on a screen that never changes is
 * still running one second before kStallSeconds is up and has asked to quit with status 3 one
 * second after it.
 */
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "support/TestWorld.h"

namespace {

struct AutoplayStallTest : ::testing::Test {
    AutoplayStallTest() {
        engine::Application::ClearQuit();
        engine::Input::Reset();
    }
    ~AutoplayStallTest() override {
        engine::Application::ClearQuit();
        engine::Input::Reset();
    }
    testsupport::TestWorld tw;
};

TEST_F(AutoplayStallTest, AScreenThatNeverChangesEndsPlayAfterAMinuteOfGameTime) {
    app::StartAutoplay(1);
    tw.Seconds(app::Autoplay::kStallSeconds - 1.0f);
    EXPECT_FALSE(engine::Application::quitRequested());
    tw.Seconds(2.0f);
    EXPECT_EQ(engine::Application::quitRequested(), 3) << "the exit status of a stalled autoplay";
}

}  // namespace
