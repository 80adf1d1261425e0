/*
 * Takes the colour groups of a mask level through stamp painting one at a time. Start shows the
 * groups confirmed earlier and opens the current one, and Setting highlights it before sending its
 * palette. Picking a colour leads to SetCard, which brings the marker in and then permits
 * stamping. Update watches the stamp count until the tick appears, and NextCard closes the group
 * and either opens the next or ends the level. currentIndex ties cardHolders, colorHolders and the
 * camera steps together, and ResumeAt must come before Start because it sets that index.
 */
#include "game/modes/MaskPaintManager.h"

#include <algorithm>
#include <utility>

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/core/Accessibility.h"
#include "game/core/LogLines.h"
#include "game/core/Static.h"
#include "game/level/BoundingDragPositionType.h"
#include "game/level/ColorManager.h"
#include "game/level/DrawArea.h"
#include "game/level/FlagScreen.h"
#include "game/level/Marker.h"
#include "game/modes/MaskLevelManager.h"
#include "game/modes/MaskPaint.h"
#include "game/modes/MaskPaintItem.h"
#include "game/modes/MaskUIManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/GameAudio.h"

namespace game {

namespace {
constexpr float kPointerToGroupSeconds = 0.5f;
constexpr float kAllowMarkerDelay = 0.5f;
constexpr float kGroupChangeSeconds = 0.3f;
constexpr float kEndLevelSeconds = 0.25f;
constexpr float kResetAwaySeconds = 0.3f;
constexpr float kHighlightSeconds = 1.0f;
constexpr float kSameAnchor = 1e-5f;

engine::Vector3 FarPos() {
    return MaskLevelManager::instance ? MaskLevelManager::instance->farPos : engine::Vector3{};
}

void StopSound() {
    if (GameAudio::instance)
        GameAudio::instance->StopSound();
}

// The first part stands for the whole group; a group without one is anchored at the origin.
engine::Vector3 AnchorOf(const CardHolderMask& group) {
    if (group.items.empty() || !group.items[0])
        return {};
    return group.items[0]->transform().position();
}
}  // namespace

MaskPaintManager::MaskPaintManager() {
    // SetCard invokes AllowMarker by this string, so the two names must stay the same.
    RegisterMethod("AllowMarker", &MaskPaintManager::AllowMarker);
}

void MaskPaintManager::Start() {
    mainCam = engine::Camera::main();
    // Returning here leaves currentCardHolder empty, which keeps Update from checking progress.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(cardHolders.size())) {
        engine::Debug::LogError("Mask colouring of " + gameObject().name() + " has no colour group " +
                                std::to_string(currentIndex) + " (it has " +
                                std::to_string(cardHolders.size()) + ")");
        return;
    }
    ShowConfirmedGroups();
    currentCardHolder = cardHolders[static_cast<std::size_t>(currentIndex)];
    NextCollider();
    StartCoroutine(Setting());
}

void MaskPaintManager::ResumeAt(std::vector<engine::Color> confirmed, std::optional<engine::Color> picked) {
    // The size has to be read before the vector is moved away. Two confirmed colours cover groups
    // 0 and 1, so colouring resumes at index 2.
    currentIndex = static_cast<int>(confirmed.size());
    confirmedColors = std::move(confirmed);
    pickedColor = picked;
}

void MaskPaintManager::ShowConfirmedGroups() {
    // The smaller size wins, so surplus colours or groups are ignored.
    const std::size_t groups = std::min(confirmedColors.size(), cardHolders.size());
    for (std::size_t g = 0; g < groups; ++g) {
        for (const auto& item : cardHolders[g].items) {
            if (!item)
                continue;
            item->gameObject().SetActive(true);
            item->ApplyColor(confirmedColors[g]);
            item->CompletePaint();
        }
    }
}

void MaskPaintManager::ChoosePickedColour() {
    if (pickedColor && MaskLevelManager::instance)
        MaskLevelManager::instance->ChooseColourAgain(*pickedColor);
    // Setting runs for every group, so the resumed choice is dropped after one use and does not
    // carry over to later groups.
    pickedColor.reset();
}

// The hint areas show for a second before the parts open for painting. The palette is filled
// before the resumed colour is chosen from it.
engine::Routine MaskPaintManager::Setting() {
    DrawAreaEnabled();
    co_await engine::WaitForSeconds{kHighlightSeconds};
    SetCardActive();
    SendColorsToButtons();
    ChoosePickedColour();
}

void MaskPaintManager::DrawAreaEnabled() {
    // The list is rebuilt for each group, so CheckProgressStatus notifies the hints of the current
    // group alone.
    drawArea.clear();
    if (!currentCardHolder)
        return;
    for (const auto& item : currentCardHolder->items) {
        DrawArea* hint = item ? item->GetComponent<DrawArea>() : nullptr;
        if (!hint)
            continue;
        drawArea.emplace_back(hint);
        hint->SetEnabled(true);
    }
}

