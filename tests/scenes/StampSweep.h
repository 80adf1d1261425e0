#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/Bounds.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SpriteMask.h"
#include "game/modes/MaskPaint.h"
#include "game/modes/MaskSprite.h"
#include "support/TestWorld.h"

namespace testsupport {

// The share of the points of `box` that `counts` (sampled on a fine grid) covered by the laid stamps
// once they have grown.
inline float StampCoverage(const game::MaskPaint& stamps, const engine::Bounds& box,
                           const std::function<bool(engine::Vector2)>& counts) {
    std::vector<const engine::SpriteMask*> masks;
    for (const auto& stamp : stamps.maskPool) {
        if (!stamp->activeSelf())
            continue;
        auto* grow = stamp->GetComponent<game::MaskSprite>();
        grow->mask->SetLocalScale(engine::Vector3::one() * grow->final);
        masks.push_back(grow->mask->gameObject().GetComponent<engine::SpriteMask>());
    }
    int inside = 0;
    int covered = 0;
    for (float y = box.min().y; y <= box.max().y; y += 0.04f) {
        for (float x = box.min().x; x <= box.max().x; x += 0.04f) {
            if (!counts({x, y}))
                continue;
            ++inside;
            if (std::any_of(masks.begin(), masks.end(), [&](const engine::SpriteMask* m) {
                    return m->Covers({x, y, 0.0f});
                }))
                ++covered;
        }
    }
    return inside == 0 ? 1.0f : static_cast<float>(covered) / static_cast<float>(inside);
}

// Strokes over the area in lanes `lane` apart, starting `offset` lanes in, along x or along y, with
// points `step` apart: each lane is cut where it leaves the area, as a player lifts the finger there.
inline std::vector<std::vector<engine::Vector2>> StampLanes(const engine::Collider2D& area, float lane,
                                                            float offset, bool alongX, float step) {
    const engine::Bounds box = area.bounds();
    const float length = alongX ? box.size().x : box.size().y;
    const float width = alongX ? box.size().y : box.size().x;
    std::vector<std::vector<engine::Vector2>> strokes;
    bool forward = true;
    for (float side = std::fmod(offset, 1.0f) * lane; side <= width; side += lane, forward = !forward) {
        strokes.emplace_back();
        for (float t = 0.0f; t <= length; t += step) {
            const float along = forward ? t : length - t;
            const engine::Vector2 p = alongX ? engine::Vector2(box.min().x + along, box.min().y + side)
                                             : engine::Vector2(box.min().x + side, box.min().y + along);
            if (area.OverlapPoint(p)) {
                strokes.back().push_back(p);
            } else if (!strokes.back().empty()) {
                strokes.emplace_back();
            }
        }
    }
    std::erase_if(strokes, [](const std::vector<engine::Vector2>& stroke) { return stroke.empty(); });
    return strokes;
}

// The stamp painter's pointer, made for a test's drags.
inline engine::Transform& StampPointer(game::MaskPaint& stamps) {
    engine::Transform& pointer = engine::GameObject::Create("Pointer").transform();
    stamps.pointer = &pointer;
    return pointer;
}

// The pointer following a finger held down along `path`, lifted early once `done`.
inline void StampDrag(TestWorld& tw, engine::Transform& pointer, const std::vector<engine::Vector2>& path,
                      const std::function<bool()>& done) {
    pointer.SetPosition(engine::Vector3(path.front()));
    tw.Frames(1, 0.02f);
    engine::Input::QueuePointer({engine::PointerAction::Press, {5.0f, 5.0f}});
    for (engine::Vector2 p : path) {
        pointer.SetPosition(engine::Vector3(p));
        tw.Frames(1, 0.02f);
        if (done())
            break;
    }
    engine::Input::QueuePointer({engine::PointerAction::Release, {5.0f, 5.0f}});
    tw.Frames(1, 0.02f);
}

// Lays stamps as a careful player would: strokes over the area in lanes a little narrower than a
// stamp, across and then along, each pass a little offset, until `count` stamps are down (or after
// eight passes, far beyond what any count needs). Lanes and steps follow the pool's world scale, as a
// level scales its picture, stamps included, to fit the screen.
inline void SweepUntil(TestWorld& tw, game::MaskPaint& stamps, const engine::Collider2D& area, int count) {
    engine::Transform& pointer = StampPointer(stamps);
    auto* grow = stamps.maskPool[0]->GetComponent<game::MaskSprite>();
    const float scale = stamps.maskPool[0]->transform().lossyScale().x;
    const float lane = grow->mask->gameObject().GetComponent<engine::SpriteMask>()->sprite()->size().y *
                       grow->final * scale * 0.7f;
    const auto done = [&] { return stamps.maskCounter >= count; };
    for (int pass = 0; pass < 8 && !done(); ++pass) {
        for (const auto& stroke : StampLanes(area, lane, 0.5f + pass / 8.0f, pass % 2 == 0, 0.08f * scale)) {
            if (done())
                break;
            StampDrag(tw, pointer, stroke, done);
        }
    }
}

inline void SweepToCheckCount(TestWorld& tw, game::MaskPaint& stamps, const engine::Collider2D& area,
                              int checkCount) {
    stamps.ResetPool();
    SweepUntil(tw, stamps, area, checkCount);
}

}  // namespace testsupport
