/*
 * Assembles a playable level from rasterised picture art by adding colouring to the frame that
 * BuildLevelFrame makes. BuildMainLevel builds the frame first, because the colouring hangs under
 * its picture and level objects and borrows its palette and first marker. The level manager is
 * then wired for strokes and given the paint controller. Region cards and the controller are
 * created inactive, so later game code has to switch them on.
 */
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
#include "game/core/LogLines.h"
#include "game/level/CardHolder.h"
#include "game/level/ColorButton.h"
#include "game/level/ColorHolder.h"
#include "game/level/ColorManager.h"
#include "game/level/DrawArea.h"
#include "game/level/LevelManager.h"
#include "game/level/Marker.h"
#include "game/level/PaintController.h"
#include "game/scratch/ScratchCardManager.h"
#include "scenes/templates/ColourMarks.h"
#include "scenes/templates/LevelFrame.h"
#include "scenes/templates/LevelParts.h"

namespace scenes {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPaintBrushScale = 0.9f;

// Puts the scratch card and its hint on the same object, so deactivating the card also deactivates
// the DrawArea. The card uses Restore mode with the region's fill as its sprite.
game::ScratchCardManager& BuildRegionCard(Transform& parent, const content::RegionArt& region, int mark,
                                          const LevelKit& kit) {
    game::ScratchCardManager& card =
        BuildCard(parent, region.name, region.fill, kit.paintBrush, {kPaintBrushScale, kPaintBrushScale},
                  game::ScratchCard::ScratchMode::Restore, LevelLayers::kColour);
    auto& hint = card.gameObject().AddComponent<game::DrawArea>();
    hint.spriteObject = HintTemplate(region, mark);
    card.gameObject().SetActive(false);
    return card;
}

game::PaintController& BuildColouring(const content::PictureArt& art, Transform& picture, Transform& level,
                                      game::ColorManager& palette, game::Marker& paintMarker,
                                      const LevelKit& kit) {
    GameObject& object = GameObject::Create("Paint Controller", &level);
    auto& paint = object.AddComponent<game::PaintController>();
    paint.colorManager = &palette;
    paint.pointer = &paintMarker.transform();
    GameObject& regions = GameObject::Create("Regions", &picture);
    // Each group adds one entry to cardHolders and one to colorHolders in the same pass, so index
    // g means the same group in both lists. Adding to only one of them would pair later groups
    // with the wrong palette.
    for (std::size_t g = 0; g < art.groups.size(); ++g) {
        const content::GroupArt& group = art.groups[g];
        GameObject& area = GameObject::Create("Group " + std::to_string(g) + " Area", &picture);
        game::CardHolder holder;
        holder.boundingCollider = &BuildCollider(area, group.collider);
        for (int index : group.regions) {
            // Groups store indexes into the picture's whole region list, not a list of their own.
            // A group with regions 4 and 7 gets cards 0 and 1, built from art.regions[4] and
            // art.regions[7]. The index is not checked here, so it must be within that list.
            const content::RegionArt& region = art.regions[static_cast<std::size_t>(index)];
            holder.cards.push_back(&BuildRegionCard(regions.transform(), region,
                                                    ExpectedMark(region.trueColor, group.palette), kit));
        }
        // The holder is complete by now and is not used again in this pass, so its card list can
        // be moved instead of copied.
        paint.cardHolders.push_back(std::move(holder));
        paint.colorHolders.push_back(game::ColorHolder{group.palette});
    }
    object.SetActive(false);
    return paint;
}

}  // namespace

GameObject& BuildMainLevel(const content::PictureArt& art, Transform* parent) {
    const LevelKit& kit = LevelKit::Get();
    LevelFrame frame = BuildLevelFrame(art, parent, kit);
    // Colouring uses the first stroke marker as its pointer instead of building a marker of its
    // own, so changes to that marker affect both phases.
    game::PaintController& paint = BuildColouring(art, frame.picture->transform(), frame.level->transform(),
                                                  *frame.palette, *frame.strokes.markers.front(), kit);
    auto& manager = frame.level->AddComponent<game::LevelManager>();
    WireStrokeController(manager, frame, art, kit);
    manager.paintController = &paint;
    engine::Debug::Log(game::LogLines::LevelObject + art.name + "\"");
    return *frame.level;
}

engine::Template MainLevelTemplate(std::shared_ptr<const content::PictureArt> art) {
    return PictureLevelTemplate(std::move(art), BuildMainLevel);
}

}  // namespace scenes
