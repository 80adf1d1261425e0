/*
 * Draws rectangles in world units on a CairoCanvas and reads single pixels of the resulting
 * texture, to pin down its alpha format, its row order and the mapping from world to pixels.
 */
#include <gtest/gtest.h>

#include "content/CairoCanvas.h"

namespace content {
namespace {

TEST(CairoCanvas, TextureHasStraightAlphaAndItsBottomRowFirst) {
    CairoCanvas canvas(4, 4);
    canvas.ShowWorld({0, 0, 4, 4});
    // Half-transparent red over the top half of the world (y from 2 to 4).
    cairo_rectangle(canvas.context(), 0, 2, 4, 2);
    canvas.SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    cairo_fill(canvas.context());
    engine::Texture2DPtr texture = canvas.ToTexture("test");
    EXPECT_EQ(texture->name, "test");
    engine::Color32 top = texture->GetPixel32(1, 3);
    // Red stays 255 at half opacity; with premultiplied colour it would be about 128.
    EXPECT_EQ(top.r, 255);
    EXPECT_EQ(top.g, 0);
    EXPECT_NEAR(top.a, 128, 1);
    EXPECT_EQ(texture->GetPixel32(1, 0).a, 0);
}

TEST(CairoCanvas, MapsAWorldRectangleOntoAPixelRectangle) {
    CairoCanvas canvas(10, 10);
    // Two world units cover 5 pixels, and pixel y = 0 is the top here, although the texture counts
    // its rows from the bottom.
    canvas.ShowWorld({-1, -1, 2, 2}, {5, 0, 5, 5});
    cairo_rectangle(canvas.context(), -1, -1, 2, 2);
    canvas.SetColor({0, 0, 1});
    cairo_fill(canvas.context());
    engine::Texture2DPtr texture = canvas.ToTexture("map");
    EXPECT_EQ(texture->GetPixel32(7, 7).b, 255);  // top-right quarter in pixels is rows 5..9
    EXPECT_EQ(texture->GetPixel32(2, 7).a, 0);
    EXPECT_EQ(texture->GetPixel32(7, 2).a, 0);
}

}  // namespace
}  // namespace content
