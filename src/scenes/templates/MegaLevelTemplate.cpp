/*
 * Builds a mega level, a picture coloured part by part, and works out the camera view for each
 * part and for the whole picture. The template loads its art when instantiated, then
 * BuildMegaLevel lays down the paper, adds cards and pale hints for each part, and fills the
 * MegaLevel component. MegaFraming treats the picture as centred on the origin and gives camera
 * sizes as half the visible height. Cards, hints and sparkles start inactive.
 */
#include "scenes/templates/MegaLevelTemplate.h"

#include <algorithm>
#include <map>
#include <memory>

#include "content/PictureParser.h"
#include "content/PictureRasterizer.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PolygonCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "game/core/LogLines.h"
#include "game/level/Marker.h"
#include "game/modes/MegaDrag.h"
#include "game/modes/MegaLevel.h"
#include "game/scratch/ScratchCardManager.h"
#include "scenes/ScreenArt.h"
#include "scenes/templates/LevelKit.h"
#include "scenes/templates/LevelParts.h"
#include "scenes/templates/LevelTable.h"

namespace scenes {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// The screens are portrait phones; a part is framed in the band between the top bar and the tick.
constexpr float kAspect = 9.0f / 16.0f;
constexpr float kBandHeight = 0.6f;
constexpr float kBandCentre = 0.55f;
constexpr float kPartMargin = 1.15f;
// The padding is added after the margin and does not scale, so small parts get relatively more
// room. A half height of 1 becomes 1 * 1.15 + 0.35 = 1.5, while 4 becomes 4.95.
constexpr float kPartPadding = 0.35f;
constexpr float kWholeMargin = 1.04f;
constexpr float kMinPartSize = 3.0f;
constexpr float kCameraDepth = -10.0f;
// Wider than a main level's brush: mega parts are large and the camera shows them zoomed out.
constexpr float kBrushScale = 1.5f;
constexpr float kIndicatorAlpha = 0.3f;
constexpr int kSparkles = 6;

// Art that loads is kept for the rest of the run, so replaying a level does not parse or rasterise
// its picture again. Failures return before anything is stored, so each new attempt reads the file
// and logs again.
std::shared_ptr<const content::PictureArt> LoadArt(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const content::PictureArt>> loaded;
    if (auto found = loaded.find(name); found != loaded.end())
        return found->second;
    auto picture = content::PictureParser::Load(PictureFile(name));
    if (!picture.ok()) {
        engine::Debug::LogError(Faults(picture.errors));
        return nullptr;
    }
    if (!picture.value->IsMega()) {
        engine::Debug::LogError("Picture \"" + name + "\" has no parts and is no mega picture");
        return nullptr;
    }
    auto art =
        std::make_shared<const content::PictureArt>(content::PictureRasterizer().Rasterize(*picture.value));
    return loaded.emplace(name, std::move(art)).first->second;
}

// A pale copy of a region in its part's colour, under the card: it shows where colour is still missing.
GameObject& BuildIndicator(Transform& parent, const content::RegionArt& region, engine::Color color) {
    GameObject& hint = PlaceSprite(parent, region.name + " Hint", region.fill, LevelLayers::kColour, -1);
    // Only the red, green and blue of the part colour are used; its own alpha is replaced by the
    // fixed hint alpha.
    hint.GetComponent<engine::SpriteRenderer>()->SetColor({color.r, color.g, color.b, kIndicatorAlpha});
    hint.SetActive(false);
    return hint;
}

// Regions share their part's colour, and each adds one indicator and one card in the same order,
// so indicators[i] and cards[i] belong to the same region. The collider sits on the part object
// that is also the parent of both.
game::CardHolderMega BuildPart(const content::PictureArt& art, std::size_t index, Transform& picture,
                               const LevelKit& kit) {
    const content::PartArt& part = art.parts[index];
    GameObject& object = GameObject::Create("Part " + std::to_string(index), &picture);
    game::CardHolderMega holder;
    holder.boundingCollider = &BuildCollider(object, part.collider);
    for (int r : part.regions) {
        const content::RegionArt& region = art.regions[static_cast<std::size_t>(r)];
        holder.indicators.emplace_back(&BuildIndicator(object.transform(), region, part.color));
        game::ScratchCardManager& card = BuildCard(
            object.transform(), region.name, region.fill, kit.paintBrush, {kBrushScale, kBrushScale},
            game::ScratchCard::ScratchMode::Restore, LevelLayers::kColour);
        card.gameObject().SetActive(false);
        holder.cards.emplace_back(&card);
    }
    return holder;
}

// Stars around the finished picture.
std::vector<engine::Ref<GameObject>> BuildSparkles(Transform& level, Vector2 size) {
    std::vector<engine::Ref<GameObject>> sparkles;
    auto star = ScreenArt::Star(96, true);
    for (int i = 0; i < kSparkles; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // Integer division puts the stars in left and right pairs: i of 0 and 1 gives 0.4 of the
        // height, 2 and 3 gives 0.1, and 4 and 5 gives -0.2. More than six stars would continue
        // downwards in steps of 0.3.
        const float y = size.y * (0.4f - 0.3f * static_cast<float>(i / 2));
        GameObject& sparkle = GameObject::Create("Sparkle " + std::to_string(i), &level);
        sparkle.transform().SetLocalPosition({side * size.x * 0.42f, y, 0.0f});
        auto& renderer = sparkle.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(star);
        renderer.SetSortingLayerID(LevelLayers::kPoints);
        sparkle.SetActive(false);
        sparkles.emplace_back(&sparkle);
    }
    return sparkles;
}

GameObject& BuildMegaLevel(const content::PictureArt& art, Transform* parent) {
    const LevelKit& kit = LevelKit::Get();
    GameObject& level = GameObject::Create("Level " + art.name, parent);
    GameObject& picture = GameObject::Create("Picture", &level.transform());
    PlaceSprite(picture.transform(), "Paper", art.base, LevelLayers::kPaper);
    if (art.decorations)
        PlaceSprite(picture.transform(), "Decorations", *art.decorations, LevelLayers::kDecorations);
    if (art.outlines)
        PlaceSprite(picture.transform(), "Outlines", *art.outlines, LevelLayers::kLines);

    auto& mega = level.AddComponent<game::MegaLevel>();
    // The three lists are filled together, so one index picks a part's cards, colour and camera
    // view.
    for (std::size_t i = 0; i < art.parts.size(); ++i) {
        mega.cardHolders.push_back(BuildPart(art, i, picture.transform(), kit));
        mega.colors.push_back(art.parts[i].color);
        mega.camSettings.push_back(MegaFraming::Part(art.parts[i].bounds, art.size));
    }
    GameObject& markers = GameObject::Create("Markers", &level.transform());
    game::Marker& marker = BuildMarker(markers.transform(), 0, kit);
    marker.gameObject().AddComponent<game::MegaDrag>();
    // The marker waits at the level's farPos. This sets a world position, so the parents'
    // transforms do not shift it.
    marker.transform().SetPosition(mega.farPos);
    mega.pointer = &marker.transform();
    mega.afterColorObjects = BuildSparkles(level.transform(), art.size);
    mega.isCustomCameraSetting = true;
    mega.startsetting = MegaFraming::Whole(art.size);
    // The closing view equals the opening one, so the finished picture is shown whole again.
    mega.endsetting = mega.startsetting;
    engine::Debug::Log(game::LogLines::LevelObject + art.name + "\"");
    return level;
}

}  // namespace

