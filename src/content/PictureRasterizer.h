#pragma once

#include "content/Picture.h"
#include "content/PictureArt.h"

namespace content {

class CairoCanvas;

struct RasterSettings {
    float pixelsPerUnit = 100.0f;
    int thumbnailSize = 256;          // pixels on the longer side
    float colliderTolerance = 0.02f;  // world units a collider may stray from the curve
    float splineSpacing = 0.2f;       // world units between spline points
};

// Turns a parsed picture into sprites and colliders. Holds no shared state, so pictures can be
// rasterised on the asset loader's worker thread (or several at once).
class PictureRasterizer {
  public:
    explicit PictureRasterizer(RasterSettings settings = {}) : settings_(settings) {}

    PictureArt Rasterize(const Picture& picture) const;
    // The sprites and area of a magic picture; the picture must carry its magic setup.
    MagicArt RasterizeMagic(const Picture& picture) const;
    // A square thumbnail, `size` pixels wide, in true colours or left white.
    engine::SpritePtr Thumbnail(const Picture& picture, int size, bool coloured) const;
    // What shows of part `index`, coloured, at the resolution of a thumbnail `size` pixels wide, cut
    // to the part's bounds.
    PlacedSprite PartThumbnail(const Picture& picture, std::size_t index, int size) const;
    // The whole picture as one image, in the canvas's current world mapping.
    static void DrawPicture(const CairoCanvas& canvas, const Picture& picture, bool coloured);
    // The square world area a thumbnail shows: the picture with a small margin.
    static engine::Rect ThumbnailArea(const Picture& picture);

  private:
    StrokeArt StrokeOf(const Picture& picture, const Stroke& stroke, std::size_t index) const;
    RegionArt RegionOf(const Picture& picture, std::size_t index) const;
    PartArt PartOf(const Picture& picture, const PictureArt& art, std::size_t index) const;
    PlacedSprite BaseOf(const Picture& picture) const;
    PlacedSprite OutlinesOf(const Picture& picture) const;
    std::optional<PlacedSprite> DecorationsOf(const Picture& picture) const;
    ColliderPath Outline(const ShapePath& path) const;

    RasterSettings settings_;
};

}  // namespace content
