#include "scenes/templates/MaskLevelTemplate.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "content/PictureParser.h"
#include "content/PictureRasterizer.h"
#include "engine/Debug.h"
#include "engine/PolygonCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "game/core/LogLines.h"
#include "game/level/ColorHolder.h"
#include "game/level/DrawArea.h"
#include "game/level/Marker.h"
#include "game/modes/CardHolderMask.h"
#include "game/modes/MaskLevelManager.h"
#include "game/modes/MaskPaint.h"
#include "game/modes/MaskPaintItem.h"
#include "game/modes/MaskPaintManager.h"
#include "scenes/templates/ColourMarks.h"
#include "scenes/templates/LevelFrame.h"
#include "scenes/templates/LevelParts.h"
#include "scenes/templates/LevelTable.h"
#include "scenes/templates/MaskStamp.h"

namespace scenes {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;

namespace {

// A stamp is laid once the marker has moved kLayingDistance, and a longer move is filled every
// kSpacing; at a dragging pace that puts stamps about kAdvance apart. The laying distance stays below
// the smallest parts of a picture (a balloon's knot), so every part can be stamped.
constexpr float kLayingDistance = 0.1f;
constexpr float kSpacing = 0.2f;
constexpr float kAdvance = 0.15f;
// A group counts as coloured once its stamps, laid side by side, would have covered this many times
// its area: a player's strokes overlap and slide along the edges, so a bare 1.0 would leave gaps.
constexpr float kCoverFactor = 1.8f;
constexpr int kMinCheckCount = 2;
// Drawing orders inside the colour layer: the uncoloured front, then the coloured back and final layers.
constexpr int kFrontOrder = 0;
constexpr int kColouredOrder = 1;

float PathArea(const content::ColliderPath& path) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const engine::Vector2 a = path[i];
        const engine::Vector2 b = path[(i + 1) % path.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2.0f;
}

float PathLength(const content::ColliderPath& path) {
    float length = 0.0f;
    for (std::size_t i = 0; i < path.size(); ++i)
        length += engine::Vector2::Distance(path[i], path[(i + 1) % path.size()]);
    return length;
}

// Stamps needed to cover one part of a group: a wide part takes rows of stamps, each stamp adding a
// band's width times its advance; a part thinner than a band (a ray, a stem) is covered by one row
// along it, half its outline long.
float StampsFor(const content::ColliderPath& path) {
    const float band = MaskStampArt::Get().bandWidth;
    const float area = PathArea(path);
    const float outline = PathLength(path);
    if (outline <= 0.0f)
        return 0.0f;
    if (2.0f * area / outline >= band)
        return area / (band * kAdvance);
    return std::max(1.0f, (outline / 2.0f - band) / kAdvance + 1.0f);
}

int CheckCount(const content::GroupArt& group) {
    float stamps = 0.0f;
    for (const content::ColliderPath& path : group.collider)
        stamps += StampsFor(path);
    return std::max(kMinCheckCount, static_cast<int>(std::ceil(kCoverFactor * stamps)));
}

SpriteRenderer& BuildLayer(Transform& item, const char* name, int order,
                           engine::SpriteMaskInteraction interaction) {
    GameObject& layer = GameObject::Create(name, &item);
    auto& renderer = layer.AddComponent<SpriteRenderer>();
    renderer.SetSortingLayerID(LevelLayers::kColour);
    renderer.SetSortingOrder(order);
    renderer.SetMaskInteraction(interaction);
    layer.SetActive(false);
    return renderer;
}

game::MaskPaintItem& BuildItem(Transform& parent, const content::RegionArt& region, int mark) {
    GameObject& object = GameObject::Create(region.name, &parent);
    object.transform().SetLocalPosition(region.fill.position);
    auto& item = object.AddComponent<game::MaskPaintItem>();
    item.sprite = region.fill.sprite;
    item.front = &BuildLayer(object.transform(), "Front", kFrontOrder, engine::SpriteMaskInteraction::None);
    item.back = &BuildLayer(object.transform(), "Back", kColouredOrder,
                            engine::SpriteMaskInteraction::VisibleInsideMask);
    item.final =
        &BuildLayer(object.transform(), "Final", kColouredOrder, engine::SpriteMaskInteraction::None);
    auto& hint = object.AddComponent<game::DrawArea>();
    // The hint is placed under the item, which already stands at the region's position.
    content::RegionArt centred = region;
    centred.fill.position = {0.0f, 0.0f};
    hint.spriteObject = HintTemplate(centred, mark);
    hint.SetEnabled(false);
    return item;
}

game::MaskPaintManager& BuildMaskColouring(const content::PictureArt& art, Transform& picture,
                                           Transform& level, game::ColorManager& palette,
                                           game::Marker& paintMarker) {
    GameObject& object = GameObject::Create("Mask Paint", &level);
    auto& paint = object.AddComponent<game::MaskPaintManager>();
    auto& stamps = object.AddComponent<game::MaskPaint>();
    // Distances are in world units and the stamps in picture units: scale the one to the other.
    const float scale = picture.lossyScale().x;
    stamps.maskDistance = kLayingDistance * scale;
    stamps.lineDiviser = kSpacing * scale;
    paint.maskPaint = &stamps;
    paint.colorManager = &palette;
    paint.pointer = &paintMarker.transform();

    GameObject& regions = GameObject::Create("Regions", &picture);
    int largest = 0;
    for (std::size_t g = 0; g < art.groups.size(); ++g) {
        const content::GroupArt& group = art.groups[g];
        GameObject& area = GameObject::Create("Group " + std::to_string(g) + " Area", &picture);
        game::CardHolderMask holder;
        holder.boundingCollider = &BuildCollider(area, group.collider);
        holder.checkCount = CheckCount(group);
        largest = std::max(largest, holder.checkCount);
        for (int index : group.regions) {
            const content::RegionArt& region = art.regions[static_cast<std::size_t>(index)];
            holder.items.push_back(
                &BuildItem(regions.transform(), region, ExpectedMark(region.trueColor, group.palette)));
        }
        paint.cardHolders.push_back(std::move(holder));
        paint.colorHolders.push_back(game::ColorHolder{group.palette});
    }
    GameObject& pool = GameObject::Create("Stamps", &picture);
    const int poolSize = MaskStampPoolSize(largest);
    // Only the coloured back layers are cut.
    const MaskStampStyle style{LevelLayers::kColour, kFrontOrder, kColouredOrder};
    for (int i = 0; i < poolSize; ++i)
        stamps.maskPool.push_back(&BuildMaskStamp(pool.transform(), i, style));
    object.SetActive(false);
    return paint;
}

std::string Joined(const std::vector<std::string>& errors) {
    std::string joined;
    for (const std::string& error : errors)
        joined += (joined.empty() ? "" : "; ") + error;
    return joined;
}

// Pictures rasterised ahead (by the loading screen), each held until the first level made from it.
std::map<std::string, MaskLevelArt>& PreparedArt() {
    static std::map<std::string, MaskLevelArt> prepared;
    return prepared;
}

// The rasterised picture of a table entry, drawn for each level made from it (or taken from the one
// drawn ahead), so that its art goes when the level ends instead of staying for the run; null when it
// does not load.
std::shared_ptr<const content::PictureArt> ArtOf(const std::string& name) {
    auto prepared = PreparedArt().find(name);
    MaskLevelArt made;
    if (prepared != PreparedArt().end()) {
        made = std::move(prepared->second);
        PreparedArt().erase(prepared);
    } else {
        made = RasterizeMaskLevel(name, PictureFile(name));
    }
    if (!made.art)
        engine::Debug::LogError(made.fault);
    return made.art;
}

}  // namespace

MaskLevelArt RasterizeMaskLevel(const std::string& name, const std::filesystem::path& file) {
    auto picture = content::PictureParser::Load(file);
    if (!picture.ok())
        return {nullptr, "Mask level \"" + name + "\" does not load: " + Joined(picture.errors)};
    return {
        std::make_shared<const content::PictureArt>(content::PictureRasterizer().Rasterize(*picture.value)),
        {}};
}

void KeepMaskLevelArt(const std::string& name, const MaskLevelArt& made) {
    PreparedArt().emplace(name, made);
}

GameObject& BuildMaskLevel(const content::PictureArt& art, Transform* parent) {
    const LevelKit& kit = LevelKit::Get();
    LevelFrame frame = BuildLevelFrame(art, parent, kit, PictureFraming::Drift::StrokesAndGroups);
    auto& manager = frame.level->AddComponent<game::MaskLevelManager>();
    WireStrokeController(manager, frame, art, kit);
    if (!frame.strokes.markers.empty()) {
        manager.paintController =
            &BuildMaskColouring(art, frame.picture->transform(), frame.level->transform(), *frame.palette,
                                *frame.strokes.markers.front());
    }
    engine::Debug::Log(game::LogLines::LevelObject + art.name + "\"");
    return *frame.level;
}

engine::Template MaskLevelTemplate(std::shared_ptr<const content::PictureArt> art) {
    return PictureLevelTemplate(std::move(art), BuildMaskLevel);
}

std::vector<engine::Template> MaskLevelTable() {
    std::vector<engine::Template> levels;
    for (const std::string& name : PictureNames("mask")) {
        levels.emplace_back(name, [name](Transform* parent) -> GameObject& {
            if (auto art = ArtOf(name))
                return BuildMaskLevel(*art, parent);
            return GameObject::Create("Level " + name + " (not loaded)", parent);
        });
    }
    return levels;
}

}  // namespace scenes
