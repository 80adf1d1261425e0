/*
 * Shows a mega picture's stored progress on its gallery thumbnail and opens that picture by
 * passing its index through Static.
 */
#include "game/modes/GalleryButton.h"

#include "engine/SceneManager.h"
#include "game/core/Preferences.h"
#include "game/core/SceneNames.h"
#include "game/core/Static.h"

namespace game {

void GalleryButton::Start() {
    const bool locked = Preferences::GetMegaLevelUnlock(index) == 0;
    if (blocker)
        blocker->SetActive(locked);
    // A locked picture keeps its part objects as they were set up.
    if (locked)
        return;
    // The draw index is inclusive: 2 shows parts 0, 1 and 2, and 0 already shows the first.
    const int drawIndex = Preferences::GetMegaLevelDrawIndex(index);
    for (int part = 0; part < static_cast<int>(colorList.size()); ++part)
        if (colorList[static_cast<std::size_t>(part)])
            colorList[static_cast<std::size_t>(part)]->SetActive(part <= drawIndex);
}

void GalleryButton::StartMegaLevel() {
    Static::keepGalleryActive = true;
    Static::megaLevelIndex = index;
    engine::SceneManager::LoadScene(SceneNames::MegaGame);
}

}  // namespace game
