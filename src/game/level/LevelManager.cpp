#include "game/level/LevelManager.h"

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
#include "game/level/PaintController.h"
#include "game/level/Pen.h"
#include "game/level/StrokesManager.h"
#include "game/scratch/ScratchCardManager.h"
#include "game/ui/GameAudio.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr int kPointSortingOrder = 25;
constexpr int kStrokeCardSortingOrder = 3;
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
const engine::Vector2 kStrokeBrushScale{0.5f, 0.5f};
const engine::Vector3 kFlagCompletionCamera{-0.1f, -0.98f, kCameraDepth};
constexpr float kFlagCompletionShare = 0.9f;

void SetSprite(const engine::Ref<engine::Transform>& point, const engine::SpritePtr& sprite) {
    auto* renderer = point->gameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer)
        return;
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(kPointSortingOrder);
}

void SetChildSortingOrder(engine::Transform& parent, int child, int order) {
    if (child >= parent.childCount())
        return;
    if (auto* sprite = parent.GetChild(child)->gameObject().GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSortingOrder(order);
    }
}

engine::AudioSource* SoundSource() {
    return GameAudio::instance ? GameAudio::instance->soundSource.get() : nullptr;
}

void MoveMainCamera(engine::Vector3 position, float seconds) {
    if (engine::Camera* camera = engine::Camera::main())
        engine::Tween::Move(camera->transform(), position, seconds);
}

void DisableCameraFocus() {
    if (CameraFocus::instance)
        CameraFocus::instance->SetEnabled(false);
}
}  // namespace

LevelManager::LevelManager() {
    RegisterMethod("SettingPoints", &LevelManager::SettingPoints);
    RegisterMethod("enableAudioSource", &LevelManager::enableAudioSource);
}

void LevelManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    SetCamera();
    if (lineRenderer)
        defaultLineWidth = lineRenderer->widthMultiplier();
}

void LevelManager::SetCamera() {
    engine::Camera* main = engine::Camera::main();
    if (canvas)
        canvas->SetWorldCamera(main);
    if (!paintController)
        return;
    for (const CardHolder& holder : paintController->cardHolders) {
        for (const auto& card : holder.cards) {
            if (card)
                card->MainCamera = main;
        }
    }
}

bool LevelManager::HasConsistentStrokes() const {
    const std::string level = "Level " + gameObject().name();
    if (strokes.empty() || markers.size() != strokes.size() || lines.size() != strokes.size()) {
        engine::Debug::LogError(level + " needs one marker and one line per stroke; it has " +
                                std::to_string(strokes.size()) + " strokes, " +
                                std::to_string(markers.size()) + " markers and " +
                                std::to_string(lines.size()) + " lines");
        return false;
    }
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (!strokes[i] || !markers[i] || !lines[i] || !lines[i]->Card) {
            engine::Debug::LogError(level + " misses the stroke, marker or line card of stroke " +
                                    std::to_string(i));
            return false;
        }
    }
    return true;
}

void LevelManager::Start() {
    if (!HasConsistentStrokes())
        return;
    SetStartAndEndPoints();
    SetAllItems();
    StartCoroutine(LineSetup());
    currentStrokeManager = strokes[currentStrokeIndex];
    currentMarker = markers[currentStrokeIndex];
    BeginStroke(*currentMarker);
    engine::Tween::Move(currentMarker->transform(), GetFirstPointOfStroke(), kFirstMarkerSeconds)
        .SetOwner(*this)
        .OnComplete([this] { MarkerArrived(); });
    Invoke("SettingPoints", kSettingPointsDelay);
    if (CameraFocus::instance && currentStrokeManager->beforeStroke) {
        CameraFocus::instance->isFocusing = true;
        CameraFocus::instance->SetFocusObject(currentStrokeManager->beforeStroke->transform());
    }
}

void LevelManager::SetStartAndEndPoints() {
    if (!startPoint)
        return;
    SetSprite(startPoint, crossSprite);
    if (endPoint)
        SetSprite(endPoint, dotSprite);
}

void LevelManager::SetAllItems() {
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
        SetChildSortingOrder(strokes[i]->transform(), 0, order);
        SetChildSortingOrder(strokes[i]->transform(), 1, order + 1);
    }
}

