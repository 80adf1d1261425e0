/*
 * Opens an SDL window with a renderer and runs the world's frames in it. Frame drains the event
 * queue through the router, applies a layout change, steps the world, then compares two draw
 * lists: the Render system fills recorded, which is executed and presented only if it differs from
 * shown or mustPresent is set. UpdateLayout keeps the letterbox, router, Screen and pacer in
 * agreement about sizes. Begin resets the length, shot and played time, so it comes before the
 * first Frame of a run.
 */
#include "platform/GameWindow.h"

#include <SDL.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/InputTape.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "platform/DrawList.h"
#include "platform/EventRouter.h"
#include "platform/FramePacer.h"
#include "platform/LastFrameShot.h"
#include "platform/Letterbox.h"
#include "platform/SceneDrawer.h"

namespace platform {

namespace {

// Without a GPU device every GL renderer is a software rasteriser: loading one (Mesa's pulls in a
// compiler) holds the first frame for tens of milliseconds, and it draws no faster than SDL's own
// software renderer.
bool HasGpuDevice() {
#ifdef __linux__
    std::error_code error;
    // A missing or unreadable directory yields the end iterator here, so it counts as no device,
    // just as an empty one does.
    return std::filesystem::directory_iterator("/dev/dri", error) != std::filesystem::directory_iterator();
#else
    return true;
#endif
}

}  // namespace

// The window and renderer are bare pointers that Parts does not free; ~GameWindow does. The pacer
// starts with 0, an unknown refresh rate, until the GameWindow constructor asks the display.
struct GameWindow::Parts {
    Parts(engine::World& world, SDL_Window* window, SDL_Renderer* renderer, FontFace font)
        : world(world),
          window(window),
          renderer(renderer),
          drawer(std::make_unique<SceneDrawer>(renderer, std::move(font))),
          router(world),
          pacer(0) {}

    engine::World& world;
    SDL_Window* window;
    SDL_Renderer* renderer;
    std::unique_ptr<SceneDrawer> drawer;
    EventRouter router;
    FramePacer pacer;
    Letterbox letterbox;
    // The current frame's list, and below it the list last presented; the two swap after each
    // present.
    DrawList recorded;
    DrawList shown;
    int renderSystem = 0;
    // Starts true so that the first frame is presented even if its list equals the still empty
    // shown.
    bool mustPresent = true;
    // The run Begin set up: its length in game time, if any, the shot of its last frame, the time played.
    std::optional<double> seconds;
    LastFrameShot* shot = nullptr;
    double played = 0.0;
};

// Once the subsystems are up, a failure undoes the earlier steps in reverse order. The message is
// built before the cleanup, whose SDL calls could replace the error text.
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
    // Keeps SDL from making finger events out of mouse input, which would reach the router as a
    // second pointer.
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
    // Reached both without a GPU device and when the accelerated renderer could not be made.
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
    return std::unique_ptr<GameWindow>(
        new GameWindow(std::make_unique<Parts>(world, window, renderer, std::move(font))));
}

