/*
 * Checks that --autoplay alone picks the Level mode, that --autoplay-mode magic picks Magic, and
 * that an unknown mode word gives no options, status 2 and a message without a line break, even
 * when --autoplay itself is absent.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace app {
namespace {

TEST(AutoplayModeOption, LevelsByDefaultMagicWhenAskedAndAnUnknownModeIsAnError) {
    ParseResult plain = ParseCommandLine({"tracetint", "--autoplay", "2"});
    ASSERT_TRUE(plain.options.has_value());
    EXPECT_EQ(plain.options->autoplayMode, AutoplayMode::Level);
    ParseResult magic = ParseCommandLine({"tracetint", "--autoplay", "2", "--autoplay-mode", "magic"});
    ASSERT_TRUE(magic.options.has_value()) << magic.output;
    EXPECT_EQ(magic.options->autoplayMode, AutoplayMode::Magic);
    ParseResult unknown = ParseCommandLine({"tracetint", "--autoplay-mode", "paint"});
    EXPECT_FALSE(unknown.options.has_value());
    EXPECT_EQ(unknown.exitStatus, 2);
    EXPECT_EQ(unknown.output.find('\n'), std::string::npos) << unknown.output;
}

}  // namespace
}  // namespace app
