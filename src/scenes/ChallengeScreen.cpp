/*
 * Builds the mega gallery, the two offer panels and the opener button of a level screen, and fills
 * a ChallengeMode with references to them. BuildChallengeMode drives the rest while the controller
 * is inactive: gallery, then offers, then opener. Clicks travel back to the mode, or to a
 * picture's own GalleryButton. A picture's index in MegaPictures links its button, its sprite, its
 * part count and the number its handlers pass on.
 */
#include "scenes/ChallengeScreen.h"

#include <string>

#include "content/ArtStyle.h"
#include "content/IconArt.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/UiBuilder.h"
#include "game/core/Strings.h"
#include "game/modes/ChallengeMode.h"
#include "game/modes/GalleryButton.h"
#include "game/ui/LevelScreenPanels.h"
#include "scenes/MegaGalleryArt.h"
#include "scenes/ScreenArt.h"
#include "scenes/templates/LevelTable.h"

namespace scenes {

using content::ArtStyle;
using content::Icon;
using content::IconArt;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Transform;
using engine::UiBuilder;
using engine::Vector2;
using Place = UiBuilder::Place;

namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
const Vector2 kGalleryCard{980.0f, 1380.0f};
// Tall enough for the picture, two pill buttons and a no-thanks link that a thumb can hit.
const Vector2 kOfferCard{840.0f, 1200.0f};
constexpr float kCell = 430.0f;
constexpr float kCellStep = 460.0f;
constexpr int kColumns = 2;

// The key both names the node and selects the text. The box is twice the font size high, 152 for
// size 76, which is the least height Label allows.
void Caption(Transform& parent, const std::string& key, float y, int size) {
    Label(key, parent, Place::At(kMiddle, {0.0f, y}, {760.0f, size * 2.0f}), key, size, ArtStyle::ink);
}

// The pill is drawn for the same 520 by 150 as the node's box; change both together or the art is
// stretched.
engine::Button& PillButton(const std::string& name, Transform& parent, Vector2 position,
                           const std::string& key, Color colour) {
    GameObject& object = UiBuilder::Node(name, parent, Place::At(kMiddle, position, {520.0f, 150.0f}));
    engine::Button& button = UiBuilder::AddButton(object, ScreenArt::Pill(520, 150, colour));
    Label("Text", object.transform(), Place::At(kMiddle, {0.0f, 5.0f}, {480.0f, 130.0f}), key, 60,
          ArtStyle::paper);
    return button;
}

// Where a part's picture lies on its thumbnail, as anchors over the thumbnail's rectangle.
Place WhereInThumbnail(const content::PlacedSprite& part, const engine::Rect& area) {
    // Half the sprite's size turns its middle into two opposite corners, lower left and upper
    // right.
    const Vector2 half = part.sprite->size() * 0.5f;
    // Maps a point to its share of the area: with xMin -2 and width 4, x = 1 gives 0.75. Anchors
    // made this way keep a part in place at whatever size the thumbnail is shown.
    auto fraction = [&area](Vector2 p) {
        return Vector2{(p.x - area.xMin()) / area.width, (p.y - area.yMin()) / area.height};
    };
    // Offset and size stay zero, so the anchors alone decide the rectangle.
    return {fraction(part.position - half), fraction(part.position + half), {}, {}};
}

// One picture of the gallery: the thumbnail with its coloured parts, the lock cover and the finished
// badge, in that child order.
GameObject& BuildPictureButton(Transform& grid, int index, const MegaPictureArt& art,
                               game::ChallengeMode& mode) {
    // Index 0 lands at (-230, 230), 1 at (230, 230) and 2 at (-230, -230), so four pictures are
    // centred on the grid; a fifth would start a row further down.
    const Vector2 position{(static_cast<float>(index % kColumns) - 0.5f) * kCellStep,
                           kCellStep * 0.5f - static_cast<float>(index / kColumns) * kCellStep};
    GameObject& root = UiBuilder::Node("Mega Picture " + std::to_string(index + 1), grid,
                                       Place::At(kMiddle, position, {kCell, kCell}));
    engine::Button& open = UiBuilder::AddButton(
        root, ScreenArt::Card(static_cast<int>(kCell), static_cast<int>(kCell), 36.0f, Color::white()));
    auto& button = root.AddComponent<game::GalleryButton>();
    button.index = index;
    // The handler keeps a Ref instead of a bare pointer, so a click after the component is gone
    // does nothing.
    open.onClick.Add([target = engine::Ref<game::GalleryButton>(button)] {
        if (target)
            target->StartMegaLevel();
    });
    const Place inner = Place::At(kMiddle, {0.0f, 0.0f}, {kCell - 40.0f, kCell - 40.0f});
    Image& picture = Picture("Picture", root.transform(), inner, art.uncoloured);
    for (std::size_t part = 0; part < art.parts.size(); ++part) {
        Image& coloured = Picture("Part " + std::to_string(part + 1), picture.transform(),
                                  WhereInThumbnail(art.parts[part], art.area), art.parts[part].sprite);
        // Parts start hidden. colorList keeps the order of art.parts, so entry 0 is the node named
        // "Part 1".
        coloured.gameObject().SetActive(false);
        button.colorList.emplace_back(&coloured.gameObject());
    }
    GameObject& lock = UiBuilder::Node("Lock", root.transform(), Place::Fill());
    // The cover has no sprite, only a see-through tint over the whole thumbnail. Being a button of
    // its own above the picture, it takes the tap while active, which then leads to
    // MegaLevelSelection instead of StartMegaLevel.
    UiBuilder::AddButton(lock, nullptr, Color{ArtStyle::grape.r, ArtStyle::grape.g, ArtStyle::grape.b, 0.6f})
        .onClick.Add([target = engine::Ref<game::ChallengeMode>(mode), index] {
            if (target)
                target->MegaLevelSelection(index);
        });
    Picture("Lock Icon", lock.transform(), Place::At(kMiddle, {}, {120.0f, 120.0f}),
            IconArt::Draw(Icon::Lock, 120));
    lock.SetActive(false);
    button.blocker = &lock;
    // The badge uses the same inner rectangle as the picture, so the coloured version lies exactly
    // over the uncoloured one when shown. It is stored in no field here; from the root it is
    // reached by its name or its place as third child.
    GameObject& badge = UiBuilder::Node("Finished", root.transform(), inner);
    Picture("Finished Picture", badge.transform(), Place::Fill(), art.coloured);
    Picture("Star", badge.transform(), Place::At({1.0f, 1.0f}, {-40.0f, -40.0f}, {110.0f, 110.0f}),
            ScreenArt::Star(110, true));
    badge.SetActive(false);
    return root;
}

GameObject& BuildGallery(engine::Canvas& canvas, game::ChallengeMode& mode) {
    GameObject& panel = UiBuilder::Node("Mega Gallery Panel", canvas.transform(), Place::Fill());
    GameObject& card = ModalCard(panel, kGalleryCard);
    Caption(card.transform(), game::TextKeys::MegaPictures, 560.0f, 76);
    GameObject& grid =
        UiBuilder::Node("Pictures", card.transform(), Place::At(kMiddle, {0.0f, -60.0f}, {920.0f, 920.0f}));
    const auto& pictures = MegaPictures();
    // Btns, lvlSkins and partCounts grow together, so one index means the same picture in all
    // three and matches the index on its GalleryButton. Skipping a picture in only one list would
    // shift the others.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        GameObject& button = BuildPictureButton(grid.transform(), static_cast<int>(i), pictures[i], mode);
        mode.Btns.emplace_back(&button);
        mode.lvlSkins.push_back(pictures[i].uncoloured);
        mode.partCounts.push_back(static_cast<int>(pictures[i].parts.size()));
    }
    engine::Button& close = CloseButton(card, kGalleryCard);
    // Its own name: a player closing pop-ups does not mean to close the gallery just opened.
    close.gameObject().SetName("Gallery Close");
    close.onClick.Add([target = engine::Ref<game::ChallengeMode>(mode)] {
        if (target)
            target->MegaLevelGalleryPanel(false);
    });
    panel.SetActive(false);
    return panel;
}

