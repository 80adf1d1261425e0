#include "game/modes/MaskLevelManager.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/Debug.h"
#include "engine/LineRenderer.h"
#include "engine/SplineComputer.h"
#include "engine/SplineFollower.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/core/AdCaller.h"
#include "game/core/Static.h"
#include "game/level/BoundingDragPositionType.h"
#include "game/level/CameraFocus.h"
#include "game/level/FlagScreen.h"
#include "game/level/Marker.h"
#include "game/level/Pen.h"
#include "game/level/StrokesManager.h"
#include "game/modes/MaskPaint.h"
#include "game/modes/MaskPaintManager.h"
#include "game/modes/MaskUIManager.h"
#include "game/scratch/ScratchCard.h"
#include "game/scratch/ScratchCardManager.h"
#include "game/ui/GameAudio.h"

namespace game {

namespace {
constexpr int kPointSortingOrder = 25;
constexpr int kStrokeCardSortingOrder = 6;
constexpr float kFirstMarkerSeconds = 1.25f;
constexpr float kSettingPointsDelay = 0.5f;
constexpr float kMarkerChangeSeconds = 0.3f;
constexpr float kAudioBackDelay = 0.1f;
constexpr float kLastMarkerOutSeconds = 0.5f;
constexpr float kCameraHomeSeconds = 0.3f;
constexpr float kCompletionCameraSeconds = 0.05f;
constexpr float kCompletionScaleSeconds = 0.7f;
constexpr long kStrokeVibrationMs = 100;
constexpr float kCameraDepth = -10.0f;
constexpr float kFlagCompletionShare = 0.9f;
const engine::Vector3 kFlagCompletionCamera{-0.1f, -0.98f, kCameraDepth};

void ShowPointSprite(engine::Transform& point, const engine::SpritePtr& sprite) {
    if (auto* renderer = point.gameObject().GetComponent<engine::SpriteRenderer>()) {
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(kPointSortingOrder);
    }
}

void SortChild(engine::Transform& stroke, int child, int order) {
    if (child >= stroke.childCount()) return;
    if (auto* renderer = stroke.GetChild(child)->gameObject().GetComponent<engine::SpriteRenderer>()) {
        renderer->SetSortingOrder(order);
    }
}

engine::AudioSource* EffectsSource() {
    return GameAudio::instance ? GameAudio::instance->soundSource.get() : nullptr;
}

void StopCameraFocus() {
    if (CameraFocus::instance) CameraFocus::instance->SetEnabled(false);
}

void TweenMainCamera(engine::Vector3 position, float seconds) {
    if (engine::Camera* camera = engine::Camera::main()) engine::Tween::Move(camera->transform(), position, seconds);
}
}  // namespace

MaskLevelManager::MaskLevelManager() {
    RegisterMethod("SettingPoints", &MaskLevelManager::SettingPoints);
    RegisterMethod("enableAudioSource", &MaskLevelManager::enableAudioSource);
}

void MaskLevelManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    maskMode = this;
    if (lineRenderer) defaultLineWidth = lineRenderer->widthMultiplier();
}

bool MaskLevelManager::HasConsistentStrokes() const {
    const std::string level = "Mask level " + gameObject().name();
    if (strokes.empty() || markers.size() != strokes.size() || lines.size() != strokes.size()) {
        engine::Debug::LogError(level + " needs one marker and one line per stroke; it has " +
                                std::to_string(strokes.size()) + " strokes, " + std::to_string(markers.size()) +
                                " markers and " + std::to_string(lines.size()) + " lines");
        return false;
    }
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (!strokes[i] || !markers[i] || !lines[i] || !lines[i]->Card) {
            engine::Debug::LogError(level + " misses the stroke, marker or line card of stroke " + std::to_string(i));
            return false;
        }
    }
    return true;
}

void MaskLevelManager::Start() {
    if (canvas) canvas->SetWorldCamera(engine::Camera::main());
    if (!HasConsistentStrokes()) return;
    SetStartAndEndPoints();
    SetAllItems();
    StartCoroutine(LineSetup());
    currentStrokeManager = strokes[currentStrokeIndex];
    SetCurrentLineInput(false);
    SendMarkerToStroke(*markers[currentStrokeIndex], kFirstMarkerSeconds, false);
    Invoke("SettingPoints", kSettingPointsDelay);
    if (CameraFocus::instance && currentStrokeManager->beforeStroke) {
        CameraFocus::instance->isFocusing = true;
        CameraFocus::instance->SetFocusObject(currentStrokeManager->beforeStroke->transform());
    }
}

void MaskLevelManager::SetStartAndEndPoints() {
    if (!startPoint) return;
    ShowPointSprite(*startPoint, crossSprite);
    if (endPoint) ShowPointSprite(*endPoint, dotSprite);
}

