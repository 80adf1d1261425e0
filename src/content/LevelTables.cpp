/*
 * Turns a JSON object of string arrays into named lists, all or nothing. Load reads the file and
 * hands its text to Parse, which runs the members through one JsonReader, so faults from several
 * tables add up before the outcome is decided at the end. Table then looks up a list by name.
 */
#include "content/LevelTables.h"

#include <fstream>
#include <sstream>

#include "content/JsonReader.h"

namespace content {

const std::vector<std::string>& LevelTables::Table(const std::string& name) const {
    // Static, so the reference returned for an unknown name stays valid after the call.
    static const std::vector<std::string> kNone;
    auto it = tables.find(name);
    return it == tables.end() ? kNone : it->second;
}

LoadResult<LevelTables> LevelTables::Load(const std::filesystem::path& file) {
    return LoadFile<LevelTables>(file, &Parse);
}

LoadResult<LevelTables> LevelTables::Parse(const std::string& text, const std::string& fileName) {
    JsonReader json(fileName);
    std::optional<nlohmann::json> root = json.Parse(text);
    LevelTables result;
    if (root && json.ExpectObject(*root, "")) {
        for (auto it = root->begin(); it != root->end(); ++it) {
            if (!json.ExpectArray(it.value(), it.key()))
                continue;
            if (it.value().empty())
                json.Fault(it.key(), "the table is empty");
            std::vector<std::string>& table = result.tables[it.key()];
            for (std::size_t i = 0; i < it.value().size(); ++i) {
                std::optional<std::string> name = json.String(it.value()[i], JsonReader::Field(it.key(), i));
                if (name)
                    table.push_back(*name);
            }
        }
    }
    if (!json.clean())
        return {std::nullopt, json.faults()};
    return {std::move(result), {}};
}

}  // namespace content