GameWindow::GameWindow(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {
    parts_->pacer.SetDisplayRefreshRate(DisplayRefreshRate());
    UpdateLayout();
    // The callback captures this and reads the letterbox on each call, so it follows layout
    // changes without being registered again. It only records; Frame decides whether the list is
    // drawn.
    parts_->renderSystem = parts_->world.AddSystem(engine::FramePhase::Render, [this] {
        const Letterbox& box = parts_->letterbox;
        parts_->drawer->Record(parts_->recorded, {box.x(), box.y(), box.width(), box.height()});
        parts_->drawer->EndFrame();
    });
}

// The order matters. The Render callback uses the drawer, so it is removed first. The drawer is
// reset by hand because parts_ would otherwise free it only after the renderer it draws with was
// gone.
GameWindow::~GameWindow() {
    parts_->world.RemoveSystem(parts_->renderSystem);
    parts_->drawer.reset();
    SDL_DestroyRenderer(parts_->renderer);
    SDL_DestroyWindow(parts_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// RGBA32 means the bytes R, G, B, A in that order on any machine; rows are written as Color32, so
// that type has to keep the same layout. In an icon 32 high, SDL row 0 takes engine row 31.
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
    SDL_SetWindowIcon(parts_->window, surface);
    // SDL keeps its own copy of the icon, so the surface can go.
    SDL_FreeSurface(surface);
}

// Returns 0 when the rate is unknown, which the pacer replaces with its default of 60.
int GameWindow::DisplayRefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(parts_->window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

void GameWindow::UpdateLayout() {
    int drawableWidth = 0, drawableHeight = 0, pointsWide = 0, pointsTall = 0;
    SDL_GetRendererOutputSize(parts_->renderer, &drawableWidth, &drawableHeight);
    SDL_GetWindowSize(parts_->window, &pointsWide, &pointsTall);
    parts_->letterbox = Letterbox(drawableWidth, drawableHeight);
    // A drawable 1080 wide in a window of 540 points gives 2. A zero window size falls back to 1
    // instead of dividing by zero.
    const float perPointX =
        pointsWide > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(pointsWide) : 1.0f;
    const float perPointY =
        pointsTall > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(pointsTall) : 1.0f;
    parts_->router.SetLayout(parts_->letterbox, perPointX, perPointY, drawableWidth, drawableHeight);
    engine::Screen::SetResolution(parts_->letterbox.width(), parts_->letterbox.height());
    float dpi = 0.0f;
    // A reported 96 dpi at 2 pixels per point is stored as 192. If the query fails, Screen keeps
    // the value it had.
    const int display = SDL_GetWindowDisplayIndex(parts_->window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f)
        engine::Screen::SetDpi(dpi * perPointX);
    parts_->pacer.SetDisplayRefreshRate(DisplayRefreshRate());
    parts_->mustPresent = true;
}

void GameWindow::KeepAwakeAsAsked() {
    const bool awake = engine::Screen::sleepTimeout() == engine::SleepTimeout::NeverSleep;
    // The screen saver being off is the same as awake, so equality means SDL is already in the
    // wanted state.
    if (awake == (SDL_IsScreenSaverEnabled() == SDL_FALSE))
        return;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

double GameWindow::NextPacedFrame() {
    return parts_->pacer.NextFrame(engine::Application::targetFrameRate());
}

// Only the pointer to the shot is kept, so the shot has to outlive the run.
void GameWindow::Begin(std::optional<double> seconds, LastFrameShot* shot) {
    parts_->seconds = seconds;
    parts_->shot = shot;
    parts_->played = 0.0;
}

// A pending quit or a closed window ends the run before the world steps, while the last timed
// frame is still stepped and drawn before false is returned. A quit asked for during a step takes
// effect at the next call.
bool GameWindow::Frame(double dt) {
    Parts& parts = *parts_;
    if (engine::Application::quitRequested())
        return false;
    EventRouter::Outcome outcome;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        parts.router.Handle(event, outcome);
    if (outcome.quit)
        return false;
    // However many size events were queued, the layout is rebuilt once, and before the step, so
    // the world already sees the new resolution.
    if (outcome.layoutChanged)
        UpdateLayout();
    if (outcome.exposed)
        parts.mustPresent = true;
    // With seconds at 1.0 and dt at 0.25, the fourth frame is the last: 0.75 played plus 0.25
    // reaches 1.0. This is settled before the step so that the shot is marked before that frame is
    // made. Without a length, no frame is last.
    const bool last = parts.seconds && parts.played + dt >= *parts.seconds;
    if (last && parts.shot)
        parts.shot->MarkFinal();
    // A fast replay runs several recorded frames for each one drawn.
    for (int step = engine::InputTape::StepsPerFrame(); step > 0; --step)
        parts.world.Step(static_cast<float>(dt));
    parts.played += dt;
    KeepAwakeAsAsked();
    if (parts.mustPresent || !(parts.recorded == parts.shown)) {
        parts.recorded.Execute(parts.renderer, parts.drawer->drawn());
        SDL_RenderPresent(parts.renderer);
        // shown now holds what is on screen, and the older list is the one recorded into next.
        std::swap(parts.recorded, parts.shown);
        parts.mustPresent = false;
        if (presented_++ == 0)
            engine::Debug::Log(kFirstFrameShown);
    } else {
        ++skipped_;
    }
    return !last;
}

}  // namespace platform
