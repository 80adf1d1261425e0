/*
 * Switches a Compliment object on repeatedly and records the sprite its renderer shows, to check
 * both the spread of the choice and its source. Sprites are told apart by address, which works
 * because the component's list keeps all three alive.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "DecorationFixture.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "game/ui/Compliment.h"

namespace game {
namespace {

using namespace decorationtest;

// A praise object choosing among three sprites for the renderer it shows.
struct ComplimentTest : DecorationTest {
    // Both reference members are initialised before this body runs, so it can wire them together.
    ComplimentTest() {
        compliment.compliment = &renderer.transform();
        for (int i = 0; i < 3; ++i)
            compliment.complimentSprites.push_back(std::make_shared<engine::Sprite>());
    }
    Compliment& compliment = Make<Compliment>();
    engine::SpriteRenderer& renderer = GameObject::Create("Word").AddComponent<engine::SpriteRenderer>();
};

TEST_F(ComplimentTest, ShowsARandomSpriteFromItsListAndResetFuncHidesIt) {
    std::set<const engine::Sprite*> shown;
    // With even odds, 60 draws miss one of the three sprites less than once in a billion runs.
    for (int i = 0; i < 60; ++i) {
        compliment.gameObject().SetActive(true);
        shown.insert(renderer.sprite().get());
        EXPECT_TRUE(compliment.SendMessage("ResetFunc")) << "reachable from an animation event";
        EXPECT_FALSE(compliment.gameObject().activeSelf());
    }
    EXPECT_EQ(shown.size(), 3u) << "every sprite can come up";
    EXPECT_FALSE(shown.count(nullptr));
}

// Headless runs seed the engine's source so that they repeat; the praise picture must come from it.
TEST_F(ComplimentTest, PicksThroughTheSeededEngineSource) {
    auto picks = [&] {
        // Seeding inside the lambda starts both runs from the same state.
        engine::Random::InitState(20261223);
        std::vector<const engine::Sprite*> shown;
        for (int i = 0; i < 40; ++i) {
            compliment.gameObject().SetActive(true);
            shown.push_back(renderer.sprite().get());
            compliment.gameObject().SetActive(false);
        }
        return shown;
    };
    EXPECT_EQ(picks(), picks());
}

}  // namespace
}  // namespace game
