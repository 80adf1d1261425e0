#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"

namespace game {

class RateUsPanel;

// The panels and links every level screen controller (main and mask mode) carries.
class LevelScreenPanels {
  public:
    // Length of the level table; bounds the advance of the stored level.
    int levelCount = 0;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Image> levelImage;
    // One picture per level table entry, in table order.
    std::vector<engine::SpritePtr> levelSprites;
    // The in-level controls, hidden at completion.
    engine::Ref<engine::GameObject> uiPanel;
    engine::Ref<engine::GameObject> completePanel;
    // Confirms the current colour group; shown by the colouring controller.
    engine::Ref<engine::GameObject> tickBtn;
    // The colour-reset button, shown by the palette.
    engine::Ref<engine::GameObject> ColorResetbtn;
    // The hold-to-draw hint, shown by the pen.
    engine::Ref<engine::GameObject> holdTextObject;
    engine::Ref<engine::GameObject> particles;
    engine::Ref<engine::GameObject> flasheffect;
    engine::Ref<engine::Image> sp;
    engine::Color _color = engine::Color::white();
    engine::Ref<RateUsPanel> rateUsPanel;
    engine::Ref<engine::GameObject> loadingPanel;
    // The invitation to the flag levels.
    engine::Ref<engine::GameObject> flagPopup;
    // Galleries reopened when a side mode asks for it on return.
    engine::Ref<engine::GameObject> galleryPanel;
    engine::Ref<engine::GameObject> magicGallery;
    engine::Ref<engine::GameObject> myPictures;
    // Panels that suspend marker input while open.
    engine::Ref<engine::GameObject> gallery;
    engine::Ref<engine::GameObject> megalvlUnlockPanel;
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<engine::GameObject> skinShopPanel;
    std::vector<engine::Ref<engine::GameObject>> objectsToCheck;
    // Lock badge the palette puts on its reward colour.
    engine::Template lockObj;

    // True when no entry of objectsToCheck is active in the scene.
    bool AreObjectsInActive() const;
    // Whether a panel is open that suspends marker input.
    bool PanelsBlockMarker() const;
};

}  // namespace game
