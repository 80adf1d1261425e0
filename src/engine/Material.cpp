/*
 * Stores textures and numbers in small lists searched by property id; the string forms look up the
 * id first and then do the same work. SetTexture does the type checks once, so the typed getters
 * only read the pointers kept in the slot. Setting a texture also takes a new texturesVersion,
 * while setting a number leaves it alone.
 */
#include "engine/Material.h"

#include <algorithm>

#include "engine/ChangeNumber.h"
#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader)
    : shader_(std::move(shader)), texturesVersion_(NextChangeNumber()) {
    // Tests the member because the parameter has been moved from. Without a shader the name stays
    // empty.
    if (shader_)
        name = shader_->name();
}

int Material::MainTexID() {
    // The static keeps the id after the first call, so later calls skip the string lookup.
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    SetTexture(Shader::PropertyToID(property), std::move(texture));
}

void Material::SetTexture(int id, TexturePtr texture) {
    auto it =
        std::find_if(textures_.begin(), textures_.end(), [id](const TextureSlot& s) { return s.id == id; });
    if (it == textures_.end())
        it = textures_.insert(textures_.end(), {id, nullptr, nullptr, nullptr});
    // Both casts have to come before the move below, which empties texture. A null texture keeps
    // its slot, with all three pointers null.
    it->image = dynamic_cast<Texture2D*>(texture.get());
    it->target = dynamic_cast<RenderTexture*>(texture.get());
    it->texture = std::move(texture);
    texturesVersion_ = NextChangeNumber();
}

const Material::TextureSlot* Material::SlotOf(int id) const {
    for (const TextureSlot& slot : textures_) {
        if (slot.id == id)
            return &slot;
    }
    return nullptr;
}

TexturePtr Material::GetTexture(std::string_view property) const {
    return GetTexture(Shader::PropertyToID(property));
}

const TexturePtr& Material::GetTexture(int id) const {
    // Gives the reference something lasting to point at when the property has no slot. A reference
    // into a slot, by contrast, can be invalidated when a new property is added to textures_.
    static const TexturePtr none;
    const TextureSlot* slot = SlotOf(id);
    return slot ? slot->texture : none;
}

std::shared_ptr<Texture2D> Material::GetTexture2D(std::string_view property) const {
    return GetTexture2D(Shader::PropertyToID(property));
}

std::shared_ptr<Texture2D> Material::GetTexture2D(int id) const {
    const TextureSlot* slot = SlotOf(id);
    // Shares ownership with slot->texture while pointing at the already cast image, so no second
    // cast is needed and the texture lives as long as the result.
    return slot && slot->image ? std::shared_ptr<Texture2D>(slot->texture, slot->image) : nullptr;
}

std::shared_ptr<RenderTexture> Material::GetRenderTexture(std::string_view property) const {
    const TextureSlot* slot = SlotOf(Shader::PropertyToID(property));
    return slot && slot->target ? std::shared_ptr<RenderTexture>(slot->texture, slot->target) : nullptr;
}

Texture2D* Material::Texture2DAt(int id) const {
    const TextureSlot* slot = SlotOf(id);
    return slot ? slot->image : nullptr;
}

RenderTexture* Material::RenderTextureAt(int id) const {
    const TextureSlot* slot = SlotOf(id);
    return slot ? slot->target : nullptr;
}

void Material::SetFloat(std::string_view property, float value) {
    const int id = Shader::PropertyToID(property);
    auto it = std::find_if(floats_.begin(), floats_.end(), [id](const auto& f) { return f.first == id; });
    if (it == floats_.end())
        floats_.emplace_back(id, value);
    else
        it->second = value;
}

float Material::GetFloat(std::string_view property) const {
    return GetFloat(Shader::PropertyToID(property));
}

float Material::GetFloat(int id) const {
    for (const auto& [key, value] : floats_) {
        if (key == id)
            return value;
    }
    return 0.0f;
}

}  // namespace engine
