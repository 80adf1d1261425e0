#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Screen.h"
#include "game/core/GameSettings.h"
#include "game/services/Services.h"
#include "platform/FontLocator.h"
#include "platform/OffscreenFrame.h"

// What the benches share: the game's settings and local services over the source assets, the
// screenshot-sized software frame, and summary lines that put a figure beside its target.

// One summary line: "what: value unit (target ≤ goal unit)", with how far it misses when it does.
inline void PrintTargetRow(const std::string& what, double value, const char* unit, double atMost) {
    std::printf("%s: %.2f %s (target ≤ %g %s)", what.c_str(), value, unit, atMost, unit);
    if (value > atMost)
        std::printf(" MISSES by %.2f %s", value - atMost, unit);
    std::printf("\n");
}

// Runs the benchmarks asked for on the command line, then prints the summary.
inline int RunWithSummary(int argc, char** argv, void (*summary)()) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summary();
    return 0;
}

// The game's assets, settings and local services, and a screen of the screenshot's size.
inline void InstallGame() {
    const std::string assets = TRACETINT_SOURCE_ASSETS;
    engine::Application::SetStreamingAssetsPath(assets);
    game::GameSettings::Load(assets + "/settings.json");
    game::Services::InstallLocal({assets + "/remote_config.json", game::LocalAdMode::Fill});
    engine::Screen::SetResolution(platform::OffscreenFrame::kScreenshotWidth,
                                  platform::OffscreenFrame::kScreenshotHeight);
}

// A software frame of the screenshot's size; null, with the benchmark skipped, when SDL cannot make one.
inline std::unique_ptr<platform::OffscreenFrame> ScreenshotFrame(benchmark::State& state) {
    std::string error;
    auto frame = platform::OffscreenFrame::Create(platform::OffscreenFrame::kScreenshotWidth,
                                                  platform::OffscreenFrame::kScreenshotHeight,
                                                  platform::FontLocator::Choose({}), error);
    if (!frame)
        state.SkipWithError(error.c_str());
    return frame;
}
