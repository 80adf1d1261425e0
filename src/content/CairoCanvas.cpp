/*
 * Draws shapes given in world units onto a Cairo image and hands the result over as a texture or a
 * PNG. ShowWorld sets the mapping from world to pixels, which later fills and strokes go through,
 * so it comes before them. Each drawing call builds its own path and sets its own colour; the
 * canvas keeps only the mapping, the line style and the pixels between calls.
 */
#include "content/CairoCanvas.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace content {

// Sizes of zero or less become 1. The surface is created from the clamped members, so these must
// stay declared ahead of it.
CairoCanvas::CairoCanvas(int width, int height)
    : width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      context_(cairo_create(surface_)) {
    cairo_set_line_cap(context_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context_, CAIRO_LINE_JOIN_ROUND);
}

CairoCanvas::~CairoCanvas() {
    cairo_destroy(context_);
    cairo_surface_destroy(surface_);
}

void CairoCanvas::ShowWorld(engine::Rect worldRect) const {
    ShowWorld(worldRect, {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)});
}

void CairoCanvas::ShowWorld(engine::Rect worldRect, engine::Rect pixels) const {
    double sx = pixels.width / static_cast<double>(worldRect.width);
    double sy = pixels.height / static_cast<double>(worldRect.height);
    cairo_matrix_t matrix;
    // The negative y scale turns world y, which grows upwards, into Cairo's, which grows
    // downwards. For the world {-1, -1, 2, 2} on 256 x 256 pixels the scale is 128: y = 1 lands on
    // row 0 and y = -1 on 256.
    cairo_matrix_init(&matrix, sx, 0.0, 0.0, -sy, pixels.x - worldRect.x * sx,
                      pixels.y + worldRect.yMax() * sy);
    // Replaces the previous mapping instead of adding to it, so ShowWorld can be called again for
    // another area.
    cairo_set_matrix(context_, &matrix);
}

void CairoCanvas::SetColor(engine::Color color) const {
    cairo_set_source_rgba(context_, color.r, color.g, color.b, color.a);
}

// Only appends to the current path; callers clear it first so that earlier shapes are not drawn
// again.
void CairoCanvas::AddPath(const ShapePath& path) const {
    cairo_new_sub_path(context_);
    cairo_move_to(context_, path.start.x, path.start.y);
    for (const PathSegment& s : path.segments) {
        if (s.cubic)
            cairo_curve_to(context_, s.control1.x, s.control1.y, s.control2.x, s.control2.y, s.end.x,
                           s.end.y);
        else
            cairo_line_to(context_, s.end.x, s.end.y);
    }
    if (path.closed)
        cairo_close_path(context_);
}

void CairoCanvas::StrokePath(const ShapePath& path, engine::Color color, float width) const {
    cairo_new_path(context_);
    AddPath(path);
    SetColor(color);
    // The width is in world units, as the mapping applies to the pen too: 0.05 at 128 pixels per
    // unit is 6.4 pixels.
    cairo_set_line_width(context_, width);
    cairo_stroke(context_);
}

void CairoCanvas::FillPath(const ShapePath& path, engine::Color color) const {
    cairo_new_path(context_);
    AddPath(path);
    SetColor(color);
    cairo_fill(context_);
}

namespace {

// Straight colour channels of premultiplied ones, by alpha then channel: one look-up instead of a
// division per channel.
using Unpremultiplied = std::array<std::array<std::uint8_t, 256>, 256>;

const Unpremultiplied& StraightChannels() {
    static const Unpremultiplied table = [] {
        Unpremultiplied made{};
        // Alpha 0 is left at zero, which avoids a division by zero. Adding a / 2 rounds to
        // nearest: p = 64 at a = 128 gives 16384 / 128 = 128.
        for (std::uint32_t a = 1; a < 256; ++a)
            for (std::uint32_t p = 0; p <= a; ++p)
                made[a][p] = static_cast<std::uint8_t>((p * 255u + a / 2u) / a);
        return made;
    }();
    return table;
}

}  // namespace

engine::Texture2DPtr CairoCanvas::ToTexture(const std::string& name) const {
    // Cairo must finish pending drawing before its pixels are read directly.
    cairo_surface_flush(surface_);
    auto texture = std::make_shared<engine::Texture2D>(width_, height_);
    texture->name = name;
    const unsigned char* source = cairo_image_surface_get_data(surface_);
    // Rows may be padded, so they are stepped by the stride and not by width * 4.
    int stride = cairo_image_surface_get_stride(surface_);
    engine::Color32* target = texture->data();
    const Unpremultiplied& straight = StraightChannels();
    for (int row = 0; row < height_; ++row) {
        // Cairo's first row is the top one; the texture's is the bottom one.
        const unsigned char* line = source + static_cast<std::ptrdiff_t>(row) * stride;
        engine::Color32* out = target + static_cast<std::ptrdiff_t>(height_ - 1 - row) * width_;
        for (int x = 0; x < width_; ++x) {
            std::uint32_t argb;
            // The format stores each pixel as one native-endian 32-bit number, so reading it whole
            // lets the shifts below work on either byte order.
            std::memcpy(&argb, line + x * 4, sizeof argb);
            const std::uint32_t a = argb >> 24;
            // Most of a picture is clear or opaque, and an opaque pixel is straight already.
            if (a == 255u) {
                out[x] = {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                          static_cast<std::uint8_t>(argb), 255};
                continue;
            }
            // Cairo's premultiplied channels never exceed their alpha (clear pixels come out all zero).
            const auto& channel = straight[a];
            out[x] = {channel[(argb >> 16) & 0xFFu], channel[(argb >> 8) & 0xFFu], channel[argb & 0xFFu],
                      static_cast<std::uint8_t>(a)};
        }
    }
    texture->Apply();
    return texture;
}

// Cairo writes its own surface, so this needs neither the row flip nor the straight colours of
// ToTexture.
bool CairoCanvas::WritePng(const std::filesystem::path& file) const {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace content
