/*
 * Draws the colour mark symbols and places them on palette swatches and on region hints. LevelKit
 * makes the sprites once through ColourMarkSprites, and both placing functions fetch them back
 * from the kit by index, so a swatch and a hint given the same index show the same symbol. For a
 * hint, ExpectedMark turns a colour into that index and OpenestPoint finds the spot, which
 * AddHintMark then takes as a local offset.
 */
#include "scenes/templates/ColourMarks.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "content/SymbolArt.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture2D.h"
#include "engine/UiBuilder.h"
#include "game/ui/ColourMark.h"
#include "scenes/templates/LevelKit.h"

namespace scenes {

using engine::UiBuilder;

namespace {

constexpr int kMarkPixels = 96;
constexpr float kHintPixelsPerUnit = 140.0f;
// Of the swatch's width: large enough to read on a phone, small enough to leave the colour seen.
constexpr float kSwatchShare = 0.42f;
// Cells along the longer side of a region when looking for where its mark is seen best.
constexpr float kMarkGrid = 48.0f;

// Wraps the index, so a palette longer than the symbol set repeats symbols from the first one. The
// kit's list must not be empty, since the remainder is taken by its size. The returned reference
// stays valid because the kit is a static that is not changed after it is made.
const engine::SpritePtr& MarkSprite(int index) {
    const auto& marks = LevelKit::Get().marks;
    return marks[static_cast<std::size_t>(index) % marks.size()];
}

// Squared distance, without the root, because ExpectedMark only compares the results. Alpha takes
// no part.
float Distance(engine::Color a, engine::Color b) {
    const float r = a.r - b.r;
    const float g = a.g - b.g;
    const float bl = a.b - b.b;
    return r * r + g * g + bl * bl;
}

}  // namespace

// Runs while LevelKit::Get is still making its static kit, so nothing here may call LevelKit::Get
// or MarkSprite: that would enter the same initialisation again.
std::vector<engine::SpritePtr> ColourMarkSprites() {
    std::vector<engine::SpritePtr> sprites;
    for (int i = 0; i < content::SymbolArt::kSymbolCount; ++i)
        sprites.push_back(content::SymbolArt::Draw(i, kMarkPixels, kHintPixelsPerUnit));
    return sprites;
}

int ExpectedMark(engine::Color trueColor, const std::vector<engine::Color>& palette) {
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // The strict comparison keeps the earlier place when two are equally near. An empty
        // palette skips the loop and gives 0.
        if (const float d = Distance(trueColor, palette[i]); d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void AddSwatchMark(engine::GameObject& swatch, float swatchSize, int index) {
    const float size = swatchSize * kSwatchShare;
    // A swatch of 150 gets a mark of 63, moved about 39 left and down from the swatch's centre.
    engine::GameObject& mark =
        UiBuilder::Node("Colour Mark", swatch.transform(),
                        UiBuilder::Place::At({0.5f, 0.5f}, {-size * 0.62f, -size * 0.62f}, {size, size}));
    UiBuilder::AddImage(mark, MarkSprite(index)).SetRaycastTarget(false);
    mark.AddComponent<game::ColourMark>();
}

// Lays a grid over the sprite, gives each cell its distance to the nearest hidden cell and returns
// the centre of the cell with the largest one. A missing texture or a rect under one pixel gives a
// zero offset, which is the pivot itself.
engine::Vector2 OpenestPoint(const engine::Sprite& fill) {
    const engine::Texture2D* texture = fill.texture().get();
    const engine::Rect rect = fill.rect();
    if (!texture || rect.width < 1.0f || rect.height < 1.0f)
        return {};
    // A coarse grid is enough to place a mark and keeps the cost small for large regions.
    const float cell = std::max(1.0f, std::max(rect.width, rect.height) / kMarkGrid);
    // A 480 x 240 rect has cells of 10 pixels, so 48 columns and 24 rows. For a thin strip the
    // division can cut down to 0, and the lower bound keeps one row or column.
    const int columns = std::max(1, static_cast<int>(rect.width / cell));
    const int rows = std::max(1, static_cast<int>(rect.height / cell));
    std::vector<int> distance(static_cast<std::size_t>(columns * rows), 0);
    auto at = [&](int x, int y) -> int& { return distance[static_cast<std::size_t>(y * columns + x)]; };
    // Judges a cell by the single pixel at its centre, so details narrower than a cell can be
    // missed.
    auto shown = [&](int x, int y) {
        const int px = static_cast<int>(rect.x + (static_cast<float>(x) + 0.5f) * cell);
        const int py = static_cast<int>(rect.y + (static_cast<float>(y) + 0.5f) * cell);
        return texture->GetPixel32(px, py).a > 127;
    };
    // Larger than any real distance on a grid of at most 48 cells a side, and small enough that
    // adding 1 cannot overflow.
    constexpr int kFar = 1 << 20;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            at(x, y) = shown(x, y) ? kFar : 0;
    // Two sweeps of a city-block distance to the nearest hidden cell; outside the sprite is hidden.
    auto near = [&](int x, int y) { return x < 0 || y < 0 || x >= columns || y >= rows ? 0 : at(x, y); };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            at(x, y) = std::min(at(x, y), std::min(near(x - 1, y), near(x, y - 1)) + 1);
    // A cell's distance is final once the second sweep has passed it, so the best can be chosen in
    // the same loop. In a fully shown 5 x 5 grid the middle cell ends at 3 and wins. Ties keep the
    // cell visited first, and starting from -1 lets a fully hidden grid still yield a cell.
    int bestX = 0, bestY = 0, best = -1;
    for (int y = rows - 1; y >= 0; --y) {
        for (int x = columns - 1; x >= 0; --x) {
            at(x, y) = std::min(at(x, y), std::min(near(x + 1, y), near(x, y + 1)) + 1);
            if (at(x, y) > best) {
                best = at(x, y);
                bestX = x;
                bestY = y;
            }
        }
    }
    const float ppu = fill.pixelsPerUnit();
    // From cell to pixels, then relative to the pivot, then to world units: with cells of 10 in a
    // 480 wide rect, a pivot of 0.5 and 100 pixels per unit, column 11 gives (115 - 240) / 100 =
    // -1.25.
    return {((static_cast<float>(bestX) + 0.5f) * cell - fill.pivot().x * rect.width) / ppu,
            ((static_cast<float>(bestY) + 0.5f) * cell - fill.pivot().y * rect.height) / ppu};
}

void AddHintMark(engine::GameObject& hint, int index, engine::Vector2 at, int sortingLayer,
                 int sortingOrder) {
    engine::GameObject& mark = engine::GameObject::Create("Colour Mark", &hint.transform());
    mark.transform().SetLocalPosition({at.x, at.y, 0.0f});
    auto& renderer = mark.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(MarkSprite(index));
    renderer.SetSortingLayerID(sortingLayer);
    renderer.SetSortingOrder(sortingOrder);
    mark.AddComponent<game::ColourMark>();
}

}  // namespace scenes
