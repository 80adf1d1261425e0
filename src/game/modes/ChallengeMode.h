#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace game {

// Mode selection of the level screens, on the screen controller's object: the mega gallery, the
// opening of mega pictures and the picture offer (a mega or a magic picture in turn).
class ChallengeMode : public engine::Behaviour {
  public:
    static constexpr const char* kMegaScene = "MegaGame";
    static constexpr const char* kMagicScene = "GameMagic";

    // One gallery button per mega picture: child 0 the picture, child 1 the lock cover, child 2 the
    // finished badge.
    std::vector<engine::Ref<engine::GameObject>> Btns;
    std::vector<engine::SpritePtr> lvlSkins;
    // Parts of each mega picture, by picture index: a picture is finished when its last part is.
    std::vector<int> partCounts;
    engine::Ref<engine::GameObject> megalvlsGalleryPanel;
    engine::Ref<engine::GameObject> megalvlPanel;
    engine::Ref<engine::Image> megalvl_img;
    engine::Ref<engine::GameObject> magicLevelPanel;
    engine::Ref<engine::Image> magicLevelImage;
    std::vector<engine::SpritePtr> magicLevelSprites;
    int Megalvlindex = 0;

    ChallengeMode();
    void Awake() override;
    void Start() override;

    void MegaLevelGalleryPanel(bool show);
    void MegaLevelSelection(int i);
    void InitMega();
    void PlayChallengeLevel();
    void PlayMagicLevel();
    void UnlockMegaLevel();
    void UnlockMagicLevel();
    void Nothnx();
    void PlayClick();
    void Init();

  private:
    bool OfferMagic();
    bool OfferMega();
    int FirstOfferedMega() const;
    bool IsFinished(int i) const;
    void OpenMagicScene();
    // Rewards of the two rewarded openings.
    void MegaLevelUnlocked();
    void MagicLevelUnlocked();
};

}  // namespace game
