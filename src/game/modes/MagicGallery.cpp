/*
 * Brings the stored unlock marks in line with the buttons when the gallery is enabled, and passes
 * a chosen picture to the magic scene through Static.
 */
#include "game/modes/MagicGallery.h"

#include "engine/SceneManager.h"
#include "game/core/Preferences.h"
#include "game/core/SceneNames.h"
#include "game/core/Static.h"
#include "game/ui/ScreenFlow.h"

namespace game {

void MagicGallery::OnEnable() {
    for (std::size_t i = 0; i < Btns.size(); ++i) {
        // Only marks still at 0 are written, so marks already set are not rewritten.
        if (Preferences::GetMagicLevelUnlock(static_cast<int>(i)) == 0)
            Preferences::SetMagicLevelUnlock(static_cast<int>(i));
    }
    for (const auto& button : RewBtn)
        ScreenFlow::SetActive(button, false);
}

void MagicGallery::StartLevel(int index) {
    ScreenFlow::PlayClick();
    // Both statics are set before the load, since they carry the choice across the scene change.
    Static::magicLevelIndex = index;
    Static::keepMagicGalleryActive = true;
    engine::SceneManager::LoadScene(SceneNames::GameMagic);
}

}  // namespace game
