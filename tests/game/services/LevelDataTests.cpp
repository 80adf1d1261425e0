/*
 * Checks the parser that turns the text of a level order into a list of 32-bit integers or a
 * reason for refusing it. Each test walks a table of texts, pairing them with the expected list or
 * with a fragment the error must contain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/LevelData.h"

using game::LevelData;

namespace {

TEST(LevelDataTest, ReadsTheLevelsArrayOfAnObject) {
    // The third case holds both ends of the 32-bit range, which must still be accepted. The last
    // shows that member names are case-sensitive.
    const std::pair<const char*, std::vector<std::int32_t>> cases[] = {
        {R"({"Levels":[2,0,1,3]})", {2, 0, 1, 3}},
        {R"({ "Levels" : [] })", {}},
        {R"({"Levels":[-1,2147483647,-2147483648]})", {-1, 2147483647, -2147483648}},
        // Members the record does not have are passed over, as the reader does.
        {R"({"Other":true,"Levels":[5]})", {5}},
        // Without "Levels" the record keeps its empty list: nothing to reorder.
        {"{}", {}},
        {R"({"levels":[1]})", {}},
    };
    for (const auto& [text, levels] : cases) {
        std::string error;
        auto data = LevelData::FromJson(text, error);
        ASSERT_TRUE(data.has_value()) << text << ": " << error;
        EXPECT_EQ(data->Levels, levels) << text;
    }
}

TEST(LevelDataTest, RejectsAnythingElseWithAReason) {
    // The last two numbers lie one step outside the range accepted above, so they must be refused
    // rather than wrapped.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"Levels\":[1,2", "not valid JSON"},
        {"[1,2,3]", "not a JSON object"},
        {"\"{\\\"Levels\\\":[1]}\"", "not a JSON object"},
        {R"({"Levels":"1,2"})", "\"Levels\" is not an array"},
        {R"({"Levels":null})", "\"Levels\" is not an array"},
        {R"({"Levels":[1,2.5]})", "2.5"},
        {R"({"Levels":[1,"2"]})", "\"2\""},
        {R"({"Levels":[2147483648]})", "2147483648"},
        {R"({"Levels":[-2147483649]})", "-2147483649"},
    };
    // The brackets balance, so only their depth is at fault. Parsing that recursed once per
    // bracket could exhaust the stack.
    const std::string deep = "{\"Levels\":[" + std::string(100000, '[') + std::string(100000, ']') + "]}";
    std::string error;
    EXPECT_FALSE(LevelData::FromJson(deep, error).has_value());
    EXPECT_EQ(error, "not valid JSON");
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(LevelData::FromJson(text, error).has_value()) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
}

}  // namespace
