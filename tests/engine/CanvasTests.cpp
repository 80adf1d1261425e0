/*
 * Lays out an overlay canvas and a camera canvas and checks where they lie in the world, the first
 * in screen pixels and the second in front of its camera.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

TEST_F(UITest, OverlayCanvasCoversTheScreenInScaledUnits) {
    Canvas& canvas = MakeCanvas("Canvas");
    CanvasScaler& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({540.0f, 960.0f});
    canvas.Layout();
    Rect area = canvas.rectTransform()->rect();
    // 1080 / 540 gives a scale of 2, so the area is 540 by 960 units while its world corners reach
    // 1080 by 1920.
    EXPECT_FLOAT_EQ(area.width, 540.0f);
    EXPECT_FLOAT_EQ(area.height, 960.0f);
    auto corners = canvas.rectTransform()->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(corners[2], Vector3(1080.0f, 1920.0f, 0.0f));
}

TEST_F(UITest, CameraCanvasHitsThroughItsCamera) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({3.0f, -2.0f, -10.0f});
    Camera& camera = cameraObject.AddComponent<Camera>();
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(10.0f);
    // From the screen centre (540, 960) this offset puts the button's middle at (100, 100), where
    // the tap lands.
    MakeButton(canvas, "corner", {-440.0f, -860.0f}, {200.0f, 200.0f});
    Tap({100.0f, 100.0f});
    EXPECT_EQ(clicks, std::vector<std::string>{"corner"});
    Vector3 centre = canvas.transform().position();
    // The camera's z of -10 plus the plane distance of 10 gives 0.
    EXPECT_EQ(centre, Vector3(3.0f, -2.0f, 0.0f));
}

}  // namespace
