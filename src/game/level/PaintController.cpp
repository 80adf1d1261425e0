/*
 * Takes the colour groups in cardHolders through one cycle each. EnterGroup shows a group's cards,
 * FillandSet covers them and sends the palette, and Update then sums their progress until the tick
 * button appears. NextCard uncovers what is left, parks the marker and enters the next group, or
 * ends the level after the last one. ResumeAt has to come before Start, which reads the index and
 * colours it stores.
 */
#include "game/level/PaintController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "game/core/LogLines.h"
#include "game/core/Static.h"
#include "game/level/BoundingDragPositionType.h"
#include "game/level/ColorManager.h"
#include "game/level/DrawArea.h"
#include "game/level/FlagScreen.h"
#include "game/level/LevelManager.h"
#include "game/level/Marker.h"
#include "game/scratch/ScratchCardManager.h"
#include "game/services/AMAnalytics.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/GameAudio.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr float kPrepareStepSeconds = 1.0f;
constexpr float kToFirstCardSeconds = 0.5f;
constexpr float kParkSeconds = 0.3f;
constexpr float kEndParkSeconds = 0.25f;

// Null when the card has no sprite object or that object has no renderer, so callers test the
// result.
engine::SpriteRenderer* CardSprite(const ScratchCardManager& card) {
    return card.SpriteCard ? card.SpriteCard->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// The visible tick button: the main screen's, else the flag screen's.
engine::GameObject* TickButton() {
    if (UIManager::instance)
        return UIManager::instance->tickBtn.get();
    if (FlagScreen::current)
        return FlagScreen::current->tickBtn.get();
    return nullptr;
}
}  // namespace

void PaintController::Start() {
    // This routine layers the confirmed groups after one frame, while FillandSet layers the
    // current group after a second. Both draw on sortingOrder, so the resumed groups end up below.
    if (!confirmedColors.empty())
        StartCoroutine(ShowConfirmedGroups());
    // When every group is already confirmed, say three of three, there is no group 3 and the
    // set-up stops here.
    if (!EnterGroup(cardIndex))
        return;
    NextCollider();
    StartCoroutine(FillandSet());
}

void PaintController::ResumeAt(std::vector<engine::Color> confirmed, std::optional<engine::Color> picked) {
    // Counted before the move takes the vector's contents. Two confirmed colours cover groups 0
    // and 1, so colouring goes on with group 2.
    cardIndex = static_cast<int>(confirmed.size());
    confirmedColors = std::move(confirmed);
    pickedColor = picked;
}

engine::Routine PaintController::ShowConfirmedGroups() {
    // The smaller count keeps both the colour and the holder index in range when the two lists
    // differ in length.
    const std::size_t groups = std::min(confirmedColors.size(), cardHolders.size());
    for (std::size_t g = 0; g < groups; ++g) {
        for (const auto& card : cardHolders[g].cards) {
            if (!card)
                continue;
            card->gameObject().SetActive(true);
            // These groups were coloured: their hints are gone, as they went at the first stroke.
            if (auto* hint = card->gameObject().GetComponent<DrawArea>())
                hint->StartedColoring();
        }
    }
    // A card covers its picture when it starts, on the next frame; it is uncovered after that.
    co_await engine::NextFrame{};
    for (std::size_t g = 0; g < groups; ++g) {
        for (const auto& card : cardHolders[g].cards) {
            if (!card)
                continue;
            if (engine::SpriteRenderer* sprite = CardSprite(*card))
                sprite->SetColor(confirmedColors[g]);
            if (card->Card)
                card->Card->ClearInstantly();
        }
        LayerCards(cardHolders[g]);
    }
}

void PaintController::ChoosePickedColour() {
    if (pickedColor && LevelManager::instance)
        LevelManager::instance->ChooseColourAgain(*pickedColor);
    pickedColor.reset();
}

bool PaintController::EnterGroup(int index) {
    if (index < 0 || index >= static_cast<int>(cardHolders.size())) {
        engine::Debug::LogError("Colouring controller on " + gameObject().name() + " has no colour group " +
                                std::to_string(index) + " (" + std::to_string(cardHolders.size()) +
                                " groups)");
        return false;
    }
    currentCardHolder = cardHolders[index];
    for (const auto& card : currentCardHolder.cards) {
        if (card)
            card->gameObject().SetActive(true);
    }
    return true;
}

