/*
 * Assembles two complete level screens out of shared builders: the mask screen, with its flag
 * invitation and challenge mode, and the main level screen. Both scene functions start with
 * BuildLevelScreenBasics, go on to the screen and its controller, and create the level loader
 * last. The popup's buttons act on the controller and the flag selection through engine::Ref
 * handles, which are tested when a click arrives.
 */
#include "scenes/LevelScenes.h"

#include "content/ArtStyle.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "game/core/AdCaller.h"
#include "game/core/Strings.h"
#include "game/level/LevelLoader.h"
#include "game/modes/MaskLevelLoader.h"
#include "game/modes/MaskUIManager.h"
#include "game/ui/BackKey.h"
#include "game/ui/RateUsPanel.h"
#include "game/ui/UIManager.h"
#include "scenes/ChallengeScreen.h"
#include "scenes/FlagSelectionPanel.h"
#include "scenes/GameScreen.h"
#include "scenes/LevelScreenBasics.h"
#include "scenes/ScreenArt.h"
#include "scenes/templates/LevelTable.h"
#include "scenes/templates/MainLevelTemplate.h"
#include "scenes/templates/MaskLevelTemplate.h"

namespace scenes {

using engine::GameObject;

namespace {

// The invitation to the flag levels: a card over the dimmed screen. Its button closes it, which
// records it as seen, and opens the flag selection; the close button only closes it.
GameObject& BuildFlagPopup(engine::Canvas& canvas, game::MaskUIManager& ui, game::FlagSelection& flags) {
    using engine::UiBuilder;
    using Place = UiBuilder::Place;
    const engine::Vector2 cardSize{820.0f, 760.0f};
    const engine::Vector2 middle{0.5f, 0.5f};
    GameObject& popup = UiBuilder::Node("Flag Popup", canvas.transform(), Place::Fill());
    UiBuilder::AddImage(popup, nullptr, {0.12f, 0.10f, 0.18f, 0.55f}, true);

    GameObject& card = UiBuilder::Node("Card", popup.transform(), Place::At(middle, {}, cardSize));
    UiBuilder::AddImage(card, ScreenArt::Card(820, 760, 56.0f, content::ArtStyle::paper),
                        engine::Color::white(), true);
    // The key serves both as the object's name and as the text to show. The last argument is true
    // from size 64 up, so the 80 and 64 point labels get it and the 46 point invitation does not.
    auto label = [middle](GameObject& parent, const char* key, float y, float width, int size,
                          engine::Color color) {
        Label(key, parent.transform(), Place::At(middle, {0.0f, y}, {width, 128.0f}), key, size, color,
              size >= 64);
    };
    label(card, game::TextKeys::FlagLevels, 220.0f, 720.0f, 80, content::ArtStyle::ink);
    label(card, game::TextKeys::FlagInvitation, 40.0f, 720.0f, 46, content::ArtStyle::ink);
    // The handler outlives this function, so it captures an engine::Ref by value and tests it on
    // each click instead of holding on to the reference parameter.
    auto close = [target = engine::Ref<game::MaskUIManager>(ui)] {
        if (!target)
            return;
        target->PlayClick();
        target->FlagPopup(false);
    };
    // Holds its own copy of close, so the OK button goes through exactly the same closing steps
    // first. The popup is therefore closed even when the selection no longer exists and nothing
    // can be opened after it.
    auto open = [close, selection = engine::Ref<game::FlagSelection>(flags)] {
        close();
        if (!selection)
            return;
        selection->SetIsComingFlagPopup();
        selection->FlagSelectionOpened();
    };
    // Offsets count from the card's middle, and the card reaches 380 units down from there, so a
    // button centred at -220 stays well inside the lower edge.
    GameObject& ok =
        UiBuilder::Node("OK", card.transform(), Place::At(middle, {0.0f, -220.0f}, {460.0f, 150.0f}));
    UiBuilder::AddButton(ok, ScreenArt::Pill(460, 150, content::ArtStyle::mint)).onClick.Add(open);
    label(ok, game::TextKeys::Okay, 6.0f, 420.0f, 64, content::ArtStyle::paper);
    engine::Button& closeButton = CloseButton(card, cardSize);
    closeButton.onClick.Add(close);
    // Hidden only after its contents are in place; activating the popup object is then enough to
    // show all of it.
    popup.SetActive(false);
    game::BackKey::AddTo(canvas.gameObject(), popup, closeButton);
    return popup;
}

}  // namespace

void BuildGameMaskScene() {
    BuildLevelScreenBasics();
    LevelScreen screen = BuildSideModeLevelScreen();
    auto& ui = GameObject::Create("MaskUIManager").AddComponent<game::MaskUIManager>();
    BindLevelScreen(screen, ui);
    ui.levelSprites = LevelThumbnails("mask");
    // The flag selection is built as an argument, hence before the popup, whose OK button needs it
    // as a target.
    ui.flagPopup = &BuildFlagPopup(*screen.canvas, ui, BuildFlagSelection(screen, ui));
    BuildChallengeMode(screen, ui.gameObject(), ui);
    // The loader comes after the screen controller, which it hands the level count, pictures and level.
    GameObject::Create("MaskLevelLoader").AddComponent<game::MaskLevelLoader>().levels = MaskLevelTable();
}

void BuildGameScene() {
    BuildLevelScreenBasics();
    BuildGameScreen().levelSprites = LevelThumbnails("main");
    // The loader comes after the screen controller, which it hands the level count on creation.
    auto& loader = GameObject::Create("LevelLoader").AddComponent<game::LevelLoader>();
    loader.levels = LevelTableReferences("main", MainLevelTemplate);
}

}  // namespace scenes
