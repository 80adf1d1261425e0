#include "game/ui/CanvasSetting.h"

#include <cmath>

#include "engine/Screen.h"

namespace game {

namespace {

constexpr double kTallestTabletRatio = 1.7;

}  // namespace

void CanvasSetting::Start() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    double ratio =
        static_cast<double>(engine::Screen::height()) / static_cast<double>(engine::Screen::width());
    // Two decimals, ties to even, as the ratio was authored.
    double rounded = std::nearbyint(ratio * 100.0) / 100.0;
    if (rounded < kTallestTabletRatio && MainCan)
        MainCan->SetMatchWidthOrHeight(1.0f);
}

}  // namespace game
