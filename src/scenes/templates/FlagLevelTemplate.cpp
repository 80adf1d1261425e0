/*
 * Builds a flag level by making a complete main-mode level and then setting isFlagGame on its
 * LevelManager, if it has one. The template passes this builder on, so each instantiation goes
 * through the same two steps.
 */
#include "scenes/templates/FlagLevelTemplate.h"

#include "game/level/LevelManager.h"
#include "scenes/templates/LevelFrame.h"
#include "scenes/templates/MainLevelTemplate.h"

namespace scenes {

engine::GameObject& BuildFlagLevel(const content::PictureArt& art, engine::Transform* parent) {
    engine::GameObject& level = BuildMainLevel(art, parent);
    if (auto* manager = level.GetComponent<game::LevelManager>())
        manager->isFlagGame = true;
    return level;
}

engine::Template FlagLevelTemplate(std::shared_ptr<const content::PictureArt> art) {
    return PictureLevelTemplate(std::move(art), BuildFlagLevel);
}

}  // namespace scenes
