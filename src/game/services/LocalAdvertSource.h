#pragma once

#include <functional>
#include <string>

#include "game/services/LocalServiceOptions.h"

namespace game {

// What the two local advert networks share: whether a load fills, the made-up revenue of an
// impression, and playing an advert on the advert panel as the chosen mode says.
class LocalAdvertSource {
  public:
    static constexpr float kInitialiseSeconds = 0.3f;
    static constexpr float kLoadSeconds = 1.0f;

    struct Playback {
        std::function<void()> shown;     // the impression; its revenue is due
        std::function<void()> rewarded;  // watched to the end
        std::function<void()> closed;
        std::function<void()> failed;  // could not be shown
    };

    LocalAdvertSource(LocalAdMode mode, std::string network) : mode_(mode), network_(std::move(network)) {}

    bool fills() const { return mode_ != LocalAdMode::NoFill; }
    // US dollars for one rewarded impression, as a mid-range network pays.
    static double NextRevenue();
    // Fill: the reward once the advert has run to its end, the close when the player leaves it.
    // Close-early: the close alone, as if the player left before the end. Fail: the display failure.
    void Play(bool muted, Playback playback) const;

  private:
    LocalAdMode mode_;
    std::string network_;
};

}  // namespace game
