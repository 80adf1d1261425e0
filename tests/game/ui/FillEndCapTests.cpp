/*
 * Drives a FillEndCap against a horizontal bar and checks where the cap lands, which tint it takes
 * and at which fill amounts it is switched off. The component sits on the canvas and is given the
 * bar and the cap by reference; each new fill amount gets one frame to take effect before the
 * result is read.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "game/ui/FillEndCap.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(FillEndCapTest, RidesOnTheCutInTheBarsColourAndHidesWhereTheBarIsRoundAlready) {
    testsupport::TestWorld tw;
    GameObject& canvas = GameObject::Create<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& barObject = GameObject::Create<RectTransform>("Bar", &canvas.transform());
    static_cast<RectTransform&>(barObject.transform()).SetSizeDelta({400.0f, 40.0f});
    static_cast<RectTransform&>(barObject.transform()).SetAnchoredPosition({50.0f, 10.0f});
    Image& bar = barObject.AddComponent<Image>();
    GameObject& capObject = GameObject::Create<RectTransform>("Cap", &canvas.transform());
    Image& capImage = capObject.AddComponent<Image>();
    auto& cap = canvas.AddComponent<game::FillEndCap>();
    cap.fill = &bar;
    cap.cap = &capImage;
    cap.startColor = Color{1.0f, 0.0f, 0.0f, 1.0f};
    cap.endColor = Color{0.0f, 0.0f, 1.0f, 1.0f};

    bar.SetFillAmount(0.25f);
    tw.Frames(1);
    ASSERT_TRUE(capObject.activeSelf());
    const Vector2 at = static_cast<RectTransform&>(capObject.transform()).anchoredPosition();
    // The bar is 400 wide around x = 50, so its left end is at -150, and a quarter fill puts the
    // cut 100 further right, at -50.
    EXPECT_FLOAT_EQ(at.x, 50.0f - 200.0f + 100.0f);
    EXPECT_FLOAT_EQ(at.y, 10.0f);
    EXPECT_EQ(capImage.color(), Color::Lerp(cap.startColor, cap.endColor, 0.25f));

    // At 0.02 the cut is 8 units from the left end and at 1.0 it is on the right end.
    for (float amount : {0.02f, 1.0f}) {
        bar.SetFillAmount(amount);
        tw.Frames(1);
        EXPECT_FALSE(capObject.activeSelf()) << amount;
    }
}

}  // namespace
