/*
 * Three command entry points work on an assets folder, report to the given streams and return a
 * process status. RunValidate gathers the faults of ValidateAssets, the settings check and the
 * remote configuration check into one list before printing it, so a single run shows them
 * together. Each of those two checks uses a FileChecker, which parses a file once and appends
 * faults to that shared list. The two sheet commands write a PNG first, then release the font
 * caches, and leave the wording and the status to ReportSheet.
 */
#include "app/AssetTools.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "content/AssetValidator.h"
#include "content/ContactSheet.h"
#include "content/JsonReader.h"
#include "content/PaletteSheet.h"
#include "engine/BoundedJson.h"
#include "game/services/RemoteKeys.h"
#include "platform/FontLocator.h"

namespace app {

namespace {

using nlohmann::json;

constexpr const char* kSettingsFile = "settings.json";
constexpr const char* kRemoteConfigFile = "remote_config.json";
// Used as the field name in faults about the list inside the order, not as a path to look up.
const std::string kLevelOrderList = std::string(game::RemoteKeys::LevelOrder) + ".Levels";
constexpr int kMilestones = 5;
constexpr std::size_t kTokenLength = 6;

// Keeps the parsed file and a reference to the caller's fault list, which must outlive it.
// Pointers returned by Load and Find point into root_, so they last only as long as the checker
// and until the next Load.
class FileChecker {
  public:
    FileChecker(std::string file, std::vector<std::string>& faults)
        : file_(std::move(file)), faults_(faults) {}

    // The file's top-level object, or null (with the fault noted) when it is missing or not an object.
    const json* Load(const std::filesystem::path& path) {
        std::ifstream in(path);
        if (!in)
            return Fault("(file)", "cannot be read");
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Depth is tested before parsing so that a file nested too deeply gets its own message and
        // not the general one.
        if (!engine::BoundedJson::WithinDepth(text))
            return Fault("(file)", std::string("is not valid JSON (") + engine::BoundedJson::kTooDeep + ")");
        root_ = engine::BoundedJson::Parse(text);
        if (root_.is_discarded())
            return Fault("(file)", "is not valid JSON");
        if (!root_.is_object())
            return Fault("(file)", "must hold a JSON object");
        return &root_;
    }

    // The value at a dotted path, or null (noted) when it is missing or of another kind.
    const json* Find(const std::string& path, json::value_t type, const char* kind) {
        // Walks one key per turn. For "ads.mediation.sdkKey" from goes 0, 4, 14 and then 21, past
        // the length of 20, which ends the loop. A missing key, or a step into something that is
        // not an object, makes node null and ends it early.
        const json* node = &root_;
        std::size_t from = 0;
        while (node && from <= path.size()) {
            std::size_t dot = std::min(path.find('.', from), path.size());
            auto it = node->is_object() ? node->find(path.substr(from, dot - from)) : node->end();
            node = node->is_object() && it != node->end() ? &*it : nullptr;
            from = dot + 1;
        }
        if (!node)
            return Fault(path, "is missing");
        // The parser stores 12 as unsigned and -3 as a signed integer, so a count accepts the
        // first and refuses the second; 2.0 is a float and is refused too. Asking for a float
        // accepts whole numbers as well.
        bool matches = node->type() == type || (type == json::value_t::number_float && node->is_number()) ||
                       (type == json::value_t::number_unsigned && node->is_number_integer() && *node >= 0);
        if (!matches)
            return Fault(path, std::string("must be ") + kind);
        return node;
    }

    // Find has already noted a missing or wrongly typed value, so the empty test adds a fault only
    // for a real text and one field never gets two.
    void Text(const std::string& path) {
        if (const json* value = Find(path, json::value_t::string, "a text"))
            if (value->get<std::string>().empty())
                Fault(path, "is empty");
    }
    void Flag(const std::string& path) { Find(path, json::value_t::boolean, "true or false"); }
    void Count(const std::string& path) {
        Find(path, json::value_t::number_unsigned, "a whole number of 0 or more");
    }

