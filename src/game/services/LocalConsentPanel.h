#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}

namespace game {

// The local consent form: a small panel over the screen asking whether adverts may be
// personalised. Either answer closes it.
class LocalConsentPanel : public engine::Behaviour {
  public:
    // Over the game's screens, under an advert.
    static constexpr int kSortingOrder = 31000;
    static constexpr const char* kAgreeButtonName = "Consent Agree";
    static constexpr const char* kDeclineButtonName = "Consent Decline";

    static LocalConsentPanel& Show(std::function<void(bool personalised)> answered);

    // What its buttons do.
    void Answer(bool personalised);
    engine::Button* agreeButton() const { return agree_.get(); }
    engine::Button* declineButton() const { return decline_.get(); }

  private:
    void Build();

    std::function<void(bool)> answered_;
    bool over_ = false;
    engine::Ref<engine::Button> agree_;
    engine::Ref<engine::Button> decline_;
};

}  // namespace game