// Prepares the group that EnterGroup made current. The cards are filled before they are measured,
// so the first check starts from covered cards, and the palette goes out before the earlier pick
// is chosen from it.
engine::Routine PaintController::FillandSet() {
    engine::Debug::Log(LogLines::ColouringStep);
    DrawAreaEnabled();
    co_await engine::WaitForSeconds{kPrepareStepSeconds};
    FillCurrentCard();
    UpdateProgress();
    SendColorsToButtons();
    ChoosePickedColour();
    engine::Debug::Log(LogLines::ColouringStep);
    co_await engine::WaitForSeconds{kPrepareStepSeconds};
    // PaintingStrokeController::ColorChosen sets this too, so a colour picked during the wait
    // starts the checking earlier.
    isChecking = true;
    co_await engine::NextFrame{};
}

void PaintController::Update() {
    if (isChecking)
        CheckCurrentCardStats();
}

void PaintController::CheckCurrentCardStats() {
    const auto& cards = currentCardHolder.cards;
    if (cards.empty())
        return;
    float sum = 0.0f;
    for (const auto& card : cards) {
        if (card && card->Progress)
            sum += card->Progress->GetProgress();
    }
    // Progress falls as a card is coloured, and a fully covered card counts 1. With three cards, a
    // sum below 3 means that colouring has begun, so the hints can go.
    if (sum < static_cast<float>(cards.size())) {
        for (const auto& hint : drawArea) {
            if (hint)
                hint->StartedColoring();
        }
    }
    // The limit applies to the sum, not to each card: three cards at 0.02, 0.03 and 0.04 add up to
    // 0.09, which is under 0.1 and shows the tick.
    if (sum < progressCheck) {
        if (engine::GameObject* tick = TickButton())
            tick->SetActive(true);
        isChecking = false;
    }
}

void PaintController::NextCard() {
    engine::Debug::Log(LogLines::NextCard);
    // Reported ahead of the park move, so the confirmation does not wait for the marker to arrive.
    if (LevelManager::instance)
        LevelManager::instance->GroupConfirmed();
    const int next = cardIndex + 1;
    if (next < static_cast<int>(cardHolders.size())) {
        // The finished group still measures under the limit, so checking on during the park move
        // would show the tick again.
        isChecking = false;
        EraseCurrentCard();
        StopSound();
        // The index and the current cards stay on the finished group until the marker is parked;
        // only then is the next group set up.
        ParkPointer(kParkSeconds, [this, next] {
            cardIndex = next;
            // The result can be ignored because next was already tested against the group count.
            EnterGroup(next);
            NextCollider();
            StartCoroutine(FillandSet());
            engine::Debug::Log(LogLines::ColouringStep);
        });
        return;
    }
    EraseCurrentCard();
    cardIndex = 0;
    isChecking = false;
    CallEndLevel();
}

// Runs when a colour is chosen. It brings the marker to the group's first card and permits its
// use, which EraseCurrentCard and the colour-reset offer withdraw again.
void PaintController::SetCard() {
    if (!currentCardHolder.cards.empty() && currentCardHolder.cards[0]) {
        MovePointerTo(currentCardHolder.cards[0]->transform().position(), kToFirstCardSeconds);
    }
    Static::isMarkerAllowed = true;
}

void PaintController::ChangeColorOfSprite() {
    for (const auto& card : currentCardHolder.cards) {
        if (!card)
            continue;
        if (engine::SpriteRenderer* sprite = CardSprite(*card))
            sprite->SetColor(color);
    }
}

// Clearcurrent puts the cover back over the picture, whereas ClearInstantly takes it away.
void PaintController::FillCurrentCard() {
    for (const auto& card : currentCardHolder.cards) {
        if (card && card->Card)
            card->Card->Clearcurrent();
    }
    SetSpriteCardLayer();
}

void PaintController::EraseCurrentCard() {
    for (const auto& card : currentCardHolder.cards) {
        if (card && card->Card)
            card->Card->ClearInstantly();
    }
    Static::isMarkerAllowed = false;
}

// The marker parks only when a video is reported; the offer is made in both cases. The cards are
// covered again only in ClearOnReward, and the marker stays barred until SetCard runs for the next
// colour.
void PaintController::AvoidCurrentColor() {
    if (AdsManager::instance && AdsManager::instance->getTheWatchVideo()) {
        Static::isMarkerAllowed = false;
        ParkPointer(kParkSeconds, {});
    }
    AdsManager::Offer(AdsManager::Bind(*this, &PaintController::ClearOnReward));
}

