/*
 * Runs a loading bar in a simulated world and checks what a player would notice: the pen's
 * position, the bar's fill, the completion event and the scene loaded at the end. The fixture
 * registers three scenes with empty builders, so a load shows only in the log and in the active
 * scene's name. Build wires up a filler, and nothing on it moves until the test advances time
 * through the world.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "game/core/Preferences.h"
#include "game/level/LoadingFiller.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using engine::GameObject;

struct LoadingFillerTest : ::testing::Test {
    LoadingFillerTest() {
        auto& scenes = test.world.scenes();
        scenes.Register(0, "Loading", [] {});
        scenes.Register(1, "GameMask", [] {});
        scenes.Register(2, "Game", [] {});
    }

    // Leaves fillImg unset when withImage is false. The pen starts at x 0 and has to reach finalX,
    // which is 3.
    LoadingFiller& Build(float fillTime, bool withImage = true) {
        GameObject& bar = GameObject::Create("Fill");
        GameObject& pen = GameObject::Create("Pen");
        GameObject& root = GameObject::Create("LoadingFiller");
        auto& filler = root.AddComponent<LoadingFiller>();
        filler.fillTime = fillTime;
        filler.finalX = 3.0f;
        filler.pen = &pen.transform();
        if (withImage) {
            image = &bar.AddComponent<engine::Image>();
            image->SetType(engine::Image::Type::Filled);
            image->SetFillAmount(0.0f);
            filler.fillImg = image;
        }
        return filler;
    }

    testsupport::TestWorld test;
    engine::LogCapture log;
    engine::Image* image = nullptr;
};

TEST_F(LoadingFillerTest, TwoSecondsMoveThePenFor1Point7SecondsAndLeaveAfterTwo) {
    LoadingFiller& filler = Build(2.0f);
    engine::Transform& pen = *filler.pen;
    test.Frames(1);  // first frame: the pen tween starts
    EXPECT_EQ(engine::Application::targetFrameRate(), 1000);
    test.Seconds(0.85f);
    EXPECT_NEAR(pen.localPosition().x, 1.5f, 0.05f) << "linear: half way at half of 1.7 s";
    EXPECT_NEAR(image->fillAmount(), 0.85f / 2.0f, 0.02f);
    // 0.85 + 0.9 = 1.75 s is past the pen's 1.7 s but short of the 2 s fill, so the pen has
    // arrived while the bar is still filling.
    test.Seconds(0.9f);  // 1.75 s in
    EXPECT_FLOAT_EQ(pen.localPosition().x, 3.0f);
    EXPECT_TRUE(filler.filling);
    EXPECT_FALSE(log.Contains("Complete!!"));
    test.Seconds(0.2f);  // 1.95 s
    EXPECT_TRUE(filler.filling);
    test.Seconds(0.1f);
    EXPECT_TRUE(log.Contains("Complete!!"));
    EXPECT_TRUE(log.Contains("Loaded scene \"GameMask\""));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "GameMask");
}

TEST_F(LoadingFillerTest, FullBarFiresTheEventOnceThenLoadsTheSceneForTheStoredLevel) {
    Preferences::SetLevel(13);
    LoadingFiller& filler = Build(0.5f);
    int fired = 0;
    // The check sits inside the handler because the order of event and log line can't be told
    // apart once the frame is over.
    filler.LoadingCompleteEvent.Add([&] {
        ++fired;
        EXPECT_FALSE(log.Contains("Complete!!")) << "the event comes before the scene is asked for";
    });
    test.Seconds(0.6f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(log.Count("Complete!!"), 1);
    EXPECT_TRUE(log.Contains("Loaded scene \"Game\""));
}

TEST_F(LoadingFillerTest, WithoutAFillImageOrAPositiveTimeItDoesNotAdvance) {
    for (auto [fillTime, withImage] :
         {std::pair{1.0f, false}, std::pair{0.0f, true}, std::pair{-1.0f, true}}) {
        SCOPED_TRACE(fillTime);
        LoadingFiller& filler = Build(fillTime, withImage);
        test.Seconds(2.0f);
        EXPECT_EQ(filler.currentTime, 0.0f);
        EXPECT_TRUE(filler.filling);
        EXPECT_FALSE(log.Contains("Complete!!"));
        // Removes this round's filler, and the extra frame lets the removal take effect before the
        // next one is built.
        engine::Destroy(filler.gameObject());
        test.Frames(1);
    }
}

}  // namespace
}  // namespace game
