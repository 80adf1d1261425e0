/*
 * Checks how the player's language and motion settings are read, changed and announced, and how
 * texts are looked up. Stored values outside the known languages have to fall back to Chinese,
 * each setter has to notify the listeners once, and an unknown text key has to come back as itself
 * with one logged error.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/core/Accessibility.h"
#include "game/core/Strings.h"
#include "support/TestWorld.h"

using game::Accessibility;
using game::Language;

namespace {

// A stored language the game does not have (an older or damaged store) reads as the default.
TEST(Accessibility, AStoredLanguageOutsideTheTablesReadsAsChinese) {
    testsupport::TestWorld tw;
    struct Case {
        int stored;
        Language read;
    };
    const Case cases[] = {{0, Language::Chinese},
                          {1, Language::English},
                          {2, Language::Chinese},
                          {-1, Language::Chinese},
                          {99, Language::Chinese}};
    for (const Case& c : cases) {
        // Written straight to the store, because SetLanguage takes a Language and is not the way a
        // number such as 99 would get there.
        engine::PlayerPrefs::SetInt("Language", c.stored);
        EXPECT_EQ(Accessibility::CurrentLanguage(), c.read) << c.stored;
    }
    EXPECT_EQ(Accessibility::NextLanguage(Language::Chinese), Language::English);
    EXPECT_EQ(Accessibility::NextLanguage(Language::English), Language::Chinese);
}

TEST(Accessibility, EveryChangeIsToldOnceAndGlidesShortenOnlyWhenMotionIsReduced) {
    testsupport::TestWorld tw;
    int told = 0;
    Accessibility::Changed().Add([&told] { ++told; });
    Accessibility::SetLanguage(Language::English);
    Accessibility::SetColourMarks(true);
    Accessibility::SetReducedMotion(true);
    // Three setters, three calls; the count is read before motion is switched back below.
    EXPECT_EQ(told, 3);
    EXPECT_FLOAT_EQ(Accessibility::GlideSeconds(0.8f), 0.0f);
    Accessibility::SetReducedMotion(false);
    EXPECT_FLOAT_EQ(Accessibility::GlideSeconds(0.8f), 0.8f);
}

TEST(Strings, AKeyMissingFromTheTablesIsLoggedAndShownAsItself) {
    testsupport::TestWorld tw;
    engine::LogCapture log;
    EXPECT_EQ(game::Strings::Get("no-such-text"), "no-such-text");
    // Stops the test if nothing was logged, since front() on an empty list is undefined.
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors().front().find("\"no-such-text\""), std::string::npos);
    EXPECT_EQ(game::Strings::Get(game::TextKeys::Level), "关卡 ");
    EXPECT_EQ(game::Strings::Get(game::TextKeys::Level, Language::English), "Level ");
}

}  // namespace
