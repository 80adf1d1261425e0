/*
 * Builds the scene in which a hidden coloured picture is revealed by moving a marker over it. The
 * table's pictures are rasterised once, and each becomes an inactive MagicLevel with an uncoloured
 * front, a coloured back that shows only inside mask stamps, and a coloured final layer. One
 * marker and one stamp painter serve all of them, and MagicManager receives the levels, the
 * marker, the painter and the screen's panels. The completion panel must exist before the marker
 * is set up, and the pictures before the stamp pool, which is sized by the most demanding one.
 */
#include "scenes/MagicScene.h"

#include <algorithm>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "content/ArtStyle.h"
#include "content/PictureRasterizer.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PolygonCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/Threads.h"
#include "game/core/Strings.h"
#include "game/level/Marker.h"
#include "game/level/Pen.h"
#include "game/modes/MagicDrag.h"
#include "game/modes/MagicLevel.h"
#include "game/modes/MagicManager.h"
#include "game/modes/MagicPaintItem.h"
#include "game/modes/MaskPaint.h"
#include "scenes/GameScreen.h"
#include "scenes/LevelScreenBasics.h"
#include "scenes/ScreenArt.h"
#include "scenes/templates/LevelKit.h"
#include "scenes/templates/LevelParts.h"
#include "scenes/templates/LevelTable.h"
#include "scenes/templates/MaskStamp.h"

