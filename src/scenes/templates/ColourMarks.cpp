#include "scenes/templates/ColourMarks.h"

#include <cstddef>
#include <limits>

#include "content/SymbolArt.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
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

const engine::SpritePtr& MarkSprite(int index) {
    const auto& marks = LevelKit::Get().marks;
    return marks[static_cast<std::size_t>(index) % marks.size()];
}

float Distance(engine::Color a, engine::Color b) {
    const float r = a.r - b.r;
    const float g = a.g - b.g;
    const float bl = a.b - b.b;
    return r * r + g * g + bl * bl;
}

}  // namespace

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
        if (const float d = Distance(trueColor, palette[i]); d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void AddSwatchMark(engine::GameObject& swatch, float swatchSize, int index) {
    const float size = swatchSize * kSwatchShare;
    engine::GameObject& mark =
        UiBuilder::Node("Colour Mark", swatch.transform(),
                        UiBuilder::Place::At({0.5f, 0.5f}, {-size * 0.62f, -size * 0.62f}, {size, size}));
    UiBuilder::AddImage(mark, MarkSprite(index)).SetRaycastTarget(false);
    mark.AddComponent<game::ColourMark>();
}

void AddHintMark(engine::GameObject& hint, int index, int sortingLayer, int sortingOrder) {
    engine::GameObject& mark = engine::GameObject::Create("Colour Mark", &hint.transform());
    auto& renderer = mark.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(MarkSprite(index));
    renderer.SetSortingLayerID(sortingLayer);
    renderer.SetSortingOrder(sortingOrder);
    mark.AddComponent<game::ColourMark>();
}

}  // namespace scenes
