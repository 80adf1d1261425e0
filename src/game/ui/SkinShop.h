#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Transform.h"

namespace game {

class Marker;
class SkinButton;

// The marker skin shop: one button per skin; the chosen skin goes on every marker of the level
// being played and into the progress store.
class SkinShop : public engine::Behaviour {
  public:
    static inline engine::Ref<SkinShop> instance;

    // The generated buttons, in skin order.
    std::vector<engine::Ref<SkinButton>> buttons;
    // Skins unlocked through a rewarded advert.
    std::vector<int> adIndices;
    engine::Ref<engine::Transform> content;
    // One skin button; its fourth child is the advert overlay, its selection highlight starts hidden.
    engine::Template buttonTemplate;
    // The picture of each skin; its length is the number of skins.
    std::vector<engine::SpritePtr> skinSprites;
    // The shop's opener shows the skin being worn; may be unset.
    engine::Ref<engine::Image> wornSkinImage;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // Highlights the skin's button, applies the skin and stores it.
    void SelectedMarker(int index);
    // Applies the skin and stores it, leaving the buttons as they are.
    void SlectForSingle(int index);

    // The child of a skin button that is its advert overlay.
    static constexpr int kOverlayChild = 3;

  private:
    void GenerateButtons();
    engine::Routine HideOverlays();
    // Puts the skin on every marker of the current stroke controller; false when there is none.
    static bool ApplyToMarkers(int index);
};

}  // namespace game