namespace scenes {

using content::ArtStyle;
using content::Icon;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;
using engine::UiBuilder;
using engine::Vector2;
using Place = UiBuilder::Place;

namespace {

constexpr int kScreenSortingOrder = 10;
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr Vector2 kMiddle{0.5f, 0.5f};

// Stamps here are larger than in mask mode, since a whole picture is revealed at once; the stamp
// painter lays one at the marker every kLayingDistance, whatever the level screens left in the
// marker-allowed flag. The pictures' stamp counts are written for these values.
constexpr float kStampScale = 1.25f;
constexpr float kLayingDistance = 0.3f;
// Drawing orders inside the colour layer: the uncoloured front, then the coloured back and final layers.
constexpr int kFrontOrder = 0;
// Has to stay above kFrontOrder: the coloured back hides the front wherever a stamp lets it
// through.
constexpr int kColouredOrder = 1;
// Where the marker waits for the first touch: beside the picture's middle, in view.
constexpr engine::Vector3 kMarkerStart{1.1f, -0.9f, 0.0f};

using MagicArtPtr = std::shared_ptr<const content::MagicArt>;

// The magic table's pictures by picture index, rasterised once per run and side by side (the
// rasteriser shares nothing); null for one that does not load.
const std::vector<MagicArtPtr>& MagicArts() {
    // A function-local static is initialised on the first call only, so that call bears the whole
    // cost of drawing and later ones return the same vector.
    static const std::vector<MagicArtPtr> arts = [] {
        // One future is stored per name, in table order, so the results line up with the table
        // whichever drawing finishes first.
        std::vector<std::future<MagicArtPtr>> drawing;
        for (const std::string& name : PictureNames("magic")) {
            std::optional<content::Picture> picture = LoadPicture(name);
            if (picture && !picture->magic)
                engine::Debug::LogError("\"" + name + "\" is not a magic picture");
            if (!picture || !picture->magic) {
                // A deferred task that yields null holds the place of a picture that cannot be
                // used. If the second of three names fails, the result is first, null, third, and
                // the third picture keeps index 2.
                drawing.push_back(std::async(std::launch::deferred, [] { return MagicArtPtr(); }));
                continue;
            }
            // The picture is moved into the task because the local one is destroyed at the end of
            // this round, possibly before the task has run.
            drawing.push_back(engine::Threads::RunAside([picture = std::move(*picture)] {
                return std::make_shared<const content::MagicArt>(
                    content::PictureRasterizer().RasterizeMagic(picture));
            }));
        }
        std::vector<MagicArtPtr> drawn;
        // get() waits for its task, so the list is returned only when every picture is finished.
        for (auto& art : drawing)
            drawn.push_back(art.get());
        return drawn;
    }();
    return arts;
}

SpriteRenderer& BuildLayer(Transform& picture, const char* name, const content::PlacedSprite& placed,
                           int order, engine::SpriteMaskInteraction interaction) {
    GameObject& layer = GameObject::Create(name, &picture);
    // The position is relative to the picture object, so moving or scaling that object carries its
    // layers along.
    layer.transform().SetLocalPosition(placed.position);
    auto& renderer = layer.AddComponent<SpriteRenderer>();
    renderer.SetSortingLayerID(LevelLayers::kColour);
    renderer.SetSortingOrder(order);
    renderer.SetMaskInteraction(interaction);
    return renderer;
}

game::MagicLevel& BuildPicture(const content::MagicArt& art, int index, Transform& marker) {
    GameObject& object = GameObject::Create("Magic Picture " + std::to_string(index) + " " + art.name);
    auto& item = object.AddComponent<game::MagicPaintItem>();
    item.front =
        &BuildLayer(object.transform(), "Front", art.front, kFrontOrder, engine::SpriteMaskInteraction::None);
    // The front is drawn whole and the back only within stamps, so each stamp replaces a patch of
    // the uncoloured picture with the coloured one in the same place.
    item.back = &BuildLayer(object.transform(), "Back", art.sprite, kColouredOrder,
                            engine::SpriteMaskInteraction::VisibleInsideMask);
    // Uses the same sprite, position and order as the back layer but ignores the masks, so it can
    // show the coloured picture whole without complete stamp coverage.
    item.final = &BuildLayer(object.transform(), "Final", art.sprite, kColouredOrder,
                             engine::SpriteMaskInteraction::None);
    // Both calls come after the three layers have been assigned, so the item already has its
    // renderers when it receives the sprites and starts.
    item.SetSprites(art.front.sprite, art.sprite.sprite);
    item.StartPaint();
    auto& level = object.AddComponent<game::MagicLevel>();
    level.pointer = &marker;
    level.paintItem = &item;
    // The area is a child of the picture and so follows its placement. BuildCollider takes a list
    // of outlines, and here the list has a single one.
    level.boundingCollider = &BuildCollider(GameObject::Create("Area", &object.transform()), {art.area});
    level.checkCount = art.checkCount;
    level.pictureName = art.name;
    level.finalPosition = engine::Vector3(art.finalPosition);
    level.finalScale = art.finalScale;
    // All pictures share the scene, so each is left switched off; otherwise they would be shown on
    // top of one another.
    object.SetActive(false);
    return level;
}

game::Marker& BuildMagicMarker() {
    game::Marker& marker = BuildMarker(GameObject::Create("Markers").transform(), 0, LevelKit::Get());
    marker.transform().SetPosition(kMarkerStart);
    // Nothing is traced here: the marker only follows the finger.
    if (marker.pen)
        marker.pen->SetEnabled(false);
    // BuildGameMagicScene fetches this component and uses it without a null test, so it must be in
    // place before the marker is returned.
    marker.gameObject().AddComponent<game::MagicDrag>();
    marker.SetMarkerColor(ArtStyle::grape);
    return marker;
}

game::MaskPaint& BuildStampPainter(game::Marker& marker, int largestCount) {
    auto& paint = GameObject::Create("Stamp Painter").AddComponent<game::MaskPaint>();
    // The painter follows the marker's pivot, whereas each MagicLevel is given the transform of
    // the marker itself.
    paint.pointer = marker.pivot;
    paint.useNewMask = true;
    paint.maskDistance = kLayingDistance;
    Transform& pool = GameObject::Create("Stamps").transform();
    // Only the coloured back layers are cut.
    const MaskStampStyle style =
        MaskStampStyle{LevelLayers::kColour, kFrontOrder, kColouredOrder}.Scaled(kStampScale);
    // The stamps are created up front for the largest count. With pictures that need 40 and 65
    // stamps, the pool is sized by MaskStampPoolSize(65) and also covers the smaller one.
    for (int i = 0; i < MaskStampPoolSize(largestCount); ++i)
        paint.maskPool.push_back(&BuildMaskStamp(pool, i, style));
    return paint;
}

void BuildScreen(game::MagicManager& manager) {
    GameObject& canvas = Canvas("Screen Canvas", kScreenSortingOrder);
    // Back, restart, caption and hint hang on this one node, so the manager can switch them
    // together through uiPanel.
    GameObject& ui = UiBuilder::Node("UI Panel", canvas.transform(), Place::Fill());
    IconButton("Back", ui.transform(), kTopLeft, {100.0f, -120.0f}, 140.0f, Icon::Back)
        .onClick.Add(CallOn(manager, &game::MagicManager::BackPressed));
    IconButton("Restart", ui.transform(), kTopLeft, {260.0f, -120.0f}, 140.0f, Icon::Restart)
        .onClick.Add(CallOn(manager, &game::MagicManager::RestartLevel));
    GameObject& caption =
        UiBuilder::Node("Caption", ui.transform(), Place::At(kTop, {0.0f, -120.0f}, {400.0f, 130.0f}));
    UiBuilder::AddImage(caption, ScreenArt::Card(400, 130, 65.0f, engine::Color::white()));
    Label("Title", caption.transform(), Place::At(kMiddle, {0.0f, 4.0f}, {380.0f, 110.0f}),
          game::TextKeys::MagicPictures, 64, ArtStyle::ink);
    Label("Hint", ui.transform(), Place::At(kBottom, {0.0f, 150.0f}, {900.0f, 90.0f}),
          game::TextKeys::MagicHint, 46, ArtStyle::slate, false);
    // Attached to the canvas and not to the UI panel, so hiding that panel leaves the tick as it
    // is. It starts switched off and is handed to the manager as tickBtn.
    engine::Button& tick =
        IconButton("Tick", canvas.transform(), kBottom, {0.0f, 330.0f}, 180.0f, Icon::Tick);
    Pulse(tick.gameObject(), 1.08f, 0.5f);
    tick.onClick.Add(CallOn(manager, &game::MagicManager::Completed));
    tick.gameObject().SetActive(false);

    // Only a temporary holder that BuildCompletePanel fills in. It is gone when this function
    // returns, so whatever the manager needs from it has to be passed on below.
    LevelScreen completion;
    BuildCompletePanel(completion, canvas.transform());
    // Level screens tint the ribbon when they complete; here it shows in its colour from the start.
    completion.completeRibbon->SetColor(completion.completeTint);
    completion.nextButton->onClick.Add(CallOn(manager, &game::MagicManager::NextPressed));

    manager.uiPanel = &ui;
    manager.tickBtn = &tick.gameObject();
    manager.completedPanel = completion.completePanel;
}

}  // namespace

void BuildGameMagicScene() {
    BuildLevelScreenBasics();
    auto& manager = GameObject::Create("MagicManager").AddComponent<game::MagicManager>();
    // Comes before the marker, because it sets the completedPanel that goes into the marker's
    // objectsToCheck.
    BuildScreen(manager);
    game::Marker& marker = BuildMagicMarker();
    marker.GetComponent<game::MagicDrag>()->objectsToCheck.emplace_back(manager.completedPanel);
    int largest = 0;
    const std::vector<MagicArtPtr>& arts = MagicArts();
    for (std::size_t i = 0; i < arts.size(); ++i) {
        if (!arts[i]) {
            // The null entry keeps positions in levels equal to positions in the magic table, so a
            // picture's index stays valid when an earlier picture failed to load.
            manager.levels.emplace_back(nullptr);
            continue;
        }
        manager.levels.emplace_back(&BuildPicture(*arts[i], static_cast<int>(i), marker.transform()));
        largest = std::max(largest, arts[i]->checkCount);
    }
    manager.marker = &marker;
    // The largest count is known only after the loop. It stays 0 when no picture could be loaded.
    manager.paint = &BuildStampPainter(marker, largest);
}

}  // namespace scenes
