/*
 * Checks how often the frame rate label recomputes, with a refresh of zero and with one of half a
 * second. Before each counted frame the test overwrites avgFrameRate, so a changed value
 * afterwards means that the component wrote it.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/ui/ShowFPS.h"

namespace game {
namespace {

using namespace decorationtest;

TEST_F(DecorationTest, ShowFPSRefreshesEveryFrameOrEveryRefreshSeconds) {
    for (float refresh : {0.0f, 0.5f}) {
        SCOPED_TRACE(refresh);
        auto& fps = Make<ShowFPS>();
        auto& label = fps.gameObject().AddComponent<engine::Text>();
        fps.m_Text = &label;
        fps.refresh = refresh;
        fps.gameObject().SetActive(true);
        test.Frames(30);
        // A value the label never computes marks the frames that recompute it.
        int updates = 0;
        for (int i = 0; i < 180; ++i) {
            fps.avgFrameRate = -1.0f;
            test.Frames(1);
            if (fps.avgFrameRate != -1.0f)
                ++updates;
        }
        if (refresh == 0.0f) {
            EXPECT_EQ(updates, 180);
            EXPECT_FLOAT_EQ(fps.avgFrameRate, std::trunc(1.0f / engine::Time::smoothDeltaTime()));
        } else {
            // 180 frames last three seconds, and 3 / 0.5 gives six refreshes. Five are accepted
            // because the count may begin partway through an interval.
            EXPECT_GE(updates, 5);  // about twice a second over three seconds
            EXPECT_LE(updates, 6);
        }
        EXPECT_EQ(label.text(), std::to_string(static_cast<int>(fps.avgFrameRate)) + " FPS");
        // The label is destroyed and given a frame to go, so the next refresh value starts with a
        // new object.
        engine::Destroy(fps.gameObject());
        test.Frames(1);
    }
}

}  // namespace
}  // namespace game
