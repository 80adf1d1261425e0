#include "scenes/templates/LevelTable.h"

#include <filesystem>
#include <map>

#include "content/LevelTables.h"
#include "content/PictureParser.h"
#include "content/PictureRasterizer.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace scenes {

namespace fs = std::filesystem;

namespace {

constexpr int kThumbnailSize = 256;

std::string Faults(const std::vector<std::string>& errors) {
    std::string joined;
    for (const std::string& error : errors) joined += (joined.empty() ? "" : "; ") + error;
    return joined;
}

fs::path AssetsDir() { return fs::path(engine::Application::streamingAssetsPath()); }

}  // namespace

std::vector<std::string> PictureNames(const std::string& table) {
    auto tables = content::LevelTables::Load(AssetsDir() / "tables.json");
    if (!tables.ok()) {
        engine::Debug::LogError(Faults(tables.errors));
        return {};
    }
    std::vector<std::string> names = tables.value->Table(table);
    if (names.empty()) engine::Debug::LogError("tables.json has no level table \"" + table + "\"");
    return names;
}

fs::path PictureFile(const std::string& name) { return AssetsDir() / "pictures" / (name + ".json"); }

std::vector<fs::path> PictureFiles(const std::string& table) {
    std::vector<fs::path> files;
    for (const std::string& name : PictureNames(table)) files.push_back(PictureFile(name));
    return files;
}

std::vector<engine::AssetReference<engine::Template>> LevelTableReferences(const std::string& table,
                                                                           LevelTemplateMaker maker) {
    std::vector<engine::AssetReference<engine::Template>> references;
    for (const std::string& name : PictureNames(table)) {
        fs::path file = PictureFile(name);
        references.emplace_back(table + "/" + name, [file, maker]() -> engine::AssetLoad<engine::Template> {
            auto picture = content::PictureParser::Load(file);
            if (!picture.ok()) return engine::AssetLoad<engine::Template>::Failed(Faults(picture.errors));
            auto art = std::make_shared<const content::PictureArt>(content::PictureRasterizer().Rasterize(*picture.value));
            return engine::AssetLoad<engine::Template>::Made(std::make_shared<const engine::Template>(maker(art)));
        });
    }
    return references;
}

DrawnThumbnails DrawThumbnails(const std::vector<fs::path>& files) {
    DrawnThumbnails drawn;
    const content::PictureRasterizer rasterizer;
    for (const fs::path& file : files) {
        auto picture = content::PictureParser::Load(file);
        if (!picture.ok()) drawn.faults.push_back(Faults(picture.errors));
        drawn.sprites.push_back(picture.ok() ? rasterizer.Thumbnail(*picture.value, kThumbnailSize, true) : nullptr);
    }
    return drawn;
}

namespace {

std::map<std::string, std::vector<engine::SpritePtr>>& KeptThumbnails() {
    static std::map<std::string, std::vector<engine::SpritePtr>> kept;
    return kept;
}

}  // namespace

void KeepLevelThumbnails(const std::string& table, const DrawnThumbnails& drawn) {
    if (KeptThumbnails().count(table)) return;
    for (const std::string& fault : drawn.faults) engine::Debug::LogError(fault);
    KeptThumbnails().emplace(table, drawn.sprites);
}

const std::vector<engine::SpritePtr>& LevelThumbnails(const std::string& table) {
    if (!KeptThumbnails().count(table)) KeepLevelThumbnails(table, DrawThumbnails(PictureFiles(table)));
    return KeptThumbnails().at(table);
}

}  // namespace scenes
