/*
 * Carries out recorded command lists on the CPU. ExecuteCommandBuffer visits the commands in
 * order, passing draws to DrawMeshNow and copies to Blit. DrawMeshNow converts vertices to target
 * pixels in a shared scratch buffer and leaves the drawing itself to the material's shader
 * program, while Blit copies values directly, using neither shader nor projection. A missing
 * target, mesh, material or source is logged and the list goes on with the next command.
 */
#include "engine/Graphics.h"

#include <cstring>
#include <vector>

#include "engine/Debug.h"
#include "engine/GL.h"
#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

// Merges several lambdas into one callable, so that std::visit picks the one matching the
// command's type.
template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Lets the lambdas' types be deduced, as they cannot be written out.
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Reused between draws, never shrunk: vertex positions in target pixels.
std::vector<Vector2> pixelVertices;

const Matrix4x4 kIdentity = Matrix4x4::identity();

std::uint8_t SourceValue(const Texture& source, int x, int y) {
    if (auto* image = dynamic_cast<const Texture2D*>(&source))
        return image->GetPixel32(x, y).r;
    // Whatever is not a Texture2D is taken for a RenderTexture without a check, so another kind of
    // Texture would need its own case above.
    return static_cast<const RenderTexture&>(source).value(x, y);
}

// Kept out of line so that the command loop stays small.
[[gnu::noinline]] void ReportFault(const CommandBuffer& buffer, const char* fault) {
    Debug::LogError("CommandBuffer \"" + buffer.name + "\": " + fault);
}

}  // namespace

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, const Material& material,
                           RenderTexture& target) {
    const ShaderProgram* program = material.shader() ? material.shader()->program() : nullptr;
    if (!program) {
        Debug::LogError("Material \"" + material.name + "\": its shader cannot draw into a render texture");
        return;
    }
    const GL::Projection view = GL::projection();
    // Pixels per world unit. With the view from 0 to 1 and a target 256 wide, sx is 256 and a
    // world x of 0.5 lands on pixel 128.
    const float sx = static_cast<float>(target.width()) / (view.right - view.left);
    const float sy = static_cast<float>(target.height()) / (view.top - view.bottom);
    // Compared bit for bit, which is cheap; an identity that differs only in the signs of its zeros
    // takes the general path, to the same positions.
    const bool identity = std::memcmp(matrix.m.data(), kIdentity.m.data(), sizeof matrix.m) == 0;
    const std::vector<Vector3>& vertices = mesh.vertices();
    if (pixelVertices.size() < vertices.size())
        pixelVertices.resize(vertices.size());
    auto toPixels = [&](Vector3 world) {
        return Vector2{(world.x - view.left) * sx, (world.y - view.bottom) * sy};
    };
    Vector2* pixels = pixelVertices.data();
    if (identity) {
        for (std::size_t i = 0; i < vertices.size(); ++i)
            pixels[i] = toPixels(vertices[i]);
    } else {
        for (std::size_t i = 0; i < vertices.size(); ++i)
            pixels[i] = toPixels(matrix.MultiplyPoint3x4(vertices[i]));
    }
    // The scratch buffer may be longer than this mesh needs, so only the part just written is
    // passed. The next draw overwrites it, so a program must not keep the span.
    program->Draw({target, mesh, std::span(pixelVertices).first(vertices.size()), material});
}

void Graphics::Blit(const TexturePtr& source, const std::shared_ptr<RenderTexture>& target) {
    if (!source || !target) {
        Debug::LogError("Graphics.Blit: the source or the target is missing");
        return;
    }
    const int w = target->width(), h = target->height(), sw = source->width(), sh = source->height();
    if (w == 0 || h == 0)
        return;
    // An empty source has nothing to sample, so the target is cleared instead of keeping its old
    // content.
    if (sw == 0 || sh == 0) {
        target->Fill(0);
        return;
    }
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = target->row(y);
        // Rounds down to the source row: with 4 rows stretched over 8, row 5 reads row 2. As y
        // stays below h, the result stays below sh; the wider type keeps the product from
        // overflowing an int.
        int sy = static_cast<int>(static_cast<long long>(y) * sh / h);
        for (int x = 0; x < w; ++x)
            row[x] = SourceValue(*source, static_cast<int>(static_cast<long long>(x) * sw / w), sy);
    }
    // The pixels were written through plain row pointers, so the changed area is reported here
    // once, as a whole.
    target->MarkChanged({0, 0, w, h});
}

void Graphics::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    // Commands run one after another on the main thread and none releases a target, so targets are
    // used without taking a share; the active texture is looked up only when a command runs before the
    // list sets its own target.
    RenderTexture* target = nullptr;
    // Tells a target not chosen yet from one chosen as null, which must not fall back to the
    // active texture. It also limits the lookup of that texture to one per list.
    bool targetSet = false;
    auto needTarget = [&]() {
        if (!targetSet) {
            target = RenderTexture::active().get();
            targetSet = true;
        }
        if (!target)
            ReportFault(buffer, "no render target is set");
        return target != nullptr;
    };
    for (const CommandBuffer::Command& command : buffer.commands()) {
        std::visit(Overloaded{
                       [&](const CommandBuffer::SetTarget& c) {
                           target = c.target.Peek();
                           targetSet = true;
                           // Called only for its report: a null target is logged here, and again
                           // by each later command that needs it.
                           needTarget();
                       },
                       [&](const CommandBuffer::ClearTarget& c) {
                           // The flag is tested first, so a clear that leaves the colour alone
                           // needs no target and logs nothing.
                           if (c.clearColor && needTarget())
                               target->Fill(c.stored.r);
                       },
                       [&](const CommandBuffer::DrawMeshCommand& c) {
                           if (!needTarget())
                               return;
                           if (!c.mesh || !c.material) {
                               ReportFault(buffer, "DrawMesh without a mesh or material");
                               return;
                           }
                           DrawMeshNow(*c.mesh, c.matrix, *c.material, *target);
                       },
                       [&](const CommandBuffer::BlitCommand& c) { Blit(c.source, c.target.Resolve()); },
                   },
                   command);
    }
}

}  // namespace engine
