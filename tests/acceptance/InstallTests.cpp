/*
 * Installs the build into a temporary prefix with CMake, then starts the installed binary to show
 * that it finds its assets there and not in the build tree. The install has to succeed first,
 * since the later checks use the files it put in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "BinaryRunner.h"

using namespace acceptance;
namespace fs = std::filesystem;

namespace {

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// An install prefix and a data folder, both removed at the end.
struct InstallFixture : ::testing::Test {
    DataDir prefix;
    DataDir data;
    // Passed as the folder to run in, so a path relative to the build or source tree would not
    // resolve.
    DataDir elsewhere;
};

TEST_F(InstallFixture, InstalledGameRunsFromAnotherFolderOnItsInstalledAssets) {
    // cmake --install needs the build tree, which is taken to be the folder that holds the tested
    // binary.
    const fs::path buildDir = fs::path(TRACETINT_BINARY).parent_path();
    RunResult install = RunProgram(
        TRACETINT_CMAKE, {"--install", buildDir.string(), "--prefix", prefix.str()}, elsewhere.path());
    ASSERT_EQ(install.status, 0) << install.output;
    const fs::path share = prefix.path() / "share";
    for (const fs::path& file :
         {prefix.path() / "bin" / "tracetint", share / "tracetint/assets/tables.json",
          share / "applications/tracetint.desktop", share / "icons/hicolor/256x256/apps/tracetint.png"})
        EXPECT_TRUE(fs::is_regular_file(file)) << file;

    RunResult run = RunProgram((prefix.path() / "bin" / "tracetint").string(),
                               {"--headless", "--data-dir", data.str(), "--seconds", "5"}, elsewhere.path());
    EXPECT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> log = data.Lines("log.txt");
    // The logged path is compared as text, so the expected one is normalized first; a run on other
    // assets would name another folder.
    EXPECT_TRUE(Has(log, "Assets from " + (share / "tracetint/assets").lexically_normal().string()));
    EXPECT_TRUE(Has(log, "Loaded scene \"GameMask\""));

    RunResult validate =
        RunProgram((prefix.path() / "bin" / "tracetint").string(), {"--validate"}, elsewhere.path());
    EXPECT_EQ(validate.status, 0) << validate.output;
}

}  // namespace
