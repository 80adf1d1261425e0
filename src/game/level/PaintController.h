#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "game/level/CardHolder.h"
#include "game/level/ColorHolder.h"

namespace game {

class ColorManager;
class DrawArea;

// Colouring controller of a main-mode or flag-mode level: prepares each colour group, shows its
// palette, watches the group's progress and moves on when the tick is pressed.
class PaintController : public engine::Behaviour {
  public:
    engine::Ref<ColorManager> colorManager;
    // Palettes by group index.
    std::vector<ColorHolder> colorHolders;
    std::vector<CardHolder> cardHolders;
    int cardIndex = 0;
    // The colouring marker.
    engine::Ref<engine::Transform> pointer;
    engine::Color color = engine::Color::clear();
    CardHolder currentCardHolder;
    bool isChecking = false;

    void Start() override;
    void Update() override;

    // Before it starts: colouring resumes after the groups given their colours in `confirmed`, with
    // `picked` already chosen for the group after them.
    void ResumeAt(std::vector<engine::Color> confirmed, std::optional<engine::Color> picked);
    int GroupIndex() const { return cardIndex; }

    void NextCard();
    engine::Routine FillandSet();
    void SetCard();
    void ChangeColorOfSprite();
    void CheckCurrentCardStats();
    void FillCurrentCard();
    void EraseCurrentCard();
    void AvoidCurrentColor();
    void UpdateProgress();
    void MovePointerTo(engine::Vector3 position, float time);
    void NextCollider();
    void CallEndLevel();
    void SetSpriteCardLayer();
    void SendColorsToButtons();
    void DrawAreaEnabled();

  private:
    // The resumed confirmed groups as the tick left them: coloured in full, below the later groups.
    engine::Routine ShowConfirmedGroups();
    // The colour picked before the level was left is chosen again once the palette is shown.
    void ChoosePickedColour();
    void LayerCards(const CardHolder& holder);
    // Makes group index current and shows its cards; false (logged) when there is no such group.
    bool EnterGroup(int index);
    // Reward of the colour-reset offer.
    void ClearOnReward();
    void StopSound();
    // Sends the marker to the parking position, then runs then (at once when it cannot move).
    void ParkPointer(float time, std::function<void()> then);

    float progressCheck = 0.1f;
    int sortingOrder = 0;
    std::vector<engine::Ref<DrawArea>> drawArea;
    std::vector<engine::Color> confirmedColors;
    std::optional<engine::Color> pickedColor;
};

}  // namespace game