void MaskPaintManager::SetCardActive() {
    // currentCardHolder is a copy of the table entry, so it has to be assigned again whenever
    // currentIndex changes.
    currentCardHolder = cardHolders[static_cast<std::size_t>(currentIndex)];
    for (const auto& item : currentCardHolder->items) {
        if (!item)
            continue;
        item->gameObject().SetActive(true);
        item->StartPaint();
    }
}

void MaskPaintManager::SetCardInactive() {
    if (currentCardHolder) {
        for (const auto& item : currentCardHolder->items) {
            if (item)
                item->CompletePaint();
        }
    }
    // Clearing the pool also zeroes maskCounter; otherwise the next group would begin with this
    // group's stamps already counted.
    if (maskPaint)
        maskPaint->ResetPool();
}

void MaskPaintManager::SendColorsToButtons() {
    // A group without a palette entry is logged and the buttons keep the colours they had.
    if (currentIndex >= static_cast<int>(colorHolders.size())) {
        engine::Debug::Log(LogLines::NoPaletteForGroup);
        return;
    }
    if (colorManager)
        colorManager->SetNextActiveColors(colorHolders[static_cast<std::size_t>(currentIndex)].colors);
}

void MaskPaintManager::SetCard() {
    if (currentCardHolder)
        MovePointerTo(AnchorOf(*currentCardHolder), kPointerToGroupSeconds);
    // The delay equals the glide time above, so stamping is permitted at about the moment the
    // marker reaches the group. Change the two constants together.
    Invoke("AllowMarker", kAllowMarkerDelay);
}

void MaskPaintManager::AllowMarker() {
    // Segment filling in MaskPaint needs both this flag and the pointer that GetTooltipsForCards
    // sets.
    Static::isMarkerAllowed = true;
    if (MaskLevelManager::instance)
        MaskLevelManager::instance->GetTooltipsForCards();
}

void MaskPaintManager::MovePointerTo(engine::Vector3 position, float time) {
    if (pointer)
        engine::Tween::Move(*pointer, position, time);
}

void MaskPaintManager::Update() {
    if (currentCardHolder && isChecking)
        CheckProgressStatus();
}

// The mask screen's button comes first, then that of the current FlagScreen; with neither, callers
// get null and must check for it.
engine::GameObject* MaskPaintManager::TickButton() const {
    if (MaskUIManager::instance)
        return MaskUIManager::instance->tickBtn.get();
    if (FlagScreen::current)
        return FlagScreen::current->tickBtn.get();
    return nullptr;
}

// Reads currentCardHolder without a test of its own, so the caller must make sure that a group is
// set, as Update does.
void MaskPaintManager::CheckProgressStatus() {
    const int laid = maskPaint ? maskPaint->maskCounter : 0;
    if (laid > 0) {
        for (const auto& hint : drawArea) {
            if (hint)
                hint->StartedColoring();
        }
    }
    if (laid >= currentCardHolder->checkCount) {
        if (engine::GameObject* tick = TickButton())
            tick->SetActive(true);
        // The watch ends when the count is reached, so the tick is switched on once per group.
        // ClearOnReward starts it again.
        isChecking = false;
    }
}

void MaskPaintManager::ChangeColorOfSprite() {
    if (!currentCardHolder)
        return;
    for (const auto& item : currentCardHolder->items) {
        if (item)
            item->ApplyColor(color);
    }
}

// Confines the first marker's dragging to the current group, so it has to run after
// currentCardHolder changes.
void MaskPaintManager::NextCollider() {
    if (!MaskLevelManager::instance || MaskLevelManager::instance->markers.empty() || !currentCardHolder)
        return;
    const auto& marker = MaskLevelManager::instance->markers[0];
    if (marker && marker->dragBound)
        marker->dragBound->boundingCollider = currentCardHolder->boundingCollider;
}

void MaskPaintManager::NextCard() {
    // The confirmation goes out while currentIndex still names the group that was just finished.
    if (MaskLevelManager::instance)
        MaskLevelManager::instance->GroupConfirmed();
    isChecking = false;
    Static::isMarkerAllowed = false;
    SetCardInactive();
    // With three groups, index 2 is the last: 2 + 1 reaches the size and the level ends instead of
    // advancing.
    if (currentIndex + 1 >= static_cast<int>(cardHolders.size())) {
        currentIndex = 0;
        CallEndLevel();
        return;
    }
    if (MaskLevelManager::instance)
        MaskLevelManager::instance->RemoveTooltips();
    StopSound();
    // This must run before BeginNextGroup, because it works out the step from currentIndex to
    // currentIndex + 1.
    ShiftCameraToNextItem();
    if (!pointer) {
        BeginNextGroup();
        return;
    }
    // The index advances only when the marker has arrived at the far position; without a marker
    // the next group opens at once.
    engine::Tween::Move(*pointer, FarPos(), kGroupChangeSeconds).SetOwner(*this).OnComplete([this] {
        BeginNextGroup();
    });
}

