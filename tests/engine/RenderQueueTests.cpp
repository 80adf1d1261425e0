/*
 * Fills a world with sprites and canvases in scrambled order and checks the sequence in which the
 * render queue returns them. Sorting layer decides first, then order, then depth with the larger z
 * drawn earlier; overlay canvases follow the whole world part, by their own order.
 */
#include <gtest/gtest.h>

#include "engine/RenderQueue.h"
#include "engine/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

TEST_F(UITest, RenderQueueOrdersWorldByLayerOrderAndDepthThenOverlays) {
    auto sprite = [](const char* name, int layer, int order, float z) -> SpriteRenderer& {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition({0.0f, 0.0f, z});
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSortingLayerID(layer);
        renderer.SetSortingOrder(order);
        return renderer;
    };
    MakeCanvas("overlay high", 9);
    MakeCanvas("overlay low", -3);
    sprite("top", 1, 0, 0.0f);
    sprite("near", 0, 2, -1.0f);
    sprite("far", 0, 2, 1.0f);
    sprite("first", 0, -5, 0.0f);
    Canvas& world = MakeCanvas("world", 1);
    // Leaves the overlay group and sorts among the sprites: order 1 puts it between -5 and 2.
    world.SetRenderMode(Canvas::RenderMode::WorldSpace);
    // Disabled, so the expected list lacks it.
    sprite("hidden", 0, 0, 0.0f).SetEnabled(false);

    std::vector<std::string> order;
    for (const RenderItem& item : RenderQueue::Collect()) {
        order.push_back(item.canvas ? item.canvas->gameObject().name() : item.renderer->gameObject().name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "world", "far", "near", "top", "overlay low",
                                               "overlay high"}));
}

}  // namespace
