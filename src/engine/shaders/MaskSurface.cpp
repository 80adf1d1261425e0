/*
 * Blends a sprite image with its mask into a caller's buffer and maps changed mask areas back to
 * image areas. Image and mask may differ in size: MaskIndex rounds down and ImageIndex rounds up,
 * so the two agree on which image pixels belong to a mask pixel.
 */
#include "engine/shaders/MaskSurface.h"

#include <vector>

#include "engine/Material.h"
#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"
#include "engine/kernels/MaskKernels.h"

namespace engine {

namespace {
// The mask stretches over the whole image; image pixel i lies over mask pixel i · maskSize / imageSize.
int MaskIndex(int i, int maskSize, int imageSize) {
    // The product is taken in 64 bits before dividing. With a mask of 4 over an image of 10, pixel
    // 2 gives 8 / 10 = 0 and pixel 3 gives 12 / 10 = 1.
    return static_cast<int>(static_cast<long long>(i) * maskSize / imageSize);
}
// First image pixel over mask pixel m.
int ImageIndex(int m, int maskSize, int imageSize) {
    // Adding maskSize − 1 rounds up: for the same sizes, mask pixel 1 gives (10 + 3) / 4 = 3.
    return static_cast<int>((static_cast<long long>(m) * imageSize + maskSize - 1) / maskSize);
}
}  // namespace

bool MaskSurface::Compose(const Material& surface, RectInt rect, Color32* out, int outStride) {
    std::shared_ptr<Texture2D> image = surface.GetTexture2D("_MainTex");
    std::shared_ptr<RenderTexture> mask = surface.GetRenderTexture("_MaskTex");
    if (!image || !mask)
        return false;
    const int iw = image->width(), ih = image->height(), mw = mask->width(), mh = mask->height();
    // Offsets into out count from rect, not clip, so places for pixels outside the image keep what
    // they held.
    RectInt clip = RectInt::Intersect(rect, {0, 0, iw, ih});
    if (clip.empty())
        return true;
    if (mw == 0 || mh == 0 || !mask->IsCreated()) {
        // No mask pixels hide anything.
        for (int y = clip.yMin(); y < clip.yMax(); ++y) {
            const Color32* from = image->data() + static_cast<std::size_t>(y) * iw + clip.x;
            std::copy(from, from + clip.width,
                      out + static_cast<std::ptrdiff_t>(y - rect.y) * outStride + (clip.x - rect.x));
        }
        return true;
    }
    // The buffer is kept between calls to save allocations, so calls must come one at a time.
    static std::vector<int> columns;
    columns.resize(static_cast<std::size_t>(clip.width));
    for (int i = 0; i < clip.width; ++i)
        columns[static_cast<std::size_t>(i)] = MaskIndex(clip.x + i, mw, iw);
    for (int y = clip.yMin(); y < clip.yMax(); ++y) {
        kernels::ComposeMaskedRow(
            image->data() + static_cast<std::size_t>(y) * iw + clip.x, mask->row(MaskIndex(y, mh, ih)),
            columns.data(), out + static_cast<std::ptrdiff_t>(y - rect.y) * outStride + (clip.x - rect.x),
            clip.width);
    }
    return true;
}

RectInt MaskSurface::ImageRectOf(const Material& surface, RectInt maskRect) {
    std::shared_ptr<Texture2D> image = surface.GetTexture2D("_MainTex");
    std::shared_ptr<RenderTexture> mask = surface.GetRenderTexture("_MaskTex");
    // ImageIndex divides by the mask's size, so an empty mask must stop here.
    if (!image || !mask || mask->width() == 0 || mask->height() == 0)
        return {};
    const int iw = image->width(), ih = image->height(), mw = mask->width(), mh = mask->height();
    // The upper bounds are exclusive and map the same way, so neighbouring mask rectangles give
    // image rectangles without gap or overlap: mask pixel 1 of 4 over 10 covers image pixels 3 and
    // 4.
    return RectInt::FromMinMax(ImageIndex(maskRect.xMin(), mw, iw), ImageIndex(maskRect.yMin(), mh, ih),
                               ImageIndex(maskRect.xMax(), mw, iw), ImageIndex(maskRect.yMax(), mh, ih));
}

}  // namespace engine
