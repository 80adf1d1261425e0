#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "game/ui/TweenRotate.h"

namespace game {
namespace {

using namespace decorationtest;
using engine::Ease;

TEST_F(DecorationTest, TweenRotateWithoutLoopIgnoresDelayAndEase) {
    auto& plain = Make<TweenRotate>();
    plain.rotation = {0, 0, 90};
    plain.duration = 1.0f;
    plain.initialDelay = 5.0f;
    plain.easeType = Ease::Linear;
    auto& looped = Make<TweenRotate>();
    looped.rotation = {0, 0, 90};
    looped.duration = 1.0f;
    looped.initialDelay = 5.0f;
    looped.loop = true;
    plain.gameObject().SetActive(true);
    looped.gameObject().SetActive(true);
    test.Seconds(0.5f);
    // The package's default curve is past the half way mark at half time; linear would be at 45.
    EXPECT_GT(plain.transform().eulerAngles().z, 60.0f);
    EXPECT_NEAR(looped.transform().eulerAngles().z, 0.0f, 1e-3f) << "the looped one waits its delay";
    test.Seconds(0.6f);
    EXPECT_NEAR(plain.transform().eulerAngles().z, 90.0f, 1e-2f);
    EXPECT_EQ(log.Count("Rotate Complete Callback"), 1);
}

}  // namespace
}  // namespace game