void MaskLevelManager::SetAllItems() {
    for (std::size_t i = 0; i < markers.size(); ++i) {
        Marker& marker = *markers[i];
        const StrokesManager& stroke = *strokes[i];
        if (marker.dragBound && stroke.afterStroke) {
            marker.dragBound->boundingCollider = stroke.afterStroke->GetComponent<engine::Collider2D>();
        }
        if (marker.splineFollower) {
            marker.splineFollower->spline = stroke.spline;
            marker.splineFollower->followSpeed = followSpeedOfSpline;
        }
    }
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const int order = 2 * static_cast<int>(i);
        SortChild(strokes[i]->transform(), 0, order);
        SortChild(strokes[i]->transform(), 1, order + 1);
    }
}

engine::Routine MaskLevelManager::LineSetup() {
    co_await engine::WaitForSeconds{0.01f};
    for (const auto& line : lines) {
        ScratchCard& card = *line->Card;
        if (card.useGivenBrushScale) {
            line->EraseTextureScale = card.BrushScale;
        } else {
            card.BrushScale = engine::Vector2::one() * brushScaleMultiplier;
        }
        card.FillInstantly();
        line->InputEnabled = false;
        card.InputEnabled = false;
        if (line->SpriteCard) {
            if (auto* renderer = line->SpriteCard->GetComponent<engine::SpriteRenderer>()) {
                renderer->SetSortingOrder(kStrokeCardSortingOrder);
            }
        }
    }
    if (!lines.empty()) lines[0]->Card->InputEnabled = true;
}

void MaskLevelManager::SetCurrentLineInput(bool enabled) {
    ScratchCardManager& line = *lines[currentStrokeIndex];
    line.Card->InputEnabled = enabled;
    line.InputEnabled = enabled;
}

void MaskLevelManager::SendMarkerToStroke(Marker& marker, float seconds, bool afterChange) {
    engine::Ref<StrokesManager> stroke = currentStrokeManager;
    marker.SetOnEndReachedDelegate([stroke](double percent) {
        if (stroke) stroke->OnComplete(percent);
    });
    engine::Ref<Marker> travelling = &marker;
    engine::Tween::Move(marker.transform(), GetFirstPointOfStroke(), seconds)
        .SetOwner(*this)
        .OnComplete([this, travelling, afterChange] {
            if (!travelling) return;
            // The effects source was switched off for the change of marker.
            if (afterChange) Invoke("enableAudioSource", kAudioBackDelay);
            MarkerArrived(*travelling);
        });
}

void MaskLevelManager::MarkerArrived(Marker& marker) {
    SetMarkerLine();
    if (marker.pen) marker.pen->isDrawable = true;
    marker.isPercentChecking = true;
    SetCurrentLineInput(true);
}

void MaskLevelManager::SetMarkerLine() {
    lines[currentStrokeIndex]->Card->InputEnabled = true;
    if (currentStrokeIndex > 0) lines[currentStrokeIndex - 1]->gameObject().SetActive(false);
    const Marker& marker = *markers[currentStrokeIndex];
    SetLineWidth(marker.lineWidth == -1.0f ? defaultLineWidth : marker.lineWidth);
}

void MaskLevelManager::SettingPoints() {
    currentStrokeManager->SetStartEndPoints();
    StartPointState(true);
}

void MaskLevelManager::enableAudioSource() {
    if (engine::AudioSource* source = EffectsSource()) source->SetEnabled(true);
}

void MaskLevelManager::NextStroke() {
    if (MaskUIManager::instance) MaskUIManager::instance->Vibrate(kStrokeVibrationMs);
    if (FlagScreen::current) FlagScreen::current->Vibrate(kStrokeVibrationMs);
    EndPointState(false);
    StartPointState(false);
    currentStrokeIndex += 1;
    if (compliment && endPoint) {
        compliment->transform().SetPosition(endPoint->position());
        compliment->SetActive(true);
    }
    if (GameAudio::instance) GameAudio::instance->PlayDone();
    lines[currentStrokeIndex - 1]->gameObject().SetActive(false);
    if (currentStrokeIndex < static_cast<int>(strokes.size())) {
        ChangeStroke();
        return;
    }
    if (lineRenderer) lineRenderer->SetPositionCount(0);
    StrokesCompleted();
    AdCaller::ispaint = true;
}