// The panel is the root that the mode keeps; the card is where the caller adds the buttons of its
// own offer.
struct OfferPanel {
    GameObject* panel;
    Transform* card;
};

// Makes what both offers share and leaves the pill buttons to the caller. The picture argument is
// bound to a field of the mode and filled here; its image has no sprite yet.
OfferPanel BuildOfferPanel(engine::Canvas& canvas, const std::string& name, const std::string& title,
                           game::ChallengeMode& mode, engine::Ref<Image>& picture) {
    GameObject& panel = UiBuilder::Node(name, canvas.transform(), Place::Fill());
    GameObject& card = ModalCard(panel, kOfferCard);
    Caption(card.transform(), title, 460.0f, 72);
    picture =
        &Picture("Picture", card.transform(), Place::At(kMiddle, {0.0f, 90.0f}, {520.0f, 520.0f}), nullptr);
    GameObject& noThanks =
        UiBuilder::Node("No Thanks", card.transform(), Place::At(kMiddle, {0.0f, -530.0f}, {480.0f, 130.0f}));
    // A clear colour without a sprite keeps the link's button face invisible while its box stays
    // 480 by 130.
    UiBuilder::AddButton(noThanks, nullptr, Color::clear())
        .onClick.Add(CallOn(mode, &game::ChallengeMode::Nothnx));
    Label("Text", noThanks.transform(), Place::At(kMiddle, {}, {460.0f, 100.0f}), game::TextKeys::NoThanks,
          44, ArtStyle::slate, false);
    panel.SetActive(false);
    return {&panel, &card.transform()};
}

