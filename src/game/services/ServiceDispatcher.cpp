/*
 * Holds posted calls with a due time on the game clock and runs the ripe ones from Update. The
 * first Post creates the carrying object. A call posted at 10.0 with a delay of 0.5 runs in the
 * first Update at or after 10.5.
 */
#include "game/services/ServiceDispatcher.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/services/Services.h"

namespace game {

ServiceDispatcher& ServiceDispatcher::Instance() {
    if (!instance) {
        engine::GameObject& object = engine::GameObject::Create("ServiceDispatcher");
        engine::DontDestroyOnLoad(object);
        instance = &object.AddComponent<ServiceDispatcher>();
    }
    return *instance;
}

void ServiceDispatcher::Post(float delaySeconds, std::function<void()> call) {
    Instance().pending_.push_back({engine::Time::timeAsDouble() + delaySeconds, std::move(call)});
}

void ServiceDispatcher::Update() {
    const double now = engine::Time::timeAsDouble();
    // Due entries leave pending_ before any of them runs, because a call may Post again and grow
    // that vector. Such a new entry waits for a later Update, even with no delay.
    std::vector<Pending> due;
    auto firstLater = std::stable_partition(pending_.begin(), pending_.end(),
                                            [now](const Pending& p) { return p.due <= now; });
    std::move(pending_.begin(), firstLater, std::back_inserter(due));
    pending_.erase(pending_.begin(), firstLater);
    // Stable, so calls due at the same moment keep the order they were posted in.
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (Pending& entry : due)
        Services::Call(entry.call);
}

}  // namespace game