game::CamSetting MegaFraming::Whole(Vector2 pictureSize) {
    // Whichever side needs the larger view decides. A 10 by 10 picture needs 5 for its height but
    // 5 / 0.5625 = 8.89 for its width, so the size is 8.89 * 1.04 = 9.24. Height decides only for
    // pictures taller than 16:9.
    const float size = std::max(pictureSize.y * 0.5f, pictureSize.x * 0.5f / kAspect) * kWholeMargin;
    return {size, {0.0f, 0.0f, kCameraDepth}};
}

game::CamSetting MegaFraming::Part(const engine::Rect& bounds, Vector2 pictureSize) {
    const float halfHeight = bounds.height * 0.5f * kPartMargin + kPartPadding;
    const float halfWidth = bounds.width * 0.5f * kPartMargin + kPartPadding;
    const float whole = Whole(pictureSize).size;
    // The height must fit the band, the width the full screen. A 4 by 4 part has padded halves of
    // 2.65, giving 4.42 for height and 4.71 for width, so 4.71 is used. The whole picture's size
    // is the upper limit and must not be below kMinPartSize, as std::clamp requires.
    const float size =
        std::clamp(std::max(halfHeight / kBandHeight, halfWidth / kAspect), kMinPartSize, whole);
    const Vector2 centre = bounds.center();
    // The band sits a little above the screen's middle, so the camera looks a little below the part,
    // but never further past the picture's edges than the view's size makes it.
    auto within = [](float at, float view, float picture) {
        // Room is how far the camera can move before its view passes the picture's edge. When the
        // view is larger than the picture, room is 0 and the camera stays centred on that axis.
        const float room = std::max(0.0f, picture - view);
        return std::clamp(at, -room, room);
    };
    const float x = within(centre.x, size * kAspect, pictureSize.x * 0.5f);
    // The band's centre is 0.05 of the screen above the middle, and the screen is 2 * size high.
    // At size 4.71 the camera drops by 0.47, but in a picture 10 high the room is only 0.29, so a
    // part centred at 0 gets y = -0.29.
    const float y = within(centre.y - (kBandCentre - 0.5f) * 2.0f * size, size, pictureSize.y * 0.5f);
    return {size, {x, y, kCameraDepth}};
}

engine::Template MegaLevelTemplate(const std::string& pictureName) {
    // The name is captured by value because the closure runs at each instantiation, after this
    // call has ended. No file is read until then.
    return engine::Template(pictureName, [pictureName](Transform* parent) -> GameObject& {
        auto art = LoadArt(pictureName);
        // The closure has to return an object, so a picture that fails to load gives an empty one
        // named after it.
        if (!art)
            return GameObject::Create("Missing " + pictureName, parent);
        return BuildMegaLevel(*art, parent);
    });
}

}  // namespace scenes
