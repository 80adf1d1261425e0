/*
 * Assembles full-screen overlays, panels and captioned buttons out of the engine's UiBuilder
 * calls. A screen starts with Overlay, whose transform can serve as parent for the panels and
 * buttons placed on it. The class keeps no state, so callers hold on to the returned references
 * themselves.
 */
#include "game/services/LocalPanelBuilder.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/World.h"

namespace game {

namespace {

// Portrait phone pixels the panels are laid out in.
constexpr engine::Vector2 kDesignSize{1080.0f, 1920.0f};

}  // namespace

engine::GameObject& LocalPanelBuilder::Overlay(const std::string& name, int sortingOrder) {
    engine::GameObject& object =
        engine::UiBuilder::ScaledCanvas(name, nullptr, engine::Canvas::RenderMode::ScreenSpaceOverlay,
                                        kDesignSize, 0.5f, sortingOrder)
            .gameObject();
    // The overlay outlives scene changes and nothing here removes it, so whoever created it has to
    // take it down.
    engine::DontDestroyOnLoad(object);
    return object;
}

engine::Image& LocalPanelBuilder::Panel(const std::string& name, engine::Transform& parent,
                                        const Place& place, engine::Color color) {
    return engine::UiBuilder::AddImage(engine::UiBuilder::Node(name, parent, place), nullptr, color, true);
}

engine::Button& LocalPanelBuilder::Button(const std::string& name, engine::Transform& parent,
                                          const Place& place, const std::string& caption, engine::Color color,
                                          engine::Color captionColor) {
    engine::GameObject& object = engine::UiBuilder::Node(name, parent, place);
    engine::Button& button = engine::UiBuilder::AddButton(object, nullptr, color);
    // The font size is 45% of the requested height, cut to a whole number: a height of 160 gives
    // 72, and 101 gives 45. It follows place.size.y, not the size after layout.
    engine::UiBuilder::Label("Caption", object.transform(), Place::Fill(), caption,
                             static_cast<int>(place.size.y * 0.45f), captionColor,
                             engine::Text::FontStyle::Bold);
    return button;
}

}  // namespace game
