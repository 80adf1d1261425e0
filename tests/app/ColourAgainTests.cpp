#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Autoplay.h"
#include "engine/Application.h"
#include "engine/AssetLoader.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/PictureAlbum.h"
#include "engine/PictureCapture.h"
#include "engine/PictureStore.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "game/core/PictureKeeping.h"
#include "game/core/Preferences.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/Services.h"
#include "platform/FontLocator.h"
#include "platform/OffscreenFrame.h"
#include "platform/SoftwarePictureCapture.h"
#include "scenes/SceneRegistry.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStoredLevel = 13;       // "strawberry", the first main level after the mask levels
constexpr int kStoredLevelNumber = 14;
constexpr float kPlaySeconds = 120.0f;

// The real "Game" scene played by the autoplayer, with kept pictures written into a folder of the
// test's own and the local services recording every analytics call.
struct ColourAgainTest : ::testing::Test {
    ColourAgainTest() {
        dataDir = fs::temp_directory_path() / ("tt-colour-again-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
        engine::Application::ClearQuit();
        engine::Input::Reset();
        engine::AssetLoader::Current().SetDeterministic(true);
        engine::Screen::SetResolution(platform::OffscreenFrame::kScreenshotWidth,
                                      platform::OffscreenFrame::kScreenshotHeight);
        engine::PictureStore::Close();
        platform::SoftwarePictureCapture::Install(platform::FontLocator::Choose({}));
        game::Services::InstallLocal();
        game::Preferences::SetLevel(kStoredLevel);
        game::Preferences::SetLevelNumber(kStoredLevelNumber);
        scenes::RegisterScenes(tw.world.scenes());
    }
    ~ColourAgainTest() override {
        engine::PictureAlbum::Flush();
        engine::PictureCapture::SetBackend(nullptr);
        engine::PictureStore::Close();
        engine::Application::ClearQuit();
        engine::Input::Reset();
        fs::remove_all(dataDir);
    }

    // Plays frame by frame until a picture is kept and left is true, which the next button makes so;
    // false when that never happens.
    template <typename Left>
    bool PlayOnePicture(Left left) {
        app::StartAutoplay(2);
        for (int frame = 0; frame < static_cast<int>(kPlaySeconds * 60.0f); ++frame) {
            tw.Frames(1);
            engine::PictureAlbum::Flush();
            if (!engine::PictureStore::Newest().empty() && left())
                return true;
        }
        return false;
    }

    static int ProgressionEvents(const game::AnalyticsCapture& capture) {
        int events = 0;
        for (const auto& record : capture.records())
            events += record.value("event", "") == "progression" ? 1 : 0;
        return events;
    }

    fs::path dataDir;
    testsupport::TestWorld tw;
    engine::LogCapture log;
};

TEST_F(ColourAgainTest, AKeptPictureColouredAgainLeavesProgressAndAnalyticsAloneAndIsKeptAnew) {
    engine::PictureRecord kept;
    kept.name = "strawberry";
    kept.mode = game::PictureKeeping::kMain;
    game::AnalyticsCapture analytics;
    ASSERT_TRUE(game::PictureKeeping::ColourAgain(kept));
    tw.world.LoadPendingScene();
    ASSERT_TRUE(PlayOnePicture([] { return !game::PictureKeeping::ColouringAgain(); }))
        << "the picture played again was never finished";

    EXPECT_TRUE(log.Contains("Level object \"strawberry\"")) << "the kept picture is the one played again";
    EXPECT_EQ(game::Preferences::Level(), kStoredLevel);
    EXPECT_EQ(game::Preferences::LevelNumber(), kStoredLevelNumber);
    EXPECT_EQ(ProgressionEvents(analytics), 0);
    const auto rows = engine::PictureStore::Newest();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "strawberry");
    EXPECT_EQ(rows[0].mode, game::PictureKeeping::kMain);
    EXPECT_TRUE(fs::exists(dataDir / rows[0].file));
}

// The same play from the level sequence moves the progress and reports it, so the test above can fail.
TEST_F(ColourAgainTest, TheSamePlayFromTheLevelSequenceAdvancesAndReports) {
    game::AnalyticsCapture analytics;
    engine::SceneManager::LoadScene("Game");
    tw.world.LoadPendingScene();
    ASSERT_TRUE(PlayOnePicture([] { return game::Preferences::Level() != kStoredLevel; }));

    EXPECT_TRUE(log.Contains("Level object \"strawberry\""));
    EXPECT_EQ(game::Preferences::Level(), kStoredLevel + 1);
    EXPECT_EQ(game::Preferences::LevelNumber(), kStoredLevelNumber + 1);
    EXPECT_GT(ProgressionEvents(analytics), 0);
    ASSERT_EQ(engine::PictureStore::Newest().size(), 1u);
    EXPECT_EQ(engine::PictureStore::Newest()[0].name, "strawberry");
}

}  // namespace
