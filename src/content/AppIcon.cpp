/*
 * Draws the icon as vector shapes in a fixed 2 x 2 world square, so the pixel size only changes
 * the scale. ToTexture and WritePng each make their own canvas and run the same Draw, which keeps
 * the window's image and the file alike.
 */
#include "content/AppIcon.h"

#include "content/ArtStyle.h"
#include "content/CairoCanvas.h"

namespace content {

namespace {

constexpr engine::Color kTile{1.0f, 0.953f, 0.839f};  // the screens' cream paper

// A heart in a 2 x 2 world square centred on the origin, its point at the bottom.
ShapePath Heart() {
    // The last two curves mirror the first two in x, meeting at the notch (0, 0.36); change both
    // halves together to keep it symmetrical.
    ShapePath heart;
    heart.start = {0.0f, -0.62f};
    heart.CurveTo({-0.55f, -0.2f}, {-0.72f, 0.05f}, {-0.62f, 0.32f});
    heart.CurveTo({-0.5f, 0.64f}, {-0.1f, 0.66f}, {0.0f, 0.36f});
    heart.CurveTo({0.1f, 0.66f}, {0.5f, 0.64f}, {0.62f, 0.32f});
    heart.CurveTo({0.72f, 0.05f}, {0.55f, -0.2f}, {0.0f, -0.62f});
    heart.closed = true;
    return heart;
}

void Draw(const CairoCanvas& canvas) {
    // Later shapes cover earlier ones, so the order runs from tile to heart to shine.
    canvas.ShowWorld({-1.0f, -1.0f, 2.0f, 2.0f});
    const ShapePath tile = ShapePath::RoundedRectangle({0.0f, 0.0f}, {1.9f, 1.9f}, 0.42f, 0.0f);
    canvas.FillPath(tile, kTile);
    canvas.StrokePath(tile, ArtStyle::shadow, 0.05f);
    const ShapePath heart = Heart();
    canvas.FillPath(heart, ArtStyle::coral);
    canvas.StrokePath(heart, ArtStyle::ink, 0.09f);
    canvas.StrokePath(ShapePath::Ellipse({-0.33f, 0.33f}, {0.1f, 0.06f}, 35.0f, 0.0f), ArtStyle::highlight,
                      0.05f);
}

}  // namespace

engine::Texture2DPtr AppIcon::ToTexture() const {
    CairoCanvas canvas(size_, size_);
    Draw(canvas);
    return canvas.ToTexture("AppIcon");
}

bool AppIcon::WritePng(const std::filesystem::path& file) const {
    CairoCanvas canvas(size_, size_);
    Draw(canvas);
    return canvas.WritePng(file);
}

}  // namespace content