    // Returns null so that Load and Find can note a fault and give up in one statement.
    std::nullptr_t Fault(const std::string& field, const std::string& message) {
        faults_.push_back(file_ + ": " + field + ": " + message);
        return nullptr;
    }

  private:
    std::string file_;
    std::vector<std::string>& faults_;
    json root_;
};

bool IsToken(const std::string& token) {
    return token.size() == kTokenLength && std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

void CheckSettings(const std::filesystem::path& assetsDir, std::vector<std::string>& faults) {
    FileChecker check(kSettingsFile, faults);
    if (!check.Load(assetsDir / kSettingsFile))
        return;
    const std::string tokensPath = "attribution.milestoneTokens";
    if (const json* tokens = check.Find(tokensPath, json::value_t::array, "a list of texts")) {
        // A wrong count does not stop the check; the tokens that are there are still tested one by
        // one.
        if (tokens->size() != static_cast<std::size_t>(kMilestones))
            check.Fault(tokensPath, "holds " + std::to_string(tokens->size()) + " tokens (expected " +
                                        std::to_string(kMilestones) + ")");
        // The kind is tested first because get<std::string>() throws on a value that is not a
        // text.
        for (std::size_t i = 0; i < tokens->size(); ++i)
            if (!(*tokens)[i].is_string() || !IsToken((*tokens)[i].get<std::string>()))
                check.Fault(content::JsonReader::Field(tokensPath, i),
                            "must be six lower-case letters or digits");
    }
    // Both networks need the same four keys, giving eight paths such as
    // ads.mediation.rewardedUnit.
    for (const char* network : {"mediation", "fallback"}) {
        std::string ads = std::string("ads.") + network + ".";
        for (const char* key : {"rewardedUnit", "provider", "platform", "attributionSource"})
            check.Text(ads + key);
    }
    check.Text("ads.mediation.sdkKey");
    check.Text("ads.fallback.testRewardedUnit");
    check.Flag("ads.fallback.useTestUnit");
    check.Flag("ads.fallback.enableTestAds");
    check.Text("events.signUpProvider");
    check.Text("remoteConfig.testOutcome");
    check.Count("remoteConfig.throttleSeconds");
    check.Flag("consent.required");
    check.Flag("consent.isTest");
    check.Text("consent.testDeviceId");
    if (const json* url = check.Find("privacyPolicyUrl", json::value_t::string, "a text")) {
        std::string address = url->get<std::string>();
        if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0)
            check.Fault("privacyPolicyUrl", "must be an http or https address");
    }
}

// The remote level order: empty (keep the built-in order), or {"Levels": [...]} naming every mask level once.
void CheckLevelOrder(FileChecker& check, const std::string& text, std::size_t maskLevels) {
    if (text.empty())
        return;
    // The order is JSON held inside a JSON text, so it needs a second parse of its own.
    json order = engine::BoundedJson::Parse(text);
    // The order of these tests matters: operator[] on an object that lacks the key would insert a
    // null entry, so contains comes first.
    if (order.is_discarded() || !order.is_object() || !order.contains("Levels") ||
        !order["Levels"].is_array()) {
        check.Fault(game::RemoteKeys::LevelOrder, "must be a JSON object with a list \"Levels\"");
        return;
    }
    const json& levels = order["Levels"];
    // A list of the right length whose entries are all in range and never repeat must name each
    // level once, so the three checks together prove a full reordering.
    if (levels.size() != maskLevels)
        check.Fault(kLevelOrderList, "holds " + std::to_string(levels.size()) +
                                         " levels; the mask table has " + std::to_string(maskLevels) +
                                         ", so the order would be ignored");
    std::set<long long> seen;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string field = content::JsonReader::Field(kLevelOrderList, i);
        // With 3 levels, [0, 2, 2] faults the last entry as a repeat and [0, 1, 3] faults it as
        // out of range. Only entries in range go into seen, so a bad index is reported once, for
        // its range.
        if (!levels[i].is_number_integer() || levels[i] < 0 ||
            levels[i] >= static_cast<long long>(maskLevels))
            check.Fault(field, "must be a mask level index from 0 to " + std::to_string(maskLevels - 1));
        else if (!seen.insert(levels[i].get<long long>()).second)
            check.Fault(field, "repeats level " + levels[i].dump());
    }
}

void CheckRemoteConfig(const std::filesystem::path& assetsDir, std::size_t maskLevels,
                       std::vector<std::string>& faults) {
    FileChecker check(kRemoteConfigFile, faults);
    const json* root = check.Load(assetsDir / kRemoteConfigFile);
    if (!root)
        return;
    const std::set<std::string> switches = {game::RemoteKeys::Loading, game::RemoteKeys::Popup,
                                            game::RemoteKeys::FlagPopup, game::RemoteKeys::AllPopup};
    // Only keys present in the file are looked at, so leaving one out is no fault while an unknown
    // one is. The text test must come before the order branch, whose get<std::string>() would
    // throw on another kind.
    for (const auto& [key, value] : root->items()) {
        if (key != game::RemoteKeys::LevelOrder && !switches.count(key)) {
            check.Fault(key, "is not a remote configuration key");
        } else if (!value.is_string()) {
            check.Fault(key, "must be a text, as the service serves it");
        } else if (key == game::RemoteKeys::LevelOrder) {
            CheckLevelOrder(check, value.get<std::string>(), maskLevels);
        } else if (value != "true" && value != "false") {
            check.Fault(key, "must be \"true\" or \"false\"");
        }
    }
}

}  // namespace

