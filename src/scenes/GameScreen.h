#pragma once

#include <functional>
#include <string>

#include "content/IconArt.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "engine/Vector2.h"

namespace game {
class BackKey;
class RateUsPanel;
class SettingsManager;
class SkinShop;
class UIManager;
}  // namespace game

namespace scenes {

// The furniture of a level screen (main or mask mode), laid out for a portrait phone: caption and
// picture, top bar, colour-group buttons, hold-to-draw hint, completion panel with flash and
// particles, settings and skin shop panels, loading panel, and the rating prompt. Buttons that only
// open or close the screen's own panels are bound already; the rest wait for a screen controller.
struct LevelScreen {
    engine::Canvas* canvas = nullptr;
    // The in-level controls, hidden at completion.
    engine::GameObject* uiPanel = nullptr;
    engine::Text* caption = nullptr;
    engine::Image* levelImage = nullptr;
    engine::GameObject* tickBtn = nullptr;
    engine::GameObject* colorResetBtn = nullptr;
    engine::GameObject* holdText = nullptr;
    engine::GameObject* loadingPanel = nullptr;
    engine::GameObject* completePanel = nullptr;
    engine::Image* completeRibbon = nullptr;
    engine::Color completeTint;
    engine::GameObject* flash = nullptr;
    engine::GameObject* particles = nullptr;
    engine::GameObject* settingsPanel = nullptr;
    game::SettingsManager* settings = nullptr;
    engine::GameObject* skinShopPanel = nullptr;
    game::SkinShop* skinShop = nullptr;
    game::RateUsPanel* rateUs = nullptr;
    // Closes the open panel on the back key; side panels add themselves.
    game::BackKey* backKey = nullptr;
    engine::GameObject* magicGallery = nullptr;
    engine::GameObject* myPictures = nullptr;
    // Lock badge for the palette's reward colour.
    engine::Template lockBadge;
    // Buttons bound to the screen controller by BindLevelScreen.
    engine::Button* nextButton = nullptr;
    engine::Button* restartButton = nullptr;
    engine::Button* skipButton = nullptr;
    engine::Button* tickButton = nullptr;
    engine::Button* colorResetButton = nullptr;
    engine::Button* privacyButton = nullptr;
};

// Builds the screen furniture in the current scene. The rating prompt survives scene loads, so it is
// made once and reused by every later screen.
LevelScreen BuildLevelScreen();
// The level screen of the two level scenes: the furniture and the openers of the side modes.
LevelScreen BuildSideModeLevelScreen();

// Pieces of the level screens that the side-mode screens and panels are made of too.
engine::Image& Picture(const std::string& name, engine::Transform& parent,
                       const engine::UiBuilder::Place& place, engine::SpritePtr sprite);
// A label showing the text of key in the player's language.
engine::Text& Label(const std::string& name, engine::Transform& parent, engine::UiBuilder::Place place,
                    const std::string& key, int fontSize, engine::Color color, bool bold = true,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A picture or label that is part of a button's face and reaches past its rectangle: it catches the
// pointer too, so the button is hit wherever it shows.
engine::Graphic& PartOfButton(engine::Graphic& part);
// Grows and shrinks for ever while shown, so the eye finds it.
void Pulse(engine::GameObject& object, float scale, float seconds);
engine::Button& IconButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                           engine::Vector2 position, float size, content::Icon icon);
// One of the row of side-mode openers under the top bar, after the flags (slot 0 first): a coloured
// disc with a picture over the word of key.
engine::Button& SideModeOpener(const std::string& name, engine::Transform& ui, int slot, engine::Color colour,
                               engine::SpritePtr picture, const std::string& key);
// A dimmed full-screen panel with a white card in the middle; returns the card.
engine::GameObject& ModalCard(engine::GameObject& panel, engine::Vector2 size);
// Shows or hides a panel with the click sound.
std::function<void()> Toggle(engine::GameObject& panel, bool show);
// A screen canvas scaled to the portrait design.
engine::GameObject& Canvas(const std::string& name, int sortingOrder);
// The completion panel with its next button and flash, and the confetti.
void BuildCompletePanel(LevelScreen& screen, engine::Transform& root);
void BuildParticles(LevelScreen& screen);

// A close button in the upper right corner of a card of that size.
engine::Button& CloseButton(engine::GameObject& card, engine::Vector2 cardSize);

// A button action that calls method on target while target lives.
template <typename T>
std::function<void()> CallOn(T& target, void (T::*method)()) {
    return [ref = engine::Ref<T>(target), method] {
        if (ref)
            (ref.get()->*method)();
    };
}

// Links a screen controller (UIManager, MaskUIManager) to the screen and binds its buttons.
template <typename Controller>
void BindLevelScreen(const LevelScreen& screen, Controller& controller) {
    controller.uiPanel = screen.uiPanel;
    controller.completePanel = screen.completePanel;
    controller.sp = screen.completeRibbon;
    controller._color = screen.completeTint;
    controller.flasheffect = screen.flash;
    controller.particles = screen.particles;
    controller.tickBtn = screen.tickBtn;
    controller.ColorResetbtn = screen.colorResetBtn;
    controller.holdTextObject = screen.holdText;
    controller.loadingPanel = screen.loadingPanel;
    controller.levelNumberText = screen.caption;
    controller.levelImage = screen.levelImage;
    controller.settingsPanel = screen.settingsPanel;
    controller.skinShopPanel = screen.skinShopPanel;
    controller.rateUsPanel = screen.rateUs;
    controller.lockObj = screen.lockBadge;
    controller.magicGallery = screen.magicGallery;
    controller.objectsToCheck.emplace_back(screen.magicGallery);
    controller.myPictures = screen.myPictures;
    controller.objectsToCheck.emplace_back(screen.myPictures);
    screen.nextButton->onClick.Add(CallOn(controller, &Controller::NextLevel));
    screen.restartButton->onClick.Add(CallOn(controller, &Controller::RestartScene));
    screen.skipButton->onClick.Add(CallOn(controller, &Controller::SkipLevel));
    screen.tickButton->onClick.Add(CallOn(controller, &Controller::TickBtnPressed));
    screen.colorResetButton->onClick.Add(CallOn(controller, &Controller::ColorReset));
    screen.privacyButton->onClick.Add(CallOn(controller, &Controller::PrivacyBtnFunc));
}

// The "Game" screen: the level screen run by a UIManager, with the flying-skin offer. The level
// loader fills in the level count, the level pictures and the level itself.
game::UIManager& BuildGameScreen();

}  // namespace scenes
