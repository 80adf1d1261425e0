/*
 * Checks the pictures and level tables of an assets folder and gathers what is wrong as lines of
 * text instead of stopping at the first fault. ValidateAssets loads the catalog, then the tables,
 * and copies the loaders' own errors into the report. If the tables loaded, CheckTables applies
 * the TableRules through a TableChecker, which looks names up in the catalog and appends to that
 * same report. Faults therefore come in the order of loading, then of checking.
 */
#include "content/AssetValidator.h"

#include <set>

#include "content/JsonReader.h"
#include "content/LevelTables.h"
#include "content/PictureCatalog.h"
#include "engine/Polygon2D.h"

namespace content {

namespace {

constexpr const char* kTablesFile = "tables.json";

// Inclusive at both ends: {2, 5} holds 2 and 5 but not 6. The bounds are cast to an unsigned type,
// so neither may be negative.
struct Range {
    int min;
    int max;
    bool Holds(std::size_t n) const {
        return n >= static_cast<std::size_t>(min) && n <= static_cast<std::size_t>(max);
    }
};

// Holds references to the catalog and the report, so both must outlive it. Each check adds its
// faults to the report and returns nothing, which lets one run list several problems of the same
// table.
class TableChecker {
  public:
    TableChecker(const PictureCatalog& catalog, ValidationReport& report)
        : catalog_(catalog), report_(report) {}

    // The one check that reports a name without a picture. The others skip such names, so it has
    // to run on each table for a missing picture to show up, and then shows up once per entry.
    void CheckNames(const std::string& table, const std::vector<std::string>& names) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!catalog_.pictures.count(names[i]))
                Fault(table, i, "picture \"" + names[i] + "\" does not exist or did not load");
    }

    // Level pictures must stay within the size the level's screen and palette are made for.
    void CheckSizes(const std::string& table, const std::vector<std::string>& names, std::size_t from,
                    Range strokes, Range groups) {
        // Starting at from leaves earlier entries unchecked, while i stays the index in the whole
        // table, so a fault names the right entry.
        for (std::size_t i = from; i < names.size(); ++i) {
            auto it = catalog_.pictures.find(names[i]);
            if (it == catalog_.pictures.end())
                continue;
            const Picture& picture = it->second;
            if (!strokes.Holds(picture.strokes.size()))
                Fault(table, i,
                      Count("\"" + names[i] + "\" has ", picture.strokes.size(), " strokes", strokes));
            if (!groups.Holds(picture.groups.size()))
                Fault(table, i,
                      Count("\"" + names[i] + "\" has ", picture.groups.size(), " colour groups", groups));
        }
    }

    // Magic pictures are revealed whole inside their area; level tables hold only level pictures.
    void CheckMagic(const std::string& table, const std::vector<std::string>& names, bool wanted) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto it = catalog_.pictures.find(names[i]);
            if (it == catalog_.pictures.end())
                continue;
            const Picture& picture = it->second;
            if (picture.magic.has_value() != wanted) {
                Fault(table, i,
                      "\"" + names[i] + (wanted ? "\" is not a magic picture" : "\" is a magic picture"));
                // A mismatched entry gets this fault alone. Past this point a wanted picture is
                // known to have its magic data, which InsideArea and the message below read
                // without checking.
                continue;
            }
            if (wanted && !InsideArea(picture))
                Fault(table, i,
                      "\"" + names[i] + "\" has regions outside its magic area \"" + picture.magic->area +
                          "\"");
        }
    }

    // Tables whose every entry has its own place on a screen hold exactly that many.
    void CheckCount(const std::string& table, const std::vector<std::string>& names, int expected) {
        if (names.size() != static_cast<std::size_t>(expected))
            Fault(table, "has " + std::to_string(names.size()) + " entries (expected " +
                             std::to_string(expected) + ")");
    }

    // Counts the parts of a picture, where CheckSizes counts its strokes and colour groups; names
    // without a picture are passed over.
    void CheckParts(const std::string& table, const std::vector<std::string>& names, Range parts) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto it = catalog_.pictures.find(names[i]);
            if (it != catalog_.pictures.end() && !parts.Holds(it->second.parts.size()))
                Fault(table, i, Count("\"" + names[i] + "\" has ", it->second.parts.size(), " parts", parts));
        }
    }

    // For a fault of one entry; the overload below is for a fault of the table as a whole, such as
    // its length.
    void Fault(const std::string& table, std::size_t index, const std::string& message) {
        report_.faults.push_back(std::string(kTablesFile) + ": " + JsonReader::Field(table, index) + ": " +
                                 message);
    }

    void Fault(const std::string& table, const std::string& message) {
        report_.faults.push_back(std::string(kTablesFile) + ": " + table + ": " + message);
    }

  private:
    // Flattens the curves of the area and of each region into points and tests the region points
    // against the area; the first one outside settles the answer. Needs picture.magic to be set.
    static bool InsideArea(const Picture& picture) {
        constexpr float kTolerance = 0.02f;
        const std::vector<engine::Polygon2D::Path> area{picture.magic->areaPath.Flatten(kTolerance)};
        for (const Region& region : picture.regions)
            for (engine::Vector2 p : region.path.Flatten(kTolerance))
                if (!engine::Polygon2D::Contains(area, p))
                    return false;
        return true;
    }

    // With "\"cat\" has ", 6, " strokes" and {2, 5} this gives: "cat" has 6 strokes (expected 2 to
    // 5).
    static std::string Count(const std::string& head, std::size_t n, const std::string& what, Range range) {
        return head + std::to_string(n) + what + " (expected " + std::to_string(range.min) + " to " +
               std::to_string(range.max) + ")";
    }

    const PictureCatalog& catalog_;
    ValidationReport& report_;
};

