#include <emscripten.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "platform/GameWindow.h"

// Keeps the emscripten helpers SDL's audio calls by name (see packaging/web/sdl_helpers.js).
extern "C" void tracetint_keep_sdl_helpers();

namespace platform {

namespace {

// A frame after a hidden tab or a long stall counts as one slow frame, not as the whole gap.
constexpr double kLongestFrame = 0.1;

struct BrowserLoop {
    GameWindow* window = nullptr;
    double lastFrameMs = 0.0;
    long storedRevision = -1;
};

BrowserLoop& Loop() {
    static BrowserLoop loop;
    return loop;
}

// The store's file lives in the page's memory; the page's IndexedDB keeps it. Each change of a value
// is handed over after the frame that made it, one hand-over at a time (a later change waits for the
// next frame once the running one is done).
void KeepStore() {
    BrowserLoop& loop = Loop();
    const long revision = engine::PlayerPrefs::revision();
    if (revision == loop.storedRevision)
        return;
    const int started = EM_ASM_INT({
        if (Module.tracetintSyncing)
            return 0;
        Module.tracetintSyncing = true;
        FS.syncfs(
            false, function(error) {
                Module.tracetintSyncing = false;
                if (error)
                    console.error("Progress store not saved to the browser: " + error);
            });
        return 1;
    });
    if (started)
        loop.storedRevision = revision;
}

double SecondsSinceLastFrame(double nowMs) {
    BrowserLoop& loop = Loop();
    const double dt = loop.lastFrameMs == 0.0 ? 1.0 / 60.0 : (nowMs - loop.lastFrameMs) / 1000.0;
    loop.lastFrameMs = nowMs;
    return std::clamp(dt, 0.0, kLongestFrame);
}

// What a page's tests and tools read: when the first frame was shown (since the page was opened, as the
// browser counts), and how long each of the latest frames took to make.
void ReportFrame(double startedMs, bool first) {
    EM_ASM(
        {
            const times = Module.tracetintFrameMs || (Module.tracetintFrameMs = []);
            times.push($1 - $0);
            if (times.length > 600)
                times.shift();
            if ($2)
                console.log("Tracetint first frame at " + Math.round($1) + " ms");
        },
        startedMs, emscripten_get_now(), first);
}

void BrowserFrame() {
    BrowserLoop& loop = Loop();
    const bool first = loop.lastFrameMs == 0.0;
    const double startedMs = emscripten_get_now();
    const bool goesOn = loop.window->Frame(SecondsSinceLastFrame(startedMs));
    ReportFrame(startedMs, first);
    KeepStore();
    if (!goesOn) {
        emscripten_cancel_main_loop();
        EM_ASM({ console.log("Tracetint stopped with status " + $0); },
               engine::Application::quitRequested().value_or(0));
    }
}

}  // namespace

int GameWindow::Run(std::optional<double> seconds, LastFrameShot* shot) {
    Begin(seconds, shot);
    tracetint_keep_sdl_helpers();
    Loop().window = this;
    // Paced by the page's animation frames; the call unwinds to the page and the objects of the caller's
    // frame stay as they are for the callbacks that follow.
    emscripten_set_main_loop(BrowserFrame, 0, 1);
    return 0;
}

}  // namespace platform
