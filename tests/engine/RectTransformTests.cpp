/*
 * Checks how a stretched panel and a badge pinned inside it react to a new screen size and to new
 * anchors. The offset from the anchors is what stays fixed, and the world corners are worked out
 * from it.
 */
#include <gtest/gtest.h>

#include "engine/RectTransform.h"
#include "engine/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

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
    // With the pivot at the top right, corner 2 is the anchor plus the offset: 1080 - 20 and 1920
    // - 10.
    EXPECT_EQ(badge.GetWorldCorners()[2], Vector3(1060.0f, 1910.0f, 0.0f));

    Screen::SetResolution(1440, 2560);
    canvas.Layout();
    EXPECT_EQ(badge.anchoredPosition(), Vector2(-20.0f, -10.0f));
    EXPECT_EQ(badge.GetWorldCorners()[2], Vector3(1420.0f, 2550.0f, 0.0f));
    EXPECT_FLOAT_EQ(panel.rect().width, 1440.0f);

    badge.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    EXPECT_EQ(badge.anchoredPosition(), Vector2(-20.0f, -10.0f));
    // The anchor is now the panel's bottom left corner, so the same offset puts the badge off the
    // screen.
    EXPECT_EQ(badge.GetWorldCorners()[2], Vector3(-20.0f, -10.0f, 0.0f));
}

}  // namespace
