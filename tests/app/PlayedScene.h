#pragma once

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

namespace apptest {

namespace fs = std::filesystem;

constexpr int kStoredLevel = 13;  // "strawberry", the first main level after the mask levels
constexpr int kStoredLevelNumber = 14;
constexpr float kPlaySeconds = 120.0f;

// The real "Game" scene played by the autoplayer, with kept pictures written into a folder of the
// test's own and the local services recording every analytics call.
struct PlayedScene : ::testing::Test {
    PlayedScene() {
        dataDir =
            fs::temp_directory_path() /
            (std::string("tt-played-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
             "-" + std::to_string(::getpid()));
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
    ~PlayedScene() override {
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

}  // namespace apptest
