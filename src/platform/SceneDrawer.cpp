/*
 * Turns the engine's render queue into a draw list of textured quads and triangles in output
 * pixels. Record first calls Begin to set the viewport, scale, camera and masks that the Draw
 * methods read, then sends each queued item to the method for its kind. World renderers are placed
 * through the camera or, with a framing, straight from its area; canvases go through screen
 * coordinates. SourceOf picks a texture and its coordinates, and vertices_ and indices_ are
 * scratch buffers cleared before each use. Nothing is drawn here: the list is executed later.
 */
#include "platform/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/RenderQueue.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/SpriteShapeController.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "platform/ImageFill.h"
#include "platform/PolygonFill.h"

namespace platform {

using engine::Vector2;
using engine::Vector3;

namespace {

SDL_Color ToSdl(engine::Color c) {
    return ToSdlColor(c.r, c.g, c.b, c.a);
}

SDL_Vertex Vertex(SDL_FPoint at, SDL_Color color, float u = 0.0f, float v = 0.0f) {
    return {at, color, {u, v}};
}

SDL_FPoint Lerp(SDL_FPoint a, SDL_FPoint b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

float Distance(SDL_FPoint a, SDL_FPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// A soft-edged white disc, the look of a particle.
engine::Texture2DPtr MakeDisc() {
    constexpr int kSize = 32;
    auto disc = std::make_shared<engine::Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Takes the texel's centre to -1..1, so column 0 lies at -0.96875 and the disc is
            // symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            // The distance to the rim in texels, as the radius is 16 of them, so the edge fades
            // over one texel. Texel (0, 16) is about 0.49 inside the rim and gets alpha 125.
            const float edge = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * kSize * 0.5f, 0.0f, 1.0f);
            disc->SetPixel32(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(edge * 255.0f))});
        }
    }
    return disc;
}

}  // namespace

// The caches all make their textures with this one renderer, so the drawer has to be destroyed
// before it. The disc is an ordinary engine image and goes through textures_ like the others.
SceneDrawer::SceneDrawer(SDL_Renderer* renderer, FontFace font)
    : textures_(renderer),
      surfaces_(renderer),
      cuts_(renderer),
      labels_(renderer, std::move(font)),
      drawn_(renderer),
      disc_(MakeDisc()) {}

// Screen points count upwards from the bottom, output points downwards from the top. With a screen
// 1920 high and a viewport 960 high at y = 0, screen y 480 lands on (1920 - 480) * 0.5 = 720.
SDL_FPoint SceneDrawer::ToOutput(Vector2 screen) const {
    return {static_cast<float>(viewport_.x) + screen.x * scaleX_,
            static_cast<float>(viewport_.y) +
                (static_cast<float>(engine::Screen::height()) - screen.y) * scaleY_};
}

SDL_FPoint SceneDrawer::WorldToOutput(Vector3 world) const {
    // With a framing, the camera is not consulted: the point's fraction of the area becomes the
    // same fraction of the viewport, with y turned over. The divisions need an area of positive
    // size, which Record checks before drawing.
    if (framing_) {
        const Vector3 lo = framing_->area.min();
        const Vector3 size = framing_->area.size();
        return {static_cast<float>(viewport_.x) + (world.x - lo.x) / size.x * static_cast<float>(viewport_.w),
                static_cast<float>(viewport_.y) +
                    (1.0f - (world.y - lo.y) / size.y) * static_cast<float>(viewport_.h)};
    }
    // Needs a main camera. Record skips the world renderers when there is none.
    const Vector3 screen = camera_->WorldToScreenPoint(world);
    return ToOutput({screen.x, screen.y});
}

// Must run before any Draw method, and before Record resets the list, since the background colour
// comes from the camera fetched here. The masks are collected once and then shared by the sprites
// of this recording.
void SceneDrawer::Begin(DrawList& list, SDL_Rect viewport, const PictureFraming* framing) {
    list_ = &list;
    viewport_ = viewport;
    framing_ = framing;
    scaleX_ = static_cast<float>(viewport.w) / static_cast<float>(engine::Screen::width());
    scaleY_ = static_cast<float>(viewport.h) / static_cast<float>(engine::Screen::height());
    camera_ = engine::Camera::main();
    masks_ = engine::RenderQueue::Masks();
}

