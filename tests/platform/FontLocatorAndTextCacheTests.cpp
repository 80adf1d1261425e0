/*
 * Checks that FontLocator finds a font with the needed Chinese glyphs and that TextCache shares,
 * measures and frees its label textures.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Debug.h"
#include "platform/FontLocator.h"
#include "platform/TextCache.h"

using namespace engine;

namespace {

TEST(Fonts, TheChosenFontCoversChineseAndAFaultyFileIsNamed) {
    LogCapture log;
    const platform::FontFace face = platform::FontLocator::Choose("/no/such/font.ttf");
    // A missing file costs one logged error that names it, and the search still goes on to another
    // font.
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors().front().find("/no/such/font.ttf"), std::string::npos);
    ASSERT_TRUE(face.found()) << "install a font that covers Chinese (scripts/install-deps)";
    EXPECT_EQ(platform::FontLocator::Choose(face.path).path, face.path) << "a named file is taken as it is";
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), 20, face.index);
    ASSERT_TRUE(font);
    // The code points are those of 关, 卡, 1 and 3, all of which occur in the caption used in the
    // next test.
    for (Uint32 code : {0x5173u, 0x5361u, static_cast<Uint32>('1'), static_cast<Uint32>('3')})
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, code)) << code;
    TTF_CloseFont(font);
    TTF_Quit();
}

TEST(Fonts, LabelsLiveWhileDrawnAndTextDecodingIsSafe) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        // Lives in an inner scope because its textures belong to the renderer and must be released
        // before the renderer is destroyed.
        platform::TextCache labels(renderer, platform::FontLocator::Choose({}));
        const auto label = labels.Get("关卡 13", 32, false, 0, platform::TextCache::Align::Left);
        ASSERT_TRUE(label.texture.texture);
        EXPECT_GT(label.width, 2 * 28) << "two wide glyphs and the digits";
        EXPECT_EQ(labels.Get("关卡 13", 32, false, 0, platform::TextCache::Align::Left).texture,
                  label.texture);
        EXPECT_FALSE(labels.Get("", 32, false, 0, platform::TextCache::Align::Left).texture.texture);
        // The bytes ff and fe never occur in UTF-8, and e5 opens a three-byte sequence that is cut
        // off here. Decoding must cope and still produce a label.
        labels.Get("\xff\xfe broken \xe5", 16, true, 100, platform::TextCache::Align::Center);
        labels.EndFrame();
        // The caption asked for twice is one label and the broken text is the other; the empty
        // text adds none. Both were used in this frame, so they stay until a frame passes without
        // them.
        EXPECT_EQ(labels.labelCount(), 2u);
        labels.EndFrame();
        EXPECT_EQ(labels.labelCount(), 0u) << "labels not drawn in a frame are freed";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
