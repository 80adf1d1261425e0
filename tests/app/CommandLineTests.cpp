/*
 * Feeds argument lists to ParseCommandLine and checks the options or the error that comes back. A
 * good line gives options; a bad one leaves them empty and sets status 2 and a one-line message in
 * output. The parser does not end the process itself: the caller gets the message and the status
 * to exit with.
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
    // The mode word is checked even though --autoplay is not given.
    ParseResult unknown = ParseCommandLine({"tracetint", "--autoplay-mode", "paint"});
    EXPECT_FALSE(unknown.options.has_value());
    EXPECT_EQ(unknown.exitStatus, 2);
    EXPECT_EQ(unknown.output.find('\n'), std::string::npos) << unknown.output;
}

TEST(ServiceOptions, DefaultsServeTheShippedConfigurationAndFillEveryAdvert) {
    ParseResult parsed = ParseCommandLine({"tracetint", "--headless"});
    ASSERT_TRUE(parsed.options.has_value());
    EXPECT_EQ(parsed.options->remoteConfigFile, "");
    EXPECT_EQ(parsed.options->ads, game::LocalAdMode::Fill);
    // An absent figure stays an empty optional, so it cannot be mistaken for a number the user
    // typed.
    EXPECT_FALSE(parsed.options->systemRamMb.has_value());
}

TEST(ServiceOptions, EachAdvertModeAndTheMemoryFigureAreTaken) {
    const std::pair<const char*, game::LocalAdMode> modes[] = {{"fill", game::LocalAdMode::Fill},
                                                               {"nofill", game::LocalAdMode::NoFill},
                                                               {"close-early", game::LocalAdMode::CloseEarly},
                                                               {"fail", game::LocalAdMode::Fail}};
    for (auto [word, mode] : modes) {
        // The path must name a real file, since the parser refuses a missing one, as the error
        // cases below show.
        ParseResult parsed =
            ParseCommandLine({"tracetint", "--ads", word, "--system-ram-mb", "1500", "--remote-config",
                              TRACETINT_SOURCE_ASSETS "/remote_config.json"});
        ASSERT_TRUE(parsed.options.has_value()) << word << ": " << parsed.output;
        EXPECT_EQ(parsed.options->ads, mode) << word;
        EXPECT_EQ(parsed.options->systemRamMb, 1500);
        EXPECT_EQ(parsed.options->remoteConfigFile, TRACETINT_SOURCE_ASSETS "/remote_config.json");
    }
}

TEST(ServiceOptions, BadValuesAreOneLineErrorsWithStatusTwo) {
    // Each list goes wrong in its own way: a word outside the four modes, an option without its
    // value, a figure of 0, a figure that is no number, and a file that does not exist.
    const std::vector<std::vector<std::string>> cases = {
        {"tracetint", "--ads", "sometimes"},
        {"tracetint", "--ads"},
        {"tracetint", "--system-ram-mb", "0"},
        {"tracetint", "--system-ram-mb", "lots"},
        {"tracetint", "--remote-config", "/nonexistent/rc.json"}};
    for (const auto& args : cases) {
        ParseResult parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.options.has_value()) << args[1];
        EXPECT_EQ(parsed.exitStatus, 2) << args[1];
        EXPECT_TRUE(parsed.isError) << args[1];
        EXPECT_EQ(parsed.output.find('\n'), std::string::npos) << parsed.output;
    }
}

}  // namespace
}  // namespace app