void SceneDrawer::Record(DrawList& list, SDL_Rect viewport) {
    Begin(list, viewport, nullptr);
    // Without a camera the background is opaque black, and canvases are still drawn on it.
    list.Reset(viewport, camera_ ? ToSdl(camera_->backgroundColor()) : SDL_Color{0, 0, 0, 255});
    // Items are added in the order the queue returns them, so a later item covers an earlier one
    // where they overlap.
    for (const engine::RenderItem& item : engine::RenderQueue::Collect()) {
        if (item.canvas) {
            if (!item.canvas->hiddenFromView())
                DrawCanvas(*item.canvas);
        } else if (camera_) {
            DrawRenderer(*item.renderer);
        }
    }
    list_ = nullptr;
}

void SceneDrawer::Record(DrawList& list, SDL_Rect viewport, const PictureFraming& framing) {
    Begin(list, viewport, &framing);
    list.Reset(viewport, ToSdl(framing.background));
    const Vector3 size = framing.area.size();
    // A flat or empty area would divide by zero in WorldToOutput, so such a picture is just its
    // background.
    if (size.x > 0.0f && size.y > 0.0f) {
        for (const engine::RenderItem& item : engine::RenderQueue::Collect()) {
            // keep must hold a function, because it is called for each renderer that does not
            // belong to a canvas.
            if (!item.canvas && framing.keep(*item.renderer))
                DrawRenderer(*item.renderer);
        }
    }
    list_ = nullptr;
    // framing_ points at the caller's argument and is cleared so that a later recording cannot
    // read it after it is gone.
    framing_ = nullptr;
}

void SceneDrawer::EndFrame() {
    surfaces_.EndFrame();
    cuts_.EndFrame();
    labels_.EndFrame();
    textures_.Sweep();
}

// u and v are fractions of the picture with v upwards, so v = 0 takes v1, the bottom edge, and v =
// 1 takes v0. With u0 = 0.25 and u1 = 0.5, u = 0.5 gives 0.375. The clamp catches rounding just
// outside 0..1, which SDL does not accept.
SDL_Vertex SceneDrawer::Source::At(SDL_FPoint output, SDL_Color color, float u, float v) const {
    return Vertex(output, color, std::clamp(u0 + u * (u1 - u0), 0.0f, 1.0f),
                  std::clamp(v1 + v * (v0 - v1), 0.0f, 1.0f));
}

SceneDrawer::Source SceneDrawer::SourceOf(const engine::MaterialPtr& material,
                                          const engine::Texture2DPtr& texture, engine::Rect texels) {
    Source source;
    int width = texture ? texture->width() : 0;
    int height = texture ? texture->height() : 0;
    if (SurfaceCompositor::IsSurface(material.get())) {
        // A surface material brings its own image, so the size that texels are divided by comes
        // from that image and not from the texture passed in.
        const auto image = material->GetTexture2D("_MainTex");
        source.texture = surfaces_.Get(material);
        width = image->width();
        height = image->height();
    } else {
        source.texture = textures_.Get(texture);
    }
    if (width > 0 && height > 0) {
        source.u0 = texels.xMin() / static_cast<float>(width);
        source.u1 = texels.xMax() / static_cast<float>(width);
        // Texel rows count from the bottom but the stored texture starts with its top row, hence
        // the subtraction. In a texture 64 high, rows 16 to 32 become v0 = 0.5 and v1 = 0.75.
        source.v0 = 1.0f - texels.yMax() / static_cast<float>(height);
        source.v1 = 1.0f - texels.yMin() / static_cast<float>(height);
    }
    return source;
}

