#include "scenes/templates/LevelKit.h"

#include "content/BrushTextures.h"
#include "content/IconArt.h"
#include "scenes/ScreenArt.h"
#include "scenes/templates/ColourMarks.h"

namespace scenes {

namespace {

LevelKit Make() {
    LevelKit kit;
    kit.strokeBrush = content::BrushTextures::SoftRound(content::BrushTextures::kDefaultSize, 0.6f);
    kit.paintBrush = content::BrushTextures::SoftRound(content::BrushTextures::kDefaultSize, 0.5f);
    content::MarkerArt markers;
    for (int i = 0; i < content::MarkerArt::kSkinCount; ++i) kit.skins[static_cast<std::size_t>(i)] = markers.Skin(i);
    kit.nibLeft = markers.Nib(content::NibPose::Left);
    kit.nibRight = markers.Nib(content::NibPose::Right);
    kit.nibMid = markers.Nib(content::NibPose::Lifted);
    kit.cross = content::IconArt::StartPoint();
    kit.dot = content::IconArt::EndPoint();
    // A nearly hard disc makes a clean round swatch.
    kit.swatch = engine::Sprite::Create(content::BrushTextures::SoftRound(128, 0.94f), 100.0f);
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
