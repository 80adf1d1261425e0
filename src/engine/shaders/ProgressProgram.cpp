/*
 * Reduces a mask to one byte, its rounded mean, and writes that byte wherever the mesh covers the
 * target. Draw runs Reduce first and leaves the target untouched when it fails, then either fills
 * the whole target or goes triangle by triangle. The mask itself supplies the sums; Reduce only
 * picks which sum and count to use.
 */
#include "engine/shaders/ProgressProgram.h"

#include <cstring>

#include "engine/Debug.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/RenderTexture.h"
#include "engine/Shader.h"
#include "engine/shaders/TriangleRaster.h"

namespace engine {

namespace {
// round(sum / (255 · count) × 255) in exact integers: halves round up.
std::uint8_t MeanByte(std::uint64_t sum, std::uint64_t count) {
    if (count == 0)
        return 0;
    // Doubling both sides adds the half without fractions: sum 5 over 2 pixels gives (10 + 2) / 4
    // = 3, for a mean of 2.5.
    const std::uint64_t numerator = 2 * sum + count, denominator = 2 * count;
    // Masks of up to about eight million pixels fit the much quicker 32-bit division.
    if (numerator <= UINT32_MAX)
        return static_cast<std::uint8_t>(static_cast<std::uint32_t>(numerator) /
                                         static_cast<std::uint32_t>(denominator));
    // A sum of bytes is at most 255 · count, so the quotient never exceeds 255 and fits the byte.
    return static_cast<std::uint8_t>(numerator / denominator);
}

int SourceTexID() {
    static const int id = Shader::PropertyToID("_SourceTex");
    return id;
}
}  // namespace

bool ProgressProgram::Reduce(const Material& material, std::uint8_t& value) const {
    RenderTexture* mask = material.RenderTextureAt(Material::MainTexID());
    if (!mask) {
        Debug::LogError("Shader \"" + material.shader()->name() +
                        "\": _MainTex is not set to a render texture");
        return false;
    }
    // Stays null without cutOff_, which leads to the mean over all pixels below.
    std::shared_ptr<Texture2D> source = cutOff_ ? material.GetTexture2D(SourceTexID()) : nullptr;
    if (source) {
        RenderTexture::CoveredSum covered = mask->SumCovered(source);
        // Without this test a count of zero would make MeanByte report 0 instead of the whole
        // mask's mean.
        if (covered.count > 0) {
            value = MeanByte(covered.sum, covered.count);
            return true;
        }
    }
    value = MeanByte(mask->Sum(),
                     static_cast<std::uint64_t>(mask->width()) * static_cast<std::uint64_t>(mask->height()));
    return true;
}

void ProgressProgram::Draw(const DrawCall& call) const {
    std::uint8_t value = 0;
    if (!Reduce(call.material, value))
        return;
    RenderTexture& target = call.target;
    const auto& p = call.pixelVertices;
    const auto& triangles = call.mesh.triangles();
    // The measurement's own draw, one quad over the whole target, is a plain fill.
    LaidOutRect rect;
    // The rectangle may reach past the target, since only pixels inside it could be drawn anyway.
    if (triangles.size() == 6 && rect.Read(p, triangles.data()) && rect.left <= 0 && rect.bottom <= 0 &&
        rect.right >= target.width() && rect.top >= target.height()) {
        target.Fill(value);
        return;
    }
    // One or two indices left over after the last full triangle are ignored.
    for (std::size_t t = 0; t + 3 <= triangles.size(); t += 3) {
        auto a = SnapToPixelCorner(p[triangles[t]]), b = SnapToPixelCorner(p[triangles[t + 1]]),
             c = SnapToPixelCorner(p[triangles[t + 2]]);
        // One vertex that cannot be snapped, too far away or not a number, drops the whole
        // triangle.
        if (!a || !b || !c)
            continue;
        RasterizeTriangle(*a, *b, *c, target.width(), target.height(), [&](const TriangleSpan& span) {
            // Spans arrive clipped to the target and x1 is exclusive, so the write stays within
            // the row.
            std::memset(target.row(span.y) + span.x0, value, static_cast<std::size_t>(span.x1 - span.x0));
            // The bytes went straight into the row, so the change must be reported here.
            target.MarkChanged({span.x0, span.y, span.x1 - span.x0, 1});
        });
    }
}

}  // namespace engine
