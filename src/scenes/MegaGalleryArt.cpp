/*
 * Draws the pictures of the mega gallery and keeps one set of them for the rest of the run.
 * DrawMegaPictures only returns its pictures and faults, KeepMegaPictures logs the faults and
 * stores the pictures, and MegaPictures does both on demand if nothing has been kept yet. The
 * larger finished picture is drawn separately and is not stored.
 */
#include "scenes/MegaGalleryArt.h"

#include <optional>
#include <utility>

#include "content/PictureParser.h"
#include "content/PictureRasterizer.h"
#include "engine/Debug.h"
#include "scenes/templates/LevelTable.h"

namespace scenes {

namespace {
constexpr int kThumbnailSize = 256;
constexpr int kFinishedSize = 720;
}  // namespace

DrawnMegaPictures DrawMegaPictures(const std::vector<std::string>& names) {
    DrawnMegaPictures drawn;
    const content::PictureRasterizer rasterizer;
    for (const std::string& name : names) {
        auto picture = content::PictureParser::Load(PictureFile(name));
        if (!picture.ok()) {
            // A faulty picture is left out, so positions can differ from those in names: of A, B
            // and C with B faulty, A and C remain. The name stored in each entry tells which
            // picture it is.
            drawn.faults.push_back(Faults(picture.errors));
            continue;
        }
        MegaPictureArt art{name,
                           rasterizer.Thumbnail(*picture.value, kThumbnailSize, false),
                           rasterizer.Thumbnail(*picture.value, kThumbnailSize, true),
                           content::PictureRasterizer::ThumbnailArea(*picture.value),
                           {}};
        // Parts are drawn in the picture's own order, so an index into art.parts is also the
        // part's index in the picture.
        for (std::size_t part = 0; part < picture.value->parts.size(); ++part)
            art.parts.push_back(rasterizer.PartThumbnail(*picture.value, part, kThumbnailSize));
        drawn.pictures.push_back(std::move(art));
    }
    return drawn;
}

namespace {

std::optional<std::vector<MegaPictureArt>>& KeptPictures() {
    // The optional tells "nothing kept yet" apart from "kept, but empty", so a table whose
    // pictures all failed is not drawn again on each request.
    static std::optional<std::vector<MegaPictureArt>> kept;
    return kept;
}

}  // namespace

void KeepMegaPictures(const DrawnMegaPictures& drawn) {
    // The first set wins, and a later one is dropped together with its faults. Replacing it could
    // invalidate references to entries that callers got from MegaPictures.
    if (KeptPictures())
        return;
    for (const std::string& fault : drawn.faults)
        engine::Debug::LogError(fault);
    KeptPictures() = drawn.pictures;
}

const std::vector<MegaPictureArt>& MegaPictures() {
    if (!KeptPictures())
        KeepMegaPictures(DrawMegaPictures(PictureNames(kMegaTable)));
    // The optional has a value by now in either case, though the vector may be empty.
    return *KeptPictures();
}

engine::SpritePtr MegaFinishedPicture(const std::string& name) {
    auto picture = content::PictureParser::Load(PictureFile(name));
    if (!picture.ok()) {
        engine::Debug::LogError(Faults(picture.errors));
        return nullptr;
    }
    // Parsed and rasterised anew on each call, so a caller that needs the picture repeatedly
    // should hold on to the sprite; it is null when the file has faults.
    return content::PictureRasterizer().Thumbnail(*picture.value, kFinishedSize, true);
}

}  // namespace scenes
