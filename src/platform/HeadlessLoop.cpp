#include "platform/HeadlessLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/World.h"
#include "platform/LastFrameShot.h"

namespace platform {

long long HeadlessLoop::FramesFor(double seconds) {
    // A hair under a whole frame counts as one, so 1 s is exactly 60 frames despite rounding.
    return std::max(1LL, static_cast<long long>(std::ceil(seconds / kFrameSeconds - 1e-6)));
}

int HeadlessLoop::Run(engine::World& world, std::optional<double> seconds, LastFrameShot* shot) {
    const long long limit = seconds ? FramesFor(*seconds) : -1;
    for (long long frame = 0; !engine::Application::quitRequested(); ++frame) {
        if (limit >= 0 && frame >= limit)
            break;
        if (shot && frame + 1 == limit)
            shot->MarkFinal();
        world.Step(kFrameSeconds);
    }
    return engine::Application::quitRequested().value_or(0);
}

}  // namespace platform
