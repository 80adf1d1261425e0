#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Shader.h"
#include "engine/Texture.h"

namespace engine {

class RenderTexture;
class Texture2D;

/// A shader with values for its named properties: textures ("_MainTex", "_MaskTex", "_SourceTex"),
/// integers and floats ("_BlendOpValue"). Every property is also addressed by its number
/// (Shader::PropertyToID), which is how draws read them. Textures and the shader are shared, not copied.
class Material {
  public:
    explicit Material(std::shared_ptr<Shader> shader);

    std::string name;
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
    /// Whether the shader declares the property.
    bool HasProperty(const std::string& property) const { return shader_ && shader_->HasProperty(property); }

    void SetTexture(std::string_view property, TexturePtr texture);
    void SetTexture(int id, TexturePtr texture);
    TexturePtr GetTexture(std::string_view property) const;
    const TexturePtr& GetTexture(int id) const;
    /// The texture when it is of that kind, else null.
    std::shared_ptr<Texture2D> GetTexture2D(std::string_view property) const;
    std::shared_ptr<Texture2D> GetTexture2D(int id) const;
    std::shared_ptr<RenderTexture> GetRenderTexture(std::string_view property) const;
    /// The same without taking a share of the texture, for draws.
    Texture2D* Texture2DAt(int id) const;
    RenderTexture* RenderTextureAt(int id) const;
    TexturePtr mainTexture() const { return GetTexture(MainTexID()); }
    /// Moves on whenever a texture is set; no two materials holding different textures share a value,
    /// so a caller can keep what it worked out from them (a texture's size never changes).
    std::uint64_t texturesVersion() const { return texturesVersion_; }
    void SetMainTexture(TexturePtr texture) { SetTexture(MainTexID(), std::move(texture)); }
    /// The number of "_MainTex".
    static int MainTexID();

    /// Integers and floats share one store, as on the device; unset values read as 0. Draws read them
    /// by number, so they build no strings.
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    float GetFloat(int id) const;

  private:
    struct TextureSlot {
        int id;
        TexturePtr texture;
        Texture2D* image;       // texture as an image, or null
        RenderTexture* target;  // texture as a render texture, or null
    };
    const TextureSlot* SlotOf(int id) const;

    std::shared_ptr<Shader> shader_;
    std::vector<TextureSlot> textures_;
    std::uint64_t texturesVersion_;
    std::vector<std::pair<int, float>> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
