/*
 * Adds up frame time while running and calls OnComplete in the tick that reaches endTime.
 */
#include "game/ui/Timer.h"

namespace game {

void Timer::Tick(float deltaTime) {
    if (!isRunning)
        return;
    time += deltaTime;
    if (time < endTime)
        return;
    // Both flags change before the callback, so it already sees a finished timer.
    isRunning = false;
    isComplete = true;
    if (OnComplete)
        OnComplete();
}

}  // namespace game
