/*
 * Feeds argument lists to ParseCommandLine and checks the outcome: either options that hold a
 * value, or an exit status with a one-line message. Nothing is started, so the service options are
 * judged by their parsed values alone.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace app {
namespace {

TEST(ServiceOptions, DefaultsServeTheShippedConfigurationAndFillEveryAdvert) {
    // The first word stands for the program name, so the options start at index 1.
    ParseResult parsed = ParseCommandLine({"tracetint", "--headless"});
    ASSERT_TRUE(parsed.options.has_value());
    EXPECT_EQ(parsed.options->remoteConfigFile, "");
    EXPECT_EQ(parsed.options->ads, game::LocalAdMode::Fill);
    // No figure given stays distinct from a figure of any size, because the option is left empty.
    EXPECT_FALSE(parsed.options->systemRamMb.has_value());
}

TEST(ServiceOptions, EachAdvertModeAndTheMemoryFigureAreTaken) {
    // Each word the option takes is paired with its mode; a new mode needs a row here to be
    // covered.
    const std::pair<const char*, game::LocalAdMode> modes[] = {{"fill", game::LocalAdMode::Fill},
                                                               {"nofill", game::LocalAdMode::NoFill},
                                                               {"close-early", game::LocalAdMode::CloseEarly},
                                                               {"fail", game::LocalAdMode::Fail}};
    for (auto [word, mode] : modes) {
        ParseResult parsed = ParseCommandLine({"tracetint", "--ads", word, "--system-ram-mb", "1500",
                                               "--remote-config", TRACETINT_SOURCE_ASSETS "/remote_config.json"});
        ASSERT_TRUE(parsed.options.has_value()) << word << ": " << parsed.output;
        EXPECT_EQ(parsed.options->ads, mode) << word;
        // An empty optional never equals a number, so this also fails when the option was ignored.
        EXPECT_EQ(parsed.options->systemRamMb, 1500);
        EXPECT_EQ(parsed.options->remoteConfigFile, TRACETINT_SOURCE_ASSETS "/remote_config.json");
    }
}

TEST(ServiceOptions, BadValuesAreOneLineErrorsWithStatusTwo) {
    // In order: an unknown word, a missing value, a figure of zero, a figure that is not a number,
    // and a file that does not exist.
    const std::vector<std::vector<std::string>> cases = {{"tracetint", "--ads", "sometimes"},
                                                         {"tracetint", "--ads"},
                                                         {"tracetint", "--system-ram-mb", "0"},
                                                         {"tracetint", "--system-ram-mb", "lots"},
                                                         {"tracetint", "--remote-config", "/nonexistent/rc.json"}};
    for (const auto& args : cases) {
        ParseResult parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.options.has_value()) << args[1];
        EXPECT_EQ(parsed.exitStatus, 2) << args[1];
        EXPECT_TRUE(parsed.isError) << args[1];
        // Not even a closing line break is allowed in the message.
        EXPECT_EQ(parsed.output.find('\n'), std::string::npos) << parsed.output;
    }
}

}  // namespace
}  // namespace app