void SceneDrawer::DrawRenderer(engine::Renderer& renderer) {
    using Kind = engine::Renderer::Kind;
    // The casts below are unchecked, so a renderer's kind must match its real class.
    switch (renderer.kind()) {
        case Kind::Sprite:
            return DrawSprite(static_cast<const engine::SpriteRenderer&>(renderer));
        case Kind::Line:
            return DrawLine(static_cast<const engine::LineRenderer&>(renderer));
        case Kind::Particles:
            return DrawParticles(static_cast<const engine::ParticleSystem&>(renderer));
        case Kind::Mesh:
            return DrawMesh(static_cast<const engine::MeshRenderer&>(renderer));
        case Kind::SpriteShape:
            return DrawShape(static_cast<const engine::SpriteShapeController&>(renderer));
        case Kind::Mask:
            // Masks cut the renderers they affect and draw nothing of their own.
            return;
    }
}

void SceneDrawer::DrawSprite(const engine::SpriteRenderer& renderer) {
    const engine::SpritePtr& sprite = renderer.sprite();
    if (!sprite || !sprite->texture())
        return;
    // Masks are settled first: a hidden sprite costs no texture lookup, and a cut one takes its
    // picture from the compositor instead of SourceOf.
    const SpriteMaskCompositor::Result cut = cuts_.Get(renderer, masks_);
    if (cut.visibility == SpriteMaskCompositor::Visibility::Hidden)
        return;
    Source source = cut.visibility == SpriteMaskCompositor::Visibility::Cut
                        ? Source{cut.texture}
                        : SourceOf(renderer.sharedMaterial(), sprite->texture(), sprite->rect());
    // A texture SDL could not make (too large for the device) leaves the sprite out, not a blank quad.
    if (!source.texture.texture)
        return;
    const engine::Rect local = sprite->localBounds();
    const engine::Transform& transform = renderer.transform();
    const SDL_Color color = ToSdl(renderer.color());
    // Flipping mirrors the rectangle about the pivot; the texture coordinates follow it.
    const float x0 = renderer.flipX() ? -local.xMax() : local.xMin();
    // Bounds from -1 to 3 flip to -3 to 1. x0 stays the smaller value, and the swapped u values
    // below put the picture's right edge there.
    const float x1 = renderer.flipX() ? -local.xMin() : local.xMax();
    const float y0 = renderer.flipY() ? -local.yMax() : local.yMin();
    const float y1 = renderer.flipY() ? -local.yMin() : local.yMax();
    const float uLeft = renderer.flipX() ? source.u1 : source.u0;
    const float uRight = renderer.flipX() ? source.u0 : source.u1;
    const float vBottom = renderer.flipY() ? source.v0 : source.v1;
    const float vTop = renderer.flipY() ? source.v1 : source.v0;
    // Bottom left, top left, top right, bottom right: the corner order used for quads throughout
    // this class.
    const SDL_Vertex corners[4] = {
        Vertex(WorldToOutput(transform.TransformPoint({x0, y0, 0})), color, uLeft, vBottom),
        Vertex(WorldToOutput(transform.TransformPoint({x0, y1, 0})), color, uLeft, vTop),
        Vertex(WorldToOutput(transform.TransformPoint({x1, y1, 0})), color, uRight, vTop),
        Vertex(WorldToOutput(transform.TransformPoint({x1, y0, 0})), color, uRight, vBottom)};
    list_->AddQuad(source.texture, corners);
}

