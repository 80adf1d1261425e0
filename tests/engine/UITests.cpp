/*
 * Drives an interface of canvases, buttons and images with queued pointer events and checks
 * layout, hit order, click rules and draw order. Tests build their own objects on a 1080 by 1920
 * screen and, where input matters, queue events and step the world before reading results. Button
 * callbacks append names to one shared list, so a single comparison shows which buttons were hit
 * and in what order. Screen coordinates start at the bottom left, which puts the centre of a
 * full-screen canvas at (540, 960).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/RenderQueue.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct UITest : ::testing::Test {
    // Members are built before this body runs, so the size is set with the test world already in
    // place. The pixel sums in the tests rest on it.
    UITest() { Screen::SetResolution(1080, 1920); }

    static Canvas& MakeCanvas(const char* name, int sortingOrder = 0) {
        GameObject& object = GameObject::Create<RectTransform>(name);
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }
    // A button with an image covering the rectangle centred at (x, y) pixels from the canvas centre.
    Button& MakeButton(Canvas& canvas, const std::string& name, Vector2 centre, Vector2 size) {
        GameObject& object = GameObject::Create<RectTransform>(name, &canvas.transform());
        // transform() hands back the base type, so the cast relies on the object having been
        // created with a RectTransform just above.
        auto& rect = static_cast<RectTransform&>(object.transform());
        rect.SetSizeDelta(size);
        // Anchors and pivot stay at their defaults, so the offset counts from the canvas centre:
        // {-200, 0} lands at pixel (340, 960) when no scaler is present.
        rect.SetAnchoredPosition(centre);
        object.AddComponent<Image>();
        Button& button = object.AddComponent<Button>();
        // The name is captured by copy because the callback outlives this call.
        button.onClick.Add([this, name] { clicks.push_back(name); });
        return button;
    }
    // Queues both halves before any frame runs, then steps two frames so that a click has reached
    // the list by the time the caller checks it.
    void Tap(Vector2 screen) {
        Input::QueuePointer({PointerAction::Press, screen});
        Input::QueuePointer({PointerAction::Release, screen});
        tw.Frames(2);
    }

    testsupport::TestWorld tw;
    std::vector<std::string> clicks;
};

TEST_F(UITest, OverlayCanvasCoversTheScreenInScaledUnits) {
    Canvas& canvas = MakeCanvas("Canvas");
    CanvasScaler& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({540.0f, 960.0f});
    canvas.Layout();
    Rect area = canvas.rectTransform()->rect();
    // The scale is 1080 / 540 = 2 on both axes, so the rectangle measures 540 by 960 units while
    // its world corners stay in screen pixels.
    EXPECT_FLOAT_EQ(area.width, 540.0f);
    EXPECT_FLOAT_EQ(area.height, 960.0f);
    auto corners = canvas.rectTransform()->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(corners[2], Vector3(1080.0f, 1920.0f, 0.0f));
}

// Match 0 takes the width ratio and match 1 the height ratio. At 0.5 they blend as a geometric
// mean: 2160 / 1080 = 2 and 960 / 1920 = 0.5 give 1, where a plain average would give 1.25.
TEST_F(UITest, ScalerMatchesWidthHeightOrABlend) {
    CanvasScaler scaler;
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    struct Case {
        float match;
        int width, height;
        float scale;
    } cases[] = {{0.0f, 1536, 2048, 1536.0f / 1080.0f},
                 {1.0f, 1536, 2048, 2048.0f / 1920.0f},
                 {0.5f, 2160, 960, 1.0f},
                 {0.0f, 1080, 1920, 1.0f}};
    for (const Case& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFor(c.width, c.height), c.scale, 1e-5f) << c.match << " " << c.width;
    }
}

TEST_F(UITest, AnchoredPositionSurvivesParentResizeAndAnchorChanges) {
    Canvas& canvas = MakeCanvas("Canvas");
    GameObject& panelObject = GameObject::Create<RectTransform>("Panel", &canvas.transform());
    auto& panel = static_cast<RectTransform&>(panelObject.transform());
    panel.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    panel.SetSizeDelta({0.0f, 0.0f});
    GameObject& badgeObject = GameObject::Create<RectTransform>("Badge", &panel);
    auto& badge = static_cast<RectTransform&>(badgeObject.transform());
    badge.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    badge.SetPivot({1.0f, 1.0f});
    badge.SetSizeDelta({100.0f, 50.0f});
    badge.SetAnchoredPosition({-20.0f, -10.0f});
    // The pivot is the top right corner, so corner 2 is the pivot itself: 1080 - 20 = 1060 and
    // 1920 - 10 = 1910.
    EXPECT_EQ(badge.GetWorldCorners()[2], Vector3(1060.0f, 1910.0f, 0.0f));

    Screen::SetResolution(1440, 2560);
    canvas.Layout();
    EXPECT_EQ(badge.anchoredPosition(), Vector2(-20.0f, -10.0f));
    EXPECT_EQ(badge.GetWorldCorners()[2], Vector3(1420.0f, 2550.0f, 0.0f));
    EXPECT_FLOAT_EQ(panel.rect().width, 1440.0f);

    // Changing the anchors keeps the stored offset, not the place on screen, so the badge jumps to
    // just outside the bottom left corner.
    badge.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    EXPECT_EQ(badge.anchoredPosition(), Vector2(-20.0f, -10.0f));
    EXPECT_EQ(badge.GetWorldCorners()[2], Vector3(-20.0f, -10.0f, 0.0f));
}

// Canvas order decides first, then sibling order within a canvas. The point (640, 960) lies inside
// both "over" (x from 540 to 740) and "under" (x from 340 to 740), and the canvas with order 5
// wins.
TEST_F(UITest, TopmostRaycastTargetTakesTheClick) {
    Canvas& back = MakeCanvas("Back", 0);
    Canvas& front = MakeCanvas("Front", 5);
    MakeButton(back, "under", {0.0f, 0.0f}, {400.0f, 400.0f});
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
    // The single entry comes from the second tap: the first was swallowed by the disabled button,
    // and only deactivating its object uncovers "under".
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
    Input::QueuePointer({PointerAction::Move, {740.0f, 960.0f}});
    // The release lands on "right", which never saw the press, so neither button records a click,
    // and "left" still has to drop its pressed state and tint.
    Input::QueuePointer({PointerAction::Release, {740.0f, 960.0f}});
    tw.Frames(2);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(left.isPressed());
    EXPECT_EQ(left.targetGraphic()->drawColor(), Color::white());
}

TEST_F(UITest, NonButtonPanelBlocksAndReportsPointerOverInterface) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "button", {0.0f, 0.0f}, {200.0f, 200.0f});
    // Made after the button in the same canvas, the panel draws over it, and its image catches the
    // tap although it has no button to act on it.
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
    // The press is still held here, so the answer follows where the pointer is now, not where the
    // press began.
    Input::QueuePointer({PointerAction::Move, {10.0f, 10.0f}});
    tw.Frames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

// Ownership of a press is settled where it starts and lasts through its release, so the world sees
// none of down, held or up. A new press outside the interface is reported in full.
TEST_F(UITest, APressOnTheInterfaceIsHiddenFromTheWorldUntilTheNextPress) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "button", {0.0f, 0.0f}, {200.0f, 200.0f});
    struct Reads {
        bool down, held, up;
    };
    const auto read = [] { return Reads{Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)}; };
    Input::QueuePointer({PointerAction::Press, {540.0f, 960.0f}});
    tw.Frames(1);
    EXPECT_FALSE(read().down);
    Input::QueuePointer({PointerAction::Move, {10.0f, 10.0f}});
    tw.Frames(1);
    EXPECT_FALSE(read().held) << "sliding off the button does not hand the press to the world";
    // Sliding off and coming back still clicks: the press and release positions count, not the
    // path between them.
    Input::QueuePointer({PointerAction::Release, {540.0f, 960.0f}});
    tw.Frames(1);
    EXPECT_FALSE(read().up);
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});

    Input::QueuePointer({PointerAction::Press, {10.0f, 10.0f}});
    tw.Frames(1);
    EXPECT_TRUE(read().down);
    EXPECT_TRUE(read().held);
    Input::QueuePointer({PointerAction::Release, {10.0f, 10.0f}});
    tw.Frames(1);
    EXPECT_TRUE(read().up);
}

TEST_F(UITest, CameraCanvasHitsThroughItsCamera) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({3.0f, -2.0f, -10.0f});
    Camera& camera = cameraObject.AddComponent<Camera>();
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    // The camera looks along +z from z = -10, so a plane 10 away puts the canvas centre at z = 0
    // with the camera's own x and y.
    canvas.SetPlaneDistance(10.0f);
    // The button's centre falls on pixel (540 - 440, 960 - 860) = (100, 100), where the tap goes.
    MakeButton(canvas, "corner", {-440.0f, -860.0f}, {200.0f, 200.0f});
    Tap({100.0f, 100.0f});
    EXPECT_EQ(clicks, std::vector<std::string>{"corner"});
    Vector3 centre = canvas.transform().position();
    EXPECT_EQ(centre, Vector3(3.0f, -2.0f, 0.0f));
}

// World items sort by layer, then order, then depth with the farther one first, and overlay
// canvases follow by their own order. So "overlay low" at -3 still draws after "top" in layer 1. A
// world-space canvas is sorted among the sprites.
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
    world.SetRenderMode(Canvas::RenderMode::WorldSpace);
    sprite("hidden", 0, 0, 0.0f).SetEnabled(false);

    std::vector<std::string> order;
    for (const RenderItem& item : RenderQueue::Collect()) {
        order.push_back(item.canvas ? item.canvas->gameObject().name() : item.renderer->gameObject().name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "world", "far", "near", "top", "overlay low",
                                               "overlay high"}));
}

}  // namespace
