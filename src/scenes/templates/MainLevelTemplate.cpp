#include "scenes/templates/MainLevelTemplate.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/PolygonCollider2D.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "game/level/CardHolder.h"
#include "game/level/ColorButton.h"
#include "game/level/ColorHolder.h"
#include "game/level/ColorManager.h"
#include "game/level/DrawArea.h"
#include "game/level/LevelManager.h"
#include "game/level/Marker.h"
#include "game/level/PaintController.h"
#include "game/scratch/ScratchCardManager.h"
#include "scenes/templates/LevelParts.h"

namespace scenes {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Markers wait below the screen, out of the camera's view at every focus.
const Vector3 kParking{0.0f, -9.0f, 0.0f};
// The finished picture grows a little and the camera rises to make room for the completion panel.
constexpr float kEndSize = 1.1f;
constexpr float kEndCameraY = -1.0f;
constexpr int kPaletteButtons = 5;
// Design pixels of the level canvas (portrait phone).
const Vector2 kDesignSize{1080.0f, 1920.0f};
constexpr float kSwatchSize = 150.0f;
constexpr float kSwatchGap = 40.0f;
constexpr float kPaletteY = 230.0f;
// Above every coloured card, so a blinking hint is seen over finished neighbours.
constexpr int kHintOrder = 900;
constexpr float kPaintBrushScale = 0.9f;

engine::Canvas& BuildLevelCanvas(Transform& level) {
    GameObject& object = GameObject::Create<engine::RectTransform>("Level Canvas", &level);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(kDesignSize);
    scaler.SetMatchWidthOrHeight(0.0f);
    return canvas;
}

game::ColorButton& BuildSwatch(Transform& palette, int index, float x, const LevelKit& kit) {
    GameObject& object = GameObject::Create<engine::RectTransform>("Colour " + std::to_string(index), &palette);
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.SetSizeDelta({kSwatchSize, kSwatchSize});
    rect.SetAnchoredPosition({x, 0.0f});
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(kit.swatch);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    auto& swatch = object.AddComponent<game::ColorButton>();
    object.SetActive(false);
    return swatch;
}

game::ColorManager& BuildPalette(engine::Canvas& canvas, const LevelKit& kit) {
    GameObject& object = GameObject::Create<engine::RectTransform>("Palette", &canvas.transform());
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetSizeDelta({kDesignSize.x, kSwatchSize});
    rect.SetAnchoredPosition({0.0f, kPaletteY});
    auto& palette = object.AddComponent<game::ColorManager>();
    const float step = kSwatchSize + kSwatchGap;
    for (int i = 0; i < kPaletteButtons; ++i) {
        const float x = (static_cast<float>(i) - (kPaletteButtons - 1) / 2.0f) * step;
        palette.colorButtons.push_back(&BuildSwatch(object.transform(), i, x, kit));
    }
    return palette;
}

// The pale copy of a region that blinks until the player starts colouring it.
engine::Template HintTemplate(const content::RegionArt& region) {
    content::PlacedSprite fill = region.fill;
    return engine::Template(region.name + " Hint", [fill](Transform* parent) -> GameObject& {
        GameObject& hint = PlaceSprite(*parent, "Hint", fill, LevelLayers::kColour, kHintOrder);
        hint.GetComponent<SpriteRenderer>()->SetColor({1.0f, 1.0f, 1.0f, 0.6f});
        return hint;
    });
}

game::ScratchCardManager& BuildRegionCard(Transform& parent, const content::RegionArt& region, const LevelKit& kit) {
    game::ScratchCardManager& card =
        BuildCard(parent, region.name, region.fill, kit.paintBrush, {kPaintBrushScale, kPaintBrushScale},
                  game::ScratchCard::ScratchMode::Restore, LevelLayers::kColour);
    auto& hint = card.gameObject().AddComponent<game::DrawArea>();
    hint.spriteObject = HintTemplate(region);
    card.gameObject().SetActive(false);
    return card;
}

game::PaintController& BuildColouring(const content::PictureArt& art, Transform& picture, Transform& level,
                                      game::ColorManager& palette, game::Marker& paintMarker, const LevelKit& kit) {
    GameObject& object = GameObject::Create("Paint Controller", &level);
    auto& paint = object.AddComponent<game::PaintController>();
    paint.colorManager = &palette;
    paint.pointer = &paintMarker.transform();
    GameObject& regions = GameObject::Create("Regions", &picture);
    for (std::size_t g = 0; g < art.groups.size(); ++g) {
        const content::GroupArt& group = art.groups[g];
        GameObject& area = GameObject::Create("Group " + std::to_string(g) + " Area", &picture);
        game::CardHolder holder;
        holder.boundingCollider = &BuildCollider(area, group.collider);
        for (int region : group.regions)
            holder.cards.push_back(&BuildRegionCard(regions.transform(), art.regions[static_cast<std::size_t>(region)], kit));
        paint.cardHolders.push_back(std::move(holder));
        paint.colorHolders.push_back(game::ColorHolder{group.palette});
    }
    object.SetActive(false);
    return paint;
}

engine::Transform& BuildPoint(Transform& level, const std::string& name) {
    GameObject& point = GameObject::Create(name, &level);
    point.AddComponent<SpriteRenderer>().SetSortingLayerID(LevelLayers::kPoints);
    point.SetActive(false);
    return point.transform();
}

// Praise at a stroke's end: pops up, fades and switches itself off.
GameObject& BuildCompliment(Transform& level, const LevelKit& kit) {
    GameObject& object = GameObject::Create("Compliment", &level);
    GameObject& picture = GameObject::Create("Picture", &object.transform());
    auto& renderer = picture.AddComponent<SpriteRenderer>();
    renderer.SetSprite(kit.sparkle);
    renderer.SetSortingLayerID(LevelLayers::kMarker);
    renderer.SetSortingOrder(10);
    engine::AnimationClip pop;
    pop.name = "Pop";
    pop.length = 0.8f;
    using P = engine::AnimationClip::Property;
    for (P axis : {P::ScaleX, P::ScaleY})
        pop.tracks.push_back({"Picture", axis, {{0.0f, 0.2f}, {0.25f, 1.2f}, {0.4f, 1.0f}, {0.8f, 1.0f}}});
    pop.tracks.push_back({"Picture", P::PositionY, {{0.0f, 0.0f}, {0.8f, 0.5f}}});
    pop.tracks.push_back({"Picture", P::Alpha, {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.8f, 0.0f}}});
    object.AddComponent<engine::Animator>().AddState(std::move(pop));
    object.SetActive(false);
    return object;
}

