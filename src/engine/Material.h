#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Shader.h"
#include "engine/Texture.h"

namespace engine {

class RenderTexture;
class Texture2D;

/// A shader with values for its named properties: textures ("_MainTex", "_MaskTex", "_SourceTex"),
/// integers and floats ("_BlendOpValue"). Textures and the shader are shared, not copied.
class Material {
  public:
    explicit Material(std::shared_ptr<Shader> shader);

    std::string name;
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
    /// Whether the shader declares the property.
    bool HasProperty(const std::string& property) const { return shader_ && shader_->HasProperty(property); }

    void SetTexture(const std::string& property, TexturePtr texture);
    TexturePtr GetTexture(std::string_view property) const;
    /// The texture when it is of that kind, else null.
    std::shared_ptr<Texture2D> GetTexture2D(std::string_view property) const;
    std::shared_ptr<RenderTexture> GetRenderTexture(std::string_view property) const;
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }

    /// Integers and floats share one store, as on the device; unset values read as 0. Reads take views so
    /// the per-draw look-ups build no strings.
    void SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(std::string_view property) const;

  private:
    std::shared_ptr<Shader> shader_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
