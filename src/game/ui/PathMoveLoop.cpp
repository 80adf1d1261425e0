/*
 * Each frame adds speed times delta time to current and places the object between two points,
 * measured from the segment's start. Reaching the end point moves the index pair on.
 */
#include "game/ui/PathMoveLoop.h"

#include <algorithm>

#include "engine/Mathf.h"
#include "engine/Time.h"

namespace game {

void PathMoveLoop::OnEnable() {
    if (!usePointsDirectly && !locationTransforms.empty()) {
        points.clear();
        for (const auto& location : locationTransforms) {
            if (location)
                points.push_back(location->position());
        }
    }
    startMove = true;
    currentIndex = 0;
    nextIndex = 1;
}

void PathMoveLoop::Update() {
    if (!startMove || !objectToMove || points.empty())
        return;
    const int last = static_cast<int>(points.size()) - 1;
    current += speed * engine::Time::deltaTime();
    // The list may have shrunk since the last frame. With a single point both indexes become 0 and
    // the object stays there.
    nextIndex = std::clamp(nextIndex, 0, last);
    currentIndex = std::clamp(currentIndex, 0, last);
    const engine::Vector3 from = points[static_cast<std::size_t>(currentIndex)];
    const engine::Vector3 to = points[static_cast<std::size_t>(nextIndex)];
    objectToMove->SetPosition(movement == Movement::MoveTowards
                                  ? engine::Vector3::MoveTowards(from, to, current)
                                  : engine::Vector3::Slerp(from, to, engine::Mathf::Clamp01(current)));
    if (objectToMove->position() == to) {
        // With three points the pairs run 0-1, 1-2, 2-0 and then 0-1 again; each segment starts
        // from zero progress.
        current = 0.0f;
        currentIndex = nextIndex;
        nextIndex = nextIndex < last ? nextIndex + 1 : 0;
    }
}

}  // namespace game
