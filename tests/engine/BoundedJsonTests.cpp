/*
 * Feeds texts of different nesting to the bounded parser and checks that going past kMaxDepth, or
 * not being JSON, gives a discarded value. The limit is tested on both sides, and far beyond it
 * with a hundred thousand levels.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/BoundedJson.h"

using engine::BoundedJson;

namespace {

std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<std::size_t>(depth), open) +
           std::string(static_cast<std::size_t>(depth), close);
}

TEST(BoundedJsonTest, DocumentsPastTheDepthLimitAreRefusedAndOnlyThey) {
    const std::string deepObject = [] {
        std::string text;
        for (int i = 0; i < 100000; ++i)
            text += "{\"a\":";
        return text + "1" + std::string(100000, '}');
    }();
    // The sibling case opens 121 brackets in all but is only 61 deep, so depth has to fall again
    // at each closing bracket.
    const struct {
        const char* what;
        std::string text;
        bool accepted;
    } cases[] = {
        {"at the limit", Nested(BoundedJson::kMaxDepth), true},
        {"one past it", Nested(BoundedJson::kMaxDepth + 1), false},
        {"arrays a hundred thousand deep", Nested(100000), false},
        {"objects a hundred thousand deep", deepObject, false},
        {"brackets inside a text do not nest", "[\"" + Nested(100) + "\"]", true},
        {"an escaped quote does not end the text", "[\"\\\"" + Nested(100) + "\"]", true},
        {"siblings do not add up", "[" + Nested(60) + "," + Nested(60) + "]", true},
        {"not JSON at all", "{\"a\": ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(!BoundedJson::Parse(c.text).is_discarded(), c.accepted);
    }
}

}  // namespace
