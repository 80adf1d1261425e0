#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

#include "content/ShapePath.h"
#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Texture2D.h"

namespace content {

// An anti-aliased Cairo drawing surface that hands its pixels over as an engine texture.
// Each canvas owns its own surface, so canvases may be used on any thread.
class CairoCanvas {
  public:
    CairoCanvas(int width, int height);
    ~CairoCanvas();
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    cairo_t* context() const { return context_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Maps world coordinates (y up) so that `worldRect` fills the whole canvas.
    void ShowWorld(engine::Rect worldRect) const;
    // Maps `worldRect` onto the pixel rectangle `pixels` (x right, y down from the top left).
    void ShowWorld(engine::Rect worldRect, engine::Rect pixels) const;

    void SetColor(engine::Color color) const;
    void AddPath(const ShapePath& path) const;
    // Lines with round caps and joins: the friendly, felt-tip look of every outline.
    void StrokePath(const ShapePath& path, engine::Color color, float width) const;
    void FillPath(const ShapePath& path, engine::Color color) const;

    // Straight-alpha RGBA with row 0 at the bottom, as engine textures are stored.
    engine::Texture2DPtr ToTexture(const std::string& name) const;
    // False when the file cannot be written.
    bool WritePng(const std::filesystem::path& file) const;

  private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* context_;
};

}  // namespace content
