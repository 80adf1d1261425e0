// One main-mode level played from its first frame to its completion by the autoplay player, as a
// headless run does: the game's own work per simulated frame, and the same with every frame drawn at
// 1080 x 1920 by the software renderer. The counter "frames/s" is simulated frames per second on one core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "app/Autoplay.h"
#include "engine/Application.h"
#include "engine/AssetLoader.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "game/core/Preferences.h"
#include "platform/OffscreenFrame.h"
#include "scenes/SceneRegistry.h"

namespace {

// The fixed time step handed to World::Step: simulated time advances a sixtieth of a second per
// frame, however long the frame took to compute.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFirstMainLevel = 13;
constexpr int kGameScene = 2;

// Stays at zero when the drawn benchmark is filtered out or skipped before any frame, and
// PrintSummary then leaves its row out.
double drawnFrameMs = 0.0;

void PlayOneLevel(benchmark::State& state, bool draw) {
    InstallGame();
    std::int64_t frames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        // Preferences and the quit request are not part of the World, so both are set afresh per
        // iteration. With an old quit request still standing, the loop below would end before its
        // first step.
        engine::PlayerPrefs::OpenInMemory();
        game::Preferences::SetLevel(kFirstMainLevel);
        engine::Application::ClearQuit();
        engine::World world;
        std::unique_ptr<platform::OffscreenFrame> frame;
        if (draw) {
            frame = ScreenshotFrame(state);
            if (!frame)
                return;
        }
        scenes::RegisterScenes(world.scenes());
        engine::AssetLoader::Current().SetDeterministic(true);
        world.scenes().RequestLoad(kGameScene);
        world.LoadPendingScene();
        app::StartAutoplay(1);
        // The clock starts after the scene is loaded and autoplay begun, so frames/s and ms/frame
        // cover stepping and drawing, while Google Benchmark's own time takes in the set-up too.
        const auto start = std::chrono::steady_clock::now();
        while (!engine::Application::quitRequested()) {
            world.Step(kFrame);
            if (frame)
                frame->Draw();
            ++frames;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The loop ends once a quit code is present, so it can be read here; a code other than 0
        // counts as a failed run.
        if (*engine::Application::quitRequested() != 0)
            state.SkipWithError("the level was not completed");
    }
    // Frames are averaged per iteration, the other two are ratios over the whole run: 1800 frames
    // in 3 s over 3 iterations give 600 frames, 600 frames/s and 1.67 ms/frame.
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["frames/s"] = static_cast<double>(frames) / seconds;
    state.counters["ms/frame"] = seconds * 1000.0 / static_cast<double>(frames);
    if (draw)
        drawnFrameMs = seconds * 1000.0 / static_cast<double>(frames);
}

void BM_AutoplayLevel(benchmark::State& state) {
    PlayOneLevel(state, false);
}
void BM_AutoplayLevelDrawn(benchmark::State& state) {
    PlayOneLevel(state, true);
}

// Fixed iteration counts keep Google Benchmark from replaying whole levels to find a run length.
BENCHMARK(BM_AutoplayLevel)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AutoplayLevelDrawn)->Unit(benchmark::kMillisecond)->Iterations(1);

void PrintSummary() {
    std::printf("\n== a real level\n");
    if (drawnFrameMs > 0.0)
        PrintTargetRow("real level frame 1080 x 1920, software renderer (one level, every frame drawn)",
                       drawnFrameMs, "ms", 8.0);
}

}  // namespace

int main(int argc, char** argv) {
    return RunWithSummary(argc, argv, PrintSummary);
}
