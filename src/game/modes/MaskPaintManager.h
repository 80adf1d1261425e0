#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "game/level/ColorHolder.h"
#include "game/modes/CardHolderMask.h"

namespace engine {
class Camera;
}

namespace game {

class ColorManager;
class DrawArea;
class MaskPaint;

// Colouring controller of a mask-mode level: one group after another, the palette shows the group's
// colours, stamps are laid while the marker is dragged, and a fixed stamp count makes the group ready.
class MaskPaintManager : public engine::Behaviour {
  public:
    engine::Ref<ColorManager> colorManager;
    // The colouring marker, moved by tweens.
    engine::Ref<engine::Transform> pointer;
    engine::Ref<MaskPaint> maskPaint;
    // Palette colours per group.
    std::vector<ColorHolder> colorHolders;
    // Colour groups in colouring order.
    std::vector<CardHolderMask> cardHolders;
    int currentIndex = 0;
    // The stamp count is being watched.
    bool isChecking = false;
    engine::Color color;
    // Empty until the first frame.
    std::optional<CardHolderMask> currentCardHolder;
    std::vector<engine::Ref<DrawArea>> drawArea;
    engine::Ref<engine::Camera> mainCam;

    MaskPaintManager();

    void Start() override;
    void Update() override;

    // Before it starts: colouring resumes after the groups given their colours in `confirmed`, with
    // `picked` already chosen for the group after them.
    void ResumeAt(std::vector<engine::Color> confirmed, std::optional<engine::Color> picked);
    int GroupIndex() const { return currentIndex; }
    // How far the camera has moved from the picture's centre when group `group` is coloured.
    engine::Vector3 CameraOffsetAt(int group) const;

    // A colour was picked: bring the marker to the group and allow it shortly after.
    void SetCard();
    void AllowMarker();
    void MovePointerTo(engine::Vector3 position, float time);
    void SetCardActive();
    void SetCardInactive();
    void SendColorsToButtons();
    void DrawAreaEnabled();
    void NextCollider();
    void CheckProgressStatus();
    void ChangeColorOfSprite();
    // The tick: confirm the group and move on.
    void NextCard();
    void ShiftCameraToNextItem();
    // The camera's move when the group anchored at `fromAnchor` hands over to the one at `toAnchor`:
    // one world unit toward it, or none when the anchors coincide.
    static engine::Vector2 CameraShift(engine::Vector3 fromAnchor, engine::Vector3 toAnchor);
    void CallEndLevel();
    // The colour-reset button: clear the group for a rewarded advert.
    void AvoidCurrentColor();
    void ClearOnReward();
    engine::Routine Setting();

  private:
    engine::GameObject* TickButton() const;
    void BeginNextGroup();
    // The camera's step from group `next` - 1 to group `next`: one unit towards its anchor.
    engine::Vector3 CameraStepTo(int next) const;
    void ShowConfirmedGroups();
    void ChoosePickedColour();

    std::vector<engine::Color> confirmedColors;
    std::optional<engine::Color> pickedColor;
};

}  // namespace game
