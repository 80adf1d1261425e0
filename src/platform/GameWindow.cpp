#include "platform/GameWindow.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "platform/LastFrameShot.h"

namespace platform {

namespace {

// Without a GPU device every GL renderer is a software rasteriser: loading one (Mesa's pulls in a
// compiler) holds the first frame for tens of milliseconds, and it draws no faster than SDL's own
// software renderer.
bool HasGpuDevice() {
#ifdef __linux__
    std::error_code error;
    return std::filesystem::directory_iterator("/dev/dri", error) != std::filesystem::directory_iterator();
#else
    return true;
#endif
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(engine::World& world, FontFace font, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + "); run with --headless";
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; only a driver asked for by name counts.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        error = "no display to open a window on; run with --headless";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_Window* window =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                         kDefaultHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window (") + SDL_GetError() + "); run with --headless";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer =
        HasGpuDevice() ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        // Straight into the window's pixels: SDL would otherwise try a GL renderer out first.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<GameWindow>(new GameWindow(world, window, renderer, std::move(font)));
}

GameWindow::GameWindow(engine::World& world, SDL_Window* window, SDL_Renderer* renderer, FontFace font)
    : world_(world),
      window_(window),
      renderer_(renderer),
      drawer_(std::make_unique<SceneDrawer>(renderer, std::move(font))),
      router_(world),
      pacer_(0) {
    pacer_.SetDisplayRefreshRate(DisplayRefreshRate());
    UpdateLayout();
    renderSystem_ = world_.AddSystem(engine::FramePhase::Render, [this] {
        drawer_->Record(recorded_, {letterbox_.x(), letterbox_.y(), letterbox_.width(), letterbox_.height()});
        drawer_->EndFrame();
    });
}

GameWindow::~GameWindow() {
    world_.RemoveSystem(renderSystem_);
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GameWindow::SetIcon(const engine::Texture2D& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    for (int y = 0; y < icon.height(); ++y) {
        // Engine rows run upwards, SDL rows downwards.
        auto* row = reinterpret_cast<engine::Color32*>(static_cast<Uint8*>(surface->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < icon.width(); ++x)
            row[x] = icon.GetPixel32(x, icon.height() - 1 - y);
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

int GameWindow::DisplayRefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

void GameWindow::UpdateLayout() {
    int drawableWidth = 0, drawableHeight = 0, pointsWide = 0, pointsTall = 0;
    SDL_GetRendererOutputSize(renderer_, &drawableWidth, &drawableHeight);
    SDL_GetWindowSize(window_, &pointsWide, &pointsTall);
    letterbox_ = Letterbox(drawableWidth, drawableHeight);
    const float perPointX =
        pointsWide > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(pointsWide) : 1.0f;
    const float perPointY =
        pointsTall > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(pointsTall) : 1.0f;
    router_.SetLayout(letterbox_, perPointX, perPointY, drawableWidth, drawableHeight);
    engine::Screen::SetResolution(letterbox_.width(), letterbox_.height());
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f)
        engine::Screen::SetDpi(dpi * perPointX);
    pacer_.SetDisplayRefreshRate(DisplayRefreshRate());
    mustPresent_ = true;
}

void GameWindow::KeepAwakeAsAsked() {
    const bool awake = engine::Screen::sleepTimeout() == engine::SleepTimeout::NeverSleep;
    if (awake == (SDL_IsScreenSaverEnabled() == SDL_FALSE))
        return;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

int GameWindow::Run(std::optional<double> seconds, LastFrameShot* shot) {
    double played = 0.0;
    while (!engine::Application::quitRequested()) {
        const double dt = pacer_.NextFrame(engine::Application::targetFrameRate());
        EventRouter::Outcome outcome;
        SDL_Event event;
        while (SDL_PollEvent(&event))
            router_.Handle(event, outcome);
        if (outcome.quit)
            break;
        if (outcome.layoutChanged)
            UpdateLayout();
        if (outcome.exposed)
            mustPresent_ = true;
        const bool last = seconds && played + dt >= *seconds;
        if (last && shot)
            shot->MarkFinal();
        world_.Step(static_cast<float>(dt));
        played += dt;
        KeepAwakeAsAsked();
        if (mustPresent_ || !(recorded_ == shown_)) {
            recorded_.Execute(renderer_, drawer_->drawn());
            SDL_RenderPresent(renderer_);
            std::swap(recorded_, shown_);
            mustPresent_ = false;
            if (presented_++ == 0)
                engine::Debug::Log(kFirstFrameShown);
        } else {
            ++skipped_;
        }
        if (last)
            break;
    }
    return engine::Application::quitRequested().value_or(0);
}

}  // namespace platform
