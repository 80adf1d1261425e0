#include "game/services/LocalAdvertSource.h"

#include <cmath>

#include "engine/Random.h"
#include "game/services/LocalAdvertPanel.h"
#include "game/services/ServiceDispatcher.h"

namespace game {

namespace {

// The impression is counted a moment after the advert appears.
constexpr float kImpressionSeconds = 0.1f;

}  // namespace

double LocalAdvertSource::NextRevenue() {
    // A rewarded video earns roughly 8 to 35 US dollars per thousand impressions.
    const double perImpression = engine::Random::Range(0.008f, 0.035f);
    return std::round(perImpression * 1e6) / 1e6;
}

void LocalAdvertSource::Play(bool muted, Playback playback) const {
    if (mode_ == LocalAdMode::Fail) {
        ServiceDispatcher::Post(0.0f, std::move(playback.failed));
        return;
    }
    ServiceDispatcher::Post(kImpressionSeconds, std::move(playback.shown));
    std::function<void()> earned;
    if (mode_ == LocalAdMode::Fill)
        earned = std::move(playback.rewarded);
    LocalAdvertPanel::Show(network_, muted, std::move(earned), std::move(playback.closed));
}

}  // namespace game
