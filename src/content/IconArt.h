#pragma once

#include <string>

#include "engine/Sprite.h"

namespace content {

enum class Icon {
    Tick,
    Next,
    Restart,
    Skip,
    Settings,
    Close,
    MusicOn,
    MusicOff,
    SoundOn,
    SoundOff,
    VibrationOn,
    VibrationOff,
    Lock,
    Gallery,
    Back,
    ClearColour,
    AdvertBadge,
    Language,
    MarksOn,
    MarksOff,
    StillOn,
    StillOff,
};

inline constexpr int kIconCount = static_cast<int>(Icon::StillOff) + 1;

// The UI icons and the stroke's start and end points, drawn as round, softly shaded buttons
// with white glyphs, in the same ink and colours as the pictures and markers.
class IconArt {
  public:
    // A square icon of `sizePixels`, centred pivot; shown at 100 pixels per world unit. Drawn once a
    // run for each icon and size, and shared.
    static engine::SpritePtr Draw(Icon icon, int sizePixels = 128);
    // The bare button disc of the icons, for a button whose glyph is a picture of its own.
    static engine::SpritePtr Face(engine::Color color, int sizePixels = 128);
    static std::string Name(Icon icon);
    // The cross at a stroke's start and the dot at its end, `diameter` world units wide.
    static engine::SpritePtr StartPoint(float pixelsPerUnit = 100.0f, float diameter = 0.36f);
    static engine::SpritePtr EndPoint(float pixelsPerUnit = 100.0f, float diameter = 0.3f);
};

}  // namespace content
