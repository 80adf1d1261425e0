#include "app/GameApp.h"

#include <filesystem>
#include <iostream>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "game/core/GameSettings.h"
#include "game/services/AnalyticsLog.h"
#include "platform/DataFolder.h"
#include "scenes/SceneRegistry.h"

namespace app {

namespace fs = std::filesystem;

std::string AssetsDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && fs::is_directory(exe.parent_path() / "assets")) return (exe.parent_path() / "assets").string();
    return TRACETINT_SOURCE_ASSETS;
}

std::string GameApp::Prepare() {
    dataDir_ = options_.dataDir.empty() ? platform::DefaultDataFolder() : options_.dataDir;
    if (dataDir_.empty()) return "no data folder: give one with --data-dir";
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    if (!fs::is_directory(dataDir_)) return "data folder " + dataDir_ + " cannot be created";
    if (!engine::Debug::OpenLogFile(dataDir_)) return "log file in " + dataDir_ + " cannot be written";
    engine::Application::SetPersistentDataPath(dataDir_);
    engine::PlayerPrefs::Open((fs::path(dataDir_) / "prefs.sqlite3").string());
    game::AnalyticsLog::Open((fs::path(dataDir_) / "analytics.jsonl").string());
    return game::GameSettings::Load((fs::path(AssetsDir()) / "settings.json").string(), options_.settingsFile);
}

int GameApp::Run() {
    if (std::string error = Prepare(); !error.empty()) {
        std::cerr << "tracetint: " << error << '\n';
        return 2;
    }
    if (!options_.headless) {
        std::cerr << "tracetint: no window driver in this build; run with --headless\n";
        return 2;
    }
    int status = RunHeadless();
    engine::PlayerPrefs::Close();
    game::AnalyticsLog::Close();
    engine::Debug::CloseLogFile();
    return status;
}

int GameApp::RunHeadless() {
    engine::World world;
    scenes::RegisterScenes(world.scenes());
    world.scenes().RequestLoad(0);
    world.LoadPendingScene();
    constexpr float kFrame = 1.0f / 60.0f;
    const double limit = options_.seconds.value_or(-1.0);
    std::int64_t frames = 0;
    while (!engine::Application::quitRequested()) {
        if (limit >= 0.0 && static_cast<double>(frames) * kFrame >= limit - 1e-9) break;
        world.Step(kFrame);
        ++frames;
    }
    return engine::Application::quitRequested().value_or(0);
}

}  // namespace app