// Names and entry counts are taken from every table in the file, then the known tables are held to
// their own rules. A table of the wrong length is still checked entry by entry, since the loops
// follow its real size.
void CheckTables(const LevelTables& tables, const PictureCatalog& catalog, ValidationReport& report) {
    TableChecker checker(catalog, report);
    for (const auto& [name, entries] : tables.tables) {
        checker.CheckNames(name, entries);
        report.tables.emplace_back(name, static_cast<int>(entries.size()));
    }
    const std::vector<std::string>& mask = tables.Table("mask");
    checker.CheckCount("mask", mask, TableRules::maskLevels);
    checker.CheckSizes("mask", mask, 0, {TableRules::maskMinStrokes, TableRules::maskMaxStrokes},
                       {TableRules::maskMinGroups, TableRules::maskMaxGroups});
    const std::vector<std::string>& main = tables.Table("main");
    if (main.size() < static_cast<std::size_t>(TableRules::mainMinEntries))
        checker.Fault("main", "has " + std::to_string(main.size()) + " entries (expected at least " +
                                  std::to_string(TableRules::mainMinEntries) + ")");
    // Entries 0 to 12 are left out here because they are played as mask levels, so the limits for
    // main levels start at index 13.
    checker.CheckSizes("main", main, TableRules::mainFirstLevel,
                       {TableRules::mainMinStrokes, TableRules::mainMaxStrokes},
                       {TableRules::mainMinGroups, TableRules::mainMaxGroups});
    const std::vector<std::string>& magic = tables.Table("magic");
    checker.CheckCount("magic", magic, TableRules::magicPictures);
    checker.CheckMagic("magic", magic, true);
    checker.CheckMagic("mask", mask, false);
    checker.CheckMagic("main", main, false);
    const std::vector<std::string>& mega = tables.Table("mega");
    if (mega.size() < static_cast<std::size_t>(TableRules::megaMinEntries))
        checker.Fault("mega", "has " + std::to_string(mega.size()) + " entries (expected at least " +
                                  std::to_string(TableRules::megaMinEntries) + ")");
    checker.CheckParts("mega", mega, {TableRules::megaMinParts, TableRules::megaMaxParts});
    checker.CheckMagic("mega", mega, false);
    // Counts different names from index 13 on, so repeats add nothing. A table of the minimum 41
    // entries has 28 left after the first 13, which is just the required number: there, a single
    // repeat is already a fault.
    std::set<std::string> distinct;
    for (std::size_t i = TableRules::mainFirstLevel; i < main.size(); ++i)
        distinct.insert(main[i]);
    if (distinct.size() < static_cast<std::size_t>(TableRules::mainMinDistinct))
        checker.Fault("main", "main-mode entries show " + std::to_string(distinct.size()) +
                                  " distinct pictures (expected at least " +
                                  std::to_string(TableRules::mainMinDistinct) + ")");
    const std::vector<std::string>& flag = tables.Table("flag");
    checker.CheckCount("flag", flag, TableRules::flagLevels);
    checker.CheckSizes("flag", flag, 0, {TableRules::flagMinStrokes, TableRules::flagMaxStrokes},
                       {TableRules::flagMinGroups, TableRules::flagMaxGroups});
    checker.CheckMagic("flag", flag, false);
}

}  // namespace

// The counts follow the verdict in both cases, so a failed run still shows what was loaded. The
// first table is set off by a space and later ones by a comma.
std::string ValidationReport::Summary() const {
    std::string text = ok() ? "assets OK: " : std::to_string(faults.size()) + " faults in assets: ";
    text += std::to_string(pictures) + " pictures; tables:";
    for (std::size_t i = 0; i < tables.size(); ++i)
        text += (i ? ", " : " ") + tables[i].first + " " + std::to_string(tables[i].second);
    return text;
}

ValidationReport ValidateAssets(const std::filesystem::path& assetsDir) {
    ValidationReport report;
    PictureCatalog catalog = PictureCatalog::Load(assetsDir);
    report.faults = catalog.errors;
    report.pictures = static_cast<int>(catalog.pictures.size());
    // An empty folder would otherwise pass as a catalog without errors. When the catalog already
    // reported something, that fault is enough.
    if (catalog.files == 0 && catalog.errors.empty())
        report.faults.push_back("pictures: (folder): holds no pictures");
    LoadResult<LevelTables> tables = LevelTables::Load(assetsDir / kTablesFile);
    report.faults.insert(report.faults.end(), tables.errors.begin(), tables.errors.end());
    // Without a value there is nothing to check, and the loader's errors copied above explain why;
    // the report then lists no tables.
    if (tables.value)
        CheckTables(*tables.value, catalog, report);
    return report;
}

}  // namespace content
