#include "engine/shaders/BrushProgram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/RenderTexture.h"
#include "engine/kernels/MaskKernels.h"
#include "engine/shaders/BrushCoverage.h"
#include "engine/shaders/TriangleRaster.h"

namespace engine {

namespace {

constexpr float kMaxQuadExtent = 1 << 24;  // beyond this integer pixel placement could overflow

Vector2 UvOf(const Mesh& mesh, int vertex) {
    const auto& uv = mesh.uv();
    return static_cast<std::size_t>(vertex) < uv.size() ? uv[static_cast<std::size_t>(vertex)]
                                                        : Vector2::zero();
}

Color ColorOf(const Mesh& mesh, int vertex) {
    const auto& colors = mesh.colors();
    return static_cast<std::size_t>(vertex) < colors.size() ? colors[static_cast<std::size_t>(vertex)]
                                                            : Color::white();
}

bool SameColor(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Reused between draws so that drawing never allocates once warmed up.
std::vector<std::uint8_t>& ScratchRow() {
    static std::vector<std::uint8_t> row;
    return row;
}

}  // namespace

struct BrushProgram::RectQuad {
    float left = 0, bottom = 0, right = 0, top = 0;
    BrushStampCache::Key key;
};

bool BrushProgram::AsLaidOutQuad(const DrawCall& call, const int* indices, RectQuad& quad) {
    LaidOutRect rect;
    if (!rect.Read(call.pixelVertices, indices) || rect.right - rect.left > kMaxQuadExtent ||
        rect.top - rect.bottom > kMaxQuadExtent)
        return false;
    const int k = indices[0];
    const Mesh& mesh = call.mesh;
    const auto idx = static_cast<std::size_t>(k);
    if (idx + 4 > mesh.uv().size() || (!mesh.colors().empty() && idx + 4 > mesh.colors().size()))
        return false;
    const Vector2* uv = mesh.uv().data() + idx;
    if (uv[3].x != uv[0].x || uv[2].x != uv[1].x || uv[1].y != uv[0].y || uv[3].y != uv[2].y)
        return false;
    const Color color = ColorOf(mesh, k);
    for (int c = k + 1; c < k + 4; ++c) {
        if (!SameColor(ColorOf(mesh, c), color))
            return false;
    }
    quad.left = rect.left, quad.right = rect.right, quad.bottom = rect.bottom, quad.top = rect.top;
    quad.key.u0 = uv[3].x, quad.key.u1 = uv[2].x, quad.key.v0 = uv[3].y, quad.key.v1 = uv[0].y;
    quad.key.colorFactor = BrushCoverage::ColorFactor(color);
    return true;
}

bool BrushProgram::AsRectQuad(const DrawCall& call, const int* indices, RectQuad& quad) {
    if (AsLaidOutQuad(call, indices, quad))
        return true;
    // The second triangle must reuse two corners of the first, a diagonal checked below, and add a fourth.
    const int a = indices[0], b = indices[1], c = indices[2];
    if (a == b || b == c || a == c)
        return false;
    int shared[2] = {-1, -1}, sharedCount = 0, fourth = -1;
    for (int k = 3; k < 6; ++k) {
        int v = indices[k];
        if (v == a || v == b || v == c) {
            if (sharedCount == 2 || v == shared[0])
                return false;
            shared[sharedCount++] = v;
        } else {
            if (fourth != -1)
                return false;
            fourth = v;
        }
    }
    if (sharedCount != 2)
        return false;
    const int corners[4] = {a, b, c, fourth};
    const auto& p = call.pixelVertices;
    float left = p[corners[0]].x, right = left, bottom = p[corners[0]].y, top = bottom;
    for (int c : corners) {
        left = std::min(left, p[c].x), right = std::max(right, p[c].x);
        bottom = std::min(bottom, p[c].y), top = std::max(top, p[c].y);
    }
    if (!(left < right && bottom < top) || right - left > kMaxQuadExtent || top - bottom > kMaxQuadExtent)
        return false;
    int at[2][2] = {{-1, -1}, {-1, -1}};  // [right side][top side]
    for (int c : corners) {
        bool onX = p[c].x == left || p[c].x == right, onY = p[c].y == bottom || p[c].y == top;
        if (!onX || !onY)
            return false;
        int& slot = at[p[c].x == right][p[c].y == top];
        if (slot != -1)
            return false;
        slot = c;
    }
    // The shared edge must be a diagonal, or the two triangles would not cover the rectangle.
    if (p[shared[0]].x == p[shared[1]].x || p[shared[0]].y == p[shared[1]].y)
        return false;
    const Mesh& mesh = call.mesh;
    Vector2 bl = UvOf(mesh, at[0][0]), br = UvOf(mesh, at[1][0]), tl = UvOf(mesh, at[0][1]),
            tr = UvOf(mesh, at[1][1]);
    if (bl.x != tl.x || br.x != tr.x || bl.y != br.y || tl.y != tr.y)
        return false;
    Color color = ColorOf(mesh, corners[0]);
    for (int c : corners) {
        if (!SameColor(ColorOf(mesh, c), color))
            return false;
    }
    quad.left = left, quad.right = right, quad.bottom = bottom, quad.top = top;
    quad.key.u0 = bl.x, quad.key.u1 = br.x, quad.key.v0 = bl.y, quad.key.v1 = tl.y;
    quad.key.colorFactor = BrushCoverage::ColorFactor(color);
    return true;
}

void BrushProgram::StampRect(const DrawCall& call, const std::shared_ptr<Texture2D>& brush,
                             const RectQuad& quad, int op) const {
    RenderTexture& target = call.target;
    const float w = static_cast<float>(target.width()), h = static_cast<float>(target.height());
    if (quad.right < -1.0f || quad.top < -1.0f || quad.left > w + 1.0f || quad.bottom > h + 1.0f)
        return;
    RectInt place = BrushCoverage::Placement(quad.left, quad.bottom, quad.right, quad.top);
    RectInt clip = RectInt::Intersect(place, {0, 0, target.width(), target.height()});
    if (clip.empty())
        return;
    BrushStampCache::Key key = quad.key;
    key.width = place.width;
    key.height = place.height;
    const std::uint8_t* source = nullptr;
    int sourceStride = 0;
    if (place.area() <= BrushStampCache::kMaxCachedPixels) {
        const auto& coverage = cache_.Get(brush, key);
        sourceStride = place.width;
        source = coverage.data() + static_cast<std::ptrdiff_t>(clip.y - place.y) * sourceStride +
                 (clip.x - place.x);
    } else {
        auto& part = ScratchRow();
        BrushStampCache::Resample(*brush, key, {clip.x - place.x, clip.y - place.y, clip.width, clip.height},
                                  part);
        sourceStride = clip.width;
        source = part.data();
    }
    kernels::BlendBlock(target.row(clip.y) + clip.x, target.stride(), source, sourceStride, clip.width,
                        clip.height, static_cast<kernels::BlendOp>(op));
    target.MarkChanged(clip);
}

void BrushProgram::DrawTriangle(const DrawCall& call, const Texture2D& brush, const int* indices, int op) {
    const auto& p = call.pixelVertices;
    RenderTexture& target = call.target;
    const Mesh& mesh = call.mesh;
    Vector2 uv[3] = {UvOf(mesh, indices[0]), UvOf(mesh, indices[1]), UvOf(mesh, indices[2])};
    Color color[3] = {ColorOf(mesh, indices[0]), ColorOf(mesh, indices[1]), ColorOf(mesh, indices[2])};
    RasterizeTriangle(p[indices[0]], p[indices[1]], p[indices[2]], target.width(), target.height(),
                      [&](const TriangleSpan& span) {
                          auto& row = ScratchRow();
                          row.resize(static_cast<std::size_t>(span.x1 - span.x0));
                          for (int i = 0; i < span.x1 - span.x0; ++i) {
                              float w[3];
                              for (int k = 0; k < 3; ++k)
                                  w[k] = span.weight[k] + span.step[k] * static_cast<float>(i);
                              Vector2 at = uv[0] * w[0] + uv[1] * w[1] + uv[2] * w[2];
                              Color c = color[0] * w[0] + color[1] * w[1] + color[2] * w[2];
                              row[static_cast<std::size_t>(i)] =
                                  BrushCoverage::ToByte(BrushCoverage::SampleAlpha(brush, at.x, at.y) *
                                                        BrushCoverage::ColorFactor(c));
                          }
                          kernels::BlendBlock(target.row(span.y) + span.x0, target.stride(), row.data(), 0,
                                              span.x1 - span.x0, 1, static_cast<kernels::BlendOp>(op));
                          target.MarkChanged({span.x0, span.y, span.x1 - span.x0, 1});
                      });
}

void BrushProgram::Draw(const DrawCall& call) const {
    const std::string& shaderName = call.material.shader()->name();
    std::shared_ptr<Texture2D> brush = call.material.GetTexture2D("_MainTex");
    if (!brush) {
        Debug::LogError("Shader \"" + shaderName + "\": _MainTex is not set to a Texture2D");
        return;
    }
    int op = call.material.GetInt("_BlendOpValue");
    if (op < 0 || op > 4) {
        Debug::LogError("Shader \"" + shaderName + "\": _BlendOpValue " + std::to_string(op) +
                        " is not a blend operation (0 to 4)");
        return;
    }
    const auto& triangles = call.mesh.triangles();
    std::size_t t = 0;
    for (; t + 6 <= triangles.size(); t += 6) {
        RectQuad quad;
        if (AsRectQuad(call, &triangles[t], quad)) {
            StampRect(call, brush, quad, op);
        } else {
            DrawTriangle(call, *brush, &triangles[t], op);
            DrawTriangle(call, *brush, &triangles[t + 3], op);
        }
    }
    for (; t + 3 <= triangles.size(); t += 3)
        DrawTriangle(call, *brush, &triangles[t], op);
}

}  // namespace engine
