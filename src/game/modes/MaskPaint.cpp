/*
 * Turns pointer movement into mask stamps taken from a pool. Each physics step measures the travel
 * since the last laying step; once it is long enough, either one stamp goes to the pointer or the
 * whole segment is filled. maskCounter grows with each stamp laid, and other classes compare it
 * with their thresholds until ResetPool sets it back to zero.
 */
#include "game/modes/MaskPaint.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Input.h"
#include "game/core/Static.h"
#include "game/modes/MaskSprite.h"

namespace game {

namespace {
constexpr int kUnthrottledFrameRate = 1000;
}

void MaskPaint::Start() {
    engine::Application::SetTargetFrameRate(kUnthrottledFrameRate);
}

void MaskPaint::FixedUpdate() {
    if (!pointer)
        return;
    // The marker permission applies to segment filling alone; with useNewMask, only an unset
    // pointer holds stamping back.
    if (!useNewMask && !Static::isMarkerAllowed)
        return;
    pointPos = engine::Vector2(pointer->position());
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButton(0)) {
        const bool tooShort = engine::Vector2::Distance(lastPos, pointPos) < maskDistance;
        // Returning here keeps lastPos, so slow movement adds up over several steps until it
        // reaches maskDistance.
        if (tooShort || maskCounter >= static_cast<int>(maskPool.size()))
            return;
        if (useNewMask) {
            SpawnMask2();
        } else {
            GetSpawnCount();
            SpawnMask();
        }
    }
    // This also runs while nothing is pressed, so a new press measures from where the pointer was
    // and draws no line from the previous stroke.
    lastPos = pointPos;
}

void MaskPaint::GetSpawnCount() {
    // Halves round to even, so a segment of exactly 2.5 spacings lays 2 stamps.
    const int n =
        static_cast<int>(std::nearbyint(engine::Vector2::Distance(lastPos, pointPos) / lineDiviser));
    // The points leave out lastPos, stamped by the step before, and end on pointPos. A travel of
    // 1.0 with a spacing of 0.2 gives n = 5, at 1/5, 2/5 and so on up to 5/5 of the way.
    points.clear();
    for (int i = 0; i < n; ++i) {
        points.push_back(lastPos +
                         (pointPos - lastPos) * (static_cast<float>(i + 1) / static_cast<float>(n)));
    }
    // A segment that rounds to zero still lays one stamp. SpawnMask puts it at pointPos and does
    // not read the empty points list.
    countToSpawn = n == 0 ? 1 : n;
}

void MaskPaint::Lay(engine::GameObject& stamp, engine::Vector2 position) {
    stamp.transform().SetPosition(engine::Vector3(position));
    stamp.SetActive(true);
    maskCounter += 1;
}

void MaskPaint::SpawnMask() {
    if (countToSpawn == 1) {
        for (const auto& stamp : maskPool) {
            if (stamp && !stamp->activeInHierarchy()) {
                Lay(*stamp, pointPos);
                return;
            }
        }
        return;
    }
    // laid indexes points and advances only when a free stamp is used. If the pool runs out first,
    // the rest of the segment stays unstamped.
    int laid = 0;
    for (const auto& stamp : maskPool) {
        if (!stamp || stamp->activeInHierarchy())
            continue;
        Lay(*stamp, points[static_cast<std::size_t>(laid)]);
        if (++laid == countToSpawn) {
            countToSpawn = 1;
            return;
        }
    }
}

void MaskPaint::SpawnMask2() {
    if (maskCounter >= static_cast<int>(maskPool.size()))
        return;
    // maskCounter doubles as the index of the next stamp, so the pool is used in order.
    if (const auto& stamp = maskPool[static_cast<std::size_t>(maskCounter)])
        Lay(*stamp, pointPos);
}

void MaskPaint::ResetPool() {
    for (const auto& stamp : maskPool) {
        if (!stamp)
            continue;
        // The stamp's own values are reset before it is switched off, ready for its next use.
        if (auto* sprite = stamp->GetComponent<MaskSprite>())
            sprite->ResetValues();
        stamp->SetActive(false);
    }
    maskCounter = 0;
}

}  // namespace game
