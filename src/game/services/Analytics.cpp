/*
 * Starts progression analytics only from the instance that wins the claim; one that loses returns
 * before reaching the service.
 */
#include "game/services/Analytics.h"

#include "engine/SingleInstance.h"
#include "engine/World.h"
#include "game/services/Services.h"

namespace game {

void Analytics::Awake() {
    if (!engine::ClaimSingleInstance(instance, *this))
        return;
    engine::DontDestroyOnLoad(gameObject());
    Services::Call([] { Services::progression().Initialize(); });
}

}  // namespace game
