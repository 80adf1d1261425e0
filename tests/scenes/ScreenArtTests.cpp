/*
 * Checks that asking twice for the same piece of screen art gives the same sprite, and that a
 * different ask gives another.
 */
#include <gtest/gtest.h>

#include "content/ArtStyle.h"
#include "scenes/ScreenArt.h"

namespace {

using scenes::ScreenArt;

TEST(ScreenArtTest, EachPieceIsDrawnOnceAndAnyDifferenceInTheAskDrawsAnother) {
    const engine::Color white = engine::Color::white();
    const engine::SpritePtr card = ScreenArt::Card(200, 200, 36.0f, white);
    EXPECT_EQ(ScreenArt::Card(200, 200, 36.0f, white), card);
    // The first four change one argument each. The frame keeps the size, colour and 36, so the
    // kind of piece must tell them apart too.
    for (const engine::SpritePtr& other :
         {ScreenArt::Card(201, 200, 36.0f, white), ScreenArt::Card(200, 201, 36.0f, white),
          ScreenArt::Card(200, 200, 30.0f, white), ScreenArt::Card(200, 200, 36.0f, content::ArtStyle::sky),
          ScreenArt::Frame(200, 200, white, 36.0f)})
        EXPECT_NE(other, card);
    EXPECT_NE(ScreenArt::CardCorner(40, ScreenArt::Corner::TopLeft),
              ScreenArt::CardCorner(40, ScreenArt::Corner::TopRight));
    EXPECT_NE(ScreenArt::Star(110, true), ScreenArt::Star(110, false));
    EXPECT_NE(ScreenArt::Pill(150, 64, white), ScreenArt::Disc(150, white));
}

}  // namespace