void MaskLevelManager::ChangeStroke() {
    currentStrokeManager = strokes[currentStrokeIndex];
    SetCurrentLineInput(false);
    StrokesManager& stroke = *currentStrokeManager;
    if (stroke.beforeStroke) stroke.beforeStroke->SetActive(true);
    stroke.SetMaskStatus(true);
    stroke.SetStartEndPoints();
    StartPointState(true);
    Marker& previous = *markers[currentStrokeIndex - 1];
    if (previous.splineFollower) previous.splineFollower->follow = false;
    if (previous.pen) previous.pen->isDrawable = false;
    if (lineRenderer) lineRenderer->SetPositionCount(0);
    if (CameraFocus::instance && stroke.beforeStroke) {
        CameraFocus::instance->SetFocusObject(stroke.beforeStroke->transform());
    }
    if (engine::AudioSource* source = EffectsSource()) {
        source->Stop();
        source->SetEnabled(false);
    }
    engine::Ref<Marker> leaving = &previous;
    engine::Tween::Move(previous.transform(), farPos, kMarkerChangeSeconds).SetOwner(*this).OnComplete([this, leaving] {
        if (leaving) SwapToNextMarker(*leaving);
    });
}

void MaskLevelManager::SwapToNextMarker(Marker& previous) {
    if (engine::AudioSource* source = EffectsSource()) source->Stop();
    previous.gameObject().SetActive(false);
    Marker& next = *markers[currentStrokeIndex];
    next.gameObject().SetActive(true);
    SendMarkerToStroke(next, kMarkerChangeSeconds, true);
}

void MaskLevelManager::StrokesCompleted() {
    if (lineRenderer) lineRenderer->gameObject().SetActive(false);
    if (paintController) paintController->gameObject().SetActive(true);
    Marker& last = *markers[currentStrokeIndex - 1];
    engine::Tween::Move(last.transform(), farPos, kLastMarkerOutSeconds).SetOwner(*this).OnComplete([this] {
        EndStrokes();
    });
    for (const auto& object : afterStrokesObjects) {
        if (!object) continue;
        object->SetActive(true);
        if (spriteCardsParent) object->transform().SetParent(&spriteCardsParent->transform());
    }
}

void MaskLevelManager::EndStrokes() {
    markers[currentStrokeIndex - 1]->gameObject().SetActive(false);
    currentStrokeIndex = 0;
    PaintMarkerActive();
}

void MaskLevelManager::PaintMarkerActive() {
    Static::isMarkerAllowed = false;
    StopCameraFocus();
    TweenMainCamera({0.0f, 0.0f, kCameraDepth}, kCameraHomeSeconds);
    Marker& marker = *markers[0];
    marker.gameObject().SetActive(true);
    if (marker.pen) marker.pen->isDrawable = false;
    if (marker.splineFollower) marker.splineFollower->SetEnabled(false);
    if (marker.dragBound) {
        marker.dragBound->SetEnabled(true);
        if (paintController && paintController->currentCardHolder) {
            marker.dragBound->boundingCollider = paintController->currentCardHolder->boundingCollider;
        }
    }
}

void MaskLevelManager::GetTooltipsForCards() {
    if (!paintController || !paintController->maskPaint) return;
    paintController->maskPaint->pointer = markers[0]->pivot;
}

void MaskLevelManager::RemoveTooltips() {
    if (paintController && paintController->maskPaint) paintController->maskPaint->pointer = nullptr;
}

void MaskLevelManager::Update() {
    if (!isApplyingColor || !paintController) return;
    if (!markers.empty() && markers[0]) markers[0]->SetMarkerColor(paintController->color);
    paintController->ChangeColorOfSprite();
    isApplyingColor = false;
}

void MaskLevelManager::LevelComplete() {
    StopCameraFocus();
    if (isFlagGame) {
        PlayCompletion(kFlagCompletionCamera, endsize * kFlagCompletionShare);
        if (FlagScreen::current) FlagScreen::current->LevelComplete();
        return;
    }
    PlayCompletion({0.0f, campos, kCameraDepth}, endsize);
    if (MaskUIManager::instance) MaskUIManager::instance->LevelComplete();
}

void MaskLevelManager::PlayCompletion(engine::Vector3 cameraPosition, float scale) {
    TweenMainCamera(cameraPosition, kCompletionCameraSeconds);
    if (!spriteCardsParent) return;
    engine::Tween::Scale(spriteCardsParent->transform(), engine::Vector3::one() * scale, kCompletionScaleSeconds)
        .SetEase(engine::Ease::OutCubic);
}

void MaskLevelManager::ChangeAllColors(engine::Color color) {
    if (!paintController) return;
    paintController->color = color;
    isApplyingColor = true;
}

void MaskLevelManager::ColorChosen(engine::Color color) {
    if (!paintController) return;
    ChangeAllColors(color);
    paintController->SetCard();
    paintController->isChecking = true;
}

void MaskLevelManager::SetLineWidth(float width) {
    if (lineRenderer) lineRenderer->SetWidthMultiplier(width);
}

engine::Vector3 MaskLevelManager::GetFirstPointOfStroke() const {
    if (!currentStrokeManager || !currentStrokeManager->spline) return {};
    return currentStrokeManager->spline->GetPointPosition(0);
}

}  // namespace game
