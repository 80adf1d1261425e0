/*
 * Turns a named table of tables.json into picture names, files, level references and thumbnails.
 * PictureNames gives the order that the file lists, level references and thumbnail sets follow.
 * DrawThumbnails returns its sprites and faults without logging, and Keep later logs the faults
 * and stores the sprites in one map keyed by table name and coloured flag. That map has no lock,
 * so calls that reach it belong on one thread, while DrawThumbnails can run on another.
 */
#include "scenes/templates/LevelTable.h"

#include <filesystem>
#include <map>
#include <utility>

#include "content/LevelTables.h"
#include "content/PictureParser.h"
#include "content/PictureRasterizer.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace scenes {

namespace fs = std::filesystem;

namespace {

constexpr int kThumbnailSize = 256;

fs::path AssetsDir() {
    return fs::path(engine::Application::streamingAssetsPath());
}

}  // namespace

std::vector<std::string> PictureNames(const std::string& table) {
    auto tables = content::LevelTables::Load(AssetsDir() / "tables.json");
    if (!tables.ok()) {
        engine::Debug::LogError(Faults(tables.errors));
        return {};
    }
    std::vector<std::string> names = tables.value->Table(table);
    // An empty list gets this message whatever the cause, so a table that is present but lists no
    // pictures is logged the same way.
    if (names.empty())
        engine::Debug::LogError("tables.json has no level table \"" + table + "\"");
    return names;
}

std::string Faults(const std::vector<std::string>& errors) {
    std::string joined;
    for (const std::string& error : errors)
        joined += (joined.empty() ? "" : "; ") + error;
    return joined;
}

fs::path PictureFile(const std::string& name) {
    return AssetsDir() / "pictures" / (name + ".json");
}

std::vector<fs::path> PictureFiles(const std::string& table) {
    std::vector<fs::path> files;
    for (const std::string& name : PictureNames(table))
        files.push_back(PictureFile(name));
    return files;
}

std::optional<content::Picture> LoadPicture(const std::string& name) {
    auto picture = content::PictureParser::Load(PictureFile(name));
    if (!picture.ok()) {
        engine::Debug::LogError(Faults(picture.errors));
        return std::nullopt;
    }
    // A member of a local is not moved implicitly on return, so without std::move the picture
    // would be copied.
    return std::move(picture.value);
}

std::vector<engine::AssetReference<engine::Template>> LevelTableReferences(const std::string& table,
                                                                           LevelTemplateMaker maker) {
    std::vector<engine::AssetReference<engine::Template>> references;
    for (const std::string& name : PictureNames(table)) {
        fs::path file = PictureFile(name);
        // The closure runs after this function has returned, so it holds its own copies of the
        // file and maker. A fault goes back through Failed instead of being logged here. For table
        // "a" and picture "b" the reference is named "a/b".
        references.emplace_back(table + "/" + name, [file, maker]() -> engine::AssetLoad<engine::Template> {
            auto picture = content::PictureParser::Load(file);
            if (!picture.ok())
                return engine::AssetLoad<engine::Template>::Failed(Faults(picture.errors));
            auto art = std::make_shared<const content::PictureArt>(
                content::PictureRasterizer().Rasterize(*picture.value));
            return engine::AssetLoad<engine::Template>::Made(
                std::make_shared<const engine::Template>(maker(art)));
        });
    }
    return references;
}

DrawnThumbnails DrawThumbnails(const std::vector<fs::path>& files, bool coloured) {
    DrawnThumbnails drawn;
    const content::PictureRasterizer rasterizer;
    for (const fs::path& file : files) {
        auto picture = content::PictureParser::Load(file);
        if (!picture.ok())
            drawn.faults.push_back(Faults(picture.errors));
        // A file that fails still takes a slot, which keeps sprite indexes equal to level indexes.
        // If the second of three files fails, sprites holds a drawing, null and a drawing, and
        // faults holds one entry.
        drawn.sprites.push_back(picture.ok() ? rasterizer.Thumbnail(*picture.value, kThumbnailSize, coloured)
                                             : nullptr);
    }
    return drawn;
}

namespace {

using ThumbnailKey = std::pair<std::string, bool>;

std::map<ThumbnailKey, std::vector<engine::SpritePtr>>& KeptThumbnails() {
    // Entries are not erased or replaced, and std::map does not move its nodes, so the references
    // handed out by Thumbnails stay valid as more tables are added.
    static std::map<ThumbnailKey, std::vector<engine::SpritePtr>> kept;
    return kept;
}

void Keep(const ThumbnailKey& key, const DrawnThumbnails& drawn) {
    // The first set kept for a key wins. A later one is dropped along with its faults, so the same
    // picture is not logged twice for one key.
    if (KeptThumbnails().count(key))
        return;
    for (const std::string& fault : drawn.faults)
        engine::Debug::LogError(fault);
    KeptThumbnails().emplace(key, drawn.sprites);
}

const std::vector<engine::SpritePtr>& Thumbnails(const std::string& table, bool coloured) {
    const ThumbnailKey key{table, coloured};
    // An unreadable table is kept as an empty list, so it is logged on the first request for this
    // key and not read again for it.
    if (!KeptThumbnails().count(key))
        Keep(key, DrawThumbnails(PictureFiles(table), coloured));
    return KeptThumbnails().at(key);
}

}  // namespace

void KeepLevelThumbnails(const std::string& table, bool coloured, const DrawnThumbnails& drawn) {
    Keep({table, coloured}, drawn);
}

const std::vector<engine::SpritePtr>& LevelThumbnails(const std::string& table) {
    return Thumbnails(table, true);
}

const std::vector<engine::SpritePtr>& UncolouredThumbnails(const std::string& table) {
    return Thumbnails(table, false);
}

}  // namespace scenes