int RunValidate(const std::string& assetsDir, std::ostream& out, std::ostream& err) {
    content::ValidationReport report = content::ValidateAssets(assetsDir);
    // Both checks append to the report's own list, so they must run before the faults are printed
    // and ok() is asked.
    CheckSettings(assetsDir, report.faults);
    CheckRemoteConfig(assetsDir, static_cast<std::size_t>(content::TableRules::maskLevels), report.faults);
    for (const std::string& fault : report.faults)
        err << fault << '\n';
    (report.ok() ? out : err) << report.Summary() << '\n';
    return report.ok() ? 0 : 1;
}

namespace {

// The sheets are the run's only drawing: hand back the font caches their labels filled, so the process
// ends with nothing held.
void ReleaseFontCaches() {
    // cairo allows this reset only when none of its objects are in use, so it must come after the
    // sheet is fully written.
    cairo_debug_reset_static_data();
    platform::FontLocator::ReleaseCaches();
}

// Errors to err, then the sheet's line to out; status 2 when nothing was written, 1 with errors.
int ReportSheet(const content::SheetResult& result, const std::string& sheet, const std::string& pngFile,
                std::ostream& out, std::ostream& err) {
    // Errors do not by themselves mean failure: a sheet written with two errors prints both, then
    // its line, and returns 1.
    for (const std::string& error : result.errors)
        err << error << '\n';
    if (!result.written)
        return 2;
    out << sheet << ": " << result.pictures << " pictures written to " << pngFile << '\n';
    return result.errors.empty() ? 0 : 1;
}

}  // namespace

int RunContactSheet(const std::string& assetsDir, const std::string& pngFile, std::ostream& out,
                    std::ostream& err) {
    const content::ContactSheetResult result = content::WriteContactSheet(assetsDir, pngFile);
    ReleaseFontCaches();
    return ReportSheet(result, "contact sheet", pngFile, out, err);
}

int RunPaletteSheet(const std::string& assetsDir, const std::string& pngFile, std::ostream& out,
                    std::ostream& err) {
    const content::PaletteSheetResult result = content::WritePaletteSheet(assetsDir, pngFile);
    ReleaseFontCaches();
    // The report lines go out before ReportSheet runs, so they appear even when no PNG was
    // written.
    for (const std::string& line : result.report)
        out << line << '\n';
    return ReportSheet(result, "palette sheet", pngFile, out, err);
}

}  // namespace app