engine::LineRenderer& BuildStrokeLine(Transform& level, float width) {
    GameObject& object = GameObject::Create("Stroke Line", &level);
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetWidthMultiplier(width);
    line.SetStartColor({0.16f, 0.13f, 0.15f, 1.0f});
    line.SetEndColor({0.16f, 0.13f, 0.15f, 1.0f});
    line.SetSortingLayerID(LevelLayers::kLines);
    line.SetSortingOrder(100);
    return line;
}

}  // namespace

GameObject& BuildMainLevel(const content::PictureArt& art, Transform* parent) {
    const LevelKit& kit = LevelKit::Get();
    GameObject& level = GameObject::Create("Level " + art.name, parent);
    GameObject& picture = GameObject::Create("Picture", &level.transform());
    PlaceSprite(picture.transform(), "Paper", art.base, LevelLayers::kPaper);
    if (art.decorations) PlaceSprite(picture.transform(), "Decorations", *art.decorations, LevelLayers::kDecorations);

    StrokeSet strokes = BuildStrokes(art, picture.transform(), level.transform(), kit, kParking);
    engine::Canvas& canvas = BuildLevelCanvas(level.transform());
    game::ColorManager& palette = BuildPalette(canvas, kit);
    game::PaintController& paint =
        BuildColouring(art, picture.transform(), level.transform(), palette, *strokes.markers.front(), kit);

    auto& manager = level.AddComponent<game::LevelManager>();
    manager.colorManager = &palette;
    manager.lines = strokes.lines;
    manager.markers = strokes.markers;
    manager.strokes = strokes.strokes;
    manager.paintController = &paint;
    manager.lineRenderer = &BuildStrokeLine(level.transform(), art.strokes.empty() ? 0.1f : art.strokes.front().width);
    manager.startPoint = &BuildPoint(level.transform(), "Start Point");
    manager.endPoint = &BuildPoint(level.transform(), "End Point");
    manager.compliment = &BuildCompliment(level.transform(), kit);
    manager.spriteCardsParent = &picture;
    manager.canvas = &canvas;
    manager.dotSprite = kit.dot;
    manager.crossSprite = kit.cross;
    manager.farPos = kParking;
    manager.endsize = kEndSize;
    manager.campos = kEndCameraY;
    engine::Debug::Log("Level object \"" + art.name + "\"");
    return level;
}

engine::Template MainLevelTemplate(std::shared_ptr<const content::PictureArt> art) {
    const std::string name = art->name;
    return engine::Template(name, [art = std::move(art)](Transform* parent) -> GameObject& {
        return BuildMainLevel(*art, parent);
    });
}

}  // namespace scenes
