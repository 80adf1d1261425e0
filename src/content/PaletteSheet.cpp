/*
 * Draws a sheet of the catalogue's picture palettes as they appear under each kind of colour
 * vision, with a text report of the closest colours. WritePaletteSheet loads the catalogue,
 * measures the rows to size the canvas, then draws them in two columns. For a picture and a
 * vision, the pair found by FindClosestPair feeds the printed figure, the rings in DrawView and
 * the report line, so the three agree.
 */
#include "content/PaletteSheet.h"

#include <cmath>
#include <cstdio>

#include "content/ArtStyle.h"
#include "content/CairoCanvas.h"
#include "content/ColourVision.h"
#include "content/PictureCatalog.h"

namespace content {

namespace {

constexpr int kPictureColumns = 2;
constexpr int kName = 190;
constexpr int kSwatch = 24;
// Room for five swatches and a gap: 5 * 24 + 36 = 156 pixels. A longer palette would run into the
// next view.
constexpr int kViewWidth = 5 * kSwatch + 36;
constexpr int kColumnWidth = kName + static_cast<int>(kVisions.size()) * kViewWidth + 30;
constexpr int kHeader = 40;
constexpr int kRowTop = 24;
constexpr int kGap = 12;

using Palettes = std::vector<std::vector<engine::Color>>;

// Keeps the groups in order, empty palettes included, so a position here is also the group's
// number in the picture.
Palettes PalettesOf(const Picture& picture) {
    Palettes palettes;
    for (const ColorGroup& group : picture.groups)
        palettes.push_back(group.palette);
    return palettes;
}

// Used both to measure the sheet and to step down it. Three groups take 24 + 3 * 24 + 12 = 108
// pixels.
int RowHeight(const Palettes& palettes) {
    return kRowTop + static_cast<int>(palettes.size()) * kSwatch + kGap;
}

void Text(const CairoCanvas& canvas, const std::string& text, double x, double baseline, double size,
          engine::Color colour) {
    cairo_t* cr = canvas.context();
    // Sizes above 13 come out bold, so picture names at 15 stand out from headings at 13 and
    // figures at 11.
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           size > 13 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    canvas.SetColor(colour);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text.c_str());
}

std::string Figure(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// One view of a picture's palettes: a row of swatches per group, the closest pair ringed.
void DrawView(const CairoCanvas& canvas, const Palettes& palettes, Vision vision, const ClosestPair& closest,
              int x, int y) {
    cairo_t* cr = canvas.context();
    for (std::size_t g = 0; g < palettes.size(); ++g) {
        for (std::size_t i = 0; i < palettes[g].size(); ++i) {
            const double cx = x + (static_cast<double>(i) + 0.5) * kSwatch;
            const double cy = y + (static_cast<double>(g) + 0.5) * kSwatch;
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, kSwatch * 0.4, 0, 2 * M_PI);
            canvas.SetColor(ColourVision::Simulate(palettes[g][i], vision));
            cairo_fill(cr);
            const bool ringed =
                static_cast<int>(g) == closest.group &&
                (static_cast<int>(i) == closest.first || static_cast<int>(i) == closest.second);
            if (!ringed)
                continue;
            // The fill has used up the disc's path, so this ring starts afresh. Its radius of
            // 11.28 against the disc's 9.6 leaves a thin gap inside the line.
            cairo_arc(cr, cx, cy, kSwatch * 0.47, 0, 2 * M_PI);
            canvas.SetColor(ArtStyle::ink);
            cairo_set_line_width(cr, 2.0);
            cairo_stroke(cr);
        }
    }
}

// Pairs are matched to visions by position, so `pairs` needs an entry for each of kVisions, in the
// same order.
std::string ReportLine(const std::string& name, const std::vector<ClosestPair>& pairs) {
    std::string line = name + ":";
    for (std::size_t v = 0; v < kVisions.size(); ++v) {
        const ClosestPair& pair = pairs[v];
        line += " " + ColourVision::Name(kVisions[v]) + " " + Figure(pair.difference) + " (group " +
                std::to_string(pair.group) + ", swatches " + std::to_string(pair.first) + "-" +
                std::to_string(pair.second) + ")";
    }
    return line;
}

}  // namespace

PaletteSheetResult WritePaletteSheet(const std::filesystem::path& assetsDir,
                                     const std::filesystem::path& pngFile) {
    PaletteSheetResult result;
    const PictureCatalog catalog = PictureCatalog::Load(assetsDir);
    // Load errors are passed on but do not stop the sheet; the pictures in the catalogue are still
    // drawn.
    result.errors = catalog.errors;
    std::vector<std::pair<std::string, Palettes>> rows;
    for (const auto& [name, picture] : catalog.pictures)
        if (!picture.groups.empty())
            rows.emplace_back(name, PalettesOf(picture));
    // Rounded up, so the first column takes the odd picture: 7 rows split into 4 and 3.
    const std::size_t perColumn = (rows.size() + kPictureColumns - 1) / kPictureColumns;
    int height = 0;
    for (std::size_t c = 0; c < kPictureColumns; ++c) {
        int column = kHeader;
        for (std::size_t r = c * perColumn; r < std::min(rows.size(), (c + 1) * perColumn); ++r)
            column += RowHeight(rows[r].second);
        height = std::max(height, column);
    }
    // As wide as both columns and as tall as the longer one. With no rows the sheet is still made,
    // 41 pixels high.
    CairoCanvas canvas(kPictureColumns * kColumnWidth, std::max(height, kHeader + 1));
    canvas.SetColor(ArtStyle::paper);
    cairo_paint(canvas.context());
    for (std::size_t r = 0, y = kHeader; r < rows.size(); ++r) {
        // perColumn is 0 only when there are no rows, and then this loop does not run.
        const int column = static_cast<int>(r / perColumn);
        if (r % perColumn == 0)
            y = kHeader;
        const int x = column * kColumnWidth + kGap;
        const auto& [name, palettes] = rows[r];
        std::vector<ClosestPair> pairs;
        Text(canvas, name, x, static_cast<double>(y) + 16, 15, ArtStyle::ink);
        for (std::size_t v = 0; v < kVisions.size(); ++v) {
            pairs.push_back(FindClosestPair(palettes, kVisions[v]));
            const int viewX = x + kName + static_cast<int>(v) * kViewWidth;
            // Vision names go in the header strip, once per column, above its first picture.
            if (r % perColumn == 0)
                Text(canvas, ColourVision::Name(kVisions[v]), viewX, 24, 13, ArtStyle::slate);
            Text(canvas, Figure(pairs.back().difference), viewX, static_cast<double>(y) + 16, 11,
                 ArtStyle::slate);
            DrawView(canvas, palettes, kVisions[v], pairs.back(), viewX, static_cast<int>(y) + kRowTop - 4);
        }
        result.report.push_back(ReportLine(name, pairs));
        // Must advance by the same height as the measuring loop, or rows would run off the canvas.
        y += static_cast<std::size_t>(RowHeight(palettes));
    }
    result.Write(canvas, pngFile, static_cast<int>(rows.size()));
    return result;
}

}  // namespace content
