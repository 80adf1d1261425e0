/*
 * Draws a mesh into a render target by blending the brush texture's alpha, scaled by vertex
 * colour, into its bytes. Draw checks the material and takes the triangles six indices at a time:
 * AsRectQuad looks for an axis-aligned rectangle with evenly running coordinates and one colour
 * strength, which StampRect blends as a whole block, and the rest goes to DrawTriangle span by
 * span. The rectangle path keeps its last reading in last_ and its smaller resampled blocks in
 * cache_; both paths share the buffer of ScratchRow and report to the target through MarkChanged.
 */
#include "engine/shaders/BrushProgram.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/Debug.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/RenderTexture.h"
#include "engine/Shader.h"
#include "engine/kernels/MaskKernels.h"
#include "engine/shaders/BrushCoverage.h"
#include "engine/shaders/TriangleRaster.h"

namespace engine {

namespace {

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

// Reused between draws so that drawing never allocates once warmed up.
std::vector<std::uint8_t>& ScratchRow() {
    // StampRect and DrawTriangle share this one buffer, so its content lasts only until the next
    // use and two draws must not run at once.
    static std::vector<std::uint8_t> row;
    return row;
}

int BlendOpID() {
    static const int id = Shader::PropertyToID("_BlendOpValue");
    return id;
}

}  // namespace

// A rectangle in target pixel corners, not yet clipped, with right and top exclusive. key points
// into last_, so a quad must be stamped before ReadStamp reads the next one.
struct BrushProgram::RectQuad {
    std::int64_t left = 0, bottom = 0, right = 0, top = 0;
    // The last stamp's key, its size still to be filled in.
    BrushStampCache::Key* key = nullptr;
};

// corners come as bottom left, bottom right, top left, top right, the order ReadKey counts on.
// False means the coordinates or colours do not fit one key, and the pair must be drawn as
// triangles.
bool BrushProgram::ReadStamp(const DrawCall& call, const int corners[4], RectQuad& quad) const {
    const Mesh& mesh = call.mesh;
    quad.key = &last_.key;
    // A hole is the same corners of a mesh whose attributes did not change: nothing to read again.
    if (mesh.attributesVersion() == last_.attributes && std::equal(corners, corners + 4, last_.corners))
        return last_.affine;
    last_.attributes = mesh.attributesVersion();
    std::copy(corners, corners + 4, last_.corners);
    // A line's quads share their coordinates and colours: the key is worked out again only when they
    // are other values.
    Vector2 uv[4];
    Color color[4];
    for (int c = 0; c < 4; ++c) {
        uv[c] = UvOf(mesh, corners[c]);
        color[c] = ColorOf(mesh, corners[c]);
    }
    // Compared as bytes, so a NaN coordinate equals itself and does not force a new key for each
    // quad.
    if (std::memcmp(uv, last_.uv, sizeof uv) != 0 || std::memcmp(color, last_.color, sizeof color) != 0) {
        std::memcpy(last_.uv, uv, sizeof uv);
        std::memcpy(last_.color, color, sizeof color);
        last_.affine = ReadKey(last_, last_.key);
    }
    return last_.affine;
}

bool BrushProgram::ReadKey(const LastStamp& stamp, BrushStampCache::Key& key) {
    std::int64_t u[4], v[4];
    for (int c = 0; c < 4; ++c) {
        u[c] = BrushCoverage::FixedCoordinate(stamp.uv[c].x);
        v[c] = BrushCoverage::FixedCoordinate(stamp.uv[c].y);
    }
    // Affine: the top edge changes as the bottom edge does.
    if (u[3] - u[2] != u[1] - u[0] || v[3] - v[2] != v[1] - v[0])
        return false;
    // The key has room for one strength only. Products are compared, so corners that differ just
    // in green or blue still match.
    const std::int64_t factor = BrushCoverage::ColorFactor(stamp.color[0]);
    for (int c = 1; c < 4; ++c) {
        if (BrushCoverage::ColorFactor(stamp.color[c]) != factor)
            return false;
    }
    // A brush laid out 0 to 1 gives uAcross = 65536, uUp = 0, vAcross = 0 and vUp = 65536; one
    // mirrored left to right gives a negative uAcross.
    key.u = u[0], key.uAcross = u[1] - u[0], key.uUp = u[2] - u[0];
    key.v = v[0], key.vAcross = v[1] - v[0], key.vUp = v[2] - v[0];
    key.colorFactor = factor;
    return true;
}

bool BrushProgram::AsLaidOutQuad(const DrawCall& call, const int* indices, RectQuad& quad) const {
    LaidOutRect rect;
    if (!rect.Read(call.pixelVertices, indices))
        return false;
    const int k = indices[0];
    // Puts the vertices in ReadStamp's order: from k on they run top left, top right, bottom
    // right, bottom left.
    const int corners[4] = {k + 3, k + 2, k, k + 1};
    quad.left = rect.left, quad.right = rect.right, quad.bottom = rect.bottom, quad.top = rect.top;
    return ReadStamp(call, corners, quad);
}

bool BrushProgram::AsRectQuad(const DrawCall& call, const int* indices, RectQuad& quad) const {
    if (AsLaidOutQuad(call, indices, quad))
        return true;
    // The second triangle must reuse two corners of the first, a diagonal checked below, and add a fourth.
    const int a = indices[0], b = indices[1], c = indices[2];
    if (a == b || b == c || a == c)
        return false;
    // Triangles 0 1 2 and 2 3 0 leave 2 and 0 in shared and 3 in fourth. A second fourth vertex, a
    // third shared one or a repeat means this is no quad.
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
    PixelCorner p[4];
    for (int i = 0; i < 4; ++i) {
        // A corner that cannot be snapped sends the pair to DrawTriangle, which drops only a
        // triangle that uses it.
        auto snapped = SnapToPixelCorner(call.pixelVertices[static_cast<std::size_t>(corners[i])]);
        if (!snapped)
            return false;
        p[i] = *snapped;
    }
    auto positionOf = [&](int vertex) { return p[std::find(corners, corners + 4, vertex) - corners]; };
    std::int64_t left = p[0].x, right = left, bottom = p[0].y, top = bottom;
    for (const PixelCorner& q : p) {
        left = std::min(left, q.x), right = std::max(right, q.x);
        bottom = std::min(bottom, q.y), top = std::max(top, q.y);
    }
    if (!(left < right && bottom < top))
        return false;
    // Each vertex must take a different corner of the bounding box; a slot filled twice means
    // another one stays empty.
    int at[2][2] = {{-1, -1}, {-1, -1}};  // [right side][top side]
    for (int i = 0; i < 4; ++i) {
        bool onX = p[i].x == left || p[i].x == right, onY = p[i].y == bottom || p[i].y == top;
        if (!onX || !onY)
            return false;
        int& slot = at[p[i].x == right][p[i].y == top];
        if (slot != -1)
            return false;
        slot = corners[i];
    }
    // The shared edge must be a diagonal, or the two triangles would not cover the rectangle.
    const PixelCorner s0 = positionOf(shared[0]), s1 = positionOf(shared[1]);
    if (s0.x == s1.x || s0.y == s1.y)
        return false;
    quad.left = left, quad.right = right, quad.bottom = bottom, quad.top = top;
    // Ordered by position, not by index, so a quad wound or started differently still gives the
    // right across and up steps.
    const int ordered[4] = {at[0][0], at[1][0], at[0][1], at[1][1]};
    return ReadStamp(call, ordered, quad);
}

void BrushProgram::StampRect(const DrawCall& call, const Texture2D& brush, const RectQuad& quad,
                             int op) const {
    RenderTexture& target = call.target;
    const std::int64_t w = target.width(), h = target.height();
    if (quad.right <= 0 || quad.top <= 0 || quad.left >= w || quad.bottom >= h)
        return;
    const RectInt place{static_cast<int>(std::max<std::int64_t>(quad.left, 0)),
                        static_cast<int>(std::max<std::int64_t>(quad.bottom, 0)),
                        static_cast<int>(std::min(quad.right, w) - std::max<std::int64_t>(quad.left, 0)),
                        static_cast<int>(std::min(quad.top, h) - std::max<std::int64_t>(quad.bottom, 0))};
    // The key takes the full size, not the clipped one: a stamp half off the target then uses the
    // same cached block as one wholly on it.
    const std::int64_t width = quad.right - quad.left, height = quad.top - quad.bottom;
    BrushStampCache::Key& key = *quad.key;
    key.width = static_cast<int>(width);
    key.height = static_cast<int>(height);
    const std::uint8_t* source = nullptr;
    int sourceStride = 0;
    // place as seen from the stamp's own corner: with quad.left at −3 and place.x at 0, part
    // starts at column 3.
    const RectInt part{static_cast<int>(place.x - quad.left), static_cast<int>(place.y - quad.bottom),
                       place.width, place.height};
    if (width * height <= BrushStampCache::kMaxCachedPixels) {
        const std::vector<std::uint8_t>* coverage = cache_.Find(brush, key);
        if (!coverage)
            coverage = &cache_.Add(call.material.GetTexture(Material::MainTexID()), brush, key);
        sourceStride = key.width;
        source = coverage->data() + static_cast<std::ptrdiff_t>(part.y) * sourceStride + part.x;
    } else {
        // Too large to keep: only the part on the target is worked out.
        auto& partCoverage = ScratchRow();
        // Rows are packed at the part's width here, whereas a cached block keeps the stamp's full
        // width as its stride.
        BrushStampCache::Resample(brush, key, part, partCoverage);
        sourceStride = part.width;
        source = partCoverage.data();
    }
    // BlendBlock changes the bytes and returns how far their sum moved, so the target is given the
    // place and the change without another pass.
    target.MarkChanged(
        place, kernels::BlendBlock(target.row(place.y) + place.x, target.stride(), source, sourceStride,
                                   place.width, place.height, static_cast<kernels::BlendOp>(op)));
}

void BrushProgram::DrawTriangle(const DrawCall& call, const Texture2D& brush, const int* indices, int op) {
    using Wide = BrushCoverage::Wide;
    std::optional<PixelCorner> corner[3];
    for (int k = 0; k < 3; ++k) {
        corner[k] = SnapToPixelCorner(call.pixelVertices[static_cast<std::size_t>(indices[k])]);
        if (!corner[k])
            return;
    }
    RenderTexture& target = call.target;
    const Mesh& mesh = call.mesh;
    std::int64_t u[3], v[3], factor[3];
    for (int k = 0; k < 3; ++k) {
        Vector2 uv = UvOf(mesh, indices[k]);
        u[k] = BrushCoverage::FixedCoordinate(uv.x);
        v[k] = BrushCoverage::FixedCoordinate(uv.y);
        factor[k] = BrushCoverage::ColorFactor(ColorOf(mesh, indices[k]));
    }
    RasterizeTriangle(
        *corner[0], *corner[1], *corner[2], target.width(), target.height(), [&](const TriangleSpan& span) {
            auto& row = ScratchRow();
            row.resize(static_cast<std::size_t>(span.x1 - span.x0));
            std::int64_t e[3] = {span.edge[0], span.edge[1], span.edge[2]};
            for (auto& value : row) {
                // Weighted sum of the three corners' values, left undivided: TexelPosition and
                // ToByte take span.total as the denominator, so each result is rounded once.
                auto mix = [&](const std::int64_t* of) {
                    return Wide{e[0]} * of[0] + Wide{e[1]} * of[1] + Wide{e[2]} * of[2];
                };
                const std::int64_t s = BrushCoverage::TexelPosition(mix(u), span.total, brush.width());
                const std::int64_t t = BrushCoverage::TexelPosition(mix(v), span.total, brush.height());
                value = BrushCoverage::ToByte(BrushCoverage::Alpha(brush, s, t), mix(factor), span.total);
                // The weights move by whole steps from pixel to pixel, so no error builds up along
                // the span. This must come after value is set, as span.edge holds the first
                // pixel's weights.
                for (int k = 0; k < 3; ++k)
                    e[k] += span.step[k];
            }
            target.MarkChanged(
                {span.x0, span.y, span.x1 - span.x0, 1},
                kernels::BlendBlock(target.row(span.y) + span.x0, target.stride(), row.data(), 0,
                                    span.x1 - span.x0, 1, static_cast<kernels::BlendOp>(op)));
        });
}

void BrushProgram::Draw(const DrawCall& call) const {
    const Texture2D* brush = call.material.Texture2DAt(Material::MainTexID());
    if (!brush) {
        Debug::LogError("Shader \"" + call.material.shader()->name() +
                        "\": _MainTex is not set to a Texture2D");
        return;
    }
    int op = call.material.GetInt(BlendOpID());
    // StampRect and DrawTriangle cast op to BlendOp unchecked, so only its values 0 to 4 may pass.
    if (op < 0 || op > 4) {
        Debug::LogError("Shader \"" + call.material.shader()->name() + "\": _BlendOpValue " +
                        std::to_string(op) + " is not a blend operation (0 to 4)");
        return;
    }
    const auto& triangles = call.mesh.triangles();
    std::size_t t = 0;
    for (; t + 6 <= triangles.size(); t += 6) {
        RectQuad quad;
        if (AsRectQuad(call, &triangles[t], quad)) {
            StampRect(call, *brush, quad, op);
        } else {
            DrawTriangle(call, *brush, &triangles[t], op);
            DrawTriangle(call, *brush, &triangles[t + 3], op);
        }
    }
    // At most one triangle is left here; one or two spare indices are ignored.
    for (; t + 3 <= triangles.size(); t += 3)
        DrawTriangle(call, *brush, &triangles[t], op);
}

}  // namespace engine
