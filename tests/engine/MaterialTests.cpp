/*
 * Checks that a material stores textures, integers and floats under names and hands them back by
 * type.
 */
#include <gtest/gtest.h>

#include "engine/DeviceFixture.h"
#include "engine/Material.h"

using namespace engine;
using namespace devicetest;

namespace {

TEST_F(Device, MaterialKeepsTexturesIntsAndFloatsByName) {
    Material m(Shader::Find(MaskShaders::kBrush));
    auto mask = std::make_shared<RenderTexture>(4, 4);
    m.SetTexture("_MaskTex", mask);
    EXPECT_EQ(m.GetRenderTexture("_MaskTex"), mask);
    // The stored texture has the other type, so this lookup gives null, as does an unknown name.
    EXPECT_FALSE(m.GetTexture2D("_MaskTex"));
    EXPECT_FALSE(m.GetTexture("_Other"));
    EXPECT_EQ(m.GetInt("_BlendOpValue"), 0);
    m.SetInt("_BlendOpValue", 2);
    EXPECT_EQ(m.GetInt("_BlendOpValue"), 2);
    m.SetFloat("_Level", 0.25f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Level"), 0.25f);
}

}  // namespace