engine::Routine LevelManager::LineSetup() {
    co_await engine::WaitForSeconds{0.01f};
    engine::Debug::Log("Line Setup");
    for (const auto& line : lines) {
        ScratchCard& card = *line->Card;
        if (card.useGivenBrushScale) {
            line->EraseTextureScale = card.BrushScale;
        } else {
            card.BrushScale = kStrokeBrushScale;
        }
        card.FillInstantly();
        line->InputEnabled = false;
        if (line->SpriteCard) {
            if (auto* sprite = line->SpriteCard->GetComponent<engine::SpriteRenderer>()) {
                sprite->SetSortingOrder(kStrokeCardSortingOrder);
            }
        }
        engine::Debug::Log("11");
    }
    if (!lines.empty()) {
        lines[0]->Card->InputEnabled = true;
        engine::Debug::Log("11");
        for (int index : inputEnabledLines) {
            if (index < 0 || index >= static_cast<int>(lines.size())) {
                engine::Debug::LogError("Level " + gameObject().name() + " lists line " +
                                        std::to_string(index) + " as input-enabled but has " +
                                        std::to_string(lines.size()) + " lines");
                continue;
            }
            lines[index]->Card->InputEnabled = true;
        }
        engine::Debug::Log("11");
    }
    co_await engine::NextFrame{};
}

void LevelManager::BeginStroke(Marker& marker) {
    engine::Ref<StrokesManager> stroke = currentStrokeManager;
    marker.SetOnEndReachedDelegate([stroke](double percent) {
        if (stroke)
            stroke->OnComplete(percent);
    });
}

void LevelManager::MarkerArrived() {
    SetMarkerLine();
    if (currentMarker->pen)
        currentMarker->pen->isDrawable = true;
    currentMarker->isPercentChecking = true;
}

void LevelManager::SetMarkerLine() {
    lines[currentStrokeIndex]->Card->InputEnabled = true;
    if (currentStrokeIndex > 0)
        lines[currentStrokeIndex - 1]->gameObject().SetActive(false);
    SetLineWidth(currentMarker->lineWidth == -1.0f ? defaultLineWidth : currentMarker->lineWidth);
}

void LevelManager::SettingPoints() {
    currentStrokeManager->SetStartEndPoints();
    StartPointState(true);
}

void LevelManager::enableAudioSource() {
    if (engine::AudioSource* source = SoundSource())
        source->SetEnabled(true);
}

void LevelManager::NextStroke() {
    if (UIManager::instance)
        UIManager::instance->Vibrate(kStrokeVibrationMs);
    if (FlagScreen::current)
        FlagScreen::current->Vibrate(kStrokeVibrationMs);
    EndPointState(false);
    StartPointState(false);
    currentStrokeIndex += 1;
    if (compliment && endPoint) {
        compliment->transform().SetPosition(endPoint->position());
        compliment->SetActive(true);
    }
    if (GameAudio::instance)
        GameAudio::instance->PlayDone();
    lines[currentStrokeIndex - 1]->gameObject().SetActive(false);
    if (currentStrokeIndex < static_cast<int>(strokes.size())) {
        ChangeStroke();
        return;
    }
    ResetLineRenderer();
    StrokesCompleted();
    AdCaller::ispaint = true;
}

void LevelManager::ChangeStroke() {
    currentStrokeManager = strokes[currentStrokeIndex];
    StrokesManager& stroke = *currentStrokeManager;
    if (stroke.beforeStroke)
        stroke.beforeStroke->SetActive(true);
    stroke.SetMaskStatus(true);
    stroke.SetStartEndPoints();
    StartPointState(true);
    Marker& previous = *markers[currentStrokeIndex - 1];
    if (previous.splineFollower)
        previous.splineFollower->follow = false;
    if (previous.pen)
        previous.pen->isDrawable = false;
    ResetLineRenderer();
    if (CameraFocus::instance && stroke.beforeStroke) {
        CameraFocus::instance->SetFocusObject(stroke.beforeStroke->transform());
    }
    if (engine::AudioSource* source = SoundSource()) {
        source->Stop();
        source->SetEnabled(false);
    }
    engine::Ref<Marker> leaving = &previous;
    engine::Tween::Move(previous.transform(), farPos, kMarkerChangeSeconds)
        .SetOwner(*this)
        .OnComplete([this, leaving] {
            if (leaving)
                SwapToNextMarker(*leaving);
        });
}

