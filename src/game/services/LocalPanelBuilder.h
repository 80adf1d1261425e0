#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Text.h"
#include "engine/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

// Builds the local services' own screens (the advert and the consent form) from interface
// objects, the way an outside SDK puts its views over the game.
class LocalPanelBuilder {
public:
    // Where a rectangle sits in its parent: anchors as fractions of the parent, the size added to
    // the anchored span, and the offset of its centre from the anchors.
    struct Place {
        engine::Vector2 anchorMin{0.5f, 0.5f};
        engine::Vector2 anchorMax{0.5f, 0.5f};
        engine::Vector2 size;
        engine::Vector2 position;

        static Place Fill() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}}; }
        static Place At(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position = {}) {
            return {anchor, anchor, size, position};
        }
    };

    // A screen overlay canvas on a new root object that survives scene loads.
    static engine::GameObject& Overlay(const std::string& name, int sortingOrder);
    static engine::GameObject& Rect(const std::string& name, engine::Transform& parent, const Place& place);
    // A plain coloured rectangle; it catches the pointer, so what lies under it gets no taps.
    static engine::Image& Panel(const std::string& name, engine::Transform& parent, const Place& place,
                                engine::Color color);
    // A label that lets the pointer through.
    static engine::Text& Label(const std::string& name, engine::Transform& parent, const Place& place,
                               const std::string& text, int fontSize, engine::Color color,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    static engine::Button& Button(const std::string& name, engine::Transform& parent, const Place& place,
                                  const std::string& caption, engine::Color color, engine::Color captionColor);
};

}  // namespace game
