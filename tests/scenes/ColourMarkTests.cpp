/*
 * Checks colour marks from the bottom up. Small hand-made inputs first pin down how the nearest
 * palette place and the openest point of a sprite are found, then the symbol sprites are compared
 * pixel by pixel. The last test builds a whole level from a shipped picture and ties these
 * together: a swatch shows the symbol of its own place, and the hint shows the symbol at the place
 * ExpectedMark gives for the region's colour. The symbols come from the one LevelKit, so sprites
 * can be compared by identity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneSearch.h"
#include "content/PictureParser.h"
#include "content/PictureRasterizer.h"
#include "content/SymbolArt.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture2D.h"
#include "engine/World.h"
#include "game/core/Accessibility.h"
#include "game/level/ColorButton.h"
#include "game/level/ColorManager.h"
#include "game/level/DrawArea.h"
#include "game/level/LevelManager.h"
#include "game/level/PaintController.h"
#include "game/scratch/ScratchCardManager.h"
#include "scenes/templates/ColourMarks.h"
#include "scenes/templates/LevelKit.h"
#include "scenes/templates/MainLevelTemplate.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::GameObject;

namespace {

using scenetest::FindNamed;

TEST(ColourMarks, TheExpectedMarkIsThePlaceOfTheNearestPaletteColour) {
    const std::vector<Color> palette{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
    struct Case {
        Color colour;
        int mark;
    };
    // The last two colours match no palette entry exactly. {0.1, 0.8, 0.2} is 0.3 away from green
    // but about 0.94 from yellow, so place 1 must win.
    const Case cases[] = {
        {{1, 0, 0}, 0}, {{0, 0, 1}, 2}, {{0.98f, 0.95f, 0.05f}, 3}, {{0.1f, 0.8f, 0.2f}, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(scenes::ExpectedMark(c.colour, palette), c.mark) << c.colour.r << c.colour.g << c.colour.b;
}

// The mark goes where most of the region shows: away from its edges and from what covers it.
TEST(ColourMarks, TheHintMarkSitsInTheOpenestPartOfTheRegion) {
    // At 100 pixels per unit the sprite is 2 by 1 units with its pivot in the middle. The square's
    // centre is at pixel 50, and (50 - 100) / 100 gives the expected x of -0.5. The centre of the
    // region's bounding box would be x = 0, inside the thin strip, and would fail.
    auto texture = std::make_shared<engine::Texture2D>(200, 100);
    texture->Fill({255, 255, 255, 0});
    // The region is the left square and a thin strip joining it to the right edge.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (x < 100 || (y >= 45 && y < 55))
                texture->SetPixel32(x, y, {255, 255, 255, 255});
    const auto sprite = engine::Sprite::Create(texture, 100.0f);
    const engine::Vector2 at = scenes::OpenestPoint(*sprite);
    EXPECT_NEAR(at.x, -0.5f, 0.1f) << "the middle of the square, left of the pivot";
    EXPECT_NEAR(at.y, 0.0f, 0.1f);
    // With no visible pixel there is no open point to find. The sprite is only 0.08 units wide, so
    // the result must be a finite point on or close to it.
    auto empty = std::make_shared<engine::Texture2D>(8, 8);
    empty->Fill({255, 255, 255, 0});
    const engine::Vector2 none = scenes::OpenestPoint(*engine::Sprite::Create(empty, 100.0f));
    EXPECT_LT(none.magnitude(), 0.1f) << "nothing shows: the mark stays near the pivot";
}

TEST(ColourMarks, EverySymbolIsItsOwnShape) {
    const auto& marks = scenes::LevelKit::Get().marks;
    ASSERT_EQ(marks.size(), static_cast<std::size_t>(content::SymbolArt::kSymbolCount));
    for (std::size_t a = 0; a < marks.size(); ++a) {
        for (std::size_t b = a + 1; b < marks.size(); ++b) {
            const auto& ta = *marks[a]->texture();
            const auto& tb = *marks[b]->texture();
            // A pixel counts once if its alpha or its red differs. Both textures are read with the
            // first one's size, so the symbols have to share one size.
            int differing = 0;
            for (int y = 0; y < ta.height(); ++y)
                for (int x = 0; x < ta.width(); ++x)
                    differing += ta.GetPixel(x, y).a != tb.GetPixel(x, y).a ||
                                 ta.GetPixel(x, y).r != tb.GetPixel(x, y).r;
            // More than a twentieth of the pixels must differ: over 500 for a symbol of 100 by
            // 100.
            EXPECT_GT(differing, ta.width() * ta.height() / 20)
                << content::SymbolArt::Name(static_cast<int>(a)) << " and "
                << content::SymbolArt::Name(static_cast<int>(b));
        }
    }
}

// Swatches carry the symbol of their place, and a group's hint the symbol of the colour the picture
// expects there; both are drawn only while the player has colour marks on.
TEST(ColourMarks, SwatchesAndTheHintOfTheGroupBeingColouredShowMatchingSymbols) {
    testsupport::TestWorld tw;
    auto picture =
        content::PictureParser::Load(std::string(TRACETINT_SOURCE_ASSETS) + "/pictures/apple.json");
    ASSERT_TRUE(picture.ok());
    auto art =
        std::make_shared<const content::PictureArt>(content::PictureRasterizer().Rasterize(*picture.value));
    GameObject* level = engine::Instantiate(scenes::MainLevelTemplate(art));
    auto* manager = level->GetComponent<game::LevelManager>();
    const auto& marks = scenes::LevelKit::Get().marks;

    // Swatch i must hold marks[i] itself, so the order of the buttons and the order of the symbols
    // have to stay the same.
    const auto& buttons = manager->colorManager->colorButtons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Transform* mark = FindNamed(buttons[i]->transform(), "Colour Mark");
        ASSERT_NE(mark, nullptr);
        auto* image = mark->gameObject().GetComponent<engine::Image>();
        EXPECT_EQ(image->sprite(), marks[i]) << "swatch " << i;
        EXPECT_FALSE(image->raycastTarget()) << "the swatch takes the press";
    }

    // The switch is static and not part of the level, so it is turned on before colouring starts
    // and off again at the end.
    game::Accessibility::SetColourMarks(true);
    game::PaintController& paint = *manager->paintController;
    // Activating the controller enters the colouring step directly, without drawing the strokes
    // first. The frame lets it set up the first group before its cards are read.
    paint.gameObject().SetActive(true);
    tw.Frames(1);
    const content::GroupArt& group = art->groups.front();
    const content::RegionArt& region = art->regions[static_cast<std::size_t>(group.regions.front())];
    const int expected = scenes::ExpectedMark(region.trueColor, group.palette);
    // ExpectedMark gives the nearest place even when the colour is absent from the palette, so
    // this also checks that the chosen entry has the region's own red value.
    EXPECT_EQ(group.palette[static_cast<std::size_t>(expected)].r, region.trueColor.r);
    auto& card = paint.cardHolders.front().cards.front()->transform();
    engine::Transform* hintMark = FindNamed(card, "Colour Mark");
    ASSERT_NE(hintMark, nullptr) << "the hint is shown with its mark";
    auto* renderer = hintMark->gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer->sprite(), marks[static_cast<std::size_t>(expected)]);
    EXPECT_TRUE(renderer->enabled());
    // No frame runs between the switch and the check, so the mark has to be hidden within the call
    // itself.
    game::Accessibility::SetColourMarks(false);
    EXPECT_FALSE(renderer->enabled());
}

}  // namespace
