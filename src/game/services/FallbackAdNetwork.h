#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/services/FallbackRewardedAd.h"

namespace game {

// The second advert network, kept ready beside the mediation network. Completions are
// delivered on the main thread.
class FallbackAdNetwork {
  public:
    struct LoadError {
        int code = 0;
        std::string message;
        std::string Describe() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
    };
    // Exactly one of advert and error is set.
    using LoadDone = std::function<void(std::shared_ptr<FallbackRewardedAd> advert,
                                        const std::optional<LoadError>& error)>;

    virtual ~FallbackAdNetwork() = default;
    // Pauses the application while a full-screen advert shows (applied on iOS).
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void Initialise(std::function<void()> done) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, LoadDone done) = 0;
};

}  // namespace game