void SceneDrawer::DrawLine(const engine::LineRenderer& line) {
    std::vector<Vector3> points = line.WorldPositions();
    // A loop is closed by repeating its first point, so the last segment also counts towards the
    // length that width and colour run along.
    if (line.loop() && points.size() > 2)
        points.push_back(points.front());
    const std::size_t count = points.size();
    if (count < 2)
        return;
    std::vector<float> along(count, 0.0f);
    // Running length up to each point. Width and colour follow the distance travelled, not the
    // point's number, so unevenly spaced points do not distort them.
    for (std::size_t i = 1; i < count; ++i)
        along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    const float total = along.back();
    vertices_.clear();
    indices_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        // Mitred joints: the offset bisects the neighbouring segments, lengthened to keep the width.
        const Vector2 in = i > 0 ? Vector2(points[i] - points[i - 1]).normalized() : Vector2{};
        // The first point has no incoming segment and the last no outgoing one; the zero vector
        // leaves the other to set the direction.
        const Vector2 out = i + 1 < count ? Vector2(points[i + 1] - points[i]).normalized() : Vector2{};
        Vector2 tangent = (in + out).normalized();
        // The directions cancel out where the line doubles straight back, so one segment's own
        // direction is used there.
        if (tangent.sqrMagnitude() == 0.0f)
            tangent = out.sqrMagnitude() > 0.0f ? out : in;
        const Vector2 normal{-tangent.y, tangent.x};
        const Vector2 side = out.sqrMagnitude() > 0.0f ? out : in;
        // The cosine of the angle between the joint's offset and the segment's own normal. At a
        // right-angled bend it is about 0.71, which lengthens the offset by about 1.41. The floor
        // of 0.25 limits that to four times, or a sharp bend would throw a long spike.
        const float cosine = std::max(std::fabs(Vector2::Dot(normal, Vector2{-side.y, side.x})), 0.25f);
        // When the points all coincide the length is zero, and the start's width and colour are
        // used.
        const float t = total > 0.0f ? along[i] / total : 0.0f;
        const float half = line.WidthAt(t) * 0.5f / cosine;
        const SDL_Color color = ToSdl(engine::Color::Lerp(line.startColor(), line.endColor(), t));
        const Vector3 offset{normal.x * half, normal.y * half, 0.0f};
        vertices_.push_back(Vertex(WorldToOutput(points[i] + offset), color));
        vertices_.push_back(Vertex(WorldToOutput(points[i] - offset), color));
        if (i + 1 < count) {
            // Point i owns vertices 2i and 2i + 1, one on each side of the line. For i = 1 the two
            // triangles are 2, 3, 5 and 2, 5, 4, which join it to point 2.
            const int a = static_cast<int>(2 * i);
            indices_.insert(indices_.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    // The empty texture reference leaves the strip in plain vertex colours.
    list_->AddTriangles({}, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                        static_cast<int>(indices_.size()));
}

void SceneDrawer::DrawParticles(const engine::ParticleSystem& particles) {
    if (particles.particles().empty())
        return;
    const TextureRef disc = textures_.Get(disc_);
    if (!disc.texture)
        return;
    for (const engine::ParticleSystem::Particle& particle : particles.particles()) {
        const Vector3 centre = particles.WorldPosition(particle);
        const float half = particle.startSize * 0.5f;
        const SDL_Color color = ToSdl(particle.GetCurrentColor());
        // The offsets are added in world space, so the squares stay upright whatever the system's
        // rotation. The disc fills its whole texture, so plain 0 and 1 serve as coordinates, with
        // v = 1 at the bottom.
        const SDL_Vertex corners[4] = {Vertex(WorldToOutput(centre + Vector3{-half, -half, 0}), color, 0, 1),
                                       Vertex(WorldToOutput(centre + Vector3{-half, half, 0}), color, 0, 0),
                                       Vertex(WorldToOutput(centre + Vector3{half, half, 0}), color, 1, 0),
                                       Vertex(WorldToOutput(centre + Vector3{half, -half, 0}), color, 1, 1)};
        list_->AddQuad(disc, corners);
    }
}

void SceneDrawer::DrawMesh(const engine::MeshRenderer& renderer) {
    const engine::MeshFilter* filter = renderer.filter();
    if (!filter || !filter->sharedMesh())
        return;
    const engine::Mesh& mesh = *filter->sharedMesh();
    const std::vector<Vector3>& positions = mesh.vertices();
    const engine::MaterialPtr& material = renderer.sharedMaterial();
    const engine::Texture2DPtr texture = material ? material->GetTexture2D("_MainTex") : nullptr;
    // The mesh's coordinates refer to the whole texture, so the texel rectangle spans all of it.
    // The size of 1 merely stands in when there is no texture.
    const Source source = SourceOf(material, texture,
                                   {0, 0, static_cast<float>(texture ? texture->width() : 1),
                                    static_cast<float>(texture ? texture->height() : 1)});
    // A mesh without a texture is still drawn in its vertex colours. It is left out when a picture
    // was wanted but could not be made.
    if ((texture || SurfaceCompositor::IsSurface(material.get())) && !source.texture.texture)
        return;
    vertices_.clear();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // The uv and colour arrays may be shorter than the positions; the vertices beyond their
        // end get (0, 0) and white.
        const Vector2 uv = i < mesh.uv().size() ? mesh.uv()[i] : Vector2{};
        const engine::Color tint = i < mesh.colors().size() ? mesh.colors()[i] : engine::Color::white();
        vertices_.push_back(source.At(WorldToOutput(renderer.transform().TransformPoint(positions[i])),
                                      ToSdl(tint), uv.x, uv.y));
    }
    const std::vector<int>& triangles = mesh.triangles();
    indices_.clear();
    // Stops before an incomplete group of three at the end of the index list.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // A triangle naming a vertex that does not exist is dropped whole. The others keep their
        // numbers, because each position has produced exactly one vertex.
        const bool inside = std::all_of(
            triangles.begin() + static_cast<std::ptrdiff_t>(i),
            triangles.begin() + static_cast<std::ptrdiff_t>(i + 3),
            [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < positions.size(); });
        if (inside)
            indices_.insert(indices_.end(), triangles.begin() + static_cast<std::ptrdiff_t>(i),
                            triangles.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    list_->AddTriangles(source.texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                        static_cast<int>(indices_.size()));
}

void SceneDrawer::DrawShape(const engine::SpriteShapeController& shape) {
    const std::vector<Vector3>& outline = shape.spline().points();
    // An open outline encloses nothing, and two points have no area.
    if (shape.spline().isOpenEnded || outline.size() < 3)
        return;
    // Drops z: triangulation and clipping work in the shape's local plane, and the transform is
    // applied to the finished points.
    const std::vector<Vector2> flat(outline.begin(), outline.end());
    const std::vector<int> triangles = PolygonFill::Triangulate(flat);
    const SDL_Color color = ToSdl(shape.color());
    const engine::Transform& transform = shape.transform();
    const engine::SpritePtr& fill = shape.fillSprite();
    // Besides choosing the plain colour, this keeps cells of zero size away from the loops below,
    // which divide by the cell and step in units of it.
    if (!fill || !fill->texture() || fill->size().x <= 0.0f || fill->size().y <= 0.0f) {
        vertices_.clear();
        for (const Vector3& point : outline)
            vertices_.push_back(Vertex(WorldToOutput(transform.TransformPoint(point)), color));
        list_->AddTriangles({}, vertices_.data(), static_cast<int>(vertices_.size()), triangles.data(),
                            static_cast<int>(triangles.size()));
        return;
    }
    // The fill sprite repeats in cells of its size from the shape's origin. Each triangle is cut into
    // its cells so that every piece maps into the sprite once (SDL neither wraps nor accepts texture
    // coordinates outside 0..1).
    const Source source = SourceOf(nullptr, fill->texture(), fill->rect());
    if (!source.texture.texture)
        return;
    const Vector2 cell = fill->size();
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::vector<Vector2> triangle{flat[triangles[t]], flat[triangles[t + 1]],
                                            flat[triangles[t + 2]]};
        float minX = triangle[0].x, maxX = minX, minY = triangle[0].y, maxY = minY;
        for (const Vector2& p : triangle) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        // Starts with the cell that holds the lowest point and covers the triangle's bounding box.
        // For cells 2 wide and x from 3 to 7, the indices 1, 2 and 3 give boxes starting at 2, 4
        // and 6. Rounding down rather than towards zero also finds the right cell left of the
        // origin.
        for (float cy = std::floor(minY / cell.y); cy * cell.y < maxY; cy += 1.0f) {
            for (float cx = std::floor(minX / cell.x); cx * cell.x < maxX; cx += 1.0f) {
                const engine::Rect box{cx * cell.x, cy * cell.y, cell.x, cell.y};
                const std::vector<Vector2> piece = PolygonFill::ClipToRect(triangle, box);
                // A cell of the bounding box may miss the triangle itself, typically near its
                // corners.
                if (piece.empty())
                    continue;
                vertices_.clear();
                indices_.clear();
                for (const Vector2& p : piece) {
                    // The position inside the cell is at the same time the fraction of the sprite,
                    // so neighbouring cells repeat the picture without a seam in its placement.
                    const float u = (p.x - box.x) / cell.x, v = (p.y - box.y) / cell.y;
                    vertices_.push_back(
                        source.At(WorldToOutput(transform.TransformPoint({p.x, p.y, 0})), color, u, v));
                }
                // The piece is convex, so a fan around its first point fills it; five points give
                // three triangles.
                for (int i = 1; i + 1 < static_cast<int>(piece.size()); ++i)
                    indices_.insert(indices_.end(), {0, i, i + 1});
                list_->AddTriangles(source.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                                    indices_.data(), static_cast<int>(indices_.size()));
            }
        }
    }
}

void SceneDrawer::DrawCanvas(engine::Canvas& canvas) {
    for (engine::Graphic* graphic : canvas.Graphics()) {
        const engine::RectTransform* rect = graphic->rectTransform();
        if (!rect || !graphic->isActiveAndEnabled())
            continue;
        const auto corners = rect->GetWorldCorners();
        Quad quad;
        // The code below relies on this order: quad[0] to quad[3] runs along the width, quad[0] to
        // quad[1] along the height.
        for (std::size_t i = 0; i < 4; ++i)
            quad[i] = ToOutput(canvas.WorldToScreen(corners[i]));
        switch (graphic->kind()) {
            case engine::Graphic::Kind::Image:
                DrawImage(static_cast<const engine::Image&>(*graphic), quad);
                break;
            case engine::Graphic::Kind::Text:
                // The width in the rectangle's own units goes along so that DrawText can work out
                // how many output pixels one unit takes.
                DrawText(static_cast<const engine::Text&>(*graphic), quad, rect->rect().width);
                break;
        }
    }
}

void SceneDrawer::DrawFan(const Quad& quad, const std::vector<Vector2>& fan, const Source& source,
                          SDL_Color color) {
    if (fan.size() < 3)
        return;
    vertices_.clear();
    indices_.clear();
    for (const Vector2& f : fan) {
        // Moves f.x along the bottom and top edges, then f.y between the two results, so rotated
        // rectangles work too. (0.5, 1) is the middle of the top edge. Fractions outside 0..1
        // carry on past the edges, which DrawText uses for labels larger than their rectangle.
        const SDL_FPoint at = Lerp(Lerp(quad[0], quad[3], f.x), Lerp(quad[1], quad[2], f.x), f.y);
        // The same fractions pick the texture position, so a growing fill uncovers the picture
        // instead of stretching it.
        vertices_.push_back(source.At(at, color, f.x, f.y));
    }
    if (fan.size() == 4) {
        list_->AddQuad(source.texture, {vertices_[0], vertices_[1], vertices_[2], vertices_[3]});
        return;
    }
    // Each triangle includes point 0, so the rest of the outline must be in plain sight of it, as
    // it is from the hub of a wedge.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    list_->AddTriangles(source.texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                        static_cast<int>(indices_.size()));
}

void SceneDrawer::DrawImage(const engine::Image& image, const Quad& quad) {
    const engine::SpritePtr& sprite = image.sprite();
    Source source;
    // An image without a sprite keeps the empty source and is filled with its colour alone.
    if (sprite && sprite->texture()) {
        source = SourceOf(image.material(), sprite->texture(), sprite->rect());
        if (!source.texture.texture)
            return;
    }
    Quad placed = quad;
    if (image.preserveAspect() && sprite && sprite->rect().height > 0.0f) {
        // The largest part of the rectangle with the sprite's proportions, centred.
        const float wide = Distance(quad[0], quad[3]);
        const float tall = Distance(quad[0], quad[1]);
        const float aspect = sprite->rect().width / sprite->rect().height;
        // In a rectangle 200 x 100 with a square sprite, fx is 0.5 and fy is 1, so the picture
        // spans x from 0.25 to 0.75 at full height.
        const float fx = wide > 0.0f && tall > 0.0f ? std::min(1.0f, tall * aspect / wide) : 1.0f;
        const float fy = wide > 0.0f && tall > 0.0f ? std::min(1.0f, wide / aspect / tall) : 1.0f;
        const float x0 = (1.0f - fx) * 0.5f, x1 = x0 + fx, y0 = (1.0f - fy) * 0.5f, y1 = y0 + fy;
        auto at = [&](float u, float v) {
            return Lerp(Lerp(quad[0], quad[3], u), Lerp(quad[1], quad[2], u), v);
        };
        placed = {at(x0, y0), at(x0, y1), at(x1, y1), at(x1, y0)};
    }
    // The fill applies to the fitted rectangle, so half an amount is half of the visible picture
    // and not of the bars beside it.
    DrawFan(placed, ImageFill::Shown(image), source, ToSdl(image.drawColor()));
}

void SceneDrawer::DrawText(const engine::Text& text, const Quad& quad, float unitsWide) {
    const float wide = Distance(quad[0], quad[3]);
    const float tall = Distance(quad[0], quad[1]);
    // The calculations below divide by these three sizes.
    if (unitsWide <= 0.0f || wide <= 0.0f || tall <= 0.0f)
        return;
    // Font sizes are in the rectangle's units. Size 40 in a rectangle 300 units wide that covers
    // 150 output pixels becomes 20 pixels, so text is rendered at the size it appears.
    const int pixelSize =
        static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * wide / unitsWide));
    // Relies on the alignment values running left, centre, right within each row, from the top row
    // down: value 5 is column 2, row 1, the right of the middle row.
    const int column = static_cast<int>(text.alignment()) % 3;
    const int row = static_cast<int>(text.alignment()) / 3;
    const auto align = column == 0   ? TextCache::Align::Left
                       : column == 1 ? TextCache::Align::Center
                                     : TextCache::Align::Right;
    const TextCache::Label label =
        labels_.Get(text.text(), pixelSize, text.fontStyle() == engine::Text::FontStyle::Bold,
                    static_cast<int>(std::lround(wide)), align);
    if (!label.texture.texture)
        return;
    // The label's size as fractions of the rectangle, which can exceed 1. Text 150 high in a
    // rectangle 100 high has fh = 1.5, so aligned to the top it gets y0 = -0.5 and runs out below.
    const float fw = static_cast<float>(label.width) / wide;
    const float fh = static_cast<float>(label.height) / tall;
    const float x0 = column == 0 ? 0.0f : column == 1 ? (1.0f - fw) * 0.5f : 1.0f - fw;
    const float y0 = row == 0 ? 1.0f - fh : row == 1 ? (1.0f - fh) * 0.5f : 0.0f;
    // Texture coordinates over the whole rectangle that put the label exactly on its block.
    const Source source{label.texture, -x0 / fw, 1.0f + (y0 - 1.0f) / fh, (1.0f - x0) / fw, 1.0f + y0 / fh};
    // DrawFan uses one set of fractions for place and picture, and the source above undoes the
    // offset. With fw = 0.5 centred, x0 is 0.25, u0 is -0.5 and u1 is 1.5, so the block's edges at
    // 0.25 and 0.75 get exactly 0 and 1.
    DrawFan(quad, {{x0, y0}, {x0, y0 + fh}, {x0 + fw, y0 + fh}, {x0 + fw, y0}}, source,
            ToSdl(text.drawColor()));
}

}  // namespace platform
