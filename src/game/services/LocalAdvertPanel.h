#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

namespace game {

// The local advert networks' full-screen advert: a panel over everything that plays for a few
// seconds of game time with a countdown. A rewarded advert shows its close button once it has
// run to its end and earned the reward, and stays until the player closes it. One that pays
// nothing can be closed at once and closes itself at its end.
class LocalAdvertPanel : public engine::Behaviour {
  public:
    static constexpr float kSeconds = 3.0f;
    // Above every screen of the game and the consent form.
    static constexpr int kSortingOrder = 32000;
    static constexpr const char* kCloseButtonName = "Close Advert";

    // network names the stand-in that shows it; muted is the advert's sound. earned runs when a
    // rewarded advert has run to its end (none: the advert pays nothing); closed when it goes.
    static LocalAdvertPanel& Show(const std::string& network, bool muted, std::function<void()> earned,
                                  std::function<void()> closed);

    // What the close button does.
    void Close();
    engine::Button* closeButton() const { return closeButton_.get(); }

    void Update() override;

  private:
    void Build(const std::string& network, bool muted);
    void Finish();
    std::string CountdownText() const;

    std::function<void()> earned_;
    std::function<void()> closed_;
    float remaining_ = kSeconds;
    bool finished_ = false;
    bool closing_ = false;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Image> progress_;
    engine::Ref<engine::Button> closeButton_;
};

}  // namespace game
