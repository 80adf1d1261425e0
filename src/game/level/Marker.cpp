/*
 * Runs the drawing tool's appearance and its progress check. Awake gathers the skins under pivot,
 * and Start then shows the stored one. CheckPercent runs each frame while armed and, once the path
 * share passes kEndPointShare, hides the stroke's start point and shows its end point. Each fixed
 * step tilts the tool first and then plays a requested press or lift, so on a lift nibMid replaces
 * the nib that the tilt has just picked.
 */
#include "game/level/Marker.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Debug.h"
#include "engine/Mathf.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneManager.h"
#include "engine/SplineFollower.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "game/core/Preferences.h"
#include "game/core/SceneNames.h"
#include "game/core/Static.h"
#include "game/level/BoundingDragPositionType.h"
#include "game/level/LevelManager.h"

namespace game {

namespace {
// Skins above this index draw their own tip.
constexpr int kLastSkinWithNib = 5;
// Past this share of the path the end point shows.
constexpr float kEndPointShare = 0.2f;
constexpr float kUprightAngle = -10.0f;
constexpr float kExtraTiltAngle = -70.0f;
constexpr float kTiltRate = 5.0f;
constexpr float kPressSeconds = 0.05f;
const engine::Vector3 kLiftedPivot{0.2f, -0.2f, 0.0f};
}  // namespace

void Marker::Awake() {
    self = &transform();
    mainCamera = engine::Camera::main();
    markers.clear();
    if (!pivot)
        return;
    // Child 0 is not a skin, so skin i sits at child i + 1: six children give skins 0 to 4.
    for (int i = 1; i < pivot->childCount(); ++i)
        markers.emplace_back(&pivot->GetChild(i)->gameObject());
}

void Marker::Start() {
    SetMarker(StoredSkin());
}

int Marker::StoredSkin() const {
    const int stored = Preferences::MarkerSelectedIndex();
    // With four skins a stored 4 is out of range and falls back to 0. A marker without skins
    // returns the stored value unchecked, as SetMarker still uses it to decide on the nib.
    if (markers.empty() || (stored >= 0 && stored < static_cast<int>(markers.size())))
        return stored;
    engine::Debug::LogWarning("Stored marker skin " + std::to_string(stored) + " is not in the shop; " +
                              gameObject().name() + " wears the default skin");
    return 0;
}

void Marker::SetMarker(int index) {
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (markers[i])
            markers[i]->SetActive(static_cast<int>(i) == index);
    }
    if (!nibSprite)
        return;
    // Index 5 still shows the nib and 6 hides it; the default skin loses it in the magic scene
    // only.
    const bool magicPlain =
        index == 0 && engine::SceneManager::GetActiveScene().name == SceneNames::GameMagic;
    nibSprite->gameObject().SetActive(index <= kLastSkinWithNib && !magicPlain);
}

void Marker::SetMarkerColor(engine::Color color) {
    if (nibSprite)
        nibSprite->SetColor(color);
    for (const auto& sprite : markerSprites) {
        if (sprite)
            sprite->SetColor(color);
    }
    if (particle)
        particle->main.startColor = color;
}

void Marker::SetOnEndReachedDelegate(std::function<void(double)> action) {
    if (splineFollower)
        splineFollower->onEndReached.Add(std::move(action));
}

void Marker::SetBoundCollider(engine::GameObject& object) {
    if (dragBound)
        dragBound->boundingCollider = object.GetComponent<engine::Collider2D>();
}

void Marker::Update() {
    CheckPercent();
}

void Marker::CheckPercent() {
    if (!splineFollower || !isPercentChecking)
        return;
    percent = static_cast<float>(splineFollower->percent());
    if (percent <= kEndPointShare)
        return;
    // Disarmed before the controller is looked up, so the swap is tried once per arming even when
    // there is no controller.
    isPercentChecking = false;
    StrokeController* controller = Static::IsMaskLevel()
                                       ? StrokeController::maskMode.get()
                                       : static_cast<StrokeController*>(LevelManager::instance.get());
    if (!controller)
        return;
    controller->StartPointState(false);
    controller->EndPointState(true);
}

void Marker::FixedUpdate() {
    TiltUpdate();
    PressUpdate();
}

void Marker::TiltUpdate() {
    if (!mainCamera)
        return;
    const float x = mainCamera->WorldToViewportPoint(self->position()).x;
    float angle = kUprightAngle;
    if (x <= 0.5f) {
        SetNib(nibRight);
    } else {
        // The tilt grows from the middle of the screen to 0.9 of its width: x = 0.7 gives t = 0.5
        // and an angle of -45, and from 0.9 on it stays at -80.
        const float t = engine::Mathf::Clamp01((x - 0.5f) / 0.4f);
        angle = kUprightAngle + kExtraTiltAngle * t;
        SetNib(nibLeft);
    }
    const engine::Quaternion target = engine::Quaternion::Euler(0.0f, 0.0f, angle);
    // Each step turns by a share of the angle still left, a tenth for a step of 0.02 s, so the
    // tilt eases in.
    self->SetRotation(
        engine::Quaternion::Slerp(self->rotation(), target, kTiltRate * engine::Time::deltaTime()));
}

void Marker::PressUpdate() {
    if (!pivot)
        return;
    // When both requests are set, the press plays now and the lift stays pending for the next
    // fixed step, so a very short tap loses neither.
    if (isPressDown) {
        isPressDown = false;
        engine::Tween::LocalMove(*pivot, engine::Vector3::zero(), kPressSeconds);
    } else if (isPressUp) {
        isPressUp = false;
        engine::Tween::LocalMove(*pivot, kLiftedPivot, kPressSeconds);
        SetNib(nibMid);
    }
}

void Marker::SetNib(const engine::SpritePtr& sprite) {
    if (noNibChange || !nibSprite)
        return;
    nibSprite->SetSprite(sprite);
}

}  // namespace game
