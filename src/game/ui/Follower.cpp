/*
 * Drives an object along its routes with one coroutine per route. Update starts a run when
 * routeAllowed is set, the coroutine clears that flag, and FinishRoute either sets it again for
 * the next route or ends the round. Ending the round puts the object back and schedules Start by
 * name, which opens the gate again.
 */
#include "game/ui/Follower.h"

#include <cmath>
#include <string>

#include "engine/Collider2D.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "game/core/LogLines.h"

namespace game {

using engine::Vector2;

namespace {

constexpr int kControlPoints = 4;

Vector2 Bezier(const Vector2 (&p)[kControlPoints], float t) {
    float u = 1.0f - t;
    // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return p[0] * (u * u * u) + p[1] * (3.0f * u * u * t) + p[2] * (3.0f * u * t * t) + p[3] * (t * t * t);
}

}  // namespace

Follower::Follower() {
    // Invoke finds the method by this name, so the string must match the one in RoutesEnded.
    RegisterMethod("Start", &Follower::Start);
}

void Follower::Start() {
    engine::Vector3 position = transform().position();
    startPosition = {position.x, position.y};
    routeToGo = 0;
    tParam = 0.0f;
    routeAllowed = true;
}

void Follower::Update() {
    if (!routeAllowed || routes.empty())
        return;
    if (isFish)
        SetFishCollider(true);
    StartCoroutine(GoByTheRoute(routeToGo));
}

engine::Routine Follower::GoByTheRoute(int routeNumber) {
    // Keeps Update from starting a second run while this one is moving the object.
    routeAllowed = false;
    const engine::Ref<engine::Transform>& route = routes[static_cast<std::size_t>(routeNumber)];
    if (!route || route->childCount() < kControlPoints) {
        engine::Debug::LogError("Follower on '" + gameObject().name() + "': route " +
                                std::to_string(routeNumber) + " needs four control points as children");
        // An unusable route counts as finished, so the remaining routes still get their turn.
        FinishRoute();
        co_return;
    }
    // The points are copied once, so moving the route during a run does not bend the current
    // curve.
    Vector2 p[kControlPoints];
    for (int i = 0; i < kControlPoints; ++i) {
        engine::Vector3 world = route->GetChild(i)->position();
        p[i] = {world.x, world.y};
    }
    while (tParam < 1.0f) {
        tParam += engine::Time::deltaTime() * speedModifier;
        objectPosition = Bezier(p, tParam);
        // Has to come before the move, because the heading is measured from the present position
        // to the next one.
        if (isFish)
            FaceTowards(objectPosition);
        transform().SetPosition({objectPosition.x, objectPosition.y, 0.0f});
        co_await engine::WaitForEndOfFrame{};
    }
    FinishRoute();
}

void Follower::FinishRoute() {
    ++routeToGo;
    tParam = 0.0f;
    // With two routes, finishing route 0 gives 1 and carries on; finishing route 1 gives 2 and
    // ends the round.
    if (routeToGo > static_cast<int>(routes.size()) - 1) {
        routeToGo = 0;
        RoutesEnded();
    } else {
        routeAllowed = true;
    }
}

void Follower::FaceTowards(Vector2 next) {
    engine::Vector3 here = transform().position();
    Vector2 step = next - Vector2{here.x, here.y};
    float length = step.magnitude();
    // A step too short to have a direction becomes zero, which leaves the angle at 0 and avoids
    // dividing by zero.
    Vector2 direction = length > 1e-5f ? step / length : Vector2{};
    const Vector2 up{0.0f, 1.0f};
    float lengths = direction.magnitude() * up.magnitude();
    float angle = 0.0f;
    if (lengths >= 1e-15f) {
        float cosine = engine::Mathf::Clamp(Vector2::Dot(direction, up) / lengths, -1.0f, 1.0f);
        angle = std::acos(cosine) * 57.29578f;
    }
    engine::Vector3 euler = transform().eulerAngles();
    transform().SetEulerAngles({euler.x, euler.y, angle});
}

void Follower::RoutesEnded() {
    engine::Debug::Log(LogLines::RoutesEnded);
    routeAllowed = false;
    StopAllCoroutines();
    // Must happen before the delayed Start, which records wherever the object then stands as its
    // start position.
    PlaceAtStart();
    if (isFish)
        SetFishCollider(false);
    Invoke("Start", restartTime);
}

void Follower::OnDisable() {
    // Drops a pending restart, which would otherwise set routeAllowed again.
    CancelInvoke();
    routeAllowed = false;
    StopAllCoroutines();
    PlaceAtStart();
}

void Follower::PlaceAtStart() {
    transform().SetPosition({startPosition.x, startPosition.y, 0.0f});
}

void Follower::SetFishCollider(bool enabled) {
    if (auto* collider = GetComponentInChildren<engine::Collider2D>(true))
        collider->SetEnabled(enabled);
}

}  // namespace game
