/*
 * Assembles the stroke side of a level out of sprites, scratch cards, splines and markers.
 * BuildStrokes drives the rest: for each outline stroke it places a guide and a hidden finished
 * sprite, lays the spline, builds a marker and an ink card, and ties the two together by making
 * the marker the card's tool tip. The objects and their references are set up here, while showing,
 * moving and scratching are left to the game components. The picture's transform must be final
 * before BuildStrokes runs.
 */
#include "scenes/templates/LevelParts.h"

#include <algorithm>

#include "engine/PolygonCollider2D.h"
#include "engine/Shader.h"
#include "engine/SplineComputer.h"
#include "engine/SplineFollower.h"
#include "engine/SpriteRenderer.h"
#include "engine/shaders/MaskShaders.h"
#include "game/level/BoundingDragPositionType.h"
#include "game/level/Marker.h"
#include "game/level/Pen.h"
#include "game/level/StrokesManager.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/ScratchCardManager.h"

namespace scenes {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector3;

GameObject& PlaceSprite(Transform& parent, const std::string& name, const content::PlacedSprite& placed,
                        int sortingLayer, int sortingOrder) {
    GameObject& object = GameObject::Create(name, &parent);
    // A local position, so the sprite follows the parent's placing and scale.
    object.transform().SetLocalPosition(placed.position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(placed.sprite);
    renderer.SetSortingLayerID(sortingLayer);
    renderer.SetSortingOrder(sortingOrder);
    return object;
}

namespace {

// A stamp wider or taller than its mask has no corner inside it and is skipped, so a small card gets
// a brush that fits it.
engine::Vector2 FittingBrushScale(const engine::SpritePtr& surface, const engine::Texture2DPtr& brush,
                                  engine::Vector2 wanted) {
    // Without a surface or a usable brush size there is nothing to fit, and the check also keeps
    // the divisions below from dividing by zero.
    if (!surface || !brush || brush->width() <= 0 || brush->height() <= 0)
        return wanted;
    const engine::Rect rect = surface->rect();
    // The tighter side decides for both axes. A 60 x 200 surface with a 128 x 128 brush gives
    // min(0.47, 1.56) = 0.47, so a wanted 0.5 drops to 0.47 and the stamp is 60 pixels wide. A
    // larger surface keeps the wanted scale, as the result is never raised above it.
    const float fit = std::min(rect.width / static_cast<float>(brush->width()),
                               rect.height / static_cast<float>(brush->height()));
    return {std::min(wanted.x, fit), std::min(wanted.y, fit)};
}

}  // namespace

game::ScratchCardManager& BuildCard(Transform& parent, const std::string& name,
                                    const content::PlacedSprite& surface, const engine::Texture2DPtr& brush,
                                    engine::Vector2 brushScale, game::ScratchCard::ScratchMode mode,
                                    int sortingLayer) {
    // The card sits where its picture is, so moving the marker to a card moves it onto the region.
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(surface.position);
    auto& card = object.AddComponent<game::ScratchCard>();
    auto& progress = object.AddComponent<game::EraseProgress>();
    progress.Card = &card;
    // Zero offset, because the card object already carries the surface's position; passing it
    // again would shift the sprite twice.
    GameObject& spriteCard =
        PlaceSprite(object.transform(), name + " Sprite", {surface.sprite, engine::Vector2{}}, sortingLayer);

    auto& manager = object.AddComponent<game::ScratchCardManager>();
    manager.Card = &card;
    manager.Progress = &progress;
    manager.RenderType = game::ScratchCardManager::ScratchCardRenderType::SpriteRenderer;
    manager.SpriteCard = &spriteCard;
    manager.ScratchSurfaceSprite = surface.sprite;
    manager.ScratchSurfaceSpriteHasAlpha = true;  // only the drawn pixels count towards progress
    manager.EraseTexture = brush;
    manager.EraseTextureScale = FittingBrushScale(surface.sprite, brush, brushScale);
    // The card gets the fitted scale from the manager, not the brushScale argument, so that both
    // work with the same stamp size.
    card.BrushScale = manager.EraseTextureScale;
    card.useGivenBrushScale = true;
    manager.Mode = mode;
    manager.MaskShader = engine::Shader::Find(engine::MaskShaders::kSurface);
    manager.BrushShader = engine::Shader::Find(engine::MaskShaders::kBrush);
    manager.MaskProgressShader = engine::Shader::Find(engine::MaskShaders::kProgress);
    manager.MaskProgressCutOffShader = engine::Shader::Find(engine::MaskShaders::kProgressCutOff);
    return manager;
}

engine::PolygonCollider2D& BuildCollider(GameObject& object,
                                         const std::vector<content::ColliderPath>& paths) {
    auto& collider = object.AddComponent<engine::PolygonCollider2D>();
    // The count comes first so that each index set below exists. An empty list leaves a collider
    // with no paths.
    collider.SetPathCount(static_cast<int>(paths.size()));
    for (std::size_t i = 0; i < paths.size(); ++i)
        collider.SetPath(static_cast<int>(i), paths[i]);
    return collider;
}

// Builds a marker object with a Pivot child that holds the nib and one object per skin. The marker
// object itself is the point that draws, as pen tip here and as the card's tool tip in
// BuildStrokes, so the pivot can shift the visible art without moving that point.
game::Marker& BuildMarker(Transform& parent, int index, const LevelKit& kit) {
    GameObject& object = GameObject::Create("Marker " + std::to_string(index), &parent);
    GameObject& pivot = GameObject::Create("Pivot", &object.transform());
    pivot.transform().SetLocalPosition({0.2f, -0.2f, 0.0f});  // lifted until the first press
    GameObject& nib = GameObject::Create("Nib", &pivot.transform());
    auto& nibRenderer = nib.AddComponent<SpriteRenderer>();
    nibRenderer.SetSprite(kit.nibRight);
    nibRenderer.SetSortingLayerID(LevelLayers::kMarker);
    // Within the marker layer the body has order 0, the tint 1 and the nib 2, so the tint covers
    // the body and the nib lies over both.
    nibRenderer.SetSortingOrder(2);

    auto& marker = object.AddComponent<game::Marker>();
    for (std::size_t skin = 0; skin < kit.skins.size(); ++skin) {
        GameObject& skinObject = GameObject::Create("Skin " + std::to_string(skin), &pivot.transform());
        auto& body = GameObject::Create("Body", &skinObject.transform()).AddComponent<SpriteRenderer>();
        body.SetSprite(kit.skins[skin].body);
        body.SetSortingLayerID(LevelLayers::kMarker);
        auto& tint = GameObject::Create("Tint", &skinObject.transform()).AddComponent<SpriteRenderer>();
        tint.SetSprite(kit.skins[skin].tint);
        tint.SetSortingLayerID(LevelLayers::kMarker);
        tint.SetSortingOrder(1);
        // Entry n is the tint of skin n, so this list must keep the order of kit.skins. The body
        // is not listed; it is a sibling under the same skin object.
        marker.markerSprites.push_back(&tint);
    }
    auto& follower = object.AddComponent<engine::SplineFollower>();
    auto& pen = object.AddComponent<game::Pen>();
    pen.PenToolTip = &object;
    auto& drag = object.AddComponent<game::BoundingDragPositionType>();
    // Added now so that the marker can hold a reference to it, but starts switched off.
    drag.SetEnabled(false);

    marker.pen = &pen;
    marker.dragBound = &drag;
    marker.splineFollower = &follower;
    marker.nibSprite = &nibRenderer;
    marker.nibLeft = kit.nibLeft;
    marker.nibRight = kit.nibRight;
    marker.nibMid = kit.nibMid;
    marker.pivot = &pivot.transform();
    return marker;
}

// Returns three lists in step: index i in strokes, lines and markers is the same outline stroke. A
// picture without strokes gives three empty lists.
StrokeSet BuildStrokes(const content::PictureArt& art, Transform& picture, Transform& level,
                       const LevelKit& kit, Vector3 parking) {
    StrokeSet set;
    GameObject& markers = GameObject::Create("Markers", &level);
    // Cards go under the picture and so share its scale and position with the sprites they cover.
    // Markers go under the level, so the picture's scale does not change their size.
    GameObject& cards = GameObject::Create("Stroke Cards", &picture);
    for (std::size_t i = 0; i < art.strokes.size(); ++i) {
        const content::StrokeArt& strokeArt = art.strokes[i];
        std::string name = "Stroke " + std::to_string(i);
        GameObject& stroke = GameObject::Create(name, &picture);
        GameObject& before =
            PlaceSprite(stroke.transform(), name + " Guide", strokeArt.guide, LevelLayers::kLines);
        GameObject& after =
            PlaceSprite(stroke.transform(), name + " Done", strokeArt.finished, LevelLayers::kLines);
        // The guide is what shows at first. The finished sprite stays hidden together with the
        // collider added to it next, and StrokesManager receives both.
        after.SetActive(false);
        BuildCollider(after, strokeArt.collider);

        auto& spline = stroke.AddComponent<engine::SplineComputer>();
        std::vector<Vector3> points;
        for (engine::Vector2 p : strokeArt.splinePoints)
            points.push_back(picture.TransformPoint(Vector3(p)));
        spline.SetPoints(std::move(points));

        auto& strokes = stroke.AddComponent<game::StrokesManager>();
        strokes.beforeStroke = &before;
        strokes.afterStroke = &after;
        strokes.spline = &spline;

        game::Marker& marker = BuildMarker(markers.transform(), static_cast<int>(i), kit);
        marker.transform().SetPosition(parking);
        // The first marker alone starts active, though it too begins at the parking position.
        marker.gameObject().SetActive(i == 0);
        game::ScratchCardManager& card =
            BuildCard(cards.transform(), name + " Ink", strokeArt.ink, kit.strokeBrush, {0.5f, 0.5f},
                      game::ScratchCard::ScratchMode::Restore, LevelLayers::kLines);
        // Links card i to marker i, so this ink is scratched where its own marker is.
        card.Card->ToolTip = &marker.gameObject();
        // The stroke controller opens each card to scratching when its stroke comes.
        card.Card->InputEnabled = false;

        // The three additions belong together: leaving one out for some stroke would shift the
        // later entries of that list against the other two.
        set.strokes.push_back(&strokes);
        set.lines.push_back(&card);
        set.markers.push_back(&marker);
    }
    return set;
}

}  // namespace scenes