void PaintController::ClearOnReward() {
    // The tick belongs to a finished group, and the refill below makes this one unfinished again.
    if (engine::GameObject* tick = TickButton(); tick && tick->activeSelf())
        tick->SetActive(false);
    if (AMAnalytics::inst)
        AMAnalytics::inst->ReportEvent(AnalyticsEvents::RewardedAdPlacement, AnalyticsEvents::ColorReset);
    for (const auto& card : currentCardHolder.cards) {
        if (card && card->Card)
            card->Card->Clearcurrent();
    }
    // Measured at once: a card's own measure may miss a fill made outside its scratch step, and the
    // stale low values would show the tick again on the next check.
    UpdateProgress();
    SendColorsToButtons();
    if (LevelManager::instance)
        LevelManager::instance->ColourCleared();
    // Checking stopped when the tick appeared, so it has to be switched on again for the new
    // attempt.
    isChecking = true;
}

void PaintController::UpdateProgress() {
    for (const auto& card : currentCardHolder.cards) {
        if (card && card->Progress)
            card->Progress->UpdateProgress();
    }
}

void PaintController::MovePointerTo(engine::Vector3 position, float time) {
    if (pointer)
        engine::Tween::Move(*pointer, position, time);
}

void PaintController::ParkPointer(float time, std::function<void()> then) {
    // With no move there is no completion to wait for. Running the callback here keeps NextCard
    // and CallEndLevel from stalling.
    if (!pointer || !LevelManager::instance) {
        if (then)
            then();
        return;
    }
    auto tween = engine::Tween::Move(*pointer, LevelManager::instance->farPos, time);
    // The callbacks passed in capture this controller, so the tween is given it as owner.
    if (then)
        tween.SetOwner(*this).OnComplete(std::move(then));
}

// Confines the first marker to the current group's area. It reads currentCardHolder, so it has to
// follow EnterGroup.
void PaintController::NextCollider() {
    LevelManager* level = LevelManager::instance.get();
    if (!level || level->markers.empty() || !level->markers[0] || !level->markers[0]->dragBound)
        return;
    level->markers[0]->dragBound->boundingCollider = currentCardHolder.boundingCollider;
}

void PaintController::CallEndLevel() {
    if (pointer) {
        // Dragging is switched off first so that it cannot pull the marker away from the parking
        // move.
        if (auto* drag = pointer->gameObject().GetComponent<BoundingDragPositionType>())
            drag->SetEnabled(false);
    }
    // Drops a colour still waiting to be applied, so the next Update does not tint the finished
    // group.
    if (LevelManager::instance)
        LevelManager::instance->isApplyingColor = false;
    StopSound();
    ParkPointer(kEndParkSeconds, [this] {
        if (LevelManager* level = LevelManager::instance.get()) {
            level->LevelComplete();
            if (level->colorManager)
                level->colorManager->CloseAllButtons();
        }
        if (pointer)
            pointer->gameObject().SetActive(false);
    });
}

void PaintController::SetSpriteCardLayer() {
    LayerCards(currentCardHolder);
}

void PaintController::LayerCards(const CardHolder& holder) {
    for (const auto& card : holder.cards) {
        if (!card)
            continue;
        // The counter runs on across groups, which puts later cards on top: groups of two and
        // three cards get orders 0 to 1 and 2 to 4. A card without a sprite uses up no number.
        if (engine::SpriteRenderer* sprite = CardSprite(*card))
            sprite->SetSortingOrder(sortingOrder++);
    }
}

void PaintController::SendColorsToButtons() {
    // There may be fewer palettes than card groups; such a group is logged and the buttons keep
    // their colours.
    if (cardIndex >= static_cast<int>(colorHolders.size())) {
        engine::Debug::Log(LogLines::NoPaletteForGroup);
        return;
    }
    if (colorManager)
        colorManager->SetNextActiveColors(colorHolders[cardIndex].colors);
}

void PaintController::DrawAreaEnabled() {
    // Rebuilt for each group, so the progress check dismisses hints of the current cards only.
    drawArea.clear();
    for (const auto& card : currentCardHolder.cards) {
        if (!card)
            continue;
        if (auto* hint = card->gameObject().GetComponent<DrawArea>()) {
            drawArea.emplace_back(hint);
            hint->SetEnabled(true);
        }
    }
}

void PaintController::StopSound() {
    if (GameAudio::instance)
        GameAudio::instance->StopSound();
}

}  // namespace game
