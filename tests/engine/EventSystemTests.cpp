/*
 * Queues pointer events at screen points, runs frames and checks which button is clicked and what
 * the world may see of the press. Buttons add their names to the shared clicks list, and their
 * positions are offsets from the screen centre at (540, 960). A queued event takes effect when a
 * frame runs, so each check follows a call to Frames or Tap.
 */
#include <gtest/gtest.h>

#include "engine/EventSystem.h"
#include "engine/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

TEST_F(UITest, TopmostRaycastTargetTakesTheClick) {
    Canvas& back = MakeCanvas("Back", 0);
    Canvas& front = MakeCanvas("Front", 5);
    MakeButton(back, "under", {0.0f, 0.0f}, {400.0f, 400.0f});
    // Across the screen, under covers x from 340 to 740, over from 540 to 740 and later sibling
    // from 290 to 490; under alone reaches up to y 1160.
    Button& over = MakeButton(front, "over", {100.0f, 0.0f}, {200.0f, 200.0f});
    MakeButton(back, "later sibling", {-150.0f, 0.0f}, {200.0f, 200.0f});

    Tap({640.0f, 960.0f});   // only the front canvas's button
    Tap({340.0f, 960.0f});   // both back buttons: the later sibling draws on top
    Tap({500.0f, 1130.0f});  // only the first back button
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "later sibling", "under"}));

    clicks.clear();
    over.SetInteractable(false);
    Tap({640.0f, 960.0f});  // a disabled button still covers what lies under it
    over.gameObject().SetActive(false);
    Tap({640.0f, 960.0f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"under"}));
}

TEST_F(UITest, ClickNeedsPressAndReleaseOverTheSameButton) {
    Canvas& canvas = MakeCanvas("Canvas");
    Button& left = MakeButton(canvas, "left", {-200.0f, 0.0f}, {200.0f, 200.0f});
    MakeButton(canvas, "right", {200.0f, 0.0f}, {200.0f, 200.0f});
    Input::QueuePointer({PointerAction::Press, {340.0f, 960.0f}});
    tw.Frames(1);
    EXPECT_TRUE(left.isPressed());
    EXPECT_EQ(left.targetGraphic()->drawColor(), left.colors().pressedColor);
    // Slides from the left button's middle at x 340 to the right one's at 740, so neither button
    // gets both the press and the release.
    Input::QueuePointer({PointerAction::Move, {740.0f, 960.0f}});
    Input::QueuePointer({PointerAction::Release, {740.0f, 960.0f}});
    tw.Frames(2);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(left.isPressed());
    EXPECT_EQ(left.targetGraphic()->drawColor(), Color::white());
}

TEST_F(UITest, NonButtonPanelBlocksAndReportsPointerOverInterface) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "button", {0.0f, 0.0f}, {200.0f, 200.0f});
    // Added after the button under the same canvas, so it draws over it and takes the tap while it
    // is a raycast target.
    GameObject& panel = GameObject::Create<RectTransform>("Panel", &canvas.transform());
    static_cast<RectTransform&>(panel.transform()).SetSizeDelta({600.0f, 600.0f});
    Image& shade = panel.AddComponent<Image>();
    Tap({540.0f, 960.0f});
    EXPECT_TRUE(clicks.empty());
    shade.SetRaycastTarget(false);
    Tap({540.0f, 960.0f});
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});

    Input::QueuePointer({PointerAction::Press, {540.0f, 960.0f}});
    tw.Frames(1);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Input::QueuePointer({PointerAction::Move, {10.0f, 10.0f}});
    tw.Frames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(UITest, APressOnTheInterfaceIsHiddenFromTheWorldUntilTheNextPress) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "button", {0.0f, 0.0f}, {200.0f, 200.0f});
    struct Reads {
        bool down, held, up;
    };
    const auto read = [] {
        return Reads{Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
    };
    Input::QueuePointer({PointerAction::Press, {540.0f, 960.0f}});
    tw.Frames(1);
    EXPECT_FALSE(read().down);
    Input::QueuePointer({PointerAction::Move, {10.0f, 10.0f}});
    tw.Frames(1);
    EXPECT_FALSE(read().held) << "sliding off the button does not hand the press to the world";
    // Letting go over the button again still counts as a click, even though the pointer left it
    // while held.
    Input::QueuePointer({PointerAction::Release, {540.0f, 960.0f}});
    tw.Frames(1);
    EXPECT_FALSE(read().up);
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});

    // (10, 10) lies outside the button, so this new press is the world's from start to end.
    Input::QueuePointer({PointerAction::Press, {10.0f, 10.0f}});
    tw.Frames(1);
    EXPECT_TRUE(read().down);
    EXPECT_TRUE(read().held);
    Input::QueuePointer({PointerAction::Release, {10.0f, 10.0f}});
    tw.Frames(1);
    EXPECT_TRUE(read().up);
}

}  // namespace
