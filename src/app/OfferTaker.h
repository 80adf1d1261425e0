#pragma once

#include <set>
#include <string>

namespace engine {
class Button;
}  // namespace engine

namespace app {

// The autoplay player's answer to rewarded offers when asked to take them: it taps the skip, the
// reward colour, the flying marker skin and the skin shop's advert skins, so every advert path runs
// end to end whatever the advert networks answer. Each offer is tapped once where it shows (the skip
// on every fourth level, the shop once a run), so play still moves on when no advert comes. It only
// chooses; the autoplay player taps, and says so.
class OfferTaker {
  public:
    static constexpr int kSkipEvery = 4;

    // The offer to tap now, or null; none while an advert, a consent form or the rating prompt is up.
    engine::Button* Wanted();
    void Tapped(const engine::Button& button);

  private:
    bool ScreenCovered() const;
    engine::Button* Untaken(engine::Button* button) const;
    engine::Button* NamedButton(const char* name) const;
    engine::Button* RewardColour() const;
    engine::Button* AdvertSkin() const;

    int levelNumber_ = 0;
    bool levelSeen_ = false;
    bool shopOpened_ = false;
    // Offers tapped on this level, by the object that carries them.
    std::set<const void*> tapped_;
};

}  // namespace app
