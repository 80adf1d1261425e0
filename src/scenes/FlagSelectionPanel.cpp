/*
 * Builds the flag picker: a modal card with a four-column grid of flag buttons, and the round
 * opener on the level screen. BuildFlagSelection adds the FlagSelection to the canvas object
 * first, because the handlers of the buttons made next keep a Ref to it. Each flag button carries
 * its position in the flag table as the index it passes back. The panel starts hidden, and the
 * controller and the back key are both told of it.
 */
#include "scenes/FlagSelectionPanel.h"

#include <string>

#include "content/ArtStyle.h"
#include "content/IconArt.h"
#include "engine/UiBuilder.h"
#include "game/core/Strings.h"
#include "game/ui/BackKey.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/ScreenFlow.h"
#include "scenes/ScreenArt.h"
#include "scenes/templates/FlagLevelTemplate.h"
#include "scenes/templates/LevelTable.h"

namespace scenes {

using content::ArtStyle;
using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;
using Place = UiBuilder::Place;

namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr Vector2 kTopLeft{0.0f, 1.0f};
const Vector2 kCardSize{960.0f, 1400.0f};
constexpr int kColumns = 4;
const Vector2 kFlagButton{200.0f, 200.0f};
const Vector2 kFlagStep{225.0f, 300.0f};
constexpr float kGridTop = 400.0f;
const Color kLockTint{0.23f, 0.20f, 0.31f, 0.55f};

// One flag: the button face with the flag image as child 0 and the lock cover as child 1; the
// cover catches the pointer and offers the flag for an advert.
engine::Button& FlagButton(game::FlagSelection& selection, engine::Transform& grid, int index,
                           const std::string& picture) {
    // Columns are centred on the grid: with four of them and a step of 225, x takes the values
    // -337.5, -112.5, 112.5 and 337.5. Index 5 gives column 1 and row 1, which is 300 below the
    // first row.
    const int column = index % kColumns;
    const int row = index / kColumns;
    const Vector2 position{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kFlagStep.x,
                           -static_cast<float>(row) * kFlagStep.y};
    GameObject& root = UiBuilder::Node("Flag " + std::to_string(index + 1), grid,
                                       Place::At({0.5f, 1.0f}, position, kFlagButton));
    engine::Button& button = UiBuilder::AddButton(root, ScreenArt::Card(200, 200, 36.0f, Color::white()));
    // The index is copied into the handler. The click sounds before the Ref is tested, so it is
    // heard even if the selection is gone.
    button.onClick.Add([self = engine::Ref<game::FlagSelection>(selection), index] {
        game::ScreenFlow::PlayClick();
        if (self)
            self->LoadFlagLevel(index);
    });
    GameObject& image =
        UiBuilder::Node("Flag Image", root.transform(), Place::At(kMiddle, {0.0f, 0.0f}, {184.0f, 184.0f}));
    UiBuilder::AddImage(image, nullptr).SetPreserveAspect(true);

    GameObject& lock = UiBuilder::Node("Lock Cover", root.transform(), Place::Fill());
    // A button above the flag's own face: while it is active a tap leads to OfferFlagUnlock and
    // not to LoadFlagLevel. Unlike the flag's handler, this one plays no click itself.
    UiBuilder::AddButton(lock, ScreenArt::Card(200, 200, 36.0f, Color::white()), kLockTint)
        .onClick.Add([self = engine::Ref<game::FlagSelection>(selection), index] {
            if (self)
                self->OfferFlagUnlock(index);
        });
    UiBuilder::AddImage(
        UiBuilder::Node("Lock", lock.transform(), Place::At(kMiddle, {0.0f, 0.0f}, {90.0f, 90.0f})),
        content::IconArt::Draw(content::Icon::Lock, 90));
    // The mark hangs over the cover's corner, so it has to catch the pointer for taps on the
    // overhang to count.
    PartOfButton(
        UiBuilder::AddImage(UiBuilder::Node("Advert Mark", lock.transform(),
                                            Place::At({1.0f, 1.0f}, {-20.0f, -20.0f}, {64.0f, 64.0f})),
                            content::IconArt::Draw(content::Icon::AdvertBadge, 64)));

    // A flag without a country name in the tables is shown by its place.
    engine::Text& label =
        UiBuilder::Label("Name", root.transform(), Place::At({0.5f, 0.0f}, {0.0f, -44.0f}, {220.0f, 80.0f}),
                         std::to_string(index + 1), 38, ArtStyle::ink, engine::Text::FontStyle::Bold);
    // The name lies below the button's edge and would otherwise be dead to taps.
    PartOfButton(label);
    // The picture's name doubles as its text key. Without an entry the number set above stays, 1
    // for index 0.
    if (game::Strings::Has(picture))
        game::LocalizedText::Attach(label, picture);
    return button;
}

GameObject& BuildPanel(game::FlagSelection& selection, engine::Transform& canvas) {
    GameObject& panel = UiBuilder::Node("Flag Selection", canvas, Place::Fill());
    GameObject& card = ModalCard(panel, kCardSize);
    Label("Title", card.transform(), Place::At(kMiddle, {0.0f, 580.0f}, {700.0f, 160.0f}),
          game::TextKeys::FlagLevels, 76, ArtStyle::ink);
    GameObject& grid =
        UiBuilder::Node("Flags", card.transform(), Place::At(kMiddle, {0.0f, kGridTop}, {kCardSize.x, 0.0f}));
    const std::vector<std::string> names = PictureNames(kFlagTable);
    // Buttons are appended in table order, so with a list that starts empty buttons[i] is the flag
    // with index i.
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        selection.buttons.emplace_back(
            &FlagButton(selection, grid.transform(), i, names[static_cast<std::size_t>(i)]));
    engine::Button& close = CloseButton(card, kCardSize);
    close.onClick.Add(Toggle(panel, false));
    // Pairs the panel with its close button, so that the back key can do what that button does.
    game::BackKey::AddTo(canvas.gameObject(), panel, close);
    panel.SetActive(false);
    return panel;
}

// The opener on the screen: a round button showing the first flag.
void BuildOpener(game::FlagSelection& selection, engine::Transform& ui) {
    GameObject& opener =
        UiBuilder::Node("Flags", ui, Place::At(kTopLeft, {130.0f, -310.0f}, {190.0f, 190.0f}));
    UiBuilder::AddButton(opener, ScreenArt::Disc(190, ArtStyle::sky))
        .onClick.Add([self = engine::Ref<game::FlagSelection>(selection)] {
            game::ScreenFlow::PlayClick();
            if (self)
                self->FlagSelectionOpened();
        });
    const auto& flags = LevelThumbnails(kFlagTable);
    GameObject& picture =
        UiBuilder::Node("Picture", opener.transform(), Place::At(kMiddle, {0.0f, 14.0f}, {130.0f, 130.0f}));
    // With an empty flag table the opener gets no picture, since front() must not be called on an
    // empty list.
    UiBuilder::AddImage(picture, flags.empty() ? nullptr : flags.front()).SetPreserveAspect(true);
    GameObject& caption = UiBuilder::Node("Caption", opener.transform(),
                                          Place::At({0.5f, 0.0f}, {0.0f, -10.0f}, {150.0f, 64.0f}));
    // The strip reaches below the disc, so both it and its text are made to catch taps for the
    // opener.
    PartOfButton(UiBuilder::AddImage(caption, ScreenArt::Pill(150, 64, ArtStyle::coral)));
    PartOfButton(Label("Text", caption.transform(), Place::At(kMiddle, {0.0f, 3.0f}, {140.0f, 80.0f}),
                       game::TextKeys::Flags, 38, ArtStyle::paper));
}

}  // namespace

game::FlagSelection& BuildFlagSelection(const LevelScreen& screen, game::LevelScreenPanels& controller) {
    auto& selection = screen.canvas->gameObject().AddComponent<game::FlagSelection>();
    GameObject& panel = BuildPanel(selection, screen.canvas->transform());
    // Set only after BuildPanel has filled the selection's button list; the two sprite lists below
    // come from the same table as those buttons.
    selection.flagSelection = &panel;
    selection.incompleteLvlSprites = UncolouredThumbnails(kFlagTable);
    selection.completeLvlSprites = LevelThumbnails(kFlagTable);
    // Through this list the controller learns of the panel, which is what holds marker input back
    // while it is open.
    controller.objectsToCheck.emplace_back(&panel);
    BuildOpener(selection, screen.uiPanel->transform());
    return selection;
}

}  // namespace scenes
