#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace game {

// On every start: the device-memory switches of the rewarded adverts, then the start of the
// game statistics service. One live instance, kept across scenes.
class AdsIds : public engine::Behaviour {
  public:
    static constexpr int kAdsStopMegabytes = 1024;
    static constexpr int kMaxAdStopMegabytes = 2040;

    static inline engine::Ref<AdsIds> instance;

    void Awake() override;

  private:
    static void ApplyMemoryRules();
};

}  // namespace game
