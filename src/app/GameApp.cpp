#include "app/GameApp.h"

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/Autoplay.h"
#include "app/PictureExport.h"
#include "app/TimelapseExport.h"
#include "app/TimelapseVideos.h"
#include "content/AppIcon.h"
#include "engine/Application.h"
#include "engine/AssetLoader.h"
#include "engine/AudioBackend.h"
#include "engine/Debug.h"
#include "engine/Haptics.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/PictureAlbum.h"
#include "engine/PictureCapture.h"
#include "engine/PictureStore.h"
#include "engine/PictureVideo.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/SystemInfo.h"
#include "engine/Threads.h"
#include "engine/World.h"
#include "game/core/GameSettings.h"
#include "game/core/JsonFile.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/Services.h"
#include "game/ui/UnsavedProgressNotice.h"
#include "platform/DataFolder.h"
#include "platform/FontLocator.h"
#include "platform/GameWindow.h"
#include "platform/HeadlessLoop.h"
#include "platform/LastFrameShot.h"
#include "platform/LateAudioBackend.h"
#include "platform/OffscreenFrame.h"
#include "platform/SdlAudioBackend.h"
#include "platform/SdlHaptics.h"
#include "platform/SoftwarePictureCapture.h"
#include "platform/UrlOpener.h"
#include "scenes/SceneRegistry.h"

