/*
 * Lays out the catalogued pictures as labelled cards on one Cairo canvas and writes it as a PNG.
 * The catalogue and the level tables are loaded first, and their errors are copied into the result
 * without stopping the run. Both are then merged into one list without duplicates, in which a
 * picture's position alone decides its row and column. The canvas height follows from the length
 * of that list, so the ordering has to be finished before the canvas is made.
 */
#include "content/ContactSheet.h"

#include <algorithm>
#include <map>

#include "content/ArtStyle.h"
#include "content/CairoCanvas.h"
#include "content/LevelTables.h"
#include "content/PictureCatalog.h"
#include "content/PictureRasterizer.h"

namespace content {

namespace {

constexpr int kColumns = 8;
constexpr int kThumb = 200;
constexpr int kGap = 16;
constexpr int kLabel = 44;
constexpr int kCellWidth = kThumb + kGap;
constexpr int kCellHeight = kThumb + kLabel + kGap;

struct Entry {
    std::string name;
    std::string where;  // "level 14", or which table lists it, or "in no table"
};

// Pictures in the order a player meets them: the mask levels, then the main levels, then the flags,
// then the rest.
std::vector<Entry> Order(const PictureCatalog& catalog, const LevelTables& tables) {
    std::vector<Entry> entries;
    std::map<std::string, bool> placed;
    // The first listing of a name wins, so the order of the loops below decides both a picture's
    // position and its caption. Names without a picture in the catalogue are passed over, which
    // lets the caller look up each entry with at().
    auto add = [&](const std::string& name, const std::string& where) {
        if (!catalog.pictures.count(name) || placed[name])
            return;
        placed[name] = true;
        entries.push_back({name, where});
    };
    const std::vector<std::string>& mask = tables.Table("mask");
    for (std::size_t i = 0; i < mask.size(); ++i)
        add(mask[i], "level " + std::to_string(i + 1));
    const std::vector<std::string>& main = tables.Table("main");
    // Starts where the mask table ends, so level numbers carry on: with 10 mask levels the first
    // entry read here is main[10], captioned "level 11". Earlier main entries not yet placed are
    // picked up by the sweep over all tables.
    for (std::size_t i = mask.size(); i < main.size(); ++i)
        add(main[i], "level " + std::to_string(i + 1));
    const std::vector<std::string>& magic = tables.Table("magic");
    for (std::size_t i = 0; i < magic.size(); ++i)
        add(magic[i], "magic " + std::to_string(i + 1));
    const std::vector<std::string>& flag = tables.Table("flag");
    for (std::size_t i = 0; i < flag.size(); ++i)
        add(flag[i], "flag " + std::to_string(i + 1));
    // Sweeps up names that the loops above did not place, captioned with the bare table name.
    // Names already placed are ignored by add.
    for (const auto& [table, names] : tables.tables)
        for (const std::string& name : names)
            add(name, table);
    for (const auto& [name, picture] : catalog.pictures)
        add(name, "in no table");
    return entries;
}

void Label(const CairoCanvas& canvas, const std::string& text, double centerX, double baseline, double size,
           engine::Color color) {
    cairo_t* cr = canvas.context();
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           size > 14 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    canvas.SetColor(color);
    // Centres the visible ink rather than the text origin, hence the bearing. With centre 116,
    // width 60 and bearing 2 the text starts at 84 and its ink runs from 86 to 146.
    cairo_move_to(cr, centerX - extents.width * 0.5 - extents.x_bearing, baseline);
    cairo_show_text(cr, text.c_str());
}

void DrawCell(const CairoCanvas& canvas, const Picture& picture, const Entry& entry, int x, int y) {
    cairo_t* cr = canvas.context();
    // The card, its shadow and its labels are placed in pixels with y down, so any earlier mapping
    // is cleared first.
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 2, y + 3, kThumb, kThumb + kLabel - 4);
    canvas.SetColor(ArtStyle::shadow);
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, kThumb, kThumb + kLabel - 4);
    canvas.SetColor(ArtStyle::paper);
    cairo_fill(cr);
    // The world mapping holds for the picture only; the labels below need pixel coordinates again.
    cairo_save(cr);
    canvas.ShowWorld(PictureRasterizer::ThumbnailArea(picture),
                     {static_cast<float>(x), static_cast<float>(y), static_cast<float>(kThumb),
                      static_cast<float>(kThumb)});
    PictureRasterizer::DrawPicture(canvas, picture, true);
    cairo_restore(cr);
    double center = x + kThumb * 0.5;
    Label(canvas, entry.name, center, y + kThumb + 16, 16, ArtStyle::ink);
    std::string detail = entry.where + " · " +
                         (picture.magic      ? std::to_string(picture.magic->checkCount) + " stamps"
                          : picture.IsMega() ? std::to_string(picture.parts.size()) + " parts"
                                             : std::to_string(picture.strokes.size()) + " strokes · " +
                                                   std::to_string(picture.groups.size()) + " groups");
    Label(canvas, detail, center, y + kThumb + 33, 11, ArtStyle::slate);
}

}  // namespace

ContactSheetResult WriteContactSheet(const std::filesystem::path& assetsDir,
                                     const std::filesystem::path& pngFile) {
    ContactSheetResult result;
    PictureCatalog catalog = PictureCatalog::Load(assetsDir);
    result.errors = catalog.errors;
    LoadResult<LevelTables> tables = LevelTables::Load(assetsDir / "tables.json");
    result.errors.insert(result.errors.end(), tables.errors.begin(), tables.errors.end());
    // If the tables gave no value, a default LevelTables takes their place, so the catalogue's
    // pictures are still drawn.
    std::vector<Entry> entries = Order(catalog, tables.value.value_or(LevelTables{}));
    // Rounds up to whole rows: 17 entries give (17 + 7) / 8 = 3. An empty list still gets one row,
    // so the canvas has room for a cell.
    int rows = std::max(1, static_cast<int>((entries.size() + kColumns - 1) / kColumns));
    // Each cell carries its own right and bottom gap, and the extra one supplies the left and top
    // margin: the width is 16 + 8 * 216 = 1744 pixels, and two rows are 16 + 2 * 260 = 536 high.
    CairoCanvas canvas(kGap + kColumns * kCellWidth, kGap + rows * kCellHeight);
    cairo_set_source_rgb(canvas.context(), 0.957, 0.945, 0.980);
    cairo_paint(canvas.context());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        int x = kGap + static_cast<int>(i % kColumns) * kCellWidth;
        int y = kGap + static_cast<int>(i / kColumns) * kCellHeight;
        DrawCell(canvas, catalog.pictures.at(entries[i].name), entries[i], x, y);
    }
    result.Write(canvas, pngFile, static_cast<int>(entries.size()));
    return result;
}

}  // namespace content
