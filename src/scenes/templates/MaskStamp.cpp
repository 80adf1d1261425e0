#include "scenes/templates/MaskStamp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/BrushTextures.h"
#include "engine/Mathf.h"
#include "engine/SpriteMask.h"
#include "game/modes/MaskSprite.h"

namespace scenes {

namespace {
// A soft disc drawn at kStampPixels, kStampSize world units wide at scale 1. At least as fine as the
// coloured layer under it (100 px per unit), so the cut edge follows its pixels.
constexpr int kStampPixels = 256;
constexpr float kStampHardness = 0.6f;
constexpr float kStampSize = 0.9f;
// Stamps beyond the largest count: a player who rubs one spot until the tick shows still has enough
// to colour the whole area (its count again) before pressing it, and some to spare.
constexpr float kPoolShare = 2.5f;
constexpr int kPoolSpare = 12;
}  // namespace

// The band width is the share of the stamp's pixels above the mask's alpha cut-off, as a disc.
const MaskStampArt& MaskStampArt::Get() {
    static const MaskStampArt stamp = [] {
        MaskStampArt made;
        engine::Texture2DPtr texture = content::BrushTextures::SoftRound(kStampPixels, kStampHardness);
        made.sprite = engine::Sprite::Create(texture, static_cast<float>(kStampPixels) / kStampSize);
        const auto& pixels = texture->pixels();
        const auto covering = std::count_if(pixels.begin(), pixels.end(), [&made](engine::Color32 p) {
            return p.a > static_cast<std::uint8_t>(made.alphaCutoff * 255.0f);
        });
        const float unitsPerPixel = kStampSize / static_cast<float>(kStampPixels);
        const float area = static_cast<float>(covering) * unitsPerPixel * unitsPerPixel;
        made.bandWidth = 2.0f * std::sqrt(area / engine::Mathf::PI);
        return made;
    }();
    return stamp;
}

int MaskStampPoolSize(int largestCount) {
    return static_cast<int>(std::ceil(static_cast<float>(largestCount) * kPoolShare)) + kPoolSpare;
}

engine::GameObject& BuildMaskStamp(engine::Transform& parent, int index, const MaskStampStyle& style) {
    const MaskStampArt& art = MaskStampArt::Get();
    engine::GameObject& object = engine::GameObject::Create("Stamp " + std::to_string(index), &parent);
    engine::GameObject& maskObject = engine::GameObject::Create("Mask", &object.transform());
    auto& mask = maskObject.AddComponent<engine::SpriteMask>();
    mask.SetSprite(art.sprite);
    mask.SetAlphaCutoff(art.alphaCutoff);
    mask.SetCustomRangeActive(true);
    mask.SetBackSortingLayerID(style.sortingLayer);
    mask.SetBackSortingOrder(style.backOrder);
    mask.SetFrontSortingLayerID(style.sortingLayer);
    mask.SetFrontSortingOrder(style.frontOrder);
    auto& grow = object.AddComponent<game::MaskSprite>();
    grow.mask = &maskObject.transform();
    grow.start = style.start;
    grow.final = style.final;
    grow.speed = style.speed;
    object.SetActive(false);
    return object;
}

}  // namespace scenes
