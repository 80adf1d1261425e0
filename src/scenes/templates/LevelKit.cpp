#include "scenes/templates/LevelKit.h"

#include "content/ArtStyle.h"
#include "content/BrushTextures.h"
#include "content/IconArt.h"
#include "scenes/ScreenArt.h"
#include "scenes/templates/ColourMarks.h"

namespace scenes {

namespace {

constexpr float kMarkerPixelsPerUnit = 240.0f;

LevelKit Make() {
    LevelKit kit;
    kit.strokeBrush = content::BrushTextures::SoftRound(content::BrushTextures::kDefaultSize, 0.6f);
    kit.paintBrush = content::BrushTextures::SoftRound(content::BrushTextures::kDefaultSize, 0.5f);
    // Drawn finer than the screen shows it (about 190 px per unit at 1080 x 1920), so the tilted
    // marker is sampled down rather than blown up and its edges stay smooth.
    content::MarkerArt markers(kMarkerPixelsPerUnit);
    for (int i = 0; i < content::MarkerArt::kSkinCount; ++i)
        kit.skins[static_cast<std::size_t>(i)] = markers.Skin(i);
    kit.nibLeft = markers.Nib(content::NibPose::Left);
    kit.nibRight = markers.Nib(content::NibPose::Right);
    kit.nibMid = markers.Nib(content::NibPose::Lifted);
    kit.cross = content::IconArt::StartPoint();
    kit.dot = content::IconArt::EndPoint();
    kit.swatch = ScreenArt::Swatch(150);
    kit.chosenRing = ScreenArt::Ring(196, content::ArtStyle::ink, 10.0f);
    kit.marks = ColourMarkSprites();
    kit.praise = {content::IconArt::Draw(content::Icon::Tick, 96), ScreenArt::Star(110, true)};
    return kit;
}

}  // namespace

const LevelKit& LevelKit::Get() {
    static const LevelKit kit = Make();
    return kit;
}

}  // namespace scenes
