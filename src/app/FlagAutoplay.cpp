#include "app/FlagAutoplay.h"

#include <array>

#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/core/Preferences.h"
#include "game/core/SceneNames.h"
#include "game/modes/FlagManager.h"
#include "game/modes/FlagSelection.h"

namespace app {

namespace {

// Whatever covers a level screen is answered first: adverts, consent, the rating prompt and the
// flag invitation, which leads to the selection too.
const std::array<const char*, 4> kCoveringButtons = {"Close Advert", "Consent Agree", "No Thanks", "OK"};
constexpr const char* kSelectionOpener = "Flags";

// The flag a player new to the mode picks: the first open one not yet completed, else the first
// open one; -1 when none is open.
int FlagToPlay(int flags) {
    int firstOpen = -1;
    for (int i = 0; i < flags; ++i) {
        if (game::Preferences::GetFlagLevelUnlock(i) != 1)
            continue;
        if (game::Preferences::GetFlagLevelComplete(i) != 1)
            return i;
        if (firstOpen < 0)
            firstOpen = i;
    }
    return firstOpen;
}

}  // namespace

void FlagAutoplay::Play() {
    if (!Navigate())
        Autoplay::Play();
}

bool FlagAutoplay::Navigate() {
    if (engine::SceneManager::GetActiveScene().name == game::SceneNames::FlagGame) {
        const auto& screen = game::FlagManager::inst;
        if (screen && screen->completePanel && screen->completePanel->activeInHierarchy())
            flagFinished_ = true;
        return false;
    }
    if (flagFinished_) {
        flagFinished_ = false;
        ++flagsPlayed_;
    }
    // A level screen: its own level is left alone.
    engine::Button* wanted = FirstOf(kCoveringButtons);
    if (std::optional<std::string> next = NextButton(); !wanted && next)
        wanted = FirstOf(std::array{next->c_str()});
    PressAfterReading(wanted);
    return true;
}

std::optional<std::string> FlagAutoplay::NextButton() {
    const game::FlagSelection* selection = engine::FindObjectOfType<game::FlagSelection>();
    if (!selection || !selection->flagSelection)
        return std::nullopt;
    if (!selection->flagSelection->activeInHierarchy())
        return kSelectionOpener;
    const int flag = FlagToPlay(static_cast<int>(selection->buttons.size()));
    const auto index = static_cast<std::size_t>(flag);
    if (flag < 0 || !selection->buttons[index])
        return std::nullopt;
    return selection->buttons[index]->gameObject().name();
}

}  // namespace app
