/*
 * Looks shaders up by name and checks which properties a material made from them offers.
 */
#include <gtest/gtest.h>

#include "engine/DeviceFixture.h"
#include "engine/Shader.h"

using namespace engine;
using namespace devicetest;

namespace {

TEST_F(Device, ShadersAreFoundByNameWithTheirProperties) {
    auto cutOff = Shader::Find(MaskShaders::kProgressCutOff);
    ASSERT_TRUE(cutOff);
    Material progress(Shader::Find(MaskShaders::kProgress));
    Material cut(cutOff);
    // The plain progress shader has no source texture; the cut-off one does.
    EXPECT_FALSE(progress.HasProperty("_SourceTex"));
    EXPECT_TRUE(cut.HasProperty("_SourceTex"));
    EXPECT_TRUE(Material(Shader::Find(MaskShaders::kSurface)).HasProperty("_MaskTex"));
    // An unknown name gives an empty result and a log entry.
    EXPECT_FALSE(Shader::Find("No/Such"));
    EXPECT_TRUE(log.Contains("Shader \"No/Such\" not found"));
}

}  // namespace
