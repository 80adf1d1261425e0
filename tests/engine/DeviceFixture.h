/*
 * Gives rendering tests a small kit for drawing one mesh into a render texture. A test makes a
 * brush texture, wraps it in a material with Brush, and hands that with a mesh and a target to
 * Run. The projection is loaded before each test body starts.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/CommandBuffer.h"
#include "engine/Debug.h"
#include "engine/GL.h"
#include "engine/Graphics.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/QuadMeshes.h"
#include "engine/RenderTexture.h"
#include "engine/Shader.h"
#include "engine/Texture2D.h"
#include "engine/shaders/MaskShaders.h"

namespace devicetest {

using namespace engine;

// Turns two corners into the x, y, width and height that QuadMesh takes: (1, 2, 4, 6) becomes {1,
// 2, 3, 4}.
inline std::shared_ptr<Mesh> UnitQuad(float x0, float y0, float x1, float y1) {
    return testsupport::QuadMesh({{x0, y0, x1 - x0, y1 - y0}});
}

inline std::shared_ptr<Texture2D> SolidBrush(int size, std::uint8_t alpha) {
    auto brush = std::make_shared<Texture2D>(size, size);
    brush->Fill({255, 255, 255, alpha});
    return brush;
}

// Draws on the CPU graphics device: a unit projection, a brush material, and the log captured.
struct Device : ::testing::Test {
    void SetUp() override { GL::LoadOrtho(); }
    void Run(const std::shared_ptr<RenderTexture>& target, const std::shared_ptr<Mesh>& mesh,
             const std::shared_ptr<Material>& material) {
        CommandBuffer buffer("test");
        buffer.SetRenderTarget(target);
        buffer.DrawMesh(mesh, Matrix4x4::identity(), material);
        // The target and the draw are only recorded until this call carries them out.
        Graphics::ExecuteCommandBuffer(buffer);
    }
    std::shared_ptr<Material> Brush(std::shared_ptr<Texture2D> texture, int op = 0) {
        auto material = std::make_shared<Material>(Shader::Find(MaskShaders::kBrush));
        material->SetMainTexture(std::move(texture));
        material->SetInt("_BlendOpValue", op);
        return material;
    }
    LogCapture log;
};

}  // namespace devicetest
