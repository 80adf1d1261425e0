/*
 * Holds a pointer over two colliders in turn and counts the clicks that a ClickOnPointer raises,
 * which depend on the tag of the collider under it.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "engine/BoxCollider2D.h"
#include "game/ui/ClickOnPointer.h"

namespace game {
namespace {

using namespace decorationtest;

TEST_F(CameraDecorationTest, ClickOnPointerFiresEveryHeldFrameOverTheStartingCollider) {
    auto& click = Make<ClickOnPointer>();
    click.gameObject().SetActive(true);
    GameObject& start = GameObject::Create("Start");
    start.SetTag("StartingCollider");
    start.AddComponent<engine::BoxCollider2D>().SetSize({1, 1});
    GameObject& other = GameObject::Create("Other");
    other.transform().SetPosition({3, 0, 0});
    other.AddComponent<engine::BoxCollider2D>().SetSize({1, 1});
    int clicks = 0;
    click.OnClick.Add([&] { ++clicks; });
    engine::Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    // A single press is queued for three frames, so a count of three means that holding counts,
    // not just the press.
    engine::Input::QueuePointer({engine::PointerAction::Press, {centre.x, centre.y}});
    test.Frames(3);
    EXPECT_EQ(clicks, 3);
    engine::Vector3 aside = camera->WorldToScreenPoint({3, 0, 0});
    // The pointer is still down here, so only the missing tag can stop the count.
    engine::Input::QueuePointer({engine::PointerAction::Move, {aside.x, aside.y}});
    test.Frames(2);
    EXPECT_EQ(clicks, 3) << "other tags do not count";
    engine::Input::QueuePointer({engine::PointerAction::Release, {aside.x, aside.y}});
    test.Frames(1);
}

}  // namespace
}  // namespace game