void BuildOffers(engine::Canvas& canvas, game::ChallengeMode& mode) {
    OfferPanel mega =
        BuildOfferPanel(canvas, "Mega Offer", game::TextKeys::MegaInvitation, mode, mode.megalvl_img);
    PillButton("Play", *mega.card, {0.0f, -290.0f}, game::TextKeys::StartColouring, ArtStyle::coral)
        .onClick.Add(CallOn(mode, &game::ChallengeMode::PlayChallengeLevel));
    mode.megalvlPanel = mega.panel;

    OfferPanel magic =
        BuildOfferPanel(canvas, "Magic Offer", game::TextKeys::MagicOffer, mode, mode.magicLevelImage);
    PillButton("Play", *magic.card, {0.0f, -240.0f}, game::TextKeys::TakeALook, ArtStyle::coral)
        .onClick.Add(CallOn(mode, &game::ChallengeMode::PlayMagicLevel));
    // The two pills are 153 units apart and 150 high, so neither can grow without moving the
    // other.
    PillButton("Unlock", *magic.card, {0.0f, -393.0f}, game::TextKeys::UnlockWithAdvert, ArtStyle::grape)
        .onClick.Add(CallOn(mode, &game::ChallengeMode::UnlockMagicLevel));
    mode.magicLevelPanel = magic.panel;
}

void BuildOpener(const LevelScreen& screen, game::ChallengeMode& mode) {
    // Slot 1 puts the opener 180 units to the right of slot 0 in the row of side-mode buttons.
    SideModeOpener("Mega Gallery", screen.uiPanel->transform(), 1, ArtStyle::grape,
                   IconArt::Draw(Icon::Gallery, 80), game::TextKeys::Mega)
        .onClick.Add([target = engine::Ref<game::ChallengeMode>(mode)] {
            if (target)
                target->MegaLevelGalleryPanel(true);
        });
}

}  // namespace

// screen.canvas and screen.uiPanel must be set before the call, as both are dereferenced while
// building.
void BuildChallengeMode(const LevelScreen& screen, GameObject& controller, game::LevelScreenPanels& panels) {
    // Filled in before it wakes: on creation it opens every picture of its gallery.
    controller.SetActive(false);
    auto& mode = controller.AddComponent<game::ChallengeMode>();
    mode.magicLevelSprites = LevelThumbnails("magic");
    GameObject& gallery = BuildGallery(*screen.canvas, mode);
    mode.megalvlsGalleryPanel = &gallery;
    BuildOffers(*screen.canvas, mode);
    BuildOpener(screen, mode);
    controller.SetActive(true);
    // Two fields get the same gallery object. The unlock panel is read back from the mode, so
    // these lines must follow BuildOffers, which sets it.
    panels.galleryPanel = &gallery;
    panels.gallery = &gallery;
    panels.megalvlUnlockPanel = mode.megalvlPanel;
}

}  // namespace scenes
