/*
 * Shows a CanvasSetting at four resolutions and checks the scaler's match value and the sleep
 * timeout.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "engine/CanvasScaler.h"
#include "game/ui/CanvasSetting.h"

namespace game {
namespace {

using namespace decorationtest;

TEST_F(DecorationTest, CanvasSettingMatchesHeightOnSquatScreensAndKeepsTheScreenAwake) {
    struct Case {
        int width, height;
        float match;
    };
    // Height over width is 1.778, 1.333, 1.694 and 1.696, so the change to matching height must
    // fall between the last two.
    for (Case c :
         {Case{1080, 1920, 0.5f}, Case{1536, 2048, 1.0f}, Case{1000, 1694, 1.0f}, Case{1000, 1696, 0.5f}}) {
        SCOPED_TRACE(c.height);
        engine::Screen::SetResolution(c.width, c.height);
        // Set back in each round, because the round before left NeverSleep and would satisfy the
        // check by itself.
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

}  // namespace
}  // namespace game
