/*
 * Turns the shared level screen into the one on which a mega picture is coloured. The screen and a
 * MegaManager are built first, then AdaptScreen binds the buttons to the manager and adds the
 * finished picture's backdrop, shadow and card to the completion panel. Last, the manager gets one
 * level template and one finished sprite per entry of MegaPictures, pushed in the same order, so
 * that one index fits both lists.
 */
#include "scenes/MegaScene.h"

#include <string>

#include "content/ArtStyle.h"
#include "content/IconArt.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "game/core/Static.h"
#include "game/core/Strings.h"
#include "game/modes/CameraSetting.h"
#include "game/modes/MegaManager.h"
#include "game/ui/LocalizedText.h"
#include "scenes/GameScreen.h"
#include "scenes/LevelScreenBasics.h"
#include "scenes/MegaGalleryArt.h"
#include "scenes/ScreenArt.h"
#include "scenes/templates/MegaLevelTemplate.h"

namespace scenes {

using content::ArtStyle;
using content::Icon;
using content::IconArt;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;
using Place = UiBuilder::Place;

namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
// Side of the booster button in canvas units, also used as the pixel size of its disc, so the two
// match one to one.
constexpr float kBarButton = 140.0f;
// The completion backdrop hides the picture behind the finished image.
const engine::Color kBackdrop{0.97f, 0.94f, 1.0f, 0.85f};
const engine::Color kShadow{ArtStyle::ink.r, ArtStyle::ink.g, ArtStyle::ink.b, 0.18f};

// The level screen's furniture serves this screen too: restart becomes back, skip gives way to the
// booster, and the completion panel gets a backdrop and the finished picture.
void AdaptScreen(const LevelScreen& screen, game::MegaManager& manager) {
    screen.restartButton->gameObject().SetName("Back");
    if (auto* face = screen.restartButton->gameObject().GetComponent<engine::Image>())
        face->SetSprite(IconArt::Draw(Icon::Back, static_cast<int>(kBarButton)));
    screen.restartButton->onClick.Add(CallOn(manager, &game::MegaManager::BackPressed));
    // Switched off rather than destroyed, so the object behind the screen's pointer lives on.
    screen.skipButton->gameObject().SetActive(false);
    GameObject& booster = UiBuilder::Node("Booster", screen.uiPanel->transform(),
                                          Place::At(kTopRight, {-100.0f, -120.0f}, {kBarButton, kBarButton}));
    UiBuilder::AddButton(booster, ScreenArt::Disc(static_cast<int>(kBarButton), ArtStyle::sunny))
        .onClick.Add(CallOn(manager, &game::MegaManager::Booster));
    // A 90 unit star centred on the 140 unit disc leaves 25 units of the disc around it.
    UiBuilder::AddImage(UiBuilder::Node("Star", booster.transform(), Place::At(kMiddle, {}, {90.0f, 90.0f})),
                        ScreenArt::Star(90, true));
    screen.tickButton->onClick.Add(CallOn(manager, &game::MegaManager::TickPressed));
    screen.nextButton->onClick.Add(CallOn(manager, &game::MegaManager::NextLevel));
    // The index counts from 0 and the caption from 1: index 0 is shown as 1.
    game::LocalizedText::Show(screen.caption, game::TextKeys::MegaPicture,
                              std::to_string(game::Static::megaLevelIndex + 1));

    GameObject& backdrop = UiBuilder::Node("Backdrop", screen.completePanel->transform(), Place::Fill());
    // Created after the panel's own children, so it has to move to the front of the order to lie
    // beneath them.
    backdrop.transform().SetAsFirstSibling();
    // Starts clear; the colour meant for it goes to the manager separately, in _bgcolor.
    manager.bgsp = &UiBuilder::AddImage(backdrop, nullptr, engine::Color::clear(), true);
    manager._bgcolor = kBackdrop;
    // The backdrop hides the ribbon's usual tint, so the ribbon carries it.
    screen.completeRibbon->SetColor(screen.completeTint);
    // Plain rectangles: a rounded card texture this large is more than the software renderer draws.
    GameObject& shadow = UiBuilder::Node("Finished Shadow", screen.completePanel->transform(),
                                         Place::At(kMiddle, {0.0f, 28.0f}, {820.0f, 820.0f}));
    UiBuilder::AddImage(shadow, nullptr, kShadow);
    // As large as the shadow but 12 units higher (40 against 28), so a strip of shadow shows along
    // the lower edge. It must be created after the shadow to be drawn over it.
    GameObject& card = UiBuilder::Node("Finished", screen.completePanel->transform(),
                                       Place::At(kMiddle, {0.0f, 40.0f}, {820.0f, 820.0f}));
    UiBuilder::AddImage(card, nullptr, engine::Color::white());
    manager.finalimg = &UiBuilder::AddImage(
        UiBuilder::Node("Picture", card.transform(), Place::At(kMiddle, {}, {760.0f, 760.0f})), nullptr);
    // A picture that is not square is fitted into the 760 unit square instead of being stretched.
    manager.finalimg->SetPreserveAspect(true);
    manager.tickBtn = screen.tickBtn;
    manager.completePanel = screen.completePanel;
    manager.uiPanel = screen.uiPanel;
    manager.particles = screen.particles;
    manager.flasheffect = screen.flash;
}

}  // namespace

void BuildMegaGameScene() {
    BuildLevelScreenBasics();
    if (engine::Camera* camera = engine::Camera::main())
        camera->gameObject().AddComponent<game::CameraSetting>();
    LevelScreen screen = BuildLevelScreen();
    auto& manager = GameObject::Create("MegaManager").AddComponent<game::MegaManager>();
    AdaptScreen(screen, manager);
    // Pictures that did not load are missing from this list, so an index counts only the loaded
    // ones: if the second of three fails, index 1 is the third.
    const auto& pictures = MegaPictures();
    const int shown = game::Static::megaLevelIndex;
    for (const MegaPictureArt& picture : pictures) {
        manager.megaLevels.push_back(MegaLevelTemplate(picture.name));
        manager.finalsp.push_back(picture.coloured);
    }
    // With an index outside the list, or an empty list, the level image is left as it was built
    // and no large picture is drawn.
    if (shown >= 0 && shown < static_cast<int>(pictures.size())) {
        const MegaPictureArt& picture = pictures[static_cast<std::size_t>(shown)];
        screen.levelImage->SetSprite(picture.coloured);
        // Only the shown picture is swapped for its large drawing. If that drawing fails, the
        // smaller sprite pushed by the loop stays in the slot.
        if (engine::SpritePtr large = MegaFinishedPicture(picture.name))
            manager.finalsp[static_cast<std::size_t>(shown)] = std::move(large);
    }
}

}  // namespace scenes
