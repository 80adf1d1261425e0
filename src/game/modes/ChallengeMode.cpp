/*
 * Runs the choosing and opening of mega and magic pictures and starts their scenes. Awake and
 * Start write the opening marks before Init draws the gallery from them. InitMega alternates the
 * offers through the stored mode, and an offer records its picture index, so the play and unlock
 * methods act on the latest offer or selection. Rewarded openings go through AdsManager and
 * continue in MegaLevelUnlocked or MagicLevelUnlocked.
 */
#include "game/modes/ChallengeMode.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "game/core/LogLines.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/modes/MaskUIManager.h"
#include "game/modes/MegaMarks.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/ScreenFlow.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

constexpr int kPictureChild = 0;
constexpr int kLockChild = 1;
constexpr int kBadgeChild = 2;
constexpr int kMaxOfferIndex = 100;

// Null when the button is unset or has too few children: a button with two children has no child
// 2, so Init passes over its badge.
engine::GameObject* Child(const engine::Ref<engine::GameObject>& button, int child) {
    if (!button || child >= button->transform().childCount())
        return nullptr;
    return &button->transform().GetChild(child)->gameObject();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    ScreenFlow::SetActive(object, shown);
}

}  // namespace

ChallengeMode::ChallengeMode() {
    RegisterMethod("InitMega", &ChallengeMode::InitMega);
}

// Opens every gallery picture whose selection mark is still 0, writing both the stored unlock and
// the mark; other marks are left as they are.
void ChallengeMode::Awake() {
    for (int i = 0; i < static_cast<int>(Btns.size()); ++i) {
        if (MegaMarks::Selection(i) != 0)
            continue;
        Preferences::SetMegaLevelUnlock(i);
        MegaMarks::SetSelection(i);
    }
}

// Picture 0 of both kinds is opened even when Btns is empty, and Init comes last so that the lock
// covers reflect these marks.
void ChallengeMode::Start() {
    MegaMarks::SetSelection(0);
    Preferences::SetMagicLevelUnlock(0);
    Init();
}

bool ChallengeMode::IsFinished(int i) const {
    // An index past the end of partCounts is passed on with 0 parts instead of being read out of
    // bounds.
    const int parts = i < static_cast<int>(partCounts.size()) ? partCounts[static_cast<std::size_t>(i)] : 0;
    return MegaMarks::IsFinished(i, parts);
}

void ChallengeMode::Init() {
    for (int i = 0; i < static_cast<int>(Btns.size()); ++i) {
        const auto& button = Btns[static_cast<std::size_t>(i)];
        engine::GameObject* picture = Child(button, kPictureChild);
        engine::GameObject* badge = Child(button, kBadgeChild);
        const bool finished = IsFinished(i);
        // A finished picture swaps its image for the badge; an unfinished one gets its skin if
        // lvlSkins reaches that far, and its badge is left untouched.
        if (finished) {
            if (picture)
                picture->SetActive(false);
            if (badge)
                badge->SetActive(true);
        } else if (picture && i < static_cast<int>(lvlSkins.size())) {
            if (auto* image = picture->GetComponent<engine::Image>())
                image->SetSprite(lvlSkins[static_cast<std::size_t>(i)]);
        }
        // The lock follows the selection mark alone, whether or not the picture is finished.
        if (engine::GameObject* lock = Child(button, kLockChild))
            lock->SetActive(MegaMarks::Selection(i) == 0);
    }
}

void ChallengeMode::MegaLevelGalleryPanel(bool show) {
    PlayClick();
    // Redrawn before it is shown, so marks changed since the last opening appear; hiding needs no
    // refresh.
    if (show)
        Init();
    Show(megalvlsGalleryPanel, show);
}

// Both indices are set before branching, because MegaLevelUnlocked reads Megalvlindex when the
// reward arrives. A mark of 1 loads the scene at once; any other value leads to the advert offer.
void ChallengeMode::MegaLevelSelection(int i) {
    Static::megaLevelIndex = i;
    Megalvlindex = i;
    Preferences::SetMegaLevelUnlock(i);
    if (MegaMarks::Selection(i) == 1) {
        Static::keepGalleryActive = true;
        engine::SceneManager::LoadScene(kMegaScene);
        return;
    }
    UnlockMegaLevel();
}

// A successful offer stores the mode that sends the next turn to the other kind: OfferMega sets 1
// and OfferMagic sets 0.
void ChallengeMode::InitMega() {
    // A turn with nothing to offer hands the offer to the other kind, so that offers keep coming once
    // every picture of one kind is open.
    if (Preferences::Mode() != 0) {
        if (!OfferMagic())
            OfferMega();
        return;
    }
    OfferMega();
}

