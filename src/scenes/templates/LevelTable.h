#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Picture.h"
#include "content/PictureArt.h"
#include "engine/AssetReference.h"
#include "engine/Sprite.h"
#include "engine/Template.h"

namespace scenes {

// Makes the level template of a rasterised picture (main or mask mode).
using LevelTemplateMaker = std::function<engine::Template(std::shared_ptr<const content::PictureArt>)>;

// The picture names of one table of assets/tables.json, in play order; an unreadable table is logged
// and gives none.
std::vector<std::string> PictureNames(const std::string& table);
// Faults of a picture or table, joined into one log line.
std::string Faults(const std::vector<std::string>& errors);
// The file of a named picture in the assets folder.
std::filesystem::path PictureFile(const std::string& name);
// The files of the table's pictures, in play order.
std::vector<std::filesystem::path> PictureFiles(const std::string& table);

// The named picture of the assets folder; one that does not load is logged with its faults.
std::optional<content::Picture> LoadPicture(const std::string& name);

// One named table of assets/tables.json as level references: each load parses and rasterises its
// picture on the loader's worker thread and wraps it in a template. An unreadable table is logged
// and gives no entries.
std::vector<engine::AssetReference<engine::Template>> LevelTableReferences(const std::string& table,
                                                                           LevelTemplateMaker maker);

// The thumbnails of pictures, coloured or not (empty sprites for pictures that do not load), and the
// faults of those that do not. Touches nothing shared, so it may run on the loader's worker thread.
struct DrawnThumbnails {
    std::vector<engine::SpritePtr> sprites;
    std::vector<std::string> faults;
};
DrawnThumbnails DrawThumbnails(const std::vector<std::filesystem::path>& files, bool coloured);

// The coloured thumbnails of the table's pictures, by level index (empty sprites for pictures that
// do not load). Drawn once per run, here unless they were drawn and kept before.
const std::vector<engine::SpritePtr>& LevelThumbnails(const std::string& table);
// The same pictures uncoloured: white regions, grey decorations, ink outlines.
const std::vector<engine::SpritePtr>& UncolouredThumbnails(const std::string& table);
// Keeps the table's thumbnails drawn elsewhere for LevelThumbnails (coloured) or UncolouredThumbnails
// and logs their faults, unless it has those thumbnails already.
void KeepLevelThumbnails(const std::string& table, bool coloured, const DrawnThumbnails& drawn);

}  // namespace scenes
