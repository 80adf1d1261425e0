#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"

namespace game {

class RewardedVideoAdCaller;
class SkinShop;

// One skin in the shop. An advert skin that is still locked shows an overlay through which a
// rewarded advert unlocks it.
class SkinButton : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> selectedImg;
    engine::Ref<engine::GameObject> adBtn;
    engine::Ref<engine::Image> itemImage;
    int index = 0;
    engine::Ref<RewardedVideoAdCaller> videoAdCaller;

    void SelectMarker();
    void SetSkinShop(SkinShop& shop);
    void UnSelected();
    void SetLockedState();
    void CheckAdBlocker();
    void CreateRewardedAd();
    void Rewarded();
    void SetUnlockedState();

  private:
    engine::Ref<SkinShop> skinShop;
};

}  // namespace game
