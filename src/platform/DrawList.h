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
    // Runs of the same texture become one draw call. Large textured triangles are split (see
    // AppendTexturedTriangle).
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
    // A textured quad: where its four corners are among the vertices, and its triangles' indices.
    struct Quad {
        int corners = 0;
        int firstIndex = 0;
        int endIndex = 0;
        bool operator==(const Quad&) const = default;
    };
    struct Batch {
        TextureRef texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<Quad> quads;
    };

    // The last batch when it has the texture, else a new one.
    Batch& BatchFor(TextureRef texture);

    SDL_Rect viewport_{0, 0, 0, 0};
    SDL_Color background_{0, 0, 0, 255};
    std::vector<Batch> batches_;
    std::size_t used_ = 0;  // batches_ beyond used_ are kept only for their storage
};

// Appends the textured triangle of vertices a, b and c to indices; one wider or taller than SDL's software
// renderer samples correctly is appended as smaller ones, their new corners added to vertices.
void AppendTexturedTriangle(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int a, int b,
                            int c);
// Appends the textured quad whose corners are the four vertices from first on as the triangles first,
// first + 1, first + 2 and first, first + 2, first + 3: whole when it is an upright rectangle from its
// top-left corner (SDL's software renderer copies those at any size), else split as triangles are.
void AppendTexturedQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int first,
                        bool upright);

// An engine colour as 8-bit SDL colour, clamped.
SDL_Color ToSdlColor(float r, float g, float b, float a);

}  // namespace platform
