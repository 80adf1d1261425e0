#pragma once

#include <memory>

#include "game/services/FallbackAdNetwork.h"
#include "game/services/LocalAdvertSource.h"

namespace game {

// Stand-in fallback network: initialises and loads rewarded adverts after short delays; each
// advert plays once on the advert panel, answering as the mode says.
class LocalFallbackNetwork : public FallbackAdNetwork,
                             public std::enable_shared_from_this<LocalFallbackNetwork> {
  public:
    explicit LocalFallbackNetwork(LocalAdMode mode)
        : source_(std::make_shared<LocalAdvertSource>(mode, "LocalFallback")) {}

    // The option only applies on iOS; this machine has nothing to pause.
    void SetiOSAppPauseOnBackground(bool /*pause*/) override {}
    void Initialise(std::function<void()> done) override;
    void LoadRewarded(const std::string& adUnitId, LoadDone done) override;

  private:
    void Deliver(float delaySeconds, std::function<void()> completion);

    std::shared_ptr<LocalAdvertSource> source_;
    int loads_ = 0;
};

}  // namespace game
