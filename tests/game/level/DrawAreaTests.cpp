/*
 * Follows the hint sprite that a DrawArea places on a region from a template. Activating the
 * region creates the hint, which blinks until StartedColoring() restores its colour and removes
 * it. Removal is completed on a later frame, so the sprite pointer may be read right after the
 * call but not once another frame has run.
 */
#include <gtest/gtest.h>

#include "MarkerInput.h"

namespace {

using namespace leveltest;

class Hint : public MarkerInput {
  protected:
    void Place(bool useOtherColor) {
        GameObject& region = GameObject::Create("Region");
        // Kept inactive until the fields are filled, because the hint is created from them on
        // activation.
        region.SetActive(false);
        hint = &region.AddComponent<DrawArea>();
        hint->useOtherColor = useOtherColor;
        hint->material = std::make_shared<Material>(Shader::Find(MaskShaders::kSurface));
        hint->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
        hint->spriteObject = Template("Hint", [](Transform* parent) -> GameObject& {
            GameObject& object = GameObject::Create("Hint", parent);
            object.AddComponent<SpriteRenderer>().SetSortingOrder(4);
            return object;
        });
        region.SetActive(true);
        Transform* placed = region.transform().Find("Hint");
        ASSERT_NE(placed, nullptr);
        sprite = placed->gameObject().GetComponent<SpriteRenderer>();
    }

    DrawArea* hint = nullptr;
    SpriteRenderer* sprite = nullptr;
};

TEST_F(Hint, BlinksOnTheRegionUntilColouringStarts) {
    Place(false);
    // The template was authored with sorting order 4.
    EXPECT_EQ(sprite->sortingOrder(), 5);
    EXPECT_EQ(sprite->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(sprite->sharedMaterial(), hint->material);
    // The blink takes 0.6 s down to 0.5 and 0.6 s back to 1, so a full cycle lasts 1.2 s.
    tw.Seconds(0.6f);
    EXPECT_NEAR(sprite->color().r, 0.5f, 0.03f);
    tw.Seconds(0.6f);
    EXPECT_NEAR(sprite->color().r, 1.0f, 0.03f);
    // Stops in the middle of a fade, so white below must come from the call and not from the
    // blink.
    tw.Seconds(0.3f);
    hint->StartedColoring();
    EXPECT_EQ(sprite->color(), Color::white());
    EXPECT_EQ(log.Count("Stated Coloring"), 1);
    // A second call must do nothing: the log count stays at 1.
    hint->StartedColoring();
    EXPECT_EQ(log.Count("Stated Coloring"), 1);
    tw.Frames(1);
    EXPECT_EQ(hint->transform().Find("Hint"), nullptr);
}

TEST_F(Hint, OtherColourIsKeptAsAuthoredOnRemoval) {
    Place(true);
    tw.Seconds(0.3f);
    hint->StartedColoring();
    // The components are compared as 135, 116, 116 and 255, without division by 255.
    EXPECT_EQ(sprite->color(), Color(135.0f, 116.0f, 116.0f, 255.0f));
}

}  // namespace
