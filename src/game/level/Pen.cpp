/*
 * Turns holding the mouse button into travel of the marker along its path. A press lets the spline
 * follower run; a release, an open panel or regained focus halts it. The press and lift animations
 * are only requested here, through flags that Marker consumes in its fixed step.
 */
#include "game/level/Pen.h"

#include "engine/Input.h"
#include "engine/SplineFollower.h"
#include "game/core/Preferences.h"
#include "game/level/Marker.h"
#include "game/modes/MaskUIManager.h"
#include "game/ui/GameAudio.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr float kEnableDrawDelay = 0.6f;
}

Pen::Pen() {
    // Invoke in OnEnable finds the method by this string, so the two names have to match.
    RegisterMethod("EnableDraw", &Pen::EnableDraw);
}

void Pen::OnEnable() {
    isDrawable = false;
    if (PenToolTip)
        previousPosition = PenToolTip->transform().position();
    uiManager = UIManager::instance;
    maskUIManager = MaskUIManager::instance;
    gameAudio = GameAudio::instance;
    marker = GetComponent<Marker>();
    if (Preferences::HoldTutorialWatched() == 0) {
        HoldToDrawObj = maskUIManager
                            ? maskUIManager->holdTextObject
                            : (uiManager ? uiManager->holdTextObject : engine::Ref<engine::GameObject>());
        if (HoldToDrawObj)
            HoldToDrawObj->SetActive(true);
    }
    Invoke("EnableDraw", kEnableDrawDelay);
}

void Pen::EnableDraw() {
    isDrawable = true;
}

void Pen::DisableDraw() {
    isDrawable = false;
}

bool Pen::IsBlocked() const {
    if (maskUIManager)
        return maskUIManager->PanelsBlockMarker();
    return uiManager && uiManager->PanelsBlockMarker();
}

void Pen::Update() {
    // Tested before anything else, so a panel opened in mid-stroke halts the marker. Only
    // PressStarted sets follow, so drawing on afterwards takes a fresh press.
    if (IsBlocked()) {
        StopDrawing();
        return;
    }
    if (!isDrawable)
        return;
    if (engine::Input::GetMouseButtonDown(0))
        PressStarted();
    if (engine::Input::GetMouseButton(0))
        TipMoved();
    if (engine::Input::GetMouseButtonUp(0))
        StopDrawing();
}

void Pen::OnApplicationFocus(bool hasFocus) {
    // A release made while the application was in the background may not be reported, so the
    // stroke is ended on return.
    if (hasFocus)
        StopDrawing();
}

void Pen::StopDrawing() {
    if (marker) {
        marker->isPressUp = true;
        if (marker->splineFollower)
            marker->splineFollower->follow = false;
    }
    if (gameAudio)
        gameAudio->StopSound();
}

void Pen::PressStarted() {
    if (marker) {
        marker->isPressDown = true;
        if (marker->splineFollower)
            marker->splineFollower->follow = true;
    }
    if (HoldToDrawObj && HoldToDrawObj->activeSelf()) {
        HoldToDrawObj->SetActive(false);
        // Stored at the first press, not when the hint is shown, so a player who leaves without
        // pressing sees it again.
        Preferences::SetHoldTutorialWatched(1);
    }
    if (gameAudio)
        gameAudio->PlayTipPlaced();
}

void Pen::TipMoved() {
    if (!PenToolTip)
        return;
    const engine::Vector3 tip = PenToolTip->transform().position();
    const engine::Vector3 planarTip{tip.x, tip.y, 0.0f};
    // Short moves add up because previousPosition stays put until the limit is passed: at 0.1,
    // steps of 0.04 along a line trigger the sound on the third.
    if (engine::Vector3::Distance(planarTip, previousPosition) <= minDistance)
        return;
    previousPosition = planarTip;
    if (gameAudio)
        gameAudio->PlayDrawingOutline();
}

}  // namespace game
