/*
 * Checks that Vibration passes its duration to the installed haptics backend and does nothing
 * without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Haptics.h"
#include "game/ui/Vibration.h"

using namespace engine;

namespace {

struct CountingMotor : HapticsBackend {
    explicit CountingMotor(std::vector<long>& calls) : calls(calls) {}
    void Vibrate(long milliseconds) override { calls.push_back(milliseconds); }
    // A reference to the test's own vector, so the record can still be read after the motor has
    // been replaced.
    std::vector<long>& calls;
};

TEST(VibrationTest, ReachesTheInstalledMotorAndIsSilentWithoutOne) {
    game::Vibration::Vibrate(100);
    std::vector<long> calls;
    Haptics::SetBackend(std::make_unique<CountingMotor>(calls));
    game::Vibration::Vibrate(100);
    Haptics::SetBackend(nullptr);
    game::Vibration::Vibrate(100);
    EXPECT_EQ(calls, std::vector<long>{100});
}

}  // namespace
