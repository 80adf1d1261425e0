#pragma once

#include "engine/Event.h"

namespace game {

enum class Language { Chinese = 0, English = 1 };
inline constexpr int kLanguageCount = 2;

// The player's language and access aids, kept in the preference store. A change is told through
// Changed(), so labels, colour marks and looping decorations follow it without a scene load.
class Accessibility {
  public:
    static Language CurrentLanguage();
    static void SetLanguage(Language language);
    // The next language in turn, for the settings row that cycles through them.
    static Language NextLanguage(Language language);

    // Symbols on the palette swatches and the expected colour's symbol on the hint.
    static bool ColourMarks();
    static void SetColourMarks(bool on);

    // Camera glides become cuts; looping decorations, blinking hints and confetti stay still.
    static bool ReducedMotion();
    static void SetReducedMotion(bool on);
    // The time a glide takes: none when motion is reduced.
    static float GlideSeconds(float seconds);

    static engine::Event<>& Changed();
};

}  // namespace game
