#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/core/GameSettings.h"

namespace game {

class FallbackAds;

// Points the fallback network at its public test unit when test adverts are switched on.
class TestIDs : public engine::Behaviour {
  public:
    bool enableTestAds = GameSettings::Flag("ads.fallback.enableTestAds");
    engine::Ref<FallbackAds> fallbackAds;
    std::string Rewarded = GameSettings::Text("ads.fallback.testRewardedUnit");

    void Awake() override;
};

}  // namespace game
