/*
 * Builds the draw list afresh on each call by searching the world for renderers and root canvases.
 * World items and overlay canvases are sorted in separate lists and then joined, so an overlay
 * comes after the world whatever its sorting layer. Masks are kept out of the list and fetched
 * through their own query.
 */
#include "engine/RenderQueue.h"

#include <algorithm>
#include <tuple>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/SpriteMask.h"
#include "engine/World.h"

namespace engine {

namespace {

std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        if (canvas->enabled() && canvas->isRootCanvas())
            roots.push_back(canvas);
    }
    return roots;
}

// Tuples compare from left to right, so depth decides only when layer and order are equal.
// Negating z puts farther items first: z 10 gives -10, which sorts before the -2 of z 2.
std::tuple<int, int, float> SortKey(const RenderItem& item) {
    if (item.canvas) {
        return {item.canvas->sortingLayerID(), item.canvas->sortingOrder(),
                -item.canvas->transform().position().z};
    }
    return {item.renderer->sortingLayerID(), item.renderer->sortingOrder(),
            -item.renderer->transform().position().z};
}

}  // namespace

std::vector<RenderItem> RenderQueue::Collect() {
    std::vector<RenderItem> world;
    for (Renderer* renderer : FindObjectsOfType<Renderer>()) {
        if (renderer->enabled() && renderer->kind() != Renderer::Kind::Mask)
            world.push_back({renderer, nullptr});
    }
    std::vector<RenderItem> overlays;
    for (Canvas* canvas : RootCanvases()) {
        canvas->Layout();
        (canvas->isOverlay() ? overlays : world).push_back({nullptr, canvas});
    }
    // The sort has to be stable so that items with equal keys keep the order in which they were
    // collected, renderers before canvases.
    std::stable_sort(world.begin(), world.end(),
                     [](const RenderItem& a, const RenderItem& b) { return SortKey(a) < SortKey(b); });
    std::stable_sort(overlays.begin(), overlays.end(), [](const RenderItem& a, const RenderItem& b) {
        return a.canvas->sortingOrder() < b.canvas->sortingOrder();
    });
    world.insert(world.end(), overlays.begin(), overlays.end());
    return world;
}

// Goes through Collect, so a call also lays out the root canvases and pays for the full sort.
std::vector<Canvas*> RenderQueue::Canvases() {
    std::vector<Canvas*> canvases;
    for (const RenderItem& item : Collect()) {
        if (item.canvas)
            canvases.push_back(item.canvas);
    }
    return canvases;
}

std::vector<SpriteMask*> RenderQueue::Masks() {
    std::vector<SpriteMask*> masks;
    for (SpriteMask* mask : FindObjectsOfType<SpriteMask>()) {
        if (mask->enabled())
            masks.push_back(mask);
    }
    return masks;
}

}  // namespace engine
