#include "scenes/MegaGalleryArt.h"

#include "content/PictureParser.h"
#include "content/PictureRasterizer.h"
#include "engine/Debug.h"
#include "scenes/templates/LevelTable.h"

namespace scenes {

namespace {
constexpr int kThumbnailSize = 256;
constexpr int kFinishedSize = 720;
}  // namespace

const std::vector<MegaPictureArt>& MegaPictures() {
    static const std::vector<MegaPictureArt> pictures = [] {
        std::vector<MegaPictureArt> drawn;
        const content::PictureRasterizer rasterizer;
        for (const std::string& name : PictureNames("mega")) {
            auto picture = content::PictureParser::Load(PictureFile(name));
            if (!picture.ok()) {
                engine::Debug::LogError(Faults(picture.errors));
                continue;
            }
            MegaPictureArt art{name,
                               rasterizer.Thumbnail(*picture.value, kThumbnailSize, false),
                               rasterizer.Thumbnail(*picture.value, kThumbnailSize, true),
                               content::PictureRasterizer::ThumbnailArea(*picture.value),
                               {}};
            for (std::size_t part = 0; part < picture.value->parts.size(); ++part)
                art.parts.push_back(rasterizer.PartThumbnail(*picture.value, part, kThumbnailSize));
            drawn.push_back(std::move(art));
        }
        return drawn;
    }();
    return pictures;
}

engine::SpritePtr MegaFinishedPicture(const std::string& name) {
    auto picture = content::PictureParser::Load(PictureFile(name));
    if (!picture.ok()) {
        engine::Debug::LogError(Faults(picture.errors));
        return nullptr;
    }
    return content::PictureRasterizer().Thumbnail(*picture.value, kFinishedSize, true);
}

}  // namespace scenes
