#pragma once

#include <SDL.h>

#include <vector>

#include "platform/DrawnTextureCache.h"
#include "platform/GpuTexture.h"

namespace platform {

// One frame's picture as SDL draw calls: the area the game uses, its background, and textured or plain
// triangles in drawing order. Two lists that compare equal draw the same pixels, which is what lets the
// window skip frames in which nothing changed.
class DrawList {
  public:
    void Reset(SDL_Rect viewport, SDL_Color background);

    // Adds triangles (indices into vertices, three a triangle); an empty texture draws vertex colours.
    // Runs of the same texture become one draw call.
    void AddTriangles(TextureRef texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount);
    // A quad from its corners in order around it. An upright rectangle (within a fraction of a pixel)
    // is drawn exactly on its rectangle, which SDL's software renderer copies instead of rasterising.
    void AddQuad(TextureRef texture, const SDL_Vertex (&corners)[4]);

    // Clears the target (bars black), then fills the viewport and draws the triangles clipped to it;
    // textured quads come from the renderer's drawn-size pictures where it keeps them.
    void Execute(SDL_Renderer* renderer, DrawnTextureCache& drawn) const;

    bool operator==(const DrawList& other) const;

  private:
    struct Batch {
        TextureRef texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<int> quads;  // where each textured quad's six indices start
    };

    SDL_Rect viewport_{0, 0, 0, 0};
    SDL_Color background_{0, 0, 0, 255};
    std::vector<Batch> batches_;
    std::size_t used_ = 0;  // batches_ beyond used_ are kept only for their storage
};

// An engine colour as 8-bit SDL colour, clamped.
SDL_Color ToSdlColor(float r, float g, float b, float a);

}  // namespace platform
