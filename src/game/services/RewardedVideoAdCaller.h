#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace game {

// An offer bound to a control: watching the advert to the end runs the configured reward event.
// Stand-alone ones hide themselves; a skin button that attaches one sets isChildRew.
class RewardedVideoAdCaller : public engine::Behaviour {
  public:
    engine::Event<> rewardEvent;
    static inline std::function<void()> codeRewardEvent;
    bool isChildRew = false;

    void Start() override;

    void WatchRewardedVideo();
    void VideoWatches();
};

}  // namespace game
