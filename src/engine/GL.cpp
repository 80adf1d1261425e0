/*
 * Stores the projection that draws share.
 */
#include "engine/GL.h"

#include "engine/Debug.h"

namespace engine {

GL::Projection GL::projection_;

void GL::LoadPixelMatrix(float left, float right, float bottom, float top) {
    // Draws divide by these differences, so equal edges are refused; swapped edges pass and mirror
    // the picture.
    if (!(right != left && top != bottom)) {
        Debug::LogError("GL.LoadPixelMatrix: the rectangle has no area");
        return;
    }
    projection_ = {left, right, bottom, top};
}

}  // namespace engine
