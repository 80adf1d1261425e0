/*
 * Takes the player through the parts of one mega picture. Start finds the first unfinished part,
 * and PartRoutine prepares its cards, camera, marker and drag area before sending the pointer to
 * the first card. The end of that move sets isChecking, which lets Update measure what is left;
 * once that is little enough the tick button appears, and pressing it leads to Next. Next stores
 * the part, raises index and runs PartRoutine again, or reports the finished picture to
 * MegaManager. The methods share index and currentCardHolder, which must describe the same part
 * while it is being coloured.
 */
#include "game/modes/MegaLevel.h"

#include <algorithm>
#include <string>

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Mathf.h"
#include "engine/SingleInstance.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/core/PictureKeeping.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/level/Marker.h"
#include "game/modes/CameraSetting.h"
#include "game/modes/MegaDrag.h"
#include "game/modes/MegaManager.h"
#include "game/scratch/ScratchCardManager.h"

namespace game {

namespace {

constexpr float kPrepareSeconds = 0.15f;
constexpr float kShowSeconds = 0.2f;
constexpr float kTravelSeconds = 0.5f;
// Hints lie under the part's cards, so they show only where the colour is still missing.
constexpr int kIndicatorOrder = -1;

engine::SpriteRenderer* CardSprite(const ScratchCardManager& card) {
    return card.SpriteCard ? card.SpriteCard->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void Tint(const ScratchCardManager& card, engine::Color color) {
    if (engine::SpriteRenderer* sprite = CardSprite(card)) {
        sprite->SetColor(color);
        // Order 0 puts the card above the hints, which PartRoutine places at -1.
        sprite->SetSortingOrder(0);
    }
}

}  // namespace

void MegaLevel::Awake() {
    if (!engine::ClaimSingleInstance(instance, *this))
        return;
}

void MegaLevel::Start() {
    if (engine::Camera* camera = engine::Camera::main())
        cameraSetting = camera->GetComponent<CameraSetting>();
    if (pointer) {
        megaDrag = pointer->gameObject().GetComponent<MegaDrag>();
        marker = pointer->gameObject().GetComponent<Marker>();
    }
    // A stored index below -1 can only come from a damaged store; it starts the picture afresh.
    // A kept picture coloured again starts afresh and leaves the stored progress alone.
    index = PictureKeeping::ColouringAgain()
                ? 0
                : std::max(0, engine::Mathf::SaturatingAdd(
                                  Preferences::GetMegaLevelDrawIndex(Static::megaLevelIndex), 1));
    // The stored index may lie beyond the parts this picture has, hence the second bound.
    for (int part = 0; part < index && part < PartCount(); ++part)
        ShowFinishedPart(part);
    if (isCustomCameraSetting)
        SetCameraTarget(startsetting);
    // With no part left the finished picture is just shown, and LevelComplete is not called again.
    if (index < PartCount()) {
        StartCoroutine(PartRoutine());
        return;
    }
    ShowPointer(false);
    for (const auto& object : afterColorObjects)
        if (object)
            object->SetActive(true);
}

// Falls back from the marker's pivot to the pointer itself, then to null. Start must have looked
// up marker before the cards receive this object.
engine::Ref<engine::GameObject> MegaLevel::PivotObject() const {
    if (marker && marker->pivot)
        return &marker->pivot->gameObject();
    return pointer ? &pointer->gameObject() : nullptr;
}

void MegaLevel::ShowPointer(bool shown) {
    if (pointer)
        pointer->gameObject().SetActive(shown);
}

void MegaLevel::SetCameraTarget(const CamSetting& target) {
    if (cameraSetting)
        cameraSetting->SetCameraSetting(target);
}

// A part finished on an earlier visit shows coloured: the cards are not filled, only tinted.
void MegaLevel::ShowFinishedPart(int part) {
    const auto& holder = cardHolders[static_cast<std::size_t>(part)];
    const engine::Color color = ColorOf(part);
    for (const auto& card : holder.cards) {
        if (!card || !card->Card)
            continue;
        card->gameObject().SetActive(true);
        // A finished card takes no more input, so colouring a later part does not touch it.
        card->Card->InputEnabled = false;
        card->Card->SetMode(ScratchCard::ScratchMode::Erase);
        card->Card->ToolTip = PivotObject();
        Tint(*card, color);
    }
}

// A part without an entry in colors gets white, so a short list never leads to a read past its
// end.
engine::Color MegaLevel::ColorOf(int part) const {
    return part >= 0 && part < static_cast<int>(colors.size()) ? colors[static_cast<std::size_t>(part)]
                                                               : engine::Color::white();
}

engine::Routine MegaLevel::PartRoutine() {
    // Copied before the first wait, so the camera and colour picked after it still belong to this
    // part if index changes meanwhile.
    const int part = index;
    // Stays off until the pointer has arrived; otherwise Update would judge cards that are not
    // filled yet.
    isChecking = false;
    ShowPointer(false);
    currentCardHolder = cardHolders[static_cast<std::size_t>(part)];
    for (const auto& card : currentCardHolder.cards) {
        if (!card || !card->Card)
            continue;
        card->gameObject().SetActive(true);
        card->Card->ToolTip = PivotObject();
    }
    // Parked at farPos while hidden, the pointer later travels in from there.
    if (pointer)
        pointer->SetPosition(farPos);
    co_await engine::WaitForSeconds{kPrepareSeconds};

    for (const auto& indicator : currentCardHolder.indicators) {
        if (!indicator)
            continue;
        indicator->SetActive(true);
        if (auto* sprite = indicator->GetComponent<engine::SpriteRenderer>())
            sprite->SetSortingOrder(kIndicatorOrder);
    }
    if (part < static_cast<int>(camSettings.size()))
        SetCameraTarget(camSettings[static_cast<std::size_t>(part)]);
    if (megaDrag)
        megaDrag->boundingCollider = currentCardHolder.boundingCollider;
    const engine::Color color = ColorOf(part);
    if (marker)
        marker->SetMarkerColor(color);
    for (const auto& card : currentCardHolder.cards) {
        if (!card || !card->Card)
            continue;
        Tint(*card, color);
        card->Card->FillInstantly();
        // Measures right after the fill, so CheckProgress does not begin with a value from before
        // it.
        if (card->Progress)
            card->Progress->UpdateProgress();
    }
    co_await engine::WaitForSeconds{kShowSeconds};

    ShowPointer(true);
    // The first card has to be set: only the move to it turns the progress check on for this part.
    if (!currentCardHolder.cards.empty() && currentCardHolder.cards[0])
        MovePointerTo(currentCardHolder.cards[0]->transform().position(), kTravelSeconds);
}

void MegaLevel::MovePointerTo(engine::Vector3 position, float time) {
    // Drops the drag in progress. If the finger is still down and dragging is allowed, MegaDrag
    // takes a fresh offset at its next fixed step.
    if (megaDrag)
        megaDrag->isDragable = false;
    if (!pointer)
        return;
    // The callback holds a Ref and tests it, because the level may be gone by the time the move
    // ends.
    engine::Tween::Move(*pointer, position, time).OnComplete([self = engine::Ref<MegaLevel>(this)] {
        if (self)
            self->isChecking = true;
    });
}

void MegaLevel::Update() {
    if (isChecking)
        CheckProgress();
}

// The summed share still uncoloured, not the mean: a part of several cards is ready sooner. A sum of
// exactly 0 is a card that has not been measured, never a finished part.
void MegaLevel::CheckProgress() {
    const auto& cards = currentCardHolder.cards;
    if (cards.empty())
        return;
    float sum = 0.0f;
    for (const auto& card : cards)
        if (card && card->Progress)
            sum += card->Progress->GetProgress();
    // At the default limit of 0.2, two cards with 0.05 and 0.1 left pass with 0.15, while 0.15 and
    // 0.1 add up to 0.25 and do not.
    if (sum != 0.0f && sum < 1.0f && sum < progressCheck) {
        // Offers the tick once per part instead of on every frame; the next pointer move switches
        // the check on again.
        isChecking = false;
        if (MegaManager::instance && MegaManager::instance->tickBtn)
            MegaManager::instance->tickBtn->SetActive(true);
    }
}

void MegaLevel::Next() {
    // Nothing is current once every part is done (after the booster, a tick still shown does nothing).
    if (index < 0 || index >= PartCount())
        return;
    isChecking = false;
    // The tick appears while a little is still uncoloured, so the rest is cleared here and the
    // part ends up complete.
    for (const auto& card : currentCardHolder.cards)
        if (card && card->Card)
            card->Card->ClearInstantly();
    for (const auto& indicator : currentCardHolder.indicators)
        if (indicator)
            indicator->SetActive(false);
    // Stores the part just finished, so it has to happen before index is raised: Start adds the 1
    // itself when the picture is opened again.
    if (!PictureKeeping::ColouringAgain())
        Preferences::SetMegaLevelDrawIndex(Static::megaLevelIndex, index);
    engine::Debug::Log("Mega picture " + std::to_string(Static::megaLevelIndex + 1) + ": part " +
                       std::to_string(index + 1) + " of " + std::to_string(PartCount()) + " finished");
    index += 1;
    if (index < PartCount()) {
        StartCoroutine(PartRoutine());
        return;
    }
    SetCameraTarget(endsetting);
    ShowPointer(false);
    for (const auto& object : afterColorObjects)
        if (object)
            object->SetActive(true);
    if (MegaManager::instance)
        MegaManager::instance->LevelComplete();
}

void MegaLevel::ColorComplete() {
    const engine::Color color = ColorOf(index);
    for (const auto& card : currentCardHolder.cards)
        if (card)
            Tint(*card, color);
}

void MegaLevel::FillAll() {
    // The part being prepared would otherwise carry on over the finished picture.
    StopAllCoroutines();
    isChecking = false;
    for (int part = 0; part < PartCount(); ++part) {
        currentCardHolder = cardHolders[static_cast<std::size_t>(part)];
        const engine::Color color = ColorOf(part);
        for (const auto& card : currentCardHolder.cards) {
            if (!card || !card->Card)
                continue;
            card->gameObject().SetActive(true);
            card->Card->SetMode(ScratchCard::ScratchMode::Erase);
            Tint(*card, color);
            card->Card->ClearInstantly();
        }
        for (const auto& indicator : currentCardHolder.indicators)
            if (indicator)
                indicator->SetActive(false);
    }
    // One past the last part, the same state Next leaves after finishing the picture.
    index = PartCount();
}

}  // namespace game
