/*
 * Checks the rule that one component of a kind holds a static slot. The first to wake claims it, a
 * later one is refused and gone after the next step, and once the holder is destroyed the slot is
 * free for a newcomer.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/SingleInstance.h"
#include "engine/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class Solo : public Behaviour {
  public:
    static inline Ref<Solo> instance;
    bool setUp = false;
    void Awake() override {
        if (!ClaimSingleInstance(instance, *this))
            return;
        setUp = true;
    }
};

struct SingleInstanceTest : ::testing::Test {
    // The slot is static and outlives the test's world, so it is emptied here.
    void TearDown() override { Solo::instance.Reset(); }
    testsupport::TestWorld tw;
};

TEST_F(SingleInstanceTest, SecondComesAndGoesWhileTheFirstLivesThenAThirdTakesOver) {
    Solo& first = GameObject::Create("first").AddComponent<Solo>();
    Solo& second = GameObject::Create("second").AddComponent<Solo>();
    EXPECT_EQ(Solo::instance.get(), &first);
    EXPECT_TRUE(first.setUp);
    EXPECT_FALSE(second.setUp);
    // Watches the refused object, which still exists until the step below.
    Ref<Solo> secondRef = second;
    tw.world.Step(0.02f);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(FindObjectsOfType<Solo>().size(), 1u);

    Destroy(first.gameObject());
    tw.world.Step(0.02f);
    EXPECT_FALSE(Solo::instance);
    Solo& third = GameObject::Create("third").AddComponent<Solo>();
    EXPECT_EQ(Solo::instance.get(), &third);
    EXPECT_TRUE(third.setUp);
}

}  // namespace
