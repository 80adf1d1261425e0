/*
 * Builds a full-screen notice with a message and one button, and runs the caller's action when
 * that button is pressed. Show creates the canvas, then the backdrop, the card on it, and the
 * label and button on the card, each parented to the one before. The action sits in shared state
 * that the click handler empties on first use.
 */
#include "game/level/UnloadedPictureNotice.h"

#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/UiBuilder.h"
#include "game/ui/LocalizedText.h"

namespace game {

namespace {

using Place = engine::UiBuilder::Place;

constexpr engine::Vector2 kDesignSize{1080.0f, 1920.0f};
constexpr engine::Vector2 kMiddle{0.5f, 0.5f};
const engine::Color kBackdrop{0.1f, 0.09f, 0.14f, 0.6f};
const engine::Color kCard{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kText{0.23f, 0.2f, 0.31f, 1.0f};
const engine::Color kButton{0.29f, 0.8f, 0.64f, 1.0f};

}  // namespace

engine::Button& UnloadedPictureNotice::Show(std::function<void()> goOn) {
    engine::GameObject& root =
        engine::UiBuilder::ScaledCanvas(kObjectName, nullptr, engine::Canvas::RenderMode::ScreenSpaceOverlay,
                                        kDesignSize, 0.5f, kSortingOrder)
            .gameObject();
    // The backdrop takes every tap, so nothing of the empty level screen underneath can be pressed.
    engine::GameObject& backdrop = engine::UiBuilder::Node("Backdrop", root.transform(), Place::Fill());
    engine::UiBuilder::AddImage(backdrop, nullptr, kBackdrop, true);
    engine::GameObject& card = engine::UiBuilder::Node("Card", backdrop.transform(),
                                                       Place::At(kMiddle, {0.0f, 0.0f}, {860.0f, 560.0f}));
    engine::UiBuilder::AddImage(card, nullptr, kCard, true);
    LocalizedText::Attach(engine::UiBuilder::Label("Message", card.transform(),
                                                   Place::At(kMiddle, {0.0f, 110.0f}, {780.0f, 160.0f}),
                                                   std::string(), 64, kText, engine::Text::FontStyle::Bold),
                          kMessage);
    engine::GameObject& next = engine::UiBuilder::Node(kNextButtonName, card.transform(),
                                                       Place::At(kMiddle, {0.0f, -130.0f}, {460.0f, 150.0f}));
    engine::Button& button = engine::UiBuilder::AddButton(next, nullptr, kButton);
    LocalizedText::Attach(engine::UiBuilder::Label("Caption", next.transform(), Place::Fill(), std::string(),
                                                   64, kCard, engine::Text::FontStyle::Bold),
                          kNextCaption);
    // Held by shared_ptr because a std::function may be copied: every copy of the handler then
    // sees the same action, and using it through one uses it up for all.
    auto pending = std::make_shared<std::function<void()>>(std::move(goOn));
    button.onClick.Add([pending] {
        if (!*pending)
            return;
        // Moved out and cleared before the call, so a press arriving while the action runs finds
        // nothing left. The local copy also stays alive if the action destroys the button and its
        // handler.
        auto run = std::move(*pending);
        *pending = nullptr;
        run();
    });
    return button;
}

}  // namespace game
