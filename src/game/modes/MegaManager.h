#pragma once

#include <string>

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Template.h"

namespace game {

class MegaLevel;

// Screen controller of "MegaGame": opens the chosen mega picture, confirms its parts with the tick,
// shows the completion screen and leaves for the level screens.
class MegaManager : public engine::Behaviour {
  public:
    static inline engine::Ref<MegaManager> instance;

    // The picture templates, by mega picture index.
    std::vector<engine::Template> megaLevels;
    engine::Ref<MegaLevel> level;
    engine::Ref<engine::Image> finalimg;
    std::vector<engine::SpritePtr> finalsp;
    engine::Ref<engine::GameObject> tickBtn;
    engine::Ref<engine::GameObject> completePanel;
    engine::Ref<engine::GameObject> uiPanel;
    engine::Ref<engine::GameObject> particles;
    engine::Ref<engine::GameObject> flasheffect;
    engine::Ref<engine::Image> bgsp;
    engine::Color _bgcolor = engine::Color::white();

    void Awake() override;
    void Start() override;

    void TickPressed();
    void NextLevel();
    void BackPressed();
    void Booster();
    void LevelComplete();

  private:
    // The child of a mega level object that holds what the picture draws.
    static constexpr const char* kPictureChild = "Picture";
    std::string pictureName_;
};

}  // namespace game
