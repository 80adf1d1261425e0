/*
 * Builds the parts that level modes share: the framed picture with its strokes, the canvas with
 * the palette, and the hint, point, praise and stroke line objects. BuildLevelFrame goes first,
 * because WireStrokeController takes the finished frame and hangs the points, praise and line
 * under its level object. Swatches, points and praise are built inactive and wait for game code to
 * show them. The two template functions build nothing themselves; they capture what they need and
 * run when the template is instantiated.
 */
#include "scenes/templates/LevelFrame.h"

#include "engine/Animator.h"
#include "engine/SpriteRenderer.h"
#include "engine/UiBuilder.h"
#include "game/level/ColorButton.h"
#include "game/ui/Compliment.h"
#include "scenes/templates/ColourMarks.h"

namespace scenes {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;
using engine::UiBuilder;
using engine::Vector2;
using Place = UiBuilder::Place;

namespace {

// Five swatches and their gaps take 5 * 150 + 4 * 40 = 910 of the 1080 design pixels. A sixth at
// the same size would need 1100 and run off the sides.
constexpr int kPaletteButtons = 5;
// Design pixels of the level canvas (portrait phone).
const Vector2 kDesignSize{1080.0f, 1920.0f};
// LevelKit passes the same 150 and 196 to ScreenArt when it draws the swatch and the ring, so
// change the sizes in both places. The ring reaches 23 pixels past the swatch on each side, which
// leaves 17 of the 40 pixel gap free.
constexpr float kSwatchSize = 150.0f;
constexpr float kSwatchGap = 40.0f;
constexpr float kChosenSize = 196.0f;
constexpr float kPaletteY = 230.0f;
// Above every coloured card, so a blinking hint is seen over finished neighbours.
constexpr int kHintOrder = 900;
// Hint and mark share the colour layer, so the mark needs the higher order to draw over the hint.
constexpr int kMarkOrder = 950;

engine::Canvas& BuildLevelCanvas(Transform& level) {
    return UiBuilder::ScaledCanvas("Level Canvas", &level, engine::Canvas::RenderMode::ScreenSpaceCamera,
                                   kDesignSize, 0.0f);
}

game::ColorButton& BuildSwatch(Transform& palette, int index, float x, const LevelKit& kit) {
    GameObject& object = UiBuilder::Node("Colour " + std::to_string(index), palette,
                                         Place::At({0.5f, 0.5f}, {x, 0.0f}, {kSwatchSize, kSwatchSize}));
    UiBuilder::AddButton(object, kit.swatch);
    AddSwatchMark(object, kSwatchSize, index);
    auto& swatch = object.AddComponent<game::ColorButton>();
    object.SetActive(false);
    return swatch;
}

// The order of colorButtons is the palette place: button i carries mark i, the same index that
// hints use for the colour they expect.
game::ColorManager& BuildPalette(engine::Canvas& canvas, const LevelKit& kit) {
    GameObject& object =
        UiBuilder::Node("Palette", canvas.transform(),
                        Place::At({0.5f, 0.0f}, {0.0f, kPaletteY}, {kDesignSize.x, kSwatchSize}));
    auto& palette = object.AddComponent<game::ColorManager>();
    const float step = kSwatchSize + kSwatchGap;
    palette.buttonSpacing = step;
    // Before the swatches, so the ring draws around the chosen one rather than over it.
    GameObject& chosen = UiBuilder::Node("Chosen", object.transform(),
                                         Place::At({0.5f, 0.5f}, {0.0f, 0.0f}, {kChosenSize, kChosenSize}));
    UiBuilder::AddImage(chosen, kit.chosenRing);
    chosen.SetActive(false);
    palette.chosenMark = &chosen;
    for (int i = 0; i < kPaletteButtons; ++i) {
        // Centres the row on the palette: with a step of 190, buttons 0 to 4 land at -380, -190,
        // 0, 190 and 380.
        const float x = (static_cast<float>(i) - (kPaletteButtons - 1) / 2.0f) * step;
        palette.colorButtons.push_back(&BuildSwatch(object.transform(), i, x, kit));
    }
    return palette;
}

}  // namespace

LevelFrame BuildLevelFrame(const content::PictureArt& art, Transform* parent, const LevelKit& kit,
                           PictureFraming::Drift drift) {
    LevelFrame frame;
    frame.framing = PictureFraming::For(art, drift);
    frame.level = &GameObject::Create("Level " + art.name, parent);
    frame.picture = &GameObject::Create("Picture", &frame.level->transform());
    Transform& picture = frame.picture->transform();
    // Position and scale must be set before BuildStrokes, which converts the spline points to
    // world space through this transform. Set later, the points would belong to an unplaced,
    // unscaled picture.
    picture.SetPosition(engine::Vector3(frame.framing.centre));
    picture.SetLocalScale(engine::Vector3::one() * frame.framing.scale);
    PlaceSprite(picture, "Paper", art.base, LevelLayers::kPaper);
    if (art.decorations)
        PlaceSprite(picture, "Decorations", *art.decorations, LevelLayers::kDecorations);
    frame.strokes = BuildStrokes(art, picture, frame.level->transform(), kit, LevelFrame::kParking);
    frame.canvas = &BuildLevelCanvas(frame.level->transform());
    frame.palette = &BuildPalette(*frame.canvas, kit);
    return frame;
}

engine::Template PictureLevelTemplate(std::shared_ptr<const content::PictureArt> art, LevelBuilder build) {
    // Copied out first because art is moved into the lambda in the same call that needs the name.
    // The lambda's shared pointer then keeps the picture alive for as long as the template can
    // build from it.
    const std::string name = art->name;
    return engine::Template(name, [art = std::move(art), build](Transform* parent) -> GameObject& {
        return build(*art, parent);
    });
}

engine::Template HintTemplate(const content::RegionArt& region, int mark) {
    // Placed on its card, which already sits at the region's position.
    content::PlacedSprite art{region.hint.sprite, engine::Vector2{}};
    // Found once here rather than at each instantiation, since it scans the fill's pixels. The
    // lambda holds copies and no reference to the region. Without a fill sprite the mark sits at
    // the hint's pivot.
    const engine::Vector2 markAt = region.fill.sprite ? OpenestPoint(*region.fill.sprite) : engine::Vector2{};
    return engine::Template(region.name + " Hint", [art, mark, markAt](Transform* parent) -> GameObject& {
        GameObject& hint = PlaceSprite(*parent, "Hint", art, LevelLayers::kColour, kHintOrder);
        AddHintMark(hint, mark, markAt, LevelLayers::kColour, kMarkOrder);
        return hint;
    });
}

// Has a renderer but no sprite yet. WireStrokeController gives the controller the start and end
// points along with the dot and cross sprites.
Transform& BuildPoint(Transform& level, const std::string& name) {
    GameObject& point = GameObject::Create(name, &level);
    point.AddComponent<SpriteRenderer>().SetSortingLayerID(LevelLayers::kPoints);
    point.SetActive(false);
    return point.transform();
}

// The animator sits on the root while the clip moves, scales and fades the child, so the root's
// own position is left alone. The tracks find the child by the name Picture, so renaming it means
// changing them too.
GameObject& BuildCompliment(Transform& level, const LevelKit& kit) {
    GameObject& object = GameObject::Create("Compliment", &level);
    GameObject& picture = GameObject::Create("Picture", &object.transform());
    auto& renderer = picture.AddComponent<SpriteRenderer>();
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
    // Set at the clip's length, so it comes when the fade has reached 0 at 0.8 seconds.
    pop.events.push_back({pop.length, "ResetFunc"});
    object.AddComponent<engine::Animator>().AddState(std::move(pop));
    auto& praise = object.AddComponent<game::Compliment>();
    praise.compliment = &picture.transform();
    praise.complimentSprites = kit.praise;
    object.SetActive(false);
    return object;
}

// The line hangs under the level, not the scaled picture, so the width must arrive already
// multiplied by the framing's scale, as WireStrokeController does.
engine::LineRenderer& BuildStrokeLine(Transform& level, float width) {
    GameObject& object = GameObject::Create("Stroke Line", &level);
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetWidthMultiplier(width);
    line.SetStartColor({0.16f, 0.13f, 0.15f, 1.0f});
    line.SetEndColor({0.16f, 0.13f, 0.15f, 1.0f});
    line.SetSortingLayerID(LevelLayers::kLines);
    // Above the guides, finished strokes and ink cards of the same layer, which are built here
    // with order 0.
    line.SetSortingOrder(100);
    return line;
}

}  // namespace scenes
