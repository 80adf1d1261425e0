#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/ui/Timer.h"

namespace game {

// Per-frame list of countdown timers that scene code schedules.
class TimerControl : public engine::Behaviour {
  public:
    static inline engine::Ref<TimerControl> inst;

    // Shared so a timer stays valid for whoever holds it after the list drops it.
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<std::size_t> removeList;
    bool pauseAllTimers = false;
    std::shared_ptr<Timer> lastAddedTimer;

    void Awake() override;
    void Update() override;

    void AddTimer(float endTime, std::function<void()> action);
    void AddAndStartTimer(float endTime, std::function<void()> action);
    void StartTimer();
};

}  // namespace game
