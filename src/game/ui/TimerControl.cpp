/*
 * Ticks a shared list of timers once a frame and drops the finished ones. A timer joins the list
 * stopped and advances only once started; it fires its callback inside Tick and leaves the list on
 * a later pass.
 */
#include "game/ui/TimerControl.h"

#include "engine/GameObject.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace game {

void TimerControl::Awake() {
    if (!engine::ClaimSingleInstance(inst, *this))
        return;
}

void TimerControl::Update() {
    if (pauseAllTimers)
        return;
    // A callback may add timers, so walk by index over the length at the start of the pass.
    const std::size_t count = timers.size();
    // A timer that finishes in this pass was still running when tested, so it is collected on the
    // next one. A stopped, unfinished timer matches neither branch and stays listed.
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *timers[i];
        if (timer.isRunning)
            timer.Tick(engine::Time::deltaTime());
        else if (timer.isComplete)
            removeList.push_back(i);
    }
    // Indices were collected in ascending order, so erasing from the back keeps the rest valid:
    // with 1 and 3 listed, removing 3 first leaves 1 in place.
    for (auto it = removeList.rbegin(); it != removeList.rend(); ++it)
        timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(*it));
    removeList.clear();
}

void TimerControl::AddTimer(float endTime, std::function<void()> action) {
    auto timer = std::make_shared<Timer>();
    timer->endTime = endTime;
    timer->OnComplete = std::move(action);
    timers.push_back(timer);
    lastAddedTimer = std::move(timer);
}

void TimerControl::AddAndStartTimer(float endTime, std::function<void()> action) {
    AddTimer(endTime, std::move(action));
    StartTimer();
}

// Acts on the most recently added timer only, so call it before adding another.
void TimerControl::StartTimer() {
    if (lastAddedTimer)
        lastAddedTimer->StartTimer();
}

}  // namespace game
