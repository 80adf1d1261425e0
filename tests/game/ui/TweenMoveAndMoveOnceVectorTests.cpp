/*
 * Runs two kinds of move side by side and checks where they end and that each completes once. The
 * first goes to the position of another object, while the second treats its target as an offset
 * from where it starts.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "game/ui/TweenMove.h"
#include "game/ui/TweenMoveOnceVector.h"

namespace game {
namespace {

using namespace decorationtest;

TEST_F(DecorationTest, MoveTweensReachTheirTargetsAndRaiseCompleteEvent) {
    GameObject& goal = GameObject::Create("Goal");
    goal.transform().SetLocalPosition({4, 1, 0});
    auto& move = Make<TweenMove>();
    move.target = &goal.transform();
    move.duration = 0.5f;
    auto& vector = Make<TweenMoveOnceVector>();
    vector.transform().SetLocalPosition({1, 1, 0});
    vector.target = {2, -1, 0};
    vector.duration = 0.5f;
    vector.initialDelay = 0.2f;
    int completed = 0;
    move.CompleteEvent.Add([&] { ++completed; });
    vector.CompleteEvent.Add([&] { ++completed; });
    move.gameObject().SetActive(true);
    vector.gameObject().SetActive(true);
    test.Seconds(1.0f);
    ExpectNear(move.transform().localPosition(), {4, 1, 0});
    // Start (1, 1, 0) plus offset (2, -1, 0) gives (3, 0, 0). With its delay this move ends at 0.7
    // s, inside the one second that was run.
    ExpectNear(vector.transform().localPosition(), {3, 0, 0});
    EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace game
