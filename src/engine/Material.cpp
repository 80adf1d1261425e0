#include "engine/Material.h"

#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    if (shader_)
        name = shader_->name();
}

void Material::SetTexture(const std::string& property, TexturePtr texture) {
    textures_[property] = std::move(texture);
}

TexturePtr Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture2D(std::string_view property) const {
    return std::dynamic_pointer_cast<Texture2D>(GetTexture(property));
}

std::shared_ptr<RenderTexture> Material::GetRenderTexture(std::string_view property) const {
    return std::dynamic_pointer_cast<RenderTexture>(GetTexture(property));
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace engine