void LevelManager::SwapToNextMarker(Marker& previous) {
    if (engine::AudioSource* source = SoundSource())
        source->Stop();
    previous.gameObject().SetActive(false);
    currentMarker = markers[currentStrokeIndex];
    currentMarker->gameObject().SetActive(true);
    engine::Tween::Move(currentMarker->transform(), GetFirstPointOfStroke(), kMarkerChangeSeconds)
        .SetOwner(*this)
        .OnComplete([this] {
            Invoke("enableAudioSource", kAudioBackDelay);
            MarkerArrived();
        });
    BeginStroke(*currentMarker);
}

void LevelManager::StrokesCompleted() {
    if (lineRenderer)
        lineRenderer->gameObject().SetActive(false);
    if (paintController)
        paintController->gameObject().SetActive(true);
    GetTooltipsForCards();
    Marker& last = *markers[currentStrokeIndex - 1];
    engine::Tween::Move(last.transform(), farPos, kLastMarkerOutSeconds).SetOwner(*this).OnComplete([this] {
        EndStrokes();
    });
    for (const auto& object : afterStrokesObjects) {
        if (!object)
            continue;
        object->SetActive(true);
        if (spriteCardsParent)
            object->transform().SetParent(&spriteCardsParent->transform());
    }
}

void LevelManager::GetTooltipsForCards() {
    if (!paintController)
        return;
    engine::Ref<engine::GameObject> tip = &markers[0]->gameObject();
    for (const CardHolder& holder : paintController->cardHolders) {
        for (const auto& card : holder.cards) {
            if (card && card->Card)
                card->Card->ToolTip = tip;
        }
    }
}

void LevelManager::EndStrokes() {
    markers[currentStrokeIndex - 1]->gameObject().SetActive(false);
    currentStrokeIndex = 0;
    PaintMarkerActive();
}

void LevelManager::PaintMarkerActive() {
    Static::isMarkerAllowed = false;
    DisableCameraFocus();
    MoveMainCamera({0.0f, 0.0f, kCameraDepth}, kCameraHomeSeconds);
    currentMarker = markers[0];
    Marker& marker = *currentMarker;
    marker.gameObject().SetActive(true);
    if (marker.pen)
        marker.pen->isDrawable = false;
    if (marker.splineFollower)
        marker.splineFollower->SetEnabled(false);
    if (marker.dragBound) {
        marker.dragBound->SetEnabled(true);
        if (paintController)
            marker.dragBound->boundingCollider = paintController->currentCardHolder.boundingCollider;
    }
}

void LevelManager::ResetLineRenderer() {
    if (lineRenderer)
        lineRenderer->SetPositionCount(0);
}

void LevelManager::Update() {
    if (!isApplyingColor || !paintController)
        return;
    if (!markers.empty() && markers[0])
        markers[0]->SetMarkerColor(paintController->color);
    paintController->ChangeColorOfSprite();
    isApplyingColor = false;
}

void LevelManager::LevelComplete() {
    engine::Debug::Log("Level Completed!!");
    DisableCameraFocus();
    if (isFlagGame) {
        PlayCompletion(kFlagCompletionCamera, endsize * kFlagCompletionShare);
        if (FlagScreen::current)
            FlagScreen::current->LevelComplete();
        return;
    }
    PlayCompletion({0.0f, campos, kCameraDepth}, endsize);
    if (UIManager::instance)
        UIManager::instance->LevelComplete();
}

void LevelManager::PlayCompletion(engine::Vector3 cameraPosition, float scale) {
    MoveMainCamera(cameraPosition, kCompletionCameraSeconds);
    if (!spriteCardsParent)
        return;
    engine::Tween::Scale(spriteCardsParent->transform(), engine::Vector3::one() * scale,
                         kCompletionScaleSeconds)
        .SetEase(engine::Ease::OutCubic);
}

void LevelManager::ChangeAllColors(engine::Color color) {
    if (!paintController)
        return;
    paintController->color = color;
    isApplyingColor = true;
}

void LevelManager::ColorChosen(engine::Color color) {
    if (!paintController)
        return;
    ChangeAllColors(color);
    paintController->SetCard();
    paintController->isChecking = true;
}

void LevelManager::SetLineWidth(float width) {
    if (lineRenderer)
        lineRenderer->SetWidthMultiplier(width);
}

engine::Vector3 LevelManager::GetFirstPointOfStroke() const {
    if (!currentStrokeManager || !currentStrokeManager->spline)
        return {};
    return currentStrokeManager->spline->GetPointPosition(0);
}

}  // namespace game
