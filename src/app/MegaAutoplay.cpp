/*
 * Colours mega pictures part by part and counts the completed ones. Finished notes the completion
 * panel through CountCompletion, and Play reads the same flag to wait in front of the panel before
 * it presses anything. From a level screen PictureOpener leads to the gallery and then to a
 * picture, while PartColouring tells Play what to sweep inside one.
 */
#include "app/MegaAutoplay.h"

#include <array>
#include <cmath>
#include <sstream>

#include "engine/Application.h"
#include "engine/Collider2D.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/modes/ChallengeMode.h"
#include "game/modes/MaskUIManager.h"
#include "game/modes/MegaDrag.h"
#include "game/modes/MegaLevel.h"
#include "game/modes/MegaManager.h"
#include "game/ui/UIManager.h"

namespace app {

namespace {

// Rows of the colouring sweep, in world units: the mega brush is wide, so the rows may be too.
constexpr float kMegaSweepRow = 0.35f;
constexpr const char* kGalleryOpener = "Mega Gallery";
// Counted from zero, so the badge is the third child, and a button with only two children counts
// as unfinished.
constexpr int kBadgeChild = 2;
// A player looks at the finished picture a while before moving on.
constexpr float kAdmireSeconds = 1.5f;

bool OnLevelScreen() {
    return (game::UIManager::instance || game::MaskUIManager::instance) && !game::MegaManager::instance;
}

// A gallery button shows its finished badge once its picture is done.
bool ShowsFinished(const engine::GameObject& button) {
    if (button.transform().childCount() <= kBadgeChild)
        return false;
    return button.transform().GetChild(kBadgeChild)->gameObject().activeSelf();
}

}  // namespace

void MegaAutoplay::Play() {
    // Time adds up only while the completion flag is set, because the && stops before the addition
    // otherwise. With frames of 0.5 s the sums 0.5 and 1.0 still wait, and 1.5 goes on.
    if (completionSeen_ && (admired_ += engine::Time::deltaTime()) < kAdmireSeconds)
        return;
    engine::Button* wanted = ListedButton();
    if (PressAfterReading(wanted ? wanted : PictureOpener()))
        return;
    if (auto colouring = PartColouring()) {
        Drag(*colouring);
        return;
    }
    path_.clear();
    Release();
}

void MegaAutoplay::CountCompletion() {
    auto& manager = game::MegaManager::instance;
    if (manager && manager->completePanel && manager->completePanel->activeInHierarchy()) {
        completionSeen_ = true;
    } else if (!manager && completionSeen_) {
        // Clearing the flag here counts a completion once, however long its panel stayed up, and
        // the zeroed timer gives the next picture its full wait.
        completionSeen_ = false;
        admired_ = 0.0f;
        ++played_;
    }
}

bool MegaAutoplay::Finished() {
    // Counting stands before the && so that it also runs off the level screen, where the
    // completion panel is seen.
    CountCompletion();
    return OnLevelScreen() && Autoplay::Finished();
}

engine::Button* MegaAutoplay::PictureOpener() const {
    // Once enough pictures are played no other one is opened, which leaves the level screen in
    // place for Finished.
    if (!OnLevelScreen() || played_ >= levelsToPlay)
        return nullptr;
    const game::ChallengeMode* mode = engine::FindObjectOfType<game::ChallengeMode>();
    if (!mode)
        return nullptr;
    if (!mode->megalvlsGalleryPanel || !mode->megalvlsGalleryPanel->activeInHierarchy())
        return FirstOf(std::array{kGalleryOpener});
    // Takes the first button in list order without a badge; when all of them show one, the result
    // is null.
    for (const auto& button : mode->Btns)
        if (button && !ShowsFinished(*button))
            return button->GetComponent<engine::Button>();
    return nullptr;
}

std::optional<Autoplay::Colouring> MegaAutoplay::PartColouring() const {
    auto& level = game::MegaLevel::instance;
    if (!level || !level->isChecking || !level->pointer || !level->megaDrag ||
        !level->megaDrag->boundingCollider)
        return std::nullopt;
    // The sweep starts from where the level's pointer is now, not from a remembered position.
    const engine::Vector3 marker = level->pointer->position();
    return Colouring{level->megaDrag->boundingCollider.get(), {marker.x, marker.y}, kMegaSweepRow};
}

std::string MegaAutoplay::ProgressSignature() const {
    std::ostringstream out;
    out << Autoplay::ProgressSignature() << " pictures " << played_;
    if (auto& level = game::MegaLevel::instance) {
        out << " part " << level->index << ' ' << level->isChecking;
        if (level->pointer)
            out << " at " << std::lround(level->pointer->position().x * 100.0f) << ','
                << std::lround(level->pointer->position().y * 100.0f);
    }
    return out.str();
}

}  // namespace app
