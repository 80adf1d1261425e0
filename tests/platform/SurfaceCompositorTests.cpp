/*
 * Checks how much work the compositor does when it turns an image and its mask into one texture,
 * by counting composed pixels, and that the texture cache follows the life of its images. The
 * compositor tests draw a card by calling Get and close a frame with EndFrame; mask changes are
 * reported as rectangles in between. ResetCounters before a Get makes the count cover that call
 * alone.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/Material.h"
#include "engine/RenderTexture.h"
#include "engine/Shader.h"
#include "engine/Texture2D.h"
#include "engine/shaders/MaskShaders.h"
#include "platform/SurfaceCompositor.h"
#include "platform/TextureCache.h"

using namespace engine;

namespace {

// A software renderer to own the textures; nothing is drawn.
struct Compositing : ::testing::Test {
    Compositing() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface_);
    }
    // The renderer goes before the surface it draws into. Compositors and caches are locals of the
    // tests, so they are gone before this runs.
    ~Compositing() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface_);
    }

    static std::shared_ptr<Material> Surface(std::shared_ptr<Texture2D> image,
                                             std::shared_ptr<RenderTexture> mask) {
        auto material = std::make_shared<Material>(Shader::Find(MaskShaders::kSurface));
        material->SetTexture("_MainTex", std::move(image));
        material->SetTexture("_MaskTex", std::move(mask));
        return material;
    }
    // xMax and yMax are exclusive, so {10, 10, 8, 8} clears columns and rows 10 to 17. The pixels
    // are written directly, and MarkChanged is what reports them as changed.
    static void Scratch(RenderTexture& mask, RectInt rect) {
        for (int y = rect.yMin(); y < rect.yMax(); ++y)
            for (int x = rect.xMin(); x < rect.xMax(); ++x)
                mask.row(y)[x] = 0;
        mask.MarkChanged(rect);
    }

    SDL_Surface* surface_;
    SDL_Renderer* renderer;
};

TEST_F(Compositing, ChangedMaskRectanglesAreTheOnlyPixelsComposedAgain) {
    platform::SurfaceCompositor compositor(renderer);
    auto image = std::make_shared<Texture2D>(512, 512);
    auto mask = std::make_shared<RenderTexture>(512, 512);
    mask->Fill(255);
    auto card = Surface(image, mask);

    const platform::TextureRef first = compositor.Get(card);
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(compositor.composedPixels(), 512 * 512);
    compositor.EndFrame();

    compositor.ResetCounters();
    EXPECT_EQ(compositor.Get(card), first) << "nothing changed";
    EXPECT_EQ(compositor.composedPixels(), 0);
    compositor.EndFrame();

    // A change in a frame the card is not drawn is still taken later, with the next one.
    Scratch(*mask, {10, 10, 8, 8});
    compositor.EndFrame();
    Scratch(*mask, {100, 200, 16, 4});
    compositor.ResetCounters();
    const platform::TextureRef updated = compositor.Get(card);
    // 64 + 64 = 128 pixels: the two rectangles are taken separately. One box around both would be
    // 106 by 194, or 20564 pixels.
    EXPECT_EQ(compositor.composedPixels(), 8 * 8 + 16 * 4);
    EXPECT_EQ(updated.texture, first.texture) << "the same streaming texture";
    EXPECT_NE(updated.revision, first.revision);
    compositor.EndFrame();
}

TEST_F(Compositing, APictureThatMissedChangesTakenForAnotherIsComposedWhole) {
    platform::SurfaceCompositor compositor(renderer);
    auto mask = std::make_shared<RenderTexture>(64, 64);
    auto shown = Surface(std::make_shared<Texture2D>(64, 64), mask);
    auto hidden = Surface(std::make_shared<Texture2D>(64, 64), mask);
    compositor.Get(shown);
    compositor.Get(hidden);
    compositor.EndFrame();
    // Only one card is drawn while the shared mask changes; its changes are then cleared.
    Scratch(*mask, {0, 0, 4, 4});
    compositor.Get(shown);
    compositor.EndFrame();
    compositor.ResetCounters();
    compositor.Get(hidden);
    // All 4096 pixels, not the 16 that changed: the rectangle is no longer on record when this
    // card returns, so patching would leave it stale.
    EXPECT_EQ(compositor.composedPixels(), 64 * 64);
}

TEST_F(Compositing, ANewImageOrMaskComposesWhole) {
    platform::SurfaceCompositor compositor(renderer);
    auto card = Surface(std::make_shared<Texture2D>(32, 32), std::make_shared<RenderTexture>(32, 32));
    compositor.Get(card);
    compositor.EndFrame();
    // The new mask has the size of the old one, so the change of object is what must be noticed.
    card->SetTexture("_MaskTex", std::make_shared<RenderTexture>(32, 32));
    compositor.ResetCounters();
    compositor.Get(card);
    EXPECT_EQ(compositor.composedPixels(), 32 * 32);
    compositor.EndFrame();
    // The image object stays the same here; Apply alone must bring about the full pass.
    card->GetTexture2D("_MainTex")->Apply();
    compositor.ResetCounters();
    compositor.Get(card);
    EXPECT_EQ(compositor.composedPixels(), 32 * 32);
}

TEST_F(Compositing, TexturesFollowTheirImagesAndGoWithThem) {
    platform::TextureCache cache(renderer);
    auto image = std::make_shared<Texture2D>(8, 8);
    const platform::TextureRef first = cache.Get(image);
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(cache.Get(image), first) << "unchanged images are not uploaded again";
    image->SetPixel32(1, 1, {1, 2, 3, 4});
    image->Apply();
    EXPECT_NE(cache.Get(image).revision, first.revision);
    cache.Sweep();
    EXPECT_EQ(cache.size(), 1u);
    // Drops the test's own reference. The entry can only go if the cache does not keep the image
    // alive itself.
    image.reset();
    cache.Sweep();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_FALSE(cache.Get(nullptr).texture);
}

}  // namespace