namespace app {

namespace fs = std::filesystem;

namespace {
constexpr std::uint32_t kHeadlessSeed = 20261223;
const std::string kAssetsFromLog = "Assets from ";
// Whether the asset loader may run its worker thread; a page that is not cross-origin isolated cannot.
constexpr bool kWorkerThreads = TRACETINT_WORKER_THREADS;
#ifdef __EMSCRIPTEN__
constexpr bool kInBrowser = true;
#else
constexpr bool kInBrowser = false;
#endif
// A page has no terminal and no files a player can read: the log and the analytics records go to the
// browser's console.
constexpr bool kConsoleOutputs = kInBrowser;

std::string AnalyticsPath(const std::string& dataDir) {
    return kConsoleOutputs ? "/dev/stdout" : (fs::path(dataDir) / "analytics.jsonl").string();
}

void EchoLogToConsole() {
    // Errors reach the console through the log's own echo already. The sink stays for the whole run,
    // so its id is not kept.
    static_cast<void>(engine::Debug::AddSink([](engine::LogType type, const std::string& line) {
        if (type != engine::LogType::Error)
            std::cout << line << std::endl;
    }));
}
}  // namespace

std::string AssetsDir() {
    // Beside the binary (the build tree), then where an install puts them; the source tree only as a
    // developer's fallback for a binary moved out of its build folder.
    const fs::path exeFolder = platform::ExecutableFolder();
    if (!exeFolder.empty()) {
        for (const fs::path& candidate : {exeFolder / "assets", exeFolder / TRACETINT_INSTALLED_ASSETS}) {
            std::error_code ec;
            if (fs::is_directory(candidate, ec))
                return candidate.lexically_normal().string();
        }
    }
    return TRACETINT_SOURCE_ASSETS;
}

bool GameApp::Exporting() const {
    return !options_.exportPictures.empty() || options_.exportTimelapseIndex > 0;
}

std::string GameApp::Prepare() {
    dataDir_ = options_.dataDir.empty() ? platform::DefaultDataFolder() : options_.dataDir;
    if (dataDir_.empty())
        return "no data folder: give one with --data-dir";
    if (!platform::MakePrivateDataFolder(dataDir_))
        return "data folder " + dataDir_ + " cannot be created";
    // An export may run beside the game on the same folder (saving a video), so only play owns the log.
    if (!Exporting() && !engine::Debug::OpenLogFile(dataDir_))
        return "log file in " + dataDir_ + " cannot be written";
    if (kConsoleOutputs)
        EchoLogToConsole();
    engine::Application::SetPersistentDataPath(dataDir_);
    engine::Application::SetStreamingAssetsPath(AssetsDir());
    engine::Debug::Log(kAssetsFromLog + AssetsDir());
    engine::PlayerPrefs::Open((fs::path(dataDir_) / "prefs.sqlite3").string());
    engine::PictureStore::Open((fs::path(dataDir_) / "prefs.sqlite3").string());
    engine::PictureAlbum::SetSaveFolder(platform::PicturesFolder());
    game::AnalyticsLog::Open(AnalyticsPath(dataDir_));
    std::string remoteConfig = options_.remoteConfigFile;
    if (remoteConfig.empty())
        remoteConfig = (fs::path(AssetsDir()) / "remote_config.json").string();
    // The stand-in reads the file again at its fetch; a broken one is better told at start.
    nlohmann::json served;
    if (std::string error = game::ReadJsonObjectFile(remoteConfig, "remote configuration file", served);
        !error.empty())
        return error;
    game::Services::InstallLocal({remoteConfig, options_.ads});
    engine::SystemInfo::SetSystemMemorySize(options_.systemRamMb);
    return game::GameSettings::Load((fs::path(AssetsDir()) / "settings.json").string(),
                                    options_.settingsFile);
}

int GameApp::Run() {
    if (std::string error = Prepare(); !error.empty()) {
        std::cerr << "tracetint: " << error << '\n';
        return 2;
    }
    int status = 0;
    if (!options_.exportPictures.empty()) {
        status = ExportPictures(dataDir_, options_.exportPictures, std::cout, std::cerr);
    } else if (options_.exportTimelapseIndex > 0) {
        status = ExportTimelapse(options_.exportTimelapseIndex, options_.exportTimelapseFile,
                                 platform::FontLocator::Choose(game::GameSettings::Text("fontFile")),
                                 std::cout, std::cerr);
    } else {
        status = Play();
    }
    engine::PictureStore::Close();
    engine::PlayerPrefs::Close();
    game::AnalyticsLog::Close();
    engine::Debug::CloseLogFile();
    return status;
}

int GameApp::Play() {
    engine::World world;
    scenes::RegisterScenes(world.scenes());
    const platform::FontFace font = platform::FontLocator::Choose(game::GameSettings::Text("fontFile"));
    std::unique_ptr<platform::GameWindow> window;
    if (options_.headless) {
        engine::Screen::SetResolution(platform::OffscreenFrame::kScreenshotWidth,
                                      platform::OffscreenFrame::kScreenshotHeight);
    } else {
        std::string error;
        window = platform::GameWindow::Open(world, font, error);
        if (!window) {
            std::cerr << "tracetint: " << error << '\n';
            return 2;
        }
        window->SetIcon(*content::AppIcon(64).ToTexture());
        // The device opens meanwhile: the first frame does not wait for it.
        // A page's sound opens at once and only from the page's own thread; a desktop's device is
        // opened aside, as it can take a tenth of a second.
        if (kInBrowser)
            platform::SdlAudioBackend::Install();
        else
            platform::LateAudioBackend::Install();
        platform::SdlHaptics::Install();
        platform::UrlOpener::Install();
    }
    std::unique_ptr<platform::OffscreenFrame> frame;
    std::unique_ptr<platform::LastFrameShot> shot;
    if (!options_.screenshot.empty()) {
        std::string error;
        frame = platform::OffscreenFrame::Create(platform::OffscreenFrame::kScreenshotWidth,
                                                 platform::OffscreenFrame::kScreenshotHeight, font, error);
        if (!frame) {
            std::cerr << "tracetint: " << error << '\n';
            return 2;
        }
        shot = std::make_unique<platform::LastFrameShot>(world, *frame);
    }
    // Without a window the clock is fixed and runs ahead of real time, so each load is awaited and
    // completes in the frame after it was asked for, as on every run.
    if (!window) {
        engine::AssetLoader::Current().SetDeterministic(true);
        // The same choices on every headless run, so a run, its log and its screenshot can be repeated.
        engine::Random::InitState(kHeadlessSeed);
    }
    // Without threads the loader does its work between frames, one load a frame.
    engine::Threads::SetAvailable(kWorkerThreads);
    platform::SoftwarePictureCapture::Install(font);
    TimelapseVideos::Install(dataDir_);
    const int album =
        world.AddSystem(engine::FramePhase::BeginFrame, [] { engine::PictureAlbum::Collect(); });
    world.scenes().RequestLoad(0);
    world.LoadPendingScene();
    game::UnsavedProgressNotice::ShowOnceIfUnsaved();
    if (options_.autoplay) {
        Autoplay& autoplay = StartAutoplay(*options_.autoplay, options_.autoplayMode);
        if (options_.autoplayOffers)
            autoplay.AcceptOffers();
    }
    int status = window ? window->Run(options_.seconds, shot.get())
                        : platform::HeadlessLoop::Run(world, options_.seconds, shot.get());
    // Every finished picture is written and listed before the run ends.
    engine::PictureAlbum::Flush();
    world.RemoveSystem(album);
    engine::PictureCapture::SetBackend(nullptr);
    engine::PictureVideo::SetBackend(nullptr);
    if (shot) {
        if (std::string error = shot->Save(options_.screenshot); !error.empty()) {
            std::cerr << "tracetint: " << error << '\n';
            status = 2;
        }
    }
    // The platform's services go before the window that brought them up.
    engine::AudioBackend::Install(std::make_unique<engine::HeadlessAudioBackend>());
    engine::Haptics::SetBackend(nullptr);
    engine::Application::SetUrlHandler({});
    return status;
}

}  // namespace app