bool ChallengeMode::OfferMagic() {
    const int count = static_cast<int>(magicLevelSprites.size());
    int i = 0;
    while (i < count && Preferences::GetMagicLevelUnlock(i) != 0)
        ++i;
    // No closed picture is left, or the list is empty: returns before the index, panel or mode is
    // touched.
    if (i == count)
        return false;
    // With pictures 0 to 3 open and 4 closed, i is 4 and picture 3 is offered. With picture 0
    // closed the clamp lifts -1 to 0.
    const int m = std::clamp(i - 1, 0, kMaxOfferIndex);
    Static::magicLevelIndex = m;
    if (magicLevelImage && m < count)
        magicLevelImage->SetSprite(magicLevelSprites[static_cast<std::size_t>(m)]);
    Show(magicLevelPanel, true);
    Preferences::SetMode(0);
    return true;
}

// The picture before the first closed one; with every picture open, the first one not yet finished.
int ChallengeMode::FirstOfferedMega() const {
    const int count = static_cast<int>(Btns.size());
    for (int i = 0; i < count; ++i)
        if (MegaMarks::Selection(i) == 0)
            return std::clamp(i - 1, 0, kMaxOfferIndex);
    for (int i = 0; i < count; ++i)
        if (!IsFinished(i))
            return i;
    // Tells OfferMega there is nothing to offer: Btns is empty, or every picture is open and
    // finished.
    return -1;
}

bool ChallengeMode::OfferMega() {
    const int m = FirstOfferedMega();
    if (m < 0)
        return false;
    engine::Debug::Log(LogLines::MegaOfferOpened);
    Megalvlindex = m;
    Static::megaLevelIndex = m;
    // A missing skin leaves the image as it was; the panel still opens.
    if (megalvl_img && m < static_cast<int>(lvlSkins.size()))
        megalvl_img->SetSprite(lvlSkins[static_cast<std::size_t>(m)]);
    Show(megalvlPanel, true);
    Preferences::SetMode(1);
    return true;
}

// Opens the offered picture without an advert, writing its marks before the scene loads.
void ChallengeMode::PlayChallengeLevel() {
    Preferences::SetMegaLevelUnlock(Megalvlindex);
    MegaMarks::SetSelection(Megalvlindex);
    engine::SceneManager::LoadScene(kMegaScene);
}

void ChallengeMode::PlayMagicLevel() {
    Preferences::SetMagicLevelUnlock(Static::magicLevelIndex);
    OpenMagicScene();
}

void ChallengeMode::OpenMagicScene() {
    // Checked before loading, so that a missing scene closes the offer and leaves the player on a
    // usable screen.
    if (engine::SceneManager::Exists(kMagicScene)) {
        engine::SceneManager::LoadScene(kMagicScene);
        return;
    }
    engine::Debug::LogError(std::string("Scene \"") + kMagicScene +
                            "\" is missing; staying on the level screen");
    Show(magicLevelPanel, false);
}

void ChallengeMode::UnlockMegaLevel() {
    PlayClick();
    AdsManager::Offer(AdsManager::Bind(*this, &ChallengeMode::MegaLevelUnlocked));
}

// Runs as the advert's reward. A picture that is already open returns early, so a repeated reward
// neither loads the scene again nor reports the placement twice.
void ChallengeMode::MegaLevelUnlocked() {
    if (MegaMarks::Selection(Megalvlindex) != 0)
        return;
    Static::keepGalleryActive = true;
    Preferences::SetMegaLevelUnlock(Megalvlindex);
    MegaMarks::SetSelection(Megalvlindex);
    engine::SceneManager::LoadScene(kMegaScene);
    ScreenFlow::ReportPlacement(AnalyticsEvents::MegaLevels);
}

void ChallengeMode::UnlockMagicLevel() {
    PlayClick();
    AdsManager::Offer(AdsManager::Bind(*this, &ChallengeMode::MagicLevelUnlocked));
}

void ChallengeMode::MagicLevelUnlocked() {
    Preferences::SetMagicLevelUnlock(Static::magicLevelIndex);
    OpenMagicScene();
}

void ChallengeMode::Nothnx() {
    PlayClick();
    Show(megalvlPanel, false);
    Show(magicLevelPanel, false);
}

// MaskUIManager takes precedence; with neither screen present the click is silent.
void ChallengeMode::PlayClick() {
    if (MaskUIManager::instance)
        MaskUIManager::instance->PlayClick();
    else if (UIManager::instance)
        UIManager::instance->PlayClick();
}

}  // namespace game