void MaskPaintManager::BeginNextGroup() {
    currentIndex += 1;
    currentCardHolder = cardHolders[static_cast<std::size_t>(currentIndex)];
    for (const auto& item : currentCardHolder->items) {
        if (!item)
            continue;
        item->gameObject().SetActive(true);
        item->StartPaint();
    }
    // The drag bound follows the group set just above, and Setting then repeats the highlight and
    // palette steps for it.
    NextCollider();
    StartCoroutine(Setting());
}

void MaskPaintManager::ShiftCameraToNextItem() {
    if (!currentCardHolder || currentIndex + 1 >= static_cast<int>(cardHolders.size()))
        return;
    if (engine::Camera* camera = mainCam ? mainCam.get() : engine::Camera::main()) {
        engine::Tween::Move(camera->transform(),
                            camera->transform().position() + CameraStepTo(currentIndex + 1),
                            Accessibility::GlideSeconds(kGroupChangeSeconds));
    }
}

// Valid for next from 1 to the last group, as it reads the group before it too. The depth part is
// zero, so the camera keeps its distance.
engine::Vector3 MaskPaintManager::CameraStepTo(int next) const {
    const engine::Vector2 d = CameraShift(AnchorOf(cardHolders[static_cast<std::size_t>(next - 1)]),
                                          AnchorOf(cardHolders[static_cast<std::size_t>(next)]));
    return {d.x, d.y, 0.0f};
}

// Adds up the same steps that ShiftCameraToNextItem makes during play. Group 0 gives no offset,
// and group 2 gives step 1 plus step 2; a group beyond the table stops at the last step.
engine::Vector3 MaskPaintManager::CameraOffsetAt(int group) const {
    engine::Vector3 offset;
    for (int next = 1; next <= group && next < static_cast<int>(cardHolders.size()); ++next)
        offset += CameraStepTo(next);
    return offset;
}

engine::Vector2 MaskPaintManager::CameraShift(engine::Vector3 fromAnchor, engine::Vector3 toAnchor) {
    const engine::Vector2 d = engine::Vector2(toAnchor) - engine::Vector2(fromAnchor);
    // From (0, 0) to (3, 4) the distance is 5 and the shift is (0.6, 0.8). Nearly equal anchors
    // give zero, since such a tiny difference has no useful direction.
    return d.magnitude() <= kSameAnchor ? engine::Vector2::zero() : d.normalized();
}

void MaskPaintManager::CallEndLevel() {
    if (pointer) {
        // Dragging is switched off first so that it does not compete with the tween that moves the
        // marker away.
        if (auto* drag = pointer->gameObject().GetComponent<BoundingDragPositionType>())
            drag->SetEnabled(false);
    }
    if (MaskLevelManager::instance)
        MaskLevelManager::instance->isApplyingColor = false;
    StopSound();
    // Shared by both endings: it runs directly without a marker, or after the marker has glided
    // off. The marker is hidden last, once its movement is over.
    auto finish = [this] {
        if (MaskLevelManager::instance) {
            MaskLevelManager::instance->LevelComplete();
            if (MaskLevelManager::instance->colorManager)
                MaskLevelManager::instance->colorManager->CloseAllButtons();
        }
        if (pointer)
            pointer->gameObject().SetActive(false);
    };
    if (!pointer) {
        finish();
        return;
    }
    engine::Tween::Move(*pointer, FarPos(), kEndLevelSeconds).SetOwner(*this).OnComplete(finish);
}

void MaskPaintManager::AvoidCurrentColor() {
    if (AdsManager::instance && AdsManager::instance->getTheWatchVideo()) {
        // When this condition holds, stamping stops and the marker leaves before the offer is
        // made. The group itself is cleared only in ClearOnReward.
        Static::isMarkerAllowed = false;
        MovePointerTo(FarPos(), kResetAwaySeconds);
    }
    AdsManager::Offer(AdsManager::Bind(*this, &MaskPaintManager::ClearOnReward));
}

void MaskPaintManager::ClearOnReward() {
    if (engine::GameObject* tick = TickButton(); tick && tick->activeSelf())
        tick->SetActive(false);
    // The count returns to zero along with the stamps, so the group has to be filled again from
    // the start.
    if (maskPaint)
        maskPaint->ResetPool();
    if (currentCardHolder) {
        for (const auto& item : currentCardHolder->items) {
            if (item)
                item->StartPaint();
        }
    }
    // currentIndex has not changed, so the same group's colours are offered again.
    SendColorsToButtons();
    if (MaskLevelManager::instance)
        MaskLevelManager::instance->ColourCleared();
    // Reaching the count had switched the watch off; without this the tick would not return for
    // the repainted group.
    isChecking = true;
}

}  // namespace game
