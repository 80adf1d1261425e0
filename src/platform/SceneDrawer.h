#pragma once

#include <SDL.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Material.h"
#include "engine/Rect.h"
#include "engine/Texture2D.h"
#include "engine/Vector2.h"
#include "platform/DrawList.h"
#include "platform/FontLocator.h"
#include "platform/PictureFraming.h"
#include "platform/SpriteMaskCompositor.h"
#include "platform/SurfaceCompositor.h"
#include "platform/TextCache.h"
#include "platform/TextureCache.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class SpriteShapeController;
class Text;
}  // namespace engine

namespace platform {

// Turns what the current world shows (the engine's render queue) into a draw list for one SDL renderer,
// and keeps that renderer's textures: engine images, masked surfaces, sprites cut by masks and labels.
// World renderers are seen through the main camera; canvases through their own cameras or as overlays.
class SceneDrawer {
  public:
    SceneDrawer(SDL_Renderer* renderer, FontFace font);

    // Records the current frame: the game screen (Screen's size, origin bottom left) is stretched over
    // viewport, given in the renderer's output pixels (origin top left).
    void Record(DrawList& list, SDL_Rect viewport);
    // Records a picture of part of the world instead, stretched over viewport.
    void Record(DrawList& list, SDL_Rect viewport, const PictureFraming& framing);
    // Takes the mask changes drawn this frame and frees textures nothing drew.
    void EndFrame();

    SurfaceCompositor& surfaces() { return surfaces_; }
    DrawnTextureCache& drawn() { return drawn_; }
    TextCache& labels() { return labels_; }

  private:
    // A texture with the part of it to show, as SDL texture coordinates (v runs downwards).
    struct Source {
        TextureRef texture;
        float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;

        // The SDL vertex of an output point showing the point (u, v) of the part, given in 0..1 with v
        // upwards. SDL's software renderer drops a triangle whose texture coordinate strays even a
        // rounding error outside 0..1, so coordinates are held inside.
        SDL_Vertex At(SDL_FPoint output, SDL_Color color, float u, float v) const;
    };
    // A rectangle in output pixels given by its lower-left, upper-left, upper-right and lower-right corners.
    using Quad = std::array<SDL_FPoint, 4>;

    SDL_FPoint ToOutput(engine::Vector2 screen) const;
    SDL_FPoint WorldToOutput(engine::Vector3 world) const;
    void Begin(DrawList& list, SDL_Rect viewport, const PictureFraming* framing);
    void DrawRenderer(engine::Renderer& renderer);
    void DrawSprite(const engine::SpriteRenderer& sprite);
    void DrawLine(const engine::LineRenderer& line);
    void DrawParticles(const engine::ParticleSystem& particles);
    void DrawMesh(const engine::MeshRenderer& mesh);
    void DrawShape(const engine::SpriteShapeController& shape);
    void DrawCanvas(engine::Canvas& canvas);
    void DrawImage(const engine::Image& image, const Quad& quad);
    void DrawText(const engine::Text& text, const Quad& quad, float unitsWide);
    // A polygon of the quad given in fractions of it (a fan around its first point), textured by source.
    void DrawFan(const Quad& quad, const std::vector<engine::Vector2>& fan, const Source& source,
                 SDL_Color color);

    // The sprite's texture, or the picture of the surface material drawn in its place.
    Source SourceOf(const engine::MaterialPtr& material, const engine::Texture2DPtr& texture,
                    engine::Rect texels);

    TextureCache textures_;
    SurfaceCompositor surfaces_;
    SpriteMaskCompositor cuts_;
    TextCache labels_;
    DrawnTextureCache drawn_;
    engine::Texture2DPtr disc_;  // the shape of a particle

    DrawList* list_ = nullptr;
    const engine::Camera* camera_ = nullptr;
    const PictureFraming* framing_ = nullptr;
    SDL_Rect viewport_{0, 0, 0, 0};
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    std::vector<engine::SpriteMask*> masks_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
