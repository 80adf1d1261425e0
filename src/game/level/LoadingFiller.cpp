/*
 * Fills a loading bar over fillTime seconds while a pen moves along, then notifies listeners and
 * loads the next scene.
 */
#include "game/level/LoadingFiller.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "game/core/LogLines.h"
#include "game/core/Static.h"

namespace game {

void LoadingFiller::Start() {
    if (pen)
        engine::Tween::LocalMoveX(*pen, finalX, fillTime * kPenShareOfFill).SetEase(engine::Ease::Linear);
    engine::Application::SetTargetFrameRate(1000);
}

void LoadingFiller::Update() {
    // With a fillTime of zero or less the bar never completes; the check also protects the
    // division below.
    if (!fillImg || fillTime <= 0.0f || !filling)
        return;
    currentTime += engine::Time::deltaTime();
    float ratio = currentTime / fillTime;
    fillImg->SetFillAmount(ratio);
    if (ratio < 1.0f)
        return;
    // Cleared before the listeners run, so later frames do not complete the loading again.
    filling = false;
    LoadingCompleteEvent.Invoke();
    LoadingComplete();
}

void LoadingFiller::LoadingComplete() {
    engine::Debug::Log(LogLines::LoadingComplete);
    Static::LoadScene();
}

}  // namespace game
