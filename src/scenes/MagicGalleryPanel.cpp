/*
 * Builds the panel from which a magic picture is chosen. Each thumbnail of the magic table becomes
 * a button that calls StartLevel on the MagicGallery component with the picture's index, and the
 * same index finds the button in Btns and its cover in RewBtn. The opener on the level controls
 * and the close button on the card only switch the panel on and off, so the panel is built once
 * and kept.
 */
#include "scenes/MagicGalleryPanel.h"

#include <string>
#include <vector>

#include "content/ArtStyle.h"
#include "engine/UiBuilder.h"
#include "game/core/Strings.h"
#include "game/modes/MagicGallery.h"
#include "game/ui/BackKey.h"
#include "scenes/GameScreen.h"
#include "scenes/ScreenArt.h"
#include "scenes/templates/LevelTable.h"

namespace scenes {

using content::ArtStyle;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::UiBuilder;
using engine::Vector2;
using Place = UiBuilder::Place;

namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
const Vector2 kCardSize{940.0f, 920.0f};
// The picture grid: three columns of square buttons.
constexpr int kColumns = 3;
constexpr float kButtonSize = 260.0f;
// The step exceeds the button size by 30, which is the gap between neighbours. Three columns take
// 2 * 290 + 260 = 840 units of the 940 wide card.
constexpr float kButtonStep = 290.0f;
// Height of the first row's centre above the card's middle. The second row is centred at -215 and
// ends at -345, within the card's lower edge at -460; a third would be centred at -505, beyond it.
// The layout thus holds six pictures, and more need a taller card or a smaller step.
constexpr float kGridTop = 75.0f;

GameObject& PictureButton(game::MagicGallery& gallery, Transform& grid, int index,
                          const engine::SpritePtr& picture) {
    // Column and row come from the remainder and the quotient of the index, with the columns
    // centred on zero. Index 0 lands at (-290, 75), and index 4, in column 1 of row 1, at (0,
    // -215).
    const Vector2 position{(static_cast<float>(index % kColumns) - (kColumns - 1) / 2.0f) * kButtonStep,
                           kGridTop - static_cast<float>(index / kColumns) * kButtonStep};
    GameObject& button = UiBuilder::Node("Magic Picture " + std::to_string(index + 1), grid,
                                         Place::At(kMiddle, position, {kButtonSize, kButtonSize}));
    const int size = static_cast<int>(kButtonSize);
    // The index is captured by value, so each button keeps its own number after the loop that
    // creates them has moved on.
    UiBuilder::AddButton(button, ScreenArt::Card(size, size, 36.0f, Color::white()))
        .onClick.Add([target = engine::Ref<game::MagicGallery>(gallery), index] {
            if (target)
                target->StartLevel(index);
        });
    Picture("Picture", button.transform(), Place::At(kMiddle, {0.0f, 0.0f}, {220.0f, 220.0f}), picture);
    // Added after the picture, so the thin border is drawn over the picture's edges.
    UiBuilder::AddImage(
        UiBuilder::Node("Frame", button.transform(), Place::Fill()),
        ScreenArt::Frame(size, size, Color{ArtStyle::slate.r, ArtStyle::slate.g, ArtStyle::slate.b, 0.35f},
                         4.0f));
    // Appends without looking at the index, so the list matches the picture numbers only while the
    // buttons are created in ascending order from zero.
    gallery.Btns.emplace_back(&button);
    return button;
}

// Covers a picture that still needs a rewarded advert; every magic picture is open, so the gallery
// keeps these hidden.
GameObject& RewardCover(GameObject& button) {
    // Being the button's last child, the cover lies over both the picture and the frame when it is
    // shown.
    GameObject& cover = UiBuilder::Node("Advert", button.transform(), Place::Fill());
    UiBuilder::AddImage(cover, nullptr, Color{ArtStyle::grape.r, ArtStyle::grape.g, ArtStyle::grape.b, 0.55f},
                        true);
    Picture("Badge", cover.transform(), Place::At(kMiddle, {0.0f, 0.0f}, {110.0f, 110.0f}),
            content::IconArt::Draw(content::Icon::AdvertBadge, 110));
    cover.SetActive(false);
    return cover;
}

void BuildOpener(GameObject& panel, Transform& ui) {
    // The opener is attached to the level controls and not to the panel, as it has to stay
    // reachable while the panel is closed.
    SideModeOpener("Magic Gallery", ui, 0, ArtStyle::sky, ScreenArt::Star(80, true), game::TextKeys::Magic)
        .onClick.Add(Toggle(panel, true));
}

}  // namespace

GameObject& BuildMagicGallery(Transform& canvas, Transform& ui) {
    GameObject& panel = UiBuilder::Node("Magic Gallery Panel", canvas, Place::Fill());
    GameObject& card = ModalCard(panel, kCardSize);
    Label("Title", card.transform(), Place::At(kMiddle, {0.0f, 350.0f}, {600.0f, 110.0f}),
          game::TextKeys::MagicPictures, 76, ArtStyle::ink);
    Label("Subtitle", card.transform(), Place::At(kMiddle, {0.0f, 270.0f}, {800.0f, 70.0f}),
          game::TextKeys::MagicInvitation, 42, ArtStyle::slate, false);
    auto& gallery = panel.AddComponent<game::MagicGallery>();
    const std::vector<engine::SpritePtr>& pictures = LevelThumbnails("magic");
    // Each round adds one entry to Btns and one to RewBtn. Skipping a picture in only one of them
    // would shift all later covers against their buttons.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        GameObject& button = PictureButton(gallery, card.transform(), static_cast<int>(i), pictures[i]);
        gallery.RewBtn.emplace_back(&RewardCover(button));
    }
    engine::Button& close = CloseButton(card, kCardSize);
    close.onClick.Add(Toggle(panel, false));
    game::BackKey::AddTo(canvas.gameObject(), panel, close);
    BuildOpener(panel, ui);
    panel.SetActive(false);
    return panel;
}

}  // namespace scenes
