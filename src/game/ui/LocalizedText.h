#pragma once

#include <string>

#include "engine/Text.h"
#include "game/ui/AccessFollower.h"

namespace game {

// Keeps the label on its object in the player's language: the text of key, then suffix (such as a
// level number) as it is.
class LocalizedText : public AccessFollower {
  public:
    std::string key;
    std::string suffix;

    // Gives the label its key, adding the component when the label has none.
    static LocalizedText& Attach(engine::Text& text, std::string key);
    // Shows key then suffix on the label, if there is one.
    static void Show(engine::Text* text, std::string key, std::string suffix);

  protected:
    void ApplyAccess() override;
};

}  // namespace game
