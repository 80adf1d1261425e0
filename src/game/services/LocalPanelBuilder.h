#pragma once

#include <string>

#include "engine/UiBuilder.h"

namespace game {

// Builds the local services' own screens (the advert and the consent form) from interface
// objects, the way an outside SDK puts its views over the game.
class LocalPanelBuilder {
  public:
    using Place = engine::UiBuilder::Place;

    // A screen overlay canvas on a new root object that survives scene loads.
    static engine::GameObject& Overlay(const std::string& name, int sortingOrder);
    // A plain coloured rectangle; it catches the pointer, so what lies under it gets no taps.
    static engine::Image& Panel(const std::string& name, engine::Transform& parent, const Place& place,
                                engine::Color color);
    static engine::Button& Button(const std::string& name, engine::Transform& parent, const Place& place,
                                  const std::string& caption, engine::Color color,
                                  engine::Color captionColor);
};

}  // namespace game
